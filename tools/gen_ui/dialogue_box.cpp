// よこなが.png: 4 x 4 cells of 512 x 192; cell 0 is the dialogue box with its
// name plate, cell 1 the box alone (narration). The game centres it at screen (256, 320), so its
// top 160 rows are visible. In cell pixels: the name plate text starts at x 76 with its glyph
// centres on y 28.4, the four text rows have glyph centres on y 60.4 + 20.4 r
// from x 94 to x 421, and the waiting marker sits at (424, 134).
#include "sheets.h"
#include "story/box_layout.h"

namespace gen {

namespace {

struct BoxLayout {
  double boxX, boxY, boxW, boxH, boxRadius;
  double plateX, plateY, plateW, plateH;
};
constexpr BoxLayout kBox{
    box_layout::kBox.x,   box_layout::kBox.y,   box_layout::kBox.w,   box_layout::kBox.h,  12,
    box_layout::kPlate.x, box_layout::kPlate.y, box_layout::kPlate.w, box_layout::kPlate.h};

void Diamond(cairo_t* cr, double cx, double cy, double r) {
  cairo_move_to(cr, cx, cy - r);
  cairo_line_to(cr, cx + r, cy);
  cairo_line_to(cr, cx, cy + r);
  cairo_line_to(cr, cx - r, cy);
  cairo_close_path(cr);
}

void DrawNamePlate(cairo_t* cr) {
  const Palette& p = UiPalette();
  const double x = kBox.plateX, y = kBox.plateY, w = kBox.plateW, h = kBox.plateH;
  RoundRect(cr, x + 1, y + 2, w, h, 7);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
  cairo_fill(cr);
  RoundRect(cr, x, y, w, h, 7);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.45, 0.16, 0.36, 1.0);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.24, 0.07, 0.20, 1.0);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColour(cr, p.panelEdge);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  RoundRect(cr, x + 3.5, y + 3.5, w - 7, h - 7, 5);
  SetColour(cr, Hex(0xF6C453, 0.45));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void DrawBox(cairo_t* cr) {
  const Palette& p = UiPalette();
  DrawPanel(cr, kBox.boxX, kBox.boxY, kBox.boxW, kBox.boxH, kBox.boxRadius);
  // Faint ruled lines under the four text rows, like a letter's paper.
  SetColour(cr, Hex(0x8C95D6, 0.16));
  cairo_set_line_width(cr, 1);
  for (int r = 0; r < 4; ++r) {
    const double y = 60.4 + 20.4 * r + 11.5;
    cairo_move_to(cr, 82, static_cast<int>(y) + 0.5);
    cairo_line_to(cr, 432, static_cast<int>(y) + 0.5);
  }
  cairo_stroke(cr);
  // Gold studs at the corners of the inner rim.
  const double inset = 4.5;
  const double xs[] = {kBox.boxX + inset, kBox.boxX + kBox.boxW - inset};
  const double ys[] = {kBox.boxY + inset, kBox.boxY + kBox.boxH - inset};
  for (double x : xs) {
    for (double y : ys) {
      Diamond(cr, x, y, 3.5);
      SetColour(cr, p.accent);
      cairo_fill_preserve(cr);
      SetColour(cr, p.textOutline);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
  }
}

}  // namespace

std::unique_ptr<Sheet> BuildWideSheet() {
  auto sheet = std::make_unique<Sheet>(4, 4, 512, 192);
  {
    CellCtx cr(*sheet, 0);
    DrawBox(cr);
    DrawNamePlate(cr);
  }
  CellCtx narration(*sheet, 1);
  DrawBox(narration);
  return sheet;
}

}  // namespace gen
