// The options page over the title menu: music and effects volume, window size,
// display sync, the pursuer warning, the language and the assists (game speed,
// hold to dash), each heard or seen at once; leaving writes the options file.
#pragma once
#include <cstdint>

#include "screens/ui.h"
#include "world/obj.h"

class C_options : public C_obj {
 public:
  static constexpr int kMusic = 0, kEffects = 1, kWindow = 2, kSync = 3, kWarning = 4,
                       kLanguage = 5, kSpeed = 6, kHoldDash = 7, kLeave = 8, kRows = 9;
  C_options();
  ~C_options() override;
  void update() override;
  void draw() override;
  // The row at a screen point, or -1.
  int rowAt(int mx, int my) const;
  std::int32_t cursor = 0;

 private:
  // Moves the row's value one step (+1 or -1), or toggles it.
  void change(int row, int step);
  void leave();
  ui::ClickLatch click_;
};
