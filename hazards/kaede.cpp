#include "hazards/kaede.h"

#include <algorithm>
#include <cmath>

#include "app/assets.h"
#include "app/globals.h"
#include "hazards/pursuer_warning.h"
#include "player/kikuo.h"
#include "world/collision.h"

namespace {

struct KaedeTable {
  double halfW = 8.0, halfH = 33.0;
  double boxScale = 0.6;
  double speed = 1.0;  // also the speed she starts again from beside the player
  double maxSpeed = 4.0;
  double accel = 0.1;
  // Zones: from these map x on she may run faster; never slower again.
  double zone2X = 16384.0, zone2Max = 5.0;  // column 512
  double zone3X = 26432.0, zone3Max = 6.0;  // column 826
  int drawOrder = 50;
  int standCell = 33;
  int runFirst = 35, runLast = 37, runTicks = 5, runMode = 0;
  int airCell = 38, airTicks = 10;
  int standTicks = 20;
  int holdMode = 2;
  double jumpVy = -12.0;
  int noGroundFrames = 10;
  double near = 2.0;       // within this of the player's x she stops
  double reachUp = 32.0;   // jumps up to a player above her within this
  double fallingVy = 1.0;  // in the air she jumps at a wall only once falling faster
  int caughtDeath = 6;
};
constexpr KaedeTable kKaede;

// One tenth faster, landing exactly on the top speed: sums of tenths are not
// exact, and 4.9 + 0.1 falls just short of 5, which one more tenth would
// overshoot to 5.1 - faster than the player's best dash in the last zone.
double Accelerated(double speed, double top) {
  if (top - speed < 1.5 * kKaede.accel) return top;
  return speed + kKaede.accel;
}

}  // namespace

C_kaede::C_kaede(double px, double py) {
  name = "kaede";
  x = px;
  y = py;
  halfW = kKaede.halfW;
  halfH = kKaede.halfH;
  placeOnCellFloor();
  addBox(-kKaede.boxScale * halfW, -kKaede.boxScale * halfH, kKaede.boxScale * halfW,
         kKaede.boxScale * halfH);
  dir = 1.0;
  speed = kKaede.speed;
  maxSpeed = kKaede.maxSpeed;
  pic = g_charaPics[kKaede.standCell];
  drawOrder = kKaede.drawOrder;
}

bool C_kaede::shouldJump() const {
  const C_kikuo& p = *g_player;
  return y > p.y || x < p.x - kKaede.near || x > p.x + kKaede.near;
}

void C_kaede::jump() {
  noGroundFrames = kKaede.noGroundFrames;
  vy = kKaede.jumpVy;
}

void C_kaede::airPose() {
  animStart = animEnd = kKaede.airCell;
  animTicks = kKaede.airTicks;
  animMode = kKaede.holdMode;
}

void C_kaede::chaseFacingRight() {
  const C_kikuo& p = *g_player;
  if (x > p.x + p.halfW) dir = -1.0;  // ran past the player
  if (ProbeGround(*this) == 1) {
    ceilingBumped = 0;
    if (WallRight(*this) == 1 && shouldJump()) jump();
  } else {
    if (WallRight(*this) == 1 && vy > kKaede.fallingVy && ceilingBumped == 0 && shouldJump())
      jump();
    airPose();
  }
}

// Unlike facing right, this side neither clears nor consults ceilingBumped.
void C_kaede::chaseFacingLeft() {
  const C_kikuo& p = *g_player;
  if (x < p.x - p.halfW) dir = 1.0;
  if (ProbeGround(*this) == 1) {
    if (WallLeft(*this) == 1 && shouldJump()) jump();
  } else {
    if (WallLeft(*this) == 1 && vy > kKaede.fallingVy && shouldJump()) jump();
    airPose();
  }
}

void C_kaede::update() {
  if (g_player == nullptr) return;
  C_kikuo& p = *g_player;
  animStart = kKaede.runFirst;
  animEnd = kKaede.runLast;
  animTicks = kKaede.runTicks;
  animMode = kKaede.runMode;
  if (g_stagePhase > 0) return;
  if (HitCeiling(*this) == 1) ceilingBumped = 1;
  fallStep();
  if (x >= kKaede.zone2X) maxSpeed = std::max(maxSpeed, kKaede.zone2Max);
  if (x >= kKaede.zone3X) maxSpeed = std::max(maxSpeed, kKaede.zone3Max);
  if (dir > 0) chaseFacingRight();
  // After a turn above, the left side runs in the same frame.
  if (dir < 0) chaseFacingLeft();
  if (ProbeGround(*this) == 1 && y - halfH > p.y && p.x - kKaede.reachUp < x &&
      x < p.x + kKaede.reachUp)
    jump();
  if (x < p.x - kKaede.near || x > p.x + kKaede.near) {
    if (maxSpeed > speed) speed = Accelerated(speed, maxSpeed);
    x += std::cos(slopeAngle) * speed * dir;
  } else {
    speed = kKaede.speed;
    animMode = kKaede.holdMode;
    if (ProbeGround(*this) == 1) {
      animStart = animEnd = kKaede.standCell;
      animTicks = kKaede.standTicks;
    } else {
      animStart = animEnd = kKaede.airCell;
      animTicks = kKaede.airTicks;
    }
  }
  pushOutOfWalls();
  // Invincibility does not help against her: only the overlap counts.
  if (BoxesOverlap(*this, p) == 1) p.die(kKaede.caughtDeath);
  pic = kCharaSheet.cell(animate(), dir);
}

void C_kaede::draw() {
  C_enemy::draw();
  DrawPursuerWarning(*this);
}
