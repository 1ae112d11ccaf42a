// The generated menus of 選択.png (cells of 256 x 128): where each one's panel and
// rows lie in its cell. The generator draws them there; the game finds their
// rows there (for the mouse and for the labels it writes itself) and keeps other
// things clear of their panels.
#pragma once

namespace menu_layout {

struct Menu {
  double x, y, w, h;  // the panel in its cell
  double firstItemY;  // top of the first row's bar, from the panel's top
  double pitch, itemH;
  double labelSize;
};

constexpr double kCellW = 256.0, kCellH = 128.0;
// From the panel's left edge: a row's bar, and its label.
constexpr double kBarInset = 10.0, kLabelInset = 30.0;

constexpr Menu kPause3{20, 3, 216, 122, 36, 28, 24, 15};     // cells 0-2
constexpr Menu kContinue{20, 10, 216, 108, 46, 32, 26, 16};  // cells 4-5
constexpr Menu kTitle2{18, 4, 220, 86, 14, 36, 28, 16};      // cells 8-9
constexpr Menu kTitle{18, 2, 220, 122, 9, 28, 24, 15};       // cells 12-15
constexpr Menu kPause{20, 2, 216, 124, 33, 21, 19, 14};      // cells 16-19
constexpr Menu kQuit{16, 8, 224, 112, 48, 30, 26, 16};       // cells 20-21

struct Box {
  double x1, y1, x2, y2;
};

// The menu's panel on screen, its cell centred on (cx, cy).
constexpr Box PanelAt(const Menu& m, double cx, double cy) {
  return {cx - kCellW / 2 + m.x, cy - kCellH / 2 + m.y, cx - kCellW / 2 + m.x + m.w,
          cy - kCellH / 2 + m.y + m.h};
}
// Row `row`'s bar on screen.
constexpr Box RowAt(const Menu& m, int row, double cx, double cy) {
  return {cx - kCellW / 2 + m.x + kBarInset, cy - kCellH / 2 + m.y + m.firstItemY + m.pitch * row,
          cx - kCellW / 2 + m.x + m.w - kBarInset,
          cy - kCellH / 2 + m.y + m.firstItemY + m.pitch * row + m.itemH};
}
// Where a row's label starts on screen.
constexpr double LabelLeftAt(const Menu& m, double cx) {
  return cx - kCellW / 2 + m.x + kLabelInset;
}

}  // namespace menu_layout
