/*
 * Builds two rolling hazards, the ball and the log, which share kRollerSteps and two helpers: Roll
 * moves along the ground's slope and turns at walls, and Spin turns the picture. Both can be
 * struck and have one hit point. The ball's variant decides its movement, the kind of hit it deals
 * and whether it breaks on touch.
 */
#include "hazards/rollers.h"

#include <cmath>

#include "app/assets.h"
#include "world/collision.h"

namespace {

struct SakkaTable {
  double halfW = 10.0, halfH = 10.0;
  int cell = 55;
  int hitPoints = 1, attack = 10, dieKind = 1;
  int rollHitKind = 3;    // a tumble
  int bounceHitKind = 5;  // a shove
  double speed = 2.0;
  double bounceVy = -10.0;
  int noGroundFrames = 10;
};
constexpr SakkaTable kSakka;

struct MarutaTable {
  double halfW = 16.0, halfH = 16.0;
  int cell = 54;
  int hitPoints = 1, attack = 20, hitKind = 1, dieKind = 1;
  double speed = 2.0;
};
constexpr MarutaTable kMaruta;

// Both roll on the ground, can be struck and are kept out of walls.
constexpr HazardSteps kRollerSteps = [] {
  HazardSteps s;
  s.fall = true;
  s.knockback = true;
  return s;
}();

constexpr double kSpinPerFrame = 10.0;  // degrees, drawn rotated

// Along the slope it stands on, turning back at walls.
void Roll(C_enemy& e) {
  // The cosine of the slope angle, in radians, trims the speed on slopes: 2 pixels a frame on flat
  // ground, and 2 * cos 0.5 ≈ 1.76 on a slope of 0.5.
  e.x += std::cos(e.slopeAngle) * e.speed * e.dir;
  e.turnAtWalls();
}

void Spin(C_enemy& e) {
  // At 10 degrees a frame, one full turn takes 36 frames, its sense following dir.
  e.angle += e.dir > 0 ? kSpinPerFrame : -kSpinPerFrame;
}

}  // namespace

C_sakka::C_sakka(int v, double px, double py) {
  name = "sakka";
  variant = v;
  x = px;
  y = py;
  dir = kFacingLeft;
  halfW = kSakka.halfW;
  halfH = kSakka.halfH;
  addStandardBox();
  placeOnCellFloor();
  pic = g_itemPics[kSakka.cell];
  diePicRight = g_itemPics[kSakka.cell];
  diePicLeft = g_itemPicsMirror[kSakka.cell];
  hitPoints = kSakka.hitPoints;
  attack = kSakka.attack;
  // Variant 2 shoves the player and breaks on touch; variant 1 tumbles the player and does not
  // break on touch.
  hitKind = variant == 2 ? kSakka.bounceHitKind : kSakka.rollHitKind;
  dieKind = kSakka.dieKind;
  attackable = 1;
  breaksOnTouch = variant == 2 ? 1 : 0;
  speed = kSakka.speed;
}

void C_sakka::update() {
  runHazardSteps(kRollerSteps);
}

void C_sakka::motionStep() {
  if (variant == 2) {
    // The bouncing ball moves level at full speed rather than along the slope, and each time the
    // ground probe finds ground it is launched again at vy -10.
    x += speed * dir;
    turnAtWalls();
    if (ProbeGround(*this) == 1) {
      noGroundFrames = kSakka.noGroundFrames;
      vy = kSakka.bounceVy;
    }
  } else {
    Roll(*this);
  }
  Spin(*this);
}

C_maruta::C_maruta(double px, double py) {
  name = "maruta";
  variant = 1;
  x = px;
  y = py;
  dir = kFacingLeft;
  halfW = kMaruta.halfW;
  halfH = kMaruta.halfH;
  addStandardBox();
  placeOnCellFloor();
  pic = g_itemPics[kMaruta.cell];
  diePicRight = g_itemPics[kMaruta.cell];
  diePicLeft = g_itemPicsMirror[kMaruta.cell];
  hitPoints = kMaruta.hitPoints;
  attack = kMaruta.attack;
  hitKind = kMaruta.hitKind;
  dieKind = kMaruta.dieKind;
  attackable = 1;
  breaksOnTouch = 1;
  speed = kMaruta.speed;
}

void C_maruta::update() {
  runHazardSteps(kRollerSteps);
}

void C_maruta::motionStep() {
  Roll(*this);
  Spin(*this);
}
