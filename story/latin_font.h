// The Latin face of the sprite font: printable ASCII from its own glyph sheet,
// each character advancing by its own width. The generator draws the sheet at
// these numbers and stops if the font no longer gives these widths; the game
// lays out and wraps English text with the same numbers.
#pragma once

namespace latin {

struct SheetLook {
  int first = 0x20, last = 0x7E;  // one cell each, in code order
  int cols = 16, rows = 6, cellW = 32, cellH = 32;
  int originX = 6;     // where the pen stands in a cell
  int baseline = 22;   // where the baseline runs in a cell
  double fontPx = 17;  // em size the sheet is drawn at, for size 12 in the game
  int tracking = 1;    // added to every advance: the outlines of neighbours stay apart
};
constexpr SheetLook kSheet;
constexpr int kCount = 95;

// Advance of each character at size 12, tracking included, from the space on.
constexpr unsigned char kAdvance[kCount] = {
    6,  7,  8,  13, 11, 15, 13, 5,  8,  8,  10, 14, 6,  9,  6,  10,  //   .. /
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 7,  8,  12, 14, 12, 12,  // 0 .. ?
    15, 12, 11, 11, 12, 11, 11, 13, 13, 6,  10, 11, 11, 15, 13, 13,  // @ .. O
    11, 14, 12, 10, 12, 12, 12, 16, 12, 12, 12, 9,  10, 9,  12, 11,  // P .. _
    6,  10, 11, 9,  11, 10, 10, 11, 11, 6,  7,  10, 6,  14, 11, 11,  // ` .. o
    11, 11, 9,  10, 10, 11, 10, 15, 10, 10, 10, 10, 7,  10, 13,      // p .. ~
};

// The advance of `c` at size 12; 0 for anything outside the sheet.
constexpr int Advance(unsigned char c) {
  return c >= kSheet.first && c <= kSheet.last ? kAdvance[c - kSheet.first] : 0;
}

}  // namespace latin
