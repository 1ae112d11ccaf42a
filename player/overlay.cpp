#include "player/overlay.h"

#include "app/assets.h"
#include "app/globals.h"
#include "app/input.h"
#include "app/main_loop.h"
#include "app/text.h"
#include "platform/audio.h"
#include "platform/video.h"
#include "player/dash_prompt.h"
#include "screens/fades.h"
#include "screens/howto.h"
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
  // The help row's label, from the menu's centre: the generated rows' labels start
  // 78 px left of it, and the fourth row's middle is 43.5 px below.
  double howtoLabelDx = -76.0, howtoLabelMiddle = 43.5;
  double howtoLabelSize = 10.2;  // the pause rows' labels are a size smaller than the title's
  int stageScene = 1, titleScene = 0;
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
    if (ui::Up() && menuChoice == 1) menuChoice = 0;
    if (ui::Down() && menuChoice == 0) menuChoice = 1;
    if (ui::Confirm()) {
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
    if (ui::Up() && menuChoice > 0) --menuChoice;
    if (ui::Down() && menuChoice < kOv.pauseLastChoice) ++menuChoice;
    if (actionCount(ACT_PAUSE) == 1) {
      resumeOnRelease = 1;
    } else if (ui::Confirm()) {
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

void C_hefect2::draw() {
  C_chara::draw();
  if (kind == kCountdown) DrawDashPrompt();
  if (kind != kPauseMenu) return;
  ui::MenuLabel(Text("pause.howto"), x - g_scrollX + kOv.howtoLabelDx,
                y - g_scrollY + kOv.howtoLabelMiddle, menuChoice == kOv.howtoChoice,
                kOv.howtoLabelSize);
}
