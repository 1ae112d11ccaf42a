// Command line of the headless runner. Pure parsing, no game or platform code,
// so it can be tested on its own. Input scripts are read by app/input_script.h,
// the same parser the windowed game's replay uses.
#pragma once
#include <string>
#include <vector>

namespace sim {

struct Shot {
  int frame = 0;
  std::string path;
};

struct Setting {
  std::string name;  // one of kSettableGlobals
  int value = 0;
};

// The globals --set may write, by their full names ("life" also means "g_life").
extern const char* const kSettableGlobals[5];

// --level ROW=FILE: scene ROW reads FILE instead of its own level file.
struct LevelFile {
  int row = 0;
  std::string path;
};

struct Options {
  std::string dataDir;  // empty: the folder "data" beside the executable
  std::string saveDir;  // empty: a fresh temporary folder
  int frames = 600;
  int scene = -1;  // -1: start on row 0 as the game does
  std::vector<Setting> settings;
  std::vector<LevelFile> levels;
  std::string inputPath;
  int randomSeed = -1;     // >= 0: seeded random input instead of a script
  std::string recordPath;  // writes the input the run used as an input script
  bool noDraw = false;     // run the game's logic without drawing pixels
  int progress = 0;        // > 0: a progress line with resident memory every N frames
  std::vector<Shot> shots;
  std::string tracePath;
  bool traceObjects = false;
  bool english = false;  // --lang en: English texts (the runner is Japanese by default)
  bool steer = false;    // input from stdin, one line a frame; trace lines to stdout
  // Assists, off unless asked for (the runner never reads options.txt): the
  // hold-to-dash taps made from the given input, and the game speed, which on
  // virtual time only shows on the result screen.
  bool assistDash = false;
  int assistSpeed = 100;
  bool help = false;
};

// `args` excludes the program name. On failure `error` holds a one-line message.
bool ParseArgs(const std::vector<std::string>& args, Options* out, std::string* error);
const char* Usage();

}  // namespace sim
