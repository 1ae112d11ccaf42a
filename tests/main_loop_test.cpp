/*
 * Checks the frame loop over g_objList. It covers update and draw order, late joiners, retiring
 * and destroying objects, and scene unload and load. It also covers the GameFrame state steps,
 * restarts that replay alike, and running with drawing off. RunFrame repeats one frame as these
 * tests expect it: update, then draw, then retire. Hooked lets a test act from inside the update
 * pass and count deletions.
 */
#include "app/main_loop.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/game.h"
#include "app/input.h"
#include "app/input_script.h"
#include "app/input_source.h"
#include "platform/headless.h"
#include "screens/quit_ask.h"
#include "tests/test_support.h"
#include "world/map.h"

namespace {

// An object that runs a hook in its update and reports its destruction.
class Hooked : public Probe {
 public:
  // A null counter means destruction is not counted.
  Hooked(const std::string& n, int* destroyed) : Probe(n), destroyed_(destroyed) {}
  ~Hooked() override {
    if (destroyed_) ++*destroyed_;
  }
  // The count rises before the hook runs, so a hook can act on the first update alone by testing
  // updates == 1.
  void update() override {
    Probe::update();
    if (hook) hook(this);
  }
  std::function<void(Hooked*)> hook;

 private:
  int* destroyed_;
};

// The order matters: an object retired in update is skipped by the draw in the same frame and only
// handled by the retire step.
void RunFrame() {
  UpdateAll();
  DrawAll();
  RetireObjects();
}

// Compares by address, so it still works after the object's state has changed.
bool Contains(const C_obj* o) {
  for (const C_obj* p : g_objList)
    if (p == o) return true;
  return false;
}

using MainLoopTest = GameTest;

// Frame 1: the update sets lifeState 2, the draw skips it, and by the end of the frame it reads 3
// yet is still listed. Frame 2's retire deletes it.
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
  // Traced: update keys a=1, b=0, c=0 give c, b, a, with the c/b tie kept in list order. Draw keys
  // c=9, b=5, a=5 give c first, then b before a, as the update pass left them.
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
  // Runs only on the first update, so the second frame adds nothing.
  spawner->hook = [&](Hooked* self) {
    if (self->updates != 1) return;
    front = new Probe("front");
    back = new Probe("back");
    AddFront(front);
    AddBack(back);
  };
  AddFront(spawner);
  RunFrame();
  // AddFront puts the object where the running update pass has already been, so it only updates
  // next frame. AddBack lands ahead of the pass, so it updates at once. Both are drawn in the same
  // frame.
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
  // The two global objects leave the list uncounted, since they are not Hooked. The first feedout
  // and feedout2 are deleted, giving 2.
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
  // 896 is 40 rows of 32 pixels, 1280, less 384, which puts the camera's top edge that far down.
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
  // The load lists the background first and the map last.
  ASSERT_EQ(g_objList.size(), 2u);
  EXPECT_EQ(g_objList.front(), &g_haikeiObject);
  EXPECT_EQ(g_objList.back(), &g_mapObject);
  // No level file in the empty data folder: reported, and the scene runs on.
  ASSERT_EQ(fake::CallsOf(fake::Op::Log).size(), 1u);
  EXPECT_EQ(fake::CallsOf(fake::Op::Log)[0].text, "read errer\n");
}

TEST_F(MainLoopTest, FrameStepsLoadRunUnloadEscapeAsksAndTheCloseButtonQuitsAtOnce) {
  // g_mainState steps 0 (load) to 1, stays 1 while running, and goes from 2 (unload) back to 0;
  // each of these frames presents once.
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
  // Escape opens the quit question and the frame still presents. The close button returns Quit
  // before any present, so the count stays 4.
  EXPECT_EQ(GameFrame(), FrameResult::Continue) << "Escape asks first";
  EXPECT_TRUE(QuitAskOpen());
  EXPECT_EQ(fake::CallsOf(fake::Op::Present).size(), 4u);
  fake::SetKey(KEY_ESCAPE, false);
  fake::SetQuit(true);  // the window's close button does not ask
  EXPECT_EQ(GameFrame(), FrameResult::Quit);
  EXPECT_EQ(fake::CallsOf(fake::Op::Present).size(), 4u);
  GameShutdown();
}

TEST_F(MainLoopTest, ARestartReplaysTheSameFramesWithNoKeyStillHeld) {
  dir_.Write("csv/move1.csv", PlayerOnAFloor());
  GameStartup(dir_.path(), dir_.path());
  C_inputscript script;
  std::string error;
  // Runs after the countdown and ends with Z and RIGHT held: their counters
  // must not reach the replay.
  ASSERT_TRUE(script.parse("1-200 RIGHT\n150-160 X\n190-200 Z\n", &error)) << error;
  std::string ends[2];
  for (std::string& end : ends) {
    // Restarting straight into scene 2 must empty the list and return to the load step.
    GameRestart(2);
    EXPECT_TRUE(g_objList.empty());
    EXPECT_EQ(g_mainState, 0);
    EXPECT_EQ(g_keyCount[KEY_RIGHT], 0);
    EXPECT_EQ(g_keyCount[KEY_Z], 0);
    C_scriptinput input(&script, false);
    SetInputSource(&input);
    for (int f = 0; f < 200; ++f) GameFrame();
    SetInputSource(nullptr);
    end = EndStateText(200);
    EXPECT_GT(g_keyCount[KEY_Z], 0);
    // These change what a run leaves behind; the two end states must still match.
    g_life = 3;  // as a hurt run leaves it
    g_screenShake = 2.0;
  }
  EXPECT_EQ(ends[0], ends[1]);
  EXPECT_EQ(ends[0].find("player=none"), std::string::npos) << ends[0];
  EXPECT_EQ(ends[0].find("player=80,"), std::string::npos) << "the player never moved";
  GameShutdown();
}

TEST_F(MainLoopTest, WithDrawingOffTheFakeRecordsNoPicturesButSoundsAndLogs) {
  GameStartup(dir_.path(), dir_.path());
  // With drawing off, sounds and log lines are still recorded, but no picture, fill, text, clear
  // or present call is.
  plat::SetDrawing(false);
  GameFrame();  // the title: no level file, a log line
  EXPECT_EQ(fake::CallsOf(fake::Op::Log).size(), 1u);
  dir_.Write("csv/move1.csv", PlayerOnAFloor());
  GameRestart(2);
  for (int f = 0; f < 100; ++f) GameFrame();  // the countdown's beats
  EXPECT_FALSE(fake::CallsOf(fake::Op::SoundPlay).empty());
  for (fake::Op op : {fake::Op::Clear, fake::Op::DrawPicture, fake::Op::DrawRota, fake::Op::FillBox,
                      fake::Op::DrawString, fake::Op::Present}) {
    EXPECT_TRUE(fake::CallsOf(op).empty()) << static_cast<int>(op);
  }
  plat::SetDrawing(true);
  // The first frame with drawing back on records one clear, one present, and the floor and player
  // pictures.
  GameFrame();
  EXPECT_EQ(fake::CallsOf(fake::Op::Clear).size(), 1u);
  EXPECT_FALSE(fake::CallsOf(fake::Op::DrawPicture).empty()) << "the floor";
  EXPECT_FALSE(fake::CallsOf(fake::Op::DrawRota).empty()) << "the player";
  EXPECT_EQ(fake::CallsOf(fake::Op::Present).size(), 1u);
  GameShutdown();
}

}  // namespace
