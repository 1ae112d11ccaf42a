/*
 * Keeps the stage clock and moves the swinging lifts. C_time pins itself to a fixed screen spot by
 * adding the scroll on each update. It turns frames into seconds only while g_stagePhase is 0, and
 * publishes the seconds left in g_timeLeft and the end in g_timeUp. C_lift hangs from a fixed
 * anchor and swings like a pendulum under a constant pull toward the vertical, leaving that
 * frame's horizontal step in dir.
 */
#include "player/timer.h"

#include <cmath>

#include "app/assets.h"
#include "app/globals.h"
#include "platform/video.h"
#include "screens/ui.h"

namespace {

struct TimeTable {
  double bornX = 100.0, bornY = 16.0;
  double screenX = 420.0, screenY = 24.0;
  int seconds = 500;
  int framesPerSecond = 60;
  int labelCell = 56;
  int firstDigitCell = 16;
  double unitsDx = 77.0, digitStep = 16.0, digitsDy = -1.0;
  double labelHalfW = 36.0, halfH = 15.0;  // the drawn part of the label and the digits
  int digits = 3;
};
constexpr TimeTable kTime;

struct LiftTable {
  double halfW = 32.0, halfH = 8.0;
  int updateOrder = 60, drawOrder = 10;
  int cell = 53;
  int rightFirstKind = 5;
  double swing = 3.0, pull = 0.05, arm = 96.0;
};
constexpr LiftTable kLift;

}  // namespace

C_time::C_time(C_kikuo* o) : owner(o) {
  x = g_scrollX + kTime.bornX;
  y = g_scrollY + kTime.bornY;
  secondsLeft = kTime.seconds;
  tickInSecond = 0;
  updateOrder = 8;
  drawOrder = 200;
  name = "time";
  pic = g_charaPics[kTime.labelCell];
}

void C_time::update() {
  x = g_scrollX + kTime.screenX;
  y = g_scrollY + kTime.screenY;
  if (g_stagePhase != 0) return;  // the clock stands still unless the stage runs
  if (secondsLeft > 0) {
    ++tickInSecond;
    if (tickInSecond >= kTime.framesPerSecond) {
      --secondsLeft;
      // g_timeUp is set on the tick that reaches 0; from then on secondsLeft stays at 0 and the
      // counting stops.
      if (secondsLeft == 0) g_timeUp = 1;
      tickInSecond = 0;
    }
  }
  g_timeLeft = secondsLeft;
}

void C_time::draw() {
  // A page (how to play, over the pause menu) stands alone over the stage.
  if (ui::PageOpen()) return;
  int v = secondsLeft < 0 ? 0 : secondsLeft;
  // Least significant digit first, leading zeros drawn.
  for (int i = 0; i < kTime.digits; ++i) {
    // Each digit sits 16 px left of the one before it: for 305 the 5 is drawn at +77, the 0 at +61
    // and the 3 at +45.
    const double dx = kTime.unitsDx - i * kTime.digitStep;
    plat::DrawRotaPicture(static_cast<float>(x + dx - g_scrollX),
                          static_cast<float>(y + kTime.digitsDy - g_scrollY), 1.0f, 0.0f,
                          g_itemPics[kTime.firstDigitCell + v % 10], true);
    v /= 10;
  }
  plat::DrawRotaPicture(static_cast<float>(x - g_scrollX), static_cast<float>(y - g_scrollY),
                        static_cast<float>(scale), 0.0f, pic, true);
  // The label's plate and the digits after it.
  ui::NoteLayout(ui::LayoutBox::Kind::Panel,
                 {x - g_scrollX - kTime.labelHalfW, y - g_scrollY - kTime.halfH,
                  x - g_scrollX + kTime.unitsDx + kTime.digitStep / 2, y - g_scrollY + kTime.halfH},
                 "clock");
}

C_lift::C_lift(double px, double py, double stepX, double stepY, int kind)
    : liftKind(kind),
      anchorX(px),
      anchorY(py),
      swingSpeed(kind == kLift.rightFirstKind ? kLift.swing : -kLift.swing),
      lastX(px) {
  x = px;
  y = py;
  halfW = kLift.halfW;
  halfH = kLift.halfH;
  dir = stepX;
  vy = stepY;
  updateOrder = kLift.updateOrder;
  drawOrder = kLift.drawOrder;
  name = "lift";
  pic = g_charaPics[kLift.cell];
}

void C_lift::update() {
  if (g_stagePhase > 0) return;
  // From angle 0 at speed 3, the speed falls by 0.05 a frame and reaches 0 after 60 frames, near
  // 91.5 degrees, before the lift swings back; the other kind does the same on the opposite side.
  const double a = swingAngle + swingSpeed;
  swingAngle = a;
  // A constant pull toward the vertical.
  if (a > 0)
    swingSpeed -= kLift.pull;
  else
    swingSpeed += kLift.pull;
  const double r = a * kDegToRad;
  x = std::sin(r) * kLift.arm + anchorX;
  y = std::cos(r) * kLift.arm + anchorY;
  dir = x - lastX;  // the rider adds this step
  lastX = x;
}
