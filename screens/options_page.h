// The options page over the title menu: music and effects volume, window size,
// display sync, the pursuer warning, the language, the assists (game speed, hold
// to dash) and fullscreen, each heard or seen at once. The file is written when the page is left by
// any way at all (its own row, Escape, the jump key, quitting the game or closing the window).
#pragma once
#include <cstddef>
#include <cstdint>

#include "screens/ui.h"
#include "world/obj.h"

// What a row of the page sets.
enum class OptionId {
  Music,
  Effects,
  Window,
  Sync,
  Warning,
  Language,
  Speed,     // an assist: the game at a share of its steps a second
  HoldDash,  // an assist: a held direction dashes
  Fullscreen,
  Scaling,  // the browser's picture: filling the window, or whole multiples only
  Leave
};

struct OptionRow {
  OptionId id;
  const char* label;  // text key
};

// The rows of the page, top to bottom, on this target (screens/options_rows.cpp):
// a target that offers other settings keeps its own table there.
struct OptionRows {
  const OptionRow* rows;
  std::size_t count;
};
OptionRows TargetOptionRows();

class C_options : public C_obj {
 public:
  C_options();
  ~C_options() override;
  void update() override;
  void draw() override;
  // The row at a screen point, or -1.
  int rowAt(int mx, int my) const;
  // The row (index into the table) showing this setting, or -1.
  int rowOf(OptionId id) const;
  int rowCount() const { return static_cast<int>(rows_.count); }
  std::int32_t cursor = 0;

 private:
  // Moves the row's value one step (+1 or -1), or toggles it.
  void change(int row, int step);
  void leave();
  double rowTop(int row) const;
  double rowPitch() const;
  OptionRows rows_;
  bool unsaved_ = false;
  ui::ClickLatch click_;
  ui::HoverLatch hover_;
};
