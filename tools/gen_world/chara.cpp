// The character sheet: people (their own files), then the stage's props and
// labels drawn at 96 x 96: flower pots, mole, lift platform, iron ball, door,
// pigeon, countdown and the two labels.
#include <cmath>

#include "sheets.h"

namespace qmgen {

namespace {

// The flag switches the petal colour, the flower centre colour and the pot colour. The shapes stay
// the same. Stems start at y 52, so the pot rim drawn later (51 to 57) hides their feet.
void FlowerPot(cairo_t* cr, bool sunflower) {
  // Stems and leaves.
  Limb(cr, {48, 52, 47, 36}, 2.4, C(60, 160, 60), 1.0);
  Limb(cr, {46, 52, 40, 40}, 2.0, C(60, 160, 60), 1.0);
  Limb(cr, {50, 52, 56, 40}, 2.0, C(60, 160, 60), 1.0);
  cairo_move_to(cr, 47, 47);
  cairo_curve_to(cr, 40, 44, 37, 48, 38, 50);
  cairo_curve_to(cr, 42, 51, 45, 50, 47, 47);
  FillInk(cr, C(90, 190, 80), 1.1);
  Rgb petal = sunflower ? C(255, 204, 40) : C(240, 60, 90);
  const double heads[][2] = {{47, 33}, {39, 38}, {57, 38}};
  for (const auto& h : heads) {
    // Six petals sit 60° apart, 3.4 px from the head centre. For the head at (47, 33), the first
    // petal lands at (50.4, 33). The centre disc is drawn after them and covers their inner ends.
    for (int i = 0; i < 6; ++i) {
      double a = i * M_PI / 3;
      Ellipse(cr, h[0] + std::cos(a) * 3.4, h[1] + std::sin(a) * 3.4, 2.8, 2.8);
      FillInk(cr, petal, 1.0);
    }
    Ellipse(cr, h[0], h[1], 2.6, 2.6);
    FillInk(cr, sunflower ? C(120, 70, 30) : C(255, 220, 80), 1.0);
  }
  // Terracotta pot (blue glazed for the second kind).
  Rgb pot = sunflower ? C(70, 130, 210) : C(214, 110, 64);
  // The pot body is a trapezoid, 39 to 57 wide at the top and 41 to 55 at the bottom edge, y 68.
  cairo_move_to(cr, 39, 55);
  cairo_line_to(cr, 57, 55);
  cairo_line_to(cr, 55, 68);
  cairo_line_to(cr, 41, 68);
  cairo_close_path(cr);
  FillInk(cr, pot, 1.8);
  RoundRect(cr, 37, 51, 22, 6, 1.5);
  FillInk(cr, Shade(pot, 1.2), 1.8);
  SetColour(cr, Shade(pot, 1.5), 0.8);
  cairo_rectangle(cr, 42, 58, 2.2, 8);
  cairo_fill(cr);
}

// Drawn back to front: body, belly, hat, face, claws and then the mound. This order lets the mound
// cover the lower body.
void Mole(cairo_t* cr) {
  // Dirt mound in front of the body is drawn last.
  Ellipse(cr, 48, 52, 14, 18);
  FillInk(cr, C(120, 84, 66), 2.0);
  Ellipse(cr, 51, 56, 8, 9);
  SetColour(cr, C(196, 156, 128));
  cairo_fill(cr);
  // Hard hat.
  cairo_arc(cr, 48, 40, 12, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  FillInk(cr, C(255, 206, 40), 1.8);
  RoundRect(cr, 34, 38, 30, 4, 2);
  FillInk(cr, C(255, 222, 90), 1.6);
  Shine(cr, 44, 33, 4, 2, 0.6);
  // Face: sleepy eyes, big pink nose, whiskers.
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1.5);
  cairo_move_to(cr, 46, 46);
  cairo_line_to(cr, 49, 46);
  cairo_move_to(cr, 54, 46);
  cairo_line_to(cr, 57, 46);
  cairo_stroke(cr);
  Ellipse(cr, 55, 51, 4.2, 3.2);
  FillInk(cr, C(255, 140, 160), 1.4);
  Shine(cr, 54, 50, 1.3, 0.9, 0.8);
  cairo_set_line_width(cr, 1.0);
  SetColour(cr, kInk);
  // For i from −1 to 1, the whiskers start 2 px apart at x 60 and end 3.5 px apart at x 66, so
  // they fan out.
  for (int i = -1; i <= 1; ++i) {
    cairo_move_to(cr, 60, 51 + i * 2);
    cairo_line_to(cr, 66, 50 + i * 3.5);
  }
  cairo_stroke(cr);
  // Claws on the rim.
  for (double x : {38.0, 58.0}) {
    Ellipse(cr, x, 60, 4.5, 3.2);
    FillInk(cr, C(255, 190, 170), 1.3);
  }
  // Mound.
  cairo_move_to(cr, 28, 67);
  cairo_curve_to(cr, 30, 58, 38, 60, 42, 62);
  cairo_curve_to(cr, 46, 60, 52, 60, 56, 62);
  cairo_curve_to(cr, 60, 59, 68, 60, 68, 67);
  cairo_close_path(cr);
  FillInk(cr, C(160, 104, 60), 1.8);
  SetColour(cr, C(120, 76, 44));
  for (double x : {36.0, 47.0, 59.0}) {
    Ellipse(cr, x, 65, 1.6, 1.0);
    cairo_fill(cr);
  }
}

void LiftPlatform(cairo_t* cr) {
  // Hanger bracket the arm's end fits into.
  RoundRect(cr, 44, 34, 8, 8, 2);
  FillInk(cr, C(150, 156, 170), 1.5);
  RoundRect(cr, 16.5, 40.5, 63, 15, 4);
  FillInk(cr, C(236, 132, 40), 2.0);
  SetColour(cr, C(255, 200, 120));
  cairo_rectangle(cr, 20, 43, 55, 2.5);
  cairo_fill(cr);
  // Hazard stripes on the edge and bolts.
  SetColour(cr, C(60, 50, 60));
  // Six parallelograms, at x 22 to 72, are added to a single path and filled with one call.
  for (double x = 22; x < 76; x += 10) {
    cairo_move_to(cr, x, 54);
    cairo_line_to(cr, x + 4, 49);
    cairo_line_to(cr, x + 7, 49);
    cairo_line_to(cr, x + 3, 54);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  for (double x : {22.0, 74.0}) {
    Ellipse(cr, x, 46, 1.8, 1.8);
    FillInk(cr, C(220, 220, 230), 0.9);
  }
}

void IronBall(cairo_t* cr) {
  // The inner circle is at (38, 36) and the outer one is centred on the ball. This moves the light
  // spot up and to the left.
  cairo_pattern_t* g = cairo_pattern_create_radial(38, 36, 3, 48, 48, 31);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.62, 0.64, 0.72);
  cairo_pattern_add_color_stop_rgb(g, 0.5, 0.32, 0.33, 0.4);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.14, 0.14, 0.2);
  Ellipse(cr, 48, 48, 30, 30);
  cairo_set_source(cr, g);
  // The fill keeps the path so the outline can be stroked with it. The context holds its own
  // reference to the pattern from cairo_set_source, so the pattern is destroyed right after the
  // fill.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  Shine(cr, 37, 34, 7, 4.5, 0.75);
  Shine(cr, 31, 42, 2, 2, 0.5);
  Text(cr, "1t", 50, 62, 20, Align::kCentre, C(230, 230, 240), 1.2, 1.2);
}

void Door(cairo_t* cr) {
  // Frame and door.
  RoundRect(cr, 20, 18, 56, 77, 6);
  FillInk(cr, C(150, 150, 160), 2.2);
  RoundRect(cr, 26, 24, 44, 71, 4);
  FillInk(cr, C(168, 96, 52), 2.0);
  SetColour(cr, C(130, 70, 36));
  cairo_set_line_width(cr, 1.5);
  // Both panels go into one path, so a single stroke draws them.
  RoundRect(cr, 31, 30, 34, 24, 3);
  RoundRect(cr, 31, 60, 34, 28, 3);
  cairo_stroke(cr);
  SetColour(cr, C(200, 130, 80));
  cairo_rectangle(cr, 28, 26, 3, 66);
  cairo_fill(cr);
  Ellipse(cr, 62, 58, 3, 3);
  FillInk(cr, C(255, 210, 60), 1.3);
  // "GOAL" plate with a green arrow.
  RoundRect(cr, 24, 2, 48, 17, 4);
  FillInk(cr, C(60, 180, 90), 2.0);
  Text(cr, "GOAL", 48, 16, 15, Align::kCentre, {1, 1, 1}, 1.2, 0.8);
}

// The far wing is drawn first and the near wing last, so the body sits between them. wingsUp flips
// both wing tips, and the crease line at the end, above or below the body.
void Pigeon(cairo_t* cr, bool wingsUp) {
  const Rgb body = C(168, 176, 196), dark = C(110, 116, 140);
  // Far wing.
  cairo_move_to(cr, 46, 47);
  if (wingsUp)
    cairo_curve_to(cr, 42, 34, 36, 28, 30, 27);
  else
    cairo_curve_to(cr, 42, 58, 36, 64, 30, 66);
  cairo_line_to(cr, 40, 50);
  cairo_close_path(cr);
  FillInk(cr, dark, 1.5);
  // Tail and body.
  cairo_move_to(cr, 36, 50);
  cairo_line_to(cr, 26, 52);
  cairo_line_to(cr, 28, 57);
  cairo_line_to(cr, 38, 55);
  cairo_close_path(cr);
  FillInk(cr, dark, 1.5);
  Ellipse(cr, 47, 51, 13, 9);
  FillInk(cr, body, 1.8);
  // Neck with its green-purple sheen, head, beak, eye.
  Ellipse(cr, 57, 45, 6.5, 7);
  FillInk(cr, C(120, 150, 170), 1.6);
  SetColour(cr, C(110, 200, 150), 0.8);
  Ellipse(cr, 56, 48, 4.5, 3);
  cairo_fill(cr);
  SetColour(cr, C(170, 110, 200), 0.7);
  Ellipse(cr, 55, 51, 4, 2);
  cairo_fill(cr);
  Ellipse(cr, 60, 38, 6, 5.5);
  FillInk(cr, body, 1.6);
  cairo_move_to(cr, 65, 37);
  cairo_line_to(cr, 70, 39);
  cairo_line_to(cr, 65, 40.5);
  cairo_close_path(cr);
  FillInk(cr, C(250, 170, 60), 1.2);
  Ellipse(cr, 62, 37, 1.9, 1.9);
  FillInk(cr, C(255, 120, 40), 0.8);
  SetColour(cr, kInk);
  Ellipse(cr, 62.3, 37, 0.8, 0.8);
  cairo_fill(cr);
  // Feet tucked under.
  Limb(cr, {46, 59, 45, 63}, 1.6, C(240, 120, 140), 0.8);
  Limb(cr, {51, 59, 51, 63}, 1.6, C(240, 120, 140), 0.8);
  // Near wing.
  cairo_move_to(cr, 50, 46);
  if (wingsUp)
    cairo_curve_to(cr, 46, 30, 40, 22, 32, 22);
  else
    cairo_curve_to(cr, 46, 62, 40, 70, 32, 71);
  cairo_line_to(cr, 42, 52);
  cairo_close_path(cr);
  FillInk(cr, Shade(body, 1.15), 1.6);
  SetColour(cr, dark);
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, 38, wingsUp ? 28 : 65);
  cairo_line_to(cr, 44, wingsUp ? 36 : 57);
  cairo_stroke(cr);
}

