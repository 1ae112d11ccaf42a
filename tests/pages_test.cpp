// The how-to-play and options pages, and the on-screen notice.
#include <gtest/gtest.h>

#include <cstdio>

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
  // Assets and glyphs are loaded for drawing, keys are set to their defaults, and the default
  // options are applied so window, volumes and language start known.
  void SetUp() override {
    GameTest::SetUp();
    LoadAssetTables();
    buildGlyphMap();
    DefaultKeyConfig();
    g_options = Options{};
    ApplyOptions();
  }
  void TearDown() override {
    // Defaults are applied again so changes made through a page do not stay with the fake
    // platform.
    g_options = Options{};
    ApplyOptions();
    GameTest::TearDown();
  }
  // One frame with these keys held (all others let go), then one update of `obj`.
  static void Step(C_obj* obj, std::initializer_list<int> keys, int buttons = 0, int mx = 0,
                   int my = 0) {
    // Every key is released first, so a key held in the previous frame is never still down.
    for (int k = 0; k < kKeyCount; ++k) fake::SetKey(k, false);
    for (int k : keys) fake::SetKey(k, true);
    fake::SetMouse(mx, my, buttons);
    ReadKeyboard();
    ReadPad();
    obj->update();
  }
  static void Tap(C_obj* obj, int key) {
    // One frame down and one up, so each tap is a fresh press.
    Step(obj, {key});
    Step(obj, {});
  }
};

// Moves the page's cursor to the row of `id` with the arrows.
void ToRow(C_options* page, OptionId id, void (*tap)(C_obj*, int)) {
  // The arrows move the cursor one row per tap until it reaches the row of `id`.
  const int row = page->rowOf(id);
  ASSERT_GE(row, 0);
  while (page->cursor < row) tap(page, KEY_DOWN);
  while (page->cursor > row) tap(page, KEY_UP);
}

TEST_F(PagesTest, TheOptionsPageStepsEachRowAndEveryChangeActsAtOnce) {
  C_options page;
  EXPECT_TRUE(ui::PageOpen());
  // One frame with nothing held before the first case.
  Step(&page, {});
  struct Case {
    OptionId row;
    std::vector<int> keys;
    int music, effects;
    bool fullscreen, sync, warning;
    Lang lang;
  };
  // Each case goes on from the one before; MaxWindowScale() is at least 1.
  const Case cases[] = {
      {OptionId::Music, {KEY_LEFT, KEY_LEFT, KEY_LEFT}, 7, 10, false, true, true, Lang::Ja},
      {OptionId::Music, std::vector<int>(4, KEY_RIGHT), 10, 10, false, true, true, Lang::Ja},
      {OptionId::Effects, std::vector<int>(12, KEY_LEFT), 10, 0, false, true, true, Lang::Ja},
      // The window size never turns into fullscreen: that has a row of its own.
      {OptionId::Window, std::vector<int>(8, KEY_RIGHT), 10, 0, false, true, true, Lang::Ja},
      {OptionId::Window, std::vector<int>(8, KEY_LEFT), 10, 0, false, true, true, Lang::Ja},
      {OptionId::Sync, {KEY_Z}, 10, 0, false, false, true, Lang::Ja},
      {OptionId::Warning, {KEY_RIGHT}, 10, 0, false, false, false, Lang::Ja},
      {OptionId::Fullscreen, {KEY_Z}, 10, 0, true, false, false, Lang::Ja},
      {OptionId::Fullscreen, {KEY_LEFT}, 10, 0, false, false, false, Lang::Ja},
      {OptionId::Language, {KEY_Z}, 10, 0, false, false, false, Lang::En},
  };
  // The cases build on one another from the defaults (music and effects at 10). Three lefts take
  // music to 7 and four rights stop it at 10; twelve lefts stop effects at 0. Both ends clamp
  // rather than wrap.
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.row));
    ToRow(&page, c.row, Tap);
    for (int k : c.keys) Tap(&page, k);
    EXPECT_EQ(g_options.musicVolume, c.music);
    EXPECT_EQ(g_options.effectsVolume, c.effects);
    EXPECT_EQ(g_options.fullscreen, c.fullscreen);
    EXPECT_EQ(fake::WindowModeNow().fullscreen, c.fullscreen) << "applied at once";
    EXPECT_EQ(g_options.displaySync, c.sync);
    EXPECT_EQ(g_options.pursuerWarning, c.warning);
    EXPECT_EQ(g_options.language, c.lang);
    EXPECT_EQ(g_lang, c.lang) << "applied at once";
  }
  // Eight rights and then eight lefts on the window row leave the smallest scale, 1.
  EXPECT_EQ(g_options.windowScale, 1) << "the smallest whole multiple, left of all";
  EXPECT_EQ(page.lifeState, 0);
  // rowCount downward taps from any row end on the last row.
  for (int i = 0; i < page.rowCount(); ++i) Tap(&page, KEY_DOWN);  // the last row: no further
  EXPECT_EQ(page.cursor, page.rowOf(OptionId::Leave));
  EXPECT_EQ(page.cursor, page.rowCount() - 1) << "back is the last row";
  // lifeState is 0 while the page is open and 2 once it has been left.
  Tap(&page, KEY_Z);
  EXPECT_EQ(page.lifeState, 2) << "left";
}

