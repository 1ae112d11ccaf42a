// Tile pictures without collision (540..719 and 780..899): park and street
// props. A prop of w x h cells is drawn whole and cut into the grid as it
// stands, so its cells are consecutive across and 60 apart down; ground props
// stand on the bottom edge of row 11 (cells 660..719).
#include <algorithm>

#include "sheets.h"
#include "tiles.h"

namespace qmgen {

namespace {

// Three greens shared by the plant props: base leaves, lighter highlights, and a dark shade used
// by the hedge and the bluebells' ground.
const Rgb kLeaf = C(70, 176, 76), kLeafLight = C(130, 214, 100), kLeafDark = C(40, 120, 60);

// Uses n = w / 14 balls (64 → 4, 32 → 2, 96 → 6; a w under 14 draws nothing), spread from x 8 to w
// − 8. n == 1 is centred to avoid dividing by zero. Odd balls are up to 3 px larger and 3 px
// higher. For w 32, h 26: ball 0 has r = min(14.3, 12) = 12 at y 15, and ball 1 has r = 14.3 at y
// 9.7.
void Bush(cairo_t* cr, double w, double h) {
  // Overlapping leaf balls sitting on the ground line.
  int n = static_cast<int>(w / 14);
  // All ink outlines go down in pass 0 before any fill in pass 1. Each fill then covers the inner
  // half of the outlines it overlaps, so ink shows only around the bush's outer silhouette.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < n; ++i) {
      double cx = 8 + (w - 16) * (n == 1 ? 0.5 : i / (n - 1.0));
      double r = std::min(h * 0.55, 12.0 + (i % 2) * 3);
      double cy = h - r + 1 - (i % 2) * 3;
      Ellipse(cr, cx, cy, r, r);
      if (pass == 0) {
        SetColour(cr, kInk);
        cairo_set_line_width(cr, 3.4);
        cairo_stroke(cr);
      } else {
        SetColour(cr, kLeaf);
        cairo_fill(cr);
        Ellipse(cr, cx - r * 0.3, cy - r * 0.35, r * 0.45, r * 0.3);
        SetColour(cr, kLeafLight);
        cairo_fill(cr);
      }
    }
  }
}

// Drawn on a 96 x 96 canvas, later cut into the nine cells.
void Tree(cairo_t* cr) {  // 3 x 3 cells
  // Grass around the roots reaches into all three bottom cells.
  cairo_move_to(cr, 6, 96);
  // The grass edge has points every 6 px, from x 9 to 93, alternating between heights 86 and 89.
  for (double x = 6; x <= 90; x += 6)
    cairo_line_to(cr, x + 3, 96 - 7 - 3 * ((static_cast<int>(x) / 6) % 2));
  cairo_line_to(cr, 90, 96);
  cairo_close_path(cr);
  FillInk(cr, kLeaf, 1.5);
  RoundRect(cr, 40, 50, 16, 46, 4);
  FillInk(cr, C(140, 90, 52), 2);
  SetColour(cr, C(110, 70, 40));
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, 46, 60);
  cairo_line_to(cr, 46, 90);
  cairo_stroke(cr);
  // Each ball is {x, y, radius}. All outlines are stroked first, then fills 0.2 px smaller, so the
  // canopy shows one outer ink edge.
  const double balls[][3] = {{30, 40, 22}, {66, 40, 22}, {48, 24, 22}, {48, 50, 20}};
  for (const auto& b : balls) {
    Ellipse(cr, b[0], b[1], b[2], b[2]);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 3.6);
    cairo_stroke(cr);
  }
  for (const auto& b : balls) {
    Ellipse(cr, b[0], b[1], b[2] - 0.2, b[2] - 0.2);
    SetColour(cr, kLeaf);
    cairo_fill(cr);
  }
  for (const auto& b : balls) Shine(cr, b[0] - 6, b[1] - 8, 8, 5, 0.35);
  SetColour(cr, C(240, 80, 80));
  // Red fruit goes on the first three balls only, 6 px right of and 4 px below each centre.
  for (int i = 0; i < 3; ++i) {
    Ellipse(cr, balls[i][0] + 6, balls[i][1] + 4, 2.5, 2.5);
    cairo_fill(cr);
  }
}

