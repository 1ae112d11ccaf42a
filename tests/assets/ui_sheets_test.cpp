// Checks of the interface sheets written by qm-gen-ui: sizes, which cells are
// drawn, the glyph sheet's order, and that the places where the game draws
// text over a sheet stay readable.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "png_util.h"

namespace {

const std::string kGazo = std::string(QM_DATA_DIR) + "/gazo/";

struct Picture {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  uint32_t At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
  int Alpha(int x, int y) const { return static_cast<int>(At(x, y) >> 24); }
  int Luma(int x, int y) const {
    const uint32_t p = At(x, y);
    return static_cast<int>((p & 0xFF) * 3 + ((p >> 8) & 0xFF) * 6 + ((p >> 16) & 0xFF)) / 10;
  }
};

Picture Load(const std::string& file) {
  Picture p;
  EXPECT_TRUE(ReadPng(kGazo + file, &p.w, &p.h, &p.px)) << file;
  return p;
}

struct SheetCase {
  const char* file;
  int cols, rows, cellW, cellH;
  std::vector<int> used;  // every other cell must be fully transparent
};

std::vector<int> Range(int from, int to, std::set<int> skip = {}) {
  std::vector<int> out;
  for (int i = from; i <= to; ++i) {
    if (skip.count(i) == 0) out.push_back(i);
  }
  return out;
}

// Rows 0-18 (row 12 ends two cells early, row 18 after 17 cells), then row 19's 25.
std::vector<int> Glyphs() {
  std::vector<int> cells = Range(0, 556, {388, 389});
  for (int c : Range(570, 594)) cells.push_back(c);
  return cells;
}

const SheetCase kSheets[] = {
    {"文字.png", 30, 20, 36, 32, Glyphs()},
    {"選択.png", 4, 6, 256, 128, Range(0, 23, {3, 7, 10, 11})},
    {"よこなが.png", 4, 4, 512, 192, {0, 1}},
    {"立ち絵.png", 8, 5, 320, 480, {1,  2,  3,  6,  7,  9,  10, 15, 16, 17, 18,
                                    19, 20, 21, 22, 25, 27, 29, 30, 31, 32}},
    {"キーコンフィグ.png", 4, 3, 260, 356, Range(0, 11)},
    {"icon.png", 1, 1, 32, 32, {0}},
};

// Cells that hold at least one pixel that is not fully transparent.
std::set<int> DrawnCells(const Picture& p, const SheetCase& s) {
  std::set<int> drawn;
  for (int n = 0; n < s.cols * s.rows; ++n) {
    const int x0 = (n % s.cols) * s.cellW, y0 = (n / s.cols) * s.cellH;
    for (int y = y0; y < y0 + s.cellH && drawn.count(n) == 0; ++y) {
      for (int x = x0; x < x0 + s.cellW; ++x) {
        if (p.Alpha(x, y) != 0) {
          drawn.insert(n);
          break;
        }
      }
    }
  }
  return drawn;
}

bool SameCell(const Picture& p, int cols, int cw, int ch, int a, int b) {
  for (int y = 0; y < ch; ++y) {
    for (int x = 0; x < cw; ++x) {
      if (p.At((a % cols) * cw + x, (a / cols) * ch + y) !=
          p.At((b % cols) * cw + x, (b / cols) * ch + y)) {
        return false;
      }
    }
  }
  return true;
}

TEST(UiSheets, SizesAndDrawnCellsMatchTheLayout) {
  for (const SheetCase& s : kSheets) {
    SCOPED_TRACE(s.file);
    const Picture p = Load(s.file);
    ASSERT_EQ(p.w, s.cols * s.cellW);
    ASSERT_EQ(p.h, s.rows * s.cellH);
    const std::set<int> expected(s.used.begin(), s.used.end());
    EXPECT_EQ(DrawnCells(p, s), expected);
  }
}

TEST(UiSheets, GlyphSheetRepeatsAreIdenticalAndNeighboursDiffer) {
  const Picture p = Load("文字.png");
  ASSERT_EQ(p.w, 30 * 36);
  // Characters that occupy several cells: each group must be drawn alike,
  // which pins the table's order at thirty places across the sheet.
  const std::vector<std::vector<int>> repeats = {
      {1, 36},         {3, 38},         {91, 126, 136},  {93, 128, 138},       {250, 486},
      {254, 399, 415}, {255, 260},      {258, 410},      {263, 426},           {266, 393},
      {267, 406, 416}, {268, 364, 449}, {273, 298},      {275, 373, 408, 412}, {295, 496},
      {312, 400},      {349, 405},      {352, 462},      {355, 421},           {379, 437, 520},
      {381, 502},      {382, 490},      {384, 427, 469}, {385, 508},           {391, 518},
      {394, 414},      {401, 404},      {403, 428},      {413, 417},           {432, 478}};
  for (const auto& group : repeats) {
    for (size_t i = 1; i < group.size(); ++i) {
      EXPECT_TRUE(SameCell(p, 30, 36, 32, group[0], group[i]))
          << "cells " << group[0] << " and " << group[i];
    }
  }
  // Neighbouring cells hold different characters (apart from the repeats above).
  for (int n : {0, 59, 60, 199, 200, 209, 210, 245, 246, 387, 555}) {
    EXPECT_FALSE(SameCell(p, 30, 36, 32, n, n + 1)) << "cells " << n << " and " << n + 1;
  }
}

TEST(UiSheets, GlyphsStayInsideTheirCellsAroundTheCentre) {
  const Picture p = Load("文字.png");
  ASSERT_EQ(p.h, 20 * 32);
  for (int n = 0; n <= 556; ++n) {
    const int x0 = (n % 30) * 36, y0 = (n / 30) * 32;
    int minX = 36, maxX = -1, minY = 32, maxY = -1;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 36; ++x) {
        if (p.Alpha(x0 + x, y0 + y) == 0) continue;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
    }
    if (maxX < 0) continue;  // the empty cells are checked above
    SCOPED_TRACE("cell " + std::to_string(n));
    // Not cut by the cell edge, and centred near x 18 where the game puts it.
    EXPECT_GT(minX, 0);
    EXPECT_LT(maxX, 35);
    EXPECT_GT(minY, 0);
    EXPECT_LT(maxY, 31);
    if (maxX - minX >= 16) {
      EXPECT_NEAR((minX + maxX) / 2.0, 18.0, 2.5);
    }
  }
}

