#include "hazards/doa.h"

#include "app/assets.h"
#include "app/globals.h"
#include "app/input.h"
#include "app/main_loop.h"
#include "player/kikuo.h"
#include "screens/fades.h"
#include "world/collision.h"

namespace {

struct DoaTable {
  double halfW = 30.0, halfH = 36.0;
  // The zone the player stands in: below the door's centre.
  double zoneX1 = -30.0, zoneX2 = 30.0, zoneY1 = 28.0, zoneY2 = 100.0;
  int drawOrder = 100;
  int cell = 55;
  int blankCell = 36;  // shown every other 10 frames
  int blinkFrames = 10;
  int clearedPhase = 4;
  static constexpr int kDoors = 4;
  int exitBits[kDoors] = {1, 2, 4, 8};  // door 1 to 4, for the result
  int sceneOffset = 2;                  // door n leads to scene row n + 2
};
constexpr DoaTable kDoa;

}  // namespace

C_doa::C_doa(int number, double px, double py) : goalNo(number) {
  name = "goal";
  x = px;
  y = py;
  drawOrder = kDoa.drawOrder;
  halfW = kDoa.halfW;
  halfH = kDoa.halfH;
  pic = g_charaPics[kDoa.cell];
  addBox(kDoa.zoneX1, kDoa.zoneY1, kDoa.zoneX2, kDoa.zoneY2);
}

void C_doa::update() {
  if (g_player == nullptr) return;
  pic = blinkOn == 1 ? g_itemPics[kDoa.blankCell] : g_charaPics[kDoa.cell];
  if (g_stagePhase > 0) return;
  if (++blinkTimer >= kDoa.blinkFrames) {
    blinkOn = 1 - blinkOn;
    blinkTimer = 0;
  }
  if (goalNo < 1 || goalNo > DoaTable::kDoors) return;  // not a door of this stage
  if (entered == 0 && BoxesOverlap(*this, *g_player) == 1 && actionCount(ACT_UP) == 1) {
    g_stagePhase = kDoa.clearedPhase;
    StopMusic();
    g_exitBit = kDoa.exitBits[goalNo - 1];
    AddFront(new C_feedout(goalNo + kDoa.sceneOffset, 0));
    entered = 1;
  }
}