// On a 32 x 96 canvas, the lamp head is drawn after the pole so it covers the pole's top.
void LampPost(cairo_t* cr) {  // 1 x 3 cells
  RoundRect(cr, 10, 86, 12, 10, 2);
  FillInk(cr, C(60, 70, 90), 1.6);
  Limb(cr, {16, 88, 16, 18}, 4, C(70, 80, 104), 1.5);
  RoundRect(cr, 7, 6, 18, 14, 4);
  FillInk(cr, C(255, 236, 150), 1.8);
  Shine(cr, 12, 10, 3, 2, 0.9);
  cairo_move_to(cr, 5, 7);
  cairo_line_to(cr, 16, 1);
  cairo_line_to(cr, 27, 7);
  cairo_close_path(cr);
  FillInk(cr, C(60, 70, 90), 1.6);
}

void Bench(cairo_t* cr) {  // 2 x 1 cells
  // The legs go first so the three slats paint over their tops. The lowest slat, the seat at y 17,
  // is 4 px wider and lighter.
  for (double x : {10.0, 52.0}) {
    RoundRect(cr, x, 18, 3, 14, 1);
    FillInk(cr, C(70, 76, 90), 1.2);
  }
  RoundRect(cr, 4, 4, 56, 5, 2);
  FillInk(cr, C(200, 130, 70), 1.5);
  RoundRect(cr, 4, 10, 56, 5, 2);
  FillInk(cr, C(200, 130, 70), 1.5);
  RoundRect(cr, 2, 17, 60, 5, 2);
  FillInk(cr, C(222, 150, 84), 1.5);
}

void Fence(cairo_t* cr, int piece) {  // white picket fence: 0 left, 1 middle, 2 right
  // End pieces stop their rails 4 px in from the outer edge (x 4 on the left piece, 28 on the
  // right). The middle piece's rails run from −2 to 34, past both borders, so rails join across
  // neighbouring cells; the 32 px canvas cuts off the overhang. Pickets stand at x 4, 16 and 28 in
  // every piece.
  double x0 = piece == 0 ? 4 : 0, x1 = piece == 2 ? 28 : 32;
  RoundRect(cr, x0 - 2, 14, x1 - x0 + 4, 4, 1);
  FillInk(cr, C(250, 250, 244), 1.3);
  RoundRect(cr, x0 - 2, 24, x1 - x0 + 4, 4, 1);
  FillInk(cr, C(250, 250, 244), 1.3);
  for (double x = 4; x < 32; x += 12) {
    cairo_move_to(cr, x - 3.5, 32);
    cairo_line_to(cr, x - 3.5, 10);
    cairo_line_to(cr, x, 6);
    cairo_line_to(cr, x + 3.5, 10);
    cairo_line_to(cr, x + 3.5, 32);
    FillInk(cr, C(250, 250, 244), 1.4);
  }
}

// The park's wild flowers grow low in clusters, in white, blue and lilac, so
// that none reads as the red and yellow blooms of the flower-pot hazard.
void Daisies(cairo_t* cr) {
  Ellipse(cr, 16, 29, 13, 3.5);
  FillInk(cr, kLeaf, 1);
  const double heads[][2] = {{7, 24}, {16, 21}, {25, 25}, {12, 28}};
  for (const auto& h : heads) {
    // Ten petals per head, one every π/5 (36°), each a 3.6 px stroke from the centre. The orange
    // dot is drawn after them so it covers their inner ends.
    for (int i = 0; i < 10; ++i) {
      const double a = i * M_PI / 5;
      Limb(cr, {h[0], h[1], h[0] + std::cos(a) * 3.6, h[1] + std::sin(a) * 3.6}, 1.3,
           C(252, 252, 246), 0);
    }
    Ellipse(cr, h[0], h[1], 1.3, 1.3);
    SetColour(cr, C(240, 170, 60));
    cairo_fill(cr);
  }
}

