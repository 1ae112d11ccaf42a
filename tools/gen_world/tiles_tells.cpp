// Hazard tells (2160..2229, pictures without collision): marks on the ground
// and signs that show where a hidden hazard comes from before it can hurt, and
// the slide sign. Each stands on the bottom edge of its cells like the ground props: put
// it in the row just above the floor the hazard rises through or lands on.
#include "sheets.h"

namespace qmgen {

namespace {

const Rgb kSoil = C(112, 74, 50), kSoilLight = C(150, 104, 70), kHole = C(40, 26, 22);

// A heap of fresh earth with a dark hole in its top: a mole lives under it.
void Molehill(cairo_t* cr) {
  cairo_move_to(cr, 1, 32);
  cairo_curve_to(cr, 4, 22, 9, 15, 16, 15);
  cairo_curve_to(cr, 23, 15, 28, 22, 31, 32);
  cairo_close_path(cr);
  FillInk(cr, kSoil, 1.6);
  Ellipse(cr, 16, 18.5, 5.5, 2.6);
  SetColour(cr, kHole);
  cairo_fill(cr);
  // Clods thrown up round it.
  const double clods[][3] = {{6, 27, 2.2}, {24, 25, 2.0}, {12, 23, 1.6}, {20, 29, 1.8}};
  for (const auto& c : clods) {
    Ellipse(cr, c[0], c[1], c[2], c[2] * 0.8);
    FillInk(cr, kSoilLight, 0.8);
  }
  Ellipse(cr, 11, 19, 2.5, 1.2);
  SetColour(cr, Shade(kSoilLight, 1.2), 0.8);
  cairo_fill(cr);
}

// 3 x 1: a puddle round an iron drain grate in the grass, water bubbling up
// through it: a water jet bursts up through the grate.
void DrainPuddle(cairo_t* cr) {
  Ellipse(cr, 48, 28.5, 44, 6);
  FillInk(cr, C(96, 156, 220), 1.6);
  Ellipse(cr, 34, 26.5, 18, 1.8);
  SetColour(cr, C(210, 236, 255), 0.9);
  cairo_fill(cr);
  RoundRect(cr, 33, 23, 30, 9, 2.5);
  FillInk(cr, C(70, 74, 88), 1.6);
  for (double x = 38; x < 60; x += 4.5) Limb(cr, {x, 25, x, 30}, 1.6, C(24, 26, 36), 0);
  // The water welling up over the grate, and drops thrown up by it.
  cairo_move_to(cr, 38, 24);
  cairo_curve_to(cr, 42, 14, 54, 14, 58, 24);
  cairo_close_path(cr);
  FillInk(cr, C(170, 214, 250), 1.2);
  const double drops[][3] = {
      {41, 9, 2.4}, {48, 4, 2.8}, {55, 10, 2.2}, {34, 16, 1.8}, {62, 17, 1.8}};
  for (const auto& d : drops) {
    Ellipse(cr, d[0], d[1], d[2], d[2] * 1.2);
    FillInk(cr, C(200, 232, 255), 1.0);
  }
}

// 3 x 1: a crater knocked into the floor, its cracks and rubble round it and a
// dark round shadow: iron balls drop here from above the screen.
void DropCrater(cairo_t* cr) {
  Ellipse(cr, 48, 28, 40, 6);
  SetColour(cr, C(20, 16, 28), 0.5);
  cairo_fill(cr);
  Ellipse(cr, 48, 29, 26, 4);
  FillInk(cr, C(70, 66, 72), 1.4);
  Ellipse(cr, 48, 30, 16, 2.2);
  SetColour(cr, C(30, 28, 36));
  cairo_fill(cr);
  const double cracks[][6] = {{24, 29, 15, 26, 6, 30},
                              {72, 29, 81, 25, 90, 30},
                              {34, 25, 30, 22, 24, 23},
                              {62, 25, 67, 21, 73, 23}};
  for (const auto& c : cracks) Limb(cr, {c[0], c[1], c[2], c[3], c[4], c[5]}, 1.8, kInk, 0);
  // Rubble of the floor thrown up round the rim.
  const double chips[][3] = {{14, 22, 4}, {80, 20, 4.5}, {26, 18, 3}, {70, 17, 3}, {48, 20, 3}};
  for (const auto& c : chips) {
    cairo_move_to(cr, c[0] - c[2], c[1] + c[2]);
    cairo_line_to(cr, c[0], c[1]);
    cairo_line_to(cr, c[0] + c[2], c[1] + c[2] * 0.6);
    cairo_close_path(cr);
    FillInk(cr, C(176, 170, 164), 1.0);
  }
}

// 1 x 2: a warning sign on a post, a ball falling onto a bar: iron balls drop
// past here from above the screen.
void FallingBallSign(cairo_t* cr) {
  RoundRect(cr, 14, 30, 4, 34, 1);
  FillInk(cr, C(150, 140, 130), 1.3);
  cairo_move_to(cr, 16, 3);
  cairo_line_to(cr, 31, 30);
  cairo_line_to(cr, 1, 30);
  cairo_close_path(cr);
  FillInk(cr, C(250, 210, 60), 1.8);
  Ellipse(cr, 16, 15, 4.5, 4.5);
  SetColour(cr, C(40, 40, 52));
  cairo_fill(cr);
  Limb(cr, {16, 22, 16, 24.5}, 1.4, C(40, 40, 52), 0);
  cairo_rectangle(cr, 8, 25.5, 16, 2);
  SetColour(cr, C(40, 40, 52));
  cairo_fill(cr);
}

// 1 x 2: a sign on a post showing a figure sliding on its side under a bar.
void SlideSign(cairo_t* cr) {
  RoundRect(cr, 14, 30, 4, 34, 1);
  FillInk(cr, C(150, 140, 130), 1.3);
  RoundRect(cr, 2, 4, 28, 28, 4);
  FillInk(cr, C(250, 210, 60), 1.8);
  cairo_rectangle(cr, 6, 9, 20, 3);
  SetColour(cr, kInk);
  cairo_fill(cr);
  // The figure: head, body low along the ground, one leg ahead.
  Ellipse(cr, 9, 20, 2.6, 2.6);
  SetColour(cr, kInk);
  cairo_fill(cr);
  Limb(cr, {11, 22, 18, 25, 25, 24}, 2.2, kInk, 0);
  Limb(cr, {16, 24, 20, 27}, 1.8, kInk, 0);
  for (double y : {21.0, 24.0}) Limb(cr, {3.5, y, 6, y}, 1, kInk, 0);  // speed lines
}

const TileProp kTells[] = {
    {2160, 1, 1, Molehill},  {2161, 3, 1, DrainPuddle},     {2164, 3, 1, DropCrater},
    {2167, 1, 2, SlideSign}, {2168, 1, 2, FallingBallSign},
};

}  // namespace

void DrawHazardTells(const Sheet& s) {
  for (const TileProp& p : kTells) PaintTileProp(s, p);
}

}  // namespace qmgen
