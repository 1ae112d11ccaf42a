// The pursuer: chases the player through the stage, jumps at walls and up to
// the player, runs faster in the later zones and ends the game on a catch.
#pragma once
#include <cstdint>

#include "hazards/enemy.h"

class C_kaede : public C_enemy {
 public:
  C_kaede(double x, double y);
  void update() override;
  // Herself, and the warning marker at the screen's edge when she is close behind.
  void draw() override;

  std::int32_t ceilingBumped = 0;
  double maxSpeed = 4.0;

 private:
  // True when the player is above or more than 2 pixels to either side.
  bool shouldJump() const;
  void jump();
  void airPose();
  void chaseFacingRight();
  void chaseFacingLeft();
};
