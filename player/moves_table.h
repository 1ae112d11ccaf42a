// Numbers of the special moves: crouch, slide, dive kick, wall kick.
#pragma once
#include "world/obj.h"

namespace kikuo {

struct MovesTable {
  HitBox crouchBox{-10, 10, -16, 33};
  HitBox slideBox{-32, 32, 14, 33};
  HitBox diveFootBox{0, 24, 16, 32};  // in front of the feet, added to the normal box
  double slideStart = 12.0, slideBrake = -0.5;
  int slideCooldown = 60;
  int diveRiseUntil = 10;  // states 2..9 lift the body one pixel each
  int diveDown = 11;
  int diveLanded = 12;
  int diveEnd = 30;
  int diveRebound = 1000;
  double diveFall = 15.0, diveFallMax = 20.0, diveForward = 15.0;
  double reboundHop = -5.0, reboundSpeed = -6.0, reboundBrake = 0.4;
  int reboundTakeOff = 10;
  double landingShake = 5.0;
  double wallKickHop = -10.0, wallKickPush = 4.0;
  int wallKickTakeOff = 10;
  int wallKickStopped = 100, wallKickEnd = 30;
};
inline constexpr MovesTable kMoves{};

}  // namespace kikuo
