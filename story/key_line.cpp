/*
 * Shows the story's key line in a translucent band at the top right. Each update, fade moves one
 * step toward shown while the scene is under 300 frames old or nothing has been held for 300
 * frames in a row, and one step toward hidden otherwise. Draw scales the band's and the text's
 * alpha by fade.
 */
#include "story/key_line.h"

#include <algorithm>

#include "app/input.h"
#include "app/input_source.h"
#include "app/text.h"
#include "platform/video.h"
#include "screens/howto.h"
#include "screens/ui.h"

namespace {

struct KeyLineTable {
  int updateOrder = 90;  // reads input only: where it updates changes nothing
  int drawOrder = 15;    // over the dialogue box (20), under the fades (0)
  int firstShown = 300;  // five seconds from the scene's start
  int idleBeforeShown = 300;
  double size = 10.0;
  double right = 504.0, top = 6.0;
  int padX = 6, padY = 3;
  int bandAlpha = 150, textAlpha = 235;
  plat::Colour band = 0x12162E;
};
constexpr KeyLineTable kLine;

bool AnythingHeld() {
  for (std::int32_t c : g_keyCount)
    if (c > 0) return true;
  // Pad buttons count as well, so holding one keeps idle at zero.
  return ReadPadBits() != 0;
}

}  // namespace

C_keyline::C_keyline() {
  name = "keyline";
  updateOrder = kLine.updateOrder;
  drawOrder = kLine.drawOrder;
}

void C_keyline::update() {
  ++age;
  idle = AnythingHeld() ? 0 : idle + 1;
  const bool wanted = age < kLine.firstShown || idle >= kLine.idleBeforeShown;
  // The fade moves one step per update, clamped to 0..16, so a full fade in or out takes 16
  // updates.
  fade = std::clamp(fade + (wanted ? 1 : -1), 0, kFull);
}

void C_keyline::draw() {
  if (fade <= 0) return;
  const std::string text = ui::GlyphText(FillKeys(TextUtf8("keyline.story")));
  const double width = ui::LabelWidth(text, kLine.size);
  const double left = kLine.right - width;
  // At fade 8 the band is drawn at 150 * 8 / 16 = 75.
  plat::SetBlendMode(plat::Blend::Alpha, kLine.bandAlpha * fade / kFull);
  plat::FillBox(static_cast<int>(left) - kLine.padX, static_cast<int>(kLine.top) - kLine.padY,
                static_cast<int>(kLine.right) + kLine.padX,
                static_cast<int>(kLine.top + 1.4 * kLine.size) + kLine.padY, kLine.band);
  plat::SetBlendMode(plat::Blend::None, 0);
  ui::NoteLayout(ui::LayoutBox::Kind::Panel,
                 {left - kLine.padX, kLine.top - kLine.padY, kLine.right + kLine.padX,
                  kLine.top + 1.4 * kLine.size + kLine.padY},
                 "story keys");
  ui::Label(text, left, kLine.top, kLine.size, kLine.textAlpha * fade / kFull);
}
