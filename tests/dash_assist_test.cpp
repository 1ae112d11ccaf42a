// The hold-to-dash assist: which frames of a held direction it turns into the
// dash's double tap, and a run recorded through it on a real player (dashes
// again after a bump and a landing, never taps in the air, and the recording
// replays the same with the assist off).
#include "app/dash_assist.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/input.h"
#include "app/input_record.h"
#include "app/input_script.h"
#include "app/input_source.h"
#include "app/run_assists.h"
#include "player/kikuo.h"
#include "tests/hazard_fixture.h"

namespace {

// Frame by frame, one character each. Input: R right held, L left, B both,
// S right with the spare action, - nothing. View: r ready to dash right, w the
// same with a first tap waiting, l ready left, a neither (in the air, dashing).
// Output as the game sees it: R, L, B, S, - as given; '.' right let go, ','
// left let go, 's' the spare held with right let go.
FrameInput InputOf(char c) {
  FrameInput in;
  if (c == 'R' || c == 'B' || c == 'S') in.keys[KEY_RIGHT] = 1;
  if (c == 'L' || c == 'B') in.keys[KEY_LEFT] = 1;
  if (c == 'S') in.keys[KEY_A] = 1;  // the spare action's default key
  return in;
}

DashView ViewOf(char c) {
  DashView v;
  v.side[1].ready = c == 'r' || c == 'w';
  v.side[1].windowOpen = c == 'w';
  v.side[0].ready = c == 'l';
  return v;
}

char OutputOf(char given, const FrameInput& in) {
  const bool r = in.keys[KEY_RIGHT], l = in.keys[KEY_LEFT], spare = in.keys[KEY_A];
  if (spare) return r ? 'S' : 's';
  if (r && l) return 'B';
  if (r) return 'R';
  if (l) return 'L';
  if (given == 'R') return '.';
  if (given == 'L') return ',';
  return '-';
}

std::string Assisted(const std::string& input, const std::string& view) {
  C_dashassist assist;
  std::string out;
  for (size_t i = 0; i < input.size(); ++i) {
    FrameInput in = InputOf(input[i]);
    assist.apply(&in, ViewOf(view[i]));
    out += OutputOf(input[i], in);
  }
  return out;
}

std::string Times(int n, const std::string& s) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

class DashAssistTest : public ::testing::Test {
 protected:
  void SetUp() override { DefaultKeyConfig(); }
  void TearDown() override { DefaultKeyConfig(); }
};

TEST_F(DashAssistTest, AHeldDirectionBecomesTheDoubleTapOnlyWhereADashCanStart) {
  constexpr int kHold = C_dashassist::kHoldFrames;
  ASSERT_EQ(kHold, 15);
  const struct {
    const char* what;
    std::string input, view, out;
  } kCases[] = {
      {"held standing: after a moment, let go and pressed twice; again while no dash came",
       Times(36, "R"), Times(36, "r"), Times(14, "R") + ".R.R" + Times(14, "R") + ".R.R"},
      {"in the air or already dashing: never", Times(40, "R"), Times(40, "a"), Times(40, "R")},
      {"a first tap waiting: one more press", Times(16, "R"), Times(14, "r") + "ww",
       Times(14, "R") + ".R"},
      {"with the spare action: at once", Times(4, "S"), Times(4, "r"), "sSsS"},
      {"let go during the taps: the player's own input from then on", Times(15, "R") + "-RRR",
       Times(19, "r"), Times(14, "R") + ".-RRR"},
      {"both ways held stands still: no dash meant", Times(20, "B"), Times(20, "r"),
       Times(20, "B")},
      {"left as right", Times(18, "L"), Times(18, "l"), Times(14, "L") + ",L,L"},
      {"a moment means unbroken: a frame off the ground starts it again", Times(30, "R"),
       Times(10, "r") + "a" + Times(19, "r"), Times(25, "R") + ".R.R" + "R"},
      {"ready the other way only", Times(20, "R"), Times(20, "l"), Times(20, "R")},
  };
  for (const auto& c : kCases) {
    ASSERT_EQ(c.input.size(), c.view.size()) << c.what;
    EXPECT_EQ(Assisted(c.input, c.view), c.out) << c.what;
  }
}

TEST_F(DashAssistTest, APadDirectionAndAReassignedKeyAreLetGoTooAndNothingElseIs) {
  g_actionKey[ACT_RIGHT] = KEY_S;  // right moved to S; the right arrow now means nothing
  C_dashassist assist;
  std::vector<int> padRight, keyS, others;
  for (int f = 1; f <= 18; ++f) {
    FrameInput in;
    in.pad = 1 << 2 | 1 << 6;  // right on the pad (bit 2), jump held too (bit 6)
    in.keys[KEY_S] = 1;
    in.keys[KEY_RIGHT] = 1;
    in.keys[KEY_X] = 1;
    assist.apply(&in, ViewOf('r'));
    padRight.push_back((in.pad >> 2) & 1);
    keyS.push_back(in.keys[KEY_S]);
    others.push_back(in.keys[KEY_RIGHT] + in.keys[KEY_X] + ((in.pad >> 6) & 1));
  }
  const std::vector<int> taps = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1};
  EXPECT_EQ(padRight, taps);
  EXPECT_EQ(keyS, taps);
  EXPECT_EQ(others, std::vector<int>(18, 3));
}

