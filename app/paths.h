// Where the game's relative paths point. The windowed game runs with the data
// root empty (its working folder is the data folder) and the save root empty
// too unless that folder is read-only; the headless runner sets both.
#pragma once
#include <string>

extern std::string g_dataRoot;  // "" or a folder ending in '/'
extern std::string g_saveRoot;
// Set when the save root is a per-user folder that may not exist yet: the
// first save makes it.
extern bool g_makeSaveRoot;

// "./csv/stage.csv" -> g_dataRoot + "csv/stage.csv" (CP932 in, CP932 out).
std::string DataPath(const std::string& rel);
std::string SavePath(const std::string& rel);
// SavePath for a file about to be written: makes the save root first when
// g_makeSaveRoot asks for it.
std::string SavePathForWrite(const std::string& rel);

// The folders of a windowed run (UTF-8, each ending in '/').
struct GameFolders {
  std::string data;
  std::string save;  // "" when saves go to the data folder
};
// The data folder is `exeDir`data when it exists (the build tree), else the
// installed one beside the executable's folder (../share/quillomere). Saves go
// to the data folder while it is writable; an installed game that cannot write
// there keeps them in $XDG_DATA_HOME/quillomere (default ~/.local/share/quillomere).
GameFolders FindGameFolders(const std::string& exeDir);
