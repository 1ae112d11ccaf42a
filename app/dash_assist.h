// Hold to dash (an assist the player chooses): a direction held on the ground
// for a moment, or held together with the spare action, becomes the dash's
// double tap in the input the game reads (the direction let go for a frame and
// pressed again, twice; once when a first tap is already waiting), and again
// whenever the dash has ended (a bump, a landing, a slide) while the direction
// is still held. The player's rules are unchanged, and a recording made through
// it holds the taps the game saw, so it replays the same with the assist off.
#pragma once
#include "app/input_source.h"

// What the assist knows of the player, as the last frame left him.
struct DashSide {
  bool ready = false;       // standing, free to start a dash this way, not dashing
  bool windowOpen = false;  // a first tap is waiting: one more press dashes
};
struct DashView {
  DashSide side[2];  // left, right
};
// The live player's in a running stage; nothing ready elsewhere.
DashView PlayerDashView();

class C_dashassist {
 public:
  // Frames a direction is held, standing, before its taps come.
  static constexpr int kHoldFrames = 15;
  // Rewrites `in` (this frame's input, as the player gives it) into what the
  // game is to see, given the player as the last frame left him.
  void apply(FrameInput* in, const DashView& view);

 private:
  struct Side {
    int readyFrames = 0;  // held and ready, frame after frame
    int tapFrames = 0;    // frames of the taps still to come
  };
  Side sides_[2];
};

// Passes another source's input on through the assist while `*on` holds.
class C_dashassistinput : public C_inputsource {
 public:
  C_dashassistinput(C_inputsource* inner, const bool* on) : inner_(inner), on_(on) {}
  ~C_dashassistinput() override;
  FrameInput next() override;

 private:
  C_inputsource* inner_;  // not owned
  const bool* on_;        // not owned
  C_dashassist assist_;
};
