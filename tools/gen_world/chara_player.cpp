// The schoolboy's poses, cells 0..17 of the character sheet. The body box is
// 20 x 66 around the cell centre, so upright poses stand from y 15 to y 81.
#include <cmath>

#include "figure.h"
#include "sheets.h"

namespace qmgen {

namespace {

Pose Stand() {
  Pose p;
  p.armNear = 0.12;
  p.elbowNear = 0.25;
  p.armFar = -0.12;
  p.elbowFar = 0.25;
  p.legNear = 0.07;
  p.legFar = -0.07;
  return p;
}

// The two walk frames mirror each other. nearForward swaps the near and far leg and knee values. f
// makes each arm swing against the leg on its side: with the near leg forward at 0.42, the near
// arm goes to −0.5.
Pose Walk(bool nearForward) {
  Pose p;
  p.hipY = 59;
  double f = nearForward ? 1 : -1;
  p.legNear = nearForward ? 0.42 : -0.34;
  p.kneeNear = nearForward ? 0.12 : 0.45;
  p.legFar = nearForward ? -0.34 : 0.42;
  p.kneeFar = nearForward ? 0.45 : 0.12;
  p.armNear = -0.5 * f;
  p.elbowNear = 0.5;
  p.armFar = 0.45 * f;
  p.elbowFar = 0.6;
  return p;
}

// Phases 0 and 2 mirror each other. Phase 1 is the passing frame and returns early with its own
// values, including hipY 59 in place of 61. Any phase other than 0 or 1 takes the mirrored branch,
// the same as phase 2.
Pose Dash(int phase) {
  Pose p;
  p.lean = 0.38;
  p.face = Face::kDetermined;
  p.hipY = 61;
  if (phase == 1) {  // passing: near knee high
    p.hipY = 59;
    p.legNear = 1.1;
    p.kneeNear = 1.7;
    p.legFar = -0.1;
    p.kneeFar = 0.35;
    p.armNear = 0.5;
    p.elbowNear = 1.5;
    p.armFar = -0.6;
    p.elbowFar = 1.3;
    return p;
  }
  // In phase 0 the near leg reaches forward (0.95) and the near arm swings back (−1.0). In phase 2
  // these swap.
  bool nearFwd = phase == 0;
  p.legNear = nearFwd ? 0.95 : -0.75;
  p.kneeNear = nearFwd ? 0.5 : 1.0;
  p.legFar = nearFwd ? -0.75 : 0.95;
  p.kneeFar = nearFwd ? 1.0 : 0.5;
  p.armNear = nearFwd ? -1.0 : 1.0;
  p.elbowNear = nearFwd ? 1.5 : 1.2;
  p.armFar = nearFwd ? 1.0 : -1.0;
  p.elbowFar = nearFwd ? 1.2 : 1.5;
  return p;
}

Pose Air() {
  Pose p;
  p.hipY = 57;
  p.face = Face::kDetermined;
  p.mouthOpen = true;
  p.legNear = 1.1;
  p.kneeNear = 1.7;
  p.legFar = -0.25;
  p.kneeFar = 0.7;
  p.armNear = 1.9;
  p.elbowNear = 0.9;
  p.armFar = -2.3;
  p.elbowFar = -0.3;
  return p;
}

Pose Crouch() {
  Pose p;
  // The hip sits at 72, against the standing figure's foot line at 81 noted in the header. Both
  // legs are folded hard (knees 2.6 and 2.4) to reach it.
  p.hipY = 72;
  p.lean = 0.35;
  p.legNear = 1.4;
  p.kneeNear = 2.6;
  p.legFar = 1.15;
  p.kneeFar = 2.4;
  p.armNear = 0.9;
  p.elbowNear = 0.6;
  p.armFar = 0.6;
  p.elbowFar = 0.7;
  return p;
}

Pose Lying() {
  Pose p;
  // rot is −π/2, a quarter turn, which lays the figure on its side. offX and offY shift it over,
  // and down by 22 px.
  p.rot = -M_PI / 2;
  p.offX = 2;
  p.offY = 22;
  p.face = Face::kHurt;
  p.legNear = 0.6;
  p.kneeNear = 1.0;
  p.legFar = 0.2;
  p.kneeFar = 0.3;
  p.armNear = 2.4;
  p.elbowNear = 0.4;
  p.armFar = 1.2;
  p.elbowFar = 0.3;
  return p;
}

Pose ShoveAir() {
  Pose p;
  p.hipY = 58;
  p.lean = -0.35;
  p.face = Face::kSurprised;
  p.mouthOpen = true;
  p.armNear = 1.9;
  p.elbowNear = 0.3;
  p.armFar = 2.4;
  p.elbowFar = 0.2;
  p.legNear = 0.7;
  p.kneeNear = 0.5;
  p.legFar = 0.25;
  p.kneeFar = 1.0;
  return p;
}

Pose ShoveGround() {
  Pose p;
  p.hipY = 66;
  p.lean = -0.28;
  p.face = Face::kSurprised;
  p.legNear = 0.95;
  p.kneeNear = 0.35;
  p.legFar = -0.2;
  p.kneeFar = 1.4;
  p.armNear = 1.5;
  p.elbowNear = 0.2;
  p.armFar = 2.2;
  p.elbowFar = 0.3;
  return p;
}

Pose Hurt() {
  Pose p;
  p.hipY = 59;
  p.lean = -0.45;
  p.face = Face::kHurt;
  p.mouthOpen = true;
  p.armNear = 2.5;
  p.elbowNear = -0.4;
  p.armFar = 2.9;
  p.elbowFar = -0.3;
  p.legNear = 0.45;
  p.kneeNear = 0.9;
  p.legFar = -0.35;
  p.kneeFar = 1.1;
  return p;
}

Pose Slide() {
  Pose p;
  // hipX and hipY move the hip to (46, 73), and lean −1.05 tips the body far back for the slide.
  p.hipX = 46;
  p.hipY = 73;
  p.lean = -1.05;
  p.face = Face::kDetermined;
  p.legNear = 1.52;
  p.kneeNear = 0.0;
  p.legFar = 1.25;
  p.kneeFar = 1.7;
  p.armNear = 1.0;
  p.elbowNear = 0.6;
  p.armFar = -0.4;
  p.elbowFar = 0.0;
  return p;
}

Pose DiveKick() {
  Pose p;
  p.hipX = 50;
  p.hipY = 57;
  p.lean = -0.35;
  p.face = Face::kDetermined;
  p.mouthOpen = true;
  p.legNear = 0.72;
  p.kneeNear = 0.0;
  p.legFar = 1.4;
  p.kneeFar = 2.5;
  p.armNear = -1.1;
  p.elbowNear = 0.9;
  p.armFar = 2.4;
  p.elbowFar = 0.2;
  return p;
}

Pose Tumble(bool onGround) {
  Pose p;
  p.hipY = 60;
  p.lean = 0.7;
  p.face = Face::kHurt;
  p.legNear = 1.7;
  p.kneeNear = 2.7;
  p.legFar = 1.5;
  p.kneeFar = 2.5;
  p.armNear = 1.3;
  p.elbowNear = 1.3;
  p.armFar = 1.0;
  p.elbowFar = 1.4;
  // The grounded frame turns further than the airborne one (2.9 against 1.3). Its offY of −10
  // shifts it 10 px up.
  p.rotY = 54;
  p.rot = onGround ? 2.9 : 1.3;
  p.offY = onGround ? -10 : 0;
  return p;
}

Pose Skid() {
  Pose p;
  p.hipX = 44;
  p.hipY = 62;
  p.lean = -0.3;
  p.face = Face::kSurprised;
  p.legNear = 0.95;
  p.kneeNear = 0.05;
  p.legFar = -0.25;
  p.kneeFar = 1.1;
  p.armNear = 1.4;
  p.elbowNear = 0.3;
  p.armFar = -1.3;
  p.elbowFar = 0.4;
  return p;
}

Pose Caught() {
  Pose p;
  p.hipY = 75;
  p.lean = -0.1;
  p.face = Face::kCrying;
  p.mouthOpen = true;
  p.legNear = 1.45;
  p.kneeNear = 0.3;
  p.legFar = 1.3;
  p.kneeFar = 0.7;
  p.armNear = -0.55;
  p.elbowNear = 0.1;
  p.armFar = -0.8;
  p.elbowFar = 0.1;
  return p;
}

void Stars(cairo_t* cr, double x, double y) {
  // Three stars are placed at these offsets from (x, y).
  const double pts[][2] = {{0, 0}, {10, -5}, {-9, -4}};
  for (const auto& s : pts) {
    cairo_save(cr);
    cairo_translate(cr, x + s[0], y + s[1]);
    cairo_move_to(cr, 0, -4);
    // The star starts at the tip (0, −4) and steps 36° at a time, alternating radius 1.7 and 4.
    // For example, i = 1 gives (1.0, −1.38). close_path completes the ten points.
    for (int i = 1; i < 10; ++i) {
      double a = i * M_PI / 5, r = (i % 2) ? 1.7 : 4.0;
      cairo_line_to(cr, std::sin(a) * r, -std::cos(a) * r);
    }
    cairo_close_path(cr);
    FillInk(cr, C(255, 226, 60), 1.0);
    cairo_restore(cr);
  }
}

}  // namespace

// Cells 0 to 17 are paired with poses. Marks that belong behind the figure are drawn before
// DrawFigure, and stars and sweat are drawn after it so they sit on top.
void DrawPlayerPoses(const Sheet& s) {
  struct Entry {
    int cell;
    Pose pose;
  };
  const Entry entries[] = {
      {0, Walk(true)},     {1, Stand()}, {2, Walk(false)}, {3, Dash(0)},     {4, Dash(1)},
      {5, Dash(2)},        {6, Air()},   {7, Crouch()},    {8, Lying()},     {9, ShoveAir()},
      {10, ShoveGround()}, {11, Hurt()}, {12, Slide()},    {13, DiveKick()}, {14, Tumble(false)},
      {15, Tumble(true)},  {16, Skid()}, {17, Caught()},
  };
  for (const Entry& e : entries) {
    cairo_t* cr = s.Cell(e.cell);
    // Marks behind the figure first.
    if (e.cell >= 3 && e.cell <= 5) SpeedLines(cr, 26, 36, 4, 14);
    // Cell 13, the dive kick, gets its own shorter speed lines.
    if (e.cell == 13) SpeedLines(cr, 24, 30, 3, 16);
    // The dust puffs sit at the feet for the skid, shove, slide and grounded tumble cells.
    if (e.cell == 16) DustPuff(cr, 76, 79, 6);
    if (e.cell == 10) DustPuff(cr, 70, 79, 5);
    if (e.cell == 12) DustPuff(cr, 84, 78, 6);
    if (e.cell == 15) DustPuff(cr, 22, 80, 6);
    DrawFigure(cr, kBoyStyle, e.pose);
    // Stars are drawn over the lying cell (8) and the hurt cell (11).
    if (e.cell == 8) Stars(cr, 22, 50);
    if (e.cell == 11) Stars(cr, 40, 12);
    if (e.cell == 9 || e.cell == 16) SweatDrop(cr, 34, 20, 2.6);
    if (e.cell == 17) SweatDrop(cr, 66, 38, 3.0);
    cairo_destroy(cr);
  }
}

}  // namespace qmgen
