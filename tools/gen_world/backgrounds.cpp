// The background sheet (512 x 448 cells): the stage sky (10), the park
// scenery seen through the map (0..2), title (8), result (9), game over (11)
// and true ending (12). Story backdrops are in bg_story.cpp, the stage's zone
// backdrops (14..16) in bg_zones.cpp. The screen shows
// rows 32..415 of a cell; the stage sky repeats sideways every 512 px.
#include "bg_common.h"
#include "sheets.h"

namespace qmgen {

namespace {

// kSkyLow is also the colour Far blends scenery toward.
const Rgb kSkyTop = C(84, 170, 246), kSkyLow = C(190, 240, 255);

// Layers go from far to near. Every layer repeats every 512 px: Cloud draws three copies and Ridge
// uses periods that divide the width.
void StageSky(cairo_t* cr) {
  SkyGradient(cr, kSkyTop, kSkyLow, 0, 340);
  Cloud(cr, 60, 90, 1.0);
  Cloud(cr, 250, 60, 0.7, 0.95);
  Cloud(cr, 390, 130, 1.2);
  Cloud(cr, 170, 190, 0.55, 0.9);
  Ridge(cr, 300, 90, 11, C(168, 196, 236), 2.0);  // far mountains
  Ridge(cr, 340, 50, 23, C(140, 200, 200), 2.0);  // hills
  // Town far away: pale blocks repeating every 512 px.
  Rng rng(5);
  // Each building is drawn at x, x-512 and x+512, so one that crosses the right edge reappears at
  // the left.
  for (double x = 0; x < kBgW; x += rng.Range(26, 44)) {
    double w = rng.Range(20, 34), h = rng.Range(24, 70);
    for (int copy = -1; copy <= 1; ++copy) {
      // Blocks extend 80 px below their base so the tree-line ridges drawn later hide their
      // bottoms.
      cairo_rectangle(cr, x + copy * kBgW, 372 - h, w, h + 80);
      SetColour(cr, C(176, 206, 226));
      cairo_fill_preserve(cr);
      SetColour(cr, C(130, 160, 190));
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
    // Window rows are 9 px apart from 6 px below the roof, and columns 7 px apart with a 4 px side
    // margin.
    for (double wy = 372 - h + 6; wy < 368; wy += 9)
      for (double wx = x + 4; wx < x + w - 4; wx += 7) {
        cairo_rectangle(cr, wx, wy, 3, 4);
        SetColour(cr, C(226, 240, 250));
        cairo_fill(cr);
      }
  }
  Ridge(cr, 392, 22, 37, C(84, 170, 110), 2.0);  // tree line
  // Ink 0 leaves this nearest ridge without a crest line.
  Ridge(cr, 420, 10, 41, C(70, 150, 96), 0);
}

// Scenery drawn behind the tiles: soft colours, transparent around; its
// ground line is y 432 (7 rows below the cell that names it).
Rgb Far(Rgb c) {
  // Blends the colour toward the pale sky at 0.25 so scenery reads as distant.
  return Mix(c, kSkyLow, 0.25);
}

// The ladder rails rise from the ground line to y 300, with rungs every 22 px from y 320. The
// chute is a closed band between two parallel curves running from the platform down to the ground.
void Playground(cairo_t* cr) {
  const double g = 432;
  ParkTree(cr, 70, g, 1.3, Far(C(80, 180, 90)));
  ParkTree(cr, 450, g, 1.1, Far(C(100, 190, 90)));
  // Slide: ladder, platform, chute.
  Limb(cr, {180, g, 196, 300}, 4, Far(C(200, 200, 210)), 1.6);
  Limb(cr, {206, g, 222, 300}, 4, Far(C(200, 200, 210)), 1.6);
  for (double y = 320; y < g; y += 22)
    Limb(cr, {186 + (g - y) * -0.0, y, 212, y}, 2.5, Far(C(200, 200, 210)), 1.2);
  RoundRect(cr, 190, 292, 44, 10, 3);
  FillInk(cr, Far(C(240, 90, 80)), 2);
  cairo_move_to(cr, 230, 296);
  cairo_curve_to(cr, 280, 320, 300, 420, 350, 428);
  cairo_line_to(cr, 352, 416);
  cairo_curve_to(cr, 306, 404, 290, 310, 232, 286);
  cairo_close_path(cr);
  FillInk(cr, Far(C(255, 200, 60)), 2);
  // Swing frame.
  Limb(cr, {372, g, 392, 330, 412, g}, 4, Far(C(70, 140, 220)), 1.6);
  Limb(cr, {378, 332, 392, 330}, 3, Far(C(70, 140, 220)), 1.6);
}

// Drawn back to front: basin rim, water surface, column, cap, two sprays mirrored by side, then
// the central jet.
void FountainPlaza(cairo_t* cr) {
  const double g = 432;
  ParkTree(cr, 60, g, 1.2, Far(C(80, 180, 90)));
  ParkTree(cr, 452, g, 1.35, Far(C(70, 170, 90)));
  // Basin, column and water sprays.
  Ellipse(cr, 256, 420, 120, 18);
  FillInk(cr, Far(C(200, 200, 214)), 2.2);
  Ellipse(cr, 256, 416, 104, 11);
  SetColour(cr, Far(C(110, 190, 250)));
  cairo_fill(cr);
  RoundRect(cr, 244, 340, 24, 78, 4);
  FillInk(cr, Far(C(210, 210, 222)), 2);
  Ellipse(cr, 256, 340, 44, 8);
  FillInk(cr, Far(C(200, 200, 214)), 2);
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, 256, 330);
    cairo_curve_to(cr, 256 + side * 30, 270, 256 + side * 70, 290, 256 + side * 84, 404);
    cairo_set_source_rgba(cr, 0.8, 0.93, 1, 0.9);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
  }
  Limb(cr, {256, 336, 256, 286}, 6, Far(C(190, 232, 255)), 1.2);
  for (double x : {130.0, 382.0}) {  // lamps
    Limb(cr, {x, g, x, 340}, 4, Far(C(70, 80, 104)), 1.4);
    RoundRect(cr, x - 8, 326, 16, 16, 4);
    FillInk(cr, Far(C(255, 236, 150)), 1.6);
  }
}

// Window rows sit at y 318, 354 and 390, with columns every 30 px from x 164. The x 254 window in
// the bottom row is skipped because the door at 240..272 takes its place.
void SchoolRow(cairo_t* cr) {
  const double g = 432;
  // School building with a clock, houses at the sides.
  cairo_rectangle(cr, 150, 300, 212, 140);
  FillInk(cr, Far(C(246, 236, 214)), 2.2);
  cairo_rectangle(cr, 226, 250, 60, 60);
  FillInk(cr, Far(C(246, 236, 214)), 2.2);
  Ellipse(cr, 256, 278, 16, 16);
  FillInk(cr, Far(C(255, 255, 250)), 2);
  // Clock hands: one 10 px straight up, one short one toward the lower right.
  Limb(cr, {256, 278, 256, 268}, 1.5, kInk, 0);
  Limb(cr, {256, 278, 264, 281}, 1.5, kInk, 0);
  for (double y = 318; y < 420; y += 36)
    for (double x = 164; x < 350; x += 30) {
      if (x > 236 && x < 270 && y > 380) continue;
      cairo_rectangle(cr, x, y, 20, 22);
      FillInk(cr, Far(C(150, 206, 246)), 1.4);
    }
  cairo_rectangle(cr, 240, 392, 32, 44);
  FillInk(cr, Far(C(150, 110, 80)), 1.6);
  // i picks the side and the wall and roof colours. The roof triangle overhangs the wall by 10 px
  // on each side.
  for (int i = 0; i < 2; ++i) {
    double x = i == 0 ? 20 : 384;
    cairo_rectangle(cr, x, 352, 108, 88);
    FillInk(cr, Far(i ? C(250, 220, 200) : C(220, 236, 250)), 2);
    cairo_move_to(cr, x - 10, 356);
    cairo_line_to(cr, x + 54, 306);
    cairo_line_to(cr, x + 118, 356);
    cairo_close_path(cr);
    FillInk(cr, Far(i ? C(70, 120, 200) : C(220, 80, 70)), 2);
    cairo_rectangle(cr, x + 16, 372, 26, 22);
    FillInk(cr, Far(C(150, 206, 246)), 1.4);
    cairo_rectangle(cr, x + 64, 380, 24, 56);
    FillInk(cr, Far(C(150, 110, 80)), 1.4);
  }
  (void)g;
}

// Three passes: a dark shadow offset by (6, 6), the outlined yellow logo, then a paler fill
// clipped to above y-24, which gives the two-tone look.
void Logo(cairo_t* cr, double y) {
  // Shadow, thick outline, gradient-like two-tone fill.
  Text(cr, "Quillomere", 262, y + 6, 74, Align::kCentre, C(40, 30, 80), 5, 5);
  Text(cr, "Quillomere", 256, y, 74, Align::kCentre, C(255, 214, 70), 5, 5, C(40, 30, 80));
  // save/restore bounds the clip so later drawing is unaffected.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, kBgW, y - 24);
  cairo_clip(cr);
  Text(cr, "Quillomere", 256, y, 74, Align::kCentre, C(255, 246, 170), 0, 5);
  cairo_restore(cr);
}

void Title(cairo_t* cr) {
  SkyGradient(cr, C(70, 150, 240), C(200, 240, 255), 0, 300);
  Cloud(cr, 70, 70, 0.9);
  Cloud(cr, 420, 110, 1.1);
  Ridge(cr, 290, 50, 3, C(140, 200, 200), 2);
  ParkTree(cr, 60, 300, 1.2, C(80, 180, 90));
  ParkTree(cr, 470, 300, 1.0, C(90, 186, 90));
  // Lawn, then a calm band for the menu and the best score.
  cairo_rectangle(cr, 0, 296, kBgW, 152);
  SetColour(cr, C(96, 196, 86));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 296, kBgW, 4);
  SetColour(cr, C(60, 150, 70));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 372, kBgW, 76);
  SetColour(cr, C(60, 150, 70), 0.35);
  cairo_fill(cr);
  Logo(cr, 122);
  Text(cr, "― にげきれ、放課後の公園 ―", 256, 158, 18, Align::kCentre, {1, 1, 1}, 2.2, 0.4,
       C(40, 30, 80));
  // The chase: the boy ahead, Kaede behind.
  Pose run;
  run.lean = 0.38;
  run.hipY = 61;
  run.face = Face::kSurprised;
  run.mouthOpen = true;
  run.legNear = 0.95;
  run.kneeNear = 0.5;
  run.legFar = -0.75;
  run.kneeFar = 1.0;
  run.armNear = -1.0;
  run.elbowNear = 1.5;
  run.armFar = 1.0;
  run.elbowFar = 1.2;
  Figure(cr, kBoyStyle, run, 330, 296, 1.5);
  // chase starts as a copy of run and then mirrors the limb swings, so the two runners stride in
  // opposite phase.
  Pose chase = run;
  chase.face = Face::kDetermined;
  chase.legNear = -0.7;
  chase.kneeNear = 1.1;
  chase.legFar = 0.9;
  chase.kneeFar = 0.45;
  chase.armNear = 1.1;
  chase.elbowNear = 1.1;
  chase.armFar = -0.9;
  chase.elbowFar = 1.4;
  Figure(cr, kGirlStyle, chase, 190, 296, 1.5);
  SweatDrop(cr, 350, 186, 4);
}