void Countdown(cairo_t* cr, int n) {
  static const Rgb colours[] = {C(255, 90, 80), C(255, 170, 40), C(80, 200, 255), C(255, 230, 60)};
  static const char* texts[] = {"3", "2", "1", "GO!"};
  // n indexes texts and colours, so it must be 0 to 3. Index 3 is the wider "GO!", which is drawn
  // at 40 instead of 76 with a higher baseline.
  double size = n == 3 ? 40 : 76;
  // The shadow copy is drawn 2 px right and 3 px down from the coloured text.
  Text(cr, texts[n], 50, n == 3 ? 64 : 79, size, Align::kCentre, kInk, 3.2, 4.5);  // drop shadow
  Text(cr, texts[n], 48, n == 3 ? 61 : 76, size, Align::kCentre, colours[n], 3.2, 4.5);
  // Shine across the top of the figure.
  cairo_save(cr);
  // The clip keeps only the top band, 40 px for "GO!" and 36 px for the digits. The lighter copy
  // therefore colours just the upper part of the figure, and restore removes the clip afterwards.
  cairo_rectangle(cr, 0, 0, 96, n == 3 ? 40 : 36);
  cairo_clip(cr);
  Text(cr, texts[n], 48, n == 3 ? 61 : 76, size, Align::kCentre, Shade(colours[n], 1.45), 0, 4.5);
  cairo_restore(cr);
}