TEST_F(PagesTest, TheRowsComeFromTheTargetsTableWithNewRowsAfterTheOldOnes) {
  const OptionRows rows = TargetOptionRows();
  const OptionId order[] = {OptionId::Music, OptionId::Effects,  OptionId::Window,
                            OptionId::Sync,  OptionId::Warning,  OptionId::Language,
                            OptionId::Speed, OptionId::HoldDash, OptionId::Fullscreen,
                            OptionId::Leave};
  // The page's rows must be exactly these ids, in this order.
  ASSERT_EQ(rows.count, sizeof order / sizeof order[0]);
  for (size_t i = 0; i < rows.count; ++i) EXPECT_EQ(rows.rows[i].id, order[i]) << i;
}

TEST_F(PagesTest, TheAssistRowsStepTheGameSpeedBetweenItsEndsAndToggleHoldToDash) {
  C_options page;
  Step(&page, {});
  ToRow(&page, OptionId::Speed, Tap);
  // Key, then the speed after it: full speed is the top, 60% the bottom.
  const std::pair<int, int> steps[] = {{KEY_RIGHT, 100}, {KEY_LEFT, 90}, {KEY_LEFT, 80},
                                       {KEY_LEFT, 70},   {KEY_LEFT, 60}, {KEY_LEFT, 60},
                                       {KEY_RIGHT, 70}};
  // From 100 a right stays at 100; lefts go 90, 80, 70, 60, a further left stays at 60, and a
  // right gives 70.
  for (const auto& [key, speed] : steps) {
    Tap(&page, key);
    EXPECT_EQ(g_options.gameSpeed, speed);
    // Drawn in the sprite font in both languages, the percent sign included.
    for (Lang lang : {Lang::Ja, Lang::En}) {
      // Drawing in each language with no glyph misses shows that every speed label's characters
      // exist in the sprite font.
      g_lang = lang;
      g_glyphMisses = 0;
      page.draw();
      EXPECT_EQ(g_glyphMisses, 0) << speed;
    }
    g_lang = Lang::Ja;
  }
  // HoldDash is the row directly below Speed.
  Tap(&page, KEY_DOWN);
  EXPECT_EQ(page.cursor, page.rowOf(OptionId::HoldDash));
  EXPECT_FALSE(g_options.holdToDash);
  // Z toggles the flag, left turns it off and right turns it on, so it ends on.
  Tap(&page, KEY_Z);
  EXPECT_TRUE(g_options.holdToDash);
  Tap(&page, KEY_LEFT);
  EXPECT_FALSE(g_options.holdToDash);
  Tap(&page, KEY_RIGHT);
  ToRow(&page, OptionId::Leave, Tap);
  Tap(&page, KEY_Z);  // leaving writes them
  // Speed 70 and holddash on must be written on consecutive lines in this order.
  EXPECT_NE(dir_.Read("options.txt").find("speed=70\nholddash=1\n"), std::string::npos);
}