void ResultBoard(cairo_t* cr) {
  SkyGradient(cr, C(250, 200, 120), C(255, 236, 190), 0, kBgH);
  // Parallelograms 24 px wide every 48 px, slanted 120 px over the height. Starting at -40 covers
  // the left edge, and one fill paints them all.
  for (double x = -40; x < kBgW; x += 48) {  // diagonal stripes
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + 24, 0);
    cairo_line_to(cr, x + 24 + 120, kBgH);
    cairo_line_to(cr, x + 120, kBgH);
    cairo_close_path(cr);
  }
  cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
  cairo_fill(cr);
  // Notebook page for the score lines (text at x 64.., screen y 88..).
  RoundRect(cr, 40, 84, 432, 340, 14);
  FillInk(cr, C(255, 253, 244), 3);
  SetColour(cr, C(170, 200, 240));
  cairo_set_line_width(cr, 1);
  for (double y = 140; y < 410; y += 23) {
    cairo_move_to(cr, 56, y);
    cairo_line_to(cr, 456, y);
  }
  cairo_stroke(cr);
  SetColour(cr, C(240, 140, 140));
  cairo_move_to(cr, 58, 96);
  cairo_line_to(cr, 58, 412);
  cairo_stroke(cr);
  RoundRect(cr, 170, 46, 172, 40, 10);
  FillInk(cr, C(240, 90, 90), 2.5);
  Text(cr, "RESULT", 256, 76, 28, Align::kCentre, {1, 1, 1}, 1.5, 2);
}

