/*
 * Runs the player's behaviour each frame. The constructor starts the countdown and resets stage
 * globals. Each update runs the countdown until the phase turns running, then a fixed chain: dash,
 * walk, invincibility, clamping to walls and view, lifts, map cells, gravity and landing, hit
 * reactions, special moves and camera, and last the animation, the fall death and the pause key.
 * The steps pass control through member flags such as canWalk, canAct and leftDash, and through
 * globals such as g_stagePhase, g_life and the scroll, so their order matters. cameraStep is the
 * only step here that writes the scroll.
 */
#include "player/kikuo.h"

#include <algorithm>
#include <cmath>

#include "app/assets.h"
#include "app/globals.h"
#include "app/input.h"
#include "app/main_loop.h"
#include "player/dash_prompt.h"
#include "player/kikuo_table.h"
#include "player/overlay.h"
#include "world/collision.h"
#include "world/scene.h"

using namespace kikuo;

C_kikuo::C_kikuo(double px, double py) {
  x = px;
  // Puts the feet on the lower boundary of the cell row that holds py.
  y = (std::floor(py / kCellSize) + 1) * kCellSize - kK.halfH;
  halfW = kK.halfW;
  halfH = kK.halfH;
  updateOrder = kK.order;
  drawOrder = kK.order;
  speed = kK.walkSpeed;
  dir = 1.0;
  name = "kikuo";
  camX = kK.screenCentreX;
  camMargin = kK.camMargin;
  camY = y - halfH - camMargin;
  lastFootY = y;
  camFollow = 0;
  shakeTick = 0;
  setNormalBox();
  resetActions();
  slopeAngle = 0.0;
  // Creating the player opens the countdown overlay and phase, and resets the destroy count, the
  // exit bit and life to full.
  AddFront(new C_hefect2(g_scrollX + kK.screenCentreX, g_scrollY + kK.screenCentreY,
                         C_hefect2::kCountdown));
  g_stagePhase = kPhaseCountdown;
  g_destroyCount = 0;
  g_exitBit = 0;
  g_life = g_lifeMax;
}

C_kikuo::~C_kikuo() {
  // g_player is cleared only if it still points at this object.
  if (g_player == this) g_player = nullptr;
}

void C_kikuo::pose(const Pose& p) {
  animStart = p.first;
  animEnd = p.last;
  animTicks = p.ticks;
  animMode = p.mode;
}

void C_kikuo::setNormalBox() {
  clearBoxes();
  addBox(-halfW, -halfH, halfW, halfH);
}

bool C_kikuo::onGround() {
  return ProbeGround(*this) == 1;
}
bool C_kikuo::wallRight() const {
  return WallRight(*this) == 1;
}
bool C_kikuo::wallLeft() const {
  return WallLeft(*this) == 1;
}

void C_kikuo::resetActions() {
  angle = 0.0;
  alpha = 255;
  vx = 0.0;
  crouching = 0;
  slideState = 0;
  slideSpeed = 0.0;
  slideAccel = 0.0;
  diveState = 0;
  wallKickState = 0;
  tumbleState = shoveState = tossState = 0;
  tumbleSpeed = shoveSpeed = tossSpeed = 0.0;
  setNormalBox();
  canDash = 1;
  speed = kK.walkSpeed;
  leftDash = rightDash = 0;
  canWalk = canJump = canCutJump = canAct = 1;
  hittable = 1;
}

