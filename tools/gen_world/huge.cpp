// The large-picture sheet (320 x 320 cells): the lift's pendulum arm, the
// bobbing water column (four frames), the water and sand overlays, the
// banner shown after a fall and the river's water (8).
#include <algorithm>
#include <cmath>

#include "sheets.h"

namespace qmgen {

namespace {

// Drawn from the cell centre (the pivot) straight down to the platform's
// bracket 96 px below; the game rotates it about the centre.
void PendulumArm(cairo_t* cr) {
  Limb(cr, {160, 160, 160, 246}, 5.0, C(170, 176, 192), 1.8);
  SetColour(cr, {1, 1, 1}, 0.6);
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, 159, 168);
  cairo_line_to(cr, 159, 242);
  cairo_stroke(cr);
  Ellipse(cr, 160, 160, 9, 9);
  FillInk(cr, C(236, 132, 40), 2.0);
  Ellipse(cr, 160, 160, 3.5, 3.5);
  FillInk(cr, C(200, 200, 210), 1.4);
}

// A jet of fountain water 16 px wide from y 16 to y 304; the frame shifts the
// streaks so the four cells animate.
void WaterColumn(cairo_t* cr, int frame) {
  const double x0 = 152, x1 = 168, top = 16, bottom = 304;
  cairo_rectangle(cr, x0, top + 8, x1 - x0, bottom - top - 8);
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.36, 0.66, 0.96);
  cairo_pattern_add_color_stop_rgb(g, 0.4, 0.72, 0.9, 1.0);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.3, 0.58, 0.92);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke(cr);
  // Streaks flowing upward.
  cairo_save(cr);
  cairo_rectangle(cr, x0 + 1, top + 8, x1 - x0 - 2, bottom - top - 8);
  cairo_clip(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
  cairo_set_line_width(cr, 1.6);
  for (double y = top - 40 + 10 * ((4 - frame) % 4); y < bottom; y += 40) {
    cairo_move_to(cr, x0 + 4, y + 10);
    cairo_line_to(cr, x0 + 4, y + 24);
    cairo_move_to(cr, x1 - 5, y + 28);
    cairo_line_to(cr, x1 - 5, y + 36);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  // Splash crown at the top, swaying with the frame.
  double sway = (frame % 2 == 0 ? 1.5 : -1.5);
  const double blobs[][3] = {{0, 12, 7}, {-6, 16, 5}, {6, 16, 5}, {-3, 7, 4}, {4, 8, 4}};
  for (const auto& b : blobs) {
    Ellipse(cr, 160 + b[0] + sway * (b[0] > 0 ? 1 : -1), top + b[1] - 4, b[2], b[2] * 0.9);
    FillInk(cr, C(190, 232, 255), 1.4);
  }
  Shine(cr, 157, top + 4, 2.5, 1.5, 0.9);
  for (int i = 0; i < 3; ++i) {
    double a = frame * 0.7 + i * 2.1;
    Ellipse(cr, 160 + std::sin(a) * 12, top + 22 + std::cos(a) * 5 + i * 6, 1.8, 2.1);
    FillInk(cr, C(190, 232, 255), 0.8);
  }
}

// Translucent water laid over the wading cells: surface 8 px below the top of
// the cell that names it, fading out downward and at the two ends.
void WaterOverlay(cairo_t* cr) {
  const double surf = 152;
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, surf, 0, 250);
  cairo_pattern_add_color_stop_rgba(fade, 0, 0.3, 0.62, 0.95, 0.55);
  cairo_pattern_add_color_stop_rgba(fade, 0.5, 0.22, 0.5, 0.9, 0.45);
  cairo_pattern_add_color_stop_rgba(fade, 1, 0.2, 0.45, 0.85, 0.0);
  cairo_move_to(cr, 0, surf);
  for (double x = 0; x <= 320; x += 4)
    cairo_line_to(cr, x, surf + std::sin(x / 320 * 2 * M_PI * 5) * 1.5);
  cairo_line_to(cr, 320, 250);
  cairo_line_to(cr, 0, 250);
  cairo_close_path(cr);
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  cairo_pattern_destroy(fade);
  // Surface line with foam glints.
  cairo_move_to(cr, 0, surf);
  for (double x = 0; x <= 320; x += 4)
    cairo_line_to(cr, x, surf + std::sin(x / 320 * 2 * M_PI * 5) * 1.5);
  cairo_set_source_rgba(cr, 0.9, 0.97, 1, 0.95);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_set_line_width(cr, 1.4);
  for (double x = 12; x < 320; x += 46) {
    cairo_move_to(cr, x, surf + 8);
    cairo_line_to(cr, x + 10, surf + 8);
    cairo_move_to(cr, x + 20, surf + 16);
    cairo_line_to(cr, x + 26, surf + 16);
  }
  cairo_stroke(cr);
}

