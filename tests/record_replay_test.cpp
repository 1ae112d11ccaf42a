// Input scripts, their recording, the input sources the game reads through and
// the windowed game's command line.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/input.h"
#include "app/input_record.h"
#include "app/input_script.h"
#include "app/input_source.h"
#include "app/launch.h"
#include "platform/input.h"
#include "tests/test_support.h"

namespace {

// Collects the codes of held keys so that whole frames compare as sets.
std::set<int> Held(const FrameInput& in) {
  std::set<int> keys;
  for (int k = 0; k < kKeyCount; ++k)
    if (in.keys[k]) keys.insert(k);
  return keys;
}

// Builds a frame in which only the given keys are held, with the pad, buttons and mouse left at
// their defaults.
FrameInput Keys(std::initializer_list<int> codes) {
  FrameInput in;
  for (int c : codes) in.keys[c] = 1;
  return in;
}

TEST(InputScript, OverlappingAndUnorderedLinesGiveEveryInputHeld) {
  C_inputscript s;
  std::string error;
  // Ranges are inclusive and lines may come in any order. A later line for the same frame replaces
  // the mouse position.
  ASSERT_TRUE(
      s.parse("50-60 Z\n"
              "1-100 RIGHT\n"
              "55 X\n"
              "3 UP\n"
              "200 mouse:9,9\n"
              "70 mouse:1,2 click\n"
              "70 mouse:3,4   # the later line of a frame wins\n",
              &error))
      << error;
  struct Case {
    int frame;
    std::set<int> keys;
    int buttons, mouseX, mouseY;
  };
  // Keys hold only inside their ranges, and a click lasts only its frame (71 has none). The mouse
  // stays where it was last set, even at frame 5000.
  const std::vector<Case> cases = {
      {1, {KEY_RIGHT}, 0, 0, 0},
      {3, {KEY_RIGHT, KEY_UP}, 0, 0, 0},
      {50, {KEY_RIGHT, KEY_Z}, 0, 0, 0},
      {55, {KEY_RIGHT, KEY_Z, KEY_X}, 0, 0, 0},
      {60, {KEY_RIGHT, KEY_Z}, 0, 0, 0},
      {61, {KEY_RIGHT}, 0, 0, 0},
      {70, {KEY_RIGHT}, 1, 3, 4},
      {71, {KEY_RIGHT}, 0, 3, 4},
      {100, {KEY_RIGHT}, 0, 3, 4},
      {101, {}, 0, 3, 4},
      {200, {}, 0, 9, 9},
      {5000, {}, 0, 9, 9},
  };
  for (const Case& c : cases) {
    const FrameInput in = s.at(c.frame);
    EXPECT_EQ(Held(in), c.keys) << "frame " << c.frame;
    EXPECT_EQ(in.buttons, c.buttons) << "frame " << c.frame;
    EXPECT_EQ(in.mouseX, c.mouseX) << "frame " << c.frame;
    EXPECT_EQ(in.mouseY, c.mouseY) << "frame " << c.frame;
  }
  // The last frame is the highest frame any line names, here 200, although that line is not last.
  EXPECT_EQ(s.lastFrame(), 200);
}

TEST(InputScript, EveryKeyCodeHasANameThatReadsBack) {
  // Every code must read back from its own name. Codes without a name use the key:N form, as 250
  // shows.
  for (int code = 0; code < kKeyCount; ++code) {
    const std::string name = ScriptKeyName(code);
    C_inputscript s;
    std::string error;
    ASSERT_TRUE(s.parse("1 " + name + "\n", &error)) << code << ": " << error;
    EXPECT_EQ(Held(s.at(1)), std::set<int>{code}) << name;
  }
  EXPECT_EQ(ScriptKeyName(1), "ESC");
  EXPECT_EQ(ScriptKeyName(KEY_Z), "Z");
  EXPECT_EQ(ScriptKeyName(250), "key:250");
}

TEST(Recorder, StretchesMergeAndThePointerIsWrittenWhenItMoves) {
  std::vector<FrameInput> frames(9);
  // Index 0 is frame 1, so indexes 1..3 become frames 2-4.
  for (int f = 1; f <= 3; ++f) frames[static_cast<size_t>(f)] = Keys({KEY_RIGHT});
  frames[4] = Keys({KEY_RIGHT, KEY_X});
  frames[5].mouseX = frames[6].mouseX = frames[7].mouseX = frames[8].mouseX = 10;
  frames[5].mouseY = frames[6].mouseY = frames[7].mouseY = frames[8].mouseY = 20;
  frames[7].buttons = 3;  // the right button cannot be written and the game never reads it
  frames[8].pad = static_cast<int>(1u | (1u << 31));

  std::ostringstream out;
  C_recorder r(&out);
  for (const FrameInput& in : frames) r.add(in);
  r.add(FrameInput{});  // frame 10: the pointer goes home
  r.finish("end: here");
  // A line is written only where input changes. The pointer appears at frame 6, where it moved,
  // but not again until it returns home at frame 10. Buttons 3 is written as a plain click, and
  // pad bits are written by bit number.
  EXPECT_EQ(out.str(),
            "2-4 RIGHT\n"
            "5 X RIGHT\n"
            "6-7 mouse:10,20\n"
            "8 click\n"
            "9 pad:0 pad:31\n"
            "10 mouse:0,0\n"
            "# end: here\n");
  EXPECT_EQ(r.frames(), 10);

  C_inputscript back;
  std::string error;
  ASSERT_TRUE(back.parse(out.str(), &error)) << error;
  frames.push_back(FrameInput{});
  // Reading back loses the right button, so frame 8 compares with buttons 1.
  frames[7].buttons = 1;
  for (size_t f = 0; f < frames.size(); ++f) {
    const FrameInput in = back.at(static_cast<int>(f) + 1);
    EXPECT_EQ(Held(in), Held(frames[f])) << "frame " << f + 1;
    EXPECT_EQ(in.pad, frames[f].pad) << "frame " << f + 1;
    EXPECT_EQ(in.buttons, frames[f].buttons) << "frame " << f + 1;
    EXPECT_EQ(in.mouseX, frames[f].mouseX) << "frame " << f + 1;
  }
}

TEST(Recorder, AStretchIsWrittenAsSoonAsItEnds) {
  std::ostringstream out;
  C_recorder r(&out);
  for (int f = 0; f < 3; ++f) r.add(Keys({KEY_Z}));
  EXPECT_EQ(out.str(), "") << "still open";
  r.add(FrameInput{});
  // A stretch is written when a different frame arrives, not at finish.
  EXPECT_EQ(out.str(), "1-3 Z\n") << "a crash from here on still leaves the stretch";
}

// Counts its frames and holds Z on odd ones.
class CountingSource : public C_inputsource {
 public:
  FrameInput next() override {
    ++calls;
    FrameInput in;
    in.keys[KEY_Z] = calls % 2;
    // The pad carries the call count, so a read shows which call it came from.
    in.pad = calls;
    return in;
  }
  int calls = 0;
};

class InputSourceTest : public GameTest {
 protected:
  void TearDown() override {
    // Clearing the source keeps later tests reading the platform directly.
    SetInputSource(nullptr);
    GameTest::TearDown();
  }
};

TEST_F(InputSourceTest, WithoutASourceEveryReadAsksThePlatform) {
  fake::SetKey(KEY_Z, true);
  fake::SetPad(0x5);
  fake::SetMouse(7, 8, 1);
  TakeFrameInput();  // does nothing without a source
  unsigned char keys[kKeyCount] = {};
  ReadHeldKeys(keys);
  EXPECT_EQ(keys[KEY_Z], 1);
  fake::SetKey(KEY_Z, false);
  ReadHeldKeys(keys);
  EXPECT_EQ(keys[KEY_Z], 0) << "read again, not latched";
  EXPECT_EQ(ReadPadBits(), 0x5);
  int x = 0, y = 0;
  ReadMousePos(&x, &y);
  // Packing x * 1000 + y checks both coordinates at once: 7 * 1000 + 8 = 7008.
  EXPECT_EQ(x * 1000 + y, 7008);
  EXPECT_EQ(ReadMouseButtons(), 1);
}

TEST_F(InputSourceTest, ASourceIsAskedOnceAFrameAndEveryReadAgrees) {
  CountingSource source;
  SetInputSource(&source);
  for (int frame = 1; frame <= 3; ++frame) {
    TakeFrameInput();
    for (int read = 0; read < 2; ++read) {
      unsigned char keys[kKeyCount] = {};
      ReadHeldKeys(keys);
      EXPECT_EQ(keys[KEY_Z], frame % 2) << frame;
      EXPECT_EQ(ReadPadBits(), frame) << frame;
    }
  }
  // Two reads per frame agree, and the source was asked exactly once per TakeFrameInput.
  EXPECT_EQ(source.calls, 3);
}

TEST_F(InputSourceTest, AReplayReadsOnlyEscapeFromTheKeyboard) {
  C_inputscript script;
  ASSERT_TRUE(script.parse("1-2 Z pad:7 mouse:30,40\n3 click\n", nullptr));
  // The second argument true keeps the live keyboard's Escape; false in the headless runner below
  // reads no keyboard at all.
  C_scriptinput replay(&script, true);
  SetInputSource(&replay);
  fake::SetKey(KEY_X, true);  // the player's hands are ignored...
  fake::SetPad(0x2);
  fake::SetMouse(500, 300, 1);
  TakeFrameInput();
  ReadKeyboard();
  ReadPad();
  EXPECT_EQ(g_keyCount[KEY_Z], 1);
  EXPECT_EQ(g_keyCount[KEY_X], 0);
  // The script's pad:7 means bit 7, that is 128, and mouse:30,40 packs to 30040.
  EXPECT_EQ(ReadPadBits(), 1 << 7);
  EXPECT_EQ(ReadMouseButtons(), 0);
  int x = 0, y = 0;
  ReadMousePos(&x, &y);
  EXPECT_EQ(x * 1000 + y, 30040);

  fake::SetKey(KEY_ESCAPE, true);  // ...except Escape, which ends the replay at once
  TakeFrameInput();
  ReadKeyboard();
  EXPECT_EQ(g_keyCount[KEY_ESCAPE], 0) << "the game never sees it: it does not ask";
  EXPECT_TRUE(LiveEscapeHeld());
  // The script still holds Z on frame 2, so its counter reaches 2 while Escape is only reported
  // through LiveEscapeHeld.
  EXPECT_EQ(g_keyCount[KEY_Z], 2);
  TakeFrameInput();
  EXPECT_EQ(ReadMouseButtons(), 1);
  EXPECT_EQ(InputFramesTaken(), 3);

  C_scriptinput headless(&script, false);  // the runner: no keyboard at all
  SetInputSource(&headless);
  TakeFrameInput();
  ReadKeyboard();
  EXPECT_EQ(g_keyCount[KEY_ESCAPE], 0);
  EXPECT_FALSE(LiveEscapeHeld());
}

TEST_F(InputSourceTest, ARecordingHoldsWhatTheGameReadAndEscapeEndsIt) {
  GameStartup(dir_.path(), dir_.path());
  std::ostringstream out;
  C_recorder recorder(&out);
  C_liveinput live;
  C_recordinput recording(&live, &recorder);
  SetInputSource(&recording);
  const std::vector<std::vector<int>> held = {{KEY_Z}, {KEY_Z}, {}, {KEY_LEFT, KEY_X}, {}};
  for (const auto& keys : held) {
    for (int k : keys) fake::SetKey(k, true);
    EXPECT_EQ(GameFrame(), FrameResult::Continue);
    for (int k : keys) fake::SetKey(k, false);
  }
  // Escape asks; up to "quit" and confirm: the recording holds the answer too.
  const std::vector<int> answer = {KEY_ESCAPE, KEY_UP, KEY_Z};
  for (size_t i = 0; i < answer.size(); ++i) {
    fake::SetKey(answer[i], true);
    EXPECT_EQ(GameFrame(), i + 1 < answer.size() ? FrameResult::Continue : FrameResult::Quit);
    fake::SetKey(answer[i], false);
  }
  recorder.finish("end");
  // Empty frames 3 and 5 leave no line, and the Escape, the move and the confirm of the question
  // are written like any keys.
  EXPECT_EQ(out.str(), "1-2 Z\n4 X LEFT\n6 ESC\n7 UP\n8 Z\n# end\n");
  EXPECT_EQ(recorder.frames(), 8);
}

// The browser's on-screen controls: each presses the key its action has now; a
// tap between two frames is one frame's press; a recording keeps them as keys,
// and a replay hears none of them.
TEST_F(InputSourceTest, TouchControlsPressTheAssignedKeysAndARecordingKeepsThem) {
  GameStartup(dir_.path(), dir_.path());
  const auto frame = [](int held, int pressed) {
    fake::SetTouch(held, pressed);
    TakeFrameInput();
    ReadKeyboard();
  };
  // Touch buttons press the key their action has at read time: jump gives KEY_X at first and KEY_S
  // after reassignment.
  frame(plat::kTouchRight | plat::kTouchJump, 0);
  frame(plat::kTouchRight | plat::kTouchJump, 0);
  EXPECT_EQ(g_keyCount[KEY_RIGHT], 2);
  EXPECT_EQ(g_keyCount[KEY_X], 2);
  g_actionKey[ACT_JUMP] = KEY_S;  // reassigned: the jump button follows
  frame(plat::kTouchJump, 0);
  EXPECT_EQ(g_keyCount[KEY_X], 0);
  EXPECT_EQ(g_keyCount[KEY_S], 1);
  EXPECT_EQ(g_keyCount[KEY_RIGHT], 0);
  // The second argument is a tap, counted for one frame only.
  frame(0, plat::kTouchAttack);  // down and up again before the frame
  EXPECT_EQ(g_keyCount[KEY_Z], 1);
  frame(0, 0);
  EXPECT_EQ(g_keyCount[KEY_Z], 0) << "a tap is taken once";

  std::ostringstream out;
  C_recorder recorder(&out);
  C_liveinput live;
  C_recordinput recording(&live, &recorder);
  SetInputSource(&recording);
  frame(plat::kTouchLeft | plat::kTouchPause, 0);
  frame(plat::kTouchDown, plat::kTouchAttack);
  recorder.finish("end");
  // A recording writes touch as keys: pause as C and attack as Z, the keys those actions use here.
  EXPECT_EQ(out.str(), "1 C LEFT\n2 Z DOWN\n# end\n");

  C_inputscript script;
  ASSERT_TRUE(script.parse("", nullptr));
  C_scriptinput replay(&script, true);
  SetInputSource(&replay);
  // A replay ignores touch, so neither key is counted.
  frame(plat::kTouchJump, plat::kTouchAttack);
  EXPECT_EQ(g_keyCount[KEY_S], 0);
  EXPECT_EQ(g_keyCount[KEY_Z], 0);
}

TEST(LaunchArgs, RecordAndReplayAreReadAndMistakesRefused) {
  struct Good {
    std::vector<std::string> args;
    std::string record, replay;
    bool help;
  };
  // Both "--opt value" and "--opt=value" are accepted, and options may come in any order.
  const std::vector<Good> good = {
      {{}, "", "", false},
      {{"--record", "run.txt"}, "run.txt", "", false},
      {{"--replay=old.txt"}, "", "old.txt", false},
      {{"--replay", "a", "--record", "b"}, "b", "a", false},
      {{"-h"}, "", "", true},
  };
  for (const Good& g : good) {
    LaunchOptions o;
    std::string error;
    ASSERT_TRUE(ParseLaunchArgs(g.args, &o, &error)) << error;
    EXPECT_EQ(o.recordPath, g.record);
    EXPECT_EQ(o.replayPath, g.replay);
    EXPECT_EQ(o.help, g.help);
  }
  // A missing or empty value, an unknown option, a stray word and a value on --help are all
  // refused.
  const std::vector<std::vector<std::string>> bad = {
      {"--record"}, {"--record="}, {"--replay", ""}, {"--bogus"}, {"stray"}, {"--help=yes"},
  };
  for (const auto& args : bad) {
    LaunchOptions o;
    o.recordPath = "kept";
    std::string error;
    EXPECT_FALSE(ParseLaunchArgs(args, &o, &error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    // On failure the options keep their earlier values, and the error is a single line.
    EXPECT_EQ(o.recordPath, "kept");
  }
  std::string error;
  LaunchOptions o;
  EXPECT_FALSE(ParseLaunchArgs({"--bogus"}, &o, &error));
  // An unknown option's error points to --help, and the usage text names all three options.
  EXPECT_NE(error.find("--help"), std::string::npos) << error;
  for (const char* name : {"--record", "--replay", "--help"})
    EXPECT_NE(std::string(LaunchUsage()).find(name), std::string::npos) << name;
}

}  // namespace
