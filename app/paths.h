// Where the game's relative paths point. The game runs with both roots empty
// (its working folder is the data folder); the headless runner separates them.
#pragma once
#include <string>

extern std::string g_dataRoot;  // "" or a folder ending in '/'
extern std::string g_saveRoot;

// "./csv/stage.csv" -> g_dataRoot + "csv/stage.csv" (CP932 in, CP932 out).
std::string DataPath(const std::string& rel);
std::string SavePath(const std::string& rel);
