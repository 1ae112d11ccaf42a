#include "app/fixed_steps.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Steps taken over `seconds` on a display refreshing at `hz`, its timing off by
// up to `jitterMs` either way (a fixed saw pattern, so the test is repeatable).
int StepsOver(double hz, double seconds, double jitterMs, int* most = nullptr, int speed = 100) {
  C_fixedsteps steps;
  const int pictures = static_cast<int>(std::lround(hz * seconds));
  int total = 0;
  for (int i = 0; i < pictures; ++i) {
    const double jitter = jitterMs * ((i % 5) - 2) / 2.0;
    const int n = steps.due(1000.0 + i * 1000.0 / hz + jitter, speed);
    total += n;
    if (most && n > *most) *most = n;
  }
  return total;
}

TEST(FixedSteps, SixtyStepsASecondWhateverTheRefreshRate) {
  const struct {
    double hz, jitterMs;
    int mostPerPicture;
  } cases[] = {{60, 0, 1}, {60, 2, 2}, {75, 1, 1}, {120, 1, 1}, {144, 1, 1}, {30, 1, 3}};
  for (const auto& c : cases) {
    int most = 0;
    const int total = StepsOver(c.hz, 10.0, c.jitterMs, &most);
    EXPECT_NEAR(total, 600, 2) << c.hz << " Hz";
    EXPECT_LE(most, c.mostPerPicture) << c.hz << " Hz";
  }
}

TEST(FixedSteps, EachGameSpeedTakesItsShareOfSixtyASecond) {
  for (int speed : {100, 90, 80, 70, 60}) {
    for (double hz : {60.0, 144.0}) {
      int most = 0;
      EXPECT_NEAR(StepsOver(hz, 10.0, 1.0, &most, speed), 6 * speed, 2)
          << speed << "% at " << hz << " Hz";
      EXPECT_LE(most, 1) << speed << "% at " << hz << " Hz";
    }
  }
}

TEST(FixedSteps, OneStepAtOnceThenNoneUntilDue) {
  C_fixedsteps steps;
  EXPECT_EQ(steps.due(500.0), 1);
  EXPECT_EQ(steps.due(505.0), 0);
  EXPECT_EQ(steps.due(500.0 + 1000.0 / 60.0), 1);
}

TEST(FixedSteps, AStallIsNotMadeUpFor) {
  C_fixedsteps steps;
  steps.due(0.0);
  EXPECT_EQ(steps.due(5000.0), 4);  // a hidden tab: at most a few steps, not 300
  EXPECT_EQ(steps.due(5000.0 + 1000.0 / 60.0), 1);
}

}  // namespace
