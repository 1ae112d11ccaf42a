// Tile sheet internals shared by the tile files: cell numbers of the terrain
// families and the per-pixel terrain renderer.
#pragma once

#include "draw.h"

namespace qmgen {

// Terrain materials; each has a 30-cell block of solid tiles at row = material
// and one cell in each slope family (900 + m, 960 + m, 1020 + m, 1080 + m).
enum class Mat {
  kGrass,
  kPaved,
  kBrick,
  kSand,
  kWood,
  kMeadow,
  kRiverbed,
  kHotPlate,
  kThorn,
  kConcrete
};
constexpr int kMaterialBlocks = 5;  // grass, paved, brick, sand, wood have full blocks
// The railway embankment's concrete has a full block too, after the five.
constexpr int kConcreteBlock = 300;

// Offsets inside a material block (block base = material row × 60).
enum BlockPart {
  kTopLeft,
  kTop,
  kTopRight,
  kLeft,
  kFill,
  kRight,
  kBottomLeft,
  kBottom,
  kBottomRight,
  kInnerTopLeft,
  kInnerTopRight,
  kInnerBottomLeft,
  kInnerBottomRight,
  kColumnTop,
  kColumnMid,
  kColumnBottom,
  kLedgeLeft,
  kLedgeMid,
  kLedgeRight,
  kSingle,
  kTopAlt,
  kFillAlt,
  kFillAlt2,
  kBlockParts
};

struct TileShape {
  bool top = false, bottom = false, left = false, right = false;
  bool inTL = false, inTR = false, inBL = false, inBR = false;
  int slope = 0;  // 1: 45° rising right, 2: 45° rising left, 3/4: lower/upper half of 1-in-2
};

TileShape ShapeOf(BlockPart part);
// Renders one 32 x 32 terrain tile; the caller owns the surface.
cairo_surface_t* RenderTerrain(Mat m, const TileShape& shape, int variant);

void DrawOneWayPlatforms(const Sheet& s);

}  // namespace qmgen
