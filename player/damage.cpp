// How the player is hurt: damage, invincibility, the three hit reactions and death.
#include <cmath>

#include "app/assets.h"
#include "app/globals.h"
#include "app/main_loop.h"
#include "player/death.h"
#include "player/kikuo.h"
#include "player/kikuo_table.h"
#include "world/collision.h"

using namespace kikuo;

namespace {

// Frame counts and speeds for being hurt. invincible counts down to controlBack, so control is off
// for the first 20 of the 120 frames. friction comes off a reaction's speed on each grounded
// frame, so a tumble thrown at 4.0 stops after about 40 of them.
struct HurtTable {
  int invincible = 120;
  int controlBack = 100;  // control returns when hurtCount comes down to this
  int blinkEvery = 3;
  double knockBack = 3.0;
  double hitHop = -5.0, reactionHop = -7.0;
  int takeOffFrames = 10;
  int hurtVolume = 100;
  double tumbleSpeed = 4.0, shoveSpeed = 3.0, tossSpeed = 3.0;
  double friction = 0.1;
  int tumbleRestPoseFrom = 30, tumbleEnd = 64, shoveEnd = 20;
};
constexpr HurtTable kHurt;

}  // namespace

// Only kHitLife costs life and starts the invincibility count. The other kinds just set a reaction
// state to 1, and the matching step function sets up the reaction on its next call.
void C_kikuo::damage(int amount, int hitKind) {
  if (hitKind == kHitLife) {
    resetActions();
    g_life -= amount;
    vy = kHurt.hitHop;
    hurtCount = kHurt.invincible;
    noGroundFrames = kHurt.takeOffFrames;
    canWalk = canJump = canCutJump = canAct = 0;
    // die runs before the sound, so a fatal hit still plays the hurt sound. Life below zero is
    // held at 0 so the bar never goes negative.
    if (g_life <= 0) {
      g_life = 0;
      die(kDeathFall);
    }
    PlaySe(kHurt.hurtVolume, kSe.hurt);
    lastHitKind = kHitLife;
  } else if (hitKind == kHitTumble) {
    lastHitKind = hitKind;
    tumbleState = 1;
  } else if (hitKind == 2 || hitKind == 5) {
    lastHitKind = hitKind;
    shoveState = 1;
  } else {
    lastHitKind = hitKind;
    tossState = 1;
  }
}

void C_kikuo::die(int deathKind) {
  if (lifeState >= 2) return;  // the player dies once
  // The dying phase makes update return before its steps, and a C_pdie body at the same spot and
  // facing plays out the death from here.
  g_stagePhase = kPhaseDying;
  AddBack(new C_pdie(x, y, deathKind, dir));
  lifeState = 2;
}

// Runs once a frame while hurtCount is positive. From 120 down to 100, an airborne player is
// pushed 3 pixels a frame against his facing, and at exactly 100 all controls come back. Below
// that, alpha flips between 255 and 0 whenever the count is a multiple of 3, e.g. at 99, 96 and
// 93.
void C_kikuo::invincibilityStep() {
  if (hurtCount >= kHurt.controlBack) {
    if (vy != 0) {
      if (dir > 0 && canMoveToward(-1))
        x -= kHurt.knockBack;
      else if (dir < 0 && canMoveToward(1))
        x += kHurt.knockBack;
    }
    if (hurtCount == kHurt.controlBack) canWalk = canJump = canCutJump = canAct = canDash = 1;
  } else if (hurtCount % kHurt.blinkEvery == 0) {
    alpha = 255 - alpha;
  }
  --hurtCount;
  // The count can end on a hidden frame, so full opacity is restored when it reaches zero.
  if (hurtCount == 0) alpha = 255;
}

// A side of 0 gives false, so a speed of zero never takes a step.
bool C_kikuo::canMoveToward(double side) const {
  if (side > 0) return !wallRight() && x + halfW < g_scrollX + kK.screenW;
  if (side < 0) return !wallLeft() && x - halfW > g_scrollX;
  return false;
}

