#include "hazards/hefect.h"

#include <cmath>

#include "app/assets.h"
#include "app/globals.h"

namespace {

enum Kind {
  kArmRight = 1,
  kArmLeft = 2,
  kSand = 3,
  kWater = 4,
  kLink = 5,
  kCaption = 6,
  kPark1 = 7,
  kPark3 = 9,
  kRiver = 10
};

struct HefectTable {
  int drawOrder = 50;
  int armDrawOrder = 80, armUpdateOrder = 11;
  double armSwing = 3.0, armPull = 0.05;
  int armCell = 0;
  int groundDrawOrder = 20;
  int sandCell = 6, waterCell = 5, riverCell = 8;
  int linkDrawOrder = 52, linkCell = 58;
  double linkSpacing = 18.0, linkTurn = 2.0;
  int captionDrawOrder = 5, captionCell = 7;
  double captionX = 256.0, captionY = 192.0 - 96.0;
  int sceneryDrawOrder = 1210;  // behind the tiles, in front of the background
};
constexpr HefectTable kFx;

}  // namespace

C_hefect::C_hefect(double px, double py, int kind, double facing, int index) : effectKind(kind) {
  name = "hefect";
  halfW = halfH = 16.0;
  x = px;
  y = py;
  dir = facing;
  drawOrder = kFx.drawOrder;
  switch (kind) {
    case kArmRight:
    case kArmLeft:
      drawOrder = kFx.armDrawOrder;
      updateOrder = kFx.armUpdateOrder;
      swingSpeed = kind == kArmRight ? kFx.armSwing : -kFx.armSwing;
      pic = g_hugePics[kFx.armCell];
      break;
    case kSand:
    case kWater:
      drawOrder = kFx.groundDrawOrder;
      pic = g_hugePics[kind == kSand ? kFx.sandCell : kFx.waterCell];
      break;
    case kRiver:
      drawOrder = kFx.groundDrawOrder;
      pic = g_hugePics[kFx.riverCell];
      break;
    case kLink:
      centreX = x;
      centreY = y;
      drawOrder = kFx.linkDrawOrder;
      radius = kFx.linkSpacing * index;
      pic = g_itemPics[kFx.linkCell];
      break;
    case kCaption:
      // Always at the top of the screen, wherever the body fell.
      drawOrder = kFx.captionDrawOrder;
      x = g_scrollX + kFx.captionX;
      y = g_scrollY + kFx.captionY;
      pic = g_hugePics[kFx.captionCell];
      break;
    default:
      if (kind >= kPark1 && kind <= kPark3) {
        drawOrder = kFx.sceneryDrawOrder;
        pic = g_bgPics2[kind - kPark1];
      }
      break;
  }
}

void C_hefect::update() {
  if (g_stagePhase != 0) return;
  if (effectKind == kArmRight || effectKind == kArmLeft) {
    pic = g_hugePics[kFx.armCell];
    swingAngle += swingSpeed;
    if (swingAngle > 0)
      swingSpeed -= kFx.armPull;
    else
      swingSpeed += kFx.armPull;
    angle = -swingAngle;
  } else if (effectKind == kLink) {
    swingAngle += dir * kFx.linkTurn;
    const double a = swingAngle * kDegToRad;
    x = std::sin(a) * radius + centreX;
    y = std::cos(a) * radius + centreY;
    if (swingAngle >= 360) swingAngle = 0;
    if (swingAngle <= -360) swingAngle = 0;
  } else if (effectKind >= kPark1 && effectKind <= kPark3) {
    pic = g_bgPics2[effectKind - kPark1];
  }
}
