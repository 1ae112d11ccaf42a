// Input scripts: the text form of a run's input, written by a recording and read
// by a replay in the window or the headless runner. One parser for both.
//
// Lines "FIRST[-LAST] INPUT..." (frames from 1, "#" starts a comment). Inputs: a
// key name, key:CODE, pad:BIT, mouse:X,Y (the pointer stays there from FIRST on)
// and click (left button). Every input of a line is held in each of its frames.
#pragma once
#include <string>
#include <vector>

#include "app/input.h"

// The raw input of one frame, before the game's held-frame counters.
struct FrameInput {
  unsigned char keys[kKeyCount] = {};  // 1 while held, by DirectInput code
  int pad = 0;                         // joypad 1's bits
  int mouseX = 0, mouseY = 0;
  int buttons = 0;  // bit 0 left, 1 right, 2 middle
};

class C_inputscript {
 public:
  // On failure `error` (if given) names the line and the script is unchanged.
  bool parse(const std::string& text, std::string* error);
  FrameInput at(int frame) const;
  // The last frame any line holds an input in (0 for an empty script).
  int lastFrame() const { return lastFrame_; }

 private:
  struct Line {
    int first = 0, last = 0;
    std::vector<int> keys;
    int pad = 0;
    bool hasMouse = false;
    int mouseX = 0, mouseY = 0;
    bool click = false;
  };
  // Sorted by first frame, stably: a later line of the file wins a mouse tie.
  std::vector<Line> lines_;
  // For each line, the largest `last` among it and the lines before it: a frame
  // after that value is held by none of them, which ends the search early.
  std::vector<int> reach_;
  // For each line, the latest line up to it that moves the mouse, or -1.
  std::vector<int> mouseLine_;
  int lastFrame_ = 0;
};

// DirectInput code of a key name (ESC, SPACE, UP, Z, 7, F1 ...), case-insensitive; -1 if unknown.
int KeyCodeOfName(const std::string& name);
// The name a script uses for a key code: its name if it has one, else "key:CODE".
std::string ScriptKeyName(int code);
// The whole of `s` as a decimal int (a leading '-' allowed, nothing else around it);
// false, and `out` untouched, for anything else or a value out of range.
bool ParseInt(const std::string& s, int* out);
// `text` in single quotes for an error message, every byte that is not printable
// ASCII (and the quote and backslash) written \xNN, cut after 40 bytes.
std::string QuotedForMessage(const std::string& text);