// Keeps a thrown body out of walls and on the screen; the dash is left alone.
void C_kikuo::snapInside() {
  // Pulls the right edge back to the start of the cell it ran into. The left snap below puts the
  // left edge on the last pixel of its cell instead.
  if (wallRight()) x = std::floor((x + halfW) / kCellSize) * kCellSize - halfW;
  if (wallLeft()) x = std::floor((x - halfW) / kCellSize) * kCellSize + halfW + (kCellSize - 1);
  if (x + halfW > g_scrollX + kK.screenW) x = g_scrollX + kK.screenW - halfW;
  if (x - halfW < g_scrollX) x = g_scrollX + halfW;
}

// The tumble throws the player forward, the way he faces. State 1 sets up, 2 flies and 3 slides on
// the ground. From 4 up to tumbleEnd he lies still, switching to the rest pose at
// tumbleRestPoseFrom, and then control returns.
void C_kikuo::tumbleStep() {
  if (tumbleState == 1) {
    resetActions();
    vy = kHurt.reactionHop;
    noGroundFrames = kHurt.takeOffFrames;
    canWalk = canJump = canCutJump = canAct = 0;
    hittable = 0;
    PlaySe(kK.seVolume, kSe.tumble);
    tumbleSpeed = kHurt.tumbleSpeed;
    tumbleState = 2;
  }
  if (tumbleState == 2 || tumbleState == 3) {
    if (tumbleState == 2 && onGround()) {
      PlaySe(kK.seVolume, kSe.slide);
      tumbleState = 3;
    }
    pose(tumbleState == 3 ? kPose.tumbleDown : kPose.tumbleAir);
    const double step = tumbleSpeed * dir;
    if (canMoveToward(step)) x += step;
    snapInside();
    // Speed drops only on grounded frames, so a long flight keeps the full throw speed.
    if (onGround()) {
      tumbleSpeed -= kHurt.friction;
      if (tumbleSpeed <= 0) tumbleState = 4;
    }
  }
  if (tumbleState >= 4) {
    pose(tumbleState < kHurt.tumbleRestPoseFrom ? kPose.tumbleDown : kPose.tumbleRest);
    ++tumbleState;
    if (tumbleState >= kHurt.tumbleEnd) resetActions();
  }
}

// Works like the tumble, but backwards (the step is -dir), and the lying phase counts from 4 up to
// shoveEnd, which is 16 frames.
void C_kikuo::shoveStep() {
  if (shoveState == 1) {
    resetActions();
    vy = kHurt.reactionHop;
    noGroundFrames = kHurt.takeOffFrames;
    canWalk = canJump = canCutJump = canAct = 0;
    hittable = 0;
    PlaySe(kK.seVolume, lastHitKind == 2 ? kSe.dodge : kSe.tumble);
    shoveSpeed = kHurt.shoveSpeed;
    shoveState = 2;
  }
  if (shoveState == 2 || shoveState == 3) {
    if (shoveState == 2 && onGround()) {
      PlaySe(kK.seVolume, kSe.slide);
      shoveState = 3;
    }
    pose(shoveState == 3 ? kPose.shoveDown : kPose.shoveAir);
    const double step = -shoveSpeed * dir;
    if (canMoveToward(step)) x += step;
    snapInside();
    if (onGround()) {
      shoveSpeed -= kHurt.friction;
      if (shoveSpeed <= 0) shoveState = 4;
    }
  }
  if (shoveState >= 4) {
    ++shoveState;
    pose(kPose.shoveDown);
    if (shoveState >= kHurt.shoveEnd) resetActions();
  }
}

// The toss flies backward at a fixed speed with no friction and ends on the frame it lands, with
// no lying phase.
void C_kikuo::tossStep() {
  if (tossState == 1) {
    resetActions();
    vy = kHurt.reactionHop;
    noGroundFrames = kHurt.takeOffFrames;
    tossSpeed = kHurt.tossSpeed;
    canWalk = canJump = canCutJump = canAct = 0;
    hittable = 0;
    tossState = 2;
  }
  if (tossState == 2) {
    if (onGround()) tossState = 3;
    pose(kPose.toss);
    const double step = -tossSpeed * dir;
    if (canMoveToward(step)) x += step;
    snapInside();
  }
  if (tossState == 3) resetActions();
}
