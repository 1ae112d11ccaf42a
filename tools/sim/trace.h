// One JSON object per frame describing the game's state at the end of the frame.
#pragma once
#include <string>

#include "platform/journal.h"

namespace sim {

// Builds the line for `frame` (no trailing newline) from the game's globals and
// what the platform journalled during the frame.
std::string TraceLine(int frame, const plat::Journal& journal, bool withObjects);
// The same, appended to `line`: a caller that reuses one buffer builds no strings.
void AppendTraceLine(std::string* line, int frame, const plat::Journal& journal, bool withObjects);

// Helpers of the line format, shared with tests.
void AppendJsonString(std::string* out, const std::string& utf8);
void AppendJsonNumber(std::string* out, double v);

}  // namespace sim
