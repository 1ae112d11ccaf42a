// Review picture: the three zones' backdrops with their scenery standing on
// their ground, one strip each (park, street, riverside), placed as the stage
// shows them: the backdrop's y 308 is the top of the floor. Not game data.
#include <string>

#include "sheets.h"

namespace qmgen {

namespace {

// Each strip is 48 columns by 12 rows of 32 px. Rows 9 to 11 are floor, so scenery stands with its
// bottom on row 8.
constexpr int kCols = 48, kRows = 12, kFloor = 9;

// first is the tile sheet index of the piece's top-left cell; w and h count cells.
struct Piece {
  int first, w, h, col, bottomRow;  // sheet cell, size, where its bottom-left stands
};

}  // namespace

// Stacks three strips, each 384 px tall with 4 px gaps, into one picture 1536 x 1160.
void WriteZonesDemo(const Sheet& tiles, const Sheet& backgrounds, const Sheet& huge,
                    const std::string& path) {
  const int stripH = kRows * 32;
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kCols * 32, 3 * stripH + 8);
  cairo_t* cr = cairo_create(out);
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.25);
  cairo_paint(cr);
  // Paints cell n of a sheet at (x, y) by offsetting the whole sheet so that cell lands there,
  // clipped to one cell. Cells count row by row across s.cols columns.
  auto cell = [&](const Sheet& s, int n, double x, double y) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, s.cw, s.ch);
    cairo_clip(cr);
    cairo_set_source_surface(cr, s.surface, x - (n % s.cols) * s.cw, y - (n / s.cols) * s.ch);
    cairo_paint(cr);
    cairo_restore(cr);
  };
  // A piece's cells are consecutive along a sheet row and 60 apart between rows. Its top row goes
  // h - 1 rows above bottomRow. Example: {1200, 8, 4, 1, 8} fills columns 1..8 and rows 5..8.
  auto piece = [&](const Piece& p, double top) {
    for (int r = 0; r < p.h; ++r)
      for (int c = 0; c < p.w; ++c)
        cell(tiles, p.first + r * 60 + c, (p.col + c) * 32, top + (p.bottomRow - p.h + 1 + r) * 32);
  };
  for (int zone = 0; zone < 3; ++zone) {
    const double top = zone * (stripH + 4);
    cairo_save(cr);
    cairo_rectangle(cr, 0, top, kCols * 32, stripH);
    cairo_clip(cr);
    // Three copies 512 px apart cover the 1536 px strip. y = 288 - 308 = -20 puts the backdrop's y
    // 308 on the floor's top at row 9.
    for (int i = 0; i < 3; ++i)
      cell(backgrounds, kFirstZoneBackdrop + zone, i * 512, top + kFloor * 32 - 308);
    // The floor's top row uses base + 1 and the rows below use base + 4.
    const int base = zone == 0 ? 0 : zone == 1 ? 60 : 180;  // grass, paved, sand
    for (int c = 0; c < kCols; ++c)
      for (int r = kFloor; r < kRows; ++r) {
        // The river surface uses 454 on every third column and 450 elsewhere, with 451 beneath.
        const bool river = zone == 2 && c >= 6 && c < 36;
        const int t =
            river ? (r == kFloor ? (c % 3 ? 450 : 454) : 451) : base + (r == kFloor ? 1 : 4);
        cell(tiles, t, c * 32, top + r * 32);
      }
    if (zone == 0) {
      const Piece ps[] = {{1200, 8, 4, 1, 8},  {546, 3, 3, 10, 8},  {1208, 10, 4, 13, 8},
                          {1218, 3, 1, 24, 8}, {670, 2, 1, 27, 8},  {1221, 2, 4, 30, 8},
                          {1223, 1, 2, 33, 8}, {1224, 1, 3, 35, 8}, {1225, 3, 1, 37, 8},
                          {549, 1, 3, 41, 8},  {660, 2, 1, 43, 8},  {675, 1, 1, 46, 8}};
      for (const Piece& p : ps) piece(p, top);
    } else if (zone == 1) {
      const Piece ps[] = {{1440, 8, 6, 0, 8},  {1476, 1, 6, 8, 8},   {1448, 8, 6, 9, 8},
                          {1477, 1, 1, 17, 8}, {1456, 12, 7, 18, 8}, {627, 1, 2, 30, 8},
                          {1468, 8, 6, 31, 8}, {1478, 6, 5, 40, 8},  {625, 1, 2, 46, 8}};
      for (const Piece& p : ps) piece(p, top);
    } else {
      // The river (columns 6..35) under its `kawa` pieces, one every 10 columns.
      for (int c = 10; c < 38; c += 10)
        cell(huge, 8, c * 32 + 32 - 160, top + (kFloor - 1) * 32 + 16 - 160);
      // The deck on row 5 has its own end cells at columns 11 and 20, with railings one row above.
      // Piers at columns 13 and 18 fill rows 6 to 8.
      for (int c = 11; c <= 20; ++c) {  // the bridge, railings above, piers below
        cell(tiles, c == 11 ? 740 : c == 20 ? 742 : 741, c * 32, top + 5 * 32);
        cell(tiles, c == 11 ? 1922 : c == 20 ? 1924 : 1923, c * 32, top + 4 * 32);
      }
      for (int c : {13, 18})
        for (int r = 6; r < kFloor; ++r) cell(tiles, 1925, c * 32, top + r * 32);
      for (int c : {24, 27, 30}) cell(tiles, 748, c * 32, top + 8 * 32);
      for (int c = 34; c <= 40; ++c)
        cell(tiles, c == 34 ? 744 : c == 40 ? 746 : 745, c * 32, top + 7 * 32);
      for (int c : {35, 38}) cell(tiles, 1926, c * 32, top + 8 * 32);
      const Piece ps[] = {{1930, 1, 2, 1, 8},  {1920, 1, 2, 3, 8},  {1921, 1, 2, 4, 8},
                          {1927, 3, 1, 7, 8},  {1920, 1, 2, 22, 8}, {1932, 3, 4, 41, 8},
                          {1935, 1, 2, 44, 8}, {1931, 1, 2, 46, 8}};
      for (const Piece& p : ps) piece(p, top);
    }
    // Ends the strip's clip, so the next strip starts unclipped.
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_surface_write_to_png(out, path.c_str());
  cairo_surface_destroy(out);
}

}  // namespace qmgen
