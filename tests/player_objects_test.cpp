// The player's companions on the recording fake: life bar, clock, menus, lifts,
// effect pictures and the death rules, where a trace cannot show the detail.
#include <gtest/gtest.h>

#include <cmath>

#include "app/assets.h"
#include "app/input.h"
#include "app/main_loop.h"
#include "hazards/hefect.h"
#include "player/death.h"
#include "player/kikuo.h"
#include "player/overlay.h"
#include "player/timer.h"
#include "screens/fades.h"
#include "screens/howto.h"
#include "tests/test_support.h"

namespace {

// Each test starts from GameTest's setup plus the loaded asset tables, because the checks below
// compare drawn pictures with entries of g_itemPics, g_charaPics and g_bgPics2.
class PlayerObjectsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadAssetTables();
  }
  // One frame of input: the keys held now, counters refreshed.
  void Hold(std::initializer_list<int> keys) {
    // Only these four keys are released first, so a key from the previous frame stays held only if
    // it is listed again, and keys outside the four are left as they were. Reading the keyboard
    // and pad afterwards refreshes the counters that the objects read.
    for (int k : {KEY_Z, KEY_UP, KEY_DOWN, KEY_C}) fake::SetKey(k, false);
    for (int k : keys) fake::SetKey(k, true);
    ReadKeyboard();
    ReadPad();
  }
  template <class T>
  T* Front() {
    // Returns null for an empty list and also when the head object is not a T. Tests can therefore
    // assert that an update put a particular object at the front.
    return g_objList.empty() ? nullptr : dynamic_cast<T*>(g_objList.front());
  }
};

TEST_F(PlayerObjectsTest, LifeBarWidthFollowsTheShownLife) {
  struct Case {
    int life, x2;
  };
  // At full life the bar covers screen x 24..151 and y 15..31.
  for (Case c : {Case{128, 152}, Case{1, 25}, Case{118, 142}, Case{0, 24}}) {
    // Setting g_life before building the bar makes the bar start at that life. The update then
    // leaves it there, and the width checked is the life itself: the right edge is 24 + life, so
    // 152 at 128 and 24 at 0.
    g_life = c.life;
    C_life bar;
    bar.update();
    // Clearing the recorded calls leaves only this draw's box to count.
    fake::ClearCalls();
    bar.draw();
    const auto boxes = fake::CallsOf(fake::Op::FillBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].i1, 24) << c.life;
    EXPECT_EQ(boxes[0].i2, 15) << c.life;
    // Right and bottom edges lie one past the covered area: x 152 and y 32 for a bar covering
    // columns up to 151 and rows up to 31.
    EXPECT_EQ(boxes[0].i3, c.x2) << c.life;
    EXPECT_EQ(boxes[0].i4, 32) << c.life;
    EXPECT_EQ(boxes[0].colour, plat::MakeColour(255, 0, 0));
  }
}

TEST_F(PlayerObjectsTest, LifeBarSlidesOnePointAFrame) {
  g_life = 128;
  C_life bar;
  // The bar was built at 128. Once g_life drops to 118 it shows 127, 126 and so on, one point per
  // update, and holds at 118 from the tenth update on.
  g_life = 118;
  for (int frame = 1; frame <= 12; ++frame) {
    bar.update();
    EXPECT_EQ(bar.shownLife, std::max(118, 128 - frame));
  }
  // Rising life is followed the same way: from 118, one update reaches 119, not 121.
  g_life = 121;
  bar.update();
  EXPECT_EQ(bar.shownLife, 119);
}

TEST_F(PlayerObjectsTest, ClockDrawsThreeDigitsWithLeadingZeros) {
  g_scrollX = 1000;
  g_scrollY = 50;
  C_time clock(nullptr);
  clock.update();  // moves to screen (420, 24)
  clock.secondsLeft = 95;
  fake::ClearCalls();
  clock.draw();
  const auto draws = fake::CallsOf(fake::Op::DrawRota);
  ASSERT_EQ(draws.size(), 4u);
  // Digits are drawn ones first. For 95 that gives 5, 9 and 0 at x 497, 481 and 465, each 16
  // apart, and each picture cell is 16 plus the digit. The fourth draw is cell 56 at the clock's
  // own x.
  const int digits[3] = {5, 9, 0};
  const float xs[3] = {497, 481, 465};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(fake::Picture(draws[i].handle).cell, 16 + digits[i]) << i;
    EXPECT_FLOAT_EQ(draws[i].x, xs[i]) << i;
    EXPECT_FLOAT_EQ(draws[i].y, 23) << i;
  }
  EXPECT_EQ(fake::Picture(draws[3].handle).cell, 56);
  EXPECT_FLOAT_EQ(draws[3].x, 420);
  clock.secondsLeft = -4;  // never drawn below zero
  fake::ClearCalls();
  clock.draw();
  // Each of the three digits shows cell 16, the zero digit.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(fake::Picture(fake::CallsOf(fake::Op::DrawRota)[i].handle).cell, 16);
}

