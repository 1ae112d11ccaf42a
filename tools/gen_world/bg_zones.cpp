// The stage's backdrops by zone (background cells 14..16): the park, the
// shopping street and the riverside; and two more stretches of the street (17, 18). Each repeats
// sideways every 512 px, so everything near an edge is drawn again one width over; what matters
// sits between y 120 and 330, above the ground the tiles cover.
#include "bg_common.h"
#include "sheets.h"

namespace qmgen {

namespace {

const Rgb kSkyTop = C(84, 170, 246), kSkyLow = C(190, 240, 255);

Rgb Far(Rgb c, double t = 0.35) {
  return Mix(c, kSkyLow, t);
}

// Draws `fn` at x offsets -512, 0 and 512, so a piece across an edge joins.
template <typename F>
void Wrapped(cairo_t* cr, F fn) {
  for (int copy = -1; copy <= 1; ++copy) {
    cairo_save(cr);
    cairo_translate(cr, copy * kBgW, 0);
    fn();
    cairo_restore(cr);
  }
}

void Window(cairo_t* cr, double x, double y, double w, double h, Rgb glass) {
  cairo_rectangle(cr, x, y, w, h);
  FillInk(cr, glass, 1.4);
  Limb(cr, {x + w / 2, y, x + w / 2, y + h}, 1.2, Shade(glass, 0.8), 0);
  Shine(cr, x + w * 0.3, y + h * 0.3, w * 0.15, h * 0.2, 0.5);
}

// ---- park ----

void FerrisWheel(cairo_t* cr, double cx, double cy, double r) {
  const Rgb steel = Far(C(230, 120, 150), 0.45);
  Limb(cr, {cx - r * 0.6, cy + r * 1.25, cx, cy, cx + r * 0.6, cy + r * 1.25}, 3, steel, 1.2);
  Ellipse(cr, cx, cy, r, r);
  SetColour(cr, Shade(steel, 0.8));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    Limb(cr, {cx, cy, cx + r * std::cos(a), cy + r * std::sin(a)}, 1.2, steel, 0);
    Ellipse(cr, cx + r * std::cos(a), cy + r * std::sin(a) + 5, 5, 4.5);
    FillInk(cr, Far(i % 2 ? C(255, 210, 80) : C(120, 200, 255), 0.4), 1.1);
  }
  Ellipse(cr, cx, cy, 5, 5);
  FillInk(cr, steel, 1.2);
}

void Gazebo(cairo_t* cr, double x, double g) {
  const Rgb wood = Far(C(240, 236, 226), 0.3);
  for (double px : {x - 34, x - 12, x + 12, x + 34}) {
    RoundRect(cr, px - 2.5, g - 46, 5, 46, 1);
    FillInk(cr, wood, 1.2);
  }
  cairo_move_to(cr, x - 48, g - 44);
  cairo_line_to(cr, x, g - 76);
  cairo_line_to(cr, x + 48, g - 44);
  cairo_close_path(cr);
  FillInk(cr, Far(C(90, 150, 110), 0.3), 1.8);
  RoundRect(cr, x - 40, g - 16, 80, 5, 2);
  FillInk(cr, wood, 1.2);
}

void ParkBackdrop(cairo_t* cr) {
  SkyGradient(cr, kSkyTop, kSkyLow, 0, 330);
  Cloud(cr, 90, 80, 0.9);
  Cloud(cr, 330, 120, 1.1, 0.95);
  Cloud(cr, 470, 50, 0.6, 0.9);
  Ridge(cr, 270, 60, 11, C(168, 196, 236), 2.0);
  Wrapped(cr, [&] { FerrisWheel(cr, 410, 196, 64); });
  Ridge(cr, 300, 34, 29, C(150, 206, 196), 2.0);  // lawns rising behind the trees
  // A long line of park trees of mixed sizes, then the meadow in front.
  Rng rng(17);
  const Rgb leaves[] = {C(80, 180, 90), C(100, 190, 90), C(70, 170, 96), C(110, 196, 110)};
  for (double x = 10; x < kBgW; x += rng.Range(40, 62)) {
    const double s = rng.Range(0.55, 0.85);
    const Rgb leaf = Far(leaves[rng.Next() % 4], 0.3);
    Wrapped(cr, [&] { ParkTree(cr, x, 322, s, leaf); });
  }
  Wrapped(cr, [&] { Gazebo(cr, 170, 326); });
  for (double x : {60.0, 300.0, 460.0}) {  // lamps along the path
    Wrapped(cr, [&] {
      Limb(cr, {x, 330, x, 284}, 3, Far(C(70, 80, 104), 0.3), 1.2);
      RoundRect(cr, x - 6, 274, 12, 12, 3);
      FillInk(cr, Far(C(255, 236, 150), 0.2), 1.4);
    });
  }
  cairo_rectangle(cr, 0, 324, kBgW, kBgH - 324);
  SetColour(cr, C(120, 200, 110));
  cairo_fill(cr);
  Limb(cr, {-10, 324, kBgW + 10, 324}, 2, Shade(C(120, 200, 110), 0.7), 0);
  cairo_rectangle(cr, 0, 346, kBgW, 14);  // the gravel path
  SetColour(cr, C(226, 210, 170));
  cairo_fill(cr);
  Rng flowers(3);
  for (int i = 0; i < 40; ++i) {
    const double x = flowers.Range(0, kBgW), y = flowers.Range(328, 344);
    Ellipse(cr, x, y, 2, 2);
    SetColour(cr, i % 3 ? C(255, 240, 120) : C(250, 130, 160));
    cairo_fill(cr);
  }
}

// ---- shopping street ----

struct Shop {
  double x, w, top;
  Rgb wall, awning;
  const char* sign;
  int roof;  // 0 flat with a ledge, 1 pitched tiles, 2 a shop sign standing on the roof
};

void ShopHouse(cairo_t* cr, const Shop& s, double g) {
  cairo_rectangle(cr, s.x, s.top, s.w, g - s.top);
  FillInk(cr, Far(s.wall, 0.15), 2);
  if (s.roof == 1) {  // a pitched roof of tiles
    cairo_move_to(cr, s.x - 6, s.top + 2);
    cairo_line_to(cr, s.x + s.w / 2, s.top - 26);
    cairo_line_to(cr, s.x + s.w + 6, s.top + 2);
    cairo_close_path(cr);
    FillInk(cr, Far(Shade(s.awning, 0.75), 0.2), 1.6);
  } else {
    cairo_rectangle(cr, s.x - 4, s.top - 6, s.w + 8, 8);  // the roof edge
    FillInk(cr, Far(Shade(s.wall, 0.7), 0.15), 1.6);
  }
  if (s.roof == 2) {  // a sign board on the roof, on two legs
    for (double lx : {s.x + s.w * 0.3, s.x + s.w * 0.7})
      Limb(cr, {lx, s.top - 6, lx, s.top - 16}, 2, C(120, 120, 130), 0.8);
    RoundRect(cr, s.x + s.w * 0.18, s.top - 36, s.w * 0.64, 20, 3);
    FillInk(cr, Far(s.awning, 0.1), 1.5);
  }
  for (double y = s.top + 14; y < g - 96; y += 40)  // upper floors
    for (double x = s.x + 12; x + 22 < s.x + s.w - 8; x += 34)
      Window(cr, x, y, 22, 24, Far(C(150, 206, 246), 0.15));
  // Sign board, awning, shop window and door on the ground floor.
  RoundRect(cr, s.x + 8, g - 92, s.w - 16, 20, 3);
  FillInk(cr, C(250, 246, 226), 1.6);
  Text(cr, s.sign, s.x + s.w / 2, g - 77, 14, Align::kCentre, C(60, 40, 40), 0, 0.5);
  cairo_save(cr);
  cairo_rectangle(cr, s.x + 2, g - 70, s.w - 4, 14);
  cairo_clip(cr);
  for (double x = s.x; x < s.x + s.w; x += 16) {
    cairo_rectangle(cr, x, g - 70, 8, 14);
    SetColour(cr, s.awning);
    cairo_fill(cr);
    cairo_rectangle(cr, x + 8, g - 70, 8, 14);
    SetColour(cr, C(255, 255, 255));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cairo_rectangle(cr, s.x + 2, g - 70, s.w - 4, 14);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  Window(cr, s.x + 10, g - 50, s.w * 0.55, 34, Far(C(255, 236, 180), 0.1));
  cairo_rectangle(cr, s.x + s.w - 30, g - 50, 20, 50);
  FillInk(cr, Far(C(150, 110, 80), 0.15), 1.4);
}

// One stretch of the shopping street: its own row of shops before the same sky,
// towers, poles and pavement, so that the street changes as it goes on (each
// picture repeats every 512 px; the map switches pictures along the street).
void StreetBackdrop(cairo_t* cr, const Shop (&shops)[4], uint32_t towerSeed) {
  SkyGradient(cr, C(110, 184, 246), kSkyLow, 0, 330);
  Cloud(cr, 200, 70, 0.8);
  Cloud(cr, 440, 110, 0.7, 0.9);
  // Towers of the town centre far behind.
  Rng rng(towerSeed);
  for (double x = 0; x < kBgW; x += rng.Range(30, 52)) {
    const double w = rng.Range(28, 46), h = rng.Range(90, 190);
    Wrapped(cr, [&] {
      cairo_rectangle(cr, x, 300 - h, w, h + 40);
      FillInk(cr, C(176, 206, 230), 1.4);
      for (double wy = 300 - h + 8; wy < 290; wy += 12)
        for (double wx = x + 5; wx < x + w - 6; wx += 9) {
          cairo_rectangle(cr, wx, wy, 4, 5);
          SetColour(cr, C(224, 238, 250));
          cairo_fill(cr);
        }
    });
  }
  const double g = 330;
  for (const Shop& s : shops) Wrapped(cr, [&] { ShopHouse(cr, s, g); });
  // Utility poles and the wires between them (each span joins the next copy).
  const double poles[] = {126, 366};
  for (double x : poles) {
    Wrapped(cr, [&] {
      Limb(cr, {x, g, x, 96}, 5, C(150, 140, 130), 1.4);
      Limb(cr, {x - 18, 110, x + 18, 110}, 3, C(150, 140, 130), 1.2);
    });
  }
  for (int wire = 0; wire < 2; ++wire) {
    const double y = 108 + wire * 10, end = wire ? 16 : -16;
    Wrapped(cr, [&] {
      for (int i = 0; i < 2; ++i) {
        const double x0 = poles[i], x1 = i ? poles[0] + kBgW : poles[1];
        cairo_move_to(cr, x0 + end, y);
        cairo_curve_to(cr, x0 + 60, y + 22, x1 - 60, y + 22, x1 + end, y);
      }
      SetColour(cr, C(70, 70, 80));
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    });
  }
  cairo_rectangle(cr, 0, g, kBgW, kBgH - g);  // pavement
  SetColour(cr, C(200, 196, 190));
  cairo_fill(cr);
  for (double x = 0; x < kBgW; x += 32) Limb(cr, {x, g, x - 8, kBgH}, 1, C(180, 176, 170), 0);
}

// The street's three stretches: up to the station, past it, and on to the shrine.
const Shop kStreetShops[3][4] = {
    {{4, 120, 170, C(246, 214, 170), C(230, 80, 70), "パン", 0},
     {130, 96, 200, C(214, 230, 246), C(60, 170, 110), "くすり", 0},
     {232, 132, 150, C(250, 236, 214), C(240, 160, 40), "ラーメン", 2},
     {370, 136, 186, C(236, 206, 220), C(70, 120, 220), "はなや", 0}},
    {{6, 104, 186, C(226, 240, 222), C(60, 140, 90), "やおや", 1},
     {116, 140, 140, C(240, 230, 246), C(150, 90, 200), "カフェ", 2},
     {262, 92, 196, C(250, 226, 206), C(40, 110, 180), "さかなや", 1},
     {360, 144, 160, C(230, 226, 214), C(200, 60, 80), "でんき", 0}},
    {{8, 128, 160, C(248, 240, 220), C(180, 60, 60), "おかし", 1},
     {142, 100, 190, C(214, 224, 240), C(80, 80, 160), "とけい", 0},
     {248, 112, 176, C(244, 220, 196), C(40, 150, 150), "すし", 1},
     {366, 138, 146, C(226, 236, 246), C(230, 130, 40), "おもちゃ", 2}},
};

// ---- riverside ----

void FarHouse(cairo_t* cr, double x, double g, double w, Rgb wall, Rgb roof) {
  cairo_rectangle(cr, x, g - w * 0.6, w, w * 0.6);
  FillInk(cr, Far(wall, 0.4), 1.2);
  cairo_move_to(cr, x - 4, g - w * 0.6);
  cairo_line_to(cr, x + w / 2, g - w);
  cairo_line_to(cr, x + w + 4, g - w * 0.6);
  cairo_close_path(cr);
  FillInk(cr, Far(roof, 0.4), 1.2);
  cairo_rectangle(cr, x + w * 0.3, g - w * 0.45, w * 0.25, w * 0.2);
  SetColour(cr, Far(C(150, 206, 246), 0.4));
  cairo_fill(cr);
}

void RiverBackdrop(cairo_t* cr) {
  SkyGradient(cr, C(96, 176, 240), C(214, 244, 255), 0, 300);
  Cloud(cr, 60, 100, 1.0);
  Cloud(cr, 300, 60, 0.8, 0.9);
  Ridge(cr, 236, 70, 41, C(170, 196, 230), 2.0);  // mountains up the valley
  Ridge(cr, 250, 24, 43, C(140, 196, 176), 2.0);
  // The far bank: a row of houses and trees on the embankment.
  const double bank = 262;
  Rng rng(31);
  const Rgb roofs[] = {C(220, 80, 70), C(70, 120, 200), C(90, 90, 110), C(200, 140, 60)};
  for (double x = 6; x < kBgW; x += rng.Range(34, 56)) {
    const double w = rng.Range(22, 30);
    const Rgb roof = roofs[rng.Next() % 4];
    const bool tree = rng.Uni() < 0.35;
    const double s = rng.Range(0.35, 0.5);
    Wrapped(cr, [&] {
      if (tree)
        ParkTree(cr, x + 12, bank, s, Far(C(80, 170, 90), 0.4));
      else
        FarHouse(cr, x, bank, w, C(246, 236, 220), roof);
    });
  }
  cairo_rectangle(cr, 0, bank, kBgW, 14);  // the embankment's grass and stone
  SetColour(cr, Far(C(110, 180, 100), 0.3));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, bank + 14, kBgW, 8);
  SetColour(cr, Far(C(170, 170, 180), 0.3));
  cairo_fill(cr);
  Limb(cr, {-10, bank, kBgW + 10, bank}, 1.5, Far(C(70, 120, 70), 0.3), 0);
  // The river, lighter toward the far bank, with ripples and the bank's reflection.
  const double water = bank + 22;
  cairo_pattern_t* p = cairo_pattern_create_linear(0, water, 0, kBgH);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.62, 0.84, 0.94);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.26, 0.56, 0.80);
  cairo_rectangle(cr, 0, water, kBgW, kBgH - water);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  Rng ripples(37);
  for (int i = 0; i < 70; ++i) {
    const double x = ripples.Range(0, kBgW), y = ripples.Range(water + 4, kBgH - 4);
    const double w = ripples.Range(6, 18) * (0.5 + (y - water) / 160);
    Wrapped(cr, [&] { Limb(cr, {x, y, x + w, y}, 1.5, C(230, 246, 255), 0); });
  }
  // An old stone bridge downstream, far away.
  Wrapped(cr, [&] {
    const Rgb stone = Far(C(200, 190, 176), 0.3);
    cairo_rectangle(cr, 300, 248, 180, 10);
    FillInk(cr, stone, 1.4);
    for (int i = 0; i < 3; ++i) {
      const double ax = 300 + i * 60;
      cairo_move_to(cr, ax, 258);
      cairo_line_to(cr, ax + 60, 258);
      cairo_line_to(cr, ax + 60, 290);
      cairo_line_to(cr, ax + 52, 290);
      cairo_arc_negative(cr, ax + 30, 290, 22, 0, M_PI);
      cairo_line_to(cr, ax, 290);
      cairo_close_path(cr);
      FillInk(cr, stone, 1.4);
    }
    for (double x = 304; x < 480; x += 12) Limb(cr, {x, 248, x, 240}, 1.5, stone, 0.8);
    Limb(cr, {300, 240, 480, 240}, 2, stone, 0.8);
  });
}

}  // namespace

void DrawZoneBackdrops(const Sheet& s) {
  const struct {
    int cell;
    void (*draw)(cairo_t*);
  } pics[] = {
      {kFirstZoneBackdrop, ParkBackdrop},
      {kFirstZoneBackdrop + 1, [](cairo_t* cr) { StreetBackdrop(cr, kStreetShops[0], 23); }},
      {kFirstZoneBackdrop + 2, RiverBackdrop},
      {kStreetBackdrop2, [](cairo_t* cr) { StreetBackdrop(cr, kStreetShops[1], 41); }},
      {kStreetBackdrop2 + 1, [](cairo_t* cr) { StreetBackdrop(cr, kStreetShops[2], 59); }},
  };
  for (const auto& p : pics) {
    cairo_t* cr = s.Cell(p.cell);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    p.draw(cr);
    cairo_destroy(cr);
  }
}

}  // namespace qmgen
