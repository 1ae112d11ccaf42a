// The marker at the left edge while the pursuer is close behind, off screen.
#include "hazards/pursuer_warning.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/options.h"
#include "hazards/kaede.h"
#include "tests/hazard_fixture.h"

namespace {

class PursuerWarningTest : public HazardTest {
 protected:
  void TearDown() override {
    g_options = Options{};
    HazardTest::TearDown();
  }
  // The badge draws of one draw of the pursuer, with the alpha each was drawn at.
  struct Badge {
    float x, y, scale;
    int alpha;
  };
  std::vector<Badge> BadgesOf(C_kaede* k) {
    fake::ClearCalls();
    k->draw();
    std::vector<Badge> out;
    int alpha = 0;
    for (const fake::Call& c : fake::Calls()) {
      if (c.op == fake::Op::Blend)
        alpha = c.i1 == static_cast<int>(plat::Blend::Alpha) ? c.i2 : 255;
      if (c.op == fake::Op::DrawRota && c.handle == g_itemPics[176])
        out.push_back({c.x, c.y, c.scale, alpha});
    }
    return out;
  }
};

TEST_F(PursuerWarningTest, ShownOnlyWhileSheIsBehindOffScreenAndWithinTwoScreens) {
  const struct {
    const char* what;
    double kaedeX, playerX, scrollX;
    bool shown;
  } kCases[] = {
      {"on screen", 1100, 1300, 1000, false},
      {"half past the edge, still seen", 990, 1300, 1000, false},
      {"just off screen", 970, 1300, 1000, true},
      {"a screen and a half behind", 200, 1300, 1000, true},
      {"just within two screens", 1000 - 24 - 1024, 1300, 1000, true},
      {"beyond two screens", 1000 - 24 - 1025, 1300, 1000, false},
      {"off screen but ahead of the player", 970, 900, 1000, false},
  };
  auto* player = Add(new RecordingPlayer(0, 304));
  g_player = player;
  g_stagePhase = 0;  // the player starts the countdown
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    player->x = c.playerX;
    g_scrollX = c.scrollX;
    C_kaede* k = Add(new C_kaede(c.kaedeX, 304));
    EXPECT_EQ(BadgesOf(k).size(), c.shown ? 1u : 0u);
    // Her own picture is drawn either way.
    EXPECT_FALSE(fake::CallsOf(fake::Op::DrawRota).empty());
    k->lifeState = 3;
  }
}

TEST_F(PursuerWarningTest, NearerMeansBrighterFasterAndLargerAtHerHeight) {
  const PursuerWarning far = PursuerWarningFor(0, 304, 1500, 1000, 0);
  const PursuerWarning mid = PursuerWarningFor(500, 304, 1500, 1000, 0);
  const PursuerWarning near = PursuerWarningFor(970, 304, 1500, 1000, 0);
  ASSERT_TRUE(far.shown && mid.shown && near.shown);
  EXPECT_LT(far.closeness, mid.closeness);
  EXPECT_LT(mid.closeness, near.closeness);
  EXPECT_GT(far.periodFrames, mid.periodFrames);
  EXPECT_GT(mid.periodFrames, near.periodFrames);
  EXPECT_LE(near.periodFrames, 12);
  EXPECT_GE(far.periodFrames, 50);
  EXPECT_LT(far.alpha, near.alpha);
  EXPECT_GE(near.alpha, 250);
  EXPECT_GT(PursuerPulseScale(near, 0.5), PursuerPulseScale(far, 0.5));
  for (const PursuerWarning& w : {far, near}) {
    EXPECT_FLOAT_EQ(PursuerPulseScale(w, 0.0), 1.0f);  // a pulse starts at rest
    EXPECT_GT(PursuerPulseScale(w, 0.5), 1.0f);
    EXPECT_FLOAT_EQ(w.x, 22.0f);  // at the left edge
  }
  // Her height on screen, kept clear of the clock above and the edge below.
  EXPECT_FLOAT_EQ(PursuerWarningFor(970, 304, 1500, 1000, 100).y, 204.0f);
  EXPECT_FLOAT_EQ(PursuerWarningFor(970, 0, 1500, 1000, 100).y, 40.0f);
  EXPECT_FLOAT_EQ(PursuerWarningFor(970, 900, 1500, 1000, 100).y, 344.0f);
}

TEST_F(PursuerWarningTest, ThePulseRunsFrameByFrameAndOnlyWhileTheStageRuns) {
  auto* player = Add(new RecordingPlayer(1300, 304));
  g_player = player;
  g_stagePhase = 0;  // the player starts the countdown
  g_scrollX = 1000;
  C_kaede* k = Add(new C_kaede(960, 304));
  const PursuerWarning w = PursuerWarningFor(k->x, k->y, player->x, g_scrollX, g_scrollY);
  std::vector<float> scales;
  for (int f = 0; f < w.periodFrames; ++f) {
    const auto badges = BadgesOf(k);
    ASSERT_EQ(badges.size(), 1u);
    EXPECT_EQ(badges[0].alpha, w.alpha);
    scales.push_back(badges[0].scale);
  }
  // One full pulse: up to its largest half way, back to rest at the end.
  const auto top = std::max_element(scales.begin(), scales.end()) - scales.begin();
  EXPECT_NEAR(static_cast<double>(top + 1), w.periodFrames / 2.0, 1.0);  // frame f is f + 1 in
  EXPECT_NEAR(scales.back(), 1.0f, 0.01f);

  for (int phase : {1, 2, 3}) {  // paused, dying, counting down
    g_stagePhase = phase;
    EXPECT_TRUE(BadgesOf(k).empty()) << phase;
  }
  g_stagePhase = 0;
  g_options.pursuerWarning = false;
  EXPECT_TRUE(BadgesOf(k).empty());
  g_options.pursuerWarning = true;
  EXPECT_EQ(BadgesOf(k).size(), 1u);
}

}  // namespace
