#include "world/map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "app/assets.h"
#include "tests/test_support.h"
#include "world/scene.h"

namespace {

// Scene table and picture tables loaded; scene row 0 ("title", 16 x 12).
class MapTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    FillSceneTable();
    LoadAssetTables();
    g_sceneNo = 0;
    fake::ClearCalls();
  }
  // Every cell of the 16 x 12 block numbered row * 16 + column (all drawable).
  static void NumberCells() {
    for (int r = 0; r < 12; ++r)
      for (int c = 0; c < 16; ++c) g_mapData[r][c] = r * 16 + c;
  }
  static void ClearCells() {
    for (int r = 0; r < 12; ++r)
      for (int c = 0; c < 16; ++c) g_mapData[r][c] = -1;
  }
};

TEST_F(MapTest, TilePassVisitsOneSpareCellAroundTheScreenAndWraps) {
  NumberCells();
  g_mapObject.draw();
  // Rows -1..12 and columns -1..16, row by row; beyond the edges the map repeats.
  std::vector<fake::Call> want;
  for (int i = -1; i <= 12; ++i) {
    for (int j = -1; j <= 16; ++j) {
      const int v = ((i + 12) % 12) * 16 + (j + 16) % 16;
      want.emplace_back(fake::Op::DrawPicture, g_tilePics[v], 32.0f * j, 32.0f * i);
    }
  }
  const auto got = fake::CallsOf(fake::Op::DrawPicture);
  ASSERT_EQ(got.size(), want.size());
  for (size_t k = 0; k < got.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(got[k].handle, want[k].handle);
    EXPECT_EQ(got[k].x, want[k].x);
    EXPECT_EQ(got[k].y, want[k].y);
    EXPECT_TRUE(got[k].transparent);
  }
  // Row -1 shows the last row, column -1 the last column.
  EXPECT_EQ(fake::Picture(got.front().handle).cell, 11 * 16 + 15);
}

TEST_F(MapTest, VisitedRangeFollowsTheCameraWithTruncationTowardZero) {
  NumberCells();
  struct Case {
    double sx, sy;
    int firstCol, lastCol, firstRow, lastRow;
  } cases[] = {
      {0, 0, -1, 16, -1, 12},
      {40, 50, 0, 17, 0, 13},
      {-40, -40, -2, 14, -2, 10},
      {32, 32, 0, 17, 0, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.sx << "," << c.sy);
    g_scrollX = c.sx;
    g_scrollY = c.sy;
    fake::ClearCalls();
    g_mapObject.draw();
    std::set<int> cols, rows;
    for (const fake::Call& call : fake::CallsOf(fake::Op::DrawPicture)) {
      cols.insert(static_cast<int>(std::lround((call.x + c.sx) / 32)));
      rows.insert(static_cast<int>(std::lround((call.y + c.sy) / 32)));
    }
    ASSERT_FALSE(cols.empty());
    EXPECT_EQ(*cols.begin(), c.firstCol);
    EXPECT_EQ(*cols.rbegin(), c.lastCol);
    EXPECT_EQ(*rows.begin(), c.firstRow);
    EXPECT_EQ(*rows.rbegin(), c.lastRow);
  }
}

TEST_F(MapTest, OnlyValuesOfTheTileSheetAreDrawn) {
  ClearCells();
  g_mapData[5][5] = 3600;
  g_mapData[5][6] = -999;
  g_mapData[6][5] = 3599;
  g_mapData[6][6] = 0;
  g_mapObject.draw();
  const auto got = fake::CallsOf(fake::Op::DrawPicture);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(fake::Picture(got[0].handle).cell, 3599);
  EXPECT_EQ(fake::Picture(got[1].handle).cell, 0);
}

TEST_F(MapTest, BackgroundCopiesScrollAtHalfTheCameraSpeed) {
  g_sceneNo = 1;  // the stage: sky fill and background cell 10
  struct Case {
    double sx;
    float centres[3];
  } cases[] = {
      {1000, {-756, -244, 268}},  // e 500, off 500
      {1100, {-294, 218, 730}},   // e 550, off 38
      {-1000, {244, 756, 1268}},  // e -500, off -500: the remainder keeps the sign
      {3, {-257, 255, 767}},      // e = trunc(1.5) = 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sx);
    g_scrollX = c.sx;
    g_scrollY = 500;  // no vertical scroll
    fake::ClearCalls();
    g_haikeiObject.draw();
    const auto fill = fake::CallsOf(fake::Op::FillBox);
    ASSERT_EQ(fill.size(), 1u);
    EXPECT_EQ(fill[0].i1, -1);
    EXPECT_EQ(fill[0].i2, -1);
    EXPECT_EQ(fill[0].i3, 513);
    EXPECT_EQ(fill[0].i4, 385);
    EXPECT_EQ(fill[0].colour, plat::MakeColour(128, 255, 255));
    const auto copies = fake::CallsOf(fake::Op::DrawRota);
    ASSERT_EQ(copies.size(), 3u);
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(copies[k].x, c.centres[k]);
      EXPECT_EQ(copies[k].y, 192.0f);
      EXPECT_EQ(copies[k].scale, 1.0f);
      EXPECT_EQ(copies[k].angle, 0.0f);
      EXPECT_EQ(copies[k].handle, g_bgPics[10]);
      EXPECT_TRUE(copies[k].transparent);
    }
  }
}

TEST_F(MapTest, SceneWithoutBackgroundPictureOnlyFills) {
  g_sceneNo = 11;  // key configuration
  g_haikeiObject.draw();
  EXPECT_EQ(fake::CallsOf(fake::Op::FillBox).size(), 1u);
  EXPECT_EQ(fake::Calls().size(), 1u);
}

}  // namespace
