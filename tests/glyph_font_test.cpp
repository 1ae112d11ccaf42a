/*
 * Checks the sheet-based glyph font: the map from CP932 character bytes to sheet cells, where
 * drawGlyphText places each cell, which pieces count as misses, and when smoothing wraps a draw.
 * Each fixture loads the asset tables, builds the glyph map and zeroes the miss counter. Results
 * are then read back from the fake platform's recorded DrawRota and Filter calls. The Latin
 * fixture switches g_lang to English for its tests, where text is set by per-letter advance widths
 * rather than by byte offset.
 */
#include "story/glyph_font.h"

#include <gtest/gtest.h>

#include "app/assets.h"
#include "app/text.h"
#include "platform/encoding.h"
#include "story/latin_font.h"
#include "tests/test_support.h"

namespace {

// Test strings are written in UTF-8 and converted, so keys and drawn text carry the CP932 bytes
// the glyph map is keyed by.
std::string Sj(const char* utf8) {
  return plat::Utf8ToCp932(utf8);
}

class GlyphFontTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadAssetTables();
    // Runs for every test, after the asset tables are loaded.
    buildGlyphMap();
    g_glyphMisses = 0;
  }
  // Sheet cells of the glyphs drawn so far, in draw order.
  static std::vector<int> DrawnCells() {
    std::vector<int> cells;
    // Each recorded rotated draw carries a picture handle, which the fake resolves to that
    // picture's sheet cell.
    for (const auto& c : fake::CallsOf(fake::Op::DrawRota))
      cells.push_back(fake::Picture(c.handle).cell);
    return cells;
  }
};

TEST_F(GlyphFontTest, MapHoldsEveryCharacterOnceAtItsHighestCell) {
  // Each key appears once; where a character sits in several cells, the cases expect the highest
  // one.
  EXPECT_EQ(g_glyphMap.size(), 541u);
  struct Case {
    std::string key;
    int cell;
  };
  const Case cases[] = {
      {Sj("あ"), 0},
      {Sj("い"), 36},
      {Sj("イ"), 136},
      {Sj("エ"), 138},
      {Sj("立"), 412},
      {Sj("本"), 416},
      {Sj("変"), 520},
      {Sj("先"), 478},
      {Sj("追"), 556},
      {Sj("量"), 570},
      {Sj("↑"), 579},
      {Sj("："), 593},
      {Sj("沈"), 387},
      {Sj("兄"), 390},
      {Sj("Ｚ"), 199},
      {"0", 200},
      {"9", 209},
      {Sj("０"), 210},
      // Punctuation, by its exact CP932 bytes.
      {"\x81\x41", 59},
      {"\x81\x42", 60},
      {"\x81\x49", 61},
      {"\x81\x48", 62},
      {"\x81\x5B", 63},
      {"\x81\x60", 64},
      {"\x81\x7B", 246},
      {"\x81\x7E", 247},
      {"\x81\x80", 248},
      {"\x81\x7C", 249},
      {"\x81\x75", 313},
      {"\x81\x76", 314},
      {"\x82\xEC", 315},
      {"\x81\x45", 316},
      {"\x81\x69", 377},
      {"\x81\x6A", 378},
      {"\x81\x58", 467},
      {"\x81\x81", 526},
  };
  for (const Case& c : cases) {
    const auto it = g_glyphMap.find(c.key);
    ASSERT_NE(it, g_glyphMap.end()) << "cell " << c.cell;
    EXPECT_EQ(it->second, c.cell);
  }
  EXPECT_EQ(g_glyphMap.count("\x81\x40"), 0u);  // the full-width space has no cell
  // Cells 388 and 389 hold no character, and no value falls in the unused tail of row 18 (557 to
  // 569) or past 594.
  for (const auto& kv : g_glyphMap) {
    EXPECT_NE(kv.second, 388);
    EXPECT_NE(kv.second, 389);
    // Row 18 ends after 17 cells; row 19 after 25.
    EXPECT_TRUE(kv.second < 557 || (kv.second >= 570 && kv.second < 595)) << kv.second;
  }
}

