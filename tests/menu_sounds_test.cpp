// The menus' sounds: a move when a cursor moves (and only then), a confirm for a
// choice, a back for leaving; the effects volume row plays a sample at the level
// just set. The stage and the story keep their own sounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/assets.h"
#include "app/game.h"
#include "app/input.h"
#include "app/options.h"
#include "platform/encoding.h"
#include "screens/options_page.h"
#include "screens/quit_ask.h"
#include "tests/test_support.h"

namespace {

constexpr int kEnter = 28;
constexpr int kMoveSe = 19, kConfirmSe = 73, kBackSe = 74;

class MenuSoundsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    dir_.Write("csv/title.csv", "title:-1\n");
    dir_.Write("csv/move1.csv", PlayerOnAFloor());
    g_options = Options{};
    GameStartup(dir_.path(), dir_.path());
  }
  void TearDown() override {
    GameShutdown();
    g_options = Options{};
    ApplyOptions();
    GameTest::TearDown();
  }
  // The effects started by one frame with these keys held and the next without.
  std::vector<int> Tap(const std::vector<int>& keys) {
    fake::ClearCalls();
    Frame(keys);
    Frame({});
    std::vector<int> started;
    for (const auto& c : fake::CallsOf(fake::Op::SoundPlay)) {
      for (int i = 0; i < kSeCount; ++i)
        if (g_se[i] == c.handle) started.push_back(i);
    }
    return started;
  }
  void Frame(const std::vector<int>& keys) {
    for (int k = 0; k < kKeyCount; ++k) fake::SetKey(k, false);
    for (int k : keys) fake::SetKey(k, true);
    GameFrame();
  }
  using Sounds = std::vector<int>;
};

TEST_F(MenuSoundsTest, EachMenuMovesConfirmsAndGoesBackAudibly) {
  GameRestart(0);
  for (int f = 0; f < 5; ++f) Frame({});
  // The title and its menu: opening it is a choice; a move only when the cursor moves.
  EXPECT_EQ(Tap({KEY_Z}), Sounds{kConfirmSe}) << "the menu opens";
  EXPECT_EQ(Tap({KEY_UP}), Sounds{}) << "at the top already: nothing moved";
  EXPECT_EQ(Tap({KEY_DOWN}), Sounds{kMoveSe});
  EXPECT_EQ(Tap({KEY_DOWN}), Sounds{kMoveSe});
  EXPECT_EQ(Tap({kEnter}), Sounds{kConfirmSe}) << "how to play opens";
  EXPECT_EQ(Tap({KEY_ESCAPE}), Sounds{kBackSe}) << "and closes";
  EXPECT_EQ(Tap({KEY_DOWN}), Sounds{kMoveSe});
  EXPECT_EQ(Tap({KEY_Z}), Sounds{kConfirmSe}) << "the options open";
  EXPECT_EQ(Tap({KEY_DOWN}), Sounds{kMoveSe});
  EXPECT_EQ(Tap({KEY_UP}), Sounds{kMoveSe});
  EXPECT_EQ(Tap({KEY_LEFT}), Sounds{kMoveSe}) << "a value stepped";
  EXPECT_EQ(Tap({KEY_ESCAPE}), Sounds{kBackSe}) << "the page left";
  // The quit question over the title menu.
  EXPECT_EQ(Tap({KEY_ESCAPE}), Sounds{kConfirmSe});
  EXPECT_EQ(Tap({KEY_UP}), Sounds{kMoveSe});
  EXPECT_EQ(Tap({KEY_DOWN}), Sounds{kMoveSe});
  EXPECT_EQ(Tap({KEY_Z}), Sounds{kBackSe}) << "keep playing goes back";
}

TEST_F(MenuSoundsTest, ThePauseMenuSoundsButTheStageKeepsItsOwnSoundsAlone) {
  GameRestart(2);
  std::vector<int> countdown;
  for (int f = 0; f < 400 && !(g_player && g_stagePhase == 0); ++f) {
    const Sounds s = Tap({});
    countdown.insert(countdown.end(), s.begin(), s.end());
  }
  ASSERT_EQ(g_stagePhase, 0);
  for (int se : countdown) EXPECT_NE(se, kMoveSe) << "none of the menus' sounds in the countdown";
  for (int se : countdown) EXPECT_NE(se, kConfirmSe);
  const Sounds pause = Tap({KEY_C});
  EXPECT_EQ(pause.size(), 1u) << "the pause key's own sound only";
  EXPECT_NE(pause.front(), kConfirmSe);
  EXPECT_EQ(Tap({KEY_DOWN}), Sounds{kMoveSe});
  EXPECT_EQ(Tap({KEY_UP}), Sounds{kMoveSe});
  EXPECT_EQ(Tap({KEY_Z}), Sounds{kConfirmSe}) << "resumed by its first row";
  EXPECT_EQ(Tap({KEY_RIGHT}), Sounds{}) << "in play the arrows are the stage's";
}

TEST_F(MenuSoundsTest, TheEffectsRowPlaysASampleAtTheLevelJustSet) {
  C_options page;
  fake::ClearCalls();
  const int row = page.rowOf(OptionId::Effects);
  while (page.cursor < row) {
    for (int k : {static_cast<int>(KEY_DOWN), -1}) {
      for (int j = 0; j < kKeyCount; ++j) fake::SetKey(j, j == k);
      ReadKeyboard();
      ReadPad();
      page.update();
    }
  }
  for (int level : {9, 8, 7}) {
    fake::ClearCalls();
    for (int k : {static_cast<int>(KEY_LEFT), -1}) {
      for (int j = 0; j < kKeyCount; ++j) fake::SetKey(j, j == k);
      ReadKeyboard();
      ReadPad();
      page.update();
    }
    // The effects group is set to the new level first, then the sample starts in it.
    const auto calls = fake::Calls();
    int setAt = -1, playedAt = -1;
    for (size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].op == fake::Op::GroupVolume && calls[i].i1 == 0 && calls[i].i2 == level)
        setAt = static_cast<int>(i);
      if (calls[i].op == fake::Op::SoundPlay && calls[i].handle == g_se[kConfirmSe])
        playedAt = static_cast<int>(i);
    }
    EXPECT_GE(setAt, 0) << level;
    EXPECT_GT(playedAt, setAt) << "heard at " << level;
    EXPECT_EQ(fake::GroupOf(g_se[kConfirmSe]), plat::SoundGroup::Effects);
  }
}

}  // namespace