void Bluebells(cairo_t* cr) {
  // Each stem is {foot x, foot y, top x, top y}. Three bells step 1.5 px right and 4.5 px down,
  // starting 4 px below the top; the first stem's bells sit at (11, 18), (12.5, 22.5) and (14,
  // 27).
  const double stems[][4] = {{8, 32, 10, 14}, {18, 32, 21, 12}, {26, 32, 27, 17}};
  for (const auto& st : stems) {
    Limb(cr, {st[0], st[1], st[2], st[3], st[2] + 4, st[3] + 2}, 1.2, C(60, 150, 70), 0.6);
    for (int i = 0; i < 3; ++i) {  // bells hanging down the arch
      const double x = st[2] + 1 + i * 1.5, y = st[3] + 4 + i * 4.5;
      cairo_move_to(cr, x - 2.2, y);
      cairo_curve_to(cr, x - 2.2, y + 4, x + 2.2, y + 4, x + 2.2, y);
      cairo_close_path(cr);
      FillInk(cr, C(90, 130, 240), 0.8);
    }
  }
  // The ground patch goes last, over the stem feet.
  Ellipse(cr, 17, 30, 12, 2.5);
  FillInk(cr, kLeafDark, 0.9);
}

void Clover(cairo_t* cr) {
  for (double x : {6.0, 14.0, 22.0, 28.0}) {  // trefoil leaves on the ground
    for (int i = 0; i < 3; ++i) {
      // Three discs per trefoil at 120° steps, starting straight up (−π/2), each 2.2 px from the
      // leaf centre on y 28.
      const double a = -M_PI / 2 + i * 2 * M_PI / 3;
      Ellipse(cr, x + std::cos(a) * 2.2, 28 + std::sin(a) * 2.2, 2.3, 2.3);
      FillInk(cr, kLeaf, 0.7);
    }
  }
  const double heads[][2] = {{9, 19}, {19, 16}, {25, 21}};
  for (const auto& h : heads) {
    Limb(cr, {h[0], 29, h[0], h[1]}, 1.1, C(60, 150, 70), 0.5);
    Ellipse(cr, h[0], h[1], 3.3, 3.6);
    FillInk(cr, C(214, 170, 236), 0.9);
    // Two short cross strokes, 1.8 px above and 0.6 px below each head's centre.
    for (double dy : {-1.8, 0.6})
      Limb(cr, {h[0] - 1.6, h[1] + dy, h[0] + 1.6, h[1] + dy}, 0.7, C(180, 120, 210), 0);
  }
}

void Tuft(cairo_t* cr) {
  cairo_move_to(cr, 4, 32);
  // One closed zigzag whose blades peak at y 12..20 and dip to y 27..28, starting and ending on
  // the ground line y 32.
  const double pts[][2] = {{7, 18},  {11, 28}, {15, 12}, {18, 27},
                           {22, 16}, {24, 28}, {28, 20}, {29, 32}};
  for (const auto& p : pts) cairo_line_to(cr, p[0], p[1]);
  cairo_close_path(cr);
  FillInk(cr, kLeaf, 1.5);
}

void Rock(cairo_t* cr) {
  cairo_move_to(cr, 3, 32);
  cairo_curve_to(cr, 2, 20, 10, 14, 17, 15);
  cairo_curve_to(cr, 26, 15, 30, 24, 29, 32);
  cairo_close_path(cr);
  FillInk(cr, C(160, 164, 176), 1.8);
  Shine(cr, 13, 20, 4, 2, 0.5);
}

void ArrowSign(cairo_t* cr) {
  // The post is drawn first so the board covers its top. The board points right, tip at (30, 10),
  // and the painted arrow (shaft 7..19, head to 23) points the same way.
  Limb(cr, {16, 32, 16, 14}, 3, C(150, 96, 52), 1.3);
  cairo_move_to(cr, 2, 4);
  cairo_line_to(cr, 24, 4);
  cairo_line_to(cr, 30, 10);
  cairo_line_to(cr, 24, 16);
  cairo_line_to(cr, 2, 16);
  cairo_close_path(cr);
  FillInk(cr, C(240, 200, 110), 1.6);
  Limb(cr, {7, 10, 19, 10}, 2.2, C(90, 50, 30), 0);  // painted arrow
  cairo_move_to(cr, 17, 6);
  cairo_line_to(cr, 23, 10);
  cairo_line_to(cr, 17, 14);
  cairo_close_path(cr);
  SetColour(cr, C(90, 50, 30));
  cairo_fill(cr);
}