// A real player on the fixture's floor, running from the start, steered by a
// script through the assist and a recorder.
class HoldToDashRunTest : public HazardTest {
 protected:
  struct State {
    double x, y, vx, vy, speed;
    int rightDash, standing;
    bool operator==(const State& o) const {
      return x == o.x && y == o.y && vx == o.vx && vy == o.vy && speed == o.speed &&
             rightDash == o.rightDash && standing == o.standing;
    }
  };
  void TearDown() override {
    SetInputSource(nullptr);
    ForgetRunAssists();
    HazardTest::TearDown();
  }
  // Runs `frames` frames from a fresh start with input from `source`.
  static std::vector<State> Play(C_inputsource* source, int frames) {
    for (C_obj* o : g_objList)
      if (o != &g_mapObject && o != &g_haikeiObject) delete o;
    g_objList.clear();
    g_scrollX = g_scrollY = 0.0;
    for (auto& c : g_keyCount) c = 0;
    for (auto& c : g_padCount) c = 0;
    auto* p = new C_kikuo(256.0, kFloorY - 1);  // standing on the floor
    for (C_obj* o : std::vector<C_obj*>(g_objList.begin(), g_objList.end())) {
      g_objList.remove(o);
      delete o;  // the countdown: this run starts at "GO!"
    }
    AddFront(p);
    g_player = p;
    g_stagePhase = 0;
    g_mainState = 1;
    SetInputSource(source);
    std::vector<State> states;
    for (int f = 1; f <= frames; ++f) {
      TakeFrameInput();
      ReadKeyboard();
      ReadPad();
      Frame();
      states.push_back({p->x, p->y, p->vx, p->vy, p->speed, p->rightDash, p->standing});
    }
    SetInputSource(nullptr);
    return states;
  }
};

TEST_F(HoldToDashRunTest, DashesAgainAfterABumpAndALandingAndTheRecordingReplaysWithItOff) {
  Wall(24, kFloorRow - 1);  // one cell high: a bump on the ground, jumped over after
  C_inputscript script;
  std::string error;
  ASSERT_TRUE(script.parse("1-300 RIGHT\n150-200 X\n", &error)) << error;
  constexpr int kFrames = 300;

  C_scriptinput plain(&script, false);
  const std::vector<State> unassisted = Play(&plain, kFrames);
  for (const State& s : unassisted) ASSERT_NE(s.rightDash, 100) << "a held key alone never dashes";

  C_scriptinput scripted(&script, false);
  const bool on = true;
  C_dashassistinput assisted(&scripted, &on);
  std::ostringstream recording;
  C_recorder recorder(&recording);
  C_recordinput recordingSource(&assisted, &recorder);
  const std::vector<State> run = Play(&recordingSource, kFrames);
  recorder.finish("end");

  // Dashing, stopped by the wall, in the air over it, and dashing again after landing.
  std::vector<std::string> phases;
  for (const State& s : run) {
    const std::string phase = s.rightDash == 100 ? "dash" : !s.standing ? "air" : "walk";
    if (phases.empty() || phases.back() != phase) phases.push_back(phase);
  }
  EXPECT_EQ(phases, (std::vector<std::string>{"walk", "dash", "walk", "air", "walk", "dash"}));

  // Every frame the assist let go of the held key came after a frame standing.
  C_inputscript recorded;
  ASSERT_TRUE(recorded.parse(recording.str(), &error)) << error;
  int letGo = 0;
  for (int f = 2; f <= kFrames; ++f) {
    if (recorded.at(f).keys[KEY_RIGHT]) continue;
    ++letGo;
    EXPECT_EQ(run[f - 2].standing, 1) << "frame " << f;
    EXPECT_NE(run[f - 2].rightDash, 100) << "frame " << f;
  }
  // The first dash needs one more press (the start's own press still waits for
  // its second), the one after the landing a whole double tap.
  EXPECT_EQ(letGo, 1 + 2);

  // The recording holds the taps: played back with no assist, the same run.
  C_scriptinput replay(&recorded, false);
  const std::vector<State> replayed = Play(&replay, kFrames);
  ASSERT_EQ(replayed.size(), run.size());
  for (size_t i = 0; i < run.size(); ++i) ASSERT_TRUE(replayed[i] == run[i]) << "frame " << i + 1;
}

}  // namespace