TEST_F(PlayerObjectsTest, ClockCountsRunningFramesOnlyAndRaisesTimeUpOnce) {
  C_time clock(nullptr);
  clock.secondsLeft = 2;
  // In phase 1 the clock holds, so 100 updates still leave two seconds.
  g_stagePhase = 1;
  for (int i = 0; i < 100; ++i) clock.update();
  EXPECT_EQ(clock.secondsLeft, 2);
  // In phase 0, every 60 updates take off one second and g_timeLeft follows. Reaching zero raises
  // g_timeUp.
  g_stagePhase = 0;
  for (int i = 0; i < 60; ++i) clock.update();
  EXPECT_EQ(g_timeLeft, 1);
  EXPECT_EQ(g_timeUp, 0);
  for (int i = 0; i < 60; ++i) clock.update();
  EXPECT_EQ(g_timeLeft, 0);
  EXPECT_EQ(g_timeUp, 1);
  // After g_timeUp is cleared, 200 more updates at zero neither go below zero nor raise it again.
  g_timeUp = 0;
  for (int i = 0; i < 200; ++i) clock.update();
  EXPECT_EQ(clock.secondsLeft, 0);
  EXPECT_EQ(g_timeUp, 0);
}

TEST_F(PlayerObjectsTest, ContinueMenuChoices) {
  struct Case {
    std::vector<int> presses;
    int scene;
  };
  // Z alone confirms scene 1 and down then Z gives scene 0. Down then up returns to scene 1, and
  // up at the top also stays on scene 1.
  for (const Case& c : {Case{{KEY_Z}, 1}, Case{{KEY_DOWN, KEY_Z}, 0},
                        Case{{KEY_DOWN, KEY_UP, KEY_Z}, 1}, Case{{KEY_UP, KEY_Z}, 1}}) {
    auto* menu = new C_hefect2(256, 192, C_hefect2::kContinueMenu);
    AddFront(menu);
    for (int key : c.presses) {
      // A frame with nothing held follows each press, so two presses in a row count as separate
      // presses rather than one long hold.
      Hold({key});
      menu->update();
      Hold({});
      menu->update();
    }
    auto* fade = Front<C_feedout>();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->targetScene, c.scene);
    EXPECT_EQ(menu->menuDone, 1);
    EXPECT_EQ(menu->lifeState, 1);  // stays on screen under the fade
    // A second Z after the choice must not build another fade, so only the menu and the first fade
    // remain.
    Hold({KEY_Z});
    menu->update();
    EXPECT_EQ(g_objList.size(), 2u) << "a second confirm builds nothing";
    // Objects are deleted and the list emptied by hand so that each case starts from an empty
    // list.
    for (C_obj* o : g_objList) delete o;
    g_objList.clear();
  }
}

TEST_F(PlayerObjectsTest, PauseMenuMovesWithinItsFourEntriesAndResumesTheMusic) {
  g_curMusic = g_music[1];
  g_stagePhase = 1;
  auto* menu = new C_hefect2(256, 192, C_hefect2::kPauseMenu);
  AddFront(menu);
  EXPECT_EQ(menu->updateOrder, 10);
  // The choice stays within 0..3. Up at 0 stays 0, three downs reach 3, a fourth down stays at 3,
  // and then up gives 2.
  const int expected[] = {0, 1, 2, 3, 3, 2};
  const int keys[] = {KEY_UP, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_UP};
  for (int i = 0; i < 6; ++i) {
    Hold({keys[i]});
    menu->update();
    EXPECT_EQ(menu->menuChoice, expected[i]) << i;
    Hold({});
    menu->update();
  }
  // Two more ups bring the choice back to 0, the entry whose confirm resumes play.
  for (int i = 0; i < 2; ++i) {
    Hold({KEY_UP});
    menu->update();
    Hold({});
    menu->update();
  }
  fake::ClearCalls();
  Hold({KEY_Z});
  menu->update();
  EXPECT_EQ(g_stagePhase, 0);
  EXPECT_EQ(menu->lifeState, 2);
  const auto plays = fake::CallsOf(fake::Op::SoundPlay);
  ASSERT_EQ(plays.size(), 2u) << "the menu's confirm sound and the music";
  EXPECT_EQ(plays[0].handle, g_se[73]);
  EXPECT_EQ(plays[1].handle, g_curMusic);
  EXPECT_EQ(plays[1].i4, 0) << "resumes where the pause stopped it";
}

