/*
 * Shared object behaviour: a small hit-box list, and for characters a scrolled, scaled, rotated
 * sprite plus a frame animator that restarts when its start, end or mode changes.
 */
#include "world/obj.h"

#include "app/assets.h"
#include "app/globals.h"
#include "platform/video.h"

namespace {
constexpr int kDefaultItemCell = 36;  // a transparent cell: invisible until a class picks a picture
}

void C_obj::addBox(double x1, double y1, double x2, double y2) {
  if (boxCount < 0 || boxCount >= kMaxBoxes) return;
  // Arguments arrive as x1, y1, x2, y2; HitBox stores x1, x2, y1, y2, hence the reordering.
  boxes[boxCount] = HitBox{x1, x2, y1, y2};
  ++boxCount;
}

void C_obj::clearBoxes() {
  for (HitBox& b : boxes) b = HitBox{};
  boxCount = 0;
}

C_chara::C_chara() {
  lifeState = 1;
  dir = 1.0;
  vy = 0.0;
  name = "noname";
  clearBoxes();
  pic = g_itemPics[kDefaultItemCell];
}

void C_chara::draw() {
  plat::SetBlendMode(plat::Blend::Alpha, alpha);
  plat::DrawRotaPicture(static_cast<float>(x - g_scrollX), static_cast<float>(y - g_scrollY),
                        static_cast<float>(scale), static_cast<float>(angle * kDegToRad), pic,
                        true);
  plat::SetBlendMode(plat::Blend::None, 0);
}

int C_chara::animate() {
  if (animCounter < 0) {
    animLastStart = animStart;
    animLastEnd = animEnd;
    animLastMode = animMode;
    animCounter = 0;
  }
  if (animStart != animLastStart || animEnd != animLastEnd || animMode != animLastMode) {
    animCounter = 0;
    animLastStart = animStart;
    animLastEnd = animEnd;
    animLastMode = animMode;
  }
  if (animStart == animEnd) return animStart;
  const int s = animStart, e = animEnd, t = animTicks, n = animCounter;
  int f;
  if (animMode == 0) {
    // Ping-pong with s=0, e=3, t=2: the period is 12 counts, n/t runs 0..5, and 4 and 5 fold back
    // to 2 and 1, giving 0,1,2,3,2,1.
    f = s + (n % ((e - s) * 2 * t)) / t;
    if (f > e) f = 2 * e - f;
  } else {
    f = s + (n % ((e - s + 1) * t)) / t;
  }
  // Mode 2 stops counting on the last frame, so it holds there.
  if (!(animMode == 2 && f == e)) ++animCounter;
  return f;
}
