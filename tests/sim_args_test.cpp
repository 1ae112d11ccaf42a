// The headless runner's command line and input script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/input_script.h"
#include "tools/sim/script.h"

namespace {

using sim::Options;

// sim::ParseArgs returns false and fills the message when it refuses the arguments.
bool Parse(const std::vector<std::string>& args, Options* o, std::string* error) {
  return sim::ParseArgs(args, o, error);
}

TEST(SimArgs, DefaultsWithoutArguments) {
  Options o;
  std::string error;
  ASSERT_TRUE(Parse({}, &o, &error));
  // The defaults are 600 frames and scene -1, with no directories and no object trace.
  EXPECT_EQ(o.frames, 600);
  EXPECT_EQ(o.scene, -1);
  EXPECT_TRUE(o.dataDir.empty());
  EXPECT_TRUE(o.saveDir.empty());
  EXPECT_FALSE(o.traceObjects);
}

TEST(SimArgs, EveryOptionIsRead) {
  Options o;
  std::string error;
  // Both "--opt value" and "--opt=value" are read. Repeated --set and --shot options accumulate in
  // the order given.
  ASSERT_TRUE(Parse(
      {"--data",  "d",      "--save=s",     "--frames",       "12",      "--scene",        "8",
       "--set",   "life=5", "--set",        "g_bestScore=-3", "--input", "in.txt",         "--shot",
       "3:a.png", "--shot", "10:dir/b.png", "--trace",        "t.jsonl", "--trace-objects"},
      &o, &error))
      << error;
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(o.saveDir, "s");
  EXPECT_EQ(o.frames, 12);
  EXPECT_EQ(o.scene, 8);
  ASSERT_EQ(o.settings.size(), 2u);
  // The name "life" is stored as g_life, while "g_bestScore" is kept as written. "speed" is
  // refused below, so only known names pass.
  EXPECT_EQ(o.settings[0].name, "g_life");
  EXPECT_EQ(o.settings[0].value, 5);
  EXPECT_EQ(o.settings[1].name, "g_bestScore");
  EXPECT_EQ(o.settings[1].value, -3);
  EXPECT_EQ(o.inputPath, "in.txt");
  ASSERT_EQ(o.shots.size(), 2u);
  // --shot takes frame:path, and the path may include a directory.
  EXPECT_EQ(o.shots[0].frame, 3);
  EXPECT_EQ(o.shots[0].path, "a.png");
  EXPECT_EQ(o.shots[1].frame, 10);
  EXPECT_EQ(o.shots[1].path, "dir/b.png");
  EXPECT_EQ(o.tracePath, "t.jsonl");
  EXPECT_TRUE(o.traceObjects);
}

TEST(SimArgs, RandomRecordedLogicOnlyRuns) {
  Options o;
  std::string error;
  ASSERT_TRUE(
      Parse({"--random", "7", "--record=r.txt", "--no-draw", "--progress", "1000"}, &o, &error))
      << error;
  EXPECT_EQ(o.randomSeed, 7);
  EXPECT_EQ(o.recordPath, "r.txt");
  EXPECT_TRUE(o.noDraw);
  EXPECT_EQ(o.progress, 1000);
  // A second parse with no arguments brings back seed -1 and drawing on. The reused Options
  // therefore keeps nothing from the earlier parse.
  ASSERT_TRUE(Parse({}, &o, &error));
  EXPECT_EQ(o.randomSeed, -1) << "no random input unless asked";
  EXPECT_FALSE(o.noDraw);
}

TEST(SimArgs, LevelFilesAreKeptPerRowInOrder) {
  Options o;
  std::string error;
  // Only the first '=' splits row from path, so "1=a=b.csv" gives row 1 and path "a=b.csv".
  ASSERT_TRUE(Parse({"--level", "1=a=b.csv", "--level=10=/tmp/x.csv"}, &o, &error)) << error;
  ASSERT_EQ(o.levels.size(), 2u);
  EXPECT_EQ(o.levels[0].row, 1);
  EXPECT_EQ(o.levels[0].path, "a=b.csv");
  EXPECT_EQ(o.levels[1].row, 10);
  EXPECT_EQ(o.levels[1].path, "/tmp/x.csv");
}

TEST(SimArgs, BadArgumentsAreRefusedWithAMessage) {
  // The refused cases cover a missing value, numbers that are not numbers or carry trailing text,
  // negative numbers, and a shot at frame 0 or with no path. They also cover a value given to a
  // flag, two input sources at once, --no-draw with a shot, an unknown or upper-case language, and
  // refused assist speeds.
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},
      {"stray"},
      {"--frames"},
      {"--frames", "ten"},
      {"--frames", "-1"},
      {"--frames", "5x"},
      {"--scene", ""},
      {"--set", "life"},
      {"--set", "speed=3"},
      {"--set", "life=many"},
      {"--shot", "a.png"},
      {"--shot", "0:a.png"},
      {"--shot", "3:"},
      {"--trace-objects=yes"},
      {"--data"},
      {"--level", "1"},
      {"--level", "x=a"},
      {"--level", "1="},
      {"--level", "-2=a"},
      {"--random", "-1"},
      {"--random", "x"},
      {"--input", "a.txt", "--random", "1"},
      {"--steer", "--random", "1"},
      {"--steer", "--input", "a.txt"},
      {"--no-draw", "--shot", "3:a.png"},
      {"--no-draw=1"},
      {"--record"},
      {"--lang"},
      {"--lang", "fr"},
      {"--lang=JA"},
      {"--assist-dash=1"},
      {"--assist-speed"},
      {"--assist-speed", "85"},
      {"--assist-speed", "50"},
      {"--assist-speed", "fast"},
  };
  for (const auto& args : cases) {
    Options o;
    // 77 differs from the default 600, so a parse that reset the options before failing would show
    // here.
    o.frames = 77;
    std::string error;
    EXPECT_FALSE(Parse(args, &o, &error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
    EXPECT_EQ(o.frames, 77) << "options untouched on failure";
  }
}

TEST(SimArgs, TheLanguageIsJapaneseUnlessToldAndAnUnknownOptionPointsToHelp) {
  Options o;
  std::string error;
  ASSERT_TRUE(Parse({}, &o, &error));
  EXPECT_FALSE(o.english);
  // Each --lang overrides the last; "ja" sets english back to false.
  ASSERT_TRUE(Parse({"--lang", "en"}, &o, &error)) << error;
  EXPECT_TRUE(o.english);
  ASSERT_TRUE(Parse({"--lang=ja"}, &o, &error)) << error;
  EXPECT_FALSE(o.english);
  // Assists are off unless asked for: the runner never reads options.txt.
  EXPECT_FALSE(o.assistDash);
  EXPECT_EQ(o.assistSpeed, 100);
  ASSERT_TRUE(Parse({"--assist-dash", "--assist-speed=70"}, &o, &error)) << error;
  EXPECT_TRUE(o.assistDash);
  EXPECT_EQ(o.assistSpeed, 70);
  EXPECT_FALSE(Parse({"--bogus"}, &o, &error));
  EXPECT_NE(error.find("--help"), std::string::npos) << error;
  // Every option the parser knows is in the usage text.
  for (const char* name :
       {"--data", "--save", "--frames", "--scene", "--level", "--set", "--input", "--random",
        "--steer", "--record", "--shot", "--no-draw", "--trace", "--trace-objects", "--progress",
        "--lang", "--assist-dash", "--assist-speed", "--help"}) {
    EXPECT_NE(std::string(sim::Usage()).find(name), std::string::npos) << name;
  }
}

TEST(SimScript, QuotedTextShowsNoRawBytes) {
  // Each case is wrapped in single quotes. Unprintable bytes, the quote and the backslash become
  // \xNN, each UTF-8 byte separately. Text past 40 characters is cut and ends with "...".
  const std::pair<std::string, std::string> kCases[] = {
      {"JUMP", "'JUMP'"},
      {std::string("a\0b", 3), "'a\\x00b'"},
      {"\x1b[2J", "'\\x1b[2J'"},
      {"\xe3\x81\x82", "'\\xe3\\x81\\x82'"},
      {"it's\\", "'it\\x27s\\x5c'"},
      {std::string(50, 'A'), "'" + std::string(40, 'A') + "...'"},
  };
  for (const auto& [text, quoted] : kCases) EXPECT_EQ(QuotedForMessage(text), quoted);
  // A binary file read as a script: the message holds printable bytes only.
  std::string binary;
  // Counting down from 255 puts every byte value into the script line.
  for (int i = 0; i < 256; ++i) binary.push_back(static_cast<char>(255 - i));
  C_inputscript s;
  std::string error;
  EXPECT_FALSE(s.parse("1 " + binary + "\n", &error));
  // Only printable ASCII, 0x20 to 0x7e, may reach the message.
  for (char c : error) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << static_cast<int>(c) << " in " << error;
}

TEST(SimArgs, KeyNamesGiveDirectInputCodes) {
  // Names match without regard to case, as "esc" and "x" show. An unknown name, an empty one or
  // "F0" gives -1.
  const std::vector<std::pair<std::string, int>> cases = {
      {"ESC", 1},     {"esc", 1}, {"Z", 44},     {"x", 45},   {"C", 46},     {"A", 30},
      {"S", 31},      {"Q", 16},  {"P", 25},     {"L", 38},   {"M", 50},     {"1", 2},
      {"9", 10},      {"0", 11},  {"SPACE", 57}, {"UP", 200}, {"DOWN", 208}, {"LEFT", 203},
      {"RIGHT", 205}, {"F1", 59}, {"F10", 68},   {"F12", 88}, {"ENTER", 28}, {"FOO", -1},
      {"", -1},       {"F0", -1}, {"?", -1},
  };
  for (const auto& [name, code] : cases) EXPECT_EQ(KeyCodeOfName(name), code) << name;
}

TEST(SimScript, RangesHoldTheirInputsInEveryFrame) {
  C_inputscript s;
  std::string error;
  ASSERT_TRUE(
      s.parse("# walk right, then jump while walking\n"
              "2-4 RIGHT\n"
              "4 X key:57   # both on frame 4\n"
              "\n"
              "6-6 pad:0 pad:7 click\n",
              &error))
      << error;
  const auto held = [&](int frame, int code) { return s.at(frame).keys[code] != 0; };
  EXPECT_FALSE(held(1, 205));
  EXPECT_TRUE(held(2, 205));
  EXPECT_TRUE(held(4, 205));
  EXPECT_FALSE(held(5, 205));
  EXPECT_TRUE(held(4, 45));
  EXPECT_TRUE(held(4, 57));
  EXPECT_FALSE(held(3, 45));
  EXPECT_EQ(s.at(6).pad, (1 << 0) | (1 << 7));
  EXPECT_EQ(s.at(6).buttons, 1);
  EXPECT_EQ(s.at(5).pad, 0);
  EXPECT_EQ(s.at(7).buttons, 0);
  int keysDown = 0;
  for (unsigned char k : s.at(4).keys) keysDown += k;
  // Frame 4 holds RIGHT from the range plus X and key 57, so exactly three keys are down.
  EXPECT_EQ(keysDown, 3);
}

TEST(SimScript, MouseStaysWhereItWasLastPut) {
  C_inputscript s;
  std::string error;
  ASSERT_TRUE(s.parse("3 mouse:100,50\n10-12 mouse:7,8 click\n", &error)) << error;
  // Before the first mouse token the pointer is at 0,0. After a token it stays there until the
  // next one, even past the script's last frame.
  const std::vector<std::pair<int, std::pair<int, int>>> cases = {
      {1, {0, 0}}, {3, {100, 50}}, {9, {100, 50}}, {10, {7, 8}}, {40, {7, 8}}};
  for (const auto& [frame, xy] : cases) {
    const FrameInput in = s.at(frame);
    EXPECT_EQ(in.mouseX, xy.first) << frame;
    EXPECT_EQ(in.mouseY, xy.second) << frame;
  }
}

TEST(SimScript, MistakesNameTheirLine) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"1 Z\n2 JUMP\n", "line 2"}, {"0 Z\n", "line 1"},
      {"5-3 Z\n", "line 1"},       {"x Z\n", "line 1"},
      {"1\n", "line 1"},           {"1 key:256\n", "line 1"},
      {"1 pad:32\n", "line 1"},    {"\n\n1 mouse:5\n", "line 3"},
      {"1 mouse:a,b\n", "line 1"}, {"1-2-3 Z\n", "line 1"},
  };
  for (const auto& [text, where] : cases) {
    C_inputscript s;
    // A null error pointer is accepted. This first script gives the failed parse something to
    // keep.
    ASSERT_TRUE(s.parse("1 Z\n", nullptr));
    std::string error;
    EXPECT_FALSE(s.parse(text, &error)) << text;
    EXPECT_NE(error.find(where), std::string::npos) << text << " -> " << error;
    EXPECT_EQ(s.at(1).keys[44], 1) << "a failed parse keeps the old script";
  }
}

}  // namespace
