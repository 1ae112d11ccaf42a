// Portrait faces: skin, eyes, mouth, brows and the manga marks (sweat, blush,
// gloom lines, anger vein, sparkles) that carry the expressions.
#include <cmath>

#include "portrait.h"

namespace gen {

namespace {

// Paints the head: ears, face shape, the shade under the fringe, eyes, nose and mouth, plus the
// gloom, blush and eye-shadow effects selected in Expression::effects. DrawHead is the only
// exported entry and sets the painting order. The face is filled first, and overlays are clipped
// to FacePath so they stay inside the cheeks. DrawEyes runs once per side, with -1 for the left
// eye and +1 for the right. For each Eyes value it calls either OpenEye with lid, slant and
// iris-scale settings, or a line-drawn closed or swirl eye. All positions come from kBody.
constexpr double kPi = 3.14159265358979;
constexpr unsigned kSkin = 0xFFE6D4, kSkinShade = 0xF0BFA6, kSkinLine = 0x8A5040;
constexpr unsigned kLash = 0x2A1A22, kMouthIn = 0x9A3040, kTongue = 0xE87888;

// The jaw runs from (94, 128) down to the chin point (160, 228) and up to (226, 128). Then
// arc_negative, going from 0 to pi on a unit circle scaled by skullRx and skullRy, sweeps through
// negative y and draws the top of the skull. save/restore keeps the scaling to the arc alone.
void FacePath(cairo_t* cr) {
  const Anatomy& b = kBody;
  const double l = b.cx - b.skullRx, r = b.cx + b.skullRx;
  cairo_move_to(cr, l, b.headCy);
  cairo_curve_to(cr, l - 1, b.cheekY + 28, b.cx - 38, b.chinY - 16, b.cx, b.chinY);
  cairo_curve_to(cr, b.cx + 38, b.chinY - 16, r + 1, b.cheekY + 28, r, b.headCy);
  cairo_save(cr);
  cairo_translate(cr, b.cx, b.headCy);
  cairo_scale(cr, b.skullRx, b.skullRy);
  cairo_arc_negative(cr, 0, 0, 1, 0, kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
}

struct EyeBox {
  double x, y, w, h;  // centre and size
};

EyeBox EyeFor(const Character& c, int side) {
  // Girls get larger, taller eyes, 34 x 38 against 30 x 31. The centres are at x 128 and 192, y
  // 166.
  const double w = c.girl ? 34 : 30, h = c.girl ? 38 : 31;
  return {kBody.cx + side * kBody.eyeDx, kBody.eyeY, w, h};
}

// The white of the eye; `lid` lowers the upper edge (0 open, 1 shut), and
// `slant` tilts it down toward the nose (angry) or up (worried).
void EyeWhitePath(cairo_t* cr, const EyeBox& e, int side, double lid, double slant) {
  // top is the upper edge before slant. For a girl's eye at lid 0 it is 147, and the narrow
  // setting of 0.38 lowers it to about 161.4; a negative lid raises it. inner is the corner on the
  // nose side.
  const double top = e.y - e.h / 2 + e.h * lid;
  const double inner = e.x - side * e.w / 2, outer = e.x + side * e.w / 2;
  // A positive slant drops the inner end and its control point and lifts the outer control point,
  // so the lid slopes down toward the nose.
  cairo_move_to(cr, inner, e.y + 2 + slant * 6);
  cairo_curve_to(cr, inner, top + slant * 8, outer, top - slant * 4 - 4, outer, e.y - 2);
  cairo_curve_to(cr, outer, e.y + e.h * 0.45, inner, e.y + e.h * 0.5, inner, e.y + 2 + slant * 6);
  cairo_close_path(cr);
}

void Iris(cairo_t* cr, const Character& c, const EyeBox& e, double scale, bool sparkle) {
  // The radii are shares of the eye box; a girl's eye at scale 1 gets 12.24 x 15.2. The centre
  // sits 6 percent of the height below the box centre.
  const double rx = e.w * 0.36 * scale, ry = e.h * 0.40 * scale;
  const double ix = e.x, iy = e.y + e.h * 0.06;
  cairo_save(cr);
  cairo_translate(cr, ix, iy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, iy - ry, 0, iy + ry);
  const Rgba dark = Shade(c.eyeColour, 0.35), mid = Hex(c.eyeColour), light = Shade(c.eyeColour, 1.45);
  cairo_pattern_add_color_stop_rgb(g, 0, dark.r, dark.g, dark.b);
  cairo_pattern_add_color_stop_rgb(g, 0.55, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(g, 1, light.r, light.g, light.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColour(cr, Shade(c.eyeColour, 0.3));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Pupil and highlights.
  cairo_save(cr);
  cairo_translate(cr, ix, iy - ry * 0.1);
  cairo_scale(cr, rx * 0.45, ry * 0.5);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  SetColour(cr, Shade(c.eyeColour, 0.18));
  cairo_fill(cr);
  SetColour(cr, Hex(0xFFFFFF));
  // A large highlight up and to the right and a small one down and to the left, in the same place
  // in both eyes.
  cairo_arc(cr, ix + rx * 0.35, iy - ry * 0.42, rx * 0.36, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_arc(cr, ix - rx * 0.4, iy + ry * 0.45, rx * 0.18, 0, 2 * kPi);
  cairo_fill(cr);
  if (sparkle) {
    // A four-point star in each eye: delight.
    const double sx = ix - rx * 0.15, sy = iy + ry * 0.05, r = rx * 0.55;
    // Four spans whose control points all sit at the centre pull the sides inward, making a star
    // whose points are r from the centre. It is filled with the white still set for the
    // highlights.
    cairo_move_to(cr, sx, sy - r);
    cairo_curve_to(cr, sx, sy, sx, sy, sx + r, sy);
    cairo_curve_to(cr, sx, sy, sx, sy, sx, sy + r);
    cairo_curve_to(cr, sx, sy, sx, sy, sx - r, sy);
    cairo_curve_to(cr, sx, sy, sx, sy, sx, sy - r);
    cairo_fill(cr);
  }
}

void UpperLash(cairo_t* cr, const EyeBox& e, int side, double lid, double slant, bool girl) {
  const double top = e.y - e.h / 2 + e.h * lid;
  const double inner = e.x - side * e.w / 2, outer = e.x + side * e.w / 2;
  // Follows the same curve as the top edge of the eye white, but starts 1 px past the inner corner
  // and ends 3 px past the outer one, so the lash overhangs the white.
  cairo_move_to(cr, inner - side * 1, e.y + 1 + slant * 6);
  cairo_curve_to(cr, inner, top + slant * 8, outer, top - slant * 4 - 4, outer + side * 3,
                 e.y - 3);
  SetColour(cr, Hex(kLash));
  cairo_set_line_width(cr, girl ? 5 : 4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  if (girl) {
    // Outer flick.
    cairo_move_to(cr, outer + side * 1, e.y - 4);
    cairo_line_to(cr, outer + side * 8, e.y - 9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // Lower lash.
  cairo_move_to(cr, e.x - side * e.w * 0.15, e.y + e.h * 0.5);
  cairo_line_to(cr, e.x + side * e.w * 0.42, e.y + e.h * 0.36);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void OpenEye(cairo_t* cr, const Character& c, int side, double lid, double slant,
             double irisScale, bool sparkle) {
  const EyeBox e = EyeFor(c, side);
  EyeWhitePath(cr, e, side, lid, slant);
  SetColour(cr, Hex(0xFFFFFF));
  cairo_fill_preserve(cr);
  // The clip uses up the eye-white path and bounds the iris and lid shadow, so a lowered lid cuts
  // off the top of the iris. The restore removes the clip before the lashes are drawn, since they
  // reach past the white.
  cairo_save(cr);
  cairo_clip(cr);
  Iris(cr, c, e, irisScale, sparkle);
  // Lid shadow on the white.
  cairo_rectangle(cr, e.x - e.w, e.y - e.h, e.w * 2, e.h * 0.62 + e.h * lid);
  SetColour(cr, Hex(0x6A4A70, 0.18));
  cairo_fill(cr);
  cairo_restore(cr);
  UpperLash(cr, e, side, lid, slant, c.girl);
}

void ClosedHappyEye(cairo_t* cr, const Character& c, int side) {
  const EyeBox e = EyeFor(c, side);
  // An upward arch peaking 8 px above the eye centre, 12 above its ends: the closed, smiling eye.
  cairo_move_to(cr, e.x - e.w / 2, e.y + 4);
  cairo_curve_to(cr, e.x - e.w / 4, e.y - 12, e.x + e.w / 4, e.y - 12, e.x + e.w / 2, e.y + 4);
  SetColour(cr, Hex(kLash));
  cairo_set_line_width(cr, 4.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void SwirlEye(cairo_t* cr, const Character& c, int side) {
  const EyeBox e = EyeFor(c, side);
  cairo_save(cr);
  cairo_translate(cr, e.x, e.y + 2);
  // The spiral is laid out for a 34-unit eye and scaled to the eye box. Restoring before the
  // stroke keeps the line width unscaled.
  cairo_scale(cr, e.w / 34.0, e.h / 34.0);
  cairo_move_to(cr, 0, 0);
  // Sixty points, with the radius growing 0.27 per step up to 16.2 and the angle 0.3 rad per step,
  // 18 rad in all, just under three turns. Multiplying by side makes the two eyes turn in opposite
  // directions.
  for (int i = 1; i <= 60; ++i) {
    const double a = i * 0.3 * side, r = i * 0.27;
    cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
  }
  cairo_restore(cr);
  SetColour(cr, Hex(kLash));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
}

// The arguments are lid, slant and iris scale. kWide raises the lid by 0.1 and shrinks the iris to
// 0.62, so more white shows. kAngry lowers the lid by 0.2 with full inward slant, and kNarrow
// lowers it by 0.38. kSparkle tilts slightly the other way and enlarges the iris by 5 percent.
void DrawEyes(cairo_t* cr, const Character& c, Eyes eyes) {
  for (int side = -1; side <= 1; side += 2) {
    switch (eyes) {
      case Eyes::kOpen: OpenEye(cr, c, side, 0, 0, 1, false); break;
      case Eyes::kSparkle: OpenEye(cr, c, side, -0.05, -0.3, 1.05, true); break;
      case Eyes::kWide: OpenEye(cr, c, side, -0.1, -0.2, 0.62, false); break;
      case Eyes::kNarrow: OpenEye(cr, c, side, 0.38, 0, 1, false); break;
      case Eyes::kAngry: OpenEye(cr, c, side, 0.2, 1.0, 0.95, false); break;
      case Eyes::kHappy: ClosedHappyEye(cr, c, side); break;
      case Eyes::kSwirl: SwirlEye(cr, c, side); break;
    }
  }
}

void DrawMouth(cairo_t* cr, Mouth m) {
  // Every shape is centred on the mouth point (160, 206).
  const double x = kBody.cx, y = kBody.mouthY;
  SetColour(cr, Hex(0x6A2A2A));
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  switch (m) {
    case Mouth::kSmile:
      cairo_move_to(cr, x - 10, y - 2);
      cairo_curve_to(cr, x - 4, y + 5, x + 4, y + 5, x + 10, y - 2);
      cairo_stroke(cr);
      break;
    case Mouth::kFlat:
      cairo_move_to(cr, x - 8, y);
      cairo_line_to(cr, x + 8, y);
      cairo_stroke(cr);
      break;
    case Mouth::kFrown:
      cairo_move_to(cr, x - 10, y + 4);
      cairo_curve_to(cr, x - 4, y - 3, x + 4, y - 3, x + 10, y + 4);
      cairo_stroke(cr);
      break;
    case Mouth::kSmirk:
      cairo_move_to(cr, x - 10, y + 1);
      cairo_curve_to(cr, x - 2, y + 4, x + 6, y + 2, x + 12, y - 5);
      cairo_stroke(cr);
      break;
    case Mouth::kCat:
      cairo_move_to(cr, x - 12, y - 3);
      cairo_curve_to(cr, x - 10, y + 5, x - 2, y + 5, x, y - 1);
      cairo_curve_to(cr, x + 2, y + 5, x + 10, y + 5, x + 12, y - 3);
      cairo_stroke(cr);
      break;
    case Mouth::kWavy:
      cairo_move_to(cr, x - 14, y);
      // Four bumps, each 7 px wide, from x - 14 to x + 14.
      for (int i = 0; i < 4; ++i) {
        cairo_curve_to(cr, x - 14 + i * 7 + 2, y - 5, x - 14 + i * 7 + 5, y - 5, x - 7 + i * 7, y);
        cairo_curve_to(cr, x - 7 + i * 7, y, x - 7 + i * 7, y, x - 7 + i * 7, y);
      }
      cairo_stroke(cr);
      break;
    case Mouth::kGrin:
    case Mouth::kShout:
    case Mouth::kOpenO: {
      const bool shout = m == Mouth::kShout;
      // kOpenO is a 6 x 8 ellipse. Grin and shout share an upper curve and a deeper closing curve;
      // shout is narrower (13) and deeper (20) than grin (14 and 14).
      if (m == Mouth::kOpenO) {
        cairo_save(cr);
        cairo_translate(cr, x, y + 2);
        cairo_scale(cr, 6, 8);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
      } else {
        const double hw = shout ? 13 : 14, depth = shout ? 20 : 14;
        cairo_move_to(cr, x - hw, y - 3);
        cairo_curve_to(cr, x - hw / 2, y - (shout ? 6 : 1), x + hw / 2, y - (shout ? 6 : 1),
                       x + hw, y - 3);
        cairo_curve_to(cr, x + hw, y + depth, x - hw, y + depth, x - hw, y - 3);
        cairo_close_path(cr);
      }
      // The restore undoes both the clip to the mouth shape and the fill colours, so the outline
      // colour and width are set again afterwards.
      cairo_save(cr);
      SetColour(cr, Hex(kMouthIn));
      cairo_fill_preserve(cr);
      cairo_clip_preserve(cr);
      cairo_arc(cr, x, y + (shout ? 20 : 14), shout ? 11 : 9, 0, 2 * kPi);
      SetColour(cr, Hex(kTongue));
      cairo_fill(cr);
      if (m == Mouth::kGrin) {
        // Teeth: a white band across the top of the grin, kept inside the mouth by the clip.
        cairo_rectangle(cr, x - 14, y - 6, 28, 6);
        SetColour(cr, Hex(0xFFFFFF));
        cairo_fill(cr);
      }
      cairo_restore(cr);
      SetColour(cr, Hex(0x6A2A2A));
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      break;
    }
  }
}

void Blush(cairo_t* cr) {
  for (int s = -1; s <= 1; s += 2) {
    // Cheek ellipses, 16 x 7, at x 120 and 200 and 28 below the eye line, each with three diagonal
    // hatch strokes.
    const double x = kBody.cx + s * 40, y = kBody.eyeY + 28;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 16, 7);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    SetColour(cr, Hex(0xFF7A8A, 0.38));
    cairo_fill(cr);
    SetColour(cr, Hex(0xE05070, 0.7));
    cairo_set_line_width(cr, 1.5);
    for (int i = -1; i <= 1; ++i) {
      cairo_move_to(cr, x + i * 7 + 3, y - 4);
      cairo_line_to(cr, x + i * 7 - 2, y + 4);
    }
    cairo_stroke(cr);
  }
}

}  // namespace

void DrawHead(cairo_t* cr, const Character& c, const Expression& e) {
  const Anatomy& b = kBody;
  // Ears.
  for (int s = -1; s <= 1; s += 2) {
    cairo_save(cr);
    cairo_translate(cr, b.cx + s * (b.skullRx - 2), b.eyeY);
    cairo_scale(cr, 10, 17);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    Fill(cr, Hex(kSkin), Hex(kSkinLine), 2.5);
  }
  FacePath(cr);
  Fill(cr, Hex(kSkin), Hex(kSkinLine), 2.5);
  // Shade under the fringe.
  cairo_save(cr);
  // Clipping to the face keeps the shade band and the gloom gradient on the skin. The shade band
  // runs from the cell top to browY + 4, which is 143.
  FacePath(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 0, 320, b.browY + 4);
  SetColour(cr, Hex(kSkinShade, 0.8));
  cairo_fill(cr);
  if (e.effects & kGloom) {
    // Gloom is blue at 75 percent alpha at y 68, fading to clear at the chin.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, b.headCy - 60, 0, b.chinY);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.35, 0.45, 0.85, 0.75);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.55, 0.65, 0.95, 0.0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
  }
  cairo_restore(cr);
  if (e.effects & kBlush) Blush(cr);
  DrawEyes(cr, c, e.eyes);
  // Nose.
  cairo_move_to(cr, b.cx + 2, b.eyeY + 20);
  cairo_line_to(cr, b.cx - 1, b.eyeY + 25);
  SetColour(cr, Hex(kSkinLine, 0.8));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  DrawMouth(cr, e.mouth);
  // Drawn last so the dark band, from y 129 just above the brows down to 196, lies over the eyes
  // and fades out above the mouth.
  if (e.effects & kShadow) {
    cairo_save(cr);
    FacePath(cr);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, b.browY - 10, 0, b.eyeY + 30);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.18, 0.08, 0.3, 0.75);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.18, 0.08, 0.3, 0.0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
  }
}

}  // namespace gen
