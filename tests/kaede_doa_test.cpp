// The pursuer and the goal doors.
#include <gtest/gtest.h>

#include <vector>

#include "app/input.h"
#include "hazards/doa.h"
#include "hazards/kaede.h"
#include "platform/audio.h"
#include "screens/fades.h"
#include "tests/hazard_fixture.h"

namespace {

using KaedeTest = HazardTest;
using DoaTest = HazardTest;

constexpr double kStandY = 320.0 - 33;  // a 66-pixel body on the floor

// From her speed at the start of a run she gains 0.1 a frame up to the zone's top
// speed, exactly; the zones start at x 16384 and 26432.
TEST_F(KaedeTest, SpeedsUpToTheTopSpeedOfHerZone) {
  struct Case {
    double x;
    double top;
    int framesToTop;
  };
  for (const Case& c : {Case{1000, 4.0, 30}, Case{16384, 5.0, 40}, Case{26432, 6.0, 50}}) {
    SCOPED_TRACE(c.x);
    SetUp();
    AddPlayer(c.x + 2000);
    C_kaede* k = Add(new C_kaede(c.x, 304));
    EXPECT_EQ(k->y, kStandY);
    int frames = 0;
    while (k->speed < c.top && frames < 100) {
      const double before = k->speed, x = k->x;
      k->update();
      ++frames;
      EXPECT_NEAR(k->speed - before, 0.1, 1e-9);
      EXPECT_EQ(k->x, x + k->speed);
    }
    EXPECT_EQ(frames, c.framesToTop);
    EXPECT_EQ(k->speed, c.top);
    for (int i = 0; i < 20; ++i) k->update();
    EXPECT_EQ(k->speed, c.top);
    EXPECT_EQ(k->maxSpeed, c.top);
    TearDown();
  }
}

TEST_F(KaedeTest, ZoneRaisesTheTopSpeedOnceSheCrossesIt) {
  RecordingPlayer* p = AddPlayer(20000);
  C_kaede* k = Add(new C_kaede(16380, 304));
  k->speed = 4.0;
  k->update();
  EXPECT_EQ(k->x, 16384.0);
  EXPECT_EQ(k->speed, 4.0);
  k->update();
  EXPECT_NEAR(k->speed, 4.1, 1e-9);
  // Never lowered again, even if she is back in an earlier zone.
  k->x = 26432;
  k->update();
  k->x = 1000;
  p->x = 3000;
  k->update();
  EXPECT_EQ(k->maxSpeed, 6.0);
}

TEST_F(KaedeTest, StopsBesideThePlayerAndStartsAgainFromOne) {
  RecordingPlayer* p = AddPlayer(1000);
  C_kaede* k = Add(new C_kaede(500, 304));
  k->speed = 3.5;
  k->x = 998;
  k->update();
  EXPECT_EQ(k->speed, 1.0);
  EXPECT_EQ(k->x, 998.0);
  EXPECT_EQ(k->pic, g_charaPics[33]);  // standing
  p->x = 1100;
  k->update();
  EXPECT_NEAR(k->speed, 1.1, 1e-9);
  EXPECT_NEAR(k->x, 999.1, 1e-9);
}

TEST_F(KaedeTest, JumpsAtAWallOnlyToGetToThePlayer) {
  Wall(5, 7);  // three cells high, top at y 224
  struct Case {
    const char* what;
    double playerX, playerY;
    bool jumps;
  };
  const Case cases[] = {
      {"player on the wall", 176, 224 - 33, true},
      {"player beyond the wall", 400, kStandY, true},
      {"player right beside her", 151, kStandY, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingPlayer* p = AddPlayer(c.playerX, c.playerY);
    C_kaede* k = Add(new C_kaede(152, 304));  // her right edge on the wall
    k->update();
    EXPECT_EQ(k->vy, c.jumps ? -12.0 : 0.0);
    EXPECT_EQ(k->x, 152.0);
    delete p;
    delete k;
    g_objList.clear();
  }
}

TEST_F(KaedeTest, ClimbsOverAWallToTheLedge) {
  Wall(5, 7);
  RecordingPlayer* p = AddPlayer(176, 224 - 33);
  C_kaede* k = Add(new C_kaede(60, 304));
  int frames = 0;
  while (p->deaths.empty() && frames < 200) {
    k->update();
    ++frames;
  }
  EXPECT_EQ(p->deaths, std::vector<int>{6});
  EXPECT_LT(k->y, 224.0);  // up on the ledge, not through the wall
}

// A player standing on a block right above her head: she jumps whenever she lands.
TEST_F(KaedeTest, JumpsUpToAPlayerAbove) {
  for (int c = 1; c <= 4; ++c) SetCell(c, 5, kSolid);  // a ledge, bottom at y 192
  RecordingPlayer* p = AddPlayer(80, 160 - 33);
  C_kaede* k = Add(new C_kaede(90, 304));
  int jumps = 0;
  for (int f = 0; f < 200; ++f) {
    const double vy = k->vy;
    k->update();
    if (k->vy == -12.0 && vy != -12.0) ++jumps;
    EXPECT_GE(k->y - 33, 191.0);  // the ledge holds her: her head stops in its last row
  }
  EXPECT_GE(jumps, 4);
  EXPECT_TRUE(p->deaths.empty());
  // The reach is 32 pixels either side, strictly, tested before she runs on.
  struct Case {
    double x;
    bool jumps;
  };
  for (const Case& c : {Case{208, false}, Case{208.5, true}, Case{272, false}, Case{271.5, true}}) {
    SCOPED_TRACE(c.x);
    SetUp();
    for (int col = 1; col <= 12; ++col) SetCell(col, 5, kSolid);
    AddPlayer(240, 160 - 33);
    C_kaede* k = Add(new C_kaede(c.x, 304));
    k->update();
    EXPECT_EQ(k->vy == -12.0, c.jumps);
    TearDown();
  }
}

// Only the overlap counts: blinking, mid-reaction or already hit, the player is caught.
TEST_F(KaedeTest, CatchesThePlayerWhateverItsInvincibility) {
  struct Case {
    const char* what;
    int hurtCount, hittable, alpha;
  };
  const Case cases[] = {{"plain", 0, 1, 255}, {"blinking", 50, 1, 0}, {"mid-reaction", 0, 0, 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    RecordingPlayer* p = AddPlayer(300);
    p->hurtCount = c.hurtCount;
    p->hittable = static_cast<std::uint8_t>(c.hittable);
    p->alpha = c.alpha;
    C_kaede* k = Add(new C_kaede(250, 304));
    for (int f = 0; f < 60 && p->deaths.empty(); ++f) k->update();
    EXPECT_EQ(p->deaths, std::vector<int>{6});
    EXPECT_TRUE(p->hits.empty());
    TearDown();
  }
}

class DoorTest : public HazardTest {
 protected:
  void SetUp() override {
    HazardTest::SetUp();
    g_curMusic = g_music[7];
    plat::PlaySound(g_curMusic, plat::Play::Loop, true);
  }
  static void Up(int count) { g_padCount[g_actionPad[ACT_UP]] = count; }
  static C_feedout* Fade() {
    for (C_obj* o : g_objList)
      if (o->name == "feedout") return static_cast<C_feedout*>(o);
    return nullptr;
  }
};

TEST_F(DoorTest, PressingUpInTheZoneEndsTheStageIntoTheDoorsStory) {
  const int bits[] = {1, 2, 4, 8};
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    SetUp();
    C_doa* d = Add(new C_doa(n, 300, 220));
    AddPlayer(320);  // the zone is 270..330 across, 248..320 down
    Up(1);
    d->update();
    EXPECT_EQ(g_stagePhase, 4);
    EXPECT_FALSE(fake::SoundPlaying(g_music[7]));
    EXPECT_EQ(g_exitBit, bits[n - 1]);
    ASSERT_NE(Fade(), nullptr);
    EXPECT_EQ(g_objList.front(), Fade());
    EXPECT_EQ(Fade()->targetScene, n + 2);
    EXPECT_EQ(Fade()->holdFrames, 0);
    EXPECT_EQ(d->entered, 1);
    // Used once: a second press while the fade runs builds nothing more.
    g_stagePhase = 0;
    Up(1);
    d->update();
    EXPECT_EQ(CountNamed("feedout"), 1);
    TearDown();
  }
}

TEST_F(DoorTest, OnlyAFreshPressInsideTheZoneOpensIt) {
  C_doa* d = Add(new C_doa(1, 300, 220));
  RecordingPlayer* p = AddPlayer(200);
  // Holding Up while walking in.
  for (int f = 1; f <= 40; ++f) {
    p->x = 200 + 4 * f;
    Up(f);
    d->update();
  }
  EXPECT_EQ(Fade(), nullptr);
  EXPECT_EQ(g_stagePhase, 0);
  // Up pressed outside the zone: under the door but too far left.
  p->x = 250;
  Up(1);
  d->update();
  EXPECT_EQ(Fade(), nullptr);
  // A fresh press inside.
  p->x = 300;
  Up(1);
  d->update();
  EXPECT_NE(Fade(), nullptr);
}

TEST_F(DoorTest, UpWhileTheStageIsNotRunningDoesNothing) {
  for (int phase : {1, 2, 3}) {
    SCOPED_TRACE(phase);
    SetUp();
    C_doa* d = Add(new C_doa(2, 300, 220));
    AddPlayer(300);
    g_stagePhase = phase;
    Up(1);
    for (int f = 0; f < 30; ++f) d->update();
    EXPECT_EQ(Fade(), nullptr);
    EXPECT_EQ(g_exitBit, 0);
    EXPECT_EQ(g_stagePhase, phase);
    EXPECT_EQ(d->blinkTimer, 0);
    EXPECT_TRUE(fake::SoundPlaying(g_music[7]));
    TearDown();
  }
}

TEST_F(DoorTest, BlinksEveryTenFrames) {
  C_doa* d = Add(new C_doa(3, 300, 220));
  AddPlayer(1000);
  std::vector<int> pics;
  for (int f = 0; f < 30; ++f) {
    d->update();
    pics.push_back(d->pic);
  }
  for (int f = 0; f < 30; ++f)
    EXPECT_EQ(pics[f], (f / 10) % 2 == 1 ? g_itemPics[36] : g_charaPics[55]) << f;
}

}  // namespace
