#include "world/map.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "app/assets.h"
#include "tests/test_support.h"
#include "world/backdrop.h"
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

TEST(BackdropTableTest, ReadsAscendingRangesFromColumnZeroOnly) {
  struct Case {
    const char* text;
    bool ok;
    std::vector<int> flat;  // column, picture, column, picture...
  } cases[] = {
      {"0,14\n512,15\n826,16\n", true, {0, 14, 512, 15, 826, 16}},
      {"0,3\r\n\n40,4", true, {0, 3, 40, 4}},  // CR LF, a blank line, no last line feed
      {"", true, {}},
      {"5,14\n", false, {}},                // the first range starts at column 0
      {"0,14\n40,15\n40,16\n", false, {}},  // each range right of the one before
      {"0,14\n40,15\n20,16\n", false, {}},
      {"0,20\n", false, {}},  // beyond the background sheet
      {"0,-1\n", false, {}},
      {"0 14\n", false, {}},
      {"0,14,2\n", false, {}},
      {"0,14x\n", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<BackdropRange> got = {{7, 7}};
    EXPECT_EQ(ParseBackdrops(c.text, &got), c.ok);
    std::vector<int> flat;
    for (const BackdropRange& r : got) flat.insert(flat.end(), {r.column, r.picture});
    EXPECT_EQ(flat, c.flat);
  }
}

// The stage (row 1) with backdrops 14 from column 0, 15 from 100 and 16 from 200.
class BackdropTest : public MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    g_sceneNo = 1;
    g_scrollY = 500;
    dir_.Write("stage.haikei", "0,14\n100,15\n200,16\n");
    LoadBackdrops(dir_.path() + "stage.csv");
    g_haikeiObject.Restart();
  }
  void TearDown() override {
    ClearBackdrops();
    g_haikeiObject.Restart();
    MapTest::TearDown();
  }
  // Draws one frame with the camera's centre on `column`: the pictures drawn (one
  // per three copies) and the alpha of each (255 without a blend).
  static std::vector<std::pair<int, int>> Frame(int column) {
    g_scrollX = column * 32.0 - 256.0;
    fake::ClearCalls();
    g_haikeiObject.draw();
    std::vector<std::pair<int, int>> out;
    int alpha = 255;
    int copies = 0;
    for (const fake::Call& c : fake::Calls()) {
      if (c.op == fake::Op::Blend)
        alpha = c.i1 == static_cast<int>(plat::Blend::Alpha) ? c.i2 : 255;
      if (c.op != fake::Op::DrawRota) continue;
      if (copies++ % 3 == 0) out.push_back({fake::Picture(c.handle).cell, alpha});
    }
    EXPECT_EQ(copies % 3, 0);
    return out;
  }
};

TEST_F(BackdropTest, TheCameraShowsItsRangesPictureFromTheFirstFrame) {
  using V = std::vector<std::pair<int, int>>;
  EXPECT_EQ(Frame(150), (V{{15, 255}}));  // no fade into the first picture shown
  EXPECT_EQ(Frame(150), (V{{15, 255}}));
  EXPECT_EQ(BackdropAt(0), 14);
  EXPECT_EQ(BackdropAt(99), 14);
  EXPECT_EQ(BackdropAt(100), 15);
  EXPECT_EQ(BackdropAt(5000), 16);
  g_sceneNo = 2;  // another scene never sees the stage's table
  EXPECT_EQ(BackdropAt(150), -1);
}

TEST_F(BackdropTest, CrossingIntoAnotherRangeCrossFadesWithoutAPop) {
  Frame(99);
  // The old picture stays whole underneath while the new one rises from nothing.
  int last = -1, frames = 0;
  for (;; ++frames) {
    const auto f = Frame(100 + frames % 2);  // the camera jitters inside the range
    if (f.size() == 1) {
      EXPECT_EQ(f[0], std::make_pair(15, 255));
      break;
    }
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0], std::make_pair(14, 255));
    EXPECT_EQ(f[1].first, 15);
    EXPECT_GT(f[1].second, last);
    EXPECT_LT(f[1].second - last, 16);  // small steps
    last = f[1].second;
    ASSERT_LT(frames, 200);
  }
  EXPECT_GE(frames, 20);  // a third of a second or more
  EXPECT_LE(frames, 60);  // and over within a second
}

TEST_F(BackdropTest, TurningBackInMidFadeFadesBackFromWhatIsShown) {
  Frame(99);
  for (int i = 0; i < 10; ++i) Frame(100);
  const auto before = Frame(100);  // 14 whole, 15 at some alpha a
  ASSERT_EQ(before.size(), 2u);
  const auto after = Frame(99);  // 15 whole, 14 at about 255 - a
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0], std::make_pair(15, 255));
  EXPECT_EQ(after[1].first, 14);
  EXPECT_NEAR(after[1].second, 255 - before[1].second, 16);
}

TEST_F(BackdropTest, ALevelWithoutATableOrWithABadOneShowsTheSceneTablesPicture) {
  using V = std::vector<std::pair<int, int>>;
  LoadBackdrops(dir_.path() + "nothing.csv");  // no table beside it: no message
  EXPECT_TRUE(fake::CallsOf(fake::Op::Log).empty());
  EXPECT_EQ(Frame(150), (V{{10, 255}}));
  dir_.Write("bad.haikei", "0,14\n100,99\n");
  LoadBackdrops(dir_.path() + "bad.csv");
  const auto log = fake::CallsOf(fake::Op::Log);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].text.find(dir_.path() + "bad.haikei"), std::string::npos) << log[0].text;
  EXPECT_EQ(Frame(150), (V{{10, 255}}));
  EXPECT_TRUE(fake::CallsOf(fake::Op::Blend).empty());
}

TEST_F(MapTest, SceneWithoutBackgroundPictureOnlyFills) {
  g_sceneNo = 11;  // key configuration
  g_haikeiObject.draw();
  EXPECT_EQ(fake::CallsOf(fake::Op::FillBox).size(), 1u);
  EXPECT_EQ(fake::Calls().size(), 1u);
}

}  // namespace
