#include "app/frame_pacer.h"

namespace {

struct PacerTable {
  int stepsPerSecond = 60;
  int plainFrameMs = 16;
  int sixtyLow = 59, sixtyHigh = 61;  // displays reported as 59 or 61 Hz run at 60
  int maxCatchUp = 4;  // steps one pass may run after a stall; beyond, the game slows
  int fullSpeed = 100;
};
constexpr PacerTable kPace;

}  // namespace

void C_framepacer::start(bool synced, int refreshHz, int nowMs, int speedPercent) {
  synced_ = synced && refreshHz > 0;
  speed_ = speedPercent > 0 && speedPercent < kPace.fullSpeed ? speedPercent : kPace.fullSpeed;
  everyRefresh_ = synced_ && speed_ == kPace.fullSpeed && refreshHz >= kPace.sixtyLow &&
                  refreshHz <= kPace.sixtyHigh;
  hz_ = refreshHz;
  originMs_ = lastMs_ = nowMs;
  refreshes_ = steps_ = 0;
  carryMs_ = 0.0;
}

int C_framepacer::stepsAt(int nowMs) {
  lastMs_ = nowMs;
  if (!synced_ || everyRefresh_) return 1;
  // The refresh this pass belongs to, rounded: a present returns just after one.
  const long long elapsed = nowMs - originMs_;
  const long long refresh = (elapsed * hz_ + 500) / 1000;
  if (refresh > refreshes_) refreshes_ = refresh;
  const long long due =
      refreshes_ * kPace.stepsPerSecond * speed_ / (static_cast<long long>(hz_) * kPace.fullSpeed);
  long long steps = due - steps_;
  if (steps > kPace.maxCatchUp) {
    // A long stall (a slow machine, a debugger): start counting afresh.
    start(true, hz_, nowMs, speed_);
    return 1;
  }
  if (steps < 0) steps = 0;
  steps_ += steps;
  return static_cast<int>(steps);
}

int C_framepacer::sleepAfter(int nowMs) {
  if (synced_) return 0;
  // A slower game waits longer; the fraction of a millisecond a whole-millisecond
  // sleep leaves out is kept for the next, so the share holds. A pass that took
  // too long carries nothing over: the game just runs slower.
  const double frameMs = kPace.plainFrameMs * static_cast<double>(kPace.fullSpeed) / speed_;
  const double wait = frameMs - (nowMs - lastMs_) + carryMs_;
  if (wait <= 0.0) {
    carryMs_ = 0.0;
    return 0;
  }
  const int whole = static_cast<int>(wait);
  carryMs_ = wait - whole;
  return whole;
}
