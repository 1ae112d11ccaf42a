/*
 * Draws a jointed cartoon person from a Pose of joint angles and a FigureStyle of colours, plus
 * small effect marks drawn beside a figure. DrawFigure first places the whole rig by rotating it
 * about (rotX, rotY) and then offsetting it. It then derives shoulder, neck and head points from
 * the hip along the lean direction. Parts are painted back to front: the far arm and leg are
 * dimmed, then the torso, head and near arm. Along turns an angle measured from straight down into
 * a point and is shared by arms and legs. The girl flag switches clothing and hair, and decides
 * whether the near leg goes under or over the torso.
 */
#include "figure.h"

#include <cmath>

#include "tools/people_looks.h"

namespace qmgen {

namespace {

// Splits 0xRRGGBB into bytes, e.g. 0xF02838 becomes C(240, 40, 56).
Rgb Hex(unsigned rgb) {
  return C(static_cast<int>(rgb >> 16) & 255, static_cast<int>(rgb >> 8) & 255,
           static_cast<int>(rgb) & 255);
}

FigureStyle StyleOf(const looks::Person& p, bool girl) {
  return {Hex(p.skin), Hex(p.hair), Hex(p.top), Hex(p.bottom), Hex(p.shoe), Hex(p.accent), girl};
}

}  // namespace

// Both styles are built once, at static initialisation, from the looks table.
const FigureStyle kBoyStyle = StyleOf(looks::kBoy, false);
const FigureStyle kGirlStyle = StyleOf(looks::kGirl, true);

namespace {

// Sizes of the rig in pixels.
constexpr double kTorso = 20, kUpperArm = 10, kForeArm = 9.5, kThigh = 11.5, kShin = 11.5;
constexpr double kHeadR = 11.5;

struct Pt {
  double x, y;
};
// Angle 0 points straight down (+y) and positive angles swing towards +x, the direction the figure
// faces. For example, angle 0.9 with length 11.5 moves by about (9.0, 7.15).
Pt Along(Pt from, double angle, double len) {
  return {from.x + std::sin(angle) * len, from.y + std::cos(angle) * len};
}

// The forearm angle is the upper-arm angle plus elbow, so a positive elbow bends the forearm
// forward. dim darkens the whole arm; the far arm uses 0.78.
void DrawArm(cairo_t* cr, const FigureStyle& st, Pt shoulder, double a, double elbow, double dim) {
  Pt e = Along(shoulder, a, kUpperArm);
  Pt h = Along(e, a + elbow, kForeArm);
  Rgb sleeve = st.girl ? st.top : st.top;
  Limb(cr, {shoulder.x, shoulder.y, e.x, e.y, h.x, h.y}, 6.0, Shade(sleeve, dim));
  if (st.girl) {  // sailor cuff
    Pt c = Along(e, a + elbow, kForeArm * 0.55);
    // A 0.01 px segment with round caps draws a 5 px dot that reads as a cuff band across the
    // sleeve. With ink 0 the ink stroke is only 5 px wide, so it gives no visible outline.
    Limb(cr, {c.x, c.y, c.x + 0.01, c.y}, 5.0, Shade(st.bottom, dim), 0.0);
  }
  Ellipse(cr, h.x, h.y, 3.3, 3.3);
  FillInk(cr, Shade(st.skin, dim), 1.4);
}

void DrawLeg(cairo_t* cr, const FigureStyle& st, Pt hip, double a, double knee, double dim) {
  Pt k = Along(hip, a, kThigh);
  // The knee angle is subtracted, so the shin bends backward. For example, leg 0.9 with knee 0.45
  // gives a shin angle of 0.45.
  double shinA = a - knee;
  Pt f = Along(k, shinA, kShin);
  if (st.girl) {
    Limb(cr, {hip.x, hip.y, k.x, k.y, f.x, f.y}, 5.6, Shade(st.skin, dim));
    // The sock starts 4.5 px below the knee and covers the rest of the 11.5 px shin.
    Pt s = Along(k, shinA, 4.5);
    Limb(cr, {s.x, s.y, f.x, f.y}, 6.0, Shade(st.bottom, dim * 0.9));  // knee socks
  } else {
    Limb(cr, {hip.x, hip.y, k.x, k.y, f.x, f.y}, 7.4, Shade(st.bottom, dim));
  }
  // Shoe: points forward along the foot, perpendicular to the shin.
  cairo_save(cr);
  cairo_translate(cr, f.x, f.y);
  // Rotating by -shinA turns local +x perpendicular to the shin direction. The rectangle spans x
  // -3.2 to 7.3, so most of the shoe lies ahead of the ankle.
  cairo_rotate(cr, -shinA);
  RoundRect(cr, -3.2, -1.5, 10.5, 5.2, 2.4);
  FillInk(cr, Shade(st.shoe, dim), 1.5);
  cairo_restore(cr);
}

void DrawTorso(cairo_t* cr, const FigureStyle& st, const Pose& p) {
  cairo_save(cr);
  // The torso frame has its origin at the hip and turns with lean, so negative y runs up the body;
  // the shoulders' line is at -kTorso = -20.
  cairo_translate(cr, p.hipX, p.hipY);
  cairo_rotate(cr, p.lean);
  if (st.girl) {
    // Pleated skirt, flaring from the waist.
    cairo_move_to(cr, -7.5, -6);
    cairo_line_to(cr, 7.5, -6);
    cairo_line_to(cr, 11.5, 7);
    cairo_line_to(cr, -11.5, 7);
    cairo_close_path(cr);
    FillInk(cr, st.bottom, 1.8);
    SetColour(cr, Shade(st.bottom, 0.7));
    cairo_set_line_width(cr, 1.0);
    // Pleat ends spread from 0.8x at the top to 1.3x at the bottom to follow the flare. All three
    // lines are stroked together.
    for (double x : {-5.0, 0.0, 5.0}) {
      cairo_move_to(cr, x * 0.8, -4);
      cairo_line_to(cr, x * 1.3, 6);
    }
    cairo_stroke(cr);
    // Blouse.
    RoundRect(cr, -7.5, -kTorso - 1, 15, 16, 4);
    FillInk(cr, st.top, 1.8);
    // Sailor collar with a scarf knot in front.
    cairo_move_to(cr, -7, -kTorso);
    cairo_line_to(cr, 2, -kTorso);
    cairo_line_to(cr, -2, -11);
    cairo_line_to(cr, -7, -12);
    cairo_close_path(cr);
    FillInk(cr, st.bottom, 1.2);
    cairo_move_to(cr, 3, -15);
    cairo_line_to(cr, 8, -17);
    cairo_line_to(cr, 7, -11);
    cairo_line_to(cr, 4.5, -8);
    cairo_close_path(cr);
    FillInk(cr, st.accent, 1.2);
  } else {
    // Blazer with white shirt and tie.
    RoundRect(cr, -8, -kTorso - 1, 16, 24, 4);
    FillInk(cr, st.top, 1.9);
    cairo_move_to(cr, 1, -kTorso - 0.5);
    cairo_line_to(cr, 7.5, -kTorso - 0.5);
    cairo_line_to(cr, 5, -10);
    cairo_close_path(cr);
    FillInk(cr, C(250, 250, 255), 1.1);
    cairo_move_to(cr, 4.3, -kTorso + 0.5);
    cairo_line_to(cr, 6.2, -kTorso + 0.5);
    cairo_line_to(cr, 6.0, -12);
    cairo_line_to(cr, 5.0, -10.5);
    cairo_line_to(cr, 4.0, -12);
    cairo_close_path(cr);
    FillInk(cr, st.accent, 0.9);
    // Buttons and pocket.
    SetColour(cr, C(255, 210, 80));
    Ellipse(cr, 3.0, -6, 1.1, 1.1);
    Ellipse(cr, 3.0, -1.5, 1.1, 1.1);
    cairo_fill(cr);
    SetColour(cr, Shade(st.top, 1.35));
    cairo_rectangle(cr, -6.5, -kTorso + 1, 2.5, 17);  // back-light on the blazer
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void DrawEyes(cairo_t* cr, Face face) {
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1.5);
  // Both eyes sit on the face side (+x) of the head frame. Each case strokes or fills its own
  // path, so nothing carries over into the next eye.
  for (double ex : {2.6, 8.2}) {
    switch (face) {
      case Face::kHurt:  // squeezed shut: > <
        cairo_move_to(cr, ex - 1.6, -2.6);
        cairo_line_to(cr, ex + 1.2, -1.0);
        cairo_line_to(cr, ex - 1.6, 0.6);
        cairo_stroke(cr);
        break;
      case Face::kSmile:
        cairo_arc(cr, ex, -0.4, 1.7, M_PI * 1.1, M_PI * 1.9);
        cairo_stroke(cr);
        break;
      case Face::kCrying:
        cairo_move_to(cr, ex - 1.8, -1.2);
        cairo_line_to(cr, ex + 1.8, -1.2);
        cairo_stroke(cr);
        SetColour(cr, C(110, 190, 255));
        Ellipse(cr, ex, 2.2, 1.3, 2.4);
        cairo_fill(cr);
        SetColour(cr, kInk);
        break;
      // kNormal, kSurprised and kDetermined share filled ovals with a white glint. kSurprised gets
      // larger ovals and kDetermined adds a slanted brow.
      default: {
        double h = face == Face::kSurprised ? 3.4 : 3.0;
        double w = face == Face::kSurprised ? 1.9 : 1.6;
        Ellipse(cr, ex, -1.0, w, h);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        Ellipse(cr, ex + 0.5, -2.2, 0.7, 0.9);
        cairo_fill(cr);
        SetColour(cr, kInk);
        if (face == Face::kDetermined) {  // eyebrows down to the nose
          cairo_move_to(cr, ex - 2.2, -5.6);
          cairo_line_to(cr, ex + 1.8, -4.2);
          cairo_stroke(cr);
        }
      }
    }
  }
}

void DrawHead(cairo_t* cr, const FigureStyle& st, const Pose& p, Pt c) {
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  // The head turns by only 60% of the body's lean, plus its own tilt.
  cairo_rotate(cr, p.lean * 0.6 + p.headTilt);
  const Rgb hair = st.hair;
  if (st.girl) {
    // Ponytail streaming behind, drawn first.
    cairo_move_to(cr, -8, -8);
    cairo_curve_to(cr, -20, -10, -24, 2, -20, 14);
    cairo_curve_to(cr, -18, 8, -14, 2, -8, 0);
    cairo_close_path(cr);
    FillInk(cr, hair, 1.6);
  }
  Ellipse(cr, 0, 0, kHeadR, kHeadR);
  FillInk(cr, st.skin, 1.9);
  // Hair cap.
  if (st.girl) {
    cairo_move_to(cr, 11.5, -1);
    cairo_curve_to(cr, 13, -10, 6, -15, -1, -14.5);
    cairo_curve_to(cr, -10, -14, -14, -6, -12, 4);
    cairo_line_to(cr, -11, 10);
    cairo_line_to(cr, -6, 5);
    cairo_line_to(cr, -4, -4);
    cairo_line_to(cr, 1, -4);
    cairo_line_to(cr, 3, -7);
    cairo_line_to(cr, 6, -3);
    cairo_line_to(cr, 8.5, -6);
    cairo_close_path(cr);
  } else {
    cairo_move_to(cr, 12, -1);
    cairo_line_to(cr, 13, -8);
    cairo_line_to(cr, 9, -12);
    cairo_line_to(cr, 8, -16);
    cairo_line_to(cr, 3, -14);
    cairo_line_to(cr, -1, -17.5);
    cairo_line_to(cr, -4, -14);
    cairo_line_to(cr, -10, -15);
    cairo_line_to(cr, -11, -10);
    cairo_line_to(cr, -16, -7);
    cairo_line_to(cr, -12.5, -2);
    cairo_line_to(cr, -15, 3);
    cairo_line_to(cr, -11, 5);
    cairo_line_to(cr, -11, 9);
    cairo_line_to(cr, -6, 4);
    cairo_line_to(cr, -4, -4);
    cairo_line_to(cr, 0, -3);
    cairo_line_to(cr, 2, -7);
    cairo_line_to(cr, 5, -2.5);
    cairo_line_to(cr, 7.5, -6);
    cairo_close_path(cr);
  }
  FillInk(cr, hair, 1.7);
  // Hair shine.
  SetColour(cr, Shade(hair, 1.45));
  cairo_set_line_width(cr, 1.6);
  cairo_arc(cr, -1, -4, 8, M_PI * 1.2, M_PI * 1.45);
  cairo_stroke(cr);
  if (st.girl) {  // hair ribbon
    Ellipse(cr, -9, -9, 2.6, 3.4);
    FillInk(cr, st.accent, 1.2);
  }
  // Ear.
  Ellipse(cr, -3.5, 1.5, 2.4, 3.2);
  FillInk(cr, st.skin, 1.3);
  DrawEyes(cr, p.face);
  // Cheek and mouth.
  cairo_set_source_rgba(cr, 1, 0.45, 0.45, 0.45);
  Ellipse(cr, 7.5, 4.0, 2.2, 1.2);
  cairo_fill(cr);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1.3);
  // An open mouth overrides the face's own mouth. Otherwise kSmile and kNormal get an upturned arc
  // and the other faces a flat line.
  if (p.mouthOpen) {
    Ellipse(cr, 8.2, 6.6, 1.8, 1.6);
    SetColour(cr, C(150, 30, 40));
    cairo_fill_preserve(cr);
    SetColour(cr, kInk);
    cairo_stroke(cr);
  } else if (p.face == Face::kSmile || p.face == Face::kNormal) {
    cairo_arc(cr, 8.0, 5.0, 1.8, M_PI * 0.2, M_PI * 0.8);
    cairo_stroke(cr);
  } else {
    cairo_move_to(cr, 6.6, 6.6);
    cairo_line_to(cr, 9.6, 6.2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

}  // namespace

void DrawFigure(cairo_t* cr, const FigureStyle& st, const Pose& p) {
  cairo_save(cr);
  // The translations compose so the figure is first rotated about (rotX, rotY) and only then
  // shifted by the offset.
  cairo_translate(cr, p.offX, p.offY);
  cairo_translate(cr, p.rotX, p.rotY);
  cairo_rotate(cr, p.rot);
  cairo_translate(cr, -p.rotX, -p.rotY);
  Pt hip = {p.hipX, p.hipY};
  // up is the unit vector along the torso; lean 0.32 gives about (0.315, -0.949).
  Pt up = {std::sin(p.lean), -std::cos(p.lean)};
  // With the default hip at (48, 58) and no lean, the neck is at (48, 38) and the head centre at
  // (48, 27.5), so the head overlaps the neck by 1 px and the shoulders sit 3 px below it.
  Pt shoulder = {hip.x + up.x * (kTorso - 3), hip.y + up.y * (kTorso - 3)};
  Pt neck = {hip.x + up.x * kTorso, hip.y + up.y * kTorso};
  Pt head = {neck.x + up.x * (kHeadR - 1), neck.y + up.y * (kHeadR - 1)};
  // The hips split 2.5 px back and 1.5 px forward, so the two legs do not coincide.
  Pt hipFar = {hip.x - 2.5, hip.y}, hipNear = {hip.x + 1.5, hip.y};
  DrawArm(cr, st, {shoulder.x - 2, shoulder.y}, p.armFar, p.elbowFar, 0.78);
  DrawLeg(cr, st, hipFar, p.legFar, p.kneeFar, 0.8);
  // The girl's near leg goes under the torso so the skirt covers the top of the thigh. The boy's
  // goes over it, laying the trouser leg across the blazer hem.
  if (st.girl) DrawLeg(cr, st, hipNear, p.legNear, p.kneeNear, 1.0);
  DrawTorso(cr, st, p);
  if (!st.girl) DrawLeg(cr, st, hipNear, p.legNear, p.kneeNear, 1.0);
  DrawHead(cr, st, p, head);
  DrawArm(cr, st, {shoulder.x + 1, shoulder.y}, p.armNear, p.elbowNear, 1.0);
  cairo_restore(cr);
}

// Lines are spaced 7 px apart downwards and end at x, extending left behind a right-facing figure;
// odd lines are 70% long. For example, n 3 and len 12 at y 38 give lines at 38, 45 and 52, of
// lengths 12, 8.4 and 12.
void SpeedLines(cairo_t* cr, double x, double y, int n, double len) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < n; ++i) {
    double yy = y + i * 7.0, l = len * (i % 2 ? 0.7 : 1.0);
    cairo_move_to(cr, x - l, yy);
    cairo_line_to(cr, x, yy);
    cairo_set_line_width(cr, 2.2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void DustPuff(cairo_t* cr, double x, double y, double r) {
  // Three overlapping ellipses sized by r are each filled and outlined in turn, so later puffs
  // cover earlier outlines.
  const double offs[][3] = {{0, 0, 1.0}, {-r * 0.9, r * 0.3, 0.7}, {r * 0.8, r * 0.35, 0.65}};
  for (const auto& o : offs) {
    Ellipse(cr, x + o[0], y + o[1], r * o[2], r * o[2] * 0.8);
    SetColour(cr, C(236, 226, 206));
    cairo_fill_preserve(cr);
    SetColour(cr, C(150, 130, 110));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

// The tip is at y - 2s and the rounded bottom at y + s.
void SweatDrop(cairo_t* cr, double x, double y, double s) {
  cairo_move_to(cr, x, y - 2 * s);
  cairo_curve_to(cr, x + s, y - 0.5 * s, x + s, y + s, x, y + s);
  cairo_curve_to(cr, x - s, y + s, x - s, y - 0.5 * s, x, y - 2 * s);
  cairo_close_path(cr);
  FillInk(cr, C(150, 215, 255), 1.1);
}

}  // namespace qmgen
