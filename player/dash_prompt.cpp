/*
 * Shows a two-line reminder panel under the player while the stage counts down or runs, until a
 * dash has been taken. A file-local flag gates DashPromptShown: NoteDashTaken sets it from the
 * player's dash, and only ForgetDashTaken clears it. DrawDashPrompt turns the player's world
 * position into screen coordinates, asks DashPromptBox for the panel and writes both lines centred
 * in it.
 */
#include "player/dash_prompt.h"

#include <algorithm>
#include <string>

#include "app/globals.h"
#include "app/text.h"
#include "player/kikuo.h"
#include "player/kikuo_table.h"
#include "screens/howto.h"
#include "screens/ui.h"

namespace {

struct PromptTable {
  double size = 12.0;       // the sprite font's natural size
  double rowPitch = 20.0;   // from one line's top to the next
  int padX = 12, padY = 9;  // text inside the panel's rim
  int gap = 10;             // between the player's feet and the panel
  int screenMargin = 6;
  int screenW = 512, screenH = 384;
};
constexpr PromptTable kPrompt;

const char* const kLines[] = {"prompt.dash", "prompt.caught"};

bool g_dashTaken = false;

// Each line is looked up by key, its key placeholders are filled in, and it is turned into
// sprite-font glyphs. The widths are measured on this same text.
std::string LineText(const char* key) {
  return ui::GlyphText(FillKeys(TextUtf8(key)));
}

}  // namespace

void NoteDashTaken() {
  g_dashTaken = true;
}
bool DashTaken() {
  return g_dashTaken;
}
void ForgetDashTaken() {
  g_dashTaken = false;
}

bool DashPromptShown() {
  // A paused or ending stage keeps its menus clear.
  const bool counting =
      g_stagePhase == kikuo::kPhaseCountdown || g_stagePhase == kikuo::kPhaseRunning;
  return !g_dashTaken && g_player && counting;
}

PromptBox DashPromptBox(double x, double feetY) {
  double widest = 0.0;
  for (const char* key : kLines)
    widest = std::max(widest, ui::LabelWidth(LineText(key), kPrompt.size));
  // With a widest line of 150, the panel is 174 by 58: two 20-pixel rows plus 9 above and 9 below.
  const int w = static_cast<int>(widest) + 2 * kPrompt.padX;
  const int h = static_cast<int>(kPrompt.rowPitch * 2) + 2 * kPrompt.padY;
  int x1 = static_cast<int>(x) - w / 2;
  // The panel is centred on x, then kept 6 pixels inside each screen edge. A player at x 20 with
  // that panel gets x1 = 6 rather than -67.
  x1 = std::clamp(x1, kPrompt.screenMargin, kPrompt.screenW - kPrompt.screenMargin - w);
  int y1 = static_cast<int>(feetY) + kPrompt.gap;
  // The panel sits gap pixels below the feet, but is raised so that its bottom stays 6 pixels
  // above the screen's bottom.
  y1 = std::min(y1, kPrompt.screenH - kPrompt.screenMargin - h);
  return PromptBox{x1, y1, x1 + w, y1 + h};
}

void DrawDashPrompt() {
  if (!DashPromptShown()) return;
  const double x = g_player->x - g_scrollX;
  const double feet = g_player->y + g_player->halfH - g_scrollY;
  const PromptBox box = DashPromptBox(x, feet);
  ui::Panel(box.x1, box.y1, box.x2, box.y2);
  const double centre = (box.x1 + box.x2) / 2.0;
  // Centres the font's line height, taken as 1.4 times its size, within the first row: (20 - 16.8)
  // / 2 adds 1.6.
  double top = box.y1 + kPrompt.padY + (kPrompt.rowPitch - kPrompt.size * 1.4) / 2;
  for (const char* key : kLines) {
    ui::LabelCentred(LineText(key), centre, top, kPrompt.size);
    top += kPrompt.rowPitch;
  }
}
