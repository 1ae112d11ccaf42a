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
