/*
 * Drives the result screen through the fixture's globals and fake input. Each test sets the run's
 * exit value, time, life, destruction count and best score, pushes a fresh C_result, and steps its
 * update one frame at a time. The first update computes the CP932 rows and the total. Later
 * updates reveal rows on a fixed beat, play sounds, save a beaten record and open the play-again
 * menu. Checks read the rows, reveal frames, sounds, the save file and the glyph positions of
 * single draws.
 */
#include "screens/result.h"

#include <gtest/gtest.h>

#include "app/assets.h"
#include "app/input.h"
#include "app/main_loop.h"
#include "app/options.h"
#include "app/run_assists.h"
#include "app/text.h"
#include "platform/encoding.h"
#include "player/kikuo.h"
#include "screens/fades.h"
#include "story/glyph_font.h"
#include "tests/test_support.h"

namespace {

// Turns UTF-8 literals into CP932 bytes, the encoding the screen's row strings are compared in.
std::string Sj(const char* utf8) {
  return plat::Utf8ToCp932(utf8);
}

class ResultTest : public GameTest {
 protected:
  // Glyph tables must exist before any row is formatted or drawn. With g_lifeMax at 128, the score
  // cases with life 128 get a no-damage line and the one with life 127 gets none.
  void SetUp() override {
    GameTest::SetUp();
    LoadAssetTables();
    buildGlyphMap();
    g_lifeMax = 128;
  }
  // Assists, options and language are globals, so they are put back here for the next test.
  void TearDown() override {
    ForgetRunAssists();
    g_options = Options{};
    g_lang = Lang::Ja;
    GameTest::TearDown();
  }
  // Nothing is scored here: the C_result computes its rows and total on its first update.
  void Run(int e, int t, int l, int d, int best) {
    g_exitBit = e;
    g_timeLeft = t;
    g_life = l;
    g_destroyCount = d;
    g_bestScore = best;
    result_ = new C_result();
    AddFront(result_);
  }
  // Every key the screen reads is released before one is pressed, so two Step(true) calls in a row
  // leave the key held, not freshly pressed. The call log is cleared, so fake calls read
  // afterwards belong to this update only.
  void Step(bool confirm = false, int key = KEY_Z) {
    for (int k : {KEY_Z, KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT}) fake::SetKey(k, false);
    if (confirm) fake::SetKey(key, true);
    ReadKeyboard();
    ReadPad();
    fake::ClearCalls();
    result_->update();
  }
  // Updates until the total is shown; returns {update number, linesShown} at each reveal.
  std::vector<std::pair<int, int>> RevealAll() {
    std::vector<std::pair<int, int>> reveals;
    // The 1000-update cap ends the loop even if the screen never reaches state 4.
    for (int n = 1; n <= 1000 && result_->resultState < 4; ++n) {
      const int before = result_->linesShown;
      Step(n % 7 == 0);  // attack presses during the reveal do nothing
      if (result_->linesShown != before) reveals.push_back({n, result_->linesShown});
    }
    return reveals;
  }
  C_result* result_ = nullptr;
};

// Width counts full-width characters. A wider number is kept whole, so 123456 at width 3 gives all
// six figures, and width 0 gives the bare figure.
TEST(FormatNumber, PadsWithFullWidthSpacesAndNeverCuts) {
  EXPECT_EQ(formatNumber(0, 3), Sj("　　０"));
  EXPECT_EQ(formatNumber(2336, 6), Sj("　　２３３６"));
  EXPECT_EQ(formatNumber(456, 3), Sj("４５６"));
  EXPECT_EQ(formatNumber(123456, 3), Sj("１２３４５６"));
  EXPECT_EQ(formatNumber(7, 0), Sj("７"));
}

// Each total is time × exit value + life × 10 + destruction × 100 + bonuses. For the first case:
// 456×1 + 128×10 + 3×100 + 300 = 2336. Destruction 25 earns the destroyer bonus and 24 does not.
TEST_F(ResultTest, ScoresEveryPartOfTheRun) {
  struct Case {
    int e, t, l, d;
    int total;
    const char* noDamage;  // UTF-8, "" when absent
    bool destroyer;
    const char* time;
  };
  const Case cases[] = {
      {1, 456, 128, 3, 2336, "　ノーダメージＬＶ１　　　　３００", false, ""},
      {8, 333, 128, 0, 2664 + 1280 + 2400 + 3000, "　ノーダメージＬＶ４　　　２４００", false,
       "　タイムゾロ目　　　　　　３０００"},
      {2, 233, 127, 0, 466 + 1270 + 1000, "", false, "　タイム下２ケタゾロ目　　１０００"},
      {4, 400, 100, 25, 1600 + 1000 + 2500 + 2000 + 1000, "", true,
       "　タイム下２ケタゾロ目　　１０００"},
      {4, 0, 100, 24, 1000 + 2400, "", false, ""},
      {4, 5, 100, 0, 20 + 1000, "", false, ""},
      {3, 100, 128, 0, 300 + 1280 + 900 + 1000, "　ノーダメージ　　　　９００", false,
       "　タイム下２ケタゾロ目　　１０００"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "E " << c.e << " T " << c.t << " L " << c.l << " D " << c.d);
    // A best of 1 << 30 is never beaten here, so newRecord stays 0 in every case.
    Run(c.e, c.t, c.l, c.d, 1 << 30);
    Step();
    EXPECT_EQ(result_->totalScore, c.total);
    EXPECT_EQ(result_->noDamageLine, Sj(c.noDamage));
    EXPECT_EQ(result_->destroyerLine.empty(), !c.destroyer);
    EXPECT_EQ(result_->timeLine, Sj(c.time));
    EXPECT_EQ(result_->newRecord, 0);
  }
  // A best of 0 makes this run a record; the row strings come out the same either way.
  Run(1, 456, 128, 3, 0);
  Step();
  EXPECT_EQ(result_->clearLine, Sj("　４５６×　１＝　　　　　　４５６"));
  EXPECT_EQ(result_->lifeLine, Sj("　１２８×１０＝　　　　　１２８０"));
  EXPECT_EQ(result_->destroyLine, Sj("　　３×１００＝　　　　　　３００"));
  EXPECT_EQ(result_->totalLine, Sj("合計　　　　　　　　　　　２３３６Ｐ"));
  for (const std::string* line :
       {&result_->clearLine, &result_->lifeLine, &result_->destroyLine, &result_->noDamageLine})
    EXPECT_EQ(line->size(), 34u);  // 17 full-width characters
}

// 2336 beats the best of 100, so the reveal ends with the cheer and the new best written to
// datasave.dat.
TEST_F(ResultTest, RevealsARowEveryThirtyFramesThenTheTotalAndKeepsTheRecord) {
  Run(1, 456, 128, 3, 100);
  const auto reveals = RevealAll();
  // The first update computes and starts the 11-frame pause; a state entered in
  // an update already counts its first tick there. Row 8 passes over the empty
  // destroyer and time rows straight to the total's turn.
  const std::vector<std::pair<int, int>> want = {{40, 1},  {70, 2},  {100, 3},  {130, 4}, {160, 5},
                                                 {190, 6}, {220, 7}, {250, 10}, {309, 11}};
  // Rows come 30 updates apart from update 40; the total comes 59 updates after the last row.
  EXPECT_EQ(reveals, want);
  // Because Step clears the log, CallsOf sees only the final update. SoundPlayCount covers the
  // whole reveal: nine row sounds, one per reveal.
  EXPECT_EQ(fake::CallsOf(fake::Op::SoundPlay).size(), 2u);  // the row sound and the cheer
  EXPECT_EQ(fake::SoundPlayCount(g_se[2]), 9);
  EXPECT_EQ(fake::SoundPlayCount(g_se[40]), 1);
  EXPECT_EQ(g_bestScore, 2336);
  EXPECT_EQ(dir_.Read("datasave.dat"), std::string("\x20\x09\x00\x00", 4));

  fake::ClearCalls();
  result_->draw();
  const auto glyphs = fake::CallsOf(fake::Op::DrawRota);
  std::vector<float> tops;
  // Glyphs of one row share a y, so a change of y marks the next row.
  for (const auto& g : glyphs)
    if (tops.empty() || tops.back() != g.y) tops.push_back(g.y);
  // Row tops run 23 apart from 88 to 257; the total's top, 322, stands apart below them.
  const std::vector<float> want_tops = {96.4f,  119.4f, 142.4f, 165.4f, 188.4f,
                                        211.4f, 234.4f, 257.4f, 330.4f};  // top + 8.4
  ASSERT_EQ(tops.size(), want_tops.size());
  for (size_t i = 0; i < tops.size(); ++i) EXPECT_NEAR(tops[i], want_tops[i], 1e-3);
  // The first glyph of the first row starts the text column at x 70.
  EXPECT_FLOAT_EQ(glyphs.front().x, 70.0f);
}

TEST(AssistsLine, NamesWhatTheRunHadOnInBothLanguages) {
  const struct {
    int speed;
    bool dash;
    const char *en, *ja;
  } kCases[] = {
      {100, false, "", ""},
      {80, false, "Assists: game speed 80%", "アシスト：ゲームスピード80%"},
      {100, true, "Assists: hold to dash", "アシスト：おしっぱなしダッシュ"},
      {60, true, "Assists: game speed 60%, hold to dash",
       "アシスト：ゲームスピード60%、おしっぱなしダッシュ"},
  };
  for (const auto& c : kCases) {
    RunAssists a;
    a.slowestSpeed = c.speed;
    a.holdToDash = c.dash;
    g_lang = Lang::En;
    EXPECT_EQ(AssistsLine(a), c.en);
    g_lang = Lang::Ja;
    EXPECT_EQ(AssistsLine(a), c.ja);
  }
}

TEST_F(ResultTest, AnAssistedRunShowsItsAssistsUnderTheTotalAndKeepsTheBestScoreAsUsual) {
  // The run: a countdown starts it afresh, its running frames note what is on.
  g_options.gameSpeed = 70;
  NoteDashAssistOn(true);
  auto* player = new C_kikuo(256, 300);
  g_player = player;
  NoteRunAssists();  // the countdown
  g_stagePhase = 0;
  for (int f = 0; f < 5; ++f) NoteRunAssists();
  // Options and the dash assist are switched off before the screen opens. Its line can therefore
  // only come from what NoteRunAssists kept during the run.
  g_options = Options{};
  NoteDashAssistOn(false);
  g_stagePhase = 3;
  EXPECT_TRUE(AssistsOfTheRun().any()) << "kept after the run until the next countdown";
  delete player;
  for (C_obj* o : g_objList) delete o;
  g_objList.clear();

  // Japanese and English assists lines differ in length, and both must fit.
  for (Lang lang : {Lang::Ja, Lang::En}) {
    g_lang = lang;
    Run(1, 456, 128, 3, 100);
    Step();
    const std::string line = result_->assistsLine;
    EXPECT_FALSE(line.empty());
    size_t before = 0;
    for (int n = 0; n < 400 && result_->resultState < 4; ++n) {
      // At 10 the rows are up but the total is not, so this draw is the baseline the final draw is
      // compared with.
      if (result_->linesShown == 10) {
        fake::ClearCalls();
        result_->draw();
        before = fake::CallsOf(fake::Op::DrawRota).size();
      }
      Step();
    }
    // Reset so that only misses from the next draw are counted.
    g_glyphMisses = 0;
    fake::ClearCalls();
    result_->draw();
    EXPECT_EQ(g_glyphMisses, 0);
    // With the total: the total's glyphs and the assists' line, under everything else.
    const auto glyphs = fake::CallsOf(fake::Op::DrawRota);
    EXPECT_GT(glyphs.size(), before + 20);
    EXPECT_GT(glyphs.back().y, 340.0f);
    // Inside the paper (x 40 to 472), however long the language makes it.
    for (size_t i = glyphs.size() - 20; i < glyphs.size(); ++i) {
      EXPECT_GT(glyphs[i].x, 60.0f);
      EXPECT_LT(glyphs[i].x, 452.0f);
    }
    EXPECT_EQ(g_bestScore, 2336);
    EXPECT_EQ(dir_.Read("datasave.dat"), std::string("\x20\x09\x00\x00", 4));
    for (C_obj* o : g_objList) delete o;
    g_objList.clear();
  }
  g_lang = Lang::Ja;

  // The next countdown starts a run without them.
  g_player = player = new C_kikuo(256, 300);
  NoteRunAssists();
  EXPECT_FALSE(AssistsOfTheRun().any());
  delete player;
  for (C_obj* o : g_objList) delete o;
  g_objList.clear();
  Run(1, 456, 128, 3, 100);
  Step();
  EXPECT_TRUE(result_->assistsLine.empty());
}

// Life 50 and one destruction earn no bonus. A best of 840 equals the total 240 + 500 + 100, so
// the tie plays no cheer and writes no save file.
TEST_F(ResultTest, NoBonusSkipsTheHeadingAndATieIsNoRecord) {
  Run(2, 120, 50, 1, 240 + 500 + 100);
  const auto reveals = RevealAll();
  ASSERT_EQ(reveals.size(), 7u);
  EXPECT_EQ(reveals[5], std::make_pair(190, 10));  // destruction row, then the total's turn
  EXPECT_EQ(reveals[6], std::make_pair(249, 11));
  EXPECT_EQ(fake::SoundPlayCount(g_se[40]), 0);
  EXPECT_EQ(dir_.Read("datasave.dat"), "");
  const std::string heading = Sj("ボーナスポイント");
  result_->draw();
  const auto glyphs = fake::CallsOf(fake::Op::DrawRota);
  // 226 is the top the bonus heading's row would have.
  for (const auto& g : glyphs) EXPECT_NE(g.y, 226.0f + 8.4f);
}

TEST_F(ResultTest, PlayAgainOpensUnderTheRowsOnAFreshPressThenReplaysOrGoesToTheTitle) {
  struct Case {
    std::vector<int> moves;
    int scene;
  };
  const Case cases[] = {{{}, 1},       {{KEY_DOWN}, 0},  {{KEY_DOWN, KEY_UP}, 1},
                        {{KEY_UP}, 1}, {{KEY_RIGHT}, 0}, {{KEY_RIGHT, KEY_LEFT}, 1}};
  // The replay bar stands at x 312 and the title bar at 420; fade target scene 1 replays, 0 goes
  // to the title.
  const float choiceX[2] = {312.0f, 420.0f};
  constexpr int kChoiceBarCell = 23;
  // Where the chosen bar stands, from the calls of one draw.
  auto chosenBarX = [this] {
    fake::ClearCalls();
    result_->draw();
    float x = -1.0f;
    for (const auto& c : fake::CallsOf(fake::Op::DrawRota))
      if (fake::Picture(c.handle).cell == kChoiceBarCell) x = c.x;
    return x;
  };
  for (const Case& c : cases) {
    for (C_obj* o : g_objList) delete o;
    g_objList.clear();
    Run(1, 10, 10, 0, 1 << 30);
    RevealAll();
    Step();
    // The previous Step released every key, so this press is fresh and opens the menu in state 5.
    Step(true);
    EXPECT_EQ(result_->resultState, 5);
    Step(true);  // held: does not also answer
    EXPECT_EQ(result_->menuDone, 0);
    EXPECT_EQ(chosenBarX(), choiceX[0]);
    // The question and its choices stand in a strip under the total; every row
    // above is still drawn and nothing of the strip reaches up to them.
    int rowGlyphs = 0;
    for (const auto& g : fake::CallsOf(fake::Op::DrawRota)) {
      if (g.y < 344.0f) {
        EXPECT_LE(g.y, 322.0f + 8.4f + 0.01f) << "only the rows' glyphs up there";
        ++rowGlyphs;
      }
    }
    EXPECT_GT(rowGlyphs, 0);
    for (const auto& f : fake::CallsOf(fake::Op::FillBox)) EXPECT_GE(f.i2, 344) << "the strip";
    // Each move is pressed then released, so the next press counts as fresh. Down or right selects
    // the title; up or left goes back to replay.
    for (int k : c.moves) {
      Step(true, k);
      Step();
    }
    Step();
    Step(true);
    ASSERT_EQ(result_->menuDone, 1);
    auto* fade = dynamic_cast<C_feedout*>(g_objList.front());
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->targetScene, c.scene);
    // After the answer, the bar still marks the choice that was made.
    EXPECT_EQ(chosenBarX(), choiceX[c.scene == 0 ? 1 : 0]);
  }
}

