#include "app/fixed_steps.h"

namespace {

struct StepConfig {
  double stepMs;      // one game step
  double earlyMs;     // a picture this early still takes its step: display timing jitters
  int maxPerPicture;  // after a stall (a hidden tab) the rest of the backlog is dropped
};
constexpr StepConfig kSteps = {1000.0 / 60.0, 1000.0 / 60.0 / 4.0, 4};

}  // namespace

int C_fixedsteps::due(double nowMs) {
  if (!started_) {
    started_ = true;
    next_ = nowMs + kSteps.stepMs;
    return 1;
  }
  int n = 0;
  while (n < kSteps.maxPerPicture && nowMs >= next_ - kSteps.earlyMs) {
    ++n;
    next_ += kSteps.stepMs;
  }
  if (nowMs >= next_ - kSteps.earlyMs) next_ = nowMs + kSteps.stepMs;
  return n;
}
