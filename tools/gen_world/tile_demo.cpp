// Review picture: a short stretch of stage built from the tile sheet over the
// stage sky, to check that tiles, slopes and props join up. Not game data.
#include <string>
#include <vector>

#include "sheets.h"

namespace qmgen {

namespace {

// '.' empty; letters pick tiles (see the table in WriteTileDemo).
const char* const kMap[] = {
    "................................................",
    "................................................",
    "..............................Lmn...............",
    "............................................abc.",
    "....pqqr....................................deh.",
    "......................XBBBBBBY..............deh.",
    ".....................XEEEEEEEEY.............deh.",
    "....................XEEEEEEEEEEY....TUBBBBBBBBBB",
    "BBBBBBBBC.......BBBBEEEEEEEEEEEEkfigEEEEEEEEEEEE",
    "EEEEEEEEKwwwwwwwJEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE",
    "EEEEEEEEEssssssEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE",
    "EEEEEEEEEssssssEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEEE",
};

// '.' and any unlisted letter give −1, and those map cells are skipped. 1, 2, 4, 9 and 10 are
// parts of the grass block at 0 (top, top-right, fill, inner corners). 120..125 are the brick
// block's first six parts, 450/451 are riverbed, 480..484 are damage cells, 720.. are one-way
// platforms, and 900, 960, 1020 and 1080 are the grass cell of each slope family.
int TileFor(char c) {
  switch (c) {
    case 'B':
      return 1;
    case 'C':
      return 2;
    case 'E':
      return 4;
    case 'J':
      return 9;
    case 'K':
      return 10;
    case 'w':
      return 450;
    case 's':
      return 451;
    case 'a':
      return 120;
    case 'b':
      return 121;
    case 'c':
      return 122;
    case 'd':
      return 123;
    case 'e':
      return 124;
    case 'h':
      return 125;
    case 'X':
      return 900;
    case 'Y':
      return 960;
    case 'T':
      return 1020;
    case 'U':
      return 1080;
    case 'f':
      return 480;
    case 'i':
      return 481;
    case 'g':
      return 482;
    case 'k':
      return 484;
    case 'p':
      return 720;
    case 'q':
      return 721;
    case 'r':
      return 722;
    case 'L':
      return 728;
    case 'm':
      return 729;
    case 'n':
      return 730;
    default:
      return -1;
  }
}

}  // namespace

void WriteTileDemo(const Sheet& tiles, const Sheet& backgrounds, const std::string& path) {
  // Every kMap row must be 48 characters wide. rows comes from the array (12 here), giving a 1536
  // x 384 picture.
  const int rows = sizeof(kMap) / sizeof(kMap[0]), cols = 48;
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols * 32, rows * 32);
  cairo_t* cr = cairo_create(out);
  cairo_set_source_rgb(cr, 128 / 255.0, 1, 1);
  cairo_paint(cr);
  // Copies cell n of sheet s to (x, y). The clip keeps only a cw x ch box, and the sheet is offset
  // by n's column (n % cols) and row (n / cols). Example: tile 451 on the 60-column sheet is
  // column 31, row 7, so the sheet is placed at x − 992, y − 224.
  auto cell = [&](const Sheet& s, int n, double x, double y) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, s.cw, s.ch);
    cairo_clip(cr);
    cairo_set_source_surface(cr, s.surface, x - (n % s.cols) * s.cw, y - (n / s.cols) * s.ch);
    cairo_paint(cr);
    cairo_restore(cr);
  };
  // Three copies of backdrop 10, 512 px apart, span the 1536 px width. y = 384 − 448 = −64 lines
  // up the backdrop's bottom with the picture's and cuts off its top 64 px.
  for (int i = 0; i < 3; ++i) cell(backgrounds, 10, i * 512, rows * 32 - 448);
  // y = 384 − 448 − 96 + 32 = −128, so backdrop 1's bottom edge sits at y 320, 64 px above the
  // picture's bottom.
  cell(backgrounds, 1, 900, rows * 32 - 448 - 96 + 32);
  // Props standing on the grass of row 7 (their bottom row is sheet row 11).
  struct Prop {
    int col, bottomRow, w, h, first;
  };
  const Prop props[] = {{1, 7, 3, 3, 546},  {6, 7, 1, 3, 549},  {17, 7, 2, 1, 670},
                        {24, 4, 2, 2, 621}, {26, 4, 1, 1, 675}, {39, 6, 3, 1, 672},
                        {42, 6, 1, 2, 627}, {19, 7, 1, 1, 662}};
  // Props go down before the map tiles, so the tiles paint over them. A prop's cells are first +
  // r·60 + c, with its top row at bottomRow − h + 1. The tree {1, 7, 3, 3, 546} fills columns
  // 1..3, rows 5..7, from cells 546..548, 606..608 and 666..668.
  for (const Prop& p : props)
    for (int r = 0; r < p.h; ++r)
      for (int c = 0; c < p.w; ++c)
        cell(tiles, p.first + r * 60 + c, (p.col + c) * 32, (p.bottomRow - p.h + 1 + r) * 32);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      int t = TileFor(kMap[r][c]);
      if (t >= 0) cell(tiles, t, c * 32, r * 32);
    }
  cairo_destroy(cr);
  cairo_surface_write_to_png(out, path.c_str());
  cairo_surface_destroy(out);
}

}  // namespace qmgen
