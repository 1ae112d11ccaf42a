// The special moves: slide, dive kick, crouch and wall kick.
#include <cmath>

#include "app/assets.h"
#include "app/globals.h"
#include "app/input.h"
#include "player/kikuo.h"
#include "player/kikuo_table.h"
#include "player/moves_table.h"
#include "world/collision.h"

using namespace kikuo;

namespace {
// Replaces all hit boxes with the single box from the table.
void SetBox(C_obj& o, const HitBox& b) {
  o.clearBoxes();
  o.addBox(b.x1, b.y1, b.x2, b.y2);
}
}  // namespace

// The attack key picks the move. In the air with down held it starts a dive kick. On the ground
// during a dash, not wading and past the cooldown, it starts a slide. Both step functions then run
// every frame to carry on a move already under way.
void C_kikuo::attackStep() {
  if (actionCount(ACT_ATTACK) == 1 && canAct == 1) {
    if (!onGround()) {
      if (actionCount(ACT_DOWN) > 0 && diveState == 0) diveState = 1;
    } else if ((leftDash == kDashing || rightDash == kDashing) && slideState == 0 && wading == 0 &&
               slideCooldown <= 0) {
      slideState = 1;
    }
  }
  slideStep();
  diveStep();
}

void C_kikuo::slideStep() {
  // Starting a slide locks walking, jumping and acting, keeps the dash speed for later, ends the
  // dash and starts the cooldown that attackStep checks.
  if (slideState == 1) {
    canWalk = canJump = canAct = 0;
    slideSpeed = dir * kMoves.slideStart;
    slideAccel = dir * kMoves.slideBrake;
    slideState = 2;
    SetBox(*this, kMoves.slideBox);
    PlaySe(kK.seVolume, kSe.slide);
    savedSpeed = speed;
    resumeDash = (leftDash == kDashing || rightDash == kDashing) ? 1 : 0;
    speed = kK.walkSpeed;
    leftDash = rightDash = 0;
    slideCooldown = kMoves.slideCooldown;
    vx = 0.0;
  }
  if (slideState != 2) return;
  // Moves by the whole pixels of slideSpeed, shortened on a slope, then applies slideAccel. A
  // blocked path ahead ends the slide at once.
  if (canMoveToward(slideSpeed)) x += std::floor(slideSpeed) * std::cos(slopeAngle);
  slideSpeed += slideAccel;
  if (slideSpeed != 0 && !canMoveToward(slideSpeed)) {
    resetActions();
    return;
  }
  pose(kPose.slide);
  // The slide ends only when slideSpeed comes to exactly zero.
  if (slideSpeed == 0) {
    setNormalBox();
    resetActions();
    // A slide out of a dash carries on as a dash, one pixel slower, if still held.
    if (resumeDash == 1) {
      if (dir > 0 && actionCount(ACT_RIGHT) > 0) {
        rightDash = kDashing;
        speed = savedSpeed - 1;
      } else if (dir < 0 && actionCount(ACT_LEFT) > 0) {
        leftDash = kDashing;
        speed = savedSpeed - 1;
      }
    }
  }
}

void C_kikuo::diveStep() {
  // The dive start stops vertical motion, locks the controls, adds the foot box while there is
  // room for it and ends any dash.
  if (diveState == 1) {
    vy = 0.0;
    canWalk = canJump = canAct = 0;
    if (boxCount < kMaxBoxes) {
      const HitBox& b = kMoves.diveFootBox;
      addBox(b.x1, b.y1, b.x2, b.y2);
    }
    speed = kK.walkSpeed;
    leftDash = rightDash = 0;
    diveState = 2;
    vx = 0.0;
  }
  if (diveState > 1 && diveState < kMoves.diveRebound) {
    pose(kPose.dive);
    // The player rises one pixel a frame until diveRiseUntil, then drops with the speed diveFall.
    if (diveState < kMoves.diveRiseUntil) {
      y -= 1;
      ++diveState;
    }
  }
  if (diveState == kMoves.diveRiseUntil) {
    vy = kMoves.diveFall;
    diveState = kMoves.diveDown;
  }
  if (diveState == kMoves.diveDown) {
    // The dive moves forward each frame. Meeting a wall or the view edge turns it into a rebound,
    // which hops and then slides under slideSpeed and slideAccel.
    x += kMoves.diveForward * dir;
    if (dir != 0 && !canMoveToward(dir)) {
      vy = kMoves.reboundHop;
      noGroundFrames = kMoves.reboundTakeOff;
      slideSpeed = dir * kMoves.reboundSpeed;
      slideAccel = dir * kMoves.reboundBrake;
      PlaySe(kK.seVolume, kSe.diveRebound);
      canCutJump = 0;
      setNormalBox();
      diveState = kMoves.diveRebound;
    }
    // The fall speeds up by 1 a frame, up to diveFallMax.
    if (vy < kMoves.diveFallMax) vy += 1;
    if (onGround()) {
      vy = 0.0;
      g_screenShake = kMoves.landingShake;
      PlaySe(kK.seVolume, kSe.diveLand);
      // Landing shakes the screen through g_screenShake, which cameraStep then wears down.
      if (diveState == kMoves.diveDown) diveState = kMoves.diveLanded;
    }
  }
  // After landing, the state counts on to diveEnd with the dive pose held, and then normal play
  // resumes.
  if (diveState > kMoves.diveDown && diveState < kMoves.diveRebound) {
    ++diveState;
    pose(kPose.dive);
    if (diveState >= kMoves.diveEnd) resetActions();
  }
  if (diveState == kMoves.diveRebound) {
    if (canMoveToward(slideSpeed)) x += slideSpeed;
    slideSpeed += slideAccel;
    // The rebound ends once slideSpeed has the same sign as slideAccel, that is, once it has
    // passed zero.
    if ((slideAccel > 0 && slideSpeed > 0) || (slideAccel < 0 && slideSpeed < 0)) resetActions();
    pose(kPose.rebound);
  }
}

