// Portrait details drawn over the hair: brows (they carry most of an
// expression, so they show through the fringe), glasses, hair ornaments and
// the manga marks.
#include <cmath>

#include "portrait.h"

namespace gen {

namespace {

// Half-turn constant used for the full-circle arcs and the quarter-turn rotations below.
constexpr double kPi = 3.14159265358979;

// Builds both brows as one path and strokes it once. Each brow runs from an inner end 14 px beside
// the centre line to an outer end 50 px out.
void DrawBrows(cairo_t* cr, const Character& c, Brows b) {
  // Inner and outer end heights relative to browY, and the arch.
  double inner = 0, outer = 0, arch = 4;
  // Cairo's y grows downward, so positive offsets lower an end. For example, kAngry puts the inner
  // end at browY+8 and the outer end at browY-8, so the brow slopes down toward the nose.
  switch (b) {
    case Brows::kNormal: break;
    case Brows::kRaised: inner = -8; outer = -6; arch = 7; break;
    case Brows::kAngry: inner = 8; outer = -8; arch = 1; break;
    case Brows::kWorried: inner = -8; outer = 6; arch = 2; break;
    case Brows::kFlat: inner = 2; outer = 1; arch = 0; break;
  }
  const double y = kBody.browY;
  // s is only -1 or +1, mirroring every x offset about kBody.cx for the left and right brow.
  for (int s = -1; s <= 1; s += 2) {
    const double xi = kBody.cx + s * 14, xo = kBody.cx + s * 50;
    cairo_move_to(cr, xi, y + inner);
    // Both control points sit 12 px in from their ends and are lifted by arch. The outer end gets
    // 2 px extra, so even kNormal droops slightly at the tip, and kFlat (arch 0) gives a nearly
    // straight line.
    cairo_curve_to(cr, xi + s * 12, y + inner - arch, xo - s * 12, y + outer - arch, xo,
                   y + outer + 2);
  }
  // Cap, colour and width apply to the whole path at stroke time, so both brows get the same look.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColour(cr, Shade(c.hairColour, 0.35));
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
}

// The two lens frames (44 x 34, centred on each eye) and the bridge arching up between them form
// one path and take one dark stroke. The glints follow as a separate path.
void Glasses(cairo_t* cr) {
  for (int s = -1; s <= 1; s += 2) {
    RoundRect(cr, kBody.cx + s * kBody.eyeDx - 22, kBody.eyeY - 17, 44, 34, 8);
  }
  cairo_move_to(cr, kBody.cx - 10, kBody.eyeY - 6);
  cairo_curve_to(cr, kBody.cx - 4, kBody.eyeY - 11, kBody.cx + 4, kBody.eyeY - 11, kBody.cx + 10,
                 kBody.eyeY - 6);
  SetColour(cr, Hex(0x3A2A40));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Lens glint.
  for (int s = -1; s <= 1; s += 2) {
    // The glint sits 8 px right of and 10 px above each eye centre, with the same offset for both
    // lenses rather than mirrored. Each glint is a short 8 x 8 diagonal.
    const double x = kBody.cx + s * kBody.eyeDx + 8, y = kBody.eyeY - 10;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 8, y + 8);
  }
  SetColour(cr, Hex(0xFFFFFF, 0.8));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

// The accessory depends only on the hair style; any style without a case gets none.
void Ornaments(cairo_t* cr, const Character& c) {
  const Rgba acc = Hex(c.accentColour), line = Shade(c.accentColour, 0.4);
  switch (c.hair) {
    case Hair::kTwinTails:
      for (int s = -1; s <= 1; s += 2) {
        cairo_arc(cr, kBody.cx + s * 70, 86, 9, 0, 2 * kPi);
        Fill(cr, acc, line, 2);
      }
      break;
    case Hair::kBob:
      // Hair clip on the right side of the fringe.
      for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, 196 + i * 9, 104 + i * 4);
        cairo_line_to(cr, 214 + i * 9, 126 + i * 4);
      }
      SetColour(cr, line);
      cairo_set_line_width(cr, 6);
      // Keeping the path lets a 3.5 px accent line go over the 6 px dark one, leaving a 1.25 px
      // rim on each side.
      cairo_stroke_preserve(cr);
      SetColour(cr, acc);
      cairo_set_line_width(cr, 3.5);
      cairo_stroke(cr);
      break;
    case Hair::kWavy:
      // Headband over the crown.
      cairo_save(cr);
      cairo_translate(cr, kBody.cx, 132);
      cairo_scale(cr, 74, 80);
      cairo_arc(cr, 0, 0, 1, 198 * kPi / 180, 342 * kPi / 180);
      cairo_restore(cr);
      SetColour(cr, line);
      cairo_set_line_width(cr, 10);
      cairo_stroke_preserve(cr);
      SetColour(cr, acc);
      cairo_set_line_width(cr, 7);
      cairo_stroke(cr);
      break;
    case Hair::kPonytail:
      cairo_arc(cr, kBody.cx + 48, 58, 8, 0, 2 * kPi);
      Fill(cr, acc, line, 2);
      break;
    default: break;
  }
}

