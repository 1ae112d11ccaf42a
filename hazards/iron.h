// Iron balls: the ball circling on its chain, and the dropper that lets balls
// fall from above the screen.
#pragma once

#include "hazards/enemy.h"

// Circles its centre at radius 128 on a chain of seven links; never dormant.
class C_ktekyu : public C_enemy {
 public:
  // `turnSign` +1 turns from the bottom towards the right, -1 the other way.
  C_ktekyu(double x, double y, double turnSign);
  void update() override;

  double swingAngle = 0.0;  // degrees; 0 hangs straight down
  double centreX, centreY;
  double turnSign;
};

// Harmless itself: drops a C_tekyu every 120 frames (variant 2: 60) while near the view.
class C_ctekyu : public C_enemy {
 public:
  C_ctekyu(int variant, double x, double y);
  void update() override;

  std::int32_t spawnPeriod;

 protected:
  void motionStep() override;
};

// Falls from above the screen, bounces once on the first ground it meets,
// shaking the camera, then falls through everything.
class C_tekyu : public C_enemy {
 public:
  C_tekyu(double x, double y);
  void update() override;

 protected:
  void motionStep() override;
};