TEST(UiSheets, DialogueBoxIsOpaqueUnderTheTextRowsAndNarrationHasNoNamePlate) {
  const Picture p = Load("よこなが.png");
  ASSERT_EQ(p.w, 4 * 512);
  // Glyph centres of rows 0-3 and the name plate, in cell pixels; cell 1 is the
  // narration's box, the same without the plate.
  for (int cell : {0, 1}) {
    for (double cy : {60.4, 80.8, 101.2, 121.6, 28.4}) {
      const bool plate = cy < 40;
      if (plate && cell == 1) continue;
      const int y = static_cast<int>(cy);
      const int x1 = plate ? 82 : 94, x2 = plate ? 121 : 421;
      for (int x = x1; x <= x2; ++x) {
        // Nothing behind the box shows through it.
        ASSERT_EQ(p.Alpha(cell * 512 + x, y), 255) << cell << " at " << x << "," << y;
        ASSERT_LE(p.Luma(cell * 512 + x, y), 140)
            << "light glyphs need a dark box at " << x << "," << y;
      }
    }
  }
  for (int y = 10; y < 34; ++y) {
    for (int x = 56; x < 160; ++x)
      ASSERT_EQ(p.Alpha(512 + x, y), 0) << "a plate at " << x << "," << y;
  }
}

TEST(UiSheets, KeyPanelsLeaveLightWellsForTheBlackNames) {
  const Picture p = Load("キーコンフィグ.png");
  ASSERT_EQ(p.w, 4 * 260);
  for (int cell = 0; cell < 12; ++cell) {
    const int x0 = (cell % 4) * 260, y0 = (cell / 4) * 356;
    for (int row = 1; row <= 8; ++row) {
      // The game writes at screen (232, 56 + 32 (row - 1)) and (312, same),
      // that is cell (106, 42 + 32 (row - 1)) and (186, same).
      const int top = 42 + 32 * (row - 1);
      for (int x : {108, 140, 188, 220}) {
        EXPECT_GE(p.Luma(x0 + x, y0 + top + 6), 190)
            << "cell " << cell << " row " << row << " x " << x;
      }
    }
  }
  for (int a = 0; a < 11; ++a) {
    EXPECT_FALSE(SameCell(p, 4, 260, 356, a, a + 1)) << "cells " << a << " and " << a + 1;
  }
}

TEST(UiSheets, LifeFrameSitsUnderTheBarAndMenusShowTheirChoice) {
  const Picture p = Load("選択.png");
  ASSERT_EQ(p.w, 4 * 256);
  // Cell 6 is centred at screen (88, 24); the bar covers cell x 64..191, y 55..71.
  const int x0 = 2 * 256, y0 = 1 * 128;
  for (int x = 62; x <= 193; x += 3) {
    EXPECT_EQ(p.Alpha(x0 + x, y0 + 63), 255) << x;
  }
  // Each highlighted choice is its own picture.
  for (auto pair : {std::pair<int, int>{0, 1},
                    {1, 2},
                    {0, 2},
                    {4, 5},
                    {8, 9},
                    {12, 13},
                    {14, 15},
                    {16, 17},
                    {18, 19},
                    {20, 21}}) {
    EXPECT_FALSE(SameCell(p, 4, 256, 128, pair.first, pair.second))
        << "cells " << pair.first << " and " << pair.second;
  }
}

}  // namespace