TEST_F(PagesTest, TheOptionsPageTakesClicksAndHoverAndTheJumpKeyLeaves) {
  C_options page;
  Step(&page, {});
  const int musicY = page.rowOf(OptionId::Music), effectsY = page.rowOf(OptionId::Effects);
  // This finds the first y whose row at x 256 is `row`, then adds 10 to land inside it; it gives
  // -1 when no y hits.
  auto middle = [&page](int row) {
    for (int y = 0; y < 384; ++y)
      if (page.rowAt(256, y) == row) return y + 10;
    return -1;
  };
  // A press and release on the left half steps music from 10 to 9.
  Step(&page, {}, 1, 100, middle(musicY));  // the left half steps down
  Step(&page, {}, 0, 100, middle(musicY));
  EXPECT_EQ(g_options.musicVolume, 9);
  // On the right half of effects, which is already at 10, the cursor moves there but the value
  // stays.
  Step(&page, {}, 1, 400, middle(effectsY));  // the right half steps up, at the top already
  Step(&page, {}, 0, 400, middle(effectsY));
  EXPECT_EQ(page.cursor, effectsY);
  EXPECT_EQ(g_options.effectsVolume, 10);
  // The button is still down from the frame before, so it is not a new click.
  Step(&page, {}, 1, 400, middle(effectsY));  // held: one click
  EXPECT_EQ(g_options.effectsVolume, 10);
  // The pointer moving over a row takes the highlight there; resting, it leaves the keys be.
  const int language = page.rowOf(OptionId::Language);
  // Moving the pointer onto a row moves the highlight to it.
  Step(&page, {}, 0, 300, middle(language));
  EXPECT_EQ(page.cursor, language);
  // Up moves the cursor; the pointer has not moved, so it does not take the highlight back.
  Step(&page, {KEY_UP}, 0, 300, middle(language));
  Step(&page, {}, 0, 300, middle(language));
  EXPECT_EQ(page.cursor, language - 1) << "a pointer at rest moves nothing";
  // X, the jump key, leaves the page just as Escape does.
  Tap(&page, KEY_X);
  EXPECT_EQ(page.lifeState, 2);
}

TEST_F(PagesTest, OptionsAreWrittenWhenThePageIsLeftByAnyWay) {
  const struct {
    const char* how;
    std::vector<int> keys;  // pressed after the change; none: the page is destroyed
  } kWays[] = {
      {"Escape", {KEY_ESCAPE}},
      {"the jump key", {KEY_X}},
      {"the game quit or the window closed under it", {}},
  };
  for (const auto& way : kWays) {
    SCOPED_TRACE(way.how);
    // The file is removed first, so finding music=9 later means this pass wrote it.
    std::remove((dir_.path() + "options.txt").c_str());
    auto* page = new C_options();
    Step(page, {});
    Tap(page, KEY_LEFT);  // music 9
    for (int k : way.keys) Tap(page, k);
    // In the third way no key is pressed and the page is still open when it is destroyed.
    if (!way.keys.empty()) {
      EXPECT_EQ(page->lifeState, 2);
    }
    delete page;
    // After the delete, the file must be written and PageOpen false, whichever way was taken.
    EXPECT_NE(dir_.Read("options.txt").find("music=9\n"), std::string::npos);
    EXPECT_FALSE(ui::PageOpen());
    // The reset lets the next pass start from music 10, so its single left gives 9 again.
    g_options = Options{};
  }
}

