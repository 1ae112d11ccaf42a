/*
 * Builds three ground hazards from constant tables: a mole that rises from below the tiles, a
 * banana peel and a tall column bobbing on a sine wave. Each update passes a HazardSteps set to
 * runHazardSteps; the mole and the column keep their movement in motionStep, and the banana has
 * none. The mole tracks its rise-and-sink cycle in phase and timer, with homeY as its risen
 * height.
 */
#include "hazards/ground.h"

#include <cmath>

#include "app/assets.h"
#include "app/globals.h"
#include "player/kikuo.h"

namespace {

struct MoguraTable {
  double halfW = 16.0, halfH = 18.0;
  int attack = 10, hitKind = 3;  // a tumble: the player is thrown over it
  int drawOrder = 1010;          // behind the tiles, so a lowered mole is hidden
  int cell = 52, animTicks = 20, animMode = 2;
  int holdFrames = 40;  // hidden and out
  double step = 3.0;    // rising and sinking, per frame
  double near = 100.0;  // variant 3 rises when the player is this close
};
constexpr MoguraTable kMogura;

// Only the animation differs from the HazardSteps defaults; kMogura.cell is given as both the
// first and the last cell, so one picture is shown.
constexpr HazardSteps kMoguraSteps = [] {
  HazardSteps s;
  s.anim = {&kCharaSheet, kMogura.cell, kMogura.cell, kMogura.animTicks, kMogura.animMode};
  return s;
}();

struct BananaTable {
  double halfW = 10.0, halfH = 8.0;
  int cell = 57;
  int hitPoints = 1, attack = 10, hitKind = 2, dieKind = 1;
};
constexpr BananaTable kBanana;

constexpr HazardSteps kBananaSteps = [] {
  HazardSteps s;
  s.fall = true;
  s.knockback = true;
  return s;
}();

struct SyokaTable {
  double halfW = 8.0, halfH = 144.0;
  int attack = 10, hitKind = 4;
  int drawOrder = 1010;
  int firstCell = 1, lastCell = 4, animTicks = 4, animMode = 1;
  double reach = 100.0;  // bobs this far up and down
  int step = 2;          // degrees per frame
  int fullTurn = 360;
};
constexpr SyokaTable kSyoka;

constexpr HazardSteps kSyokaSteps = [] {
  HazardSteps s;
  s.alwaysActive = true;
  s.pushOut = false;
  s.anim = {&kHugeSheet, kSyoka.firstCell, kSyoka.lastCell, kSyoka.animTicks, kSyoka.animMode};
  return s;
}();

}  // namespace

C_mogura::C_mogura(int v, double px, double py) : homeY(py) {
  name = "mogura";
  variant = v;
  x = px;
  y = py;
  dir = kFacingLeft;
  halfW = kMogura.halfW;
  halfH = kMogura.halfH;
  addStandardBox();
  // Variants 2 and 3 start 2 * 18 = 36 pixels below homeY, so halfH must already be set here.
  if (variant == 2 || variant == 3) y += 2 * halfH;
  pic = kCharaSheet.cell(kMogura.cell, dir);
  attack = kMogura.attack;
  hitKind = kMogura.hitKind;
  drawOrder = kMogura.drawOrder;
}

void C_mogura::update() {
  HazardSteps s = kMoguraSteps;
  // The shared table is constant, so a copy takes the per-variant flag.
  s.alwaysActive = variant == 2;  // keeps its rhythm off screen
  runHazardSteps(s);
}

void C_mogura::motionStep() {
  if (variant != 2 && variant != 3) return;
  // The phases follow each other within one frame.
  if (phase == 0) {
    if (variant == 2) {
      if (++timer >= kMogura.holdFrames) phase = 1;
    } else if (x - kMogura.near < g_player->x && g_player->x < x + kMogura.near) {
      phase = 1;
    }
  }
  if (phase == 1) {
    y -= kMogura.step;
    // The strict test lets the mole overshoot: from homeY + 36 at 3 a frame it reaches homeY on
    // the 12th frame and homeY - 3 on the 13th, where it is clamped, so a rise takes 13 frames, as
    // a sink does against low.
    if (y < homeY) {
      // Phase 2 runs in this same frame, so the arrival frame counts as the first of the 40 held.
      timer = 0;
      y = homeY;
      phase = 2;
    }
  }
  if (variant != 2) return;  // variant 3 stays out
  if (phase == 2) {
    if (++timer >= kMogura.holdFrames) phase = 3;
  }
  if (phase == 3) {
    y += kMogura.step;
    const double low = homeY + 2 * halfH;
    if (y > low) {
      y = low;
      timer = 0;
      phase = 0;
    }
  }
}

C_banana::C_banana(double px, double py) {
  name = "banana";
  variant = 1;
  x = px;
  y = py;
  dir = kFacingLeft;
  halfW = kBanana.halfW;
  halfH = kBanana.halfH;
  addStandardBox();
  placeOnCellFloor();
  pic = g_itemPics[kBanana.cell];
  diePicRight = g_itemPics[kBanana.cell];
  diePicLeft = g_itemPicsMirror[kBanana.cell];
  hitPoints = kBanana.hitPoints;
  attack = kBanana.attack;
  hitKind = kBanana.hitKind;
  dieKind = kBanana.dieKind;
  breaksOnTouch = 1;
  attackable = 1;
}

void C_banana::update() {
  runHazardSteps(kBananaSteps);
}

C_syoka::C_syoka(double px, double py) : centreX(px), centreY(py) {
  name = "syoka";
  variant = 1;
  x = px;
  y = py;
  dir = kFacingLeft;
  halfW = kSyoka.halfW;
  halfH = kSyoka.halfH;
  addBox(-halfW, -halfH, halfW, halfH);
  pic = kHugeSheet.cell(kSyoka.firstCell, dir);
  attack = kSyoka.attack;
  hitKind = kSyoka.hitKind;
  ignoresGuard = 1;
  drawOrder = kSyoka.drawOrder;
}

void C_syoka::update() {
  runHazardSteps(kSyokaSteps);
}

void C_syoka::motionStep() {
  // Angle 90 gives centreY + 100, and angle 270 gives centreY - 100.
  y = std::sin(angleDeg * kDegToRad) * kSyoka.reach + centreY;
  angleDeg += kSyoka.step;
  // The strict test uses both 360 and 0, which give the same height, so one cycle takes 181
  // frames.
  if (angleDeg > kSyoka.fullTurn) angleDeg = 0;
}
