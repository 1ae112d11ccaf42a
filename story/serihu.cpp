/*
 * Runs one dialogue box as a sprite. The constructor picks the box picture and takes its text
 * metrics from kLayout. Each frame, update does one of three things: it advances the closing
 * count, or it blinks the marker while waiting for the attack action, or it reveals the next
 * character that NextRevealStep chooses. Revealed text goes into a ring of kSlots slots. curSlot
 * receives characters, and each slot's row is its place on screen, so scrolling only renumbers
 * rows and moves no text. draw paints the band, box, icon, name, marker and every non-empty slot.
 */
#include "story/serihu.h"

#include <utility>

#include "app/assets.h"
#include "app/globals.h"
#include "app/input.h"
#include "app/text.h"
#include "platform/video.h"
#include "screens/ui.h"
#include "story/box_layout.h"
#include "story/glyph_font.h"

namespace {

// Layout and timing of the text box, in screen pixels around the box centre.
struct SerihuLayout {
  int boxCell = 0;        // cell of the wide sheet: the box with its name plate
  int narrationCell = 1;  // the box alone, for narration
  int markerCell = 50;    // small-items sheet: the blinking "go on" marker
  int lineWidthLimit = 340;
  int textAreaHeight = 96;
  int textOffsetX = -168;
  int textOffsetY = -44;
  double charWidthFactor = 1.5;
  double lineSpacing = 1.7;
  int blinkPeriod = 40;
  int blinkShownFrom = 20;
  double iconDx = -156, iconDy = -16;
  double nameDx = -180, nameDy = -76;
  double nameSize = 12;
  double markerDx = 168, markerDy = 38;
  int bandTop = 288;
};
constexpr SerihuLayout kLayout;

}  // namespace

C_serihu::C_serihu(std::string text_, int fontSize_, int charDelay_, double x_, double y_,
                   int alpha_, bool showBackdrop_, std::string speakerName_)
    : text(std::move(text_)),
      speakerName(std::move(speakerName_)),
      charDelay(charDelay_),
      fontSize(fontSize_),
      iconPic(pic),  // the default picture every sprite starts with
      lineWidthLimit(kLayout.lineWidthLimit),
      textAreaHeight(kLayout.textAreaHeight),
      textOffsetX(kLayout.textOffsetX),
      textOffsetY(kLayout.textOffsetY),
      showBackdrop(showBackdrop_),
      latin(g_lang == Lang::En),
      charWidthFactor(kLayout.charWidthFactor),
      lineSpacing(kLayout.lineSpacing) {
  name = "serihu";
  updateOrder = 20;
  drawOrder = 20;
  // Narration gets the cell without a name plate; draw likewise skips the name and the plate's
  // layout note when the name is empty.
  pic = g_widePics[speakerName.empty() ? kLayout.narrationCell : kLayout.boxCell];
  x = x_;
  y = y_;
  alpha = alpha_;
  resetSlots();
}

void C_serihu::resetSlots() {
  for (int k = 0; k < kSlots; ++k) {
    lines[k].row = k;
    lines[k].text.clear();
  }
}

void C_serihu::appendChar(int bytes) {
  // The text may end mid-character; take what is there.
  lines[curSlot].text += text.substr(textPos, bytes);
  textPos += bytes;
}

void C_serihu::rowBreak() {
  curSlot = (curSlot + 1) % kSlots;
  // With fontSize 16, each row takes 16 × 1.7 = 27.2 px, so row 2 ends at 81.6 and fits in 96, but
  // row 3 would end at 108.8. Reaching row 3 therefore moves every slot up one row, and the slot
  // that falls off the top wraps to the last row, empty.
  if ((lines[curSlot].row + 1) * fontSize * lineSpacing > textAreaHeight) {
    for (Slot& s : lines) {
      if (--s.row < 0) {
        s.row = kSlots - 1;
        s.text.clear();
      }
    }
    lines[curSlot].text.clear();
  }
  // textPos already points past this row's first character when update calls this, so lineStart
  // marks where the new row begins for the wrap.
  lineStart = textPos;
}

