#include "player/overlay.h"

#include <algorithm>

#include "app/assets.h"
#include "app/globals.h"
#include "app/input.h"
#include "app/main_loop.h"
#include "app/text.h"
#include "platform/audio.h"
#include "platform/video.h"
#include "player/dash_prompt.h"
#include "player/kikuo.h"
#include "player/kikuo_table.h"
#include "screens/fades.h"
#include "screens/howto.h"
#include "screens/menu_layout.h"
#include "screens/quit_ask.h"
#include "screens/ui.h"

namespace {

struct OverlayTable {
  // The countdown and the menus draw in front of every stage object, behind only
  // the fades (0).
  int drawOrder = 2;
  int updateOrder = 20, pauseUpdateOrder = 10;
  int defaultItemCell = 36;
  double countdownY = 160.0;
  double screenCentreX = 256.0;
  int countdownFirstCell = 59, countdownCells = 4, countdownStep = 30, countdownGone = 180;
  int continueFirstCell = 4;
  int pauseFirstCell = 16;  // the four-row pause menu, one cell per chosen row
  int pauseLastChoice = 3;
  int resumeChoice = 0, restartChoice = 1, titleChoice = 2, howtoChoice = 3;
  double howtoLabelSize = 10.2;  // the pause rows' labels are a size smaller than the title's
  int stageScene = 1, titleScene = 0;
  // Where the pause menu may stand on screen: under the life bar and the clock,
  // or near the bottom; its panel is 124 px tall.
  double screenCentreY = 192.0;
  double countdownHalf = 40.0;  // the drawn part of a countdown picture, about its centre
  double pauseBandY[2] = {112.0, 298.0};
  double pauseHalfH = 64.0;
};
constexpr OverlayTable kOv;

}  // namespace

C_hefect2::C_hefect2(double px, double py, int k) : kind(k) {
  name = "hefect2";
  drawOrder = kOv.drawOrder;
  updateOrder = k == kPauseMenu ? kOv.pauseUpdateOrder : kOv.updateOrder;
  x = px;
  y = py;
  pic = g_itemPics[kOv.defaultItemCell];
}

void C_hefect2::update() {
  pic = g_itemPics[kOv.defaultItemCell];
  if (kind == kCountdown) {
    x = g_scrollX + kOv.screenCentreX;
    y = g_scrollY + kOv.countdownY;
    ++menuChoice;
    // Nothing for the first 30 frames, then one picture per countdown beat.
    const int shown = menuChoice / kOv.countdownStep - 1;
    if (shown >= 0) {
      const int cell = shown < kOv.countdownCells ? shown : kOv.countdownCells - 1;
      pic = g_charaPics[kOv.countdownFirstCell + cell];
    }
    if (menuChoice >= kOv.countdownGone) lifeState = 2;
  } else if (kind == kContinueMenu) {
    pic = SelectPics()[kOv.continueFirstCell + menuChoice];
    if (menuDone != 0) return;
    const int before = menuChoice;
    if (ui::Up() && menuChoice == 1) menuChoice = 0;
    if (ui::Down() && menuChoice == 0) menuChoice = 1;
    menuChoice = ui::MovedTo(before, menuChoice);
    if (ui::Confirm()) {
      ui::PlayMenuSound(ui::MenuSound::Confirm);
      StopMusic();
      AddFront(new C_feedout(menuChoice == 0 ? kOv.stageScene : kOv.titleScene, 0));
      menuDone = 1;
    }
  } else if (kind == kPauseMenu) {
    pic = SelectPics()[kOv.pauseFirstCell + menuChoice];
    if (menuDone != 0 || ui::PageOpen()) return;
    if (resumeOnRelease != 0) {
      // The pause key resumes once it is let go, so the player does not pause again at once.
      if (actionCount(ACT_PAUSE) == 0) resume();
      return;
    }
    const int before = menuChoice;
    if (ui::Up() && menuChoice > 0) --menuChoice;
    if (ui::Down() && menuChoice < kOv.pauseLastChoice) ++menuChoice;
    menuChoice = ui::MovedTo(before, menuChoice);
    if (actionCount(ACT_PAUSE) == 1) {
      resumeOnRelease = 1;
    } else if (ui::Confirm()) {
      ui::PlayMenuSound(ui::MenuSound::Confirm);
      if (menuChoice == kOv.resumeChoice) {
        resume();
      } else if (menuChoice == kOv.howtoChoice) {
        AddFront(new C_howto());
      } else {
        AddFront(
            new C_feedout(menuChoice == kOv.restartChoice ? kOv.stageScene : kOv.titleScene, 0));
        menuDone = 1;
        lifeState = 2;
      }
    }
  }
}

