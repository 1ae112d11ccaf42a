// The game's fixed 60 steps a second from a display that shows pictures at its
// own rate (60, 75, 120, 144 Hz...): the browser calls once a displayed picture,
// and this says how many steps are due then. The game speed (an assist) asks
// for a share of them: at 80%, 48 steps a second, each the same as ever.
#pragma once

class C_fixedsteps {
 public:
  // Steps due at `nowMs` (a monotonic clock) with the game at `speedPercent`
  // (1..100) of its rate; the first call gives one. A change of speed holds
  // from the step after the next.
  int due(double nowMs, int speedPercent = 100);

 private:
  double next_ = 0.0;  // when the next step is due
  bool started_ = false;
};
