#include <gtest/gtest.h>

#include <optional>

#include "app/globals.h"
#include "hazards/hefect.h"
#include "platform/fake/fake.h"
#include "tests/test_support.h"
#include "world/map.h"
#include "world/scene.h"

namespace {

constexpr int kEmpty = -1;
constexpr int kWaterCell = 450, kPebbleCell = 454;  // both waded
constexpr int kWaterKind = 4, kSandKind = 3, kRiverKind = 10;
constexpr int kWaterRow = 3;

// A 30 x 6 map with a pool 14 columns long (0-13) in row 3, alternating its two
// wading cells, and a dry floor after it.
class WaterPictureTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    g_sceneTable[0] = SceneDef{};
    g_sceneTable[0].columns = 30;
    g_sceneTable[0].rows = 6;
    g_sceneNo = 0;
    for (int r = 0; r < 6; ++r)
      for (int c = 0; c < 30; ++c) g_mapData[r][c] = kEmpty;
    for (int c = 0; c < 14; ++c) g_mapData[kWaterRow][c] = c % 3 == 1 ? kPebbleCell : kWaterCell;
    for (int c = 14; c < 30; ++c) g_mapData[kWaterRow][c] = 60;
  }
  void TearDown() override {
    FillSceneTable();
    GameTest::TearDown();
  }
  // The clip box the picture placed as the level word at column `col` draws in
  // (the word sits in the row over the water), or none.
  static std::optional<fake::Call> ClipOf(int kind, int col, double scrollX) {
    g_scrollX = scrollX;
    g_scrollY = 0;
    C_hefect water(col * 32 + 32, (kWaterRow - 1) * 32 + 16, kind, 1.0, 50);
    fake::ClearCalls();
    water.draw();
    const auto clips = fake::CallsOf(fake::Op::ClipBox);
    EXPECT_LE(clips.size(), 1u);
    EXPECT_EQ(fake::CallsOf(fake::Op::ClearClip).size(), clips.size())
        << "a clip box is left set after the picture";
    EXPECT_EQ(fake::CallsOf(fake::Op::DrawRota).size(), 1u);
    if (clips.empty()) return std::nullopt;
    return clips[0];
  }
};

// The pool is 14 columns: the second picture (columns 10-19) is cut at column
// 14 so that the two pictures never lie over the same column or over dry floor.
TEST_F(WaterPictureTest, ThePictureOverThePoolsEndIsCutWhereTheWaterEnds) {
  struct Case {
    int kind, col;
    double scrollX;
    std::optional<int> clipRight;  // screen x
  };
  const Case cases[] = {
      {kWaterKind, 4, 0, std::nullopt},   // columns 0-9, all water
      {kWaterKind, 14, 0, 14 * 32},       // columns 10-19, water to 13
      {kWaterKind, 14, 100, 14 * 32 - 100},
      {kRiverKind, 14, 0, 14 * 32},       // the river's water the same
      {kWaterKind, 20, 0, std::nullopt},  // over dry floor from its first column: whole
      {kSandKind, 14, 0, std::nullopt},   // sand is never cut
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " at column " << c.col);
    const std::optional<fake::Call> clip = ClipOf(c.kind, c.col, c.scrollX);
    ASSERT_EQ(clip.has_value(), c.clipRight.has_value());
    if (!clip) continue;
    EXPECT_EQ(clip->i1, 0);
    EXPECT_EQ(clip->i2, 0);
    EXPECT_EQ(clip->i3, *c.clipRight);
    EXPECT_EQ(clip->i4, 384);
  }
}

// The clip is set before the picture and cleared right after it, so nothing
// drawn later is cut.
TEST_F(WaterPictureTest, TheClipHoldsOnlyForThePicture) {
  ClipOf(kWaterKind, 14, 0);
  std::vector<fake::Op> ops;
  for (const fake::Call& c : fake::Calls())
    if (c.op == fake::Op::ClipBox || c.op == fake::Op::DrawRota || c.op == fake::Op::ClearClip)
      ops.push_back(c.op);
  EXPECT_EQ(ops, (std::vector<fake::Op>{fake::Op::ClipBox, fake::Op::DrawRota,
                                         fake::Op::ClearClip}));
}

}  // namespace
