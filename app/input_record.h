// Recording a run's input as an input script (see app/input_script.h): one line
// for each stretch of frames whose input stays the same, written as the stretch
// ends, so a recording cut short by a crash still replays up to its last change.
#pragma once
#include <ostream>
#include <string>

#include "app/input_script.h"

class C_recorder {
 public:
  explicit C_recorder(std::ostream* out) : out_(out) {}
  // The input of the next frame (frames count from 1).
  void add(const FrameInput& in);
  // Writes the open stretch and then `comment` as a closing "#" line. Call once.
  void finish(const std::string& comment);
  int frames() const { return frames_; }
  // False once a write has failed.
  bool good() const { return out_->good(); }

 private:
  // Writes the open stretch, which ends at frame `last`.
  void writeStretch(int last);

  std::ostream* out_;  // not owned
  FrameInput held_;    // input of the open stretch
  int first_ = 0;      // its first frame; 0 before the first frame
  int frames_ = 0;
  int mouseX_ = 0, mouseY_ = 0;  // where the written script leaves the pointer
};
