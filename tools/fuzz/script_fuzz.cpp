// libFuzzer target for input scripts: any text parses or is refused with a one-line
// message naming its line, and a parsed script survives a recording unchanged:
// recording its frames and parsing the recording gives the same input every frame.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

#include "app/input_record.h"
#include "app/input_script.h"

namespace {
// Frames compared after the round trip; scripts may name frames up to 2^31 - 1.
constexpr int kComparedFrames = 600;

bool Same(const FrameInput& a, const FrameInput& b) {
  return std::memcmp(a.keys, b.keys, sizeof a.keys) == 0 && a.pad == b.pad &&
         a.buttons == b.buttons && a.mouseX == b.mouseX && a.mouseY == b.mouseY;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  C_inputscript script;
  std::string error;
  if (!script.parse(text, &error)) {
    if (error.rfind("line ", 0) != 0 || error.find('\n') != std::string::npos) __builtin_trap();
    return 0;
  }
  const int frames = std::min(script.lastFrame(), kComparedFrames - 2) + 2;
  std::ostringstream recording;
  C_recorder recorder(&recording);
  for (int f = 1; f <= frames; ++f) recorder.add(script.at(f));
  recorder.finish("end");

  C_inputscript again;
  if (!again.parse(recording.str(), &error)) __builtin_trap();
  for (int f = 1; f <= frames; ++f) {
    if (!Same(script.at(f), again.at(f))) __builtin_trap();
  }
  // Far frames of the original answer too.
  (void)script.at(script.lastFrame());
  if (script.lastFrame() < INT_MAX) (void)script.at(script.lastFrame() + 1);
  return 0;
}
