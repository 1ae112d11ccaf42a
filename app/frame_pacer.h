// How many game steps each pass of the windowed loop runs. The game is made
// for 60 steps a second. With the display followed (present sync), each pass
// is one refresh: at 60 Hz one step a refresh; at other rates the steps due by
// the refreshes counted on the display's clock, so they spread evenly and never
// drift (120 Hz: a step every other refresh; 50 Hz: now and then two). Without
// it, one step a pass, paced to 16 ms from the end of the previous one.
//
// The game speed (an assist) runs a share of those steps: each step is the same,
// only fewer of them come a second (80%: 48 a second, or a pass every 20 ms).
#pragma once

class C_framepacer {
 public:
  // `refreshHz` 0 means unknown: then the display cannot be followed.
  // `speedPercent` is the share of the full rate, 1..100.
  void start(bool synced, int refreshHz, int nowMs, int speedPercent = 100);
  bool synced() const { return synced_; }
  int speed() const { return speed_; }
  // Steps to run in the pass beginning at `nowMs` (just after a present); may be 0.
  int stepsAt(int nowMs);
  // Milliseconds to sleep before the next pass (0 when the present waits instead).
  int sleepAfter(int nowMs);

 private:
  bool synced_ = false;
  bool everyRefresh_ = false;  // a 60 Hz display at full speed: exactly one step a refresh
  int hz_ = 0;
  int speed_ = 100;
  int originMs_ = 0;
  long long refreshes_ = 0;  // refreshes counted since the origin
  long long steps_ = 0;      // steps run since the origin
  int lastMs_ = 0;
  double carryMs_ = 0.0;  // the part of a millisecond the last unsynced sleep left out
};
