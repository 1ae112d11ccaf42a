// Checks of the world picture sheets written by qm-gen-world: exact sizes,
// every cell the game draws has a picture, every other cell is transparent.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "png_util.h"

namespace {

struct SheetLayout {
  const char* name;  // test name
  const char* file;  // UTF-8 name under gazo/
  int cols, rows, cw, ch;
  std::vector<std::pair<int, int>> used;  // inclusive ranges of cells in use
};

const SheetLayout kSheets[] = {
    {"chara", "キャラ.png", 16, 10, 96, 96, {{0, 17}, {33, 38}, {50, 63}}},
    {"items",
     "小物.png",
     16,
     12,
     32,
     32,
     {{16, 25}, {29, 30}, {50, 50}, {54, 55}, {57, 58}, {176, 176}}},
    {"huge", "巨大.png", 5, 3, 320, 320, {{0, 8}}},
    {"backgrounds", "背景.png", 4, 5, 512, 448, {{0, 18}}},
    // The tile sheet: the cells the legend promises to the level designer.
    {"tiles",
     "マップ.png",
     60,
     60,
     32,
     32,
     {{0, 22},
      {60, 82},
      {120, 142},
      {180, 202},
      {240, 262},
      {300, 322},
      {450, 451},
      {454, 454},
      {480, 486},
      {720, 739},
      {900, 905},
      {960, 965},
      {1020, 1025},
      {1080, 1085},
      // Props of several cells fill their whole rectangle.
      {546, 549},
      {570, 570},
      {603, 609},
      {621, 622},
      {625, 625},
      {627, 627},
      {629, 630},
      {660, 687},
      {689, 694},
      {780, 782},
      {840, 846},
      // The zones' river decks and scenery; a big piece leaves the cells its
      // outline does not reach empty.
      {740, 748},
      {1201, 1206},
      {1208, 1211},
      {1214, 1227},
      {1260, 1269},
      {1271, 1272},
      {1274, 1277},
      {1281, 1284},
      {1320, 1329},
      {1332, 1337},
      {1341, 1342},
      {1344, 1344},
      {1380, 1389},
      {1392, 1397},
      {1401, 1402},
      {1440, 1455},
      {1457, 1466},
      {1468, 1483},
      {1500, 1536},
      {1538, 1543},
      {1560, 1596},
      {1598, 1603},
      {1620, 1647},
      {1649, 1650},
      {1653, 1654},
      {1656, 1656},
      {1658, 1663},
      {1680, 1707},
      {1709, 1710},
      {1713, 1714},
      {1716, 1716},
      {1718, 1723},
      {1740, 1767},
      {1769, 1770},
      {1773, 1774},
      {1776, 1776},
      {1816, 1827},
      {1920, 1935},
      {1980, 1981},
      {1990, 1995},
      {2052, 2054},
      {2112, 2114},
      // Hazard tells and the slide sign.
      {2160, 2168},
      {2227, 2228}}},
};

struct Loaded {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
};

Loaded Load(const SheetLayout& s) {
  Loaded l;
  EXPECT_TRUE(ReadPng(std::string(QM_DATA_DIR) + "/gazo/" + s.file, &l.w, &l.h, &l.px)) << s.file;
  return l;
}

// Number of pixels in a cell that are not fully transparent.
int OpaqueCount(const SheetLayout& s, const Loaded& l, int cell) {
  int x0 = (cell % s.cols) * s.cw, y0 = (cell / s.cols) * s.ch, n = 0;
  for (int y = y0; y < y0 + s.ch; ++y)
    for (int x = x0; x < x0 + s.cw; ++x)
      if (l.px[static_cast<size_t>(y) * l.w + x] >> 24) ++n;
  return n;
}

class WorldSheets : public ::testing::TestWithParam<SheetLayout> {};

TEST_P(WorldSheets, HasItsExactSize) {
  const SheetLayout& s = GetParam();
  Loaded l = Load(s);
  EXPECT_EQ(l.w, s.cols * s.cw) << s.file;
  EXPECT_EQ(l.h, s.rows * s.ch) << s.file;
}

TEST_P(WorldSheets, UsedCellsAreDrawnAndOthersTransparent) {
  const SheetLayout& s = GetParam();
  Loaded l = Load(s);
  ASSERT_EQ(l.w, s.cols * s.cw);
  ASSERT_EQ(l.h, s.rows * s.ch);
  std::set<int> used;
  for (auto [a, b] : s.used)
    for (int c = a; c <= b; ++c) used.insert(c);
  for (int cell = 0; cell < s.cols * s.rows; ++cell) {
    int n = OpaqueCount(s, l, cell);
    if (used.count(cell)) {
      // A picture, not a stray dot (thin pictures such as the lift's arm count).
      EXPECT_GE(n, std::max(16, s.cw * s.ch / 400))
          << s.file << " cell " << cell << " should hold a picture";
    } else {
      EXPECT_EQ(n, 0) << s.file << " cell " << cell << " should be transparent";
    }
  }
}

std::string SheetName(const ::testing::TestParamInfo<SheetLayout>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Files, WorldSheets, ::testing::ValuesIn(kSheets), SheetName);

TEST(WorldSheetsItems, DefaultPictureCellIsEmpty) {
  // Invisible objects draw cell 36 of the small-items sheet.
  const SheetLayout& items = kSheets[1];
  Loaded l = Load(items);
  ASSERT_EQ(l.w, 512);
  EXPECT_EQ(OpaqueCount(items, l, 36), 0);
}

TEST(WorldSheetsItems, DigitsFitTheirSixteenPixelPitch) {
  // The timer and the best score draw digits 16 px apart, centred in the cell.
  const SheetLayout& items = kSheets[1];
  Loaded l = Load(items);
  ASSERT_EQ(l.w, 512);
  for (int d = 0; d <= 9; ++d) {
    int cell = 16 + d, x0 = (cell % 16) * 32, y0 = (cell / 16) * 32;
    int minX = 32, maxX = -1;
    for (int y = y0; y < y0 + 32; ++y)
      for (int x = x0; x < x0 + 32; ++x)
        if ((l.px[static_cast<size_t>(y) * l.w + x] >> 24) > 128) {
          minX = std::min(minX, x - x0);
          maxX = std::max(maxX, x - x0);
        }
    EXPECT_LE(maxX - minX + 1, 20) << "digit " << d;
    EXPECT_GE(minX, 6) << "digit " << d;
    EXPECT_LE(maxX, 25) << "digit " << d;
  }
}

}  // namespace