void ParkSign(cairo_t* cr) {  // 2 x 2 cells
  // On a 64 x 64 canvas, the posts from the ground at y 64 up to y 30 go first, behind the board
  // spanning y 6..38.
  for (double x : {12.0, 52.0}) Limb(cr, {x, 64, x, 30}, 4, C(150, 96, 52), 1.4);
  RoundRect(cr, 2, 6, 60, 32, 5);
  FillInk(cr, C(70, 150, 80), 2);
  RoundRect(cr, 5, 9, 54, 26, 3);
  SetColour(cr, C(250, 246, 220));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  Text(cr, "こうえん", 32, 24, 12, Align::kCentre, {1, 1, 1}, 0, 0.5);
  Text(cr, "PARK", 32, 33, 8, Align::kCentre, C(250, 246, 200), 0, 0.3);
}

void TrashBin(cairo_t* cr) {
  RoundRect(cr, 8, 12, 16, 20, 2);
  FillInk(cr, C(60, 140, 200), 1.6);
  RoundRect(cr, 6, 9, 20, 5, 2);
  FillInk(cr, C(90, 170, 230), 1.5);
  SetColour(cr, C(40, 100, 160));
  cairo_set_line_width(cr, 1.2);
  for (double x : {12.0, 16.0, 20.0}) {
    cairo_move_to(cr, x, 16);
    cairo_line_to(cr, x, 29);
  }
  cairo_stroke(cr);
}

void Hydrant(cairo_t* cr) {
  RoundRect(cr, 9, 10, 14, 20, 3);
  FillInk(cr, C(230, 50, 50), 1.6);
  // Angles π to 2π trace the upper half in cairo's y-down frame, giving the dome on top of the
  // body.
  cairo_arc(cr, 16, 11, 6, M_PI, 2 * M_PI);
  FillInk(cr, C(230, 50, 50), 1.6);
  RoundRect(cr, 5, 16, 22, 5, 2);
  FillInk(cr, C(250, 200, 60), 1.4);
  RoundRect(cr, 7, 29, 18, 3, 1);
  FillInk(cr, C(180, 40, 40), 1.2);
  Shine(cr, 12, 22, 1.5, 3, 0.6);
}

void PostBox(cairo_t* cr) {  // 1 x 2 cells, red pillar post box
  RoundRect(cr, 6, 20, 20, 44, 6);
  FillInk(cr, C(226, 46, 46), 2);
  RoundRect(cr, 9, 30, 14, 3, 1);
  SetColour(cr, kInk);
  cairo_fill(cr);
  // The cap is drawn after the body and slot, so it overlaps the body's rounded top.
  RoundRect(cr, 4, 16, 24, 7, 3);
  FillInk(cr, C(240, 80, 70), 1.8);
  RoundRect(cr, 10, 40, 12, 8, 1.5);
  FillInk(cr, {1, 1, 1}, 1.2);
  Shine(cr, 10, 36, 1.5, 6, 0.45);
}

void Cone(cairo_t* cr) {
  cairo_move_to(cr, 16, 6);
  cairo_line_to(cr, 24, 28);
  cairo_line_to(cr, 8, 28);
  cairo_close_path(cr);
  FillInk(cr, C(255, 140, 40), 1.6);
  SetColour(cr, {1, 1, 1});
  cairo_rectangle(cr, 12.5, 15, 7, 4);
  cairo_fill(cr);
  RoundRect(cr, 5, 27, 22, 5, 1.5);
  FillInk(cr, C(255, 140, 40), 1.5);
}

void Vending(cairo_t* cr) {  // 1 x 2 cells
  RoundRect(cr, 2, 6, 28, 58, 3);
  FillInk(cr, C(60, 110, 220), 2);
  RoundRect(cr, 5, 10, 22, 22, 2);
  FillInk(cr, C(220, 240, 255), 1.2);
  const Rgb cans[] = {C(240, 60, 60), C(60, 200, 100), C(255, 200, 40), C(240, 120, 200)};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 4; ++c) {
      RoundRect(cr, 7 + c * 5, 13 + r * 9, 3.4, 6, 1);
      // Colour index (c + r) % 4 shifts by one on the second row (0,1,2,3 then 1,2,3,0), so no
      // colour sits directly above itself.
      SetColour(cr, cans[(c + r) % 4]);
      cairo_fill(cr);
    }
  RoundRect(cr, 6, 48, 20, 8, 1.5);
  FillInk(cr, C(30, 40, 70), 1.2);
  Ellipse(cr, 24, 38, 1.8, 1.8);
  FillInk(cr, C(255, 220, 60), 0.8);
}

