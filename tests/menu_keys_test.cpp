// Menus as a newcomer meets them: Escape on a page opened from a menu goes back
// to that menu, and every menu answers the arrows, Enter and Escape whatever the
// assignment, while the stage reads the assignment alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/assets.h"
#include "app/game.h"
#include "app/input.h"
#include "app/main_loop.h"
#include "app/options.h"
#include "platform/encoding.h"
#include "player/kikuo.h"
#include "player/overlay.h"
#include "screens/howto.h"
#include "screens/kconf.h"
#include "screens/options_page.h"
#include "screens/quit_ask.h"
#include "screens/title.h"
#include "screens/ui.h"
#include "tests/test_support.h"

namespace {

constexpr int kEnter = 28;

class MenuKeysTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    dir_.Write("csv/title.csv", "title:-1\n");
    dir_.Write("csv/kconfig.csv", "kconf:-1\n");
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
  // One frame of the whole game with these keys held, then a frame with none.
  void Tap(const std::vector<int>& keys) {
    Frame(keys);
    Frame({});
  }
  void Frame(const std::vector<int>& keys) {
    for (int k = 0; k < kKeyCount; ++k) fake::SetKey(k, false);
    for (int k : keys) fake::SetKey(k, true);
    ASSERT_EQ(GameFrame(), FrameResult::Continue);
  }
  template <class T>
  static T* Find(const char* name) {
    for (C_obj* o : g_objList)
      if (o->name == name && o->lifeState < 2) return static_cast<T*>(o);
    return nullptr;
  }
  static C_hefect2* OpenPauseMenu() {
    for (C_obj* o : g_objList) {
      auto* m = dynamic_cast<C_hefect2*>(o);
      if (m && m->kind == C_hefect2::kPauseMenu && m->lifeState < 2) return m;
    }
    return nullptr;
  }
  // The title with its menu open, the cursor on `row`.
  C_title* TitleMenuAt(int row) {
    GameRestart(0);
    for (int f = 0; f < 5; ++f) Frame({});
    Tap({kEnter});
    auto* title = Find<C_title>("title");
    EXPECT_NE(title, nullptr);
    if (!title) return nullptr;
    EXPECT_EQ(title->menuPhase, 1);
    for (int i = 0; i < row; ++i) Tap({KEY_DOWN});
    EXPECT_EQ(title->cursor, row);
    return title;
  }
  // The stage running, then paused with the pause key.
  C_hefect2* PauseMenu() {
    GameRestart(2);
    for (int f = 0; f < 400 && !(g_player && g_stagePhase == 0); ++f) Frame({});
    EXPECT_TRUE(g_player && g_stagePhase == 0) << "the countdown did not end";
    Tap({KEY_C});
    return OpenPauseMenu();
  }
};

TEST_F(MenuKeysTest, EscapeOnAPageGoesBackToTheMenuThatOpenedItNotToTheQuitQuestion) {
  struct Case {
    const char* page;
    int titleRow;  // the title menu's row that opens it; -1: the pause menu's help row
  };
  const Case cases[] = {{"howto", 2}, {"options", 3}, {"howto", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " from " + (c.titleRow < 0 ? "the pause menu" : "title"));
    C_title* title = nullptr;
    C_hefect2* pause = nullptr;
    if (c.titleRow >= 0) {
      title = TitleMenuAt(c.titleRow);
      ASSERT_NE(title, nullptr);
    } else {
      pause = PauseMenu();
      ASSERT_NE(pause, nullptr);
      for (int i = 0; i < 3; ++i) Tap({KEY_DOWN});
    }
    Tap({kEnter});
    ASSERT_NE(Find<C_obj>(c.page), nullptr);
    Frame({KEY_ESCAPE});  // at once, in the page's first frame of input
    Frame({});
    EXPECT_FALSE(QuitAskOpen());
    EXPECT_EQ(Find<C_obj>(c.page), nullptr) << "closed";
    EXPECT_FALSE(ui::PageOpen());
    if (title) {
      EXPECT_EQ(title->menuPhase, 1) << "the title menu waits as it was";
      Tap({KEY_UP});
      EXPECT_EQ(title->cursor, c.titleRow - 1) << "and answers again";
      // On the menu itself Escape still asks whether to quit.
      Tap({KEY_ESCAPE});
      EXPECT_TRUE(QuitAskOpen());
      Tap({KEY_ESCAPE});
    } else {
      EXPECT_EQ(OpenPauseMenu(), pause) << "the pause menu waits as it was";
      EXPECT_EQ(g_stagePhase, 1);
      Tap({KEY_UP});
      EXPECT_EQ(pause->menuChoice, 2);
    }
    EXPECT_FALSE(QuitAskOpen());
  }
}

