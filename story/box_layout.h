// The dialogue box picture (よこなが.png, cells of 512 x 192): where its box and
// its name plate lie in the cell. The generator draws them there; the game keeps
// other things clear of them.
#pragma once

namespace box_layout {

struct Rect {
  double x, y, w, h;
};
constexpr double kCellW = 512.0, kCellH = 192.0;
constexpr Rect kBox{56, 36, 400, 120};
constexpr Rect kPlate{60, 13, 94, 31};

}  // namespace box_layout