void C_kikuo::update() {
  // On the countdown's last frame, countdownStep sets the phase to running, so the rest of update
  // already runs on that frame.
  if (g_stagePhase == kPhaseCountdown) countdownStep();
  if (g_stagePhase != kPhaseRunning) return;

  pose(kPose.stand);
  dashStep();
  if (canWalk == 1) walkStep();
  if (hurtCount > 0) invincibilityStep();
  clampStep();
  rideStep();
  cellStep();
  // A death ends the frame here: the body takes over and nothing below (the pause
  // request in particular) may undo the dying phase.
  if (lifeState >= 2) return;

  if (!onGround()) {
    if (vy < kK.maxFall) vy += kK.gravity;
    if (hurtCount >= kK.hurtPoseFrom)
      pose(kPose.airHurt);
    else
      pose(kPose.air);
  }
  // Only the whole part of vy moves the body while vy keeps its fraction, so from rest gravity 0.5
  // gives steps of 0 and then 1.
  y += std::floor(vy);
  const bool grounded = onGround();
  if (grounded) landStep();
  standing = grounded && vy >= 0 ? 1 : 0;
  // Hitting a ceiling starts the fall at 1 and puts the top edge on the last pixel of the cell it
  // entered.
  if (HitCeiling(*this) == 1) {
    vy = 1.0;
    y = std::floor((y - halfH) / kCellSize) * kCellSize + halfH + (kCellSize - 1);
  }
  // Letting go of jump while rising cuts the jump short, unless a move has cleared canCutJump.
  if (actionCount(ACT_JUMP) == 0 && vy < 0 && canCutJump == 1) vy = 1.0;

  tumbleStep();
  shoveStep();
  tossStep();
  if (lifeState >= 2) return;
  attackStep();
  crouchStep();
  wallKickStep();
  cameraStep();

  const int cell = animate();
  // A cell outside the sheet leaves the last picture in place.
  if (cell >= 0 && cell < kCharaCells) pic = dir > 0 ? g_charaPics[cell] : g_charaPicsMirror[cell];
  if (slideCooldown > 0) --slideCooldown;

  // Out of the map: below the screen, or (since the camera follows a fall down)
  // below the map's own bottom, where a bottomless gap would otherwise fall for ever.
  const double mapBottom = CurrentScene().rows * static_cast<double>(kCellSize);
  // The first test fires once y is more than 384 + 33 + 96 = 513 below the view's top. The second
  // applies the same margin under the map's last row.
  if (g_scrollY + kK.screenH + halfH + kK.fallMargin < y || y > mapBottom + halfH + kK.fallMargin) {
    StopMusic();
    die(kDeathFall);
    return;
  }
  pauseRequest();
}

// away is the other side's state, so a dash either way blocks a new one. standing comes from the
// last update, so the answer reflects the previous frame.
bool C_kikuo::dashReady(int side) const {
  const int away = side < 0 ? rightDash : leftDash, toward = side < 0 ? leftDash : rightDash;
  return standing == 1 && canWalk == 1 && canDash == 1 && slideState == 0 && diveState == 0 &&
         toward != kDashing && away != kDashing && canMoveToward(side);
}

bool C_kikuo::dashWindowOpen(int side) const {
  const int toward = side < 0 ? leftDash : rightDash;
  // True from a first tap until its window runs out, but not while a dash runs (100 is outside
  // 1..20).
  return toward >= 1 && toward <= kK.dashWindow;
}

void C_kikuo::countdownStep() {
  ++countdownTick;
  pic = g_charaPics[kPose.stand.first];
  // Beats sound at 30, 60 and 90, then the end sound at 120 as the stage starts running.
  for (int beat : kK.countdownBeats) {
    if (countdownTick == beat) PlaySe(kK.seVolume, kSe.countdownBeat);
  }
  if (countdownTick >= kK.countdownEnd) {
    PlaySe(kK.seVolume, kSe.countdownEnd);
    g_stagePhase = kPhaseRunning;
  }
  // The camera is also placed during the countdown, because update returns before its own camera
  // step.
  cameraStep();
}