void C_kikuo::crouchStep() {
  // A fresh press of down on the ground starts the crouch: a low box, no walking, jumping or
  // acting, and any dash ended.
  if (actionCount(ACT_DOWN) == 1 && canAct == 1 && crouching == 0 && onGround()) {
    SetBox(*this, kMoves.crouchBox);
    canWalk = canJump = 0;
    speed = kK.walkSpeed;
    canAct = 0;
    leftDash = rightDash = 0;
    vx = 0.0;
    crouching = 1;
  }
  if (crouching != 1) return;
  pose(kPose.crouch);
  if (actionCount(ACT_ATTACK) == 1 && wading == 0) {
    resetActions();
    slideState = 1;  // neither a dash nor the cooldown is needed from a crouch
  } else if (actionCount(ACT_DOWN) == 0) {
    // Letting go of down stands the player up.
    resetActions();
  }
}

void C_kikuo::wallKickStep() {
  // The kick needs an airborne player past his take-off frames, pressing into a wall, with jump
  // pressed on this frame.
  if (wallKickState == 0 && canAct == 1 && !onGround() && noGroundFrames == 0 &&
      ((wallRight() && actionCount(ACT_RIGHT) >= 1) ||
       (wallLeft() && actionCount(ACT_LEFT) >= 1)) &&
      actionCount(ACT_JUMP) == 1) {
    // The wall sides are read before resetActions, which also rebuilds the hit box.
    const bool fromRight = wallRight();
    const bool fromLeft = wallLeft();
    resetActions();
    vy = kMoves.wallKickHop;
    canAct = 0;
    noGroundFrames = kMoves.wallKickTakeOff;
    lastFootY = y;
    // The kick pushes away from the wall it started on.
    if (fromRight)
      dir = -1.0;
    else if (fromLeft)
      dir = 1.0;
    canWalk = 0;
    canCutJump = 0;
    PlaySe(kK.seVolume, kSe.wallKick);
    wallKickState = 1;
  }
  if (wallKickState <= 0) return;
  // Each frame pushes by wallKickPush toward dir, and resetActions returns control when the count
  // reaches wallKickEnd.
  if (canMoveToward(dir)) x += kMoves.wallKickPush * dir;
  // Another wall or the screen edge ends the push at once.
  if (wallRight()) {
    x = std::floor((x + halfW) / kCellSize) * kCellSize - halfW;
    wallKickState = kMoves.wallKickStopped;
  }
  if (wallLeft()) {
    x = std::floor((x - halfW) / kCellSize) * kCellSize + halfW + (kCellSize - 1);
    wallKickState = kMoves.wallKickStopped;
  }
  if (x + halfW > g_scrollX + kK.screenW) {
    x = g_scrollX + kK.screenW - halfW;
    wallKickState = kMoves.wallKickStopped;
  }
  if (x - halfW < g_scrollX) {
    x = g_scrollX + halfW;
    wallKickState = kMoves.wallKickStopped;
  }
  // A stop has set the count to wallKickStopped, so from there only the remaining count to
  // wallKickEnd runs.
  ++wallKickState;
  if (wallKickState >= kMoves.wallKickEnd) resetActions();
}
