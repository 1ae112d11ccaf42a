#include "screens/fades.h"

#include "app/globals.h"
#include "app/main_loop.h"
#include "platform/video.h"

namespace {

struct FadeTable {
  int step = 5;  // alpha change per update: 51 updates from clear to black
  int opaque = 255;
  // One pixel to spare on every side of the 512 x 384 screen.
  int boxLeft = -1, boxTop = -1, boxRight = 513, boxBottom = 385;
  int feedout2DrawOrder = 30;  // behind story pictures drawn below 30
  int feedioHold = 5;
};
constexpr FadeTable kFade;

}  // namespace

void drawFade(const C_chara& fade) {
  plat::SetBlendMode(plat::Blend::Alpha, fade.alpha);
  plat::FillBox(kFade.boxLeft, kFade.boxTop, kFade.boxRight, kFade.boxBottom,
                plat::MakeColour(0, 0, 0));
  plat::SetBlendMode(plat::Blend::None, 0);
}

C_feedout::C_feedout(int target, int hold) : targetScene(target), holdFrames(hold) {
  name = "feedout";
  drawOrder = 0;
  alpha = 0;
}

void C_feedout::update() {
  if (alpha < kFade.opaque) {
    alpha += kFade.step;
    return;
  }
  // Black: count the hold, ask for the scene, then (in the new scene) hand over.
  if (fadeCounter == holdFrames) {
    g_sceneNo = targetScene;
    g_mainState = 2;
  }
  if (fadeCounter == holdFrames + 1) AddFront(new C_feedin());
  if (fadeCounter >= holdFrames + 3) lifeState = 2;
  ++fadeCounter;
}

void C_feedout::draw() {
  drawFade(*this);
}

C_feedin::C_feedin() {
  name = "feed";
  drawOrder = 0;
  alpha = kFade.opaque;
}

void C_feedin::update() {
  if (alpha <= 0) {
    lifeState = 2;
    return;
  }
  alpha -= kFade.step;
}

void C_feedin::draw() {
  drawFade(*this);
}

C_feedout2::C_feedout2() {
  name = "feedout2";
  drawOrder = kFade.feedout2DrawOrder;
  alpha = 0;
}

void C_feedout2::update() {
  if (alpha < kFade.opaque) alpha += kFade.step;
}

void C_feedout2::draw() {
  drawFade(*this);
}

C_feedio::C_feedio() {
  name = "feedio";
  drawOrder = 0;
  alpha = 0;
  holdFrames = kFade.feedioHold;
}

void C_feedio::update() {
  // The steps fall through: a phase entered here already acts in this update.
  if (fadePhase == 0) {
    alpha += kFade.step;
    if (alpha >= kFade.opaque) {
      alpha = kFade.opaque;
      fadePhase = 1;
    }
  }
  if (fadePhase == 1) {
    ++fadeCounter;
    if (fadeCounter > holdFrames) fadePhase = 2;
  }
  if (fadePhase == 2) {
    alpha -= kFade.step;
    if (alpha <= 0) {
      alpha = 0;
      lifeState = 2;
      fadePhase = 3;
    }
  }
}

void C_feedio::draw() {
  drawFade(*this);
}
