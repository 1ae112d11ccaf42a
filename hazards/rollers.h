// Hazards that roll along the ground: the ball (rolling or bouncing) and the log.
#pragma once

#include "hazards/enemy.h"

// Variant 1 rolls along the slope, variant 2 bounces; both turn at walls.
class C_sakka : public C_enemy {
 public:
  C_sakka(int variant, double x, double y);
  void update() override;

 protected:
  void motionStep() override;
};

// Rolls like the ball and breaks when it hits the player.
class C_maruta : public C_enemy {
 public:
  C_maruta(double x, double y);
  void update() override;

 protected:
  void motionStep() override;
};
