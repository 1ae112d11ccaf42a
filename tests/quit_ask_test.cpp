/*
 * Tests the question that Escape raises over the running game by driving whole frames through
 * GameFrame with faked keys, pad bits and mouse. Each case starts the game, presses Escape and
 * feeds answer frames, then checks that GameFrame's result and QuitChosen agree. Other tests check
 * that the scene freezes but is still drawn while asking, and that Escape mid-stage also pauses
 * through the pause menu. They also check that Escape during the key configuration's wait cancels
 * the wait instead of asking.
 */
#include "screens/quit_ask.h"

#include <gtest/gtest.h>

#include "app/game.h"
#include "app/input.h"
#include "player/kikuo.h"
#include "player/overlay.h"
#include "screens/kconf.h"
#include "tests/test_support.h"

namespace {

class QuitAskTest : public GameTest {
 protected:
  // One frame of the whole game with these keys, pad bits and mouse.
  FrameResult Frame(const std::vector<int>& keys, int pad = 0, int buttons = 0, int mx = 0,
                    int my = 0) {
    // Every key is released each frame, so only the listed keys are held.
    for (int k = 0; k < kKeyCount; ++k) fake::SetKey(k, false);
    for (int k : keys) fake::SetKey(k, true);
    fake::SetPad(pad);
    fake::SetMouse(mx, my, buttons);
    return GameFrame();
  }
  // Skips pause menus whose lifeState has reached 2, as a resumed menu's has, and returns null if
  // none is left.
  C_hefect2* PauseMenu() {
    for (C_obj* o : g_objList) {
      auto* m = dynamic_cast<C_hefect2*>(o);
      if (m && m->kind == C_hefect2::kPauseMenu && m->lifeState < 2) return m;
    }
    return nullptr;
  }
};

TEST_F(QuitAskTest, EscapeAsksAndTheAnswerComesFromKeysPadOrMouse) {
  // Rows of the box centred on the screen: "quit" at y 184..210, "keep playing" 214..240.
  struct Case {
    const char* what;
    std::vector<std::vector<int>> keys;  // frames after the Escape one
    std::vector<int> pads;
    int clickY;  // 0: no click
    bool quits;
  };
  constexpr int kEnter = 28;
  // The question starts on "keep playing", so an immediate confirm keeps playing. Pad bit 3 moves
  // up and bit 7 confirms. Clicks at x 256 and y 197 or 227 fall on the two rows, while y 300
  // misses both.
  const Case cases[] = {
      {"confirm at once keeps playing", {{KEY_Z}}, {0}, 0, false},
      {"Escape again keeps playing", {{}, {KEY_ESCAPE}}, {0, 0}, 0, false},
      {"up, then Z quits", {{KEY_UP}, {}, {KEY_Z}}, {0, 0, 0}, 0, true},
      {"left, then Enter quits", {{KEY_LEFT}, {kEnter}}, {0, 0}, 0, true},
      {"up, down, Z keeps playing", {{KEY_UP}, {KEY_DOWN}, {KEY_Z}}, {0, 0, 0}, 0, false},
      {"pad up, then the pad's confirm quits", {{}, {}, {}}, {1 << 3, 0, 1 << 7}, 0, true},
      {"a click on quit", {{}}, {0}, 197, true},
      {"a click on keep playing", {{}}, {0}, 227, false},
      {"a click beside the rows asks on", {{}}, {0}, 300, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case restarts from startup, so nothing left open by one case reaches the next.
    GameStartup(dir_.path(), dir_.path());
    GameRestart(0);
    for (int f = 0; f < 3; ++f) ASSERT_EQ(Frame({}), FrameResult::Continue);
    ASSERT_EQ(Frame({KEY_ESCAPE}), FrameResult::Continue) << "Escape only asks";
    ASSERT_TRUE(QuitAskOpen());
    FrameResult last = FrameResult::Continue;
    for (size_t i = 0; i < c.keys.size(); ++i) {
      // The click, if any, comes only on the case's last frame.
      const bool click = c.clickY != 0 && i + 1 == c.keys.size();
      last = Frame(c.keys[i], c.pads[i], click ? 1 : 0, 256, click ? c.clickY : 0);
    }
    EXPECT_EQ(last, c.quits ? FrameResult::Quit : FrameResult::Continue);
    EXPECT_EQ(QuitChosen(), c.quits);
    // A click beside the rows answers nothing, so the box stays open. Any other answer that keeps
    // playing closes it, and the next frame carries on normally.
    if (c.clickY == 300) {
      EXPECT_TRUE(QuitAskOpen());
    } else if (!c.quits) {
      EXPECT_FALSE(QuitAskOpen());
      EXPECT_EQ(Frame({}), FrameResult::Continue);
    }
    GameShutdown();
  }
}

TEST_F(QuitAskTest, WhileAskingTheSceneStandsStillButStaysOnScreenUnderTheBox) {
  GameStartup(dir_.path(), dir_.path());
  int updates = 0;
  class Counter : public Probe {
   public:
    explicit Counter(int* n) : Probe("counter"), n_(n) {}
    void update() override { ++*n_; }

   private:
    int* n_;
  };
  Frame({});  // the title loads (no level file here)
  // Pushed to the front, the counter records each frame in which the scene is updated.
  g_objList.push_front(new Counter(&updates));
  Frame({});
  EXPECT_EQ(updates, 1);
  Frame({KEY_ESCAPE});
  fake::ClearCalls();
  Frame({});
  Frame({KEY_DOWN});
  // Two frames passed with the question open. Neither updated the counter, but both drew and
  // presented the scene.
  EXPECT_EQ(updates, 1) << "nothing updates while the question is open";
  EXPECT_FALSE(fake::CallsOf(fake::Op::FillBox).empty()) << "the scene is still drawn";
  EXPECT_EQ(fake::CallsOf(fake::Op::Present).size(), 2u);
  // The Z that answers is used up in the question's frame, so the scene only updates again on the
  // following frame.
  Frame({KEY_Z});  // keep playing: the answer's frame is the question's own
  EXPECT_EQ(updates, 1);
  Frame({KEY_Z});
  EXPECT_EQ(updates, 2);
  GameShutdown();
}

TEST_F(QuitAskTest, EscapeMidStagePausesItAndKeepPlayingGoesBackIntoPlay) {
  dir_.Write("csv/move1.csv", PlayerOnAFloor());
  GameStartup(dir_.path(), dir_.path());
  GameRestart(2);
  // The stage begins with a countdown, so frames run until a player exists and phase 0 is reached,
  // for at most 400 frames.
  for (int f = 0; f < 400 && !(g_player && g_stagePhase == 0); ++f) Frame({});
  ASSERT_TRUE(g_player && g_stagePhase == 0) << "the countdown did not end";
  Frame({KEY_ESCAPE});
  EXPECT_TRUE(QuitAskOpen());
  EXPECT_EQ(g_stagePhase, 1) << "paused";
  ASSERT_NE(PauseMenu(), nullptr);
  Frame({});
  Frame({KEY_Z});  // keep playing
  EXPECT_FALSE(QuitAskOpen());
  EXPECT_EQ(g_stagePhase, 0) << "asked from play, keeping on is play again";
  Frame({});
  // One frame later the resumed pause menu has reached lifeState 2 or is gone.
  EXPECT_EQ(PauseMenu(), nullptr);
  // Escape while paused asks again, and quitting from there ends the game.
  Frame({KEY_C});
  Frame({});
  ASSERT_EQ(g_stagePhase, 1);
  Frame({KEY_ESCAPE});
  Frame({KEY_UP});
  EXPECT_EQ(Frame({KEY_Z}), FrameResult::Quit);
  GameShutdown();
}

TEST_F(QuitAskTest, EscapeWhileTheKeyConfigurationWaitsCancelsTheWaitAndOtherwiseGoesBack) {
  dir_.Write("csv/kconfig.csv", "kconf:-1\n");
  GameStartup(dir_.path(), dir_.path());
  GameRestart(11);
  Frame({});
  C_kconf* kconf = nullptr;
  for (C_obj* o : g_objList) kconf = kconf ? kconf : dynamic_cast<C_kconf*>(o);
  ASSERT_NE(kconf, nullptr);
  Frame({});
  // Empty frames separate the downs so each is a fresh press, and five downs reach row 6.
  Frame({KEY_DOWN});  // to the jump row...
  for (int i = 0; i < 4; ++i) {
    Frame({});
    Frame({KEY_DOWN});
  }
  Frame({});
  ASSERT_EQ(kconf->cursorRow, 6);
  Frame({KEY_Z});  // ...and wait for its key
  ASSERT_EQ(kconf->waiting, C_kconf::kWaitKey);
  Frame({});
  // Escape during the wait returns the screen to not waiting. The jump key stays KEY_X and no
  // question opens.
  EXPECT_EQ(Frame({KEY_ESCAPE}), FrameResult::Continue);
  EXPECT_EQ(kconf->waiting, C_kconf::kNotWaiting);
  EXPECT_FALSE(QuitAskOpen()) << "the wait took the Escape";
  EXPECT_EQ(g_actionKey[ACT_JUMP], KEY_X) << "nothing assigned";
  Frame({});
  // Without a wait, Escape sets the screen's leaving flag instead of asking.
  Frame({KEY_ESCAPE});  // not waiting: back to the title, as the save row goes
  EXPECT_FALSE(QuitAskOpen());
  EXPECT_EQ(kconf->leaving, 1);
  GameShutdown();
}

}  // namespace
