// The family look shared by the menus, the dialogue box and the life bar: deep
// indigo glass in a cream rim, with a warm gold bar for the selected item.
#include "sheets.h"

namespace gen {

const Palette& UiPalette() {
  static const Palette kPalette{
      // Opaque glass and bars: nothing behind a menu or the dialogue box shows through.
      Hex(0x2A3266), Hex(0x121733), Hex(0xF0E2B6), Hex(0x8C95D6, 0.55),
      Hex(0xFFE08A), Hex(0xE08A2E), Hex(0xFFF6D8), Hex(0xFFFFFF),
      Hex(0xB9BEDD), Hex(0x1B1530), Hex(0xF6C453),
  };
  return kPalette;
}

void DrawPanel(cairo_t* cr, double x, double y, double w, double h, double radius) {
  const Palette& p = UiPalette();
  cairo_save(cr);
  // Soft drop shadow so the panel lifts off busy stage backgrounds.
  for (int i = 3; i >= 1; --i) {
    RoundRect(cr, x + 1, y + 2, w + i - 1, h + i, radius + i);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
    cairo_fill(cr);
  }
  RoundRect(cr, x, y, w, h, radius);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(g, 0, p.panelTop.r, p.panelTop.g, p.panelTop.b, p.panelTop.a);
  cairo_pattern_add_color_stop_rgba(g, 1, p.panelBottom.r, p.panelBottom.g, p.panelBottom.b,
                                    p.panelBottom.a);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColour(cr, p.panelEdge);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Inner hairline.
  RoundRect(cr, x + 4.5, y + 4.5, w - 9, h - 9, radius > 4 ? radius - 3 : 1);
  SetColour(cr, p.panelInner);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Gloss on the upper part.
  RoundRect(cr, x + 2, y + 2, w - 4, h * 0.4, radius - 1 > 1 ? radius - 1 : 1);
  cairo_pattern_t* gloss = cairo_pattern_create_linear(0, y, 0, y + h * 0.4);
  cairo_pattern_add_color_stop_rgba(gloss, 0, 1, 1, 1, 0.10);
  cairo_pattern_add_color_stop_rgba(gloss, 1, 1, 1, 1, 0.0);
  cairo_set_source(cr, gloss);
  cairo_fill(cr);
  cairo_pattern_destroy(gloss);
  cairo_restore(cr);
}

void DrawHighlight(cairo_t* cr, double x, double y, double w, double h, bool pointer) {
  const Palette& p = UiPalette();
  cairo_save(cr);
  RoundRect(cr, x, y, w, h, h / 2);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(g, 0, p.highlightTop.r, p.highlightTop.g, p.highlightTop.b,
                                    p.highlightTop.a);
  cairo_pattern_add_color_stop_rgba(g, 1, p.highlightBottom.r, p.highlightBottom.g,
                                    p.highlightBottom.b, p.highlightBottom.a);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColour(cr, p.highlightEdge);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  if (!pointer) {
    cairo_restore(cr);
    return;
  }
  // Pointer triangle at the left end.
  const double cy = y + h / 2;
  cairo_move_to(cr, x + 7, cy - 5);
  cairo_line_to(cr, x + 14, cy);
  cairo_line_to(cr, x + 7, cy + 5);
  cairo_close_path(cr);
  SetColour(cr, Hex(0x5A2A08));
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace gen
