// Seeded random input for soak runs: a restless player who holds directions,
// jumps, attacks, pauses, confirms and now and then clicks the mouse. The
// randomness lives here in the runner; the game only ever sees the input.
#pragma once
#include <cstdint>

#include "app/input_source.h"

namespace sim {

class C_randominput : public C_inputsource {
 public:
  explicit C_randominput(std::uint64_t seed);
  FrameInput next() override;

 private:
  // A press held for a number of frames.
  struct Hold {
    int code = -1;  // key code, or pad bit when `onPad`
    bool onPad = false;
    int frames = 0;
  };
  std::uint64_t draw();
  int below(int n);                // 0 .. n-1
  int between(int low, int high);  // low .. high
  bool chance(int perMille);
  void pickDirection();
  void press(Hold* h, int key, int padBit, int low, int high);
  static void apply(Hold* h, FrameInput* in);

  std::uint64_t state_;
  bool onPad_ = false;  // the device the player is using
  int deviceFrames_ = 0;
  Hold direction_, tapGap_, jump_, attack_, pause_, spare_;
  int tapPendingKey_ = -1, tapPendingBit_ = -1;  // the held press that follows a dash tap
  int mouseX_ = 0, mouseY_ = 0;
  int clickFrames_ = 0;
};

}  // namespace sim