TEST_F(MenuKeysTest, EscapeOnTheKeyConfigurationKeepsTheNewKeysAndGoesBackToTheTitle) {
  GameRestart(11);
  for (int f = 0; f < 3; ++f) Frame({});
  auto* kconf = Find<C_kconf>("kconf");
  ASSERT_NE(kconf, nullptr);
  for (int i = 0; i < 5; ++i) Tap({KEY_DOWN});  // the jump row, its key
  ASSERT_EQ(kconf->cursorRow, 6);
  Tap({KEY_Z});
  Tap({KEY_S});
  ASSERT_EQ(g_actionKey[ACT_JUMP], KEY_S);
  Frame({KEY_ESCAPE});
  EXPECT_FALSE(QuitAskOpen());
  EXPECT_EQ(kconf->leaving, 1);
  EXPECT_EQ(dir_.Read("configsave.dat").size(), 64u) << "saved";
  for (int f = 0; f < 200 && g_sceneNo != 0; ++f) Frame({});
  EXPECT_EQ(g_sceneNo, 0) << "back at the title";
  EXPECT_EQ(g_actionKey[ACT_JUMP], KEY_S);
}

TEST_F(MenuKeysTest, KeepPlayingAfterEscapeFromPlayGoesBackIntoPlay) {
  GameRestart(2);
  for (int f = 0; f < 400 && !(g_player && g_stagePhase == 0); ++f) Frame({});
  ASSERT_EQ(g_stagePhase, 0);
  struct Case {
    const char* how;
    std::vector<int> answer;
  };
  const Case cases[] = {{"keep playing chosen", {KEY_Z}}, {"Escape again", {KEY_ESCAPE}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    Frame({KEY_ESCAPE});
    ASSERT_TRUE(QuitAskOpen());
    EXPECT_EQ(g_stagePhase, 1) << "the stage stands still under the question";
    Frame({});
    Frame(c.answer);
    EXPECT_FALSE(QuitAskOpen());
    EXPECT_EQ(g_stagePhase, 0) << "back in play";
    Frame({});
    EXPECT_EQ(OpenPauseMenu(), nullptr) << "no pause menu left behind";
    EXPECT_TRUE(fake::SoundPlaying(g_curMusic)) << "the music goes on";
  }
  // Asked from the pause menu, keeping on goes back to the pause menu.
  Tap({KEY_C});
  ASSERT_EQ(g_stagePhase, 1);
  Tap({KEY_ESCAPE});
  Tap({KEY_Z});
  EXPECT_FALSE(QuitAskOpen());
  EXPECT_EQ(g_stagePhase, 1);
  EXPECT_NE(OpenPauseMenu(), nullptr);
}

TEST_F(MenuKeysTest, MenusAnswerTheArrowsEnterAndEscapeWhenTheArrowsAreAssignedElsewhere) {
  // Jump on the up arrow (up takes X in the swap), attack on the down arrow.
  AssignKey(ACT_JUMP, KEY_UP);
  AssignKey(ACT_ATTACK, KEY_DOWN);
  ASSERT_EQ(g_actionKey[ACT_UP], KEY_X);
  ASSERT_EQ(g_actionKey[ACT_DOWN], KEY_Z);

  // The title menu: the arrows move, the assigned keys too, Enter chooses.
  C_title* title = TitleMenuAt(0);
  ASSERT_NE(title, nullptr);
  Tap({KEY_DOWN});
  Tap({KEY_Z});  // down's own key now
  EXPECT_EQ(title->cursor, 2) << "the down arrow and the key assigned to down";
  Tap({KEY_UP});
  EXPECT_EQ(title->cursor, 1) << "the up arrow moves up, though it jumps in the stage";
  Tap({KEY_X});
  EXPECT_EQ(title->cursor, 0) << "up's assigned key";
  Tap({KEY_DOWN, KEY_DOWN});
  Tap({KEY_DOWN});
  Tap({KEY_DOWN});
  ASSERT_EQ(title->cursor, 3);
  Tap({kEnter});
  auto* page = Find<C_options>("options");
  ASSERT_NE(page, nullptr);

  // The options page: the up arrow moves up and does not leave (it carries jump).
  Tap({KEY_DOWN});
  Tap({KEY_UP});
  EXPECT_EQ(page->cursor, 0);
  EXPECT_NE(Find<C_options>("options"), nullptr) << "still open";
  Tap({KEY_RIGHT});
  Tap({KEY_LEFT});
  EXPECT_EQ(g_options.musicVolume, 9);
  Tap({KEY_ESCAPE});
  EXPECT_EQ(Find<C_options>("options"), nullptr);

  // The quit question: the arrows choose, Enter answers.
  Tap({KEY_ESCAPE});
  ASSERT_TRUE(QuitAskOpen());
  Tap({KEY_UP});
  Tap({KEY_DOWN});
  Tap({kEnter});
  EXPECT_FALSE(QuitAskOpen());
  EXPECT_FALSE(QuitChosen()) << "kept playing";

  // The pause menu: the arrows move; the down arrow does not also confirm.
  C_hefect2* pause = PauseMenu();
  ASSERT_NE(pause, nullptr);
  Tap({KEY_DOWN});
  EXPECT_EQ(pause->menuChoice, 1);
  EXPECT_EQ(g_stagePhase, 1) << "still paused: the down arrow carries attack, not confirm";
  Tap({KEY_UP});
  EXPECT_EQ(pause->menuChoice, 0);
  Tap({kEnter});
  EXPECT_EQ(g_stagePhase, 0) << "resumed";

  // The stage reads the assignment alone: the up arrow jumps.
  for (int f = 0; f < 5; ++f) Frame({});
  const double ground = g_player->y;
  Frame({KEY_UP});
  for (int f = 0; f < 5; ++f) Frame({KEY_UP});
  EXPECT_LT(g_player->y, ground) << "in the air";
}

TEST_F(MenuKeysTest, TheKeyConfigurationMovesWithTheArrowsWhateverTheyCarry) {
  AssignKey(ACT_JUMP, KEY_DOWN);
  GameRestart(11);
  for (int f = 0; f < 3; ++f) Frame({});
  auto* kconf = Find<C_kconf>("kconf");
  ASSERT_NE(kconf, nullptr);
  const int row = kconf->cursorRow;
  Tap({KEY_DOWN});
  EXPECT_EQ(kconf->cursorRow, row + 1);
  Tap({KEY_LEFT});
  EXPECT_EQ(kconf->cursorCol, 0);
  Tap({KEY_RIGHT});
  EXPECT_EQ(kconf->cursorCol, 1);
  Tap({kEnter});
  EXPECT_EQ(kconf->waiting, C_kconf::kWaitKey);
}

TEST_F(MenuKeysTest, ThePauseMenuStandsClearOfThePlayerAndAloneOverTheStage) {
  GameRestart(2);
  for (int f = 0; f < 400 && !(g_player && g_stagePhase == 0); ++f) Frame({});
  ASSERT_EQ(g_stagePhase, 0);
  // Paused just after "GO!": the countdown still holds its last picture.
  Tap({KEY_C});
  ASSERT_NE(OpenPauseMenu(), nullptr);
  auto drawn = [] {
    fake::ClearCalls();
    DrawAll();
    std::vector<fake::Call> menus, countdown;
    for (const auto& c : fake::CallsOf(fake::Op::DrawRota)) {
      const fake::PictureInfo p = fake::Picture(c.handle);
      const std::string path = plat::Cp932ToUtf8(p.path);
      if (path.find("選択") != std::string::npos && p.cell >= 16 && p.cell <= 19)
        menus.push_back(c);
      if (path.find("キャラ") != std::string::npos && p.cell >= 59 && p.cell <= 62)
        countdown.push_back(c);
    }
    return std::make_pair(menus, countdown);
  };
  for (double playerY : {g_player->y, 100.0, 200.0}) {
    SCOPED_TRACE(playerY);
    g_player->y = playerY;
    const auto [menus, countdown] = drawn();
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_TRUE(countdown.empty()) << "no countdown picture over the menu";
    // The menu's panel spans its cell's height less two pixels each way.
    const double top = menus[0].y - 62, bottom = menus[0].y + 62;
    const double bodyTop = g_player->y - g_player->halfH - g_scrollY;
    const double bodyBottom = g_player->y + g_player->halfH - g_scrollY;
    EXPECT_TRUE(bottom <= bodyTop || top >= bodyBottom)
        << "menu " << top << ".." << bottom << ", player " << bodyTop << ".." << bodyBottom;
    EXPECT_GE(top, 44.0) << "under the life bar and the clock";
    EXPECT_LE(bottom, 384.0);
  }
}

}  // namespace
