/*
 * Tests C_chara: the frames animate() returns in each animation mode, when the animation restarts,
 * what a fresh sprite draws once scroll is subtracted, and how its collision boxes fill and clear.
 * Each test builds a local C_chara and sets its fields directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/assets.h"
#include "tests/test_support.h"

namespace {

using ObjectTest = GameTest;

// Each animate() call advances the animation, so the results depend on call order and on the state
// left by earlier calls.
std::vector<int> Frames(C_chara& c, int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(c.animate());
  return out;
}

TEST_F(ObjectTest, AnimatorModes) {
  struct Case {
    int mode;
    std::vector<int> frames;
  };
  // Start 2, end 5, three ticks a frame. Mode 1 wraps back to 2, mode 0 turns and runs back down,
  // and mode 2 holds on 5.
  const Case cases[] = {
      {1, {2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 2, 2}},
      {0, {2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 4, 4, 4, 3, 3, 3, 2, 2}},
      {2, {2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5, 5, 5, 5, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    C_chara ch;
    ch.animStart = 2;
    ch.animEnd = 5;
    ch.animTicks = 3;
    ch.animMode = c.mode;
    EXPECT_EQ(Frames(ch, static_cast<int>(c.frames.size())), c.frames);
  }
}

TEST_F(ObjectTest, AnimatorRestartsOnNewRangeOrModeButNotOnNewSpeed) {
  C_chara ch;
  ch.animStart = 0;
  ch.animEnd = 3;
  ch.animTicks = 2;
  Frames(ch, 3);  // 0 0 1
  ch.animTicks = 1;
  EXPECT_EQ(ch.animate(), 3);  // the counter (3) is kept; at one tick a frame that is frame 3
  ch.animStart = 1;
  EXPECT_EQ(Frames(ch, 3), (std::vector<int>{1, 2, 3}));
  // A negative counter sends the animation back to its start frame.
  ch.animCounter = -1;
  EXPECT_EQ(ch.animate(), 1);
  ch.animEnd = 1;  // a one-frame animation never advances
  EXPECT_EQ(Frames(ch, 3), (std::vector<int>{1, 1, 1}));
}

TEST_F(ObjectTest, FreshSpriteDrawsTheTransparentItemCellAndRestoresBlend) {
  LoadAssetTables();
  C_chara ch;
  ch.x = 100.25;
  ch.y = 50.5;
  g_scrollX = 20;
  g_scrollY = 10;
  fake::ClearCalls();
  ch.draw();
  const auto& calls = fake::Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].op, fake::Op::Blend);
  EXPECT_EQ(calls[0].i1, static_cast<int>(plat::Blend::Alpha));
  EXPECT_EQ(calls[0].i2, 255);
  EXPECT_EQ(calls[1].op, fake::Op::DrawRota);
  EXPECT_EQ(calls[1].handle, g_itemPics[36]);
  // The screen position is the world position less scroll: 100.25 − 20 = 80.25 and 50.5 − 10 =
  // 40.5.
  EXPECT_FLOAT_EQ(calls[1].x, 80.25f);
  EXPECT_FLOAT_EQ(calls[1].y, 40.5f);
  EXPECT_FLOAT_EQ(calls[1].scale, 1.0f);
  EXPECT_FLOAT_EQ(calls[1].angle, 0.0f);
  EXPECT_EQ(calls[2].i1, static_cast<int>(plat::Blend::None));
  EXPECT_EQ(calls[2].i2, 0);
  EXPECT_EQ(fake::Picture(ch.pic).cell, 36);
}

TEST_F(ObjectTest, BoxesStopAtFiveAndClearToZero) {
  C_chara ch;
  // Seven adds, but only the first five stick, so box 4 holds the i = 4 values.
  for (int i = 0; i < 7; ++i) ch.addBox(i, i, i + 1, i + 1);
  EXPECT_EQ(ch.boxCount, 5);
  EXPECT_EQ(ch.boxes[4].x1, 4.0);
  ch.clearBoxes();
  EXPECT_EQ(ch.boxCount, 0);
  EXPECT_EQ(ch.boxes[4].x2, 0.0);
}

}  // namespace