void C_kikuo::dashStep() {
  // Left first, then right: a second press inside the window starts a dash.
  if (actionCount(ACT_LEFT) == 1 && canMoveToward(-1) && onGround() && canWalk == 1 &&
      canDash == 1) {
    // The first press opens the window, and it is decremented on this same frame, so it reads 19
    // on the next frame. A second press must come before it reaches 0.
    if (leftDash == 0) {
      leftDash = kK.dashWindow;
    } else {
      speed = kK.dashStart;
      leftDash = kDashing;
      PlaySe(kK.seVolume, kSe.dashStart);
      NoteDashTaken();
    }
  }
  if (leftDash >= 1 && leftDash <= kK.dashWindow) --leftDash;
  if (leftDash == kDashing) {
    if (actionCount(ACT_LEFT) != 0 && canMoveToward(-1)) {
      // From dashStart 4, the speed grows 0.025 per grounded frame on dry ground and reaches
      // dashTop 6 after 80 frames. vx takes its whole pixels.
      if (onGround() && wading == 0 && speed < kK.dashTop) speed += kK.dashGain;
      vx = -std::floor(speed);
    } else {
      // Releasing the key, or meeting a wall or the view edge, ends the dash. vx is left as it
      // was, which feeds the skid below.
      leftDash = 0;
      speed = kK.walkSpeed;
      if (onGround()) PlaySe(kK.seVolume, kSe.dashEnd);
    }
  }

  if (actionCount(ACT_RIGHT) == 1 && canMoveToward(1) && onGround() && canWalk == 1 &&
      canDash == 1) {
    if (rightDash == 0) {
      rightDash = kK.dashWindow;
    } else {
      speed = kK.dashStart;
      rightDash = kDashing;
      PlaySe(kK.seVolume, kSe.dashStart);
      NoteDashTaken();
    }
  }
  if (rightDash >= 1 && rightDash <= kK.dashWindow) --rightDash;
  if (rightDash == kDashing) {
    if (actionCount(ACT_RIGHT) != 0 && canMoveToward(1)) {
      if (onGround() && wading == 0 && speed < kK.dashTop) speed += kK.dashGain;
      vx = std::floor(speed);
    } else {
      rightDash = 0;
      speed = kK.walkSpeed;
      if (onGround()) PlaySe(kK.seVolume, kSe.dashEnd);
    }
  }

  // The skid after a released dash.
  if (actionCount(ACT_RIGHT) == 0 && canMoveToward(1) && vx > 0) {
    if (wading == 1) {
      vx = 0.0;
    } else {
      x += std::floor(vx) * std::cos(slopeAngle);
      vx -= kK.skidLoss;
    }
    pose(kPose.skid);
  }
  if (actionCount(ACT_LEFT) == 0 && canMoveToward(-1) && vx < 0) {
    if (wading == 1) {
      vx = 0.0;
    } else {
      x += std::floor(vx) * std::cos(slopeAngle);
      vx += kK.skidLoss;
    }
    pose(kPose.skid);
  }
}

void C_kikuo::walkStep() {
  // Right first, then left: holding both keeps the player in place facing left.
  if (actionCount(ACT_RIGHT) > 0 && canMoveToward(1)) {
    // On a slope the step shrinks by its cosine, and wading divides it by 3, so a walk of 3
    // becomes 1.
    double step = std::cos(slopeAngle) * speed;
    if (wading == 1) step /= kK.wadeSlowdown;
    x += step;
    dir = 1.0;
    if (rightDash == 0) vx = 0.0;
    pose(rightDash == kDashing ? kPose.dash : kPose.walk);
  }
  if (actionCount(ACT_LEFT) > 0 && canMoveToward(-1)) {
    double step = std::cos(slopeAngle) * speed;
    if (wading == 1) step /= kK.wadeSlowdown;
    x -= step;
    dir = -1.0;
    if (leftDash == 0) vx = 0.0;
    pose(leftDash == kDashing ? kPose.dash : kPose.walk);
  }
}

void C_kikuo::clampStep() {
  // Any stop against a wall or the view edge also drops a dash back to walking speed and clears
  // the skid.
  bool stopped = false;
  if (wallRight()) {
    x = std::floor((x + halfW) / kCellSize) * kCellSize - halfW;
    stopped = true;
  }
  if (wallLeft()) {
    x = std::floor((x - halfW) / kCellSize) * kCellSize + halfW + (kCellSize - 1);
    stopped = true;
  }
  if (x + halfW > g_scrollX + kK.screenW) {
    x = g_scrollX + kK.screenW - halfW;
    stopped = true;
  }
  if (x - halfW < g_scrollX) {
    x = g_scrollX + halfW;
    stopped = true;
  }
  if (stopped) {
    leftDash = rightDash = 0;
    speed = kK.walkSpeed;
    vx = 0.0;
  }
}

