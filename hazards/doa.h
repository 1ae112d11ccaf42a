// A goal door: pressing Up in the zone below it ends the stage and fades to the
// story scene that belongs to this door.
#pragma once
#include <cstdint>

#include "hazards/enemy.h"

class C_doa : public C_enemy {
 public:
  // `goalNo` 1 to 4.
  C_doa(int goalNo, double x, double y);
  void update() override;

  std::int32_t entered = 0;
  std::int32_t goalNo;
  std::int32_t blinkTimer = 0;
  std::int32_t blinkOn = 0;
};
