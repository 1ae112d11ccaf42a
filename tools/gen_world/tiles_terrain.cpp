// Per-pixel terrain renderer. Every tile is a signed-distance shape (exposed
// sides, rounded outer corners, inner corner notches, slope lines), so the ink
// outline, the top band and the fill pattern line up across neighbouring tiles.
// Fill patterns repeat every 32 px, which makes any two tiles join seamlessly.
#include <algorithm>
#include <cmath>

#include "tiles.h"

namespace qmgen {

namespace {

// Ink outline width and outer-corner radius, both in pixels of the signed distance that
// RenderTerrain works out for each pixel.
constexpr double kInkW = 1.7, kCorner = 5.0;

// Holds the colours of a material's top band (body, highlight at its upper edge, shadow at its
// foot) and of the fill below it, plus the band's mean thickness in pixels.
struct Palette {
  Rgb top, topLight, topDark, fill, fillDark, fillLight;
  double band;
};

// Several materials share the same dirt fill and differ only in their top band. A value the switch
// does not name falls back to the grass palette.
Palette PaletteOf(Mat m) {
  switch (m) {
    case Mat::kGrass:
      return {C(92, 200, 72),
              C(160, 234, 104),
              C(44, 136, 56),
              C(186, 122, 70),
              C(146, 92, 52),
              C(214, 156, 98),
              8};
    case Mat::kMeadow:
      return {C(110, 206, 84),
              C(176, 238, 120),
              C(52, 142, 60),
              C(186, 122, 70),
              C(146, 92, 52),
              C(214, 156, 98),
              8};
    case Mat::kPaved:
      return {C(214, 214, 222),
              C(244, 244, 250),
              C(150, 150, 168),
              C(158, 162, 178),
              C(118, 120, 138),
              C(188, 190, 204),
              6};
    case Mat::kBrick:
      return {C(232, 218, 180),
              C(252, 244, 216),
              C(176, 156, 120),
              C(200, 92, 70),
              C(150, 62, 52),
              C(226, 130, 100),
              6};
    case Mat::kSand:
      return {C(252, 226, 150),
              C(255, 244, 200),
              C(214, 180, 100),
              C(236, 200, 124),
              C(206, 166, 96),
              C(248, 222, 160),
              5};
    case Mat::kWood:
      return {C(226, 170, 100),
              C(250, 212, 150),
              C(160, 104, 56),
              C(196, 132, 74),
              C(150, 96, 52),
              C(220, 160, 100),
              5};
    case Mat::kRiverbed:
      return {C(120, 150, 170),
              C(170, 196, 210),
              C(80, 104, 126),
              C(112, 120, 140),
              C(84, 90, 110),
              C(140, 150, 168),
              5};
    case Mat::kHotPlate:
      return {C(255, 110, 40),
              C(255, 220, 90),
              C(200, 40, 30),
              C(84, 80, 96),
              C(56, 52, 66),
              C(112, 108, 126),
              7};
    case Mat::kConcrete:  // ballast on top, cast panels below
      return {C(156, 146, 136),
              C(196, 188, 176),
              C(104, 96, 92),
              C(170, 174, 180),
              C(126, 130, 140),
              C(198, 202, 208),
              7};
    case Mat::kThorn:
      return {C(110, 70, 120),
              C(170, 130, 180),
              C(70, 40, 80),
              C(186, 122, 70),
              C(146, 92, 52),
              C(214, 156, 98),
              9};
  }
  return PaletteOf(Mat::kGrass);
}

// Fill colour of material m at a pixel of the 32-periodic pattern.
Rgb FillAt(Mat m, const Palette& pal, int x, int y, int variant) {
  // Noise keyed by material, used by the hotplate, concrete, sand and dirt cases. x and y are
  // tile-local (0..31), so every tile of a material repeats the same speckles.
  double n = Hash01(x, y, static_cast<int>(m));
  switch (m) {
    // Odd block rows shift 8 px, so the joints alternate. Column 0 and row 0 of each block are
    // dark mortar, and column 1 and row 1 are a lit edge. Example: y 20 is row 1 with offset 8, so
    // x 8 gives bx 0, a joint. Each block takes one shade from a hash of its block column and row.
    case Mat::kPaved: {  // stone blocks, 16 x 16, staggered
      int row = y / 16, off = (row % 2) * 8;
      int bx = (x + off) % 16, by = y % 16;
      if (bx == 0 || by == 0) return pal.fillDark;
      if (bx == 1 || by == 1) return pal.fillLight;
      return Shade(pal.fill, 0.96 + 0.08 * Hash01((x + off) / 16, row, 7));
    }
    // Same stagger with bricks 8 px tall. Joints are a fixed pale mortar, the brick's first row is
    // lit and its last row is shadowed.
    case Mat::kBrick: {  // bricks 16 x 8, staggered
      int row = y / 8, off = (row % 2) * 8;
      int bx = (x + off) % 16, by = y % 8;
      if (bx == 0 || by == 0) return C(226, 210, 190);
      if (by == 1) return pal.fillLight;
      if (by == 7) return pal.fillDark;
      return Shade(pal.fill, 0.92 + 0.12 * Hash01((x + off) / 16, row, 3));
    }
    // Each plank has a dark seam row with a lit row under it. Nails sit on the plank's middle row
    // at x 3, 12, 19 and 28. The grain sine shifts phase by 11 per plank, so neighbouring planks
    // differ.
    case Mat::kWood: {  // horizontal planks 8 tall with nails
      int by = y % 8;
      if (by == 0) return pal.fillDark;
      if (by == 1) return pal.fillLight;
      if ((x % 16 == 3 || x % 16 == 12) && by == 4) return C(90, 70, 60);
      double grain = std::sin((x + (y / 8) * 11) * 0.45) * 0.04;
      return Shade(pal.fill, 0.97 + grain);
    }
    case Mat::kHotPlate: {  // dark iron with rivets
      // Rivets fall at (4, 8), (20, 8), (4, 24) and (20, 24) of each tile.
      if ((x % 16 == 4) && (y % 16 == 8)) return pal.fillLight;
      return Shade(pal.fill, 0.95 + 0.08 * n);
    }
    // Panel joints lie on each tile's column 0 and on every 16th row. Streak columns are picked by
    // hashing x / 3, so each streak is 3 px wide and runs through every row.
    case Mat::kConcrete: {  // cast panels 32 x 16 with rain streaks down them
      int bx = x % 32, by = y % 16;
      if (by == 0 || bx == 0) return pal.fillDark;
      if (by == 1 || bx == 1) return pal.fillLight;
      double streak = Hash01(x / 3, 0, 11) < 0.18 ? 0.9 : 1.0;
      return Shade(pal.fill, streak * (0.97 + 0.05 * n));
    }
    case Mat::kSand:
      return n < 0.12 ? pal.fillDark : (n > 0.93 ? pal.fillLight : pal.fill);
    // Dirt for grass, meadow, riverbed, thorn and any other material. Variant 1 draws all four
    // pebbles, other variants only the first two, and variant 2 widens each by 1 px. dy is
    // stretched by 1.3, so pebbles are wider than tall. Example: pebble (6, 20, 3) at pixel (6,
    // 17) gives dx 0.5, dy -3.25 and d about 3.29. That lies between 2.2 and 3.4, so the pixel is
    // the dark rim.
    default: {  // dirt with pebbles (the riverbed uses wet grey pebbles)
      const int pebbles[][3] = {{6, 20, 3}, {22, 9, 2}, {25, 26, 3}, {13, 4, 2}};
      int count = variant == 1 ? 4 : 2;
      for (int i = 0; i < count; ++i) {
        double dx = x + 0.5 - pebbles[i][0], dy = (y + 0.5 - pebbles[i][1]) * 1.3;
        double r = pebbles[i][2] + (variant == 2 ? 1 : 0);
        double d = std::sqrt(dx * dx + dy * dy);
        if (d < r - 0.8) return dy < -0.5 ? pal.fillLight : Shade(pal.fillLight, 0.9);
        if (d < r + 0.4) return pal.fillDark;
      }
      return n < 0.08 ? pal.fillDark : (n > 0.95 ? pal.fillLight : pal.fill);
    }
  }
}

// Gives the y of the top surface at x for each slope kind. Kind 1 rises to the right across the
// whole cell and kind 2 falls. Kinds 3 and 4 rise 16 px across the cell, 3 in the lower half and 4
// in the upper. Example: slope 3 at x 16 gives 24.
double SlopeSurface(int slope, double x) {
  switch (slope) {
    case 1:
      return 32 - x;
    case 2:
      return x;
    case 3:
      return 32 - 0.5 * x;
    case 4:
      return 16 - 0.5 * x;
  }
  return 0;
}

// Cosine of the slope's angle. It turns a vertical distance to the surface into a perpendicular
// one, so the ink keeps the same thickness on 45-degree and 1-in-2 slopes as on flat tops.
double SlopeCos(int slope) {
  return slope == 1 || slope == 2 ? std::sqrt(0.5) : 2 / std::sqrt(5.0);
}

// Rounded outer corner: distance inside when both sides are exposed.
double Corner(double x, double y, double cx, double cy) {
  // The result is positive inside the corner circle, zero on it and negative outside. Callers use
  // it only inside the corner square, where the part outside the circle must become transparent.
  double dx = x - cx, dy = y - cy;
  return kCorner - std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// Parts not listed come back with no side exposed, and slope is never set here.
TileShape ShapeOf(BlockPart part) {
  TileShape t;
  switch (part) {
    case kTopLeft:
      t.top = t.left = true;
      break;
    case kTop:
    case kTopAlt:
      t.top = true;
      break;
    case kTopRight:
      t.top = t.right = true;
      break;
    case kLeft:
      t.left = true;
      break;
    case kRight:
      t.right = true;
      break;
    case kBottomLeft:
      t.bottom = t.left = true;
      break;
    case kBottom:
      t.bottom = true;
      break;
    case kBottomRight:
      t.bottom = t.right = true;
      break;
    case kInnerTopLeft:
      t.inTL = true;
      break;
    case kInnerTopRight:
      t.inTR = true;
      break;
    case kInnerBottomLeft:
      t.inBL = true;
      break;
    case kInnerBottomRight:
      t.inBR = true;
      break;
    case kColumnTop:
      t.top = t.left = t.right = true;
      break;
    case kColumnMid:
      t.left = t.right = true;
      break;
    case kColumnBottom:
      t.bottom = t.left = t.right = true;
      break;
    case kLedgeLeft:
      t.top = t.bottom = t.left = true;
      break;
    case kLedgeMid:
      t.top = t.bottom = true;
      break;
    case kLedgeRight:
      t.top = t.bottom = t.right = true;
      break;
    case kSingle:
      t.top = t.bottom = t.left = t.right = true;
      break;
    default:
      break;
  }
  return t;
}

// Returns a new 32 x 32 ARGB32 surface that the caller must destroy. A pixel's d is its distance
// inside the solid from the nearest exposed edge: the minimum over the open top, open sides, inner
// notches and rounded corners. The ink lies where d is below kInkW, and the top band is measured
// by the vertical distance vTop instead.
cairo_surface_t* RenderTerrain(Mat m, const TileShape& s, int variant) {
  const Palette pal = PaletteOf(m);
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 32, 32);
  unsigned char* data = cairo_image_surface_get_data(out);
  const int stride = cairo_image_surface_get_stride(out);
  // Means "no exposed edge this way", so a tile with no open side is fill-coloured everywhere.
  const double big = 1e9;
  for (int py = 0; py < 32; ++py) {
    for (int px = 0; px < 32; ++px) {
      double x = px + 0.5, y = py + 0.5;
      // Distance to the open air above (top band) and to the other open sides.
      double vTop = big, pTop = big, dSide = big;
      // On a slope, vTop stays vertical so the band keeps its thickness, while pTop is
      // perpendicular and drives the edge. Example: slope 1 at pixel centre (16.5, 20.5) has its
      // surface at 15.5, so vTop is 5 and pTop is about 3.54.
      if (s.slope) {
        vTop = y - SlopeSurface(s.slope, x);
        pTop = vTop * SlopeCos(s.slope);
      } else if (s.top) {
        vTop = pTop = y;
      }
      if (s.left) dSide = std::min(dSide, x);
      if (s.right) dSide = std::min(dSide, 32 - x);
      if (s.bottom) dSide = std::min(dSide, 32 - y);
      // An inner notch meets the air only at the cell's corner point, so the distance is measured
      // to that point. Top notches also count as top, so the band bends round them; bottom notches
      // count as sides.
      if (s.inTL) vTop = pTop = std::min(pTop, std::hypot(x, y));
      if (s.inTR) vTop = pTop = std::min(pTop, std::hypot(32 - x, y));
      if (s.inBL) dSide = std::min(dSide, std::hypot(x, 32 - y));
      if (s.inBR) dSide = std::min(dSide, std::hypot(32 - x, 32 - y));
      // Rounded outer corners.
      if (s.top && s.left && x < kCorner && y < kCorner)
        vTop = pTop = std::min(pTop, Corner(x, y, kCorner, kCorner));
      if (s.top && s.right && x > 32 - kCorner && y < kCorner)
        vTop = pTop = std::min(pTop, Corner(x, y, 32 - kCorner, kCorner));
      if (s.bottom && s.left && x < kCorner && y > 32 - kCorner)
        dSide = std::min(dSide, Corner(x, y, kCorner, 32 - kCorner));
      if (s.bottom && s.right && x > 32 - kCorner && y > 32 - kCorner)
        dSide = std::min(dSide, Corner(x, y, 32 - kCorner, 32 - kCorner));
      // A rounded corner at work: top-left pixel (0.5, 0.5) gets Corner 5 - 6.36 = -1.36, so d is
      // negative and that pixel ends up transparent.
      double d = std::min(pTop, dSide);
      // Alpha ramps over one pixel around d = 0: d -0.2 gives 0.3, and any d from 0.5 up is
      // opaque.
      double alpha = std::clamp(d + 0.5, 0.0, 1.0);
      // Cairo's ARGB32 keeps each pixel as one native 32-bit word with alpha in the top byte.
      uint32_t* dst = reinterpret_cast<uint32_t*>(data + py * stride) + px;
      if (alpha <= 0) {
        *dst = 0;
        continue;
      }
      // Grass and other top bands wave a little; the wave repeats every 32 px.
      double band = pal.band + 1.6 * std::sin(x * M_PI / 8) +
                    (m == Mat::kThorn ? 0 : 0.8 * std::sin(x * M_PI / 4 + 1));
      // The band's thickness swings by up to 2.4 px around pal.band, or 1.6 px for thorn, which
      // has only the slower wave.
      Rgb c;
      // Ink covers every pixel within kInkW of any exposed edge, slope or notch, so the outlines
      // of neighbouring tiles meet.
      if (d < kInkW) {
        c = kInk;
      } else if (vTop < band) {
        // The first 2 px under the ink are lit and the last 1.6 px of the band are shadowed,
        // giving the band a light top and a dark foot.
        if (vTop < kInkW + 2.0)
          c = pal.topLight;
        else if (vTop > band - 1.6)
          c = pal.topDark;
        else
          c = pal.top;
        // The condition spares the lit strip. Below it, a 2 px dark bar repeats every 8 px, and
        // between the bars a blend pulses with the row.
        if (m == Mat::kHotPlate && vTop >= kInkW + 2.0) {  // glowing grill bars
          int gx = px % 8;
          c = gx < 2 ? pal.topDark : Mix(pal.top, pal.topLight, 0.5 + 0.5 * std::sin(py * 0.9));
        }
        // 2 x 2 pixel blocks whose hash is below 0.3 turn dark and read as loose stones.
        if (m == Mat::kConcrete && Hash01(px / 2, py / 2, 5) < 0.3) c = pal.topDark;
        if (variant == 3 && m != Mat::kHotPlate &&
            m != Mat::kConcrete) {  // flowers dotted in the band
          // Flowers are 2 x 2 dots at x 3..4 of each 11 px stretch and 3..4 px below the surface,
          // so they follow slopes. Their colour alternates from one stretch to the next.
          int fx = px % 11, fy = static_cast<int>(vTop);
          if (fy >= 3 && fy <= 4 && fx >= 3 && fx <= 4)
            c = (px / 11) % 2 ? C(255, 240, 120) : C(255, 120, 160);
        }
      } else {
        // Below the band the material's pattern is darkened to 0.78 in the 2.5 px under the band
        // and to 0.85 near open sides.
        c = FillAt(m, pal, px, py, variant);
        if (vTop < band + 2.5) c = Shade(c, 0.78);  // shadow under the top band
        if (dSide < kInkW + 2.5) c = Shade(c, 0.85);
      }
      // Colour channels are multiplied by alpha because cairo's ARGB32 stores premultiplied
      // colour.
      double a = alpha;
      uint32_t r = static_cast<uint32_t>(std::lround(c.r * 255 * a));
      uint32_t g = static_cast<uint32_t>(std::lround(c.g * 255 * a));
      uint32_t b = static_cast<uint32_t>(std::lround(c.b * 255 * a));
      uint32_t al = static_cast<uint32_t>(std::lround(a * 255));
      *dst = (al << 24) | (r << 16) | (g << 8) | b;
    }
  }
  // Needed after writing the pixel data directly, so cairo knows the surface's contents changed.
  cairo_surface_mark_dirty(out);
  return out;
}

}  // namespace qmgen
