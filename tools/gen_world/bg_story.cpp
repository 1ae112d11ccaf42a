// Story backdrops of the background sheet: 13 the walk home at dusk (the
// opening's first picture), 6 the bookshop, 3 the school gate, 7 the home
// economics room, 4 the dojo, 5 the boy's room at night. Portraits stand in
// the middle and the dialogue box covers the bottom, so detail sits high.
#include "bg_common.h"
#include "sheets.h"

namespace qmgen {

namespace {

// Paints the ground from y to the bottom of the cell, then a 3 px ink band along y as its top
// edge. With boards set, each line runs from 256 + (x − 256) × 0.45 at the top edge to x at the
// bottom, so the boards fan out from the x = 256 column. For example, x = 0 starts at 140.8, and x
// = −400 starts at −39.2. Starting 400 px beyond each side lets the outer boards sweep in from off
// the picture. All the lines are stroked together once.
void Floor(cairo_t* cr, double y, Rgb c, bool boards) {
  cairo_rectangle(cr, 0, y, kBgW, kBgH - y);
  SetColour(cr, c);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, y, kBgW, 3);
  SetColour(cr, kInk);
  cairo_fill(cr);
  if (!boards) return;
  SetColour(cr, Shade(c, 0.82));
  cairo_set_line_width(cr, 1.5);
  for (double x = -400; x < kBgW + 400; x += 48) {
    cairo_move_to(cr, 256 + (x - 256) * 0.45, y);
    cairo_line_to(cr, x, kBgH);
  }
  cairo_stroke(cr);
}

// Fills the pane in the given sky colour. It then lays a translucent white diagonal streak as
// glare, and finally the two crossing bars. The bars come after the streak so they stay on top of
// it.
void Window(cairo_t* cr, double x, double y, double w, double h, Rgb sky) {
  cairo_rectangle(cr, x, y, w, h);
  FillInk(cr, sky, 3);
  SetColour(cr, {1, 1, 1}, 0.35);
  cairo_move_to(cr, x + 10, y + h - 10);
  cairo_line_to(cr, x + 30, y + 10);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  Limb(cr, {x + w / 2, y, x + w / 2, y + h}, 4, C(250, 250, 246), 1.2);
  Limb(cr, {x, y + h / 2, x + w, y + h / 2}, 4, C(250, 250, 246), 1.2);
}

// A fixed seed gives the same row of books on every run. Each book stands on baseline y and rises
// bh above it, with 0.5 px between spines. The colour index is taken modulo 6 to match the six
// entries in cols.
void Books(cairo_t* cr, double x, double y, double w, int seed) {
  Rng rng(static_cast<uint32_t>(seed));
  const Rgb cols[] = {C(230, 80, 80),  C(80, 140, 230),  C(250, 200, 60),
                      C(90, 190, 110), C(200, 120, 220), C(250, 150, 80)};
  for (double bx = x; bx < x + w - 6;) {
    double bw = rng.Range(6, 11), bh = rng.Range(24, 34);
    cairo_rectangle(cr, bx, y - bh, bw, bh);
    FillInk(cr, cols[rng.Next() % 6], 1.2);
    bx += bw + 0.5;
  }
}

// Puts one row every 44 px below the top. Each row's books are drawn before its plank, so the
// plank covers their bases. seed++ gives every row its own seed. For example, y = 60 and h = 290
// give rows at 104, 148, 192, 236, 280 and 324, using seeds seed to seed+5.
void Shelf(cairo_t* cr, double x, double y, double w, double h, int seed) {
  cairo_rectangle(cr, x, y, w, h);
  FillInk(cr, C(170, 110, 64), 3);
  for (double sy = y + 44; sy < y + h; sy += 44) {
    Books(cr, x + 6, sy - 4, w - 12, seed++);
    cairo_rectangle(cr, x, sy - 4, w, 6);
    FillInk(cr, C(196, 134, 80), 1.5);
  }
}

// Everything is drawn first, and the 0.25 alpha warm wash at the end tints the whole picture.
// Moving any drawing after the wash would leave that part untinted.
void WalkHome(cairo_t* cr) {  // 13
  SkyGradient(cr, C(120, 90, 170), C(255, 170, 110), 0, 250);
  Cloud(cr, 120, 70, 0.8, 0.5);
  // Shop fronts along the street, the bookshop in the middle.
  const double fronts[][3] = {{-10, 150, 0}, {140, 120, 1}, {372, 150, 2}};
  // walls is indexed by the third field of each front. That field is stored as a double and is
  // cast back to int below.
  const Rgb walls[] = {C(226, 206, 186), C(246, 230, 196), C(206, 214, 230)};
  for (const auto& f : fronts) {
    int i = static_cast<int>(f[2]);
    // Index 1 is the middle front and is 232 wide; the others are 150. So {140, 120, 1} spans 140
    // to 372, meeting the third front at 372.
    cairo_rectangle(cr, f[0], f[1], i == 1 ? 232 : 150, 300);
    FillInk(cr, walls[i], 3);
  }
  // The sign spans 160 to 352, which centres it on 256 under the text anchor.
  RoundRect(cr, 160, 140, 192, 40, 6);
  FillInk(cr, C(60, 110, 80), 3);
  Text(cr, "本屋 みつば書店", 256, 168, 20, Align::kCentre, C(255, 246, 210), 0, 0.6);
  cairo_rectangle(cr, 170, 196, 172, 120);
  FillInk(cr, C(255, 226, 150), 3);
  // Two rows of books stand on baselines 250 and 306, inside the lit window that runs from 196 to
  // 316.
  Books(cr, 180, 250, 150, 4);
  Books(cr, 180, 306, 150, 8);
  for (double x : {20.0, 396.0}) Window(cr, x, 190, 100, 80, C(255, 214, 150));
  // Street lamp glowing and the pavement.
  Limb(cr, {128, 448, 128, 140}, 5, C(60, 70, 90), 1.6);
  // The lamp head spans 116 to 140, centred on the post at x 128.
  RoundRect(cr, 116, 120, 24, 24, 6);
  FillInk(cr, C(255, 240, 170), 2);
  Floor(cr, 330, C(150, 140, 150), false);
  SetColour(cr, C(255, 220, 140), 0.25);
  cairo_rectangle(cr, 0, 0, kBgW, kBgH);
  cairo_fill(cr);
}

void Bookshop(cairo_t* cr) {  // 6
  // A full-height gradient serves as the back wall, since there is no sky in this room.
  SkyGradient(cr, C(250, 236, 210), C(236, 214, 180), 0, kBgH);
  Shelf(cr, 10, 60, 150, 290, 1);
  Shelf(cr, 352, 60, 150, 290, 5);
  // The middle shelf is shorter, with y 90 and h 240, so it gets five rows (134 to 310) where the
  // side shelves get six.
  Shelf(cr, 180, 90, 152, 240, 9);
  RoundRect(cr, 200, 40, 112, 34, 6);
  FillInk(cr, C(230, 90, 90), 2.5);
  Text(cr, "ざっし", 256, 64, 18, Align::kCentre, {1, 1, 1}, 0, 0.6);
  // The left and right shelves end at 350, exactly where the boarded floor begins.
  Floor(cr, 350, C(196, 150, 100), true);
}

void SchoolGate(cairo_t* cr) {  // 3
  SkyGradient(cr, C(100, 180, 250), C(210, 240, 255), 0, 300);
  Cloud(cr, 380, 80, 0.9);
  cairo_rectangle(cr, 60, 120, 392, 220);
  FillInk(cr, C(246, 236, 214), 3);
  // Rows fall at y 140, 196, 252 and 308, and columns run from x 80 to 392 in steps of 52. That
  // makes a 4 × 7 grid of windows.
  for (double y = 140; y < 320; y += 56)
    for (double x = 80; x < 440; x += 52) {
      cairo_rectangle(cr, x, y, 34, 34);
      FillInk(cr, C(150, 206, 246), 2);
    }
  cairo_rectangle(cr, 226, 70, 60, 60);
  FillInk(cr, C(246, 236, 214), 3);
  // The clock face is centred at (256, 100). Its hands run 12 px straight up and 10 px right and 4
  // px down.
  Ellipse(cr, 256, 100, 20, 20);
  FillInk(cr, {1, 1, 1}, 2);
  Limb(cr, {256, 100, 256, 88}, 2, kInk, 0);
  Limb(cr, {256, 100, 266, 104}, 2, kInk, 0);
  // Gate pillars and cherry trees.
  for (double x : {10.0, 452.0}) {
    cairo_rectangle(cr, x, 200, 50, 160);
    FillInk(cr, C(190, 190, 200), 3);
  }
  // The trees are drawn after the pillars, so their crowns cover them.
  ParkTree(cr, 40, 330, 1.6, C(255, 186, 206));
  ParkTree(cr, 472, 330, 1.6, C(255, 196, 214));
  Floor(cr, 340, C(200, 190, 170), false);
}

void HomeEconomics(cairo_t* cr) {  // 7
  SkyGradient(cr, C(236, 246, 240), C(210, 232, 224), 0, kBgH);
  Window(cr, 40, 40, 160, 110, C(160, 220, 255));
  Window(cr, 312, 40, 160, 110, C(160, 220, 255));
  // Counter with pots; a suspicious purple stew steams.
  cairo_rectangle(cr, 0, 250, kBgW, 100);
  FillInk(cr, C(220, 220, 230), 3);
  // The counter top is drawn after the counter body, so its 12 px lip overlaps the body's top edge
  // at 250.
  cairo_rectangle(cr, 0, 244, kBgW, 12);
  FillInk(cr, C(190, 200, 214), 2);
  RoundRect(cr, 210, 196, 92, 52, 8);
  FillInk(cr, C(150, 156, 170), 3);
  // The stew surface sits on the pot's rim at y 198, centred on 256 like the pot (210 to 302).
  Ellipse(cr, 256, 198, 44, 8);
  FillInk(cr, C(140, 60, 170), 2);
  // Each curve rises from just above the pot at 186 up to 140. Each one is set and stroked on its
  // own, with a translucent purple.
  for (double x : {236.0, 258.0, 280.0}) {
    cairo_move_to(cr, x, 186);
    cairo_curve_to(cr, x + 10, 170, x - 10, 160, x, 140);
    cairo_set_source_rgba(cr, 0.6, 0.3, 0.7, 0.6);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  Text(cr, "家庭科室", 256, 30, 18, Align::kCentre, kInk, 0, 0.5);
  Floor(cr, 350, C(200, 200, 190), false);
}

void Dojo(cairo_t* cr) {  // 4
  SkyGradient(cr, C(240, 226, 196), C(226, 206, 170), 0, kBgH);
  // Posts stand at x 0, 128, 256 and 384. They reach down to 330, where the floor starts and
  // covers their feet.
  for (double x = 0; x < kBgW; x += 128) {
    cairo_rectangle(cr, x, 0, 14, 330);
    FillInk(cr, C(150, 100, 60), 2);
  }
  // Scroll banner and a practice dummy.
  cairo_rectangle(cr, 196, 30, 120, 180);
  FillInk(cr, C(252, 250, 240), 3);
  Text(cr, "護", 256, 110, 56, Align::kCentre, kInk, 0, 1.8);
  Text(cr, "身", 256, 180, 56, Align::kCentre, kInk, 0, 1.8);
  RoundRect(cr, 60, 150, 40, 110, 12);
  FillInk(cr, C(220, 190, 140), 3);
  Ellipse(cr, 80, 136, 18, 18);
  FillInk(cr, C(220, 190, 140), 3);
  Floor(cr, 330, C(220, 180, 120), true);
  // A translucent green is laid over the boarded floor after it is drawn, so the boards still show
  // through.
  cairo_rectangle(cr, 0, 330, kBgW, 118);
  SetColour(cr, C(120, 170, 110), 0.35);
  cairo_fill(cr);
}

void BoysRoom(cairo_t* cr) {  // 5
  SkyGradient(cr, C(206, 214, 236), C(186, 196, 226), 0, kBgH);
  Window(cr, 300, 40, 170, 130, C(40, 50, 110));
  // The moon is drawn after the window, so it sits over the pane and bars near the top-right
  // corner.
  Ellipse(cr, 430, 80, 16, 16);
  SetColour(cr, C(255, 246, 200));
  cairo_fill(cr);
  Shelf(cr, 30, 60, 140, 250, 3);
  // Bed and a desk lamp.
  RoundRect(cr, 260, 250, 250, 90, 10);
  FillInk(cr, C(110, 150, 220), 3);
  // The pillow (226 to 260) overlaps the top of the bed (250), so it is drawn after the bed.
  RoundRect(cr, 440, 226, 60, 34, 10);
  FillInk(cr, {1, 1, 1}, 2.5);
  Floor(cr, 340, C(176, 140, 110), true);
  // The night tint is drawn last so it dims everything in the room equally.
  SetColour(cr, C(30, 30, 80), 0.18);
  cairo_rectangle(cr, 0, 0, kBgW, kBgH);
  cairo_fill(cr);
}

}  // namespace

// Each scene is drawn on its own context, which s.Cell returns for the given cell, and the context
// is destroyed once the scene is done. Because of this, the order of the table does not affect the
// result.
void DrawStoryScenes(const Sheet& s) {
  struct Pic {
    int cell;
    void (*draw)(cairo_t*);
  };
  const Pic pics[] = {{3, SchoolGate}, {4, Dojo},          {5, BoysRoom},
                      {6, Bookshop},   {7, HomeEconomics}, {13, WalkHome}};
  for (const Pic& p : pics) {
    cairo_t* cr = s.Cell(p.cell);
    p.draw(cr);
    cairo_destroy(cr);
  }
}

}  // namespace qmgen
