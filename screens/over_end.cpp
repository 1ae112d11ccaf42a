#include "screens/over_end.h"

#include "app/assets.h"
#include "app/globals.h"
#include "app/input.h"
#include "app/main_loop.h"
#include "player/overlay.h"
#include "screens/fades.h"
#include "screens/ui.h"

namespace {

struct OverEndTable {
  double x = 256.0, y = 192.0;  // the screen centre; the level cell is not used
  int drawOrder = 10;
  int defaultItemCell = 36;
  int resultScene = 8;
  int continueMenuKind = 3;
};
constexpr OverEndTable kOverEnd;

// The continue menu (play the stage again or go to the title) centred on the screen.
void OpenContinueMenu(double centreX, double centreY, int kind) {
  AddFront(new C_hefect2(centreX, centreY, kind));
}

}  // namespace

C_over::C_over() {
  x = kOverEnd.x;
  y = kOverEnd.y;
  drawOrder = kOverEnd.drawOrder;
  name = "over";
}

void C_over::update() {
  pic = g_itemPics[kOverEnd.defaultItemCell];
  // The music plays on; the continue menu stops it when a choice is made.
  if (ui::Confirm() && done == 0) {
    OpenContinueMenu(g_scrollX + kOverEnd.x, g_scrollY + kOverEnd.y, kOverEnd.continueMenuKind);
    done = 1;
  }
}

C_endtrue::C_endtrue() {
  x = kOverEnd.x;
  y = kOverEnd.y;
  drawOrder = kOverEnd.drawOrder;
  name = "endtrue";
}

void C_endtrue::update() {
  pic = g_itemPics[kOverEnd.defaultItemCell];
  if (ui::Confirm() && done == 0) {
    StopMusic();
    AddFront(new C_feedout(kOverEnd.resultScene, 0));
    done = 1;
  }
}
