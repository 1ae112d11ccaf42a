// One-way platforms (720..779): they carry only from above, so each is a thin
// deck whose top edge is the cell top. Left / middle / right pieces join into
// a platform of any length; the single piece stands alone.
#include "sheets.h"
#include "tiles.h"

namespace qmgen {

namespace {

enum Piece { kL, kM, kR, kSolo };

void Deck(cairo_t* cr, Piece p, double h, Rgb colour) {
  // End pieces stop 1 unit inside the cell on their open side, while joining sides overhang to -4
  // or 36 so neighbouring decks overlap and hide the seam; a middle piece spans -4..36 (width 40),
  // a left piece 1..36 (width 35).
  double x0 = (p == kL || p == kSolo) ? 1 : -4, x1 = (p == kR || p == kSolo) ? 31 : 36;
  RoundRect(cr, x0, 0.9, x1 - x0, h, 3);
  FillInk(cr, colour, 1.7);
  SetColour(cr, Shade(colour, 1.35));
  cairo_rectangle(cr, x0 + 2, 3, x1 - x0 - 4, 1.6);
  cairo_fill(cr);
}

void Planks(cairo_t* cr, Piece p) {
  // Rope-bound planks with a post under each end piece.
  if (p != kM) {
    // The post sits at x=24 on a right piece and at x=4 on a left or solo piece, so a solo
    // platform gets only the left post.
    double x = p == kR ? 24 : 4;
    RoundRect(cr, x, 8, 4, 24, 1.5);
    FillInk(cr, C(150, 96, 52), 1.4);
  }
  Deck(cr, p, 9, C(214, 156, 92));
  SetColour(cr, C(150, 96, 52));
  cairo_set_line_width(cr, 1.2);
  for (double x : {8.0, 16.0, 24.0}) {
    if ((p == kL || p == kSolo) && x < 4) continue;
    cairo_move_to(cr, x, 2);
    cairo_line_to(cr, x, 8.5);
  }
  cairo_stroke(cr);
}

void Girder(cairo_t* cr, Piece p) {
  Deck(cr, p, 10, C(230, 80, 70));
  SetColour(cr, C(160, 40, 40));
  cairo_set_line_width(cr, 1.4);
  // x takes 2, 12 and 22, giving three truss triangles; the last one ends at 32.
  for (double x = 2; x < 32; x += 10) {
    cairo_move_to(cr, x, 9);
    cairo_line_to(cr, x + 5, 3);
    cairo_line_to(cr, x + 10, 9);
  }
  cairo_stroke(cr);
  for (double x : {5.0, 27.0}) {
    // Rivets mark the free ends: a left piece keeps only x=5, a right piece keeps only 27, a solo
    // piece keeps both and a middle piece keeps neither.
    if ((p == kL && x > 20) || (p == kR && x < 20) || p == kM) continue;
    Ellipse(cr, x, 6, 1.4, 1.4);
    FillInk(cr, C(240, 240, 240), 0.8);
  }
}

void Branch(cairo_t* cr, Piece p) {
  Deck(cr, p, 8, C(150, 100, 60));
  SetColour(cr, C(110, 70, 40));
  cairo_set_line_width(cr, 1.0);
  cairo_move_to(cr, 2, 6);
  cairo_line_to(cr, 30, 5.5);
  cairo_stroke(cr);
  if (p != kM) {  // leaf tuft on the end
    // A solo piece falls through to x=27, so it gets a tuft on its right end only.
    double x = p == kL ? 5 : 27;
    for (int i = -1; i <= 1; ++i) {
      Ellipse(cr, x + i * 4, 12 + (i == 0 ? 2 : 0), 5, 3.5);
      FillInk(cr, C(90, 190, 80), 1.2);
    }
  }
}

void Awning(cairo_t* cr, Piece p) {
  double x0 = (p == kL || p == kSolo) ? 1 : -4, x1 = (p == kR || p == kSolo) ? 31 : 36;
  cairo_rectangle(cr, x0, 0.9, x1 - x0, 11);
  FillInk(cr, {1, 1, 1}, 1.7);
  // The clip keeps the stripes inside the outlined box; restore lifts it again before the valance
  // is drawn below y=12.
  cairo_save(cr);
  cairo_rectangle(cr, x0 + 1, 1.8, x1 - x0 - 2, 9.5);
  cairo_clip(cr);
  SetColour(cr, C(60, 170, 110));
  for (double x = 0; x < 32; x += 16) {
    cairo_rectangle(cr, x, 0, 8, 12);
  }
  cairo_fill(cr);
  cairo_restore(cr);
  // Scalloped valance.
  for (double x = 4; x < 32; x += 8) {
    if ((p == kL || p == kSolo) && x < 2) continue;
    cairo_arc(cr, x, 12, 4, 0, M_PI);
    // x runs 4, 12, 20, 28, so x/8 is 0, 1, 2, 3 and the scallops alternate green, white, green,
    // white.
    FillInk(cr, (static_cast<int>(x) / 8) % 2 ? C(255, 255, 255) : C(60, 170, 110), 1.3);
  }
}

void Playground(cairo_t* cr, Piece p) {
  Deck(cr, p, 10, C(70, 150, 240));
  SetColour(cr, C(255, 220, 60));
  for (double x = 4; x < 32; x += 8) {
    Ellipse(cr, x, 6.5, 1.6, 1.6);
  }
  cairo_fill(cr);
}

}  // namespace

void DrawOneWayPlatforms(const Sheet& s) {
  // The order fixes the cell ranges, four cells per kind: Planks 720..723, Girder 724..727, Branch
  // 728..731, Awning 732..735, Playground 736..739.
  void (*kinds[])(cairo_t*, Piece) = {Planks, Girder, Branch, Awning, Playground};
  for (int k = 0; k < 5; ++k) {
    for (int p = 0; p < 4; ++p) {
      cairo_t* cr = s.Cell(720 + k * 4 + p);
      // p counts 0..3 and maps onto the enum in the order kL, kM, kR, kSolo.
      kinds[k](cr, static_cast<Piece>(p));
      cairo_destroy(cr);
    }
  }
}

}  // namespace qmgen
