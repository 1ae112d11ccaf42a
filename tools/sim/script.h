// Command line and input script of the headless runner. Pure parsing, no game
// or platform code, so it can be tested on its own.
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
  std::vector<Shot> shots;
  std::string tracePath;
  bool traceObjects = false;
  bool steer = false;  // input from stdin, one line a frame; trace lines to stdout
  bool help = false;
};

// `args` excludes the program name. On failure `error` holds a one-line message.
bool ParseArgs(const std::vector<std::string>& args, Options* out, std::string* error);
const char* Usage();

// The input held during one frame.
struct FrameInput {
  unsigned char keys[256] = {};
  int pad = 0;
  int mouseX = 0, mouseY = 0;
  int buttons = 0;
};

// Lines "FIRST[-LAST] INPUT..." (frames from 1, "#" starts a comment). Inputs:
// a key name, key:CODE, pad:BIT, mouse:X,Y (the pointer stays there from FIRST
// on) and click (left button).
class InputScript {
 public:
  bool Parse(const std::string& text, std::string* error);
  FrameInput At(int frame) const;

 private:
  struct Line {
    int first = 0, last = 0;
    std::vector<int> keys;
    int pad = 0;
    bool hasMouse = false;
    int mouseX = 0, mouseY = 0;
    bool click = false;
  };
  std::vector<Line> lines_;
};

// DirectInput code of a key name (ESC, SPACE, UP, Z, 7, F1 ...), case-insensitive; -1 if unknown.
int KeyCodeOfName(const std::string& name);

}  // namespace sim
