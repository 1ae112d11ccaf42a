// What the layer did during a frame, for the headless runner's trace:
// sounds started and log lines printed since the last Take.
#pragma once
#include <string>
#include <vector>

namespace plat {

struct Journal {
  std::vector<int> soundsStarted;     // handles
  std::vector<std::string> logLines;  // CP932, as printed
};

Journal TakeJournal();
// Called by the implementations.
void JournalSound(int handle);
void JournalLog(const std::string& text);

}  // namespace plat