TEST_F(GlyphFontTest, PlacesPiecesByByteOffsetAndLeavesGapsForMisses) {
  // あ, full-width space, い, an unknown character (☆), then a one-byte 5 at the end.
  drawGlyphText(Sj("あ　い☆") + "5", 1, 10.0, 20.0, 12.0);
  const auto draws = fake::CallsOf(fake::Op::DrawRota);
  ASSERT_EQ(draws.size(), 3u);
  // Only three pieces draw: the full-width space and ☆ have no cell, and the one-byte 5 maps to
  // 200 + 5.
  EXPECT_EQ(DrawnCells(), (std::vector<int>{0, 36, 205}));
  EXPECT_FLOAT_EQ(draws[0].x, 16.0f);  // 10 + 6
  // x follows the byte offset as left + 6 + 0.8 * size per byte, so い at byte 4 lands at 10 + 6 +
  // 4 * 9.6 = 54.4 and 5 at byte 8 at 92.8.
  EXPECT_FLOAT_EQ(draws[1].x, static_cast<float>(10 + 6 + 2 * 19.2));
  EXPECT_FLOAT_EQ(draws[2].x, static_cast<float>(10 + 6 + 0.8 * 12 * 8));
  for (const auto& d : draws) {
    // y is the top plus 0.7 * size, here 20 + 8.4; scale is size / 12, so 1 at size 12.
    EXPECT_FLOAT_EQ(d.y, static_cast<float>(20 + 8.4));
    EXPECT_FLOAT_EQ(d.scale, 1.0f);
    EXPECT_FLOAT_EQ(d.angle, 0.0f);
    EXPECT_TRUE(d.transparent);
  }
  EXPECT_EQ(g_glyphMisses, 1);  // ☆ counts, the space does not
  fake::ClearCalls();
  // An empty string makes no platform call at all.
  drawGlyphText("", 1, 0, 0, 12);
  EXPECT_TRUE(fake::Calls().empty());
}

TEST_F(GlyphFontTest, OneByteCharacterShiftsThePairingOfTheRest) {
  drawGlyphText("1" + Sj("あい"), 1, 0, 0, 12);  // pieces straddle characters
  // Pieces start at even byte offsets, so the pairs at bytes 0 and 2 each join bytes of two
  // characters; neither is a key, and two misses are expected.
  EXPECT_TRUE(DrawnCells().empty());
  EXPECT_EQ(g_glyphMisses, 2);
}

TEST_F(GlyphFontTest, SmoothFilterOnlyAboveOneAndAHalfWhenAsked) {
  struct Case {
    double size;
    int smooth;
    bool filtered;
  };
  const Case cases[] = {
      {24, 1, true}, {24, 0, false}, {18, 1, false}, {18.5, 1, true}, {12, 1, false}};
  for (const Case& c : cases) {
    fake::ClearCalls();
    drawGlyphText(Sj("あい"), c.smooth, 0, 0, c.size);
    std::vector<fake::Op> ops;
    for (const auto& call : fake::Calls()) ops.push_back(call.op);
    using fake::Op;
    // Filtering is set per glyph: smooth on before each draw and nearest restored after it.
    const std::vector<Op> expected = c.filtered
                                         ? std::vector<Op>{Op::Filter, Op::DrawRota, Op::Filter,
                                                           Op::Filter, Op::DrawRota, Op::Filter}
                                         : std::vector<Op>{Op::DrawRota, Op::DrawRota};
    EXPECT_EQ(ops, expected) << "size " << c.size << " smooth " << c.smooth;
    const auto draws = fake::CallsOf(Op::DrawRota);
    EXPECT_FLOAT_EQ(draws[0].scale, static_cast<float>(c.size / 12));
    if (c.filtered) {
      const auto filters = fake::CallsOf(Op::Filter);
      EXPECT_EQ(filters[0].i1, static_cast<int>(plat::Filter::Smooth));
      EXPECT_EQ(filters[1].i1, static_cast<int>(plat::Filter::Nearest));
    }
  }
}

