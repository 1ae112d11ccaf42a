// The player's numbers in one place: movement, camera, poses and sounds.
#pragma once
#include "player/kikuo.h"

namespace kikuo {

constexpr int kPhaseRunning = 0, kPhasePaused = 1, kPhaseDying = 2, kPhaseCountdown = 3;
constexpr int kDashing = 100;    // leftDash / rightDash while a dash runs
constexpr int kDeathFall = 1;    // falls off the screen, continue menu
constexpr int kDeathCaught = 6;  // caught by the pursuer, game over
constexpr int kHitLife = 1, kHitTumble = 3;

struct Range {
  int first, last;
};

struct KikuoTable {
  double halfW = 10.0, halfH = 33.0;
  int order = 40;
  double walkSpeed = 3.0;
  double dashStart = 4.0, dashTop = 6.0, dashGain = 0.025;
  int dashWindow = 20;
  double skidLoss = 0.25;
  double wadeSlowdown = 3.0;
  double gravity = 0.5, maxFall = 15.0;
  double jump = -12.0, wadeJump = -7.0;
  int takeOffFrames = 10;
  int hurtPoseFrom = 100;
  int wadeCells[2] = {450, 454};
  Range damageCells = {480, 486};
  int floorDamage = 10;
  double screenW = 512.0, screenH = 384.0;
  double screenCentreX = 256.0, screenCentreY = 192.0;
  double fallMargin = 96.0;  // how far below the screen (or the map) a fall becomes a death
  double camMargin = 210.0;
  double camClimb = 4.0;
  double camEndCells = 8.0;  // camX stops half a screen before the map's right end
  double shakeDecay = 0.5;
  int countdownBeats[3] = {30, 60, 90};
  int countdownEnd = 120;
  int seVolume = 200;
};
inline constexpr KikuoTable kK{};

// A map cell the player wades in (and the water pictures lie over).
inline bool IsWadeCell(int v) {
  for (int w : kK.wadeCells)
    if (v == w) return true;
  return false;
}

struct PoseTable {
  Pose stand{1, 1, 10, 0};
  Pose walk{0, 2, 10, 0};
  Pose dash{3, 5, 5, 0};
  Pose air{6, 6, 10, 2};
  Pose airHurt{11, 11, 10, 2};
  Pose skid{16, 16, 10, 2};
  Pose crouch{7, 7, 20, 2};
  Pose slide{12, 12, 10, 2};
  Pose dive{13, 13, 20, 2};
  Pose rebound{6, 6, 10, 2};
  Pose tumbleAir{14, 14, 20, 2};
  Pose tumbleDown{15, 15, 20, 2};
  Pose tumbleRest{8, 8, 20, 2};
  Pose shoveAir{9, 9, 20, 2};
  Pose shoveDown{10, 10, 20, 2};
  Pose toss{11, 11, 20, 2};
};
inline constexpr PoseTable kPose{};

// Indices into the sound-effect table.
struct SoundTable {
  int jump = 0;
  int dashStart = 8;
  int tumble = 15;
  int pause = 16;
  int hurt = 17;
  int diveLand = 28;
  int diveRebound = 31;
  int slide = 32;
  int dashEnd = 48;
  int wallKick = 51;
  int countdownBeat = 59;
  int countdownEnd = 60;
  int dodge = 71;
};
inline constexpr SoundTable kSe{};

}  // namespace kikuo
