// Tile collision and motion helpers: the stateless tests that the player and the
// hazards run on their own fields every frame. They only answer; what to do with
// the answer (stop, snap, fall) is the caller's business.
#pragma once

class C_obj;
class C_chara;

struct CellRange {
  int first, last;
  constexpr bool Has(int v) const { return v >= first && v <= last; }
};

// What a map value means for collision (the same value picks the tile picture).
// Values outside every range are empty.
struct CellClassTable {
  CellRange solid;       // stands and blocks on every side
  CellRange oneWay;      // carries only what comes from above
  CellRange slopeRight;  // 45 degrees, rising to the right
  CellRange slopeLeft;   // 45 degrees, rising to the left
  CellRange halfLow;     // 1-in-2 rising to the right, lower half
  CellRange halfHigh;    // 1-in-2 rising to the right, upper half (right of a halfLow)
  int steep;             // 2-in-1 rising to the right; draws no tile
  double angle45;        // radians, as the game has always stored them
  double angleHalf;
  double angleSteep;
  int empty;  // what an unmapped position reads
};

inline constexpr CellClassTable kCellClasses = {
    {0, 539},            // solid
    {720, 779},          // oneWay
    {900, 905},          // slopeRight
    {960, 965},          // slopeLeft
    {1020, 1025},        // halfLow
    {1080, 1085},        // halfHigh
    -999,                // steep
    0.78539815,          // angle45
    0.4636476011428293,  // angleHalf
    1.1071486988571708,  // angleSteep
    -1,                  // empty
};

constexpr int kCellSize = 32;

// The map value at a pixel; positions beyond the map wrap to its far side.
int CellAt(double px, double py);
// 1 if the pixel is in a solid block or a 45-degree slope.
int IsBlockedAt(double px, double py);
// 1 if a wall touches the right (left) edge of the body.
int WallRight(const C_obj& obj);
int WallLeft(const C_obj& obj);
// 1 if the top edge of the body is inside a solid block.
int HitCeiling(const C_obj& obj);
// Finds the floor under the feet: writes groundY (8000 when none) and, when found,
// groundAngle; returns 1 if the object stands on it. Counts noGroundFrames down.
int ProbeGround(C_chara& obj);
// 1 if any hit box of a overlaps any of b (boxes mirror with dir; touching overlaps).
int BoxesOverlap(const C_obj& a, const C_obj& b);
// 1 if the rider comes down on the lift; then the rider's platform is the lift.
int LandOnLift(C_obj& lift, C_chara& rider);