// The river's water over its wading cells, in the geometry of the pond's
// overlay but deeper, with the current's streaks, and no end: pieces 320 px
// apart join into one river.
void RiverOverlay(cairo_t* cr) {
  const double surf = 152;
  auto surface = [&] {
    cairo_move_to(cr, 0, surf);
    for (double x = 0; x <= 320; x += 4)
      cairo_line_to(cr, x, surf + std::sin(x / 320 * 2 * M_PI * 4) * 1.8);
  };
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, surf, 0, 270);
  cairo_pattern_add_color_stop_rgba(fade, 0, 0.26, 0.56, 0.9, 0.62);
  cairo_pattern_add_color_stop_rgba(fade, 0.6, 0.18, 0.44, 0.82, 0.5);
  cairo_pattern_add_color_stop_rgba(fade, 1, 0.16, 0.4, 0.78, 0.0);
  surface();
  cairo_line_to(cr, 320, 270);
  cairo_line_to(cr, 0, 270);
  cairo_close_path(cr);
  cairo_set_source(cr, fade);
  cairo_fill(cr);
  cairo_pattern_destroy(fade);
  surface();
  cairo_set_source_rgba(cr, 0.88, 0.96, 1, 0.95);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Streaks of the current, longer near the surface.
  cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
  cairo_set_line_width(cr, 1.4);
  const double streaks[][3] = {{10, 8, 22},   {70, 14, 16},  {120, 6, 26}, {180, 20, 12},
                               {220, 10, 20}, {276, 16, 18}, {40, 26, 10}, {150, 30, 8}};
  for (const auto& k : streaks) {
    cairo_move_to(cr, k[0], surf + k[1]);
    cairo_line_to(cr, k[0] + k[2], surf + k[1]);
  }
  cairo_stroke(cr);
}

// A low sand drift in front of the sand cells: the ground line of the row
// below the naming cell is at y 168; the drift rises 18 px above it.
void SandOverlay(cairo_t* cr) {
  const double base = 168;
  auto outline = [&]() {
    cairo_move_to(cr, 0, base);
    for (double x = 0; x <= 320; x += 4) {
      double t = x / 320;
      double h = 18 * std::pow(std::sin(M_PI * t), 0.7) + 2.0 * std::sin(t * 2 * M_PI * 4);
      cairo_line_to(cr, x, base - std::max(0.0, h));
    }
  };
  outline();
  cairo_line_to(cr, 320, 214);
  cairo_line_to(cr, 0, 214);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, base - 18, 0, 214);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.98, 0.88, 0.6, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.45, 0.93, 0.8, 0.52, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.9, 0.76, 0.48, 0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  outline();
  SetColour(cr, C(150, 110, 60));
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  Rng rng(77);
  for (int i = 0; i < 60; ++i) {
    double x = rng.Range(10, 310), y = rng.Range(base - 6, base + 30);
    cairo_set_source_rgba(cr, 0.7, 0.55, 0.3, 0.6);
    Ellipse(cr, x, y, 1.0, 0.8);
    cairo_fill(cr);
  }
}

void FallBanner(cairo_t* cr) {
  // Ribbon with folded ends.
  for (int side = -1; side <= 1; side += 2) {
    double x = 160 + side * 130;
    cairo_move_to(cr, x, 142);
    cairo_line_to(cr, x + side * 26, 142);
    cairo_line_to(cr, x + side * 14, 166);
    cairo_line_to(cr, x + side * 26, 190);
    cairo_line_to(cr, x, 190);
    cairo_close_path(cr);
    FillInk(cr, C(180, 40, 60), 2.5);
  }
  RoundRect(cr, 26, 124, 268, 66, 10);
  FillInk(cr, C(236, 70, 90), 3.0);
  SetColour(cr, C(255, 150, 160));
  cairo_rectangle(cr, 34, 130, 252, 4);
  cairo_fill(cr);
  Text(cr, "MISS!", 160, 176, 52, Align::kCentre, {1, 1, 1}, 3.0, 3.0);
  RoundRect(cr, 90, 196, 140, 28, 8);
  FillInk(cr, C(255, 246, 220), 2.0);
  Text(cr, "ざんねん…", 160, 217, 18, Align::kCentre, C(180, 40, 60), 0, 0.6);
}

}  // namespace

void DrawHugeSheet(const Sheet& s) {
  cairo_t* cr = s.Cell(0);
  PendulumArm(cr);
  cairo_destroy(cr);
  for (int f = 0; f < 4; ++f) {
    cr = s.Cell(1 + f);
    WaterColumn(cr, f);
    cairo_destroy(cr);
  }
  cr = s.Cell(5);
  WaterOverlay(cr);
  cairo_destroy(cr);
  cr = s.Cell(6);
  SandOverlay(cr);
  cairo_destroy(cr);
  cr = s.Cell(7);
  FallBanner(cr);
  cairo_destroy(cr);
  cr = s.Cell(8);
  RiverOverlay(cr);
  cairo_destroy(cr);
}

}  // namespace qmgen
