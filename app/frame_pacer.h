// How many game steps each pass of the windowed loop runs. The game is made
// for 60 steps a second. With the display followed (present sync), each pass
// is one refresh: at 60 Hz one step a refresh; at other rates the steps due by
// the refreshes counted on the display's clock, so they spread evenly and never
// drift (120 Hz: a step every other refresh; 50 Hz: now and then two). Without
// it, one step a pass, paced to 16 ms from the end of the previous one.
#pragma once

class C_framepacer {
 public:
  // `refreshHz` 0 means unknown: then the display cannot be followed.
  void start(bool synced, int refreshHz, int nowMs);
  bool synced() const { return synced_; }
  // Steps to run in the pass beginning at `nowMs` (just after a present); may be 0.
  int stepsAt(int nowMs);
  // Milliseconds to sleep before the next pass (0 when the present waits instead).
  int sleepAfter(int nowMs) const;

 private:
  bool synced_ = false;
  bool sixty_ = false;  // a 60 Hz display: exactly one step a refresh
  int hz_ = 0;
  int originMs_ = 0;
  long long refreshes_ = 0;  // refreshes counted since the origin
  long long steps_ = 0;      // steps run since the origin
  int lastMs_ = 0;
};
