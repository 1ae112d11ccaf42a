// The windowed game's command line: with no arguments it plays as always.
#pragma once
#include <string>
#include <vector>

struct LaunchOptions {
  std::string recordPath;  // --record FILE: write every frame's input as an input script
  std::string replayPath;  // --replay FILE: play a script back (Escape still quits)
  bool help = false;
};

// `args` excludes the program name. On failure `error` holds a one-line message
// and `out` is untouched.
bool ParseLaunchArgs(const std::vector<std::string>& args, LaunchOptions* out, std::string* error);
const char* LaunchUsage();