void GameOver(cairo_t* cr) {
  SkyGradient(cr, C(30, 20, 60), C(110, 40, 90), 0, kBgH);
  // Seed 9 fixes the 50 star dots in the top 260 px; each dot takes three Range calls.
  Rng rng(9);
  for (int i = 0; i < 50; ++i) {
    Ellipse(cr, rng.Range(0, kBgW), rng.Range(0, 260), 1.2, 1.2);
    cairo_set_source_rgba(cr, 1, 1, 0.9, rng.Range(0.3, 0.9));
    cairo_fill(cr);
  }
  Text(cr, "GAME OVER", 256, 130, 62, Align::kCentre, C(255, 90, 110), 4, 4, C(20, 10, 30));
  Text(cr, "つかまっちゃった…", 256, 170, 20, Align::kCentre, {1, 1, 1}, 2, 0.4, C(20, 10, 30));
  // The boy sits caught, the girl stands over him, lit by a spotlight.
  cairo_pattern_t* g = cairo_pattern_create_radial(256, 400, 10, 256, 400, 170);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.7, 0.45);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.7, 0);
  Ellipse(cr, 256, 400, 170, 50);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  Pose sit;
  sit.hipY = 75;
  sit.face = Face::kCrying;
  sit.mouthOpen = true;
  sit.legNear = 1.45;
  sit.kneeNear = 0.3;
  sit.legFar = 1.3;
  sit.kneeFar = 0.7;
  sit.armNear = -0.55;
  sit.armFar = -0.8;
  Figure(cr, kBoyStyle, sit, 290, 410, 1.3);
  Pose stand;
  stand.face = Face::kSmile;
  stand.armNear = 0.5;
  stand.elbowNear = -1.6;
  stand.armFar = -0.4;
  stand.elbowFar = 1.5;
  Figure(cr, kGirlStyle, stand, 200, 410, 1.3);
}