class LatinGlyphTest : public GlyphFontTest {
 protected:
  void SetUp() override {
    GlyphFontTest::SetUp();
    g_lang = Lang::En;
  }
  void TearDown() override {
    // Restored before the base teardown, so later tests start with g_lang back at Ja.
    g_lang = Lang::Ja;
    GlyphFontTest::TearDown();
  }
};

TEST_F(LatinGlyphTest, EnglishSetsEachLetterAtItsOwnWidthAndFullWidthOnesAtTheirPitch) {
  // "Wi" then あ, at size 12 and at size 24 (everything doubles).
  for (double size : {12.0, 24.0}) {
    fake::ClearCalls();
    const double s = size / 12;
    drawGlyphText("W i" + Sj("あ"), 0, 10.0, 20.0, size);
    const auto draws = fake::CallsOf(fake::Op::DrawRota);
    ASSERT_EQ(draws.size(), 3u);
    // Latin letters sit at their ASCII code minus 0x20, so W is cell 55 and i cell 73; the space
    // draws nothing but still advances the pen.
    EXPECT_EQ(fake::Picture(draws[0].handle).cell, 'W' - 0x20);
    EXPECT_EQ(fake::Picture(draws[1].handle).cell, 'i' - 0x20);
    EXPECT_EQ(fake::Picture(draws[2].handle).cell, 0);
    // The pen starts at the left edge and moves by each letter's advance times s; letters draw 10
    // * s right of it and full-width glyphs 6 * s, so at size 24 W sits at 30.
    const double pen1 = 10 + (latin::Advance('W') + latin::Advance(' ')) * s;
    const double pen2 = pen1 + latin::Advance('i') * s;
    EXPECT_FLOAT_EQ(draws[0].x, static_cast<float>(10 + 10 * s));  // cell middle 16, pen at 6
    EXPECT_FLOAT_EQ(draws[1].x, static_cast<float>(pen1 + 10 * s));
    EXPECT_FLOAT_EQ(draws[2].x, static_cast<float>(pen2 + 6 * s));
    for (const auto& d : draws) {
      EXPECT_FLOAT_EQ(d.y, static_cast<float>(20 + 0.7 * size));
      EXPECT_FLOAT_EQ(d.scale, static_cast<float>(s));
    }
  }
  EXPECT_EQ(g_glyphMisses, 0);
}

TEST_F(LatinGlyphTest, PaddingToAColumnPutsWhatFollowsWhereJapaneseHasIt) {
  const double column = 19.2;
  const std::string fig = Sj("１");
  // Japanese padding stays plain full-width spaces.
  g_lang = Lang::Ja;
  // Two characters plus nine full-width spaces make the eleven columns.
  EXPECT_EQ(padToColumn(Sj("合計"), 11), Sj("合計　　　　　　　　　"));
  // A leading full-width space counts as a column.
  EXPECT_EQ(glyphColumns(Sj("　破壊神")), 4);
  g_lang = Lang::En;
  for (const char* label : {"Total", "Destroyer", "A", "Knockout Points!"}) {
    fake::ClearCalls();
    const std::string row = padToColumn(label, 11) + fig;
    drawGlyphText(row, 0, 64.0, 0, 12);
    const auto draws = fake::CallsOf(fake::Op::DrawRota);
    ASSERT_FALSE(draws.empty());
    // Whatever the label's width, the figure lands at 64 + 11 * 19.2 + 6 = 281.2.
    EXPECT_FLOAT_EQ(draws.back().x, static_cast<float>(64 + 11 * column + 6)) << label;
    EXPECT_LE(glyphColumns(label), 11) << label;
  }
  // Longer than the column: what follows comes straight after, on the next column.
  const std::string wide(30, 'W');
  // No padding fits, so only a tab is appended.
  EXPECT_EQ(padToColumn(wide, 3), wide + "\t");
}

}  // namespace