void Label(cairo_t* cr, const char* text, Rgb fill) {
  // Sits left of the digits, which start 37 px right of the centre.
  RoundRect(cr, 10, 37, 74, 22, 8);
  SetColour(cr, kInk, 0.55);
  cairo_fill(cr);
  Text(cr, text, 47, 55, 19, Align::kCentre, fill, 1.8, 1.4);
}

}  // namespace

// The player and pursuer cells come first. The props fill cells 50 to 63. Lambdas without captures
// convert to plain function pointers, which lets calls with arguments sit in the same table.
void DrawCharaSheet(const Sheet& s) {
  DrawPlayerPoses(s);
  DrawPursuer(s);
  struct Prop {
    int cell;
    void (*draw)(cairo_t*);
  };
  const Prop props[] = {
      {50, [](cairo_t* cr) { FlowerPot(cr, false); }},
      {51, [](cairo_t* cr) { FlowerPot(cr, true); }},
      {52, Mole},
      {53, LiftPlatform},
      {54, IronBall},
      {55, Door},
      {56, [](cairo_t* cr) { Label(cr, "TIME", C(255, 240, 120)); }},
      {57, [](cairo_t* cr) { Pigeon(cr, true); }},
      {58, [](cairo_t* cr) { Pigeon(cr, false); }},
      {59, [](cairo_t* cr) { Countdown(cr, 0); }},
      {60, [](cairo_t* cr) { Countdown(cr, 1); }},
      {61, [](cairo_t* cr) { Countdown(cr, 2); }},
      {62, [](cairo_t* cr) { Countdown(cr, 3); }},
      {63, [](cairo_t* cr) { Label(cr, "BEST", C(120, 230, 255)); }},
  };
  for (const Prop& p : props) {
    cairo_t* cr = s.Cell(p.cell);
    p.draw(cr);
    cairo_destroy(cr);
  }
}

}  // namespace qmgen
