#include "screens/over_end.h"

#include "app/assets.h"
#include "app/globals.h"
#include "app/input.h"
#include "app/main_loop.h"
#include "app/text.h"
#include "player/overlay.h"
#include "screens/fades.h"
#include "screens/howto.h"
#include "screens/quit_ask.h"
#include "screens/ui.h"

namespace {

struct OverEndTable {
  double x = 256.0, y = 192.0;  // the screen centre; the level cell is not used
  int drawOrder = 10;
  int defaultItemCell = 36;
  int resultScene = 8;
  int continueMenuKind = 3;
  // The prompt: from the end of the fade-in, blinking as the title's does; on the
  // game over between the caption and the pair (where the continue menu comes),
  // on the ending over the grass.
  int promptFrom = 60;
  int blinkPeriod = 60, blinkShown = 40;
  double overPromptTop = 186.0, endPromptTop = 346.0;
};
constexpr OverEndTable kOverEnd;

// The continue menu (play the stage again or go to the title) centred on the screen.
void OpenContinueMenu(double centreX, double centreY, int kind) {
  AddFront(new C_hefect2(centreX, centreY, kind));
}

void DrawPrompt(const char* key, double top) {
  ui::LabelCentred(ui::GlyphText(FillKeys(TextUtf8(key))), kOverEnd.x, top);
}

}  // namespace

bool ConfirmPromptShown(int age, int done) {
  return done == 0 && !QuitAskOpen() && age >= kOverEnd.promptFrom &&
         (age - kOverEnd.promptFrom) % kOverEnd.blinkPeriod < kOverEnd.blinkShown;
}

C_over::C_over() {
  x = kOverEnd.x;
  y = kOverEnd.y;
  drawOrder = kOverEnd.drawOrder;
  name = "over";
}

void C_over::update() {
  pic = g_itemPics[kOverEnd.defaultItemCell];
  ++age;
  // The music plays on; the continue menu stops it when a choice is made.
  if (ui::Confirm() && done == 0) {
    ui::PlayMenuSound(ui::MenuSound::Confirm);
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
  ++age;
  if (ui::Confirm() && done == 0) {
    ui::PlayMenuSound(ui::MenuSound::Confirm);
    StopMusic();
    AddFront(new C_feedout(kOverEnd.resultScene, 0));
    done = 1;
  }
}

void C_over::draw() {
  C_chara::draw();
  if (ConfirmPromptShown(age, done)) DrawPrompt("over.prompt", kOverEnd.overPromptTop);
}

void C_endtrue::draw() {
  C_chara::draw();
  if (ConfirmPromptShown(age, done)) DrawPrompt("ending.prompt", kOverEnd.endPromptTop);
}