void TrueEnding(cairo_t* cr) {
  SkyGradient(cr, C(250, 140, 110), C(255, 222, 150), 0, 330);
  // The sun's lower half (y 300..360) is hidden by the ridge and the ground drawn after it.
  Ellipse(cr, 256, 300, 60, 60);
  SetColour(cr, C(255, 240, 180));
  cairo_fill(cr);
  Cloud(cr, 90, 90, 0.9, 0.85);
  Cloud(cr, 410, 60, 0.7, 0.85);
  Ridge(cr, 320, 40, 17, C(200, 130, 140), 2);
  cairo_rectangle(cr, 0, 330, kBgW, 118);
  SetColour(cr, C(120, 150, 90));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 330, kBgW, 3);
  SetColour(cr, C(80, 110, 70));
  cairo_fill(cr);
  Text(cr, "TRUE END", 256, 100, 52, Align::kCentre, {1, 1, 1}, 4, 3, C(120, 50, 60));
  Text(cr, "― ふたりの帰り道 ―", 256, 136, 20, Align::kCentre, {1, 1, 1}, 2, 0.4, C(120, 50, 60));
  Pose walk;
  walk.face = Face::kSmile;
  walk.legNear = 0.35;
  walk.kneeNear = 0.1;
  walk.legFar = -0.3;
  walk.kneeFar = 0.4;
  walk.armNear = 0.3;
  walk.armFar = -0.4;
  Figure(cr, kGirlStyle, walk, 226, 350, 1.3);
  // walk is reused with the leg values swapped, so the pair step in opposite phase. The arms stay
  // as they are.
  walk.face = Face::kNormal;
  walk.legNear = -0.3;
  walk.kneeNear = 0.4;
  walk.legFar = 0.35;
  walk.kneeFar = 0.1;
  Figure(cr, kBoyStyle, walk, 290, 350, 1.3);
}

}  // namespace

// Each picture gets its own context for its cell, destroyed after drawing. Cells not in this table
// are left to the story and zone helpers.
void DrawBackgroundSheet(const Sheet& s) {
  struct Pic {
    int cell;
    void (*draw)(cairo_t*);
  };
  const Pic pics[] = {{0, Playground},  {1, FountainPlaza}, {2, SchoolRow}, {8, Title},
                      {9, ResultBoard}, {10, StageSky},     {11, GameOver}, {12, TrueEnding}};
  for (const Pic& p : pics) {
    cairo_t* cr = s.Cell(p.cell);
    p.draw(cr);
    cairo_destroy(cr);
  }
  DrawStoryScenes(s);
  DrawZoneBackdrops(s);
}

}  // namespace qmgen
