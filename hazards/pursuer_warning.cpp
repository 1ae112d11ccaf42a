#include "hazards/pursuer_warning.h"

#include <algorithm>
#include <cmath>

#include "app/assets.h"
#include "app/globals.h"
#include "app/options.h"
#include "hazards/kaede.h"
#include "platform/video.h"
#include "player/kikuo.h"

namespace {

struct WarningTable {
  double range = 1024.0;   // two screens
  double bodyHalf = 24.0;  // half her drawn width: off screen once this is past the edge
  double edgeX = 22.0;     // the badge's centre from the left edge
  double topY = 40.0, bottomY = 344.0;   // kept clear of the clock and the bottom edge
  int slowPeriod = 60, fastPeriod = 10;  // frames a pulse, far and near
  int farAlpha = 150, nearAlpha = 255;
  double farSwell = 0.12, nearSwell = 0.35;  // how much a pulse enlarges her badge
  int badgeCell = 176;
  int runningPhase = 0;
};
constexpr WarningTable kWarn;

// The pulse's phase in turns, carried from frame to frame so that a change of
// speed never makes the badge jump. A picture's matter only, never the game's.
double g_pulsePhase = 0.0;

}  // namespace

PursuerWarning PursuerWarningFor(double kaedeX, double kaedeY, double playerX, double scrollX,
                                 double scrollY) {
  PursuerWarning w;
  const double gap = scrollX - (kaedeX + kWarn.bodyHalf);
  if (kaedeX >= playerX || gap <= 0.0 || gap > kWarn.range) return w;
  w.shown = true;
  w.closeness = static_cast<float>(1.0 - gap / kWarn.range);
  w.x = static_cast<float>(kWarn.edgeX);
  w.y = static_cast<float>(std::clamp(kaedeY - scrollY, kWarn.topY, kWarn.bottomY));
  w.periodFrames = static_cast<int>(
      std::lround(kWarn.slowPeriod - (kWarn.slowPeriod - kWarn.fastPeriod) * w.closeness));
  w.alpha = static_cast<int>(
      std::lround(kWarn.farAlpha + (kWarn.nearAlpha - kWarn.farAlpha) * w.closeness));
  return w;
}

float PursuerPulseScale(const PursuerWarning& w, double phase) {
  const double swell = kWarn.farSwell + (kWarn.nearSwell - kWarn.farSwell) * w.closeness;
  const double wave = 0.5 - 0.5 * std::cos(2.0 * M_PI * phase);
  return static_cast<float>(1.0 + swell * wave);
}

void DrawPursuerWarning(const C_kaede& k) {
  if (!g_options.pursuerWarning || !g_player || g_stagePhase != kWarn.runningPhase) return;
  const PursuerWarning w = PursuerWarningFor(k.x, k.y, g_player->x, g_scrollX, g_scrollY);
  if (!w.shown) {
    g_pulsePhase = 0.0;
    return;
  }
  g_pulsePhase = std::fmod(g_pulsePhase + 1.0 / w.periodFrames, 1.0);
  plat::SetBlendMode(plat::Blend::Alpha, w.alpha);
  plat::DrawRotaPicture(w.x, w.y, PursuerPulseScale(w, g_pulsePhase), 0.0f,
                        g_itemPics[kWarn.badgeCell], true);
  plat::SetBlendMode(plat::Blend::None, 0);
}
