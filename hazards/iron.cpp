/*
 * Builds the iron-ball hazards: a ball circling a fixed centre on chain links, a hidden dropper,
 * and the falling ball it spawns. The circling ball creates its seven C_hefect links itself and
 * moves in its own update, not through runHazardSteps. The dropper's motionStep counts frames and
 * adds a C_tekyu above the view each period. That ball falls, bounces off the first ground it
 * meets, and is marked spent below the view.
 */
#include "hazards/iron.h"

#include <cmath>

#include "app/assets.h"
#include "app/globals.h"
#include "app/main_loop.h"
#include "hazards/hefect.h"
#include "world/collision.h"

namespace {

struct KtekyuTable {
  double halfW = 32.0, halfH = 32.0;
  int cell = 54;
  int attack = 20, hitKind = 1;
  int drawOrder = 50;  // in front of its chain
  double radius = 128.0;
  double step = 2.0;  // degrees per frame
  double fullTurn = 360.0;
  int links = 7;
  int linkKind = 5;
};
constexpr KtekyuTable kKtekyu;

struct CtekyuTable {
  double halfW = 10.0, halfH = 10.0;
  int cell = 36;  // nothing to see
  int period = 120, period2 = 60;
  double dropAbove = 32.0;  // a new ball starts this far above the view
};
constexpr CtekyuTable kCtekyu;

struct TekyuTable {
  double halfW = 32.0, halfH = 32.0;
  int cell = 54;
  int attack = 20, hitKind = 1;
  double speed = 2.0;
  double pull = 0.25;
  double bounceVy = -7.0;
  int noGroundFrames = 10;
  double shake = 5.0;
  int seVolume = 200, bounceSe = 1;  // "zisinm.wav"
  double belowView = 384.0 + 32.0;   // retired once its centre is this far below the view's top
};
constexpr TekyuTable kTekyu;

constexpr HazardSteps kCtekyuSteps = [] {
  HazardSteps s;
  s.needsPlayer = false;
  s.scan = false;
  s.pushOut = false;
  return s;
}();

constexpr HazardSteps kTekyuSteps = [] {
  HazardSteps s;
  s.farBehind = false;  // it leaves below the view instead
  s.pushOut = false;
  return s;
}();

}  // namespace

C_ktekyu::C_ktekyu(double px, double py, double sign) : centreX(px), centreY(py), turnSign(sign) {
  name = "ktekyu";
  variant = 1;
  x = px;
  y = py;
  dir = kFacingLeft;
  halfW = kKtekyu.halfW;
  halfH = kKtekyu.halfH;
  addStandardBox();
  pic = g_charaPics[kKtekyu.cell];
  attack = kKtekyu.attack;
  hitKind = kKtekyu.hitKind;
  drawOrder = kKtekyu.drawOrder;
  // Link i circles at 18 * i, from 0 to 108, inside the ball's 128. Links and ball all start at
  // angle 0, turn 2 degrees a frame by turnSign and wrap at plus or minus 360, so the links stay
  // on the line from the centre to the ball.
  for (int i = 0; i < kKtekyu.links; ++i)
    AddFront(new C_hefect(x, y, kKtekyu.linkKind, turnSign, i));
}

void C_ktekyu::update() {
  if (g_stagePhase > 0) return;
  if (hurtCount == 0) scanPlayerContact();
  swingAngle += turnSign * kKtekyu.step;
  const double a = swingAngle * kDegToRad;
  // Angle 0 puts the ball 128 straight below the centre, since cos 0 = 1; with turnSign +1, angle
  // 90 puts it 128 to the right.
  x = std::sin(a) * kKtekyu.radius + centreX;
  y = std::cos(a) * kKtekyu.radius + centreY;
  if (swingAngle >= kKtekyu.fullTurn) swingAngle = 0.0;
  if (swingAngle <= -kKtekyu.fullTurn) swingAngle = 0.0;
}

C_ctekyu::C_ctekyu(int v, double px, double py)
    : spawnPeriod(v == 2 ? kCtekyu.period2 : kCtekyu.period) {
  name = "ctekyu";
  variant = v;
  x = px;
  y = py;
  dir = kFacingLeft;
  halfW = kCtekyu.halfW;
  halfH = kCtekyu.halfH;
  pic = g_itemPics[kCtekyu.cell];
  // The first motionStep raises timer to spawnPeriod, so a ball drops at once; after that one
  // drops every 120 frames, or every 60 for variant 2.
  timer = spawnPeriod - 1;  // the first ball falls on the first active frame
}

void C_ctekyu::update() {
  runHazardSteps(kCtekyuSteps);
}

void C_ctekyu::motionStep() {
  if (++timer < spawnPeriod) return;
  // Only x is the dropper's; y comes from the view, 32 above its top.
  AddFront(new C_tekyu(x, g_scrollY - kCtekyu.dropAbove));
  timer = 0;
}

C_tekyu::C_tekyu(double px, double py) {
  name = "tekyu";
  variant = 1;
  x = px;
  y = py;
  dir = kFacingLeft;
  halfW = kTekyu.halfW;
  halfH = kTekyu.halfH;
  addStandardBox();
  pic = g_charaPics[kTekyu.cell];
  attack = kTekyu.attack;
  hitKind = kTekyu.hitKind;
  ignoresGuard = 1;
  speed = kTekyu.speed;
  vy = 0.0;
}

void C_tekyu::update() {
  runHazardSteps(kTekyuSteps);
}

void C_tekyu::motionStep() {
  y += vy;
  vy += kTekyu.pull;
  // Only phase 0 probes the ground, so after one bounce nothing stops the fall.
  if (phase == 0 && ProbeGround(*this) == 1) {
    noGroundFrames = kTekyu.noGroundFrames;
    slopeAngle = groundAngle;
    y = groundY - halfH;
    // With pull 0.25 added after each move, vy runs -7, -6.75, ... -0.25, so the ball rises for 28
    // frames, about 101.5 pixels, before falling again.
    vy = kTekyu.bounceVy;
    g_screenShake = kTekyu.shake;
    PlaySe(kTekyu.seVolume, kTekyu.bounceSe);
    phase = 1;  // bounces once, then falls through everything
  }
  if (y > g_scrollY + kTekyu.belowView) lifeState = 2;
}
