// The title screen: best score, then a two-item menu (start, key configuration).
#pragma once
#include <cstdint>

#include "world/obj.h"

// datasave.dat: the best total as one little-endian int32. Missing or short reads 0.
int ReadBestScore();
// Replaces datasave.dat whole; a failed write is logged and play goes on.
void WriteBestScore(int score);

class C_title : public C_chara {
 public:
  C_title();
  void update() override;
  void draw() override;
  std::int32_t cursor = 0;     // 0 start, 1 key configuration
  std::int32_t menuPhase = 0;  // 0 waiting for confirm, 1 menu shown, 2 chosen
};