void BusStop(cairo_t* cr) {  // 1 x 2 cells
  // On a 32 x 64 canvas, the pole runs from the ground at y 64 up under the round sign centred at
  // (16, 12).
  Limb(cr, {16, 64, 16, 20}, 3, C(190, 196, 210), 1.4);
  Ellipse(cr, 16, 12, 11, 11);
  FillInk(cr, C(240, 240, 250), 2);
  Ellipse(cr, 16, 12, 8, 8);
  FillInk(cr, C(60, 110, 220), 1.2);
  Text(cr, "BUS", 16, 15.5, 8, Align::kCentre, {1, 1, 1}, 0, 0.5);
  RoundRect(cr, 10, 60, 12, 4, 1);
  FillInk(cr, C(120, 126, 140), 1.2);
}

void ClockPost(cairo_t* cr) {  // 1 x 3 cells
  // On a 32 x 96 canvas, the pole is drawn first so the base and the dial cover its ends.
  Limb(cr, {16, 92, 16, 30}, 4, C(60, 70, 90), 1.5);
  RoundRect(cr, 9, 86, 14, 10, 2);
  FillInk(cr, C(60, 70, 90), 1.6);
  Ellipse(cr, 16, 20, 13, 13);
  FillInk(cr, C(60, 70, 90), 2);
  Ellipse(cr, 16, 20, 10, 10);
  FillInk(cr, C(255, 252, 236), 1.2);
  Limb(cr, {16, 20, 16, 13}, 1.2, kInk, 0);
  Limb(cr, {16, 20, 21, 22}, 1.2, kInk, 0);
}

void Hedge(cairo_t* cr, int piece) {  // low hedge: 0 left, 1 middle, 2 right
  // Same joining rule as Fence. The middle body runs from −6 to 38, so its rounded 8 px corners
  // fall outside the cell; the left piece starts at 2 and the right ends at 30. Highlights sit at
  // x 4, 13, 22 and 31, and the right piece drops the one at 31, which lies past its end.
  double x0 = piece == 0 ? 2 : -6, x1 = piece == 2 ? 30 : 38;
  RoundRect(cr, x0, 8, x1 - x0, 26, 8);
  FillInk(cr, kLeafDark, 2);
  for (double x = 4; x < 32; x += 9) {
    if ((piece == 0 && x < 4) || (piece == 2 && x > 26)) continue;
    Ellipse(cr, x, 14, 4, 2.5);
    SetColour(cr, kLeaf);
    cairo_fill(cr);
  }
}

void Post(cairo_t* cr, Rgb c) {  // a support under a platform
  // The post runs from y −2 to 34, past both cell edges, so stacked copies form one unbroken
  // support. The 1.5 px strip uses Shade(c, 1.3).
  RoundRect(cr, 12, -2, 8, 36, 2);
  FillInk(cr, c, 1.5);
  SetColour(cr, Shade(c, 1.3));
  cairo_rectangle(cr, 14, 0, 1.5, 32);
  cairo_fill(cr);
}

void Vines(cairo_t* cr) {
  for (double x : {6.0, 16.0, 26.0}) {
    cairo_move_to(cr, x, 0);
    // Each vine hangs from the top edge. It is stroked 3.4 px in ink, then the preserved path is
    // stroked again 1.8 px in leaf green, giving an outlined line. The middle vine ends 8 px
    // higher, at y 18.
    cairo_curve_to(cr, x + 4, 10, x - 4, 18, x + 1, 26 - (x == 16 ? 8 : 0));
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 3.4);
    cairo_stroke_preserve(cr);
    SetColour(cr, kLeaf);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    Ellipse(cr, x + 2, 12, 2.6, 1.8);
    FillInk(cr, kLeafLight, 0.9);
  }
}

void Mushrooms(cairo_t* cr) {
  // Each entry is {x, ground y, cap radius r}. The stem is 0.7r wide and 1.6r tall, and the
  // half-disc cap is centred 1.4r above the ground, overlapping the stem top. For r = 7 the stem
  // spans x 8.55..13.45, y 20.8..32, with the cap centre at y 22.2.
  const double ms[][3] = {{11, 32, 7}, {22, 32, 5}};
  for (const auto& m : ms) {
    RoundRect(cr, m[0] - m[2] * 0.35, m[1] - m[2] * 1.6, m[2] * 0.7, m[2] * 1.6, 1.5);
    FillInk(cr, C(250, 240, 220), 1.2);
    cairo_arc(cr, m[0], m[1] - m[2] * 1.4, m[2], M_PI, 2 * M_PI);
    cairo_close_path(cr);
    FillInk(cr, C(230, 60, 60), 1.4);
    Ellipse(cr, m[0] - m[2] * 0.3, m[1] - m[2] * 1.8, m[2] * 0.2, m[2] * 0.2);
    SetColour(cr, {1, 1, 1});
    cairo_fill(cr);
  }
}

