// The game's icon, a cream quill on an indigo badge: icon.png, the 32 x 32
// window icon, and the desktop's sizes from 16 to 256 pixels. Drawn on a 32-unit
// grid and scaled, so every size shows the same picture.
#include "sheets.h"

namespace gen {

std::unique_ptr<Sheet> BuildIcon() {
  return BuildIconOfSize(32);
}

std::unique_ptr<Sheet> BuildIconOfSize(int size) {
  auto sheet = std::make_unique<Sheet>(1, 1, size, size);
  CellCtx cr(*sheet, 0);
  cairo_scale(cr, size / 32.0, size / 32.0);
  const Palette& p = UiPalette();
  const double pi = 3.14159265358979;

  cairo_arc(cr, 16, 16, 14.5, 0, 2 * pi);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 2, 0, 30);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.22, 0.27, 0.58);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.07, 0.09, 0.22);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColour(cr, p.accent);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);

  // Feather vane: a leaf shape from the nib (lower left) to the tip (upper right).
  cairo_move_to(cr, 9, 24);
  cairo_curve_to(cr, 11, 14, 17, 7, 25, 6);
  cairo_curve_to(cr, 24, 14, 18, 21, 9, 24);
  cairo_close_path(cr);
  SetColour(cr, Hex(0xFBF3DC));
  cairo_fill_preserve(cr);
  SetColour(cr, p.textOutline);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Shaft and nib.
  cairo_move_to(cr, 24, 7);
  cairo_line_to(cr, 7, 26);
  SetColour(cr, Hex(0xC98A2E));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Barbs.
  SetColour(cr, Hex(0xB7A77A));
  cairo_set_line_width(cr, 0.8);
  for (int i = 0; i < 4; ++i) {
    const double t = 0.25 + i * 0.16;
    const double sx = 24 - 17 * t, sy = 7 + 19 * t;
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, sx - 3.5, sy - 5);
  }
  cairo_stroke(cr);
  // Ink drop.
  cairo_arc(cr, 7, 27, 1.6, 0, 2 * pi);
  SetColour(cr, p.accent);
  cairo_fill(cr);
  return sheet;
}

}  // namespace gen
