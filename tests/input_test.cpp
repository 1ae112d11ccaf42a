/*
 * Checks how per-frame hold counts from the keyboard and the pad combine into one count per
 * action, how a pad entry past the counters is handled, and how the key config file is saved,
 * loaded and rejected. Each frame is set up through the fakes, then ReadKeyboard and ReadPad run
 * in that order, and results are read back through actionCount and the g_action* tables.
 */
#include "app/input.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/encoding.h"
#include "screens/notice.h"
#include "tests/test_support.h"

namespace {

using InputTest = GameTest;

constexpr int kButton4 = 1 << 7;  // carries ACT_ATTACK by default

// One frame: the keyboard is read before the pad, the order the merge cases below are written for.
void Step(bool zHeld, bool button4Held) {
  fake::SetKey(KEY_Z, zHeld);
  fake::SetPad(button4Held ? kButton4 : 0);
  ReadKeyboard();
  ReadPad();
}

// Each case: per frame, whether Z and pad button 4 are held, and the
// ACT_ATTACK counts expected frame by frame.
struct MergeCase {
  const char* what;
  std::vector<std::pair<bool, bool>> frames;  // {Z, button 4}
  std::vector<int> counts;
};

// The braces pick vector's count-and-value constructor, because a size_t cannot convert to a pair,
// so this yields n copies of {z, b}.
std::vector<std::pair<bool, bool>> Repeat(int n, bool z, bool b) {
  return {static_cast<size_t>(n), {z, b}};
}
std::vector<std::pair<bool, bool>> Cat(std::vector<std::pair<bool, bool>> a,
                                       const std::vector<std::pair<bool, bool>>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(InputTest, KeyAndPadCountersMergeIntoTheAction) {
  // Traced: ten frames of button 4 take the pad count to 10; with Z added the key count is 1
  // against 11, so 11 wins. Ten frames of Z give 10, and the button then counts on to 11 and 12.
  // In the last case the button alone reaches 3, both together give 4, and once it is released Z's
  // own count, 2, shows.
  const MergeCase cases[] = {
      {"key alone counts up and drops to 0",
       Cat(Repeat(3, true, false), Repeat(1, false, false)),
       {1, 2, 3, 0}},
      {"button then key: the larger count wins",
       Cat(Repeat(10, false, true), Repeat(2, true, true)),
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"key then button: the pad counts on from the merged value",
       Cat(Repeat(10, true, false), Repeat(2, true, true)),
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"button released while key held: the key's own count",
       Cat(Cat(Repeat(3, false, true), Repeat(1, true, true)), Repeat(1, true, false)),
       {1, 2, 3, 4, 2}},
  };
  for (const MergeCase& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto& k : g_keyCount) k = 0;
    for (auto& p : g_padCount) p = 0;
    std::vector<int> got;
    for (auto [z, b] : c.frames) {
      Step(z, b);
      got.push_back(actionCount(ACT_ATTACK));
    }
    EXPECT_EQ(got, c.counts);
  }
}

TEST_F(InputTest, PadEntryOutsideTheCountersReadsMinusOneAndIsNotMerged) {
  // Pad bit 20 lies past the pad counters, so the action must read -1, no counter may change, and
  // exactly one log line is written.
  g_actionPad[ACT_JUMP] = 20;
  std::int32_t before[kPadBits];
  fake::SetKey(KEY_X, true);
  ReadKeyboard();
  std::memcpy(before, g_padCount, sizeof before);
  ReadPad();
  EXPECT_EQ(std::memcmp(before, g_padCount, sizeof before), 0);
  EXPECT_EQ(actionCount(ACT_JUMP), -1);
  ASSERT_EQ(fake::CallsOf(fake::Op::Log).size(), 1u);
  EXPECT_EQ(fake::CallsOf(fake::Op::Log)[0].text, "CheckPad error\n");
}

// Each value becomes four bytes, lowest first; going through uint32 keeps the shifts well defined
// for negatives, so -1 gives FF FF FF FF and 256 gives 00 01 00 00.
std::string Config(const std::vector<std::int32_t>& values) {
  std::string bytes;
  for (std::int32_t v : values)
    for (int b = 0; b < 4; ++b)
      bytes.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * b)) & 0xFF));
  return bytes;
}

TEST_F(InputTest, ConfigFileRoundTripsAsSixtyFourLittleEndianBytes) {
  for (int a = 0; a < kActionCount; ++a) {
    g_actionPad[a] = 31 - a;
    g_actionKey[a] = 100 + a;
  }
  SaveKeyConfig();
  const std::string bytes = dir_.Read("configsave.dat");
  ASSERT_EQ(bytes.size(), 64u);
  EXPECT_EQ(bytes,
            Config({31, 30, 29, 28, 27, 26, 25, 24, 100, 101, 102, 103, 104, 105, 106, 107}));
  // Defaults are set first, so the checked values can only have come back from the file.
  DefaultKeyConfig();
  LoadKeyConfig();
  EXPECT_EQ(g_actionPad[0], 31);
  EXPECT_EQ(g_actionKey[7], 107);
}

TEST_F(InputTest, MissingShortOrOutOfRangeConfigGivesDefaults) {
  const std::vector<std::int32_t> good = {1,   2,   3,   0,   7,  6,  4,  8,
                                          203, 205, 200, 208, 44, 45, 46, 30};
  struct Case {
    const char* what;
    bool write;
    std::string bytes;
  };
  // Each copy breaks one field of an otherwise loadable file: pad bits 32 and -1, and key code
  // 256.
  std::vector<std::int32_t> badPad = good, negPad = good, badKey = good;
  badPad[0] = 32;
  negPad[1] = -1;
  badKey[9] = 256;
  const Case cases[] = {
      {"no file", false, ""},
      {"63 bytes", true, Config(good).substr(0, 63)},
      {"pad bit 32", true, Config(badPad)},
      {"negative pad bit", true, Config(negPad)},
      {"key code 256", true, Config(badKey)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::remove((dir_.path() + "configsave.dat").c_str());
    if (c.write) dir_.Write("configsave.dat", c.bytes);
    for (int a = 0; a < kActionCount; ++a) g_actionPad[a] = g_actionKey[a] = 9;
    LoadKeyConfig();
    EXPECT_EQ(g_actionPad[ACT_ATTACK], 7);
    EXPECT_EQ(g_actionKey[ACT_ATTACK], KEY_Z);
    EXPECT_EQ(g_actionPad[ACT_SPARE], 8);
    EXPECT_EQ(g_actionKey[ACT_LEFT], KEY_LEFT);
  }
  // The last case wrote the bad-key file, so it must still be there byte for byte.
  EXPECT_EQ(dir_.Read("configsave.dat"), Config(badKey));  // loading never rewrites the file
}

TEST_F(InputTest, FailedSaveIsReportedAndKeepsTheAssignment) {
  g_saveRoot = dir_.path() + "no/such/folder/";
  g_actionKey[ACT_JUMP] = KEY_S;
  testing::internal::CaptureStderr();
  SaveKeyConfig();
  // One whole line on stderr, the message on screen, nothing in the tiny debug log.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "quillomere: cannot save configsave.dat\n");
  EXPECT_EQ(NoticeShown(), "msg.save_failed_screen");
  EXPECT_TRUE(fake::CallsOf(fake::Op::Log).empty());
  EXPECT_EQ(g_actionKey[ACT_JUMP], KEY_S);
}

}  // namespace
