// Steps per refresh: one game step each 1/60 s of the display's clock.
#include "app/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Steps run over `refreshes` presents of a display at `hz`, each returning
// `jitterMs` after its refresh, pass by pass.
std::vector<int> StepsOver(int hz, int refreshes, int jitterMs = 0) {
  C_framepacer p;
  p.start(true, hz, 1000);
  std::vector<int> steps;
  for (int r = 1; r <= refreshes; ++r) steps.push_back(p.stepsAt(1000 + r * 1000 / hz + jitterMs));
  return steps;
}

int Sum(const std::vector<int>& v) {
  int s = 0;
  for (int x : v) s += x;
  return s;
}

TEST(FramePacer, SixtyStepsASecondAtEveryRefreshRate) {
  const struct {
    int hz;
    int maxInAPass;
  } kRates[] = {{60, 1}, {59, 1}, {61, 1}, {120, 1}, {144, 1}, {75, 1}, {50, 2}, {30, 2}};
  for (const auto& r : kRates) {
    SCOPED_TRACE(r.hz);
    for (int jitter : {0, 2}) {
      const std::vector<int> steps = StepsOver(r.hz, r.hz * 10, jitter);
      // 59 and 61 Hz displays are 60 Hz ones reported roughly: one step a refresh.
      const int expected = r.hz >= 59 && r.hz <= 61 ? r.hz * 10 : 600;
      EXPECT_NEAR(Sum(steps), expected, 1);
      for (int s : steps) EXPECT_LE(s, r.maxInAPass);
    }
  }
}

// Steps in ten seconds of the windowed loop's passes: synced, one pass a refresh;
// unsynced, each pass taking `workMs` and then sleeping what the pacer asks.
int StepsInTenSeconds(bool synced, int hz, int speed, int workMs, int* mostInAPass) {
  C_framepacer p;
  p.start(synced, hz, 0, speed);
  int total = 0;
  for (int now = 0, pass = 1; now < 10000; ++pass) {
    const int n = p.stepsAt(now);
    total += n;
    if (n > *mostInAPass) *mostInAPass = n;
    now = synced ? pass * 1000 / hz : now + workMs + p.sleepAfter(now + workMs);
  }
  return total;
}

TEST(FramePacer, EachGameSpeedRunsItsShareOfTheSteps) {
  for (int speed : {100, 90, 80, 70, 60}) {
    SCOPED_TRACE(speed);
    for (int hz : {60, 144, 50}) {
      int most = 0;
      // Within a refresh's steps: the count lags the clock by up to one refresh.
      EXPECT_NEAR(StepsInTenSeconds(true, hz, speed, 0, &most), 6 * speed, 2) << hz << " Hz";
      EXPECT_LE(most, hz >= 60 ? 1 : 2) << hz << " Hz";
    }
    // Unsynced the full rate is a pass every 16 ms (62.5 a second), and a
    // slower game keeps the same share of it whatever each pass costs.
    for (int work : {0, 3, 9}) {
      int most = 0;
      EXPECT_NEAR(StepsInTenSeconds(false, 60, speed, work, &most), 6.25 * speed, 1)
          << work << " ms of work";
      EXPECT_EQ(most, 1);
    }
  }
}

TEST(FramePacer, StepsSpreadEvenlyWithoutJudder) {
  // 120 Hz: exactly every other refresh.
  const std::vector<int> at120 = StepsOver(120, 12);
  EXPECT_EQ(at120, (std::vector<int>{0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1}));
  // 144 Hz: 5 steps in every 12 refreshes, never two refreshes of a step in a row.
  const std::vector<int> at144 = StepsOver(144, 144);
  for (size_t i = 0; i + 12 <= at144.size(); i += 12) {
    int s = 0;
    for (size_t j = i; j < i + 12; ++j) s += at144[j];
    EXPECT_EQ(s, 5) << i;
  }
  for (size_t i = 1; i < at144.size(); ++i) EXPECT_FALSE(at144[i] && at144[i - 1]) << i;
}

TEST(FramePacer, AStallIsNotMadeUpForAndUnsyncedPacingSleepsTo16Ms) {
  C_framepacer p;
  p.start(true, 120, 0);
  EXPECT_EQ(p.stepsAt(17), 1);
  EXPECT_EQ(p.stepsAt(2000), 1);  // two seconds lost: one step, counting starts again
  EXPECT_EQ(p.stepsAt(2000 + 9), 0);
  EXPECT_EQ(p.stepsAt(2000 + 17), 1);
  EXPECT_EQ(p.sleepAfter(2030), 0);  // the present waits instead

  C_framepacer plain;
  plain.start(false, 60, 0);
  EXPECT_EQ(plain.stepsAt(100), 1);
  EXPECT_EQ(plain.sleepAfter(105), 11);
  EXPECT_EQ(plain.sleepAfter(130), 0);
  C_framepacer unknown;  // a display that does not say its rate is not followed
  unknown.start(true, 0, 0);
  EXPECT_FALSE(unknown.synced());
  EXPECT_EQ(unknown.stepsAt(5), 1);
  EXPECT_EQ(unknown.sleepAfter(6), 15);
}

}  // namespace
