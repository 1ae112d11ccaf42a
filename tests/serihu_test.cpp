#include "story/serihu.h"

#include <gtest/gtest.h>

#include "app/assets.h"
#include "app/input.h"
#include "platform/encoding.h"
#include "story/glyph_font.h"
#include "story/line_wrap.h"
#include "tests/test_support.h"

namespace {

std::string Sj(const std::string& utf8) {
  return plat::Utf8ToCp932(utf8);
}

class SerihuTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadAssetTables();
    buildGlyphMap();
  }
  // One update with the confirm and fast-forward counters as given.
  static void Step(C_serihu& s, int attack = 0, int down = 0) {
    g_padCount[g_actionPad[ACT_ATTACK]] = attack;
    g_padCount[g_actionPad[ACT_DOWN]] = down;
    s.update();
  }
  // Updates with fast-forward held until the line waits (or `limit` runs out).
  static void RevealToPause(C_serihu& s, int limit = 400) {
    while (s.waitingForConfirm == 0 && limit-- > 0) Step(s, 0, 1);
  }
  static C_serihu Line(const std::string& utf8) {
    return C_serihu(Sj(utf8), 12, 8, 256, 320, 255, false, "");
  }
};

TEST_F(SerihuTest, RevealsOneCharacterPerDelayOrEveryUpdateWhileDownIsHeld) {
  C_serihu s = Line("あいう");
  std::vector<int> revealedAt;
  for (int u = 1; u <= 16; ++u) {
    const size_t before = s.lines[0].text.size();
    Step(s);
    if (s.lines[0].text.size() > before) revealedAt.push_back(u);
  }
  EXPECT_EQ(revealedAt, (std::vector<int>{8, 16}));
  Step(s, 0, 1);  // fast-forward: the third character comes at once
  EXPECT_EQ(s.lines[0].text, Sj("あいう"));
  Step(s, 0, 1);
  EXPECT_EQ(s.waitingForConfirm, 1);  // the end of every text waits
}

TEST_F(SerihuTest, MarksPauseAndBreakOnlyAtCharacterBoundaries) {
  // 。 is 81 42 and ァ is 83 40 in CP932: their trail bytes equal "B" and "@".
  C_serihu s = Line("。ァあB@い@う");
  RevealToPause(s);
  EXPECT_EQ(s.lines[0].text, Sj("。ァあ"));
  const int pausedAt = s.textPos;
  for (int i = 0; i < 5; ++i) Step(s, 2);  // a held button is no fresh press
  EXPECT_EQ(s.waitingForConfirm, 1);
  Step(s, 1);
  EXPECT_EQ(s.waitingForConfirm, 0);
  EXPECT_EQ(s.textPos, pausedAt);
  RevealToPause(s);
  EXPECT_EQ(s.lines[0].text, Sj("。ァあ"));
  EXPECT_EQ(s.lines[1].text, Sj("い"));
  EXPECT_EQ(s.lines[2].text, Sj("う"));
}

TEST_F(SerihuTest, WrapsTheNineteenthCharacterButNotAfterAForcedBreak) {
  std::string row;
  for (int i = 0; i < 19; ++i) row += "あ";
  C_serihu s = Line(row + "@" + row);
  RevealToPause(s);
  const std::string eighteen = Sj(row.substr(0, 18 * 3));
  EXPECT_EQ(s.lines[0].text, eighteen);
  EXPECT_EQ(s.lines[1].text, Sj("あ"));
  // After "@" the row starts again with a width test from the new row start.
  EXPECT_EQ(s.lines[2].text, eighteen);
  EXPECT_EQ(s.lines[3].text, Sj("あ"));
}

