// Hazards that leap, fall or fly: the fish, the flower pot and the pigeon.
#pragma once

#include "hazards/enemy.h"

// Leaps out every 60 frames and falls back to its placed height.
class C_sakana : public C_enemy {
 public:
  C_sakana(double x, double y);
  void update() override;

  double homeY;

 protected:
  void prepareStep() override;
  void motionStep() override;
};

// Shakes when the player comes near, then drops: variant 1 through the floor,
// variant 2 onto the ground, where it stays.
class C_ueki : public C_enemy {
 public:
  C_ueki(int variant, double x, double y);
  void update() override;

  double homeX;
  double shakeOffset = 2.0;
  std::int32_t shakeLimit = 30;

 protected:
  void motionStep() override;
};

// Variant 1 flies left, 2 bobs up and down, 3 sways left and right, 4 hovers.
class C_hato : public C_enemy {
 public:
  C_hato(int variant, double x, double y);
  void update() override;

  std::int32_t angleDeg = 0;
  double centreX, centreY;

 protected:
  void motionStep() override;
};
