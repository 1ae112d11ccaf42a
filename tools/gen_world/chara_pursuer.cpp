// The girl who chases the player, cells 33..38 of the character sheet:
// 33 standing, 34 walking, 35..37 running (played back and forth), 38 in the air.
#include <cmath>

#include "figure.h"
#include "sheets.h"

namespace qmgen {

namespace {

Pose Standing() {
  Pose p;
  p.face = Face::kSmile;
  p.armNear = 0.5;  // hands on hips
  p.elbowNear = -1.6;
  p.armFar = -0.4;
  p.elbowFar = 1.5;
  p.legNear = 0.08;
  p.legFar = -0.08;
  return p;
}

Pose Walking() {
  Pose p;
  p.hipY = 59;
  p.face = Face::kSmile;
  p.legNear = 0.38;
  p.kneeNear = 0.1;
  p.legFar = -0.3;
  p.kneeFar = 0.4;
  p.armNear = -0.4;
  p.elbowNear = 0.4;
  p.armFar = 0.4;
  p.elbowFar = 0.5;
  return p;
}

// Phase 1 is the tucked mid-stride frame with the hip 2 px higher. Phases 0 and 2 mirror each
// other by swapping near and far angles: phase 0 puts the near leg forward at 0.9 and the far leg
// back at -0.7, and phase 2 the reverse. Any phase other than 0 or 1 takes the phase-2 branch.
Pose Running(int phase) {
  Pose p;
  p.lean = 0.32;
  p.hipY = 61;
  p.face = Face::kDetermined;
  p.mouthOpen = true;
  if (phase == 1) {
    p.hipY = 59;
    p.legNear = 1.0;
    p.kneeNear = 1.7;
    p.legFar = -0.1;
    p.kneeFar = 0.4;
    p.armNear = 0.5;
    p.elbowNear = 1.4;
    p.armFar = -0.5;
    p.elbowFar = 1.3;
    return p;
  }
  bool nearFwd = phase == 0;
  p.legNear = nearFwd ? 0.9 : -0.7;
  p.kneeNear = nearFwd ? 0.45 : 1.1;
  p.legFar = nearFwd ? -0.7 : 0.9;
  p.kneeFar = nearFwd ? 1.1 : 0.45;
  p.armNear = nearFwd ? -0.9 : 1.1;
  p.elbowNear = nearFwd ? 1.4 : 1.1;
  p.armFar = nearFwd ? 1.1 : -0.9;
  p.elbowFar = nearFwd ? 1.1 : 1.4;
  return p;
}

Pose Jumping() {
  Pose p;
  p.hipY = 57;
  p.face = Face::kDetermined;
  p.mouthOpen = true;
  p.legNear = 0.9;
  p.kneeNear = 1.6;
  p.legFar = -0.2;
  p.kneeFar = 0.9;
  p.armNear = 1.9;
  p.elbowNear = 0.9;
  p.armFar = 1.7;
  p.elbowFar = 0.6;
  return p;
}

// A little anger mark floats by her head while she chases.
void AngerMark(cairo_t* cr, double x, double y) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_set_line_width(cr, 3.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // One curve is drawn four times at quarter turns, giving a symmetric mark. A wide ink stroke
  // over the preserved path comes first, then a narrower red stroke on top, so the red keeps an
  // ink edge.
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, i * M_PI / 2);
    cairo_move_to(cr, 1.8, -4.5);
    cairo_curve_to(cr, 1.5, -2, 2.5, -1.5, 4.5, -1.8);
    cairo_restore(cr);
  }
  SetColour(cr, kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 1.6);
  SetColour(cr, C(240, 40, 60));
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace

void DrawPursuerBadge(cairo_t* cr) {
  // A round badge with her running face in it and a red arrow pointing back
  // the way she comes from.
  const double cx = 19, cy = 16, r = 12;
  // The arrow is drawn before the disc, so the disc covers the arrow's base.
  cairo_move_to(cr, 1, cy);
  cairo_line_to(cr, 8, cy - 6);
  cairo_line_to(cr, 8, cy + 6);
  cairo_close_path(cr);
  FillInk(cr, C(240, 40, 60), 1.4);
  Ellipse(cr, cx, cy, r, r);
  FillInk(cr, C(255, 236, 214), 2.2);
  cairo_save(cr);
  // The clip is 1.2 px inside the ring, so the figure stays within the outline that is stroked
  // afterwards.
  Ellipse(cr, cx, cy, r - 1.2, r - 1.2);
  cairo_clip(cr);
  // The lean is cleared so the face sits upright. For this pose the head centre is at about (48,
  // 28.5); after the 0.72 scale, the point (50, 32) lands on the badge centre plus 2, so the head
  // fills the circle.
  Pose p = Running(1);
  p.lean = 0;
  cairo_translate(cr, cx, cy + 2);
  cairo_scale(cr, 0.72, 0.72);
  cairo_translate(cr, -50, -32);
  DrawFigure(cr, kGirlStyle, p);
  cairo_restore(cr);
  Ellipse(cr, cx, cy, r, r);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  AngerMark(cr, cx + 9, cy - 9);
}

void DrawPursuer(const Sheet& s) {
  const Pose poses[] = {Standing(), Walking(), Running(0), Running(1), Running(2), Jumping()};
  // Pose i goes to cell 33 + i. Speed lines go behind only the three running frames, and are drawn
  // before the figure so they stay behind it. The anger mark goes on the running and jumping
  // frames.
  for (int i = 0; i < 6; ++i) {
    cairo_t* cr = s.Cell(33 + i);
    if (i >= 2 && i <= 4) SpeedLines(cr, 24, 38, 3, 12);
    DrawFigure(cr, kGirlStyle, poses[i]);
    if (i >= 2) AngerMark(cr, 68, 16);
    // Each Cell call creates a new context, so each one is destroyed here.
    cairo_destroy(cr);
  }
}

}  // namespace qmgen
