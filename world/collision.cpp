#include "world/collision.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "world/map.h"
#include "world/obj.h"

namespace {

const CellClassTable& K = kCellClasses;
const double kTanHalf = std::tan(kCellClasses.angleHalf);
const double kTanSteep = std::tan(kCellClasses.angleSteep);

constexpr double kNoGround = 8000.0;
constexpr double kProbeReach = 16.0;  // half a cell above and below the feet
constexpr double kLiftReach = 5.0;    // how far the feet may be off the lift's top or bottom
constexpr double kSpeedTolerance = 1.5;

// Truncation toward zero, as the game has always done it. Values beyond the int
// range (or NaN) are nonsense positions; they read as 0 instead of being undefined.
int Trunc(double v) {
  if (!(v > static_cast<double>(INT_MIN) && v < static_cast<double>(INT_MAX))) return 0;
  return static_cast<int>(v);
}

bool IsSlope(int v) {
  return K.slopeRight.Has(v) || K.slopeLeft.Has(v) || K.halfLow.Has(v) || K.halfHigh.Has(v) ||
         v == K.steep;
}

bool SolidAt(double px, double py) {
  return K.solid.Has(CellAt(px, py));
}

// Solid at the probe point with open space in the cell above: the top of a floor.
bool FloorTopAt(double px, double py) {
  return SolidAt(px, py) && !IsBlockedAt(px, py - kCellSize);
}

double CellTop(double py) {
  return std::floor(py / kCellSize) * kCellSize;
}

// Ground height and angle of slope cell v at map x (m = x mod 32, sign of the dividend).
void SlopeGround(int v, double x, double cellTop, double* groundY, double* angle) {
  const int m = Trunc(x) % kCellSize;
  const double bottom = cellTop + kCellSize;
  if (K.slopeRight.Has(v)) {
    *groundY = bottom - m;
    *angle = K.angle45;
  } else if (K.slopeLeft.Has(v)) {
    *groundY = cellTop + m;
    *angle = -K.angle45;
  } else if (K.halfLow.Has(v)) {
    *groundY = bottom - kTanHalf * m;
    *angle = K.angleHalf;
  } else if (K.halfHigh.Has(v)) {
    *groundY = bottom - kTanHalf * (m + kCellSize);
    *angle = K.angleHalf;
  } else {
    *groundY = bottom - kTanSteep * m;
    *angle = K.angleSteep;
  }
}

// The five heights the wall tests look at, in the order they are tried.
void WallHeights(const C_obj& o, double out[5]) {
  out[0] = o.y;
  out[1] = o.y + o.halfH - 1;
  out[2] = o.y - o.halfH + 1;
  out[3] = o.y + o.halfH / 2;
  out[4] = o.y - o.halfH / 2;
}

struct Span {
  double left, right, top, bottom;
};

Span BoxSpan(const C_obj& o, const HitBox& b) {
  if (o.dir > 0) return {o.x + b.x1, o.x + b.x2, o.y + b.y1, o.y + b.y2};
  return {o.x - b.x2, o.x - b.x1, o.y + b.y1, o.y + b.y2};
}

int BoxesInUse(const C_obj& o) {
  return std::clamp(o.boxCount, 0, C_obj::kMaxBoxes);
}

}  // namespace

int CellAt(double px, double py) {
  const int row = WrapRow(Trunc(py / kCellSize));
  const int col = WrapColumn(Trunc(px / kCellSize));
  if (row < 0 || row >= kMapRows || col < 0 || col >= kMapColumns) return K.empty;
  return g_mapData[row][col];
}

int IsBlockedAt(double px, double py) {
  const int v = CellAt(px, py);
  return K.solid.Has(v) || K.slopeRight.Has(v) || K.slopeLeft.Has(v);
}

