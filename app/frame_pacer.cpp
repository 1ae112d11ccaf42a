#include "app/frame_pacer.h"

namespace {

struct PacerTable {
  int stepsPerSecond = 60;
  int plainFrameMs = 16;
  int sixtyLow = 59, sixtyHigh = 61;  // displays reported as 59 or 61 Hz run at 60
  int maxCatchUp = 4;  // steps one pass may run after a stall; beyond, the game slows
};
constexpr PacerTable kPace;

}  // namespace

void C_framepacer::start(bool synced, int refreshHz, int nowMs) {
  synced_ = synced && refreshHz > 0;
  sixty_ = synced_ && refreshHz >= kPace.sixtyLow && refreshHz <= kPace.sixtyHigh;
  hz_ = refreshHz;
  originMs_ = lastMs_ = nowMs;
  refreshes_ = steps_ = 0;
}

int C_framepacer::stepsAt(int nowMs) {
  lastMs_ = nowMs;
  if (!synced_ || sixty_) return 1;
  // The refresh this pass belongs to, rounded: a present returns just after one.
  const long long elapsed = nowMs - originMs_;
  const long long refresh = (elapsed * hz_ + 500) / 1000;
  if (refresh > refreshes_) refreshes_ = refresh;
  const long long due = refreshes_ * kPace.stepsPerSecond / hz_;
  long long steps = due - steps_;
  if (steps > kPace.maxCatchUp) {
    // A long stall (a slow machine, a debugger): start counting afresh.
    start(true, hz_, nowMs);
    return 1;
  }
  if (steps < 0) steps = 0;
  steps_ += steps;
  return static_cast<int>(steps);
}

int C_framepacer::sleepAfter(int nowMs) const {
  if (synced_) return 0;
  const int wait = kPace.plainFrameMs - (nowMs - lastMs_);
  return wait > 0 ? wait : 0;
}
