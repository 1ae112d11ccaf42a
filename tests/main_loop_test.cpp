#include "app/main_loop.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/game.h"
#include "app/input.h"
#include "tests/test_support.h"
#include "world/map.h"

namespace {

// An object that runs a hook in its update and reports its destruction.
class Hooked : public Probe {
 public:
  Hooked(const std::string& n, int* destroyed) : Probe(n), destroyed_(destroyed) {}
  ~Hooked() override {
    if (destroyed_) ++*destroyed_;
  }
  void update() override {
    Probe::update();
    if (hook) hook(this);
  }
  std::function<void(Hooked*)> hook;

 private:
  int* destroyed_;
};

void RunFrame() {
  UpdateAll();
  DrawAll();
  RetireObjects();
}

bool Contains(const C_obj* o) {
  for (const C_obj* p : g_objList)
    if (p == o) return true;
  return false;
}

using MainLoopTest = GameTest;

TEST_F(MainLoopTest, RetiredObjectIsSkippedThenDestroyedAtEndOfNextFrame) {
  int destroyed = 0;
  auto* o = new Hooked("a", &destroyed);
  o->hook = [](Hooked* self) { self->lifeState = 2; };
  AddFront(o);
  RunFrame();
  EXPECT_EQ(o->updates, 1);
  EXPECT_EQ(o->draws, 0);
  EXPECT_EQ(o->lifeState, 3);
  EXPECT_EQ(destroyed, 0);
  EXPECT_TRUE(Contains(o));
  RunFrame();
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(g_objList.empty());
}

TEST_F(MainLoopTest, SortsAreStableAndOrderedByTheirKeys) {
  // Listed front to back: c, b, a. Update keys ascending, draw keys descending;
  // ties keep the order the previous pass left.
  AddFront(new Probe("a", 1, 5));
  AddFront(new Probe("b", 0, 5));
  AddFront(new Probe("c", 0, 9));
  UpdateAll();
  EXPECT_EQ(Probe::log, "u:c u:b u:a ");
  Probe::log.clear();
  DrawAll();
  EXPECT_EQ(Probe::log, "d:c d:b d:a ");
}

TEST_F(MainLoopTest, ObjectsAddedDuringUpdateJoinAtFrontNextFrameAtBackAtOnce) {
  Probe* front = nullptr;
  Probe* back = nullptr;
  auto* spawner = new Hooked("spawner", nullptr);
  spawner->hook = [&](Hooked* self) {
    if (self->updates != 1) return;
    front = new Probe("front");
    back = new Probe("back");
    AddFront(front);
    AddBack(back);
  };
  AddFront(spawner);
  RunFrame();
  EXPECT_EQ(front->updates, 0);
  EXPECT_EQ(front->draws, 1);
  EXPECT_EQ(back->updates, 1);
  EXPECT_EQ(back->draws, 1);
  RunFrame();
  EXPECT_EQ(front->updates, 1);
}

TEST_F(MainLoopTest, UnloadKeepsOnlyTheLastFeedoutAndDestroysTheRest) {
  int destroyed = 0;
  auto* first = new Hooked("feedout", &destroyed);
  auto* last = new Hooked("feedout", &destroyed);
  AddBack(first);
  AddBack(new Hooked("feedout2", &destroyed));  // a longer name is not the word
  AddBack(&g_mapObject);
  AddBack(last);
  AddBack(&g_haikeiObject);
  UnloadScene();
  ASSERT_EQ(g_objList.size(), 1u);
  EXPECT_EQ(g_objList.front(), last);
  EXPECT_EQ(destroyed, 2);
}

TEST_F(MainLoopTest, LoadSceneResetsCameraAndStageState) {
  FillSceneTable();
  g_sceneNo = 1;  // the 40-row stage: camera at the bottom-left corner
  g_scrollX = 77;
  g_stagePhase = 3;
  g_timeUp = 1;
  g_storyStep = 4;
  g_portraitLeft = {10, 3};
  LoadScene();
  EXPECT_EQ(g_scrollX, 0.0);
  EXPECT_EQ(g_scrollY, 896.0);
  EXPECT_EQ(g_stagePhase, 0);
  EXPECT_EQ(g_timeUp, 0);
  EXPECT_EQ(g_storyStep, 0);
  EXPECT_EQ(g_portraitLeft.fade, 0);
  ASSERT_EQ(g_objList.size(), 2u);
  EXPECT_EQ(g_objList.front(), &g_haikeiObject);
  EXPECT_EQ(g_objList.back(), &g_mapObject);
  // No level file in the empty data folder: reported, and the scene runs on.
  ASSERT_EQ(fake::CallsOf(fake::Op::Log).size(), 1u);
  EXPECT_EQ(fake::CallsOf(fake::Op::Log)[0].text, "read errer\n");
}

TEST_F(MainLoopTest, FrameStepsLoadRunUnloadAndEscapeEndsWithoutPresent) {
  GameStartup(dir_.path(), dir_.path());
  EXPECT_EQ(GameFrame(), FrameResult::Continue);  // load
  EXPECT_EQ(g_mainState, 1);
  EXPECT_EQ(GameFrame(), FrameResult::Continue);  // run
  EXPECT_EQ(g_mainState, 1);
  g_mainState = 2;
  EXPECT_EQ(GameFrame(), FrameResult::Continue);  // unload
  EXPECT_EQ(g_mainState, 0);
  EXPECT_EQ(fake::CallsOf(fake::Op::Present).size(), 3u);
  fake::SetKey(KEY_ESCAPE, true);
  EXPECT_EQ(GameFrame(), FrameResult::Quit);
  EXPECT_EQ(fake::CallsOf(fake::Op::Present).size(), 3u);
  fake::SetKey(KEY_ESCAPE, false);
  fake::SetQuit(true);
  EXPECT_EQ(GameFrame(), FrameResult::Quit);
  GameShutdown();
}

}  // namespace
