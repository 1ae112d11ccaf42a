/*
 * Turns a stream of per-frame inputs into input-script lines. add compares each frame, with only
 * the left button kept, against the open stretch, and writes the stretch only when the input
 * changes; finish writes the last one. A pointer position is written only when it differs from the
 * one last written, since a script's mouse position carries forward.
 */
#include "app/input_record.h"

#include <cstring>

namespace {

struct RecordTable {
  int padBits = 32;
  // A script can only say "click": the left button, the one the game reads.
  int leftButton = 1;
};
constexpr RecordTable kRecord;

bool SameInput(const FrameInput& a, const FrameInput& b) {
  return std::memcmp(a.keys, b.keys, sizeof a.keys) == 0 && a.pad == b.pad &&
         a.buttons == b.buttons && a.mouseX == b.mouseX && a.mouseY == b.mouseY;
}

}  // namespace

void C_recorder::add(const FrameInput& raw) {
  FrameInput in = raw;
  // Other buttons are dropped before the comparison, so pressing them alone never splits a
  // stretch.
  in.buttons &= kRecord.leftButton;
  ++frames_;
  if (first_ > 0 && SameInput(in, held_)) return;
  // frames_ - 1 is the last frame of the old stretch: if frames 1 to 3 match and frame 4 differs,
  // the line written is "1-3 …".
  if (first_ > 0) writeStretch(frames_ - 1);
  held_ = in;
  first_ = frames_;
}

void C_recorder::finish(const std::string& comment) {
  if (first_ > 0) writeStretch(frames_);
  first_ = 0;
  *out_ << "# " << comment << '\n';
  out_->flush();
}

void C_recorder::writeStretch(int last) {
  std::string inputs;
  auto put = [&](const std::string& word) { inputs += ' ' + word; };
  for (int k = 0; k < kKeyCount; ++k) {
    if (held_.keys[k]) put(ScriptKeyName(k));
  }
  for (int b = 0; b < kRecord.padBits; ++b) {
    if ((static_cast<unsigned>(held_.pad) >> b) & 1u) put("pad:" + std::to_string(b));
  }
  if (held_.buttons & kRecord.leftButton) put("click");
  if (held_.mouseX != mouseX_ || held_.mouseY != mouseY_) {
    put("mouse:" + std::to_string(held_.mouseX) + "," + std::to_string(held_.mouseY));
    mouseX_ = held_.mouseX;
    mouseY_ = held_.mouseY;
  }
  // A stretch with no input and no pointer move writes nothing; replay then gives empty input for
  // those frames.
  if (inputs.empty()) return;  // nothing held, pointer still: the script says nothing
  *out_ << first_;
  if (last > first_) *out_ << '-' << last;
  *out_ << inputs << '\n';
  out_->flush();
}
