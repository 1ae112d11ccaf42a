// The tile sheet (60 x 60 cells of 32 x 32). Cell numbers are also collision
// classes: 0..539 solid (450 and 454 wading, 480..486 damage), 720..779 one-way
// platforms, 900.., 960.., 1020.., 1080.. slopes; 540..719, 780..899 and from
// 1200 on are pictures without collision. data/csv/TILES.md lists every cell drawn here.
#include "tiles.h"

#include <cmath>

#include "sheets.h"

namespace qmgen {

namespace {

void PutTerrain(const Sheet& s, int cell, Mat m, const TileShape& shape, int variant) {
  cairo_surface_t* pic = RenderTerrain(m, shape, variant);
  s.Put(cell, pic);
  cairo_surface_destroy(pic);
}

void MaterialBlock(const Sheet& s, Mat m, int base) {
  for (int part = 0; part < kBlockParts; ++part) {
    int variant = 0;
    if (part == kTopAlt) variant = 3;
    if (part == kFillAlt) variant = 1;
    if (part == kFillAlt2) variant = 2;
    PutTerrain(s, base + part, m, ShapeOf(static_cast<BlockPart>(part)), variant);
  }
}

// Spikes standing in the top band: their tips reach the cell top, where the
// feet stand.
void Spikes(const Sheet& s, int cell, Rgb colour, double x0, double x1) {
  cairo_t* cr = s.Cell(cell);
  for (double x = x0; x + 8 <= x1 + 0.01; x += 8) {
    cairo_move_to(cr, x, 11);
    cairo_line_to(cr, x + 4, 1.2);
    cairo_line_to(cr, x + 8, 11);
    cairo_close_path(cr);
    FillInk(cr, colour, 1.3);
    cairo_move_to(cr, x + 3.3, 8);
    cairo_line_to(cr, x + 4, 3.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  cairo_destroy(cr);
}

void EndRim(const Sheet& s, int cell, bool left) {
  cairo_t* cr = s.Cell(cell);
  double x = left ? 0 : 27;
  RoundRect(cr, x, 0.8, 5, 14, 1.5);
  FillInk(cr, C(150, 156, 172), 1.3);
  cairo_destroy(cr);
}

void HeatWaves(const Sheet& s, int cell) {
  cairo_t* cr = s.Cell(cell);
  cairo_set_source_rgba(cr, 1, 0.5, 0.2, 0.55);
  cairo_set_line_width(cr, 1.3);
  for (double x : {6.0, 22.0}) {
    cairo_move_to(cr, x, 5);
    cairo_curve_to(cr, x + 3, 3, x - 3, 1, x, -1);
  }
  cairo_stroke(cr);
  cairo_destroy(cr);
}

}  // namespace

void DrawTileSheet(const Sheet& s) {
  const Mat blocks[kMaterialBlocks] = {Mat::kGrass, Mat::kPaved, Mat::kBrick, Mat::kSand,
                                       Mat::kWood};
  for (int i = 0; i < kMaterialBlocks; ++i) MaterialBlock(s, blocks[i], i * 60);
  MaterialBlock(s, Mat::kConcrete, kConcreteBlock);

  // Pond bottom: the player wades on 450 and 454.
  PutTerrain(s, 450, Mat::kRiverbed, ShapeOf(kTop), 0);
  PutTerrain(s, 451, Mat::kRiverbed, ShapeOf(kFill), 0);
  PutTerrain(s, 454, Mat::kRiverbed, ShapeOf(kTop), 1);

  // Damage cells: a hot grill (480..482), brambles over dirt (483..485) and a
  // spiked block (486).
  // They sit inline in a flat floor, so all share the plain top shape; the
  // end pieces add a rim.
  for (int c = 480; c <= 485; ++c) {
    PutTerrain(s, c, c <= 482 ? Mat::kHotPlate : Mat::kThorn, ShapeOf(kTop), 0);
    if (c <= 482)
      HeatWaves(s, c);
    else
      Spikes(s, c, C(200, 170, 220), 0, 32);
  }
  for (int c : {480, 482, 483, 485}) EndRim(s, c, c == 480 || c == 483);
  PutTerrain(s, 486, Mat::kPaved, ShapeOf(kSingle), 0);
  Spikes(s, 486, C(220, 224, 236), 4, 28);

  // Slope families: one cell per material, the surface on the collision line.
  const Mat slopeMats[6] = {Mat::kGrass, Mat::kPaved, Mat::kBrick,
                            Mat::kSand,  Mat::kWood,  Mat::kMeadow};
  const int bases[4] = {900, 960, 1020, 1080};
  for (int f = 0; f < 4; ++f) {
    for (int m = 0; m < 6; ++m) {
      TileShape shape;
      shape.slope = f + 1;
      PutTerrain(s, bases[f] + m, slopeMats[m], shape, m == 5 ? 3 : 0);
    }
  }
  DrawOneWayPlatforms(s);
  DrawTileDecorations(s);
  DrawZoneScenery(s);
  DrawHazardTells(s);
}

}  // namespace qmgen
