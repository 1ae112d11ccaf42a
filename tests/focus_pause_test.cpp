// The window going away (minimised, hidden, without focus) pauses a running
// stage exactly as the pause key does, and nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/assets.h"
#include "app/game.h"
#include "app/input.h"
#include "app/input_record.h"
#include "app/input_source.h"
#include "app/text.h"
#include "player/kikuo.h"
#include "player/overlay.h"
#include "story/glyph_font.h"
#include "tests/test_support.h"

namespace {

class FocusPauseTest : public GameTest {
 protected:
  void TearDown() override {
    GameShutdown();
    GameTest::TearDown();
  }
  // A one-screen stage scene with the player on a floor, run past its countdown.
  void StartRunningStage() {
    dir_.Write("csv/move1.csv", PlayerOnAFloor());
    GameStartup(dir_.path(), dir_.path());
    RestartPastTheCountdown();
  }
  void RestartPastTheCountdown() {
    GameRestart(2);
    GameFrame();  // loads the scene; the player starts the countdown
    ASSERT_NE(g_player, nullptr);
    for (int f = 0; f < 300 && g_stagePhase != 0; ++f) GameFrame();
    ASSERT_EQ(g_stagePhase, 0);
  }
  static int PauseMenus() {
    return static_cast<int>(std::count_if(g_objList.begin(), g_objList.end(), [](C_obj* o) {
      auto* h = dynamic_cast<C_hefect2*>(o);
      return h && h->kind == C_hefect2::kPauseMenu && h->lifeState < 2;
    }));
  }
  static int PauseSounds() { return fake::SoundPlayCount(g_se[16]); }
};

TEST_F(FocusPauseTest, LosingTheWindowPausesAsThePauseKeyDoesAndTheMenuWaitsOnReturn) {
  StartRunningStage();
  const int soundsBefore = PauseSounds();
  EXPECT_FALSE(GameWindowAway());  // in front of the player: nothing happens
  EXPECT_FALSE(PausePressPending());
  fake::SetWindowActive(false);
  EXPECT_TRUE(GameWindowAway());
  ASSERT_TRUE(PausePressPending());
  GameFrame();  // the frame that takes the press, as the caller runs it
  EXPECT_FALSE(PausePressPending());
  EXPECT_EQ(g_stagePhase, 1);
  EXPECT_EQ(PauseMenus(), 1);
  EXPECT_EQ(PauseSounds() - soundsBefore, 1);
  EXPECT_EQ(g_keyCount[KEY_C], 1) << "the pause key, pressed for that frame";
  EXPECT_TRUE(GameWindowAway());  // still away: no second press
  EXPECT_FALSE(PausePressPending());

  fake::SetWindowActive(true);
  EXPECT_FALSE(GameWindowAway());
  const double x = g_player->x;
  fake::SetKey(KEY_RIGHT, true);
  for (int f = 0; f < 30; ++f) GameFrame();
  fake::SetKey(KEY_RIGHT, false);
  EXPECT_EQ(g_keyCount[KEY_C], 0) << "released again on its own";
  EXPECT_EQ(PauseMenus(), 1);
  EXPECT_EQ(g_stagePhase, 1);
  EXPECT_EQ(g_player->x, x) << "the stage ran on under the pause menu";
}

TEST_F(FocusPauseTest, ARecordingKeepsThePressAndAReplayIsLeftAsItsScriptHasIt) {
  StartRunningStage();
  C_liveinput live;
  std::ostringstream text;
  C_recorder recorder(&text);
  C_recordinput recording(&live, &recorder);
  SetInputSource(&recording);
  GameFrame();
  fake::SetWindowActive(false);
  ASSERT_TRUE(GameWindowAway());
  GameFrame();
  EXPECT_EQ(g_stagePhase, 1);
  fake::SetWindowActive(true);
  GameWindowAway();
  GameFrame();
  recorder.finish("end");
  EXPECT_NE(text.str().find("2 C"), std::string::npos) << text.str();

  // A replay is a film: the window going away stops it, but never changes it.
  RestartPastTheCountdown();
  C_inputscript script;
  C_scriptinput replay(&script, false);
  SetInputSource(&replay);
  fake::SetWindowActive(false);
  ASSERT_TRUE(GameWindowAway());
  GameFrame();
  EXPECT_EQ(g_stagePhase, 0);
  fake::SetWindowActive(true);
  GameWindowAway();
  SetInputSource(nullptr);
}

TEST_F(FocusPauseTest, OnlyARunningStageIsPaused) {
  // The title: no player, nothing to pause; the caller just stops stepping.
  GameStartup(dir_.path(), dir_.path());
  GameFrame();
  fake::SetWindowActive(false);
  EXPECT_TRUE(GameWindowAway());
  EXPECT_FALSE(PausePressPending()) << "no press where the pause key could mean something else";
  fake::SetWindowActive(true);
  EXPECT_FALSE(GameWindowAway());

  // The countdown is left to finish on return, as the pause key cannot pause it either.
  StartRunningStage();
  GameRestart(2);
  GameFrame();
  GameFrame();
  ASSERT_EQ(g_stagePhase, 3);
  fake::SetWindowActive(false);
  EXPECT_TRUE(GameWindowAway());
  EXPECT_FALSE(PausePressPending());
  GameFrame();
  EXPECT_EQ(g_stagePhase, 3);
  EXPECT_EQ(PauseMenus(), 0);
}

TEST_F(FocusPauseTest, TheFrozenPictureSaysPausedWithoutAStepOfTheGame) {
  StartRunningStage();
  buildGlyphMap();
  for (Lang lang : {Lang::Ja, Lang::En}) {
    g_lang = lang;
    const double x = g_player->x;
    const int phase = g_stagePhase;
    fake::ClearCalls();
    g_glyphMisses = 0;
    GameShowAway();
    const auto calls = fake::Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().op, fake::Op::Present) << "shown at once";
    const auto fills = fake::CallsOf(fake::Op::FillBox);
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills.front().i1, 0);
    EXPECT_EQ(fills.front().i3, 512) << "the whole picture dimmed first";
    EXPECT_EQ(fills.front().i4, 384);
    const auto glyphs = fake::CallsOf(fake::Op::DrawRota);
    EXPECT_EQ(glyphs.size(), 6u) << "ポーズちゅう / Paused";
    EXPECT_EQ(g_glyphMisses, 0);
    EXPECT_TRUE(fake::CallsOf(fake::Op::Clear).empty()) << "over the last frame, not a new one";
    EXPECT_EQ(g_player->x, x);
    EXPECT_EQ(g_stagePhase, phase);
  }
  g_lang = Lang::Ja;
}

}  // namespace
