// The countdown's dash reminder: shown in every countdown until the session's
// first dash, never after it, and placed clear of the player and the banner.
#include "player/dash_prompt.h"

#include <gtest/gtest.h>

#include "app/input.h"
#include "app/text.h"
#include "player/kikuo.h"
#include "player/overlay.h"
#include "story/glyph_font.h"
#include "tests/hazard_fixture.h"

namespace {

class DashPromptTest : public HazardTest {
 protected:
  void SetUp() override {
    HazardTest::SetUp();
    buildGlyphMap();
    ForgetDashTaken();
  }
  void TearDown() override {
    ForgetDashTaken();
    g_lang = Lang::Ja;
    HazardTest::TearDown();
  }
  // A real player standing on the floor, its countdown just begun.
  C_kikuo* StartCountdown() {
    auto* p = new C_kikuo(256.0, kFloorY - 33);
    AddFront(p);
    g_player = p;
    return p;
  }
  static C_hefect2* Countdown() {
    for (C_obj* o : g_objList)
      if (auto* c = dynamic_cast<C_hefect2*>(o); c && c->kind == C_hefect2::kCountdown) return c;
    return nullptr;
  }
  // One frame with `right` held; true when the countdown overlay drew the panel.
  static bool FrameDrawsPanel(bool right) {
    fake::SetKey(KEY_RIGHT, right);
    ReadKeyboard();
    ReadPad();
    Frame();
    C_hefect2* c = Countdown();
    if (!c) return false;
    fake::ClearCalls();
    c->draw();
    return !fake::CallsOf(fake::Op::FillBox).empty();
  }
};

TEST_F(DashPromptTest, ShownInEveryCountdownUntilTheFirstDashAndNeverAfter) {
  StartCountdown();
  // The whole countdown, and walking on through "GO!" without a double tap.
  for (int f = 1; f <= 120; ++f) ASSERT_TRUE(FrameDrawsPanel(false)) << f;
  for (int f = 1; f <= 25; ++f) ASSERT_TRUE(FrameDrawsPanel(true)) << "walking, " << f;
  EXPECT_FALSE(DashTaken());
  // Release, then a double tap: the dash starts and the reminder goes at once.
  EXPECT_TRUE(FrameDrawsPanel(false));
  EXPECT_TRUE(FrameDrawsPanel(true));
  EXPECT_TRUE(FrameDrawsPanel(false));
  EXPECT_FALSE(FrameDrawsPanel(true));
  EXPECT_TRUE(DashTaken());
  EXPECT_EQ(g_player->rightDash, 100);

  // A new stage start (a retry) counts down without it.
  for (C_obj* o : g_objList)
    if (o != &g_mapObject && o != &g_haikeiObject) delete o;
  g_objList.clear();
  StartCountdown();
  for (int f = 1; f <= 130; ++f) ASSERT_FALSE(FrameDrawsPanel(false)) << f;
}

TEST_F(DashPromptTest, PanelSitsUnderTheFeetClearOfThePlayerAndTheBannerInsideTheScreen) {
  struct Box {
    double x1, y1, x2, y2;
  };
  auto overlaps = [](const PromptBox& p, const Box& b) {
    return p.x1 < b.x2 && b.x1 < p.x2 && p.y1 < b.y2 && b.y1 < p.y2;
  };
  // At the start the player stands at the screen's centre, feet at 276; the
  // banner's 96 px picture is centred at (256, 160).
  const Box player{246, 210, 266, 276}, banner{208, 112, 304, 208};
  for (Lang lang : {Lang::Ja, Lang::En}) {
    g_lang = lang;
    for (double x : {256.0, 20.0, 500.0}) {
      SCOPED_TRACE(std::to_string(x) + (lang == Lang::Ja ? " ja" : " en"));
      const PromptBox b = DashPromptBox(x, 276);
      EXPECT_GE(b.x1, 0);
      EXPECT_LE(b.x2, 512);
      EXPECT_LE(b.y2, 384);
      EXPECT_GT(b.x2 - b.x1, 100);
      EXPECT_FALSE(overlaps(b, Box{x - 10, 210, x + 10, 276}));
      EXPECT_FALSE(overlaps(b, banner));
      if (x == 256.0) {
        EXPECT_FALSE(overlaps(b, player));
        EXPECT_NEAR((b.x1 + b.x2) / 2.0, 256.0, 1.0);
      }
    }
  }
}

TEST_F(DashPromptTest, NamesTheKeyAsAssignedWithoutAGlyphMissInBothLanguages) {
  StartCountdown();
  for (Lang lang : {Lang::Ja, Lang::En}) {
    g_lang = lang;
    size_t glyphs[2] = {0, 0};
    for (int i : {0, 1}) {
      g_actionKey[ACT_RIGHT] = i == 0 ? KEY_RIGHT : 32;  // D
      g_glyphMisses = 0;
      fake::ClearCalls();
      DrawDashPrompt();
      EXPECT_EQ(g_glyphMisses, 0) << i;
      glyphs[i] = fake::CallsOf(fake::Op::DrawRota).size();
    }
    // "[Right]" or "[→キー]" twice against "[D]" twice.
    EXPECT_EQ(glyphs[0] - glyphs[1], lang == Lang::Ja ? 4u : 8u);
  }
}

}  // namespace
