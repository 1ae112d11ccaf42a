// The small-items sheet (32 x 32 cells): timer digits, fish, the dialogue's
// waiting marker, log, ball, banana peel, chain link and the pursuer's
// warning badge. Cell 36 stays empty:
// invisible objects draw it.
#include <cmath>
#include <string>

#include "sheets.h"

namespace qmgen {

namespace {

// Writes the single character '0' + d, so d must be 0..9. Three passes of the same text build one
// glyph: an ink copy nudged 0.6 px right and 1.2 px down, then the white face at (16, 26), then
// the same face in warm yellow.
void Digit(cairo_t* cr, int d) {
  // Drawn 16 px apart by the timer and score, so each stays within 16 px.
  std::string t(1, static_cast<char>('0' + d));
  Text(cr, t, 16.6, 27.2, 25, Align::kCentre, kInk, 1.8, 2.4);  // drop shadow
  Text(cr, t, 16, 26, 25, Align::kCentre, {1, 1, 1}, 1.8, 2.4);
  // The save/restore brackets the clip, so the band y 17..32 limits only the yellow pass. The
  // digit stays white above y 17 and turns yellow below it.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 17, 32, 15);
  cairo_clip(cr);
  Text(cr, t, 16, 26, 25, Align::kCentre, C(255, 214, 90), 0, 2.4);
  cairo_restore(cr);
}

// rising picks a rotation of −0.6 rad, otherwise +0.6, about the cell centre. cairo's y axis
// points down, so −0.6 tips the head upward (the head is at +x, where the eye sits). The splash
// drops come after the restore, so their positions are plain cell pixels, not the rotated frame.
void Koi(cairo_t* cr, bool rising) {
  cairo_save(cr);
  cairo_translate(cr, 16, 16);
  cairo_rotate(cr, rising ? -0.6 : 0.6);
  // Tail fin, body, patches, fins, eye.
  cairo_move_to(cr, -9, 0);
  cairo_line_to(cr, -15, -5);
  cairo_line_to(cr, -13, 0);
  cairo_line_to(cr, -15, 5);
  cairo_close_path(cr);
  FillInk(cr, C(255, 130, 60), 1.3);
  Ellipse(cr, 1, 0, 11, 6);
  FillInk(cr, C(250, 248, 240), 1.6);
  // The patches are clipped to an ellipse 0.7 px smaller than the body, so they stay inside its
  // outline instead of painting over it.
  cairo_save(cr);
  Ellipse(cr, 1, 0, 10.3, 5.3);
  cairo_clip(cr);
  SetColour(cr, C(240, 80, 40));
  Ellipse(cr, 5, -3, 5, 3.5);
  Ellipse(cr, -4, 2, 4, 3);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_move_to(cr, 0, 4);
  cairo_line_to(cr, -3, 9);
  cairo_line_to(cr, 3, 5);
  cairo_close_path(cr);
  FillInk(cr, C(255, 150, 90), 1.1);
  SetColour(cr, kInk);
  Ellipse(cr, 8, -1.5, 1.2, 1.2);
  cairo_fill(cr);
  cairo_set_line_width(cr, 1.0);
  cairo_move_to(cr, 11, 1.5);
  cairo_line_to(cr, 13.5, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
  if (rising) {  // splash drops below the rising fish
    const double drops[][2] = {{6, 27}, {11, 29}, {3, 22}};
    for (const auto& d : drops) {
      Ellipse(cr, d[0], d[1], 1.6, 1.9);
      FillInk(cr, C(150, 215, 255), 0.9);
    }
  }
}

void WaitMarker(cairo_t* cr) {
  cairo_move_to(cr, 9, 11);
  cairo_line_to(cr, 23, 11);
  cairo_line_to(cr, 16, 22);
  cairo_close_path(cr);
  FillInk(cr, C(255, 236, 120), 2.0);
  Shine(cr, 14, 13.5, 3, 1.3, 0.7);
}

void Log(cairo_t* cr) {
  // End view, so that the spin reads clearly.
  Ellipse(cr, 16, 16, 14.5, 14.5);
  FillInk(cr, C(132, 84, 44), 2.0);
  Ellipse(cr, 16, 16, 11.5, 11.5);
  SetColour(cr, C(238, 196, 130));
  cairo_fill(cr);
  SetColour(cr, C(190, 140, 86));
  cairo_set_line_width(cr, 1.2);
  // Three growth rings of radius 8.5, 5.5 and 2.5 are centred half a pixel off the bark circle's
  // centre, at (16.5, 15.5), and are 5% flatter than round.
  for (double r : {8.5, 5.5, 2.5}) {
    Ellipse(cr, 16.5, 15.5, r, r * 0.95);
    cairo_stroke(cr);
  }
  // A crack from the centre toward the upper right, to (24, 10). It keeps the rings' colour and
  // 1.2 px width.
  cairo_move_to(cr, 16, 16);
  cairo_line_to(cr, 24, 10);
  cairo_stroke(cr);
}

void BeachBall(cairo_t* cr) {
  const Rgb cols[] = {C(240, 60, 60), C(255, 255, 255), C(60, 130, 240), C(255, 210, 40)};
  // Four wedges, each π/2 wide and turned back by 0.3 rad. Wedge 0 spans −0.3 to about 1.27 rad
  // and wedge 3 ends at 2π − 0.3, so together they close the circle with the seams off the axes.
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, 16, 16);
    cairo_arc(cr, 16, 16, 11, i * M_PI / 2 - 0.3, (i + 1) * M_PI / 2 - 0.3);
    cairo_close_path(cr);
    SetColour(cr, cols[i]);
    cairo_fill(cr);
  }
  // The outline is stroked after all four wedges so it covers their edges at radius 11.
  Ellipse(cr, 16, 16, 11, 11);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  Ellipse(cr, 16, 16, 2.5, 2.5);
  FillInk(cr, {1, 1, 1}, 1.0);
  Shine(cr, 12, 11, 3, 2, 0.6);
}

void BananaPeel(cairo_t* cr) {
  const Rgb yellow = C(255, 222, 60);
  // Three flaps splayed on the ground around the stem.
  cairo_move_to(cr, 14, 22);
  cairo_curve_to(cr, 9, 22, 6, 24, 5, 27);
  cairo_curve_to(cr, 9, 27, 13, 26, 16, 24);
  cairo_close_path(cr);
  FillInk(cr, yellow, 1.5);
  cairo_move_to(cr, 18, 22);
  cairo_curve_to(cr, 23, 22, 26, 24, 27, 27);
  cairo_curve_to(cr, 23, 27, 19, 26, 16, 24);
  cairo_close_path(cr);
  FillInk(cr, yellow, 1.5);
  cairo_move_to(cr, 14, 23);
  cairo_curve_to(cr, 13, 17, 14, 12, 17, 9);
  cairo_curve_to(cr, 19, 13, 19, 18, 18, 23);
  cairo_close_path(cr);
  // The upright middle flap uses Shade(yellow, 1.15) and is drawn after the side flaps, so it
  // overlaps their inner ends. The pale ellipse at (16, 23) then covers the spot where all three
  // meet.
  FillInk(cr, Shade(yellow, 1.15), 1.5);
  SetColour(cr, C(250, 244, 214));
  Ellipse(cr, 16, 23, 3, 1.6);
  cairo_fill(cr);
  RoundRect(cr, 14.5, 5.5, 4, 5, 1.2);
  FillInk(cr, C(130, 90, 40), 1.2);
  SetColour(cr, C(130, 90, 40));
  for (double x : {5.5, 26.5}) {
    Ellipse(cr, x, 26.8, 1.4, 1.0);
    cairo_fill(cr);
  }
}

void ChainLink(cairo_t* cr) {
  Ellipse(cr, 16, 16, 7.5, 5.5);
  SetColour(cr, kInk);
  // The same ellipse is stroked twice: 5.5 px in ink, then 2.8 px in steel. That leaves (5.5 −
  // 2.8) / 2 ≈ 1.35 px of ink on each side as the link's outline.
  cairo_set_line_width(cr, 5.5);
  cairo_stroke(cr);
  Ellipse(cr, 16, 16, 7.5, 5.5);
  SetColour(cr, C(150, 156, 172));
  cairo_set_line_width(cr, 2.8);
  cairo_stroke(cr);
  // In cairo's y-down frame, angles 1.1π to 1.5π run from just above the left side up to the top.
  // The white glint therefore sits on the upper left, inside the ring at radius 6.5.
  cairo_arc(cr, 16, 16, 6.5, M_PI * 1.1, M_PI * 1.5);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
}

}  // namespace

void DrawItemSheet(const Sheet& s) {
  // Digits 0..9 go to cells 16..25, that is cell 16 + d. Each context from Sheet::Cell is
  // destroyed right after its drawing.
  for (int d = 0; d <= 9; ++d) {
    cairo_t* cr = s.Cell(16 + d);
    Digit(cr, d);
    cairo_destroy(cr);
  }
  struct Item {
    int cell;
    void (*draw)(cairo_t*);
  };
  // Captureless lambdas convert to the plain function pointer in Item, so Koi's two poses share
  // the table with the one-argument drawers. On this 16-column sheet, cell 176 is row 11, column
  // 0.
  const Item items[] = {
      {29, [](cairo_t* cr) { Koi(cr, true); }},
      {30, [](cairo_t* cr) { Koi(cr, false); }},
      {50, WaitMarker},
      {54, Log},
      {55, BeachBall},
      {57, BananaPeel},
      {58, ChainLink},
      {176, DrawPursuerBadge},
  };
  for (const Item& it : items) {
    cairo_t* cr = s.Cell(it.cell);
    it.draw(cr);
    cairo_destroy(cr);
  }
}

}  // namespace qmgen
