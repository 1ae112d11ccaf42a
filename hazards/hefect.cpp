#include "hazards/hefect.h"

#include <cmath>

#include "app/assets.h"
#include "app/globals.h"
#include "app/text.h"
#include "platform/video.h"
#include "player/kikuo_table.h"
#include "world/caption_notes.h"
#include "world/collision.h"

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
  double captionPictureH = 320;
  double captionX = 256.0, captionY = 192.0 - 96.0;
  int sceneryDrawOrder = 1210;  // behind the tiles, in front of the background
  int waterCells = 10;          // a water picture's width in columns
};
constexpr HefectTable kFx;

// A water picture spans ten columns centred on x, over the wading cells of the
// row below y. A pool whose length is not a whole number of pictures ends inside
// its last one: the map x where the pool ends there, or -1 when it runs on.
double PoolEnd(double x, double y) {
  const double cell = kCellSize;
  const double left = x - kFx.waterCells * cell / 2;
  const double below = y + cell;
  for (int i = 0; i < kFx.waterCells; ++i) {
    // A picture whose first column is dry is not over a pool's end: drawn whole.
    if (!kikuo::IsWadeCell(CellAt(left + (i + 0.5) * cell, below)))
      return i > 0 ? left + i * cell : -1.0;
  }
  return -1.0;
}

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
      if (kind == kWater) poolEnd = PoolEnd(x, y);
      break;
    case kRiver:
      drawOrder = kFx.groundDrawOrder;
      pic = g_hugePics[kFx.riverCell];
      poolEnd = PoolEnd(x, y);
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

void C_hefect::draw() {
  if (poolEnd >= 0) {
    plat::SetClipBox(0, 0, static_cast<int>(poolEnd - g_scrollX), plat::kScreenH);
    C_chara::draw();
    plat::ClearClipBox();
    return;
  }
  C_chara::draw();
  if (effectKind != kCaption || g_lang == Lang::Ja) return;
  // The English line over the banner's Japanese one: the note's centre is the
  // band's middle, below the picture's centre by this much.
  const double below = kBannerNote.bandTop + kNoteH / 2.0 - kFx.captionPictureH / 2.0;
  plat::SetBlendMode(plat::Blend::Alpha, alpha);
  plat::DrawRotaPicture(static_cast<float>(x - g_scrollX),
                        static_cast<float>(y - g_scrollY + below * scale),
                        static_cast<float>(scale), 0.0f, g_notePicsEn[kBannerNote.noteCell], true);
  plat::SetBlendMode(plat::Blend::None, 0);
}
