/*
 * Implements the fish, the flower pot and the pigeon on the shared hazard update: each update
 * calls runHazardSteps, the fish and pot with one step set, with knock-back and no falling, and
 * the pigeon with its own that adds a looping animation. Their movement lives in motionStep, which
 * the shared update runs only while the hazard is not hurt; the fish and pot step through the base
 * class's phase and timer as small state machines, while the pigeon follows a sine or cosine of
 * its own angle around its placed position.
 */
#include "hazards/fliers.h"

#include <cmath>

#include "app/assets.h"
#include "app/globals.h"
#include "player/kikuo.h"

namespace {

struct SakanaTable {
  double halfW = 15.0, halfH = 8.0;
  int risingCell = 29, fallingCell = 30;
  int hitPoints = 1, attack = 20, hitKind = 1, dieKind = 1;
  double speed = 2.0;
  int waitFrames = 60;
  // Pulled by 0.25 a frame, vy reaches 0 after 48 frames, having risen about 294 pixels.
  double leapVy = -12.0;
  double pull = 0.25;  // it slows by this much each frame
};
constexpr SakanaTable kSakana;

struct UekiTable {
  double halfW = 8.0, halfH = 20.0;
  int cell = 50, cell2 = 51;  // variant 1, variant 2
  int hitPoints = 1, attack = 20, hitKind = 1;
  double speed = 2.0;
  double near = 128.0, near2 = 250.0;              // how close the player comes before it shakes
  double dashSpeed = 5.0;                          // a player faster than this is dashing
  int dashShake = 5, walkShake = 20, shake2 = 15;  // shaking ends when the timer passes this
  double dropVy = 2.0;
  double gravity = 0.5;  // variant 1, which falls without looking for ground
};
constexpr UekiTable kUeki;

struct HatoTable {
  double halfW = 20.0, halfH = 20.0;
  int firstCell = 57, lastCell = 58, animTicks = 8, animMode = 1;
  int hitPoints = 10, attack = 20, hitKind = 1;
  int drawOrder = 40;
  double speed = 2.0;
  double bob = 100.0;   // variant 2, up and down
  double sway = 150.0;  // variant 3, left and right
  int step = 2;         // degrees per frame
  // After 360 the next step passes it and wraps to 0, so one cycle is 181 frames.
  int fullTurn = 360;
};
constexpr HatoTable kHato;

// The fish and the pot: no gravity of their own, struck and knocked back.
constexpr HazardSteps kLeaperSteps = [] {
  HazardSteps s;
  // Everything else keeps its default: player needed, scan, far-behind retirement, pushed out of
  // walls, no animation.
  s.knockback = true;
  return s;
}();

constexpr HazardSteps kHatoSteps = [] {
  HazardSteps s;
  s.knockback = true;
  s.anim = {&kCharaSheet, kHato.firstCell, kHato.lastCell, kHato.animTicks, kHato.animMode};
  return s;
}();

// Only horizontal and strict on both sides: x 300 and reach 128 take a player between 172 and 428;
// runHazardSteps has already returned when there is no player.
bool PlayerWithin(double x, double reach) {
  return x - reach < g_player->x && g_player->x < x + reach;
}

}  // namespace

C_sakana::C_sakana(double px, double py) : homeY(py) {
  name = "sakana";
  variant = 1;
  x = px;
  y = py;
  dir = kFacingLeft;
  halfW = kSakana.halfW;
  halfH = kSakana.halfH;
  addStandardBox();
  pic = g_itemPics[kSakana.fallingCell];
  diePicRight = g_itemPics[kSakana.fallingCell];
  diePicLeft = g_itemPicsMirror[kSakana.fallingCell];
  hitPoints = kSakana.hitPoints;
  attack = kSakana.attack;
  hitKind = kSakana.hitKind;
  dieKind = kSakana.dieKind;
  // Breaking on touch, the fish dies with dieKind 1, flying off, when it touches the player.
  breaksOnTouch = 1;
  attackable = 1;
  speed = kSakana.speed;
}

void C_sakana::update() {
  runHazardSteps(kLeaperSteps);
}

void C_sakana::prepareStep() {
  // Runs even during knock-back, so the picture still follows vy then.
  pic = g_itemPics[vy < 0 ? kSakana.risingCell : kSakana.fallingCell];
}

