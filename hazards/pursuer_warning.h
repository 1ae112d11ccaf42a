// The marker at the left edge of the screen while the pursuer is behind the
// player, off screen and within two screens: her badge at her height, larger,
// brighter and pulsing faster the nearer she is. Drawing only: nothing of the
// game's logic reads or changes it.
#pragma once

class C_kaede;

struct PursuerWarning {
  bool shown = false;
  float x = 0, y = 0;    // centre on screen
  float closeness = 0;   // 0 two screens away .. 1 at the screen's edge
  int periodFrames = 0;  // one pulse
  int alpha = 0;         // 0..255
};

// Where and how the marker shows for the pursuer at map (kaedeX, kaedeY), the
// player at map x `playerX`, and the screen's top-left at the scroll position.
PursuerWarning PursuerWarningFor(double kaedeX, double kaedeY, double playerX, double scrollX,
                                 double scrollY);
// Scale of the badge `phase` turns into a pulse (0..1): 1 at rest, swelling
// more the nearer she is.
float PursuerPulseScale(const PursuerWarning& w, double phase);
// Draws the marker for `k` when the options want it and the stage runs.
void DrawPursuerWarning(const C_kaede& k);
