// The runner's random player: the same seed presses the same keys, and it plays
// like a person (long holds, jumps, attacks, pauses, clicks) without ever quitting.
#include "tools/sim/random_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>

namespace {

// The frame count is large enough for the counting checks below to be stable.
constexpr int kFrames = 20000;

// Compares the whole key array bytewise, then the pad bits, the buttons and both mouse
// coordinates.
bool Same(const FrameInput& a, const FrameInput& b) {
  return std::memcmp(a.keys, b.keys, sizeof a.keys) == 0 && a.pad == b.pad &&
         a.buttons == b.buttons && a.mouseX == b.mouseX && a.mouseY == b.mouseY;
}

TEST(RandomInput, TheSameSeedPressesTheSameInput) {
  // Two players with seed 42 must agree on every frame, while seed 43 must differ on more than
  // half of the 20000 frames.
  sim::C_randominput a(42), b(42), c(43);
  int differ = 0;
  for (int f = 0; f < kFrames; ++f) {
    const FrameInput x = a.next();
    ASSERT_TRUE(Same(x, b.next())) << "frame " << f + 1;
    if (!Same(x, c.next())) ++differ;
  }
  EXPECT_GT(differ, kFrames / 2) << "another seed plays another game";
}

TEST(RandomInput, PlaysLikeAPersonAndNeverQuits) {
  sim::C_randominput player(1);
  std::map<int, int> keyFrames;  // frames each key was held
  int padFrames = 0, clicks = 0, longestRight = 0, run = 0, directionChanges = 0;
  bool wasRight = false;
  for (int f = 0; f < kFrames; ++f) {
    const FrameInput in = player.next();
    // Escape is never held, so a random run cannot open the quit question.
    ASSERT_EQ(in.keys[KEY_ESCAPE], 0) << "frame " << f + 1;
    for (int k = 0; k < kKeyCount; ++k)
      if (in.keys[k]) ++keyFrames[k];
    if (in.pad) ++padFrames;
    if (in.buttons & 1) ++clicks;
    // Moving right counts either the right key or pad bit value 4. A run must last at least 60
    // frames, and the direction must still change more than 100 times.
    const bool right = in.keys[KEY_RIGHT] || (in.pad & 4);
    run = right ? run + 1 : 0;
    longestRight = std::max(longestRight, run);
    if (right != wasRight) ++directionChanges;
    wasRight = right;
  }
  for (int key : {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_DOWN, KEY_Z, KEY_X, KEY_C})
    EXPECT_GT(keyFrames[key], 0) << "key " << key;
  EXPECT_GT(keyFrames[KEY_RIGHT], keyFrames[KEY_LEFT]) << "the stage runs right";
  EXPECT_GT(keyFrames[KEY_Z], keyFrames[KEY_C]) << "attacks and confirms outnumber pauses";
  EXPECT_GT(padFrames, 0) << "the pad is used too";
  EXPECT_GT(clicks, 0);
  EXPECT_GE(longestRight, 60) << "directions are held, not flickered";
  EXPECT_GT(directionChanges, 100);
}

}  // namespace
