// The player's body after death, and the life bar.
#pragma once
#include <cstdint>

#include "world/obj.h"

class C_pdie : public C_chara {
 public:
  C_pdie(double x, double y, int deathKind, double dir);
  void update() override;

  std::int32_t deathKind;
  std::int32_t deathTick = 0;
};

class C_life : public C_chara {
 public:
  C_life();
  void update() override;
  void draw() override;

  std::int32_t shownLife;
};
