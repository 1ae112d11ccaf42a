/*
 * Collects sound starts and log lines until TakeJournal hands them over and leaves the journal
 * empty.
 */
#include "platform/journal.h"

#include <utility>

namespace plat {
namespace {
Journal g_journal;
}

Journal TakeJournal() {
  return std::exchange(g_journal, Journal{});
}
void JournalSound(int handle) {
  g_journal.soundsStarted.push_back(handle);
}
void JournalLog(const std::string& text) {
  g_journal.logLines.push_back(text);
}

}  // namespace plat
