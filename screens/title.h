// The title screen: best score, a blinking prompt naming the key that starts,
// then a four-item menu (start, key configuration, how to play, options).
// Holding confirm and pause together for three seconds restores the default keys.
#pragma once
#include <cstdint>

#include "screens/ui.h"
#include "world/obj.h"

// datasave.dat: the best total as one little-endian int32. Missing or short reads 0.
int ReadBestScore();
// Replaces datasave.dat whole; a failed write is reported and play goes on.
void WriteBestScore(int score);

class C_title : public C_chara {
 public:
  C_title();
  void update() override;
  void draw() override;
  // The menu row at a screen point, or -1.
  int rowAt(int mx, int my) const;
  std::int32_t cursor = 0;     // 0 start, 1 key configuration, 2 how to play, 3 options
  std::int32_t menuPhase = 0;  // 0 waiting for confirm, 1 menu shown, 2 chosen
  std::int32_t blink = 0;      // frames since the title appeared, for the prompt
  std::int32_t resetHeld = 0;  // frames confirm and pause have been held together

 private:
  void choose();
  ui::ClickLatch click_;
  ui::HoverLatch hover_;
};
