#include "app/fixed_steps.h"

namespace {

struct StepConfig {
  double stepMs;      // one game step at full speed
  double earlyShare;  // a picture this share of a step early still takes it: display timing jitters
  int maxPerPicture;  // after a stall (a hidden tab) the rest of the backlog is dropped
  int fullSpeed;
};
constexpr StepConfig kSteps = {1000.0 / 60.0, 1.0 / 4.0, 4, 100};

}  // namespace

int C_fixedsteps::due(double nowMs, int speedPercent) {
  const int speed =
      speedPercent > 0 && speedPercent < kSteps.fullSpeed ? speedPercent : kSteps.fullSpeed;
  const double stepMs = kSteps.stepMs * kSteps.fullSpeed / speed;
  const double earlyMs = stepMs * kSteps.earlyShare;
  if (!started_) {
    started_ = true;
    next_ = nowMs + stepMs;
    return 1;
  }
  int n = 0;
  while (n < kSteps.maxPerPicture && nowMs >= next_ - earlyMs) {
    ++n;
    next_ += stepMs;
  }
  if (nowMs >= next_ - earlyMs) next_ = nowMs + stepMs;
  return n;
}