void C_sakana::motionStep() {
  if (phase == 0) {
    pic = g_itemPics[kSakana.risingCell];
    // The leap starts on the 60th waiting frame and phase 1 moves it in that same frame.
    if (++timer >= kSakana.waitFrames) {
      phase = 1;
      vy = kSakana.leapVy;
    }
  }
  if (phase == 1) {
    pic = g_itemPics[vy < 0 ? kSakana.risingCell : kSakana.fallingCell];
    y += vy;
    vy += kSakana.pull;
    // Only a falling fish lands, snapped back to homeY with the timer reset for the next wait.
    if (vy > 0 && homeY < y) {
      vy = 0.0;
      timer = 0;
      phase = 0;
      y = homeY;
    }
  }
}

C_ueki::C_ueki(int v, double px, double py) : homeX(px) {
  name = "ueki";
  variant = v;
  x = px;
  y = py;
  dir = kFacingLeft;
  halfW = kUeki.halfW;
  halfH = kUeki.halfH;
  addStandardBox();
  // Any variant but 2 takes the first picture.
  const int cell = variant == 2 ? kUeki.cell2 : kUeki.cell;
  pic = g_charaPics[cell];
  diePicRight = g_charaPics[cell];
  diePicLeft = g_charaPicsMirror[cell];
  hitPoints = kUeki.hitPoints;
  attack = kUeki.attack;
  hitKind = kUeki.hitKind;
  attackable = 1;
  speed = kUeki.speed;
}

void C_ueki::update() {
  runHazardSteps(kLeaperSteps);
}

void C_ueki::motionStep() {
  // The phases follow each other within one frame.
  if (phase == 0) {
    if (!PlayerWithin(x, variant == 2 ? kUeki.near2 : kUeki.near)) return;
    timer = 0;
    if (variant == 2)
      shakeLimit = kUeki.shake2;
    else
      shakeLimit = g_player->speed > kUeki.dashSpeed ? kUeki.dashShake : kUeki.walkShake;
    phase = 1;
  }
  if (phase == 1) {
    ++timer;
    // The offset flips every second frame, 2 pixels either side of homeX, and the drop starts from
    // homeX itself.
    if (timer % 2 == 0) shakeOffset = -shakeOffset;
    x = homeX + shakeOffset;
    if (timer > shakeLimit) {
      vy = kUeki.dropVy;
      timer = 0;
      phase = 2;
      x = homeX;
    }
  }
  if (phase == 2) {
    if (variant == 2) {
      fallStep();  // lands and stays, still dangerous
    } else {
      y += vy;
      vy += kUeki.gravity;
    }
  }
}

C_hato::C_hato(int v, double px, double py) : centreX(px), centreY(py) {
  name = "hato";
  variant = v;
  x = px;
  y = py;
  dir = kFacingLeft;
  halfW = kHato.halfW;
  halfH = kHato.halfH;
  addStandardBox();
  pic = kCharaSheet.cell(kHato.firstCell, dir);
  diePicRight = g_charaPics[kHato.firstCell];
  diePicLeft = g_charaPicsMirror[kHato.firstCell];
  hitPoints = kHato.hitPoints;
  attack = kHato.attack;
  hitKind = kHato.hitKind;
  stompable = 1;
  attackable = 1;
  drawOrder = kHato.drawOrder;
  speed = kHato.speed;
}

void C_hato::update() {
  // A copy per frame, so the shared constant stays untouched while variant 2 runs off screen too.
  HazardSteps s = kHatoSteps;
  s.alwaysActive = variant == 2;
  runHazardSteps(s);
}

void C_hato::motionStep() {
  switch (variant) {
    case 1:
      x += speed * dir;
      return;
    case 2:
      y = std::sin(angleDeg * kDegToRad) * kHato.bob + centreY;
      break;
    case 3:
      // The cosine starts at 1, so variant 3 appears 150 right of its placed x on its first moving
      // frame; variant 2 starts at centreY.
      x = std::cos(angleDeg * kDegToRad) * kHato.sway + centreX;
      break;
    default:
      return;  // hovers
  }
  angleDeg += kHato.step;
  if (angleDeg > kHato.fullTurn) angleDeg = 0;
}