int WallRight(const C_obj& obj) {
  const double xe = obj.x + obj.halfW, xi = xe - kCellSize;
  double heights[5];
  WallHeights(obj, heights);
  for (double py : heights) {
    if (!SolidAt(xe, py)) continue;
    // A solid cell that continues a floor or a rising slope is no wall.
    const int inner = CellAt(xi, py);
    if (K.solid.Has(inner) || K.slopeRight.Has(inner) || K.halfLow.Has(inner) ||
        K.halfHigh.Has(inner) || inner == K.steep)
      continue;
    return 1;
  }
  return 0;
}

int WallLeft(const C_obj& obj) {
  const double xe = obj.x - obj.halfW, xi = xe + kCellSize;
  double heights[5];
  WallHeights(obj, heights);
  for (double py : heights) {
    if (!SolidAt(xe, py)) continue;
    // The 1-in-2 slopes only rise to the right, so a solid cell left of them is a wall.
    const int inner = CellAt(xi, py);
    if (K.solid.Has(inner) || K.slopeLeft.Has(inner) || inner == K.steep) continue;
    return 1;
  }
  return 0;
}

int HitCeiling(const C_obj& obj) {
  const double yt = obj.y - obj.halfH;
  return SolidAt(obj.x, yt) || SolidAt(obj.x + obj.halfW - 1, yt) ||
         SolidAt(obj.x - obj.halfW + 1, yt);
}

int ProbeGround(C_chara& obj) {
  obj.groundY = kNoGround;
  bool oneWay = false;
  const double feet = obj.y + obj.halfH;
  const double right = obj.x + obj.halfW - 1, left = obj.x - obj.halfW + 1;
  // The cell at the feet first, then the cell below.
  for (int pass = 0; pass < 2; ++pass) {
    const double py = pass == 0 ? feet - kProbeReach : feet + kProbeReach;
    const int v = CellAt(obj.x, py);
    if (IsSlope(v)) {
      SlopeGround(v, obj.x, CellTop(py), &obj.groundY, &obj.groundAngle);
      break;
    }
    const bool flat = obj.slopeAngle == 0;  // the edge probes only count on flat ground
    bool found =
        FloorTopAt(obj.x, py) || (flat && FloorTopAt(right, py)) || (flat && FloorTopAt(left, py));
    if (!found && pass == 1) {
      found = K.oneWay.Has(v) || K.oneWay.Has(CellAt(right, py)) || K.oneWay.Has(CellAt(left, py));
      oneWay = found;
    }
    if (found) {
      obj.groundY = CellTop(py);
      obj.groundAngle = 0.0;
      break;
    }
  }
  if (obj.platform) {
    obj.groundY = obj.platform->y - obj.platform->halfH;
    obj.groundAngle = 0.0;
  }
  const double tolerance = kSpeedTolerance * obj.speed + std::fabs(std::floor(obj.vx));
  const bool grounded = obj.y >= obj.groundY - obj.halfH - tolerance && obj.noGroundFrames == 0 &&
                        (!oneWay || obj.vy >= 0);
  if (grounded) return 1;
  if (obj.noGroundFrames > 0) --obj.noGroundFrames;
  return 0;
}

int BoxesOverlap(const C_obj& a, const C_obj& b) {
  const int na = BoxesInUse(a), nb = BoxesInUse(b);
  for (int i = 0; i < na; ++i) {
    const Span sa = BoxSpan(a, a.boxes[i]);
    for (int j = 0; j < nb; ++j) {
      const Span sb = BoxSpan(b, b.boxes[j]);
      const bool apart =
          sa.right < sb.left || sa.left > sb.right || sb.top > sa.bottom || sb.bottom < sa.top;
      if (!apart) return 1;
    }
  }
  return 0;
}

int LandOnLift(C_obj& lift, C_chara& rider) {
  const bool across =
      lift.x - lift.halfW <= rider.x + rider.halfW && lift.x + lift.halfW >= rider.x - rider.halfW;
  const double feet = rider.y + rider.halfH;
  const bool level =
      feet >= lift.y - lift.halfH - kLiftReach && feet <= lift.y + lift.halfH + kLiftReach;
  if (!(across && level && rider.vy >= 0)) return 0;
  rider.platform = &lift;
  return 1;
}