// The teardrop's tip is at (232, 98) and its body reaches y 134. After the blue fill, a small
// white dot adds the highlight.
void Sweat(cairo_t* cr) {
  const double x = 232, y = 118;
  cairo_move_to(cr, x, y - 20);
  cairo_curve_to(cr, x + 4, y - 8, x + 12, y, x + 10, y + 8);
  cairo_curve_to(cr, x + 8, y + 16, x - 8, y + 16, x - 10, y + 8);
  cairo_curve_to(cr, x - 12, y, x - 4, y - 8, x, y - 20);
  Fill(cr, Hex(0xBFE6FF, 0.95), Hex(0x3A78B8), 2.5);
  cairo_arc(cr, x - 3, y + 6, 3, 0, 2 * kPi);
  SetColour(cr, Hex(0xFFFFFF));
  cairo_fill(cr);
}

// Seven vertical strokes at x 112 to 208, 16 px apart. Tops alternate between 98 and 104 (i % 2),
// and bottoms cycle 136, 132, 128 (i % 3), so the lines look uneven.
void GloomLines(cairo_t* cr) {
  SetColour(cr, Hex(0x3A4AA8, 0.75));
  cairo_set_line_width(cr, 2.5);
  for (int i = 0; i < 7; ++i) {
    const double x = 112 + i * 16;
    cairo_move_to(cr, x, 98 + (i % 2) * 6);
    cairo_line_to(cr, x, 136 - (i % 3) * 4);
  }
  cairo_stroke(cr);
}

// Each pass adds two curved strokes in a frame turned by a quarter turn plus 45°. Restoring the
// frame before stroking keeps the widths unrotated, and the white 7 px stroke under the red one
// gives an outline.
void AngerMark(cairo_t* cr) {
  const double x = 236, y = 74;
  for (int q = 0; q < 4; ++q) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, q * kPi / 2 + kPi / 4);
    cairo_move_to(cr, 4, -3);
    cairo_curve_to(cr, 8, -4, 12, -2, 14, 3);
    cairo_move_to(cr, -3, 4);
    cairo_curve_to(cr, -4, 8, -2, 12, 3, 14);
    cairo_restore(cr);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetColour(cr, Hex(0xFFFFFF));
  cairo_set_line_width(cr, 7);
  cairo_stroke_preserve(cr);
  SetColour(cr, Hex(0xE02030));
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
}

// A four-pointed star: each curve joins two tips, with both control points 0.15 r from the centre,
// which pinches the sides inward.
void Star(cairo_t* cr, double x, double y, double r) {
  cairo_move_to(cr, x, y - r);
  cairo_curve_to(cr, x + r * 0.15, y - r * 0.15, x + r * 0.15, y - r * 0.15, x + r, y);
  cairo_curve_to(cr, x + r * 0.15, y + r * 0.15, x + r * 0.15, y + r * 0.15, x, y + r);
  cairo_curve_to(cr, x - r * 0.15, y + r * 0.15, x - r * 0.15, y + r * 0.15, x - r, y);
  cairo_curve_to(cr, x - r * 0.15, y - r * 0.15, x - r * 0.15, y - r * 0.15, x, y - r);
  Fill(cr, Hex(0xFFF6B0), Hex(0xE0A020), 1.5);
}

}  // namespace

// Later marks paint over earlier ones, so glasses cover the brows and the effect marks come last.
// effects is a bit set, so any number of marks can appear together.
void DrawBrowsAndExtras(cairo_t* cr, const Character& c, const Expression& e) {
  DrawBrows(cr, c, e.brows);
  if (c.glasses) Glasses(cr);
  Ornaments(cr, c);
  if (e.effects & kGloom) GloomLines(cr);
  if (e.effects & kSweat) Sweat(cr);
  if (e.effects & kAnger) AngerMark(cr);
  if (e.effects & kSparkles) {
    Star(cr, 62, 96, 14);
    Star(cr, 262, 70, 11);
    Star(cr, 276, 150, 7);
  }
}

}  // namespace gen
