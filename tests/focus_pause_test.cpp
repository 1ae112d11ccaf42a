// The window going away (minimised, hidden, without focus) pauses a running
// stage exactly as the pause key does, and nothing else.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/assets.h"
#include "app/game.h"
#include "app/input.h"
#include "player/kikuo.h"
#include "player/overlay.h"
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
    std::string s;
    for (int r = 0; r < 12; ++r) {
      for (int c = 0; c < 16; ++c) {
        s += r == 9 && c == 2 ? "kikuo:-1" : r >= 10 ? "1" : "-1";
        s += c < 15 ? "," : "\n";
      }
    }
    dir_.Write("csv/move1.csv", s);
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
  // What the pause key does, for comparison.
  fake::SetKey(KEY_C, true);
  GameFrame();
  fake::SetKey(KEY_C, false);
  ASSERT_EQ(g_stagePhase, 1);
  ASSERT_EQ(PauseMenus(), 1);
  const int soundsByKey = PauseSounds();
  RestartPastTheCountdown();
  const int soundsBefore = PauseSounds();

  EXPECT_FALSE(GameWindowAway());  // in front of the player: nothing happens
  EXPECT_EQ(g_stagePhase, 0);
  fake::SetWindowActive(false);
  EXPECT_TRUE(GameWindowAway());
  EXPECT_EQ(g_stagePhase, 1);
  EXPECT_EQ(PauseSounds() - soundsBefore, soundsByKey);
  EXPECT_TRUE(GameWindowAway());  // still away: no second menu, no second sound
  EXPECT_EQ(PauseSounds() - soundsBefore, soundsByKey);

  fake::SetWindowActive(true);
  EXPECT_FALSE(GameWindowAway());
  const double x = g_player->x;
  fake::SetKey(KEY_RIGHT, true);
  for (int f = 0; f < 30; ++f) GameFrame();
  fake::SetKey(KEY_RIGHT, false);
  EXPECT_EQ(PauseMenus(), 1);
  EXPECT_EQ(g_stagePhase, 1);
  EXPECT_EQ(g_player->x, x) << "the stage ran on under the pause menu";
}

TEST_F(FocusPauseTest, OnlyARunningStageIsPaused) {
  // The title: no player, nothing to pause; the caller just stops stepping.
  GameStartup(dir_.path(), dir_.path());
  GameFrame();
  fake::SetWindowActive(false);
  EXPECT_TRUE(GameWindowAway());
  EXPECT_EQ(g_stagePhase, 0);
  EXPECT_EQ(PauseMenus(), 0);
  fake::SetWindowActive(true);

  // The countdown is left to finish on return, as the pause key cannot pause it either.
  StartRunningStage();
  GameRestart(2);
  GameFrame();
  GameFrame();
  ASSERT_EQ(g_stagePhase, 3);
  fake::SetWindowActive(false);
  EXPECT_TRUE(GameWindowAway());
  EXPECT_EQ(g_stagePhase, 3);
  EXPECT_EQ(PauseMenus(), 0);
}

}  // namespace