void C_kikuo::rideStep() {
  if (platform) {
    if (platform->lifeState >= 2) {
      platform = nullptr;
    } else {
      x += platform->dir;  // a lift keeps its last horizontal step in dir
      // Puts the feet on the lift's top. If LandOnLift then reports no contact, the ride ends.
      y = platform->y - platform->halfH - halfH;
      if (LandOnLift(*platform, *this) == 0) platform = nullptr;
    }
  }
  // Without a ride, each live object named "lift" is offered to LandOnLift, and the search stops
  // at the first one that reports a landing.
  if (!platform) {
    for (C_obj* o : g_objList) {
      if (o->lifeState == 1 && o->name == "lift" && LandOnLift(*o, *this) == 1) break;
    }
  }
}

void C_kikuo::cellStep() {
  if (onGround()) {
    const double feet = y + halfH;
    bool wade = false;
    // Wading counts if the centre or either side of the feet is on a wade cell. Stepping in resets
    // the speed, which drops a dash's extra speed.
    for (double px : {x, x + halfW, x - halfW}) {
      wade = wade || IsWadeCell(CellAt(px, feet));
    }
    if (wade) {
      if (wading == 0) speed = kK.walkSpeed;
      wading = 1;
    } else {
      wading = 0;
    }
  }
  // Damage floors are read under the centre only and only while not invincible, so standing on one
  // costs 10 life at most once per 120 frames.
  const int under = CellAt(x, y + halfH);
  if (under >= kK.damageCells.first && under <= kK.damageCells.last && hurtCount == 0)
    damage(kK.floorDamage, kHitLife);
  if (g_timeUp == 1) die(kDeathFall);
}

void C_kikuo::landStep() {
  slopeAngle = groundAngle;
  // The feet snap to the ground line the probe found, and its angle is kept for walking. A jump
  // pressed on this frame leaves flat ground at -12, or at -7 when wading.
  y = groundY - halfH;
  vy = 0.0;
  lastFootY = y;
  if (actionCount(ACT_JUMP) == 1 && canJump == 1) {
    slopeAngle = 0.0;
    PlaySe(kK.seVolume, kSe.jump);
    noGroundFrames = kK.takeOffFrames;
    vy = wading == 1 ? kK.wadeJump : kK.jump;
  }
}

void C_kikuo::cameraStep() {
  const double columns = CurrentScene().columns;
  // camX never goes below the screen centre, so g_scrollX stays at 0 or more.
  camX = std::max(kK.screenCentreX, std::min(x, (columns - kK.camEndCells) * kCellSize));
  const double reach = halfH + camMargin;  // feet-to-top distance the camera keeps
  // On flat ground the view drops at once to keep the feet within reach of its top, and it climbs
  // toward the last landing height by at most 4 a frame.
  if (slopeAngle == 0) {
    if (camY + reach < y) camY = y - reach;
    const double t = lastFootY - reach;
    camY = t < camY ? std::max(camY - kK.camClimb, t) : t;
  }
  // On a slope the camera first climbs the same way. Once it has caught up, it locks to the player
  // until he is back on flat ground.
  if (slopeAngle != 0 && camFollow == 0) {
    lastFootY = y;
    const double t = y - reach;
    if (t < camY)
      camY = std::max(camY - kK.camClimb, t);
    else
      camFollow = 1;
  }
  if (camFollow == 1) {
    lastFootY = y;
    camY = y - reach;
    if (slopeAngle == 0) camFollow = 0;
  }
  // Every second frame the shake flips sign and loses shakeDecay from its size, so it swings and
  // dies away.
  if (g_screenShake != 0) {
    if (shakeTick < 1) {
      ++shakeTick;
    } else {
      shakeTick = 0;
      const double s = g_screenShake;
      g_screenShake = s > 0 ? -(s - kK.shakeDecay) : -s - kK.shakeDecay;
    }
  }
  g_scrollX = camX - kK.screenCentreX;
  // The shake offsets only the vertical scroll, and camY itself keeps none of it.
  g_scrollY = camY + g_screenShake;
}

void C_kikuo::pauseRequest() {
  if (actionCount(ACT_PAUSE) == 1) pauseNow();
}

// The pause menu overlay is placed at the screen's centre, in world coordinates.
void C_kikuo::pauseNow() {
  g_stagePhase = kPhasePaused;
  PlaySe(kK.seVolume, kSe.pause);
  StopMusic();
  AddFront(new C_hefect2(g_scrollX + kK.screenCentreX, g_scrollY + kK.screenCentreY,
                         C_hefect2::kPauseMenu));
}