bool ResumeFromPauseMenu() {
  for (C_obj* o : g_objList) {
    if (o->name != "hefect2" || o->lifeState >= 2) continue;
    auto* menu = static_cast<C_hefect2*>(o);
    if (menu->kind != C_hefect2::kPauseMenu || menu->menuDone != 0) continue;
    menu->resume();
    return true;
  }
  return false;
}

void C_hefect2::resume() {
  // The music goes on from where the pause stopped it.
  if (g_curMusic != -1) plat::PlaySound(g_curMusic, plat::Play::Loop, false);
  g_stagePhase = 0;
  menuDone = 1;
  lifeState = 2;
}

namespace {

// The pause menu's centre on screen: in the band the player's body overlaps
// least, the upper one on a tie.
double PauseMenuScreenY() {
  if (!g_player) return kOv.screenCentreY;
  const double top = g_player->y - g_player->halfH - g_scrollY;
  const double bottom = g_player->y + g_player->halfH - g_scrollY;
  double best = kOv.pauseBandY[0], bestOverlap = 1e9;
  for (double centre : kOv.pauseBandY) {
    const double overlap = std::max(
        0.0, std::min(bottom, centre + kOv.pauseHalfH) - std::max(top, centre - kOv.pauseHalfH));
    if (overlap < bestOverlap) {
      best = centre;
      bestOverlap = overlap;
    }
  }
  return best;
}

}  // namespace

void C_hefect2::draw() {
  // A paused stage shows its menu alone: the countdown's last picture ("GO!")
  // and its prompt wait under it.
  if (kind == kCountdown && g_stagePhase == kikuo::kPhasePaused) return;
  // The quit question stands alone over the stage, its menus waiting under it.
  if (QuitAskOpen()) return;
  if (kind != kPauseMenu) {
    C_chara::draw();
    const double sx = x - g_scrollX, sy = y - g_scrollY;
    if (kind == kContinueMenu) {
      ui::NoteLayout(ui::LayoutBox::Kind::Panel,
                     menu_layout::PanelAt(menu_layout::kContinue, sx, sy), "continue menu");
    }
    if (kind == kCountdown && pic != g_itemPics[kOv.defaultItemCell]) {
      ui::NoteLayout(ui::LayoutBox::Kind::Panel,
                     {sx - kOv.countdownHalf, sy - kOv.countdownHalf, sx + kOv.countdownHalf,
                      sy + kOv.countdownHalf},
                     "countdown");
    }
    if (kind == kCountdown) DrawDashPrompt();
    return;
  }
  // The pause menu stands above or below the player, never over him, and not
  // under a page it opened.
  if (ui::PageOpen()) return;
  const double sx = x - g_scrollX, sy = PauseMenuScreenY();
  if (g_player && ui::RecordingLayout()) {
    ui::NoteLayout(
        ui::LayoutBox::Kind::Panel,
        {g_player->x - g_player->halfW - g_scrollX, g_player->y - g_player->halfH - g_scrollY,
         g_player->x + g_player->halfW - g_scrollX, g_player->y + g_player->halfH - g_scrollY},
        "player");
  }
  plat::DrawRotaPicture(static_cast<float>(sx), static_cast<float>(sy), static_cast<float>(scale),
                        0.0f, pic, true);
  ui::NoteLayout(ui::LayoutBox::Kind::Panel, menu_layout::PanelAt(menu_layout::kPause, sx, sy),
                 "pause menu");
  // The help row, the fourth, is written here in the player's language.
  const menu_layout::Box help = menu_layout::RowAt(menu_layout::kPause, kOv.howtoChoice, sx, sy);
  ui::MenuLabel(Text("pause.howto"), menu_layout::LabelLeftAt(menu_layout::kPause, sx),
                (help.y1 + help.y2) / 2, menuChoice == kOv.howtoChoice, kOv.howtoLabelSize);
}