TEST_F(PagesTest, HowToPlayOpensOnTheGoalThenListsEveryMoveWithTheKeysAssignedNow) {
  g_actionKey[ACT_JUMP] = KEY_S;
  g_actionKey[ACT_UP] = KEY_A;
  // Placeholders become bracketed key names from the current bindings, as {J} does after jump is
  // rebound to S.
  EXPECT_EQ(FillKeys("{L}{R} {J}+{A} {P}"), "[←キー][→キー] [S]+[Z] [C]");
  C_howto page;
  EXPECT_EQ(page.page, C_howto::kGoalPage);
  // This draws the page once and returns each DrawString text converted from CP932 to UTF-8,
  // checking that each starts at x 16 or more and above y 364.
  auto drawn = [&page] {
    fake::ClearCalls();
    g_glyphMisses = 0;
    page.draw();
    EXPECT_EQ(g_glyphMisses, 0) << "every heading has its glyphs";
    std::vector<std::string> lines;
    for (const auto& c : fake::CallsOf(fake::Op::DrawString)) {
      lines.push_back(plat::Cp932ToUtf8(c.text));
      EXPECT_GE(c.x, 16);
      EXPECT_LT(c.y, 384 - 20) << "inside the screen";
    }
    return lines;
  };
  // This collects the sheet path and cell of each DrawRota, skipping paths that contain the
  // filtered name, so only picture cells remain.
  auto pictures = [] {
    std::vector<std::pair<std::string, int>> cells;
    for (const auto& c : fake::CallsOf(fake::Op::DrawRota)) {
      const fake::PictureInfo p = fake::Picture(c.handle);
      const std::string path = plat::Cp932ToUtf8(p.path);
      if (path.find("文字") == std::string::npos) cells.push_back({path, p.cell});
    }
    return cells;
  };
  // The goal: the pursuer with her badge, the doors and how to go in, as assigned.
  const std::vector<std::string> goal = drawn();
  // Five ideas of two lines each plus the way on gives 11 lines.
  ASSERT_EQ(goal.size(), 5u * 2 + 1) << "two lines for each of five ideas, and the way on";
  EXPECT_EQ(goal[3], "×１、×２、×４、×８。ドアの前で[A]。");
  const auto goalPictures = pictures();
  auto has = [&goalPictures](const char* sheet, int cell) {
    for (const auto& [path, c] : goalPictures)
      if (path.find(sheet) != std::string::npos && c == cell) return true;
    return false;
  };
  EXPECT_TRUE(has("キャラ", 33)) << "Kaede";
  EXPECT_TRUE(has("小物", 176)) << "the warning badge";
  EXPECT_TRUE(has("キャラ", 55)) << "a door";
  // Right (or confirm) turns to the moves, left back to the goal.
  Step(&page, {});
  Tap(&page, KEY_RIGHT);
  EXPECT_EQ(page.page, C_howto::kMovesPage);
  // Right on the last page stays there rather than wrapping.
  Tap(&page, KEY_RIGHT);
  EXPECT_EQ(page.page, C_howto::kMovesPage) << "the last page";
  Tap(&page, KEY_LEFT);
  EXPECT_EQ(page.page, C_howto::kGoalPage);
  Tap(&page, KEY_Z);
  EXPECT_EQ(page.page, C_howto::kMovesPage);
  EXPECT_EQ(page.lifeState, 0);
  const std::vector<std::string> keyLines = drawn();
  ASSERT_EQ(keyLines.size(), 12u)
      << "ten rows (the story's skip among them), the assists and the way back";
  // The assists by the names the options page gives them.
  for (const char* row : {"options.speed", "options.holddash"})
    EXPECT_NE(keyLines[10].find(TextUtf8(row)), std::string::npos) << row;
  EXPECT_EQ(keyLines[2], "[S]") << "jump, as assigned now";
  EXPECT_EQ(keyLines[7], "[C]") << "pause";
  EXPECT_EQ(keyLines[8], "ドアの前で [A]");
  EXPECT_EQ(keyLines[9], "[S]:スキップ　[↓キー]:はやく") << "the story's keys";
  // Down on the moves page does not close it; only confirm or Escape does.
  Tap(&page, KEY_DOWN);
  EXPECT_EQ(page.lifeState, 0);
  Tap(&page, KEY_Z);
  EXPECT_EQ(page.lifeState, 2) << "confirm on the moves closes it";
  // Escape closes it from either page.
  for (int from : {C_howto::kGoalPage, C_howto::kMovesPage}) {
    C_howto other;
    Step(&other, {});
    if (from == C_howto::kMovesPage) Tap(&other, KEY_RIGHT);
    Tap(&other, KEY_ESCAPE);
    EXPECT_EQ(other.lifeState, 2) << from;
  }
}

TEST_F(PagesTest, ANoticeIsDrawnAtTheSheetsOwnSizeInsideTheScreenForThreeSeconds) {
  testing::internal::CaptureStderr();
  // This prints to stderr and also starts the on-screen notice.
  ReportSaveFailure("datasave.dat");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "quillomere: cannot save datasave.dat\n");
  // After 179 steps the notice is still shown; the 180th step below removes it.
  for (int frame = 0; frame < 179; ++frame) NoticeStep();
  fake::ClearCalls();
  g_glyphMisses = 0;
  NoticeDraw();
  const auto glyphs = fake::CallsOf(fake::Op::DrawRota);
  // One glyph per character of the message.
  ASSERT_EQ(glyphs.size(), 11u) << "セーブできませんでした";
  for (const auto& g : glyphs) {
    EXPECT_FLOAT_EQ(g.scale, 1.0f) << "the glyphs' natural size";
    // The glyphs must fall between 56 and 456 across and between 6 and 46 down, inside the
    // 512-wide screen.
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