TEST_F(ResultTest, PlayAgainTakesTheMouse) {
  Run(1, 10, 10, 0, 1 << 30);
  RevealAll();
  Step();
  Step(true);
  ASSERT_EQ(result_->resultState, 5);
  fake::SetMouse(420, 362, 0);  // the pointer moves over "title"
  Step();
  EXPECT_EQ(result_->resultTick, 1);
  fake::SetMouse(312, 362, 1);  // a click on "play again" answers
  Step();
  ASSERT_EQ(result_->menuDone, 1);
  auto* fade = dynamic_cast<C_feedout*>(g_objList.front());
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->targetScene, 1);
  // The pointer and button are reset so no later test starts with them set.
  fake::SetMouse(0, 0, 0);
}

TEST_F(ResultTest, EnglishRowsNameTheirPartsAndKeepTheFiguresInTheJapaneseColumns) {
  // Where the last figure of each row is drawn, in one language.
  auto lastFigures = [this](Lang lang) {
    g_lang = lang;
    // Exit 8, time 333, life 128 and destruction 25 fill every row, including the destroyer and
    // time bonuses.
    Run(8, 333, 128, 25, 1 << 30);
    Step();
    std::vector<float> xs;
    for (const std::string* line :
         {&result_->clearLine, &result_->lifeLine, &result_->destroyLine, &result_->noDamageLine,
          &result_->destroyerLine, &result_->timeLine, &result_->totalLine}) {
      fake::ClearCalls();
      drawGlyphText(*line, 1, 64, 0, 12);
      float x = -1;
      // The full-width figures are cells 210 to 219 of the Japanese sheet.
      for (const auto& c : fake::CallsOf(fake::Op::DrawRota)) {
        const fake::PictureInfo p = fake::Picture(c.handle);
        if (p.path.find("latin") == std::string::npos && p.cell >= 210 && p.cell <= 219) x = c.x;
      }
      xs.push_back(x);
    }
    return xs;
  };
  const std::vector<float> ja = lastFigures(Lang::Ja);
  const std::vector<float> en = lastFigures(Lang::En);
  // Equal lists mean the English labels leave every last figure at the same x as in Japanese.
  EXPECT_EQ(en, ja);
  EXPECT_EQ(result_->totalScore, 2664 + 1280 + 2500 + 2400 + 2000 + 3000);
  EXPECT_EQ(result_->noDamageLine.find("No damage: door 4"), 2u);  // after the indent
  EXPECT_EQ(result_->totalLine.find("Total"), 0u);
  g_lang = Lang::Ja;
}

}  // namespace