void C_serihu::update() {
  if (closeStep > 0) {
    if (closeStep == 1) resetSlots();
    // Closing takes two frames: the first empties the rows, and the second sets lifeState to 2.
    if (++closeStep == 3) lifeState = 2;
    return;
  }
  if (waitingForConfirm == 1) {
    if (++blinkTimer == kLayout.blinkPeriod) blinkTimer = 0;
    // Only an attack count of exactly 1 confirms; otherwise the box keeps waiting.
    if (actionCount(ACT_ATTACK) != 1) return;
    waitingForConfirm = 0;
    blinkTimer = 0;
    if (atEnd()) closeStep = 1;
    return;
  }
  ++charTimer;
  // Holding down reveals one character per frame.
  if (actionCount(ACT_DOWN) > 0) charTimer = charDelay;
  if (charTimer < charDelay) return;
  const RevealStep next = NextRevealStep(text, textPos, lineStart, wrapMetrics());
  if (next.kind != RevealStep::Kind::Char) {
    // The end of the text and a pause mark both wait; a mark costs a step of its own.
    waitingForConfirm = 1;
    charTimer = 0;
    // At the end of the text textPos stays put, so atEnd holds at the confirm and the box closes;
    // stepping past a pause mark lets revealing resume after the confirm.
    if (next.kind == RevealStep::Kind::Pause) textPos = next.at;
    return;
  }
  textPos = next.at;
  if (next.rowBreak != RevealStep::Break::None) rowBreak();
  appendChar(next.bytes);
  charTimer = 0;
}

void C_serihu::draw() {
  const float sx = static_cast<float>(x - g_scrollX);
  const float sy = static_cast<float>(y - g_scrollY);
  if (showBackdrop) {
    plat::SetBlendMode(plat::Blend::None, 0);
    plat::FillBox(-1, kLayout.bandTop, plat::kScreenW + 1, plat::kScreenH + 1,
                  plat::MakeColour(0, 0, 0));
  }
  plat::SetBlendMode(plat::Blend::Alpha, alpha);
  plat::DrawRotaPicture(sx, sy, 1.0f, 0.0f, pic, true);
  if (ui::RecordingLayout()) {
    const double left = sx - box_layout::kCellW / 2, top = sy - box_layout::kCellH / 2;
    for (const box_layout::Rect* r : {&box_layout::kBox, &box_layout::kPlate}) {
      if (r == &box_layout::kPlate && speakerName.empty()) continue;
      ui::NoteLayout(ui::LayoutBox::Kind::Panel,
                     {left + r->x, top + r->y, left + r->x + r->w, top + r->y + r->h},
                     r == &box_layout::kBox ? "dialogue box" : "name plate");
    }
  }
  plat::DrawRotaPicture(static_cast<float>(x - g_scrollX + kLayout.iconDx),
                        static_cast<float>(y - g_scrollY + kLayout.iconDy), 1.0f, 0.0f, iconPic,
                        true);
  if (!speakerName.empty()) {
    drawGlyphText(speakerName, 1, x - g_scrollX + kLayout.nameDx, y - g_scrollY + kLayout.nameDy,
                  kLayout.nameSize);
  }
  // The marker and the text rows are drawn without alpha blending, so they stay opaque whatever
  // alpha the box has.
  plat::SetBlendMode(plat::Blend::None, 0);
  // blinkTimer runs 0 to 39, so the marker shows for frames 20 to 39 of each period; a confirm
  // resets it to 0 and hides the marker.
  if (blinkTimer >= kLayout.blinkShownFrom) {
    plat::DrawRotaPicture(static_cast<float>(x - g_scrollX + kLayout.markerDx),
                          static_cast<float>(y - g_scrollY + kLayout.markerDy), 1.0f, 0.0f,
                          g_itemPics[kLayout.markerCell], true);
  }
  for (const Slot& s : lines) {
    if (s.text.empty()) continue;
    drawGlyphText(s.text, 1, x + textOffsetX - g_scrollX,
                  y + textOffsetY + (s.row * fontSize) * lineSpacing - g_scrollY, fontSize);
  }
}
