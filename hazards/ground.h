// Hazards of the ground: the mole, the banana peel and the tall bobbing column.
#pragma once

#include "hazards/enemy.h"

// Pops out of the ground: variant 1 stays out, 2 rises and sinks for ever,
// 3 rises once when the player comes near. Drawn behind the tiles.
class C_mogura : public C_enemy {
 public:
  C_mogura(int variant, double x, double y);
  void update() override;

  double homeY;

 protected:
  void motionStep() override;
};

// Lies where it was placed; breaks when touched.
class C_banana : public C_enemy {
 public:
  C_banana(double x, double y);
  void update() override;
};

// A column 288 pixels tall that bobs up and down; hurts even through a slide.
class C_syoka : public C_enemy {
 public:
  C_syoka(double x, double y);
  void update() override;

  std::int32_t angleDeg = 0;
  double centreX, centreY;

 protected:
  void motionStep() override;
};
