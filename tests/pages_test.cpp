// The how-to-play and options pages, and the on-screen notice.
#include <gtest/gtest.h>

#include "app/assets.h"
#include "app/input.h"
#include "app/options.h"
#include "app/text.h"
#include "platform/encoding.h"
#include "screens/howto.h"
#include "screens/notice.h"
#include "screens/options_page.h"
#include "story/glyph_font.h"
#include "tests/test_support.h"

namespace {

class PagesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadAssetTables();
    buildGlyphMap();
    DefaultKeyConfig();
    g_options = Options{};
    ApplyOptions();
  }
  void TearDown() override {
    g_options = Options{};
    ApplyOptions();
    GameTest::TearDown();
  }
  // One frame with these keys held (all others let go), then one update of `obj`.
  static void Step(C_obj* obj, std::initializer_list<int> keys, int buttons = 0, int mx = 0,
                   int my = 0) {
    for (int k = 0; k < kKeyCount; ++k) fake::SetKey(k, false);
    for (int k : keys) fake::SetKey(k, true);
    fake::SetMouse(mx, my, buttons);
    ReadKeyboard();
    ReadPad();
    obj->update();
  }
  static void Tap(C_obj* obj, int key) {
    Step(obj, {key});
    Step(obj, {});
  }
};

TEST_F(PagesTest, TheOptionsPageStepsEachRowAndEveryChangeActsAtOnce) {
  C_options page;
  EXPECT_TRUE(ui::PageOpen());
  Step(&page, {});
  struct Case {
    int row;
    std::vector<int> keys;
    int music, effects;
    bool fullscreen, sync, warning;
    Lang lang;
  };
  // Each case goes on from the one before; MaxWindowScale() is at least 1.
  const Case cases[] = {
      {C_options::kMusic, {KEY_LEFT, KEY_LEFT, KEY_LEFT}, 7, 10, false, true, true, Lang::Ja},
      {C_options::kMusic,
       {KEY_RIGHT, KEY_RIGHT, KEY_RIGHT, KEY_RIGHT},
       10,
       10,
       false,
       true,
       true,
       Lang::Ja},
      {C_options::kEffects, std::vector<int>(12, KEY_LEFT), 10, 0, false, true, true, Lang::Ja},
      {C_options::kWindow, std::vector<int>(8, KEY_RIGHT), 10, 0, true, true, true, Lang::Ja},
      {C_options::kWindow, std::vector<int>(8, KEY_LEFT), 10, 0, false, true, true, Lang::Ja},
      {C_options::kSync, {KEY_Z}, 10, 0, false, false, true, Lang::Ja},
      {C_options::kWarning, {KEY_RIGHT}, 10, 0, false, false, false, Lang::Ja},
      {C_options::kLanguage, {KEY_Z}, 10, 0, false, false, false, Lang::En},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    while (page.cursor < c.row) Tap(&page, KEY_DOWN);
    while (page.cursor > c.row) Tap(&page, KEY_UP);
    for (int k : c.keys) Tap(&page, k);
    EXPECT_EQ(g_options.musicVolume, c.music);
    EXPECT_EQ(g_options.effectsVolume, c.effects);
    EXPECT_EQ(g_options.fullscreen, c.fullscreen);
    EXPECT_EQ(g_options.displaySync, c.sync);
    EXPECT_EQ(g_options.pursuerWarning, c.warning);
    EXPECT_EQ(g_options.language, c.lang);
    EXPECT_EQ(g_lang, c.lang) << "applied at once";
  }
  EXPECT_EQ(g_options.windowScale, 1) << "the smallest whole multiple, left of all";
  EXPECT_EQ(page.lifeState, 0);
  for (int row = page.cursor; row <= C_options::kRows; ++row) Tap(&page, KEY_DOWN);
  EXPECT_EQ(page.cursor, C_options::kLeave) << "the last row: no further";
  Tap(&page, KEY_Z);
  EXPECT_EQ(page.lifeState, 2) << "left";
}

