// The zones' scenery on the tile sheet, pictures without collision: the park's
// landmarks and props (sheet rows 20..23), the street's (24..30) and the
// riverside's (32..35), laid out like the older props (a prop of w x h cells
// is drawn whole and cut into the grid as it stands; its bottom row stands on
// the ground). The river's decks are one-way platforms (740..748).
#include <algorithm>

#include "sheets.h"
#include "tiles.h"

namespace qmgen {

namespace {

const Rgb kLeaf = C(70, 176, 76), kLeafLight = C(130, 214, 100), kLeafDark = C(40, 120, 60);
const Rgb kStone = C(206, 206, 218), kWater = C(110, 190, 250), kWood = C(196, 136, 80);
const Rgb kGlass = C(170, 220, 250);

// ---- park ----

void Fountain(cairo_t* cr) {  // 8 x 4: a round basin with a tiered column and jets
  const double cx = 128, g = 128;
  for (int side = -1; side <= 1; side += 2) {  // the outer jets fall into the basin
    cairo_move_to(cr, cx, 40);
    cairo_curve_to(cr, cx + side * 40, -6, cx + side * 90, 10, cx + side * 104, 96);
    cairo_set_source_rgba(cr, 0.75, 0.9, 1, 0.95);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  RoundRect(cr, 8, 96, 240, 30, 10);  // basin wall
  FillInk(cr, kStone, 2.2);
  RoundRect(cr, 16, 92, 224, 12, 6);
  FillInk(cr, kWater, 1.8);
  Shine(cr, 60, 97, 20, 2.5, 0.7);
  for (double x = 24; x < 240; x += 24) Limb(cr, {x, 108, x, 124}, 1, Shade(kStone, 0.8), 0);
  RoundRect(cr, cx - 10, 46, 20, 52, 4);  // column and upper bowl
  FillInk(cr, kStone, 2);
  Ellipse(cr, cx, 48, 40, 8);
  FillInk(cr, kStone, 2);
  Ellipse(cr, cx, 46, 32, 4);
  SetColour(cr, kWater);
  cairo_fill(cr);
  Limb(cr, {cx, 44, cx, 6}, 6, C(200, 236, 255), 1.2);  // the centre jet
  Ellipse(cr, cx, 6, 7, 5);
  FillInk(cr, C(230, 246, 255), 1.2);
  (void)g;
}

void Playground(cairo_t* cr) {  // 10 x 4: a slide with its ladder, and a swing frame
  const double g = 128;
  // Slide: ladder on the left, deck, yellow chute down to the right.
  Limb(cr, {20, g, 36, 22}, 4, C(200, 200, 214), 1.6);
  Limb(cr, {44, g, 60, 22}, 4, C(200, 200, 214), 1.6);
  for (double y = 40; y < g; y += 18)
    Limb(cr, {24 + (g - y) * -0.0, y, 52, y}, 2.5, C(200, 200, 214), 1.2);
  RoundRect(cr, 30, 16, 54, 10, 3);
  FillInk(cr, C(240, 90, 80), 2);
  cairo_move_to(cr, 80, 18);
  cairo_curve_to(cr, 124, 30, 150, 116, 184, 122);
  cairo_line_to(cr, 186, 106);
  cairo_curve_to(cr, 160, 100, 136, 20, 82, 8);
  cairo_close_path(cr);
  FillInk(cr, C(255, 200, 60), 2);
  // Swing frame with two seats on chains.
  const Rgb frame = C(70, 140, 220);
  Limb(cr, {200, g, 224, 24, 248, g}, 4.5, frame, 1.6);
  Limb(cr, {272, g, 296, 24, 320, g}, 4.5, frame, 1.6);
  Limb(cr, {222, 26, 298, 26}, 5, frame, 1.6);
  for (double x : {244.0, 276.0}) {
    Limb(cr, {x - 6, 28, x - 6, 98}, 1.2, C(120, 120, 130), 0);
    Limb(cr, {x + 6, 28, x + 6, 98}, 1.2, C(120, 120, 130), 0);
    RoundRect(cr, x - 10, 96, 20, 6, 2);
    FillInk(cr, C(240, 90, 80), 1.6);
  }
}

void FlowerBed(cairo_t* cr) {  // 3 x 1: a stone-edged bed of white, blue and lilac flowers
  RoundRect(cr, 2, 20, 92, 12, 3);
  FillInk(cr, C(176, 176, 170), 1.8);
  for (double x = 14; x < 92; x += 16) Limb(cr, {x, 21, x, 31}, 1, C(130, 130, 126), 0);
  Ellipse(cr, 48, 20, 44, 8);
  FillInk(cr, kLeaf, 1.4);
  const Rgb petals[] = {C(252, 252, 246), C(110, 150, 240), C(214, 170, 236)};
  for (int i = 0; i < 11; ++i) {
    const double x = 9 + i * 8, y = 14 + (i % 3) * 3;
    for (int k = 0; k < 4; ++k) {  // four small petals in a cross
      const double a = k * M_PI / 2 + M_PI / 4;
      Ellipse(cr, x + std::cos(a) * 1.8, y + std::sin(a) * 1.8, 1.7, 1.7);
      SetColour(cr, petals[i % 3]);
      cairo_fill(cr);
    }
    Ellipse(cr, x, y, 0.9, 0.9);
    SetColour(cr, C(250, 250, 250));
    cairo_fill(cr);
  }
}

void PineTree(cairo_t* cr) {  // 2 x 4
  RoundRect(cr, 26, 100, 12, 28, 3);
  FillInk(cr, C(140, 90, 52), 1.8);
  for (int i = 0; i < 4; ++i) {
    const double top = 6 + i * 24, w = 18 + i * 8;
    cairo_move_to(cr, 32, top);
    cairo_line_to(cr, 32 + w, top + 34);
    cairo_line_to(cr, 32 - w, top + 34);
    cairo_close_path(cr);
    FillInk(cr, i % 2 ? kLeafDark : C(50, 140, 70), 2);
  }
}

void DrinkingFountain(cairo_t* cr) {  // 1 x 2
  RoundRect(cr, 10, 26, 12, 38, 2);
  FillInk(cr, kStone, 1.8);
  RoundRect(cr, 4, 18, 24, 10, 4);
  FillInk(cr, Shade(kStone, 1.1), 1.8);
  Limb(cr, {16, 18, 16, 10, 20, 8}, 2, C(170, 176, 190), 1);
  cairo_move_to(cr, 20, 8);
  cairo_curve_to(cr, 24, 2, 27, 8, 26, 16);
  cairo_set_source_rgba(cr, 0.6, 0.85, 1, 0.9);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void ParkLamp(cairo_t* cr) {  // 1 x 3: a post with two round globes
  RoundRect(cr, 10, 86, 12, 10, 2);
  FillInk(cr, C(40, 90, 70), 1.6);
  Limb(cr, {16, 88, 16, 22}, 4, C(50, 110, 86), 1.5);
  Limb(cr, {4, 24, 16, 30, 28, 24}, 2.5, C(50, 110, 86), 1.3);
  for (double x : {5.0, 27.0}) {
    Ellipse(cr, x, 16, 6, 6);
    FillInk(cr, C(255, 246, 200), 1.6);
    Shine(cr, x - 2, 14, 2, 1.5, 0.9);
  }
}

void Sandpit(cairo_t* cr) {  // 3 x 1: a sandpit with a bucket and a spade
  RoundRect(cr, 2, 18, 92, 14, 3);
  FillInk(cr, kWood, 1.8);
  Ellipse(cr, 48, 19, 42, 5);
  FillInk(cr, C(240, 220, 160), 1.4);
  cairo_move_to(cr, 58, 6);
  cairo_line_to(cr, 70, 6);
  cairo_line_to(cr, 68, 18);
  cairo_line_to(cr, 60, 18);
  cairo_close_path(cr);
  FillInk(cr, C(240, 80, 80), 1.4);
  Limb(cr, {28, 18, 38, 4}, 2, C(60, 120, 220), 1);
}

// ---- street ----

struct Front {
  int w, h;  // cells
  Rgb wall, awning;
  const char* sign;
  int goods;  // 0 bread, 1 books, 2 bowls
};

// A shop front: upper floor with windows, a sign, a striped awning over a big
// window of goods, and the door.
void ShopFront(cairo_t* cr, const Front& f) {
  const double W = f.w * 32, H = f.h * 32;
  cairo_rectangle(cr, 3, 10, W - 6, H - 10);
  FillInk(cr, f.wall, 2.2);
  cairo_rectangle(cr, 0, 4, W, 10);  // the cornice
  FillInk(cr, Shade(f.wall, 0.75), 2);
  for (double x = 16; x + 36 < W; x += 56) {
    cairo_rectangle(cr, x, 26, 36, 34);
    FillInk(cr, kGlass, 1.6);
    Limb(cr, {x + 18, 26, x + 18, 60}, 1.4, Shade(kGlass, 0.8), 0);
    Shine(cr, x + 9, 34, 5, 4, 0.6);
  }
  const double signY = H - 118;
  RoundRect(cr, 12, signY, W - 24, 28, 4);
  FillInk(cr, C(250, 246, 226), 2);
  Text(cr, f.sign, W / 2, signY + 21, 19, Align::kCentre, C(70, 40, 40), 0, 0.7);
  // Awning: stripes, then the scalloped edge.
  const double aY = H - 84;
  cairo_save(cr);
  cairo_rectangle(cr, 4, aY, W - 8, 18);
  cairo_clip(cr);
  for (double x = 4; x < W; x += 20) {
    cairo_rectangle(cr, x, aY, 10, 18);
    SetColour(cr, f.awning);
    cairo_fill(cr);
    cairo_rectangle(cr, x + 10, aY, 10, 18);
    SetColour(cr, {1, 1, 1});
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cairo_rectangle(cr, 4, aY, W - 8, 18);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  for (double x = 9; x < W - 4; x += 10) {
    cairo_arc(cr, x, aY + 18, 5, 0, M_PI);
    FillInk(cr, (static_cast<int>(x) / 10) % 2 ? C(255, 255, 255) : f.awning, 1.2);
  }
  // The shop window with its goods, and the door.
  const double winW = W - 70, winY = H - 56;
  cairo_rectangle(cr, 12, winY, winW, 44);
  FillInk(cr, C(255, 244, 214), 1.8);
  for (double x = 20; x + 12 < 12 + winW; x += 18) {
    if (f.goods == 0) {
      Ellipse(cr, x + 6, winY + 30, 8, 5);
      FillInk(cr, C(220, 160, 90), 1.2);
      Ellipse(cr, x + 6, winY + 16, 6, 4);
      FillInk(cr, C(240, 190, 110), 1.2);
    } else if (f.goods == 1) {
      for (int b = 0; b < 3; ++b) {
        cairo_rectangle(cr, x + b * 5, winY + 14 + (b % 2) * 2, 4.5, 22 - (b % 2) * 2);
        const Rgb spines[] = {C(220, 70, 70), C(70, 140, 220), C(240, 200, 60)};
        FillInk(cr, spines[b], 0.8);
      }
    } else {
      cairo_arc(cr, x + 6, winY + 26, 8, 0, M_PI);
      FillInk(cr, C(240, 240, 240), 1.2);
      Limb(cr, {x, winY + 26, x + 12, winY + 26}, 1.5, C(220, 60, 50), 0);
    }
  }
  Limb(cr, {12, winY + 36, 12 + winW, winY + 36}, 2, Shade(f.wall, 0.7), 0.8);
  cairo_rectangle(cr, W - 50, winY - 4, 34, H - winY + 4);
  FillInk(cr, C(150, 110, 80), 1.8);
  cairo_rectangle(cr, W - 45, winY + 2, 24, 20);
  FillInk(cr, kGlass, 1.2);
  Ellipse(cr, W - 22, winY + 32, 2, 2);
  FillInk(cr, C(250, 210, 80), 0.8);
}

void StationFront(cairo_t* cr) {  // 12 x 7: a small railway station
  const double W = 384, H = 224;
  cairo_move_to(cr, 0, 70);  // a long low roof
  cairo_line_to(cr, 40, 28);
  cairo_line_to(cr, W - 40, 28);
  cairo_line_to(cr, W, 70);
  cairo_close_path(cr);
  FillInk(cr, C(90, 110, 150), 2.4);
  cairo_rectangle(cr, 16, 70, W - 32, H - 70);
  FillInk(cr, C(246, 238, 220), 2.4);
  RoundRect(cr, W / 2 - 40, 4, 80, 30, 4);  // clock on the gable
  FillInk(cr, C(90, 110, 150), 2);
  Ellipse(cr, W / 2, 19, 11, 11);
  FillInk(cr, {1, 1, 1}, 1.6);
  Limb(cr, {W / 2, 19, W / 2, 12}, 1.4, kInk, 0);
  Limb(cr, {W / 2, 19, W / 2 + 6, 21}, 1.4, kInk, 0);
  RoundRect(cr, 60, 82, W - 120, 32, 4);
  FillInk(cr, C(40, 80, 150), 2);
  Text(cr, "くいろめあ駅", W / 2, 105, 20, Align::kCentre, {1, 1, 1}, 0, 0.6);
  for (double x : {36.0, 300.0}) {
    cairo_rectangle(cr, x, 128, 48, 40);
    FillInk(cr, kGlass, 1.6);
    Limb(cr, {x + 24, 128, x + 24, 168}, 1.4, Shade(kGlass, 0.8), 0);
  }
  cairo_rectangle(cr, 132, 130, 120, H - 130);  // the open entrance
  FillInk(cr, C(120, 120, 140), 2);
  for (double x = 144; x < 244; x += 30) {  // ticket gates
    RoundRect(cr, x, 178, 14, 46, 2);
    FillInk(cr, C(210, 210, 220), 1.4);
    RoundRect(cr, x + 2, 182, 10, 6, 1);
    FillInk(cr, C(90, 200, 120), 0.8);
  }
  RoundRect(cr, 150, 138, 84, 18, 3);
  FillInk(cr, C(250, 200, 60), 1.4);
  Text(cr, "きっぷ", 192, 152, 12, Align::kCentre, C(60, 40, 20), 0, 0.4);
}

void ShrineGate(cairo_t* cr) {  // 8 x 6: a red torii
  const Rgb red = C(226, 70, 50);
  for (double x : {56.0, 200.0}) {
    RoundRect(cr, x - 9, 40, 18, 152, 3);
    FillInk(cr, red, 2.2);
    RoundRect(cr, x - 12, 178, 24, 14, 2);
    FillInk(cr, C(60, 50, 50), 1.8);
  }
  cairo_move_to(cr, 4, 16);  // the upper beam, curving up at the ends
  cairo_curve_to(cr, 80, 26, 176, 26, 252, 16);
  cairo_line_to(cr, 248, 32);
  cairo_curve_to(cr, 176, 40, 80, 40, 8, 32);
  cairo_close_path(cr);
  FillInk(cr, red, 2.2);
  cairo_move_to(cr, 2, 10);
  cairo_curve_to(cr, 80, 20, 176, 20, 254, 10);
  cairo_line_to(cr, 252, 18);
  cairo_curve_to(cr, 176, 27, 80, 27, 4, 18);
  cairo_close_path(cr);
  FillInk(cr, C(50, 40, 40), 1.8);
  RoundRect(cr, 30, 58, 196, 12, 2);
  FillInk(cr, red, 2);
  RoundRect(cr, 112, 34, 32, 30, 2);  // the name plaque
  FillInk(cr, C(50, 40, 40), 1.6);
  Text(cr, "神社", 128, 55, 12, Align::kCentre, C(250, 220, 120), 0, 0.4);
}

void UtilityPole(cairo_t* cr) {  // 1 x 6
  RoundRect(cr, 12, 6, 8, 186, 2);
  FillInk(cr, C(170, 160, 150), 1.8);
  Limb(cr, {2, 22, 30, 22}, 3, C(150, 140, 130), 1.2);
  Limb(cr, {4, 40, 28, 40}, 3, C(150, 140, 130), 1.2);
  RoundRect(cr, 19, 52, 10, 14, 2);  // a transformer
  FillInk(cr, C(160, 170, 180), 1.4);
  RoundRect(cr, 10, 110, 12, 30, 1);  // the yellow guard
  FillInk(cr, C(250, 220, 60), 1.2);
  for (double y = 114; y < 140; y += 8) Limb(cr, {10, y + 6, 22, y}, 2, kInk, 0);
}

void SignBoard(cairo_t* cr) {  // 1 x 1: an A-frame menu board
  cairo_move_to(cr, 8, 32);
  cairo_line_to(cr, 12, 4);
  cairo_line_to(cr, 20, 4);
  cairo_line_to(cr, 24, 32);
  cairo_close_path(cr);
  FillInk(cr, C(60, 70, 60), 1.6);
  for (double y : {11.0, 17.0, 23.0}) Limb(cr, {13, y, 19, y}, 1.2, {1, 1, 1}, 0);
}

// ---- riverside ----

void Reeds(cairo_t* cr, int variant) {  // 1 x 2
  const double xs[] = {6, 12, 17, 23, 28};
  for (int i = 0; i < 5; ++i) {
    const double x = xs[i] + (variant ? 1 : 0), top = 8 + ((i + variant) % 3) * 10;
    cairo_move_to(cr, x, 64);
    cairo_curve_to(cr, x, 44, x + (i % 2 ? 4 : -4), top + 10, x + (i % 2 ? 3 : -3), top);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 3.2);
    cairo_stroke_preserve(cr);
    SetColour(cr, C(120, 170, 80));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    if ((i + variant) % 2 == 0) {  // a bulrush head
      RoundRect(cr, x - 2.5 + (i % 2 ? 3 : -3), top + 4, 5, 12, 2.5);
      FillInk(cr, C(150, 100, 60), 1);
    }
  }
}

void Railing(cairo_t* cr,
             int piece) {  // 1 x 1, standing on a bridge deck: 0 left, 1 middle, 2 right
  const Rgb rail = C(226, 96, 70);
  const double x0 = piece == 0 ? 4 : -2, x1 = piece == 2 ? 28 : 34;
  RoundRect(cr, x0, 8, x1 - x0, 5, 2);
  FillInk(cr, rail, 1.4);
  for (double x : {8.0, 24.0}) {
    if ((piece == 0 && x < 6) || (piece == 2 && x > 26)) continue;
    Limb(cr, {x, 12, x, 32}, 3, rail, 1.2);
  }
  if (piece != 1) {  // a round post cap at the ends
    const double x = piece == 0 ? 5 : 27;
    Limb(cr, {x, 4, x, 32}, 5, rail, 1.4);
    Ellipse(cr, x, 4, 4, 4);
    FillInk(cr, C(250, 200, 80), 1.2);
  }
}

void Pier(cairo_t* cr) {  // 1 x 1: a stone pier under the bridge, stacked down to the bed
  cairo_rectangle(cr, 4, 0, 24, 32);
  FillInk(cr, C(180, 176, 170), 1.6);
  Limb(cr, {4, 16, 28, 16}, 1, C(150, 146, 140), 0);
  Limb(cr, {16, 0, 16, 16}, 1, C(150, 146, 140), 0);
}

void JettyPost(cairo_t* cr) {  // 1 x 1: a wooden pile, stacked under the jetty
  RoundRect(cr, 11, -2, 10, 36, 3);
  FillInk(cr, C(140, 96, 60), 1.5);
  Limb(cr, {14, 0, 14, 32}, 1.2, C(170, 120, 80), 0);
}

void Boat(cairo_t* cr) {  // 3 x 1: a moored rowing boat
  cairo_move_to(cr, 2, 14);
  cairo_line_to(cr, 94, 14);
  cairo_curve_to(cr, 88, 28, 76, 30, 66, 30);
  cairo_line_to(cr, 20, 30);
  cairo_curve_to(cr, 10, 30, 4, 24, 2, 14);
  cairo_close_path(cr);
  FillInk(cr, C(240, 240, 236), 2);
  Limb(cr, {6, 19, 90, 19}, 2.5, C(60, 120, 200), 0);
  Limb(cr, {40, 14, 70, 4}, 2, kWood, 1.2);  // an oar
  Limb(cr, {94, 14, 96, 8}, 1.2, C(150, 130, 110), 0);
}

void RiverSign(cairo_t* cr) {  // 1 x 2: "かわ" with waves
  Limb(cr, {16, 64, 16, 24}, 3, C(150, 96, 52), 1.3);
  RoundRect(cr, 2, 4, 28, 24, 3);
  FillInk(cr, C(250, 250, 244), 1.6);
  Text(cr, "かわ", 16, 16, 10, Align::kCentre, C(40, 90, 170), 0, 0.3);
  for (double x = 6; x < 26; x += 8) {
    cairo_arc(cr, x + 2, 24, 2.5, M_PI, 2 * M_PI);
  }
  SetColour(cr, C(60, 140, 220));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

void WallKickSign(cairo_t* cr) {  // 1 x 2: a yellow sign showing a zigzag climb
  Limb(cr, {16, 64, 16, 30}, 3, C(120, 120, 130), 1.3);
  cairo_move_to(cr, 16, 1);
  cairo_line_to(cr, 31, 16);
  cairo_line_to(cr, 16, 31);
  cairo_line_to(cr, 1, 16);
  cairo_close_path(cr);
  FillInk(cr, C(255, 210, 50), 1.8);
  // Two walls and the path climbing between them, kicked off each in turn.
  Limb(cr, {10, 10, 10, 24}, 2.2, kInk, 0);
  Limb(cr, {22, 10, 22, 24}, 2.2, kInk, 0);
  Limb(cr, {16, 26, 12, 21, 20, 16, 12, 11, 15, 8}, 1.3, C(220, 50, 40), 0);
  cairo_move_to(cr, 16, 4);
  cairo_line_to(cr, 19, 9);
  cairo_line_to(cr, 13, 9);
  cairo_close_path(cr);
  SetColour(cr, C(220, 50, 40));
  cairo_fill(cr);
}

void Willow(cairo_t* cr) {  // 3 x 4: a weeping willow by the water
  RoundRect(cr, 40, 60, 16, 68, 4);
  FillInk(cr, C(130, 96, 62), 1.8);
  Ellipse(cr, 48, 40, 42, 30);
  FillInk(cr, C(120, 190, 90), 2.2);
  for (double x = 12; x <= 84; x += 8) {  // hanging fronds
    const double len = 70 + 20 * std::sin(x);
    cairo_move_to(cr, x, 40);
    cairo_curve_to(cr, x - 2, 60, x + 3, 80, x, len + 20);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, 3.4);
    cairo_stroke_preserve(cr);
    SetColour(cr, C(140, 206, 100));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  Shine(cr, 36, 26, 12, 6, 0.3);
}

void StoneLantern(cairo_t* cr) {  // 1 x 2
  RoundRect(cr, 8, 56, 16, 8, 1);
  FillInk(cr, kStone, 1.4);
  RoundRect(cr, 12, 36, 8, 20, 1);
  FillInk(cr, kStone, 1.4);
  RoundRect(cr, 7, 22, 18, 14, 2);
  FillInk(cr, kStone, 1.4);
  cairo_rectangle(cr, 12, 25, 8, 8);
  FillInk(cr, C(255, 230, 150), 1);
  cairo_move_to(cr, 2, 22);
  cairo_line_to(cr, 16, 10);
  cairo_line_to(cr, 30, 22);
  cairo_close_path(cr);
  FillInk(cr, Shade(kStone, 0.9), 1.5);
  Ellipse(cr, 16, 9, 3, 3);
  FillInk(cr, kStone, 1.2);
}

const TileProp kProps[] = {
    {1200, 8, 4, Fountain},
    {1208, 10, 4, Playground},
    {1218, 3, 1, FlowerBed},
    {1221, 2, 4, PineTree},
    {1223, 1, 2, DrinkingFountain},
    {1224, 1, 3, ParkLamp},
    {1225, 3, 1, Sandpit},
    {1440, 8, 6,
     [](cairo_t* cr) {
       ShopFront(cr, {8, 6, C(246, 220, 180), C(230, 80, 70), "パン", 0});
     }},
    {1448, 8, 6,
     [](cairo_t* cr) {
       ShopFront(cr, {8, 6, C(220, 232, 246), C(60, 150, 110), "ほんや", 1});
     }},
    {1456, 12, 7, StationFront},
    {1468, 8, 6, ShrineGate},
    {1476, 1, 6, UtilityPole},
    {1477, 1, 1, SignBoard},
    {1478, 6, 5,
     [](cairo_t* cr) {
       ShopFront(cr, {6, 5, C(250, 236, 210), C(240, 150, 40), "ラーメン", 2});
     }},
    {1920, 1, 2, [](cairo_t* cr) { Reeds(cr, 0); }},
    {1921, 1, 2, [](cairo_t* cr) { Reeds(cr, 1); }},
    {1922, 1, 1, [](cairo_t* cr) { Railing(cr, 0); }},
    {1923, 1, 1, [](cairo_t* cr) { Railing(cr, 1); }},
    {1924, 1, 1, [](cairo_t* cr) { Railing(cr, 2); }},
    {1925, 1, 1, Pier},
    {1926, 1, 1, JettyPost},
    {1927, 3, 1, Boat},
    {1930, 1, 2, RiverSign},
    {1931, 1, 2, WallKickSign},
    {1932, 3, 4, Willow},
    {1935, 1, 2, StoneLantern},
};

// ---- the river's one-way decks ----

enum Piece { kL, kM, kR, kSolo };

void BridgeDeck(cairo_t* cr, Piece p) {  // a stone deck with a dark beam under it
  const double x0 = (p == kL || p == kSolo) ? 1 : -4, x1 = (p == kR || p == kSolo) ? 31 : 36;
  cairo_rectangle(cr, x0, 1, x1 - x0, 9);
  FillInk(cr, C(214, 206, 196), 1.7);
  cairo_rectangle(cr, x0, 10, x1 - x0, 7);
  FillInk(cr, C(150, 140, 130), 1.5);
  SetColour(cr, {1, 1, 1}, 0.6);
  cairo_rectangle(cr, x0 + 2, 3, x1 - x0 - 4, 1.5);
  cairo_fill(cr);
  for (double x = 8; x < 32; x += 16) Limb(cr, {x, 2, x, 9}, 1, C(170, 160, 150), 0);
}

void JettyDeck(cairo_t* cr, Piece p) {  // weathered planks across two stringers
  const double x0 = (p == kL || p == kSolo) ? 1 : -4, x1 = (p == kR || p == kSolo) ? 31 : 36;
  RoundRect(cr, x0, 1, x1 - x0, 8, 2);
  FillInk(cr, C(180, 140, 100), 1.6);
  for (double x = 6; x < 32; x += 7) Limb(cr, {x, 2, x, 8}, 1, C(130, 96, 64), 0);
  cairo_rectangle(cr, x0 + 2, 9, x1 - x0 - 4, 4);
  FillInk(cr, C(120, 86, 56), 1.2);
  if (p != kM) {
    const double x = p == kR ? 24 : 5;
    RoundRect(cr, x, 6, 5, 26, 2);
    FillInk(cr, C(140, 96, 60), 1.3);
  }
}

void SteppingStone(cairo_t* cr) {  // a broad stone standing in the water, its top flat
  cairo_move_to(cr, 5, 7);
  cairo_curve_to(cr, 8, 1, 24, 1, 27, 7);
  cairo_curve_to(cr, 31, 14, 32, 24, 31, 32);
  cairo_line_to(cr, 1, 32);
  cairo_curve_to(cr, 0, 24, 1, 14, 5, 7);
  cairo_close_path(cr);
  FillInk(cr, C(160, 150, 140), 1.8);
  Ellipse(cr, 16, 6, 11, 4);  // the worn top
  FillInk(cr, C(206, 198, 186), 1.3);
  Limb(cr, {9, 16, 13, 21, 11, 27}, 1, C(120, 112, 104), 0);  // a crack
  for (double x : {22.0, 25.0}) {                             // moss by the water line
    Ellipse(cr, x, 19, 3, 2);
    SetColour(cr, C(110, 160, 80));
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 1, 24, 30, 8);  // the water around its foot
  SetColour(cr, kWater, 0.5);
  cairo_fill(cr);
}

}  // namespace

void DrawZoneScenery(const Sheet& s) {
  for (const TileProp& p : kProps) PaintTileProp(s, p);
  for (int p = 0; p < 4; ++p) {
    cairo_t* cr = s.Cell(740 + p);
    BridgeDeck(cr, static_cast<Piece>(p));
    cairo_destroy(cr);
    cr = s.Cell(744 + p);
    JettyDeck(cr, static_cast<Piece>(p));
    cairo_destroy(cr);
  }
  cairo_t* cr = s.Cell(748);
  SteppingStone(cr);
  cairo_destroy(cr);
}

}  // namespace qmgen
