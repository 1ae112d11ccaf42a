// latin.png: the sprite font's Latin face, printable ASCII one cell each in code
// order. Each glyph stands on the pen position and baseline of its cell, drawn
// as the Japanese glyphs are (light fill on a dark rim), so the game can set
// them at their own widths (story/latin_font.h).
#include <cmath>
#include <cstdio>

#include "sheets.h"
#include "story/latin_font.h"

namespace gen {

namespace {

struct LatinLook {
  double outline = 2.0;  // as the Japanese glyphs
  double embolden = 0.5;
  unsigned fillTop = 0xFFFFFF, fillBottom = 0xF3E6C4, outlineColour = 0x1E1A2E;
};
constexpr LatinLook kLook;

// The advance the font gives `c` at the sheet's size, tracking added.
int FontAdvance(cairo_t* cr, char c) {
  const char s[2] = {c, 0};
  UseLatinFont(cr, latin::kSheet.fontPx);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, s, &ext);
  return static_cast<int>(std::lround(ext.x_advance)) + latin::kSheet.tracking;
}

}  // namespace

std::unique_ptr<Sheet> BuildLatinSheet() {
  const latin::SheetLook& k = latin::kSheet;
  auto sheet = std::make_unique<Sheet>(k.cols, k.rows, k.cellW, k.cellH);
  bool widthsMatch = true;
  std::string widths;
  for (int c = k.first; c <= k.last; ++c) {
    CellCtx cr(*sheet, c - k.first);
    const int advance = FontAdvance(cr, static_cast<char>(c));
    widths += std::to_string(advance) + (c == k.last ? "" : ", ");
    if (advance != latin::Advance(static_cast<unsigned char>(c))) widthsMatch = false;
    if (c == ' ') continue;
    const char s[2] = {static_cast<char>(c), 0};
    cairo_move_to(cr, k.originX, k.baseline);
    cairo_text_path(cr, s);
    SetColour(cr, Hex(kLook.outlineColour));
    cairo_set_line_width(cr, kLook.outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* grad =
        cairo_pattern_create_linear(0, k.baseline - k.fontPx * 0.75, 0, k.baseline);
    const Rgba top = Hex(kLook.fillTop), bottom = Hex(kLook.fillBottom);
    cairo_pattern_add_color_stop_rgb(grad, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(grad, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, grad);
    cairo_set_line_width(cr, kLook.embolden);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(grad);
  }
  // The game wraps English by these widths: a font that no longer gives them
  // would let text overflow the box, so the table must be brought up to date.
  if (!widthsMatch) {
    std::fprintf(stderr,
                 "qm-gen-ui: the Latin widths in story/latin_font.h do not match the font; "
                 "they are now:\n    %s\n",
                 widths.c_str());
    return nullptr;
  }
  return sheet;
}

}  // namespace gen