TEST_F(SerihuTest, LaidOutRowsAreTheRowsTheBoxReveals) {
  auto repeat = [](const char* c, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += c;
    return s;
  };
  const struct {
    std::string text;
    std::vector<std::string> rows;
    std::vector<bool> wrapped;
  } cases[] = {
      {repeat("あ", 19), {repeat("あ", 18), "あ"}, {false, true}},
      // A full row ended by "@" leaves no empty row behind.
      {repeat("あ", 18) + "@い", {repeat("あ", 18), "い"}, {false, false}},
      {"。ァあB@い@う", {"。ァあ", "い", "う"}, {false, false, false}},
      // Pause marks inside a row count half a character each towards the wrap.
      {repeat("あ", 9) + "BB" + repeat("い", 9) + "う",
       {repeat("あ", 9) + repeat("い", 8), "いう"},
       {false, true}},
      {"あ@", {"あ", ""}, {false, false}},
  };
  for (const auto& c : cases) {
    C_serihu s = Line(c.text);
    const std::vector<TextRow> rows = LayOutRows(Sj(c.text), s.wrapMetrics());
    ASSERT_EQ(rows.size(), c.rows.size()) << c.text;
    for (size_t r = 0; r < rows.size(); ++r) {
      EXPECT_EQ(rows[r].text, Sj(c.rows[r])) << c.text << " row " << r;
      EXPECT_EQ(rows[r].wrapped, c.wrapped[r]) << c.text << " row " << r;
    }
    // The box itself, confirming each pause, ends with the same rows in its slots.
    const int end = static_cast<int>(s.text.size());
    for (int u = 0; u < 400 && !(s.waitingForConfirm == 1 && s.textPos >= end); ++u)
      Step(s, s.waitingForConfirm, 1);
    ASSERT_EQ(s.curSlot + 1, static_cast<int>(rows.size())) << c.text;
    for (size_t r = 0; r < rows.size(); ++r) EXPECT_EQ(s.lines[r].text, rows[r].text) << c.text;
  }
}

TEST_F(SerihuTest, AFifthRowScrollsTheFirstAway) {
  C_serihu s = Line("あ@い@う@え@お");
  RevealToPause(s);
  EXPECT_EQ(s.lines[0].text, "");  // scrolled off and recycled as row 14
  EXPECT_EQ(s.lines[0].row, 14);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(s.lines[k].row, k - 1) << k;
  EXPECT_EQ(s.lines[4].text, Sj("お"));

  fake::ClearCalls();
  s.draw();
  std::vector<float> tops;
  for (const auto& c : fake::CallsOf(fake::Op::DrawRota))
    if (fake::Picture(c.handle).path.find(Sj("文字")) != std::string::npos) tops.push_back(c.y);
  // Glyph centres lie 8.4 below each row top; rows are 20.4 apart from 276.
  ASSERT_EQ(tops.size(), 4u);
  for (int r = 0; r < 4; ++r) EXPECT_NEAR(tops[r], 276 + 20.4 * r + 8.4, 1e-3) << r;
}

TEST_F(SerihuTest, ClosesTwoUpdatesAfterTheConfirmingPress) {
  C_serihu s = Line("あ");
  RevealToPause(s);
  Step(s, 1);
  EXPECT_EQ(s.closeStep, 1);
  EXPECT_EQ(s.lines[0].text, Sj("あ"));
  Step(s);
  EXPECT_EQ(s.closeStep, 2);
  EXPECT_EQ(s.lines[0].text, "");
  EXPECT_EQ(s.lifeState, 1);
  Step(s);
  EXPECT_EQ(s.closeStep, 3);
  EXPECT_EQ(s.lifeState, 2);
}

TEST_F(SerihuTest, EmptyAndMarkOnlyTextsPausePerMarkThenClose) {
  // A pause that ends the text is also its end: confirming it closes the line.
  for (const char* text : {"", "BB", "B@"}) {
    C_serihu s = Line(text);
    int confirms = 0;
    for (int u = 0; u < 200 && s.closeStep == 0; ++u) {
      const bool press = s.waitingForConfirm == 1;
      Step(s, press ? 1 : 0);
      confirms += press;
    }
    EXPECT_EQ(confirms, text[0] ? 2 : 1) << text;
    EXPECT_EQ(s.lines[0].text, "") << text;
  }
}

