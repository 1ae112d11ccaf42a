// The motions of the hazard family, with their exact numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "hazards/fliers.h"
#include "hazards/ground.h"
#include "hazards/iron.h"
#include "hazards/rollers.h"
#include "tests/hazard_fixture.h"
#include "world/factory.h"

namespace {

using MotionTest = HazardTest;

std::vector<double> Ys(C_obj& o, int frames) {
  std::vector<double> ys;
  for (int i = 0; i < frames; ++i) {
    o.update();
    ys.push_back(o.y);
  }
  return ys;
}

TEST_F(MotionTest, LevelWordsPassTheirVariants) {
  struct Case {
    const char* word;
    int variant;
  };
  const Case cases[] = {{"mogura", 1}, {"mogura2", 2}, {"mogura3", 3}, {"banana", 1}, {"syoka", 1},
                        {"sakka", 1},  {"sakka2", 2},  {"maruta", 1},  {"sakana", 1}, {"ueki", 1},
                        {"ueki2", 2},  {"hato", 1},    {"hato2", 2},   {"hato3", 3},  {"hato4", 4},
                        {"ctekyu", 1}, {"ctekyu2", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    CreateObject(c.word, 48, 80);
    auto* e = dynamic_cast<C_enemy*>(g_objList.front());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->variant, c.variant);
    EXPECT_EQ(e->dir, -1.0);
  }
  CreateObject("ctekyu", 48, 80);
  EXPECT_EQ(static_cast<C_ctekyu*>(g_objList.front())->spawnPeriod, 120);
  CreateObject("ctekyu2", 48, 80);
  EXPECT_EQ(static_cast<C_ctekyu*>(g_objList.front())->spawnPeriod, 60);
  CreateObject("ktekyum", 48, 80);
  EXPECT_EQ(static_cast<C_ktekyu*>(g_objList.front())->turnSign, -1.0);
  CreateObject("ktekyuh", 48, 80);
  EXPECT_EQ(static_cast<C_ktekyu*>(g_objList.front())->turnSign, 1.0);
}

// Starts 36 below its cell, waits 40, rises 3 a frame to exactly its cell, stays,
// sinks back the same way, and repeats every 103 frames, also off screen.
TEST_F(MotionTest, MoleCyclesUpAndDown) {
  AddPlayer(1500);
  C_mogura* m = Add(new C_mogura(2, 200, 304));
  EXPECT_EQ(m->y, 340.0);
  g_scrollX = 600;  // out of view, but not far behind
  const std::vector<double> ys = Ys(*m, 260);
  for (int f = 1; f <= 39; ++f) EXPECT_EQ(ys[f - 1], 340.0) << f;
  EXPECT_EQ(ys[40 - 1], 337.0);  // the first step in the frame the wait ends
  EXPECT_EQ(ys[51 - 1], 304.0);
  for (int f = 52; f <= 90; ++f) EXPECT_EQ(ys[f - 1], 304.0) << f;
  EXPECT_EQ(ys[91 - 1], 307.0);
  for (int f = 103; f <= 142; ++f) EXPECT_EQ(ys[f - 1], 340.0) << f;
  EXPECT_EQ(ys[143 - 1], 337.0);
  for (int f = 40; f + 103 <= 260; ++f) EXPECT_EQ(ys[f - 1 + 103], ys[f - 1]) << f;
  EXPECT_EQ(m->lifeState, 1);
}

TEST_F(MotionTest, WatchingMoleRisesOnceWhenThePlayerIsWithin100) {
  struct Case {
    double playerX;
    bool rises;
  };
  const Case cases[] = {{300, false}, {299.5, true}, {100, false}, {100.5, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.playerX);
    SetUp();
    AddPlayer(c.playerX);
    C_mogura* m = Add(new C_mogura(3, 200, 304));
    const std::vector<double> ys = Ys(*m, 300);
    if (c.rises) {
      EXPECT_EQ(ys[0], 337.0);
      EXPECT_EQ(ys[12], 304.0);
      EXPECT_EQ(ys.back(), 304.0);  // and stays up
    } else {
      EXPECT_EQ(ys.back(), 340.0);
    }
    TearDown();
  }
}

// Shakes +-2 about its place, flipping on even frames, then drops: 6 frames for a
// dashing player (speed above 5), 21 otherwise.
TEST_F(MotionTest, PotShakesLongerForAWalkingPlayer) {
  struct Case {
    double playerSpeed;
    int shakeFrames;
  };
  for (const Case& c : {Case{6.0, 6}, Case{5.0, 21}}) {
    SCOPED_TRACE(c.playerSpeed);
    SetUp();
    AddPlayer(320)->speed = c.playerSpeed;
    C_ueki* u = Add(new C_ueki(1, 200, 182));
    std::vector<double> xs;
    while (u->phase != 2 && xs.size() < 50) {
      u->update();
      xs.push_back(u->x);
    }
    ASSERT_EQ(static_cast<int>(xs.size()), c.shakeFrames);
    EXPECT_EQ(xs[0], 202.0);
    EXPECT_EQ(xs[1], 198.0);
    EXPECT_EQ(xs[2], 198.0);
    EXPECT_EQ(xs[3], 202.0);
    EXPECT_EQ(xs.back(), 200.0);
    EXPECT_EQ(u->y, 184.0);  // the drop starts at 2 a frame
    // Through the floor and out of view, where it stops.
    Ys(*u, 40);
    EXPECT_GT(u->y, 384.0);
    EXPECT_EQ(u->lifeState, 0);
    TearDown();
  }
  // A player 128 pixels away is not near yet.
  AddPlayer(328);
  C_ueki* u = Add(new C_ueki(1, 200, 182));
  Ys(*u, 30);
  EXPECT_EQ(u->phase, 0);
}

TEST_F(MotionTest, SecondPotShakes16FramesAndLandsStillDangerous) {
  RecordingPlayer* p = AddPlayer(449);  // 249 away
  C_ueki* u = Add(new C_ueki(2, 200, 182));
  int shaking = 0;
  while (u->phase != 2 && shaking < 50) {
    u->update();
    ++shaking;
  }
  EXPECT_EQ(shaking, 16);
  Ys(*u, 60);
  EXPECT_EQ(u->y, kFloorY - 20);
  EXPECT_EQ(u->vy, 0.0);
  Ys(*u, 30);
  EXPECT_EQ(u->y, kFloorY - 20);
  p->x = 205;
  u->update();
  EXPECT_EQ(p->hits, (std::vector<std::pair<int, int>>{{20, 1}}));
}

TEST_F(MotionTest, BallRollsBetweenWallsSpinning) {
  AddPlayer(1500);
  Wall(3, 0);
  Wall(12, 0);
  C_sakka* s = Add(new C_sakka(1, 200, 304));
  EXPECT_EQ(s->y, kFloorY - 10);
  double lo = 1e9, hi = -1e9;
  int turns = 0;
  double lastDir = s->dir;
  for (int f = 0; f < 400; ++f) {
    const double angle = s->angle;
    s->update();
    lo = std::min(lo, s->x);
    hi = std::max(hi, s->x);
    if (s->dir != lastDir) ++turns;
    lastDir = s->dir;
    EXPECT_EQ(s->angle - angle, s->dir > 0 ? 10.0 : -10.0);
    EXPECT_EQ(s->y, kFloorY - 10);
  }
  EXPECT_EQ(lo, 137.0);  // the left edge on the wall's last pixel column
  EXPECT_EQ(hi, 374.0);  // the right edge on the wall's first
  EXPECT_EQ(turns, 4);
}

TEST_F(MotionTest, BouncingBallHopsAtTenEveryLanding) {
  AddPlayer(1500);
  C_sakka* s = Add(new C_sakka(2, 400, 304));
  std::vector<int> landings;
  for (int f = 1; f <= 200; ++f) {
    s->update();
    if (s->y == kFloorY - 10) {
      EXPECT_EQ(s->vy, -10.0) << f;
      landings.push_back(f);
    }
    EXPECT_GE(s->y, kFloorY - 10 - 110);
  }
  ASSERT_GE(landings.size(), 4u);
  EXPECT_EQ(landings[0], 1);
  for (size_t i = 2; i < landings.size(); ++i)
    EXPECT_EQ(landings[i] - landings[i - 1], landings[1] - landings[0]);
  EXPECT_EQ(s->x, 400 - 2.0 * 200);
}

// Every 60 frames it leaps at -12, slowing by 0.25 a frame, and is put back
// exactly at its placed height 98 frames later.
TEST_F(MotionTest, FishLeapsEvery60FramesBackToItsHeight) {
  AddPlayer(1500);
  C_sakana* f = Add(new C_sakana(200, 300));
  std::vector<double> ys;
  std::vector<int> pics;
  for (int i = 0; i < 400; ++i) {
    f->update();
    ys.push_back(f->y);
    pics.push_back(f->pic);
  }
  const int leap = 59, back = leap + 97;  // 98 moves in the air
  EXPECT_EQ(ys[leap - 1], 300.0);
  EXPECT_EQ(ys[leap], 288.0);
  EXPECT_EQ(ys[leap + 1], 276.25);
  EXPECT_EQ(pics[leap], g_itemPics[29]);
  EXPECT_EQ(*std::min_element(ys.begin(), ys.end()), 300 - 294.0);
  EXPECT_EQ(pics[leap + 60], g_itemPics[30]);  // on the way down
  for (int i = back; i < back + 60; ++i) EXPECT_EQ(ys[i], 300.0) << i;
  EXPECT_EQ(ys[back + 60], 288.0);  // and again
}

TEST_F(MotionTest, PigeonsFlyBobSwayAndHover) {
  AddPlayer(1500);
  C_hato* fly = Add(new C_hato(1, 300, 100));
  C_hato* bob = Add(new C_hato(2, 300, 200));
  C_hato* sway = Add(new C_hato(3, 300, 100));
  C_hato* hover = Add(new C_hato(4, 300, 100));
  for (int i = 0; i < 45; ++i) {
    fly->update();
    bob->update();
    sway->update();
    hover->update();
  }
  EXPECT_EQ(fly->x, 300 - 2.0 * 45);
  EXPECT_NEAR(bob->y, 200 + 100 * std::sin(88 * kDegToRad), 1e-9);
  EXPECT_NEAR(sway->x, 300 + 150 * std::cos(88 * kDegToRad), 1e-9);
  EXPECT_EQ(hover->x, 300.0);
  EXPECT_EQ(hover->y, 100.0);
  // Flapping between two cells, mirrored as they face left.
  EXPECT_EQ(fly->pic, g_charaPicsMirror[58]);  // 45 frames at 8 ticks: the second cell
}

TEST_F(MotionTest, ChainBallCirclesItsCentreWithItsLinks) {
  C_ktekyu* h = new C_ktekyu(300, 150, 1.0);
  EXPECT_EQ(CountNamed("hefect"), 7);
  AddFront(h);
  EXPECT_EQ(h->x, 300.0);
  EXPECT_EQ(h->y, 150.0);
  Frame();
  EXPECT_NEAR(h->x, 300 + 128 * std::sin(2 * kDegToRad), 1e-9);
  EXPECT_NEAR(h->y, 150 + 128 * std::cos(2 * kDegToRad), 1e-9);
  Frames(44);
  EXPECT_NEAR(h->x, 428.0, 1e-3);
  EXPECT_NEAR(h->y, 150.0, 1e-3);
  // The chain stays straight: each link on the line from the centre to the ball.
  std::set<long> radii;
  for (C_obj* o : Named("hefect")) {
    EXPECT_NEAR(o->y, 150.0, 1e-3);
    radii.insert(std::lround(o->x - 300));
  }
  EXPECT_EQ(radii, (std::set<long>{0, 18, 36, 54, 72, 90, 108}));
  // Far from the view, it still turns: it never sleeps.
  g_scrollX = 5000;
  Frames(135);
  EXPECT_NEAR(h->x, 300.0, 1e-3);
  EXPECT_NEAR(h->y, 150.0 + 128, 1e-3);
  EXPECT_EQ(h->swingAngle, 0.0);

  C_ktekyu* m = new C_ktekyu(300, 150, -1.0);
  AddFront(m);
  g_scrollX = 0;
  Frames(45);
  EXPECT_NEAR(m->x, 172.0, 1e-3);
}

// First ball on the first active frame, then one every period, 32 above the view.
TEST_F(MotionTest, DropperLetsBallsFallOnItsPeriod) {
  for (int variant : {1, 2}) {
    SCOPED_TRACE(variant);
    SetUp();
    AddPlayer(1500);
    g_scrollY = 0;
    Add(new C_ctekyu(variant, 200, 100));
    std::vector<int> dropped;
    for (int f = 1; f <= 250; ++f) {
      Frame();
      // A ball made in this pass has not moved yet.
      for (C_obj* o : Named("tekyu")) {
        if (o->vy == 0.0 && o->y == -32.0) {
          dropped.push_back(f);
          EXPECT_EQ(o->x, 200.0);
        }
      }
    }
    const int p = variant == 1 ? 120 : 60;
    std::vector<int> expected;
    for (int f = 1; f <= 250; f += p) expected.push_back(f);
    EXPECT_EQ(dropped, expected);
    TearDown();
  }
  // Out of view it waits; back in view it drops at once if its time has come.
  AddPlayer(1500);
  C_ctekyu* c = Add(new C_ctekyu(1, 200, 100));
  g_scrollX = 1000;
  Frames(200);
  EXPECT_EQ(CountNamed("tekyu"), 0);
  EXPECT_EQ(c->timer, 119);
  g_scrollX = 0;
  Frame();
  EXPECT_EQ(CountNamed("tekyu"), 1);
}

TEST_F(MotionTest, IronBallBouncesOnceShakingTheCameraThenFallsThrough) {
  AddPlayer(1500);
  C_tekyu* t = Add(new C_tekyu(200, -32));
  TakeSounds();
  std::vector<int> sounds;
  int bounceFrame = 0, frames = 0;
  while (t->lifeState == 1 && frames < 200) {
    t->update();
    ++frames;
    for (int s : TakeSounds()) sounds.push_back(s);
    if (bounceFrame == 0 && t->phase == 1) {
      bounceFrame = frames;
      EXPECT_EQ(t->y, kFloorY - 32);
      EXPECT_EQ(t->vy, -7.0);
      EXPECT_EQ(g_screenShake, 5.0);
      g_screenShake = 0;
    }
  }
  EXPECT_GT(bounceFrame, 0);
  EXPECT_EQ(sounds, std::vector<int>{1});
  EXPECT_EQ(g_screenShake, 0.0);  // once only
  EXPECT_EQ(t->lifeState, 2);
  EXPECT_GT(t->y, 384 + 32.0);
  EXPECT_LE(t->y - t->vy + 0.25, 384 + 32.0);  // removed the first frame past 416
}

// The column bobs 100 up and down around its centre, one cycle per 181 frames,
// and hurts a sliding player: it cannot be struck.
TEST_F(MotionTest, ColumnBobsAndCannotBeStruck) {
  RecordingPlayer* p = AddPlayer(1500);
  C_syoka* s = Add(new C_syoka(300, 100));
  const std::vector<double> ys = Ys(*s, 182);
  EXPECT_EQ(ys[0], 100.0);
  EXPECT_NEAR(ys[45], 200.0, 1e-9);
  EXPECT_NEAR(ys[135], 0.0, 1e-9);
  EXPECT_EQ(ys[181], 100.0);
  p->x = 300;
  p->y = 100;
  p->slideState = 2;
  s->update();
  EXPECT_EQ(p->hits, (std::vector<std::pair<int, int>>{{10, 4}}));
  EXPECT_EQ(s->lifeState, 1);
}

}  // namespace