void BackWall(cairo_t* cr, bool capped) {  // garden wall seen behind the path
  // The capped piece starts the wall at y 6, with mortar lines from y 14. Its coping runs from −2
  // to 34, so copings meet across cells. The plain piece fills the whole cell, with lines at 8, 16
  // and 24. Lines sit on half pixels so each 1 px stroke covers one pixel row.
  cairo_rectangle(cr, 0, capped ? 6 : 0, 32, capped ? 26 : 32);
  SetColour(cr, C(196, 170, 150));
  cairo_fill(cr);
  SetColour(cr, C(170, 146, 128));
  cairo_set_line_width(cr, 1.0);
  for (double y = capped ? 14 : 8; y < 32; y += 8) {
    cairo_move_to(cr, 0, y + 0.5);
    cairo_line_to(cr, 32, y + 0.5);
  }
  cairo_stroke(cr);
  if (capped) {
    cairo_rectangle(cr, -2, 1, 36, 6);
    FillInk(cr, C(226, 210, 190), 1.4);
  }
}

// Fills a box with one colour fading from `alpha` at the pattern's start to nothing
// at its end; takes the pattern.
void FadeBox(cairo_t* cr, cairo_pattern_t* g, Rgb c, double alpha, double x, double y, double w,
             double h) {
  // Stop 0 carries alpha and stop 1 is fully transparent. A linear pattern from (0, 0) to (0, 14)
  // therefore fades downward over 14 px; a radial one fades outward between its two circles. The
  // pattern is destroyed here, so each call needs a fresh one.
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0.0);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// The underpass seen from inside: glazed tiles in the embankment's shadow, a strip
// lamp under the roof every few cells, and a damp line just above the water.
void TunnelWall(cairo_t* cr, int part) {
  // Parts: 0 is the roof course with shadow, 1 is plain, 2 has a damp band at y 20..32, and 3 is
  // the roof course with shadow and lamp. kProps places them in cells 842, 843, 844 and 846.
  cairo_rectangle(cr, 0, 0, 32, 32);
  SetColour(cr, C(70, 82, 104));
  cairo_fill(cr);
  SetColour(cr, C(56, 66, 86));
  cairo_set_line_width(cr, 1.0);
  // Grout lines at 7.5, 15.5, 23.5 and 31.5, both ways, make 8 px tiles that line up across cells.
  for (double v = 7.5; v < 32; v += 8) {
    cairo_move_to(cr, 0, v);
    cairo_line_to(cr, 32, v);
    cairo_move_to(cr, v, 0);
    cairo_line_to(cr, v, 32);
  }
  cairo_stroke(cr);
  if (part == 0 || part == 3)  // the roof's shadow
    FadeBox(cr, cairo_pattern_create_linear(0, 0, 0, 14), Rgb{0.05, 0.06, 0.10}, 0.85, 0, 0, 32,
            14);
  if (part == 3) {  // a caged lamp with its pool of light
    // The light pool fades from (16, 6) out to radius 18. It is drawn before the lamp, so the lamp
    // body stays solid.
    FadeBox(cr, cairo_pattern_create_radial(16, 6, 1, 16, 6, 18), Rgb{1.0, 0.95, 0.7}, 0.55, 0, 0,
            32, 32);
    RoundRect(cr, 11, 1, 10, 8, 2);
    FillInk(cr, C(255, 236, 160), 1.2);
  } else if (part == 2) {
    cairo_rectangle(cr, 0, 20, 32, 12);
    cairo_set_source_rgba(cr, 0.10, 0.16, 0.20, 0.45);
    cairo_fill(cr);
  }
}

