// The game's fixed 60 steps a second from a display that shows pictures at its
// own rate (60, 75, 120, 144 Hz...): the browser calls once a displayed picture,
// and this says how many steps are due then.
#pragma once

class C_fixedsteps {
 public:
  // Steps due at `nowMs` (a monotonic clock); the first call gives one.
  int due(double nowMs);

 private:
  double next_ = 0.0;  // when the next step is due
  bool started_ = false;
};
