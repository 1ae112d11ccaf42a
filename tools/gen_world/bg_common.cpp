/*
 * Drawing helpers shared by the 512 x 448 background cells. Each helper builds a path and paints
 * it at once. Sideways tiling comes from Cloud drawing three copies 512 px apart and from Ridge
 * using sine periods that divide the width. Figure places the character rig by its feet.
 */
#include "bg_common.h"

namespace qmgen {

void SkyGradient(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1) {
  // The gradient runs from y0 to y1, but the fill covers the whole cell. Cairo's default pad
  // extend keeps the end colours flat beyond that range.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_rectangle(cr, 0, 0, kBgW, kBgH);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void Cloud(cairo_t* cr, double x, double y, double s, double alpha) {
  const double puffs[][3] = {{0, 0, 16},  {18, -8, 20}, {40, -2, 17},
                             {56, 6, 12}, {-14, 7, 11}, {24, 8, 16}};
  for (int copy = -1; copy <= 1; ++copy) {
    double ox = x + copy * kBgW;
    // Pass 0 strokes every puff outline and pass 1 fills over them, so inner overlaps are painted
    // out and only the outer rim shows.
    for (int pass = 0; pass < 2; ++pass)
      for (const auto& p : puffs) {
        Ellipse(cr, ox + p[0] * s, y + p[1] * s, p[2] * s, p[2] * s * 0.85);
        if (pass == 0) {
          cairo_set_source_rgba(cr, 0.55, 0.7, 0.9, alpha);
          cairo_set_line_width(cr, 3.0);
          cairo_stroke(cr);
        } else {
          cairo_set_source_rgba(cr, 1, 1, 1, alpha);
          cairo_fill(cr);
        }
      }
    Ellipse(cr, ox + 10 * s, y + 10 * s, 40 * s, 6 * s);
    cairo_set_source_rgba(cr, 0.86, 0.92, 1, alpha);
    cairo_fill(cr);
  }
}

void Ridge(cairo_t* cr, double base, double amp, int seed, Rgb fill, double ink) {
  Rng rng(static_cast<uint32_t>(seed));
  // Cycles of 1, 3 and 7 fit exactly in 512 px, so the crest matches at both edges. Term i dips at
  // most amp/(i+1); with amp 50 that is 50, 25 and about 16.7.
  double ph[3], k[3] = {1, 3, 7};
  for (double& p : ph) p = rng.Range(0, 2 * M_PI);
  auto crest = [&]() {
    for (double x = 0; x <= kBgW; x += 2) {
      double y = base;
      for (int i = 0; i < 3; ++i)
        y -= amp / (i + 1) * (0.5 + 0.5 * std::sin(2 * M_PI * k[i] * x / kBgW + ph[i]));
      cairo_line_to(cr, x, y);
    }
  };
  cairo_move_to(cr, 0, kBgH);
  crest();
  cairo_line_to(cr, kBgW, kBgH);
  cairo_close_path(cr);
  SetColour(cr, fill);
  cairo_fill(cr);
  if (ink > 0) {  // only the crest is inked, so copies side by side join
    cairo_new_path(cr);
    crest();
    SetColour(cr, Shade(fill, 0.7));
    cairo_set_line_width(cr, ink);
    cairo_stroke(cr);
  }
}

void ParkTree(cairo_t* cr, double x, double groundY, double s, Rgb leaf) {
  RoundRect(cr, x - 6 * s, groundY - 40 * s, 12 * s, 40 * s, 3 * s);
  FillInk(cr, Mix(C(140, 90, 52), leaf, 0.2), 1.8);
  const double balls[][3] = {{-16, -54, 20}, {16, -54, 20}, {0, -72, 22}, {0, -46, 18}};
  // All outlines go down first, then all the slightly smaller fills, so the overlapping balls
  // merge into one canopy with a single outer outline.
  for (const auto& b : balls) {
    Ellipse(cr, x + b[0] * s, groundY + b[1] * s, b[2] * s, b[2] * s);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 3.4);
    cairo_stroke(cr);
  }
  for (const auto& b : balls) {
    Ellipse(cr, x + b[0] * s, groundY + b[1] * s, b[2] * s - 0.3, b[2] * s - 0.3);
    SetColour(cr, leaf);
    cairo_fill(cr);
  }
  for (const auto& b : balls)
    Shine(cr, x + (b[0] - 6) * s, groundY + (b[1] - 7) * s, 7 * s, 4 * s, 0.3);
}

void Figure(cairo_t* cr, const FigureStyle& st, Pose p, double x, double y, double scale) {
  // Places the 96 x 96 rig with its feet point (48, 81) at (x, y).
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  // Because the scale is applied around the feet point, with scale 1.5 the rig's (48, 81) still
  // lands exactly on (x, y).
  cairo_translate(cr, -48, -81);
  DrawFigure(cr, st, p);
  cairo_restore(cr);
}

}  // namespace qmgen
