#include "player/overlay.h"

#include "app/assets.h"
#include "app/globals.h"
#include "app/input.h"
#include "app/main_loop.h"
#include "platform/audio.h"
#include "screens/fades.h"

namespace {

struct OverlayTable {
  int drawOrder = 50;
  int updateOrder = 20, pauseUpdateOrder = 10;
  int defaultItemCell = 36;
  double countdownY = 160.0;
  double screenCentreX = 256.0;
  int countdownFirstCell = 59, countdownCells = 4, countdownStep = 30, countdownGone = 180;
  int continueFirstCell = 4;
  int pauseLastChoice = 2;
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
    if (actionCount(ACT_UP) == 1 && menuChoice == 1) menuChoice = 0;
    if (actionCount(ACT_DOWN) == 1 && menuChoice == 0) menuChoice = 1;
    if (actionCount(ACT_ATTACK) == 1) {
      StopMusic();
      AddFront(new C_feedout(menuChoice == 0 ? kOv.stageScene : kOv.titleScene, 0));
      menuDone = 1;
    }
  } else if (kind == kPauseMenu) {
    pic = SelectPics()[menuChoice];
    if (menuDone != 0) return;
    if (actionCount(ACT_UP) == 1 && menuChoice > 0) --menuChoice;
    if (actionCount(ACT_DOWN) == 1 && menuChoice < kOv.pauseLastChoice) ++menuChoice;
    if (actionCount(ACT_ATTACK) == 1) {
      if (menuChoice == 0) {
        // Resume: the music goes on from where the pause stopped it.
        if (g_curMusic != -1) plat::PlaySound(g_curMusic, plat::Play::Loop, false);
        g_stagePhase = 0;
      } else {
        AddFront(new C_feedout(menuChoice == 1 ? kOv.stageScene : kOv.titleScene, 0));
      }
      menuDone = 1;
      lifeState = 2;
    }
  }
}