TEST_F(SerihuTest, MarkerBlinksOnlyWhileWaiting) {
  C_serihu s = Line("あ");
  const int marker = g_itemPics[50];
  auto markerShown = [&] {
    fake::ClearCalls();
    s.draw();
    for (const auto& c : fake::CallsOf(fake::Op::DrawRota))
      if (c.handle == marker) return c.x == 424.0f && c.y == 358.0f;
    return false;
  };
  std::vector<int> shownOn;
  for (int u = 1; u <= 60; ++u) {
    Step(s, 0, 1);
    if (markerShown()) shownOn.push_back(u);
  }
  // Waiting from update 2: shown 20 updates later, for 20 of every 40.
  ASSERT_EQ(shownOn.size(), 20u);
  EXPECT_EQ(shownOn.front(), 22);
  EXPECT_EQ(shownOn.back(), 41);
}

TEST_F(SerihuTest, DrawsBoxIconAndNamePlateAtTheirPlaces) {
  C_serihu s(Sj("あ"), 12, 8, 256, 320, 255, false, Sj("柊"));
  s.draw();
  const auto rota = fake::CallsOf(fake::Op::DrawRota);
  ASSERT_EQ(rota.size(), 3u);  // box, icon, name plate; no rows yet, no marker
  EXPECT_EQ(plat::Cp932ToUtf8(fake::Picture(rota[0].handle).path),
            dir_.path() + "gazo/よこなが.png");
  EXPECT_EQ(fake::Picture(rota[0].handle).cell, 0);
  EXPECT_EQ(rota[0].x, 256.0f);
  EXPECT_EQ(rota[0].y, 320.0f);
  EXPECT_EQ(fake::Picture(rota[1].handle).cell, 36);
  EXPECT_EQ(rota[1].x, 100.0f);
  EXPECT_EQ(rota[1].y, 304.0f);
  // The name plate: left 76, top 244, so its one glyph is centred 6 right and 8.4 down.
  EXPECT_EQ(fake::Picture(rota[2].handle).cell, g_glyphMap.at(Sj("柊")));
  EXPECT_EQ(rota[2].x, 82.0f);
  EXPECT_FLOAT_EQ(rota[2].y, 252.4f);
  EXPECT_EQ(fake::CallsOf(fake::Op::FillBox).size(), 0u);

  // With the band: one black strip under the box, one pixel wider on each side.
  C_serihu banded(Sj("あ"), 12, 8, 256, 320, 255, true, "");
  fake::ClearCalls();
  banded.draw();
  const auto box = fake::CallsOf(fake::Op::FillBox);
  ASSERT_EQ(box.size(), 1u);
  EXPECT_EQ(fake::Calls()[1].op, fake::Op::FillBox);  // after blending is switched off
  EXPECT_EQ((std::vector<int>{box[0].i1, box[0].i2, box[0].i3, box[0].i4}),
            (std::vector<int>{-1, 288, 513, 385}));
  EXPECT_EQ(box[0].colour, plat::MakeColour(0, 0, 0));
}

TEST_F(SerihuTest, ABadButtonNumberStopsOnlyWhatItReads) {
  // Fast-forward unreadable: revealing goes on at the normal pace.
  g_actionPad[ACT_DOWN] = 16;
  C_serihu s = Line("あ");
  for (int u = 1; u <= 7; ++u) s.update();
  EXPECT_EQ(s.lines[0].text, "");
  s.update();
  EXPECT_EQ(s.lines[0].text, Sj("あ"));
  EXPECT_EQ(fake::CallsOf(fake::Op::Log).size(), 8u);  // one message per read

  // Confirm unreadable: the wait can never end and the message repeats.
  for (int u = 1; u <= 8; ++u) s.update();
  ASSERT_EQ(s.waitingForConfirm, 1);
  g_actionPad[ACT_ATTACK] = 16;
  fake::ClearCalls();
  for (int u = 0; u < 40; ++u) s.update();
  EXPECT_EQ(s.waitingForConfirm, 1);
  EXPECT_EQ(s.closeStep, 0);
  EXPECT_EQ(fake::CallsOf(fake::Op::Log).size(), 40u);
}

}  // namespace
