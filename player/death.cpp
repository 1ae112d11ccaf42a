/*
 * Defines the body that plays out a death and the life bar. The player's die spawns C_pdie, which
 * counts deathTick up to a cap and fires either the game-over fade or the caption and continue
 * menu at fixed ticks. A fallen body meanwhile hops and drops below the view. C_life follows the
 * view each frame, eases its shown value toward g_life and draws the bar, then records its plate
 * for layout.
 */
#include "player/death.h"

#include "app/assets.h"
#include "app/globals.h"
#include "app/main_loop.h"
#include "hazards/hefect.h"
#include "platform/video.h"
#include "player/overlay.h"
#include "screens/fades.h"
#include "screens/ui.h"

namespace {

// Ticks, cells and motion for the body. caughtKind matches kDeathCaught, and every other death
// kind uses the falling body.
struct DeathTable {
  int order = 40;
  int caughtKind = 6;
  int caughtCell = 17, fallCell = 11;
  double hop = -10.0, gravity = 0.5;
  double belowScreen = 384.0 + 100.0;  // where the falling body stops
  int lastTick = 300;
  int gameOverAt = 100, gameOverScene = 10;
  int captionAt = 120, captionKind = 6, captionIndex = 50;
  int menuAt = 200;
  double screenCentreX = 256.0, screenCentreY = 192.0;
};
constexpr DeathTable kDeath;

struct LifeTable {
  double bornX = 100.0, bornY = 36.0;
  double screenX = 88.0, screenY = 24.0;
  int cell = 6;
  double barLeft = 64.0, barTop = 9.0, barBottom = 8.0;
  int barWidth = 128;
  double plateLeft = 86.0, plateRight = 72.0, plateHalfH = 17.0;  // the picture's plate
};
constexpr LifeTable kLife;

}  // namespace

C_pdie::C_pdie(double px, double py, int kind, double facing) : deathKind(kind) {
  x = px;
  y = py;
  dir = facing;
  vy = kDeath.hop;
  updateOrder = kDeath.order;
  drawOrder = 0;
  name = "pdie";
}

void C_pdie::update() {
  const int* sheet = dir > 0 ? g_charaPics : g_charaPicsMirror;
  // A caught player stays on one cell with the music stopped. At tick 100 a fade to scene 10
  // starts, and this branch never moves the body.
  if (deathKind == kDeath.caughtKind) {
    if (deathTick == 0) StopMusic();
    pic = sheet[kDeath.caughtCell];
    // The cap at lastTick freezes the count, so each event keyed to a tick below fires exactly
    // once.
    if (deathTick < kDeath.lastTick) ++deathTick;
    if (deathTick == kDeath.gameOverAt) AddFront(new C_feedout(kDeath.gameOverScene, 0));
    return;
  }
  pic = sheet[kDeath.fallCell];
  // The body drifts one pixel a frame against its facing, rises from the hop of -10 and falls
  // under gravity 0.5. It stops once it is 484 below the view's top.
  if (y < g_scrollY + kDeath.belowScreen) {
    x -= dir;
    y += vy;
    vy += kDeath.gravity;
  }
  if (deathTick < kDeath.lastTick) ++deathTick;
  // At tick 120 a caption appears where the body is, and at tick 200 the continue menu appears at
  // the screen's centre.
  if (deathTick == kDeath.captionAt)
    AddFront(new C_hefect(x, y, kDeath.captionKind, 1.0, kDeath.captionIndex));
  if (deathTick == kDeath.menuAt)
    AddFront(new C_hefect2(g_scrollX + kDeath.screenCentreX, g_scrollY + kDeath.screenCentreY,
                           C_hefect2::kContinueMenu));
}

// shownLife starts at the current life, so the bar does not grow in at the stage's start.
C_life::C_life() : shownLife(g_life) {
  x = g_scrollX + kLife.bornX;
  y = g_scrollY + kLife.bornY;
  pic = g_selectPics[kLife.cell];
  updateOrder = 5;
  drawOrder = 51;
  name = "life";
}

void C_life::update() {
  x = g_scrollX + kLife.screenX;
  y = g_scrollY + kLife.screenY;
  // The bar slides one point a frame toward the real value.
  if (shownLife < g_life) ++shownLife;
  if (shownLife > g_life) --shownLife;
}

void C_life::draw() {
  // A page (how to play, over the pause menu) stands alone over the stage.
  if (ui::PageOpen()) return;
  plat::DrawRotaPicture(static_cast<float>(x - g_scrollX), static_cast<float>(y - g_scrollY),
                        static_cast<float>(scale), 0.0f, pic, true);
  const int maxLife = g_lifeMax > 0 ? g_lifeMax : 1;  // a zero maximum draws an empty bar
  // A shownLife of 50 out of 100 fills 64 of the 128 pixels.
  const int width = shownLife * kLife.barWidth / maxLife;
  // The bar starts 64 pixels left of the icon and runs from 9 above it to 8 below, in screen
  // coordinates.
  const int x1 = static_cast<int>(x - kLife.barLeft - g_scrollX);
  const int x2 = static_cast<int>(x - kLife.barLeft + width - g_scrollX);
  const int y1 = static_cast<int>(y - kLife.barTop - g_scrollY);
  const int y2 = static_cast<int>(y + kLife.barBottom - g_scrollY);
  plat::FillBox(x1, y1, x2, y2, plat::MakeColour(255, 0, 0));
  // Its plate reaches from the screen's left edge to just past the bar.
  ui::NoteLayout(ui::LayoutBox::Kind::Panel,
                 {x - g_scrollX - kLife.plateLeft, y - g_scrollY - kLife.plateHalfH,
                  x - g_scrollX + kLife.plateRight, y - g_scrollY + kLife.plateHalfH},
                 "life bar");
}
