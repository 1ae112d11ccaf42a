// Portrait hair: a back layer behind the body (long hair, tails) and a front
// layer (crown, fringe, side locks) over the face. Each front style is an
// outer edge over the crown and an inner edge along the fringe, both as point
// lists joined by slightly bulging curves so that strands look drawn.
#include <algorithm>
#include <cmath>
#include <vector>

#include "portrait.h"

namespace gen {

namespace {

constexpr double kPi = 3.14159265358979;

struct Pt {
  double x, y;
};
using Pts = std::vector<Pt>;

// Points on the crown ellipse from angle a0 to a1 (degrees, 270 = top);
// every other point pushed out by `spike` for tufts.
Pts Crown(double a0, double a1, int n, double spike, double rx = 78, double ry = 84) {
  Pts out;
  for (int i = 0; i <= n; ++i) {
    const double a = (a0 + (a1 - a0) * i / n) * kPi / 180;
    const double k = (i % 2 == 1) ? spike : 0;
    out.push_back({kBody.cx + (rx + k) * std::cos(a), 124 + (ry + k) * std::sin(a)});
  }
  return out;
}

Pts Join(std::initializer_list<Pts> parts) {
  Pts out;
  for (const Pts& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A fringe from right to left between x0 > x1: tips at tipY, roots at rootY,
// leaning by `lean` pixels (negative leans the tips to the left).
Pts Fringe(double x0, double x1, int strands, double tipY, double rootY, double lean) {
  Pts out;
  const double step = (x0 - x1) / strands;
  for (int i = 0; i < strands; ++i) {
    const double x = x0 - i * step;
    out.push_back({x - step * 0.5 + lean, tipY + ((i * 7) % 3) * 3});
    out.push_back({x - step, rootY + ((i * 5) % 3) * 3});
  }
  out.pop_back();
  return out;
}

struct FrontStyle {
  Pts outer;  // left bottom, over the crown, to right bottom
  Pts inner;  // right bottom, along the fringe, to left bottom
  double bulge;
  double crownBulge;  // negative gives pointed tufts, positive a smooth dome
  bool pointedLocks;  // side locks end in a point rather than a cut
};

// Brings each side lock's two bottom corners together a little lower down.
void PointLocks(FrontStyle* s) {
  const auto tip = [](Pt* a, Pt* b) {
    const Pt t{(a->x + b->x) / 2, std::max(a->y, b->y) + 12};
    *a = t;
    *b = t;
  };
  tip(&s->outer.front(), &s->inner.back());
  tip(&s->outer.back(), &s->inner.front());
}

FrontStyle Front(Hair h) {
  switch (h) {
    case Hair::kBoyMessy:
      return {Join({{{90, 186}}, Crown(168, 372, 16, 7), {{230, 186}}}),
              Join({{{222, 186}, {220, 150}, {214, 126}}, Fringe(210, 106, 7, 134, 108, -4),
                    {{100, 132}, {98, 156}, {96, 186}}}),
              3, -1, true};
    case Hair::kBoySpiky:
      return {Join({{{92, 178}, {72, 150}}, Crown(172, 368, 12, 20), {{248, 150}, {228, 178}}}),
              Join({{{220, 178}, {218, 140}, {226, 124}}, Fringe(210, 104, 6, 134, 104, 6),
                    {{94, 124}, {100, 142}, {98, 178}}}),
              2, -2, true};
    case Hair::kHime:
      return {Join({{{80, 246}}, Crown(170, 370, 20, 0), {{240, 246}}}),
              Join({{{216, 246}, {216, 132}}, Fringe(214, 106, 9, 133, 129, 0),
                    {{104, 132}, {104, 246}}}),
              1, 2, false};
    case Hair::kTwinTails:
      return {Join({{{86, 214}}, Crown(168, 372, 20, 2), {{234, 214}}}),
              Join({{{214, 214}, {216, 150}, {212, 124}}, Fringe(208, 104, 6, 134, 108, -10),
                    {{102, 134}, {106, 170}, {104, 214}}}),
              3, 2, true};
    case Hair::kBob:
      return {Join({{{104, 236}, {76, 214}, {72, 170}}, Crown(172, 368, 20, 2),
                    {{248, 170}, {244, 214}, {216, 236}}}),
              Join({{{212, 228}, {218, 170}, {214, 126}}, Fringe(210, 104, 7, 134, 108, 8),
                    {{100, 132}, {100, 180}, {106, 230}}}),
              3, 2, false};
    case Hair::kWavy:
      return {Join({{{76, 286}, {90, 240}, {74, 196}}, Crown(170, 370, 20, 2),
                    {{246, 196}, {230, 240}, {244, 286}}}),
              Join({{{222, 286}, {208, 240}, {218, 180}, {214, 128}},
                    {{196, 136}, {180, 112}, {168, 100}, {160, 96}, {152, 100}, {140, 112},
                     {124, 136}},
                    {{106, 128}, {102, 180}, {112, 240}, {98, 286}}}),
              4, 2, true};
    case Hair::kPonytail:
      return {Join({{{88, 200}}, Crown(168, 372, 20, 2), {{232, 200}}}),
              Join({{{220, 200}, {218, 150}, {214, 126}}, Fringe(210, 102, 7, 133, 110, -12),
                    {{100, 134}, {100, 200}}}),
              3, 2, true};
    case Hair::kBoyish:
      return {Join({{{88, 196}, {80, 160}}, Crown(170, 370, 14, 9), {{240, 160}, {232, 196}}}),
              Join({{{222, 196}, {220, 150}, {214, 124}}, Fringe(210, 104, 6, 133, 106, 10),
                    {{100, 128}, {100, 160}, {98, 196}}}),
              3, -1, true};
  }
  return {};
}

void Curve(cairo_t* cr, const Pt& a, const Pt& b, double bulge) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len = std::sqrt(dx * dx + dy * dy);
  const double nx = len > 0 ? dy / len * bulge : 0, ny = len > 0 ? -dx / len * bulge : 0;
  cairo_curve_to(cr, a.x + dx / 3 + nx, a.y + dy / 3 + ny, a.x + dx * 2 / 3 + nx,
                 a.y + dy * 2 / 3 + ny, b.x, b.y);
}

void PolyPath(cairo_t* cr, const Pts& pts, double bulge, bool startNew) {
  if (pts.empty()) return;
  if (startNew) {
    cairo_move_to(cr, pts[0].x, pts[0].y);
  } else {
    cairo_line_to(cr, pts[0].x, pts[0].y);
  }
  for (size_t i = 1; i < pts.size(); ++i) Curve(cr, pts[i - 1], pts[i], bulge);
}

// Fills the current path as hair: light crown, darker ends, a shine band.
void PaintHair(cairo_t* cr, const Character& c, double top, double bottom, bool shine) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
  const Rgba light = Shade(c.hairColour, 1.18), mid = Hex(c.hairColour),
             dark = Shade(c.hairColour, 0.72);
  cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(g, 0.45, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  if (shine) {
    // A broken band of light across the crown, kept inside the hair.
    cairo_path_t* hair = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_save(cr);
    cairo_translate(cr, kBody.cx, 128);
    cairo_scale(cr, 62, 58);
    cairo_arc(cr, 0, 0, 1, 200 * kPi / 180, 340 * kPi / 180);
    cairo_restore(cr);
    const double dash[] = {22, 7, 30, 6};
    cairo_set_dash(cr, dash, 4, 0);
    Rgba shineColour = Shade(c.hairColour, 1.6);
    shineColour.a = 0.55;
    SetColour(cr, shineColour);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, hair);
    cairo_path_destroy(hair);
  }
  SetColour(cr, Shade(c.hairColour, 0.38));
  cairo_set_line_width(cr, 2.5);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

}  // namespace

void DrawBackHair(cairo_t* cr, const Character& c) {
  const double cx = kBody.cx;
  switch (c.hair) {
    case Hair::kHime:
      cairo_move_to(cr, cx - 84, 130);
      cairo_curve_to(cr, cx - 96, 240, cx - 100, 360, cx - 104, 440);
      for (int i = 0; i < 8; ++i) {
        const double x = cx - 104 + i * 26;
        cairo_line_to(cr, x + 13, 448 + (i % 2) * 6);
        cairo_line_to(cr, x + 26, 440);
      }
      cairo_curve_to(cr, cx + 100, 360, cx + 96, 240, cx + 84, 130);
      cairo_close_path(cr);
      PaintHair(cr, c, 100, 450, false);
      break;
    case Hair::kWavy:
      cairo_move_to(cr, cx - 80, 130);
      for (int i = 0; i < 5; ++i) {
        const double y = 170 + i * 50;
        cairo_curve_to(cr, cx - 112, y, cx - 88, y + 25, cx - 108 - i * 3, y + 50);
      }
      cairo_line_to(cr, cx + 108 + 12, 420);
      for (int i = 4; i >= 0; --i) {
        const double y = 170 + i * 50;
        cairo_curve_to(cr, cx + 88, y + 25, cx + 112, y, cx + 80 + (i == 0 ? 0 : 28 + i * 3),
                       y - (i == 0 ? 40 : 0));
      }
      cairo_close_path(cr);
      PaintHair(cr, c, 100, 420, false);
      break;
    case Hair::kTwinTails:
      for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, cx + s * 66, 84);
        cairo_curve_to(cr, cx + s * 150, 110, cx + s * 150, 260, cx + s * 128, 430);
        cairo_curve_to(cr, cx + s * 120, 330, cx + s * 96, 220, cx + s * 70, 150);
        cairo_close_path(cr);
        PaintHair(cr, c, 80, 430, false);
      }
      break;
    case Hair::kPonytail:
      cairo_move_to(cr, cx + 36, 56);
      cairo_curve_to(cr, cx + 110, 10, cx + 150, 110, cx + 130, 200);
      cairo_curve_to(cr, cx + 120, 260, cx + 132, 300, cx + 110, 340);
      cairo_curve_to(cr, cx + 106, 270, cx + 90, 200, cx + 66, 120);
      cairo_close_path(cr);
      PaintHair(cr, c, 40, 340, false);
      break;
    case Hair::kBob:
      cairo_move_to(cr, cx - 80, 130);
      cairo_curve_to(cr, cx - 90, 190, cx - 80, 226, cx - 56, 238);
      cairo_line_to(cr, cx + 56, 238);
      cairo_curve_to(cr, cx + 80, 226, cx + 90, 190, cx + 80, 130);
      cairo_close_path(cr);
      PaintHair(cr, c, 120, 240, false);
      break;
    default:
      // Short hair: only the nape shows behind the ears.
      cairo_move_to(cr, cx - 76, 130);
      cairo_curve_to(cr, cx - 80, 170, cx - 70, 200, cx - 50, 214);
      cairo_line_to(cr, cx + 50, 214);
      cairo_curve_to(cr, cx + 70, 200, cx + 80, 170, cx + 76, 130);
      cairo_close_path(cr);
      PaintHair(cr, c, 120, 214, false);
      break;
  }
}

void DrawFrontHair(cairo_t* cr, const Character& c) {
  FrontStyle s = Front(c.hair);
  if (s.pointedLocks) PointLocks(&s);
  PolyPath(cr, s.outer, s.crownBulge, true);
  PolyPath(cr, s.inner, -s.bulge, false);
  cairo_close_path(cr);
  PaintHair(cr, c, 40, 250, true);
  // Strand lines running from the fringe's roots up into the crown.
  SetColour(cr, Shade(c.hairColour, 0.55));
  cairo_set_line_width(cr, 1.5);
  for (size_t i = 3; i + 3 < s.inner.size(); i += 2) {
    const Pt& p = s.inner[i];
    if (p.y > 150) continue;
    cairo_move_to(cr, p.x, p.y);
    cairo_curve_to(cr, p.x + (kBody.cx - p.x) * 0.1, p.y - 14, p.x + (kBody.cx - p.x) * 0.25,
                   p.y - 26, p.x + (kBody.cx - p.x) * 0.35, p.y - 34);
  }
  cairo_stroke(cr);
}

}  // namespace gen