TEST_F(PlayerObjectsTest, ThePauseMenuDrawsAboveTheStageThePauseKeyResumesAndHelpOpens) {
  g_curMusic = g_music[1];
  g_stagePhase = 1;
  auto* menu = new C_hefect2(256, 192, C_hefect2::kPauseMenu);
  AddFront(menu);
  // The player (40), the pursuer and hazards (25..1010) are drawn first, the fades (0) after.
  AddFront(new Probe("player", 0, 40));
  AddFront(new Probe("front hazard", 0, 25));
  AddBack(new Probe("fade", 0, 0));
  // DrawAll leaves g_objList in the order it drew. Reading the names back shows the menu drawn
  // over the player and hazard and under the fade.
  DrawAll();
  std::vector<std::string> order;
  for (C_obj* o : g_objList) order.push_back(o->name);
  EXPECT_EQ(order, (std::vector<std::string>{"player", "front hazard", "hefect2", "fade"}));

  // Down to "how to play": the page opens over the menu, which waits for it.
  for (int i = 0; i < 3; ++i) {
    Hold({KEY_DOWN});
    menu->update();
    Hold({});
    menu->update();
  }
  Hold({KEY_Z});
  menu->update();
  auto* page = Front<C_howto>();
  ASSERT_NE(page, nullptr);
  Hold({});
  menu->update();
  Hold({KEY_C});
  menu->update();
  EXPECT_EQ(menu->resumeOnRelease, 0) << "the page is open: the menu waits";
  // Removing and deleting the page by hand closes it, so the next updates see the menu alone.
  g_objList.remove(page);
  delete page;
  Hold({});
  menu->update();

  // The pause key resumes only on release. Held over two updates it keeps phase 1, and the update
  // with nothing held resumes play. That path plays only the music, without the sound that Z's
  // confirm plays.
  fake::ClearCalls();
  Hold({KEY_C});
  menu->update();
  Hold({KEY_C});
  menu->update();
  EXPECT_EQ(g_stagePhase, 1) << "resumes only once let go, so it does not pause again";
  Hold({});
  menu->update();
  EXPECT_EQ(g_stagePhase, 0);
  EXPECT_EQ(menu->lifeState, 2);
  const auto plays = fake::CallsOf(fake::Op::SoundPlay);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].handle, g_curMusic);
}

TEST_F(PlayerObjectsTest, CountdownPictureTimeline) {
  C_hefect2 countdown(0, 0, C_hefect2::kCountdown);
  const int defaultPic = g_itemPics[36];
  for (int frame = 1; frame <= 180; ++frame) {
    countdown.update();
    int want = defaultPic;
    // Frames 1..29 show g_itemPics[36]. From frame 30 the picture steps every 30 frames through
    // g_charaPics[59..62]; for example, frame 90 gives 90/30 - 1 = 2, which is entry 61. From
    // frame 120 on it stays at 62.
    if (frame >= 30) want = g_charaPics[59 + std::min(3, frame / 30 - 1)];
    ASSERT_EQ(countdown.pic, want) << frame;
    EXPECT_EQ(countdown.lifeState, frame >= 180 ? 2 : 1);
  }
}

TEST_F(PlayerObjectsTest, LiftAndItsArmSwingTogether) {
  // Lifts built with last argument 5 and 6 swing as mirror images about the pivot (300, 100).
  // After one update the swing is 3 degrees, and the lift sits 96 from the pivot at that angle off
  // vertical.
  C_lift right(300, 100, 0, 0, 5), left(300, 100, 0, 0, 6);
  C_hefect arm(300, 100, 1, 1.0, 50);
  right.update();
  left.update();
  arm.update();
  EXPECT_NEAR(right.x - 300, 96 * std::sin(3 * kDegToRad), 1e-9);
  EXPECT_NEAR(right.y - 100, 96 * std::cos(3 * kDegToRad), 1e-9);
  EXPECT_NEAR(right.dir, 5.024, 1e-3);
  // The arm turns through the lift's swing angle, but with the opposite sign.
  EXPECT_DOUBLE_EQ(arm.swingAngle, 3.0);
  EXPECT_DOUBLE_EQ(arm.angle, -3.0);
  for (int i = 0; i < 300; ++i) {
    right.update();
    left.update();
    arm.update();
    ASSERT_NEAR(right.x - 300, 300 - left.x, 1e-9) << i;
    ASSERT_DOUBLE_EQ(arm.swingAngle, right.swingAngle) << i;
  }
  // In phase 1 neither the lift nor the arm moves.
  g_stagePhase = 1;
  const double x = right.x, a = arm.angle;
  right.update();
  arm.update();
  EXPECT_EQ(right.x, x);
  EXPECT_EQ(arm.angle, a);
}