// Rails on their sleepers along the embankment's top.
void Rails(cairo_t* cr) {
  // Sleepers sit at x 2, 12 and 22, 7 px wide. The rail from −1 to 33 is drawn over them and past
  // both edges, so neighbouring cells give one continuous rail.
  for (double x = 2; x < 32; x += 10) {
    cairo_rectangle(cr, x, 27, 7, 5);
    FillInk(cr, C(132, 92, 64), 1.0);
  }
  cairo_rectangle(cr, -1, 24, 34, 3);
  FillInk(cr, C(176, 180, 192), 1.0);
}

// Each entry is {top-left cell, width, height in cells, drawer}. A prop's other cells are +1
// across and +60 down; the tree at 546 takes 546..548, 606..608 and 666..668. From the bushes
// through Mushrooms the bottom rows fall in 660..694, and no two entries share a cell.
const TileProp kProps[] = {
    {660, 2, 1, [](cairo_t* cr) { Bush(cr, 64, 32); }},
    {662, 1, 1, [](cairo_t* cr) { Bush(cr, 32, 26); }},
    {603, 3, 2, [](cairo_t* cr) { Bush(cr, 96, 52); }},
    {546, 3, 3, Tree},
    {549, 1, 3, LampPost},
    {670, 2, 1, Bench},
    {672, 1, 1, [](cairo_t* cr) { Fence(cr, 0); }},
    {673, 1, 1, [](cairo_t* cr) { Fence(cr, 1); }},
    {674, 1, 1, [](cairo_t* cr) { Fence(cr, 2); }},
    {675, 1, 1, Daisies},
    {676, 1, 1, Bluebells},
    {677, 1, 1, Clover},
    {678, 1, 1, Tuft},
    {679, 1, 1, Rock},
    {680, 1, 1, ArrowSign},
    {621, 2, 2, ParkSign},
    {683, 1, 1, TrashBin},
    {684, 1, 1, Hydrant},
    {625, 1, 2, PostBox},
    {686, 1, 1, Cone},
    {627, 1, 2, Vending},
    {629, 1, 2, BusStop},
    {570, 1, 3, ClockPost},
    {691, 1, 1, [](cairo_t* cr) { Hedge(cr, 0); }},
    {692, 1, 1, [](cairo_t* cr) { Hedge(cr, 1); }},
    {693, 1, 1, [](cairo_t* cr) { Hedge(cr, 2); }},
    {694, 1, 1, Mushrooms},
    {780, 1, 1, [](cairo_t* cr) { Post(cr, C(150, 96, 52)); }},
    {781, 1, 1, [](cairo_t* cr) { Post(cr, C(200, 70, 64)); }},
    {782, 1, 1, Vines},
    {840, 1, 1, [](cairo_t* cr) { BackWall(cr, true); }},
    {841, 1, 1, [](cairo_t* cr) { BackWall(cr, false); }},
    {842, 1, 1, [](cairo_t* cr) { TunnelWall(cr, 0); }},
    {843, 1, 1, [](cairo_t* cr) { TunnelWall(cr, 1); }},
    {844, 1, 1, [](cairo_t* cr) { TunnelWall(cr, 2); }},
    {845, 1, 1, Rails},
    {846, 1, 1, [](cairo_t* cr) { TunnelWall(cr, 3); }},
};

}  // namespace

void PaintTileProp(const Sheet& s, const TileProp& p) {
  // The whole picture is drawn once on a transparent ARGB32 canvas of w·32 x h·32 px, which also
  // cuts off anything drawn outside it.
  cairo_surface_t* pic = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, p.w * 32, p.h * 32);
  cairo_t* cr = cairo_create(pic);
  // Round joins apply to every outline the drawer strokes, unless the drawer changes them.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  p.draw(cr);
  cairo_destroy(cr);
  for (int r = 0; r < p.h; ++r)
    for (int c = 0; c < p.w; ++c) {
      cairo_t* cc = s.Cell(p.cell + r * 60 + c);
      // Offsetting the picture by (−c·32, −r·32) puts its slice for column c, row r at the cell's
      // origin. Cell numbers assume 60 to a row, so the 2 x 2 park sign at 621 goes to 621, 622,
      // 681 and 682.
      cairo_set_source_surface(cc, pic, -c * 32, -r * 32);
      cairo_paint(cc);
      cairo_destroy(cc);
    }
  cairo_surface_destroy(pic);
}

void DrawTileDecorations(const Sheet& s) {
  // Paints every kProps entry in table order.
  for (const TileProp& p : kProps) PaintTileProp(s, p);
}

}  // namespace qmgen
