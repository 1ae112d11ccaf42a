// The enemy base: contact rules, death, knock-back, activation by the view and
// the stage phase.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "hazards/doa.h"
#include "hazards/fliers.h"
#include "hazards/ground.h"
#include "hazards/iron.h"
#include "hazards/kaede.h"
#include "hazards/rollers.h"
#include "tests/hazard_fixture.h"
#include "world/factory.h"

namespace {

using ContactTest = HazardTest;

C_edie* OnlyRemains() {
  C_edie* found = nullptr;
  int n = 0;
  for (C_obj* o : g_objList) {
    if (o->name == "edie") {
      found = static_cast<C_edie*>(o);
      ++n;
    }
  }
  return n == 1 ? found : nullptr;
}

// Every contact rule, in the order they are tried, on the real hazard classes.
// The player stands 10 pixels left of the hazard (or 20 above its top when
// `above`), facing left, so a turn toward the hazard shows as dir +1.
TEST_F(ContactTest, ContactRules) {
  struct Case {
    const char* what;
    std::function<C_enemy*()> make;
    bool above;
    double vy;
    int slide, dive, hurt, hittable;
    // What follows.
    std::vector<std::pair<int, int>> hits;  // the player's damage calls
    double playerVy, playerDir;
    int remainsKind;  // -1: the hazard lives on
    int destroyed;    // g_destroyCount afterwards
    std::vector<int> sounds;
    int hazardHurt;
  };
  auto hato = [] { return new C_hato(4, 200, 200); };
  auto banana = [] { return new C_banana(200, 200); };
  auto ueki = [] { return new C_ueki(1, 200, 200); };
  auto syoka = [] { return new C_syoka(200, 200); };
  auto mogura = [] { return new C_mogura(1, 200, 200); };
  auto maruta = [] { return new C_maruta(200, 200); };
  const std::vector<Case> cases = {
      {"stomp", hato, true, 3, 0, 0, 0, 1, {}, -10, -1, 0, 1, {15}, 1},
      {"no stomp while rising", hato, true, -3, 0, 0, 0, 1, {{20, 1}}, -3, 1, -1, 0, {}, 0},
      {"no stomp while diving: struck", hato, true, 3, 0, 11, 0, 1, {}, 3, -1, 1, 1, {29}, 1},
      {"no stomp early in a dive: guarded", hato, true, 3, 0, 5, 0, 1, {}, 3, -1, -1, 0, {}, 0},
      {"stomp beats invincibility", hato, true, 3, 0, 0, 50, 1, {}, -10, -1, 0, 1, {15}, 1},
      {"invincible breaks a peel", banana, false, 0, 0, 0, 50, 1, {}, 0, -1, 0, 0, {}, 0},
      {"invincible, plain hazard", ueki, false, 0, 0, 0, 50, 1, {}, 0, -1, -1, 0, {}, 0},
      {"invincible, even sliding", ueki, false, 0, 2, 0, 50, 1, {}, 0, -1, -1, 0, {}, 0},
      {"slide strikes", ueki, false, 0, 2, 0, 0, 1, {}, 0, -1, 1, 1, {29}, 1},
      {"dive strikes", banana, false, 0, 0, 11, 0, 1, {}, 0, -1, 1, 1, {29}, 1},
      {"slide starting does not strike", ueki, false, 0, 1, 0, 0, 1, {{20, 1}}, 0, 1, -1, 0, {}, 0},
      {"guard: slide", mogura, false, 0, 2, 0, 0, 1, {}, 0, -1, -1, 0, {}, 0},
      {"guard: any dive stage", mogura, false, 0, 0, 20, 0, 1, {}, 0, -1, -1, 0, {}, 0},
      {"ignoresGuard", syoka, false, 0, 2, 0, 0, 1, {{10, 4}}, 0, 1, -1, 0, {}, 0},
      {"breaking hazard hurts, then dies",
       maruta,
       false,
       0,
       0,
       0,
       0,
       1,
       {{20, 1}},
       0,
       1,
       1,
       0,
       {},
       0},
      {"hit kind 3 does not turn", mogura, false, 0, 0, 0, 0, 1, {{10, 3}}, 0, -1, -1, 0, {}, 0},
      {"not hittable", maruta, false, 0, 0, 0, 0, 0, {}, 0, -1, -1, 0, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    C_enemy* h = Add(c.make());
    h->x = 200;
    h->y = 200;
    RecordingPlayer* p = AddPlayer(190, 200);
    if (c.above) {
      p->x = 195;
      p->y = h->y - h->halfH - 20;
    }
    p->vy = c.vy;
    p->slideState = c.slide;
    p->diveState = c.dive;
    p->hurtCount = c.hurt;
    p->hittable = static_cast<std::uint8_t>(c.hittable);
    p->dir = -1.0;
    TakeSounds();
    h->scanPlayerContact();
    EXPECT_EQ(p->hits, c.hits);
    EXPECT_EQ(p->vy, c.playerVy);
    EXPECT_EQ(p->dir, c.playerDir);
    EXPECT_EQ(g_destroyCount, c.destroyed);
    EXPECT_EQ(TakeSounds(), c.sounds);
    EXPECT_EQ(h->hurtCount, c.hazardHurt);
    if (c.remainsKind < 0) {
      EXPECT_EQ(CountNamed("edie"), 0);
      EXPECT_LE(h->lifeState, 1);
    } else {
      C_edie* e = OnlyRemains();
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->deathKind, c.remainsKind);
      EXPECT_EQ(h->lifeState, 2);
      EXPECT_EQ(g_objList.back(), e);  // appended, so it moves in this same pass
      if (c.remainsKind == 1) {
        // It faced the player (on its left), so it flies off to the right.
        const double before = e->x;
        e->update();
        EXPECT_EQ(e->x, before + 6);
      }
    }
    TearDown();
  }
}

TEST_F(ContactTest, DeathLeavesOneRemainsThatFallOrFlyOff) {
  C_hato* h = Add(new C_hato(4, 200, 200));
  h->die(0);
  h->die(1);
  h->damage(10, 1);
  ASSERT_EQ(CountNamed("edie"), 1);
  EXPECT_EQ(g_destroyCount, 0);  // dying by itself is no defeat, nor is a blow after death
  C_edie* upside = OnlyRemains();
  EXPECT_EQ(upside->pic, g_charaPicsMirror[57]);  // it faced left
  EXPECT_EQ(upside->angle, 180.0);
  EXPECT_EQ(upside->dir, 0.0);
  upside->update();
  EXPECT_EQ(upside->x, 200.0);  // no drift
  EXPECT_EQ(upside->y, 201.0);

  g_scrollX = 700;  // far from the sides: only the fall below the screen retires it
  C_edie fly(1000, 200, 0, 1, 1.0);
  std::vector<double> ys;
  int frames = 0;
  while (fly.lifeState == 1 && frames < 200) {
    fly.update();
    ys.push_back(fly.y);
    ++frames;
  }
  EXPECT_EQ(ys[0], 190.0);
  EXPECT_EQ(ys[1], 180.5);
  EXPECT_EQ(fly.x, 1000 - 6.0 * frames);
  EXPECT_GT(fly.y, 384 + 100.0);
  EXPECT_LE(ys[ys.size() - 2], 384 + 100.0);
}

TEST_F(ContactTest, SurvivorIsKnockedBackBlinkingUntilItLands) {
  C_banana* b = Add(new C_banana(200, 304));
  b->hitPoints = 20;
  AddPlayer(500);
  b->damage(10, 1);
  EXPECT_EQ(b->hurtCount, 1);
  EXPECT_EQ(CountNamed("edie"), 0);
  std::vector<int> alphas;
  std::vector<double> xs;
  while (b->hurtCount != 0 && alphas.size() < 60) {
    b->update();
    alphas.push_back(b->alpha);
    xs.push_back(b->x);
  }
  // Faces left, so it is pushed right; it hops (-8 from the second frame) and
  // is back on the floor 31 frames later.
  ASSERT_EQ(alphas.size(), 32u);
  EXPECT_EQ(xs[0], 203.0);
  EXPECT_EQ(alphas[0], 0);    // hurtCount 3
  EXPECT_EQ(alphas[2], 0);    // 5
  EXPECT_EQ(alphas[3], 255);  // 6
  EXPECT_EQ(alphas.back(), 255);
  EXPECT_EQ(b->y, kFloorY - 8);

  // In the air for good, it gives up after hurtCount passes 50.
  C_hato* h = Add(new C_hato(4, 300, 100));
  h->hitPoints = 20;
  h->damage(10, 1);
  int frames = 0;
  while (h->hurtCount != 0 && frames < 100) {
    h->update();
    ++frames;
  }
  EXPECT_EQ(frames, 49);  // hurtCount 3, 4, ... 51
  EXPECT_EQ(h->alpha, 255);
  EXPECT_EQ(h->y, 100.0);  // no gravity: it only drifts sideways
  EXPECT_EQ(h->x, 300 + 3.0 * 49);
}

// The view is widened by the body's size on every side.
TEST_F(ContactTest, ActivationAtTwiceTheHalfSizeOutsideTheView) {
  AddPlayer(100);
  struct Case {
    const char* what;
    double scrollX, scrollY;
    int lifeState;
  };
  // A pigeon (20 x 20) at (1000, 1000).
  const Case cases[] = {
      {"left edge, exactly", 1040, 800, 1},  {"left edge, one further", 1041, 800, 0},
      {"right edge, exactly", 448, 800, 1},  {"right edge, one further", 447, 800, 0},
      {"top edge, exactly", 800, 1040, 1},   {"top edge, one further", 800, 1041, 0},
      {"bottom edge, exactly", 800, 576, 1}, {"bottom edge, one further", 800, 575, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    C_hato* h = Add(new C_hato(4, 1000, 1000));
    g_scrollX = c.scrollX;
    g_scrollY = c.scrollY;
    h->update();
    EXPECT_EQ(h->lifeState, c.lifeState);
  }
}

TEST_F(ContactTest, FarBehindIsDiscardedButOnlyPastTwoScreens) {
  AddPlayer(3000);
  C_hato* kept = Add(new C_hato(4, 1000, 200));
  C_hato* gone = Add(new C_hato(4, 999, 200));
  g_scrollX = 2024;
  kept->update();
  gone->update();
  EXPECT_EQ(kept->lifeState, 0);  // dormant, waiting
  EXPECT_EQ(gone->lifeState, 2);
}

// Countdown, pause, dying and cleared: nothing moves, nothing is dropped, nothing sounds.
TEST_F(ContactTest, EverythingStandsStillWhileTheStageIsNotRunning) {
  const char* words[] = {"mogura2", "mogura3", "banana",  "syoka", "sakka", "sakka2",
                         "maruta",  "sakana",  "ueki",    "ueki2", "hato",  "hato2",
                         "hato3",   "ktekyuh", "ctekyu2", "kaede", "goal1"};
  for (int phase = 1; phase <= 4; ++phase) {
    SCOPED_TRACE(phase);
    SetUp();
    // Everything in the air near a player on the floor, so each would move at once.
    double x = 40;
    for (const char* w : words) {
      CreateObject(w, x, 200);
      x += 24;
    }
    RecordingPlayer* p = AddPlayer(260);
    Add(new C_edie(100, 100, 0, 1, 1.0));
    g_stagePhase = phase;
    struct Seen {
      C_obj* o;
      double x, y;
      int pic;
    };
    std::vector<Seen> before;
    for (C_obj* o : g_objList) before.push_back({o, o->x, o->y, static_cast<C_chara*>(o)->pic});
    const size_t count = g_objList.size();
    TakeSounds();
    Frames(120);
    EXPECT_EQ(g_objList.size(), count);
    for (const Seen& s : before) {
      SCOPED_TRACE(s.o->name);
      EXPECT_EQ(s.o->x, s.x);
      EXPECT_EQ(s.o->y, s.y);
      EXPECT_EQ(static_cast<C_chara*>(s.o)->pic, s.pic);
    }
    EXPECT_TRUE(p->hits.empty());
    EXPECT_TRUE(p->deaths.empty());
    EXPECT_TRUE(TakeSounds().empty());
    // And once it runs again, they do move.
    g_stagePhase = 0;
    Frame();
    int moved = 0;
    for (const Seen& s : before) moved += (s.o->x != s.x || s.o->y != s.y) ? 1 : 0;
    EXPECT_GT(moved, 10);
    TearDown();
  }
}

}  // namespace