TEST_F(PlayerObjectsTest, EffectPictures) {
  g_scrollX = 640;
  g_scrollY = 32;
  C_hefect caption(5, 5, 6, 1.0, 50);
  // Built with third argument 6, the effect does not stay at (5, 5). With the scroll at (640, 32)
  // it sits at 640 + 256 and 32 + 96.
  EXPECT_EQ(caption.x, 896);
  EXPECT_EQ(caption.y, 128);
  EXPECT_EQ(caption.drawOrder, 5);
  // The effect with last argument 0 keeps its place, while the one with 6 circles it. After 45
  // updates the circling one ends 108 to the left of the centre.
  C_hefect hub(400, 300, 5, -1.0, 0), tip(400, 300, 5, -1.0, 6);
  for (int i = 0; i < 45; ++i) {
    hub.update();
    tip.update();
  }
  EXPECT_EQ(hub.x, 400);
  EXPECT_EQ(hub.y, 300);
  EXPECT_NEAR(tip.x, 400 - 108, 1e-4);  // a quarter turn the other way
  EXPECT_NEAR(tip.y, 300, 1e-4);
  // Third argument 8 sets draw order 1210 and uses g_bgPics2[1] as the picture.
  C_hefect park(10, 20, 8, 1.0, 50);
  EXPECT_EQ(park.drawOrder, 1210);
  EXPECT_EQ(park.pic, g_bgPics2[1]);
}

TEST_F(PlayerObjectsTest, DestroyedPlayerClearsThePointerAndDiesOnce) {
  auto* player = new C_kikuo(100, 100);
  AddFront(player);
  g_player = player;
  // Building the player sets g_stagePhase to 3 and puts it at y 95, although it was built at y
  // 100.
  EXPECT_EQ(g_stagePhase, 3);
  EXPECT_EQ(player->y, 128 - 33);
  // Dying twice leaves only one pdie object, and the stage is in phase 2.
  player->die(1);
  player->die(1);
  int bodies = 0;
  for (C_obj* o : g_objList) bodies += o->name == "pdie";
  EXPECT_EQ(bodies, 1);
  EXPECT_EQ(g_stagePhase, 2);
  EXPECT_EQ(g_player, player);
  // g_player keeps pointing at the dead player until that player is deleted, and deleting it
  // clears the pointer.
  g_objList.remove(player);
  delete player;
  EXPECT_EQ(g_player, nullptr);
}

TEST_F(PlayerObjectsTest, ThirteenHitsOfTenKill) {
  auto* player = new C_kikuo(100, 100);
  AddFront(player);
  // Life starts at 128, so twelve hits of 10 leave 8 and the player alive.
  for (int hit = 1; hit <= 12; ++hit) player->damage(10, 1);
  EXPECT_EQ(g_life, 8);
  EXPECT_EQ(player->lifeState, 1);
  // The thirteenth hit takes life to 0 rather than -2. It ends the player (lifeState 2) and moves
  // the stage to phase 2.
  player->damage(10, 1);
  EXPECT_EQ(g_life, 0);
  EXPECT_EQ(player->lifeState, 2);
  EXPECT_EQ(g_stagePhase, 2);
}

TEST_F(PlayerObjectsTest, APauseInTheFrameOfDeathDoesNotUndoTheDeath) {
  auto* player = new C_kikuo(100, 100);
  AddFront(player);
  g_stagePhase = 0;
  g_timeUp = 1;  // the clock ran out this frame
  // The clock ran out and the pause key is held in the same update. The death wins: the stage ends
  // in phase 2 rather than paused in 1, and no pause menu is built.
  Hold({KEY_C});
  player->update();
  EXPECT_EQ(player->lifeState, 2);
  EXPECT_EQ(g_stagePhase, 2);
  for (C_obj* o : g_objList) {
    auto* menu = dynamic_cast<C_hefect2*>(o);
    EXPECT_TRUE(!menu || menu->kind != C_hefect2::kPauseMenu) << "no pause menu";
  }
}

}  // namespace