TEST_F(PagesTest, TheAssistRowsStepTheGameSpeedBetweenItsEndsAndToggleHoldToDash) {
  C_options page;
  Step(&page, {});
  while (page.cursor < C_options::kSpeed) Tap(&page, KEY_DOWN);
  // Key, then the speed after it: full speed is the top, 60% the bottom.
  const std::pair<int, int> steps[] = {{KEY_RIGHT, 100}, {KEY_LEFT, 90}, {KEY_LEFT, 80},
                                       {KEY_LEFT, 70},   {KEY_LEFT, 60}, {KEY_LEFT, 60},
                                       {KEY_RIGHT, 70}};
  for (const auto& [key, speed] : steps) {
    Tap(&page, key);
    EXPECT_EQ(g_options.gameSpeed, speed);
    // Drawn in the sprite font in both languages, the percent sign included.
    for (Lang lang : {Lang::Ja, Lang::En}) {
      g_lang = lang;
      g_glyphMisses = 0;
      page.draw();
      EXPECT_EQ(g_glyphMisses, 0) << speed;
    }
    g_lang = Lang::Ja;
  }
  Tap(&page, KEY_DOWN);
  EXPECT_EQ(page.cursor, C_options::kHoldDash);
  EXPECT_FALSE(g_options.holdToDash);
  Tap(&page, KEY_Z);
  EXPECT_TRUE(g_options.holdToDash);
  Tap(&page, KEY_LEFT);
  EXPECT_FALSE(g_options.holdToDash);
  Tap(&page, KEY_RIGHT);
  Tap(&page, KEY_DOWN);
  Tap(&page, KEY_Z);  // leaving writes them
  EXPECT_NE(dir_.Read("options.txt").find("speed=70\nholddash=1\n"), std::string::npos);
}

TEST_F(PagesTest, TheOptionsPageTakesClicksAndTheJumpKeyLeaves) {
  C_options page;
  Step(&page, {});
  const int musicY = 82 + 10, effectsY = 82 + 25 + 10;
  Step(&page, {}, 1, 100, musicY);  // the left half steps down
  Step(&page, {});
  EXPECT_EQ(g_options.musicVolume, 9);
  Step(&page, {}, 1, 400, effectsY);  // the right half steps up, at the top already
  Step(&page, {});
  EXPECT_EQ(page.cursor, C_options::kEffects);
  EXPECT_EQ(g_options.effectsVolume, 10);
  Step(&page, {}, 1, 400, effectsY);  // held: one click
  EXPECT_EQ(g_options.effectsVolume, 10);
  Tap(&page, KEY_X);
  EXPECT_EQ(page.lifeState, 2);
}

TEST_F(PagesTest, HowToPlayListsEveryMoveWithTheKeysAssignedNowAndClosesOnConfirm) {
  g_actionKey[ACT_JUMP] = KEY_S;
  EXPECT_EQ(FillKeys("{L}{R} {J}+{A} {P}"), "[←キー][→キー] [S]+[Z] [C]");
  C_howto page;
  fake::ClearCalls();
  page.draw();
  std::vector<std::string> keyLines;
  for (const auto& c : fake::CallsOf(fake::Op::DrawString))
    keyLines.push_back(plat::Cp932ToUtf8(c.text));
  ASSERT_EQ(keyLines.size(), 11u) << "nine moves, the assists and how to leave";
  // The assists by the names the options page gives them.
  for (const char* row : {"options.speed", "options.holddash"})
    EXPECT_NE(keyLines[9].find(TextUtf8(row)), std::string::npos) << row;
  EXPECT_EQ(keyLines[2], "[S]") << "jump, as assigned now";
  EXPECT_EQ(keyLines[7], "[C]") << "pause";
  EXPECT_EQ(keyLines[8], "ドアの前で [↑キー]");
  for (const auto& c : fake::CallsOf(fake::Op::DrawString)) {
    EXPECT_GE(c.x, 16);
    EXPECT_LT(c.y, 384 - 20) << "inside the screen";
  }
  EXPECT_EQ(g_glyphMisses, 0) << "every name has its glyphs";
  Step(&page, {});
  Step(&page, {KEY_DOWN});
  EXPECT_EQ(page.lifeState, 0);
  Step(&page, {KEY_Z});
  EXPECT_EQ(page.lifeState, 2);
}

TEST_F(PagesTest, ANoticeIsDrawnAtTheSheetsOwnSizeInsideTheScreenForThreeSeconds) {
  testing::internal::CaptureStderr();
  ReportSaveFailure("datasave.dat");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "quillomere: cannot save datasave.dat\n");
  for (int frame = 0; frame < 179; ++frame) NoticeStep();
  fake::ClearCalls();
  g_glyphMisses = 0;
  NoticeDraw();
  const auto glyphs = fake::CallsOf(fake::Op::DrawRota);
  ASSERT_EQ(glyphs.size(), 11u) << "セーブできませんでした";
  for (const auto& g : glyphs) {
    EXPECT_FLOAT_EQ(g.scale, 1.0f) << "the glyphs' natural size";
    EXPECT_GT(g.x, 56.0f);
    EXPECT_LT(g.x, 456.0f);
    EXPECT_GT(g.y, 6.0f);
    EXPECT_LT(g.y, 46.0f);
  }
  EXPECT_EQ(g_glyphMisses, 0);
  NoticeStep();
  fake::ClearCalls();
  NoticeDraw();
  EXPECT_TRUE(fake::Calls().empty()) << "gone after 180 frames";
}

}  // namespace
