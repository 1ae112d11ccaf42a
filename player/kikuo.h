// The schoolboy the player steers: movement, camera, special moves, hit reactions.
#pragma once
#include <cstdint>

#include "world/obj.h"

namespace kikuo {
// A run of character-sheet cells: first, last, frames per cell, animator mode.
struct Pose {
  int first, last, ticks, mode;
};
}  // namespace kikuo

class C_kikuo : public C_chara {
 public:
  C_kikuo(double x, double y);
  ~C_kikuo() override;
  void update() override;
  // Added after C_obj's operations, in this order, as on C_enemy.
  virtual void die(int deathKind);
  virtual void damage(int amount, int hitKind);
  // Ends every special move and hit reaction and returns to the normal state.
  void resetActions();
  // Pauses the running stage and opens the pause menu (the pause key, or Escape).
  void pauseNow();
  // For the hold-to-dash assist in the input layer (no rule reads these): as the
  // last update left him, standing and free to start a dash toward `side` (-1
  // left, +1 right); and whether a first tap that way waits for its second.
  bool dashReady(int side) const;
  bool dashWindowOpen(int side) const;

  std::uint8_t canWalk = 1, canJump = 1, canCutJump = 1, canAct = 1;
  std::uint8_t hittable = 1;
  std::uint8_t canDash = 1;
  std::int32_t leftDash = 0, rightDash = 0;  // 0 idle, 1..20 double-tap window, 100 dashing
  std::int32_t wading = 0;
  std::int32_t countdownTick = 0;
  std::uint8_t standing = 0;  // on the ground, not taking off, at the end of the last update
  double camX = 256.0, camY = 0.0;
  double camMargin = 210.0;
  double lastFootY = 0.0;
  std::int32_t camFollow = 0;
  std::int32_t shakeTick = 0;

  // Special moves.
  std::int32_t crouching = 0;
  std::int32_t slideState = 0;  // 0 none, 1 starting, 2 sliding
  double slideSpeed = 0.0;
  double slideAccel = 0.0;
  std::int32_t resumeDash = 0;
  double savedSpeed = 0.0;
  std::int32_t slideCooldown = 0;
  std::int32_t diveState = 0;  // 1 start, 2..10 rising, 11 diving, 12..29 landed, 1000 rebound
  std::int32_t wallKickState = 0;

  // Hit reactions.
  std::int32_t tumbleState = 0;
  double tumbleSpeed = 0.0;
  std::int32_t shoveState = 0;
  double shoveSpeed = 0.0;
  std::int32_t tossState = 0;
  double tossSpeed = 0.0;
  std::int32_t lastHitKind = 0;

 private:
  // Steps of the update, in the order the update runs them.
  void countdownStep();
  void dashStep();
  void walkStep();
  void invincibilityStep();
  void clampStep();
  void rideStep();
  void cellStep();
  void landStep();
  void cameraStep();
  void pauseRequest();
  // Hit reactions (damage.cpp).
  void tumbleStep();
  void shoveStep();
  void tossStep();
  void snapInside();
  // No wall on that side (the sign of `side`) and still inside the view: a step may be taken.
  bool canMoveToward(double side) const;
  // Special moves (moves.cpp).
  void attackStep();
  void slideStep();
  void diveStep();
  void crouchStep();
  void wallKickStep();

  void pose(const kikuo::Pose& p);
  void setNormalBox();
  bool onGround();
  bool wallRight() const;
  bool wallLeft() const;
};
