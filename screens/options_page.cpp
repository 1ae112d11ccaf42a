#include "screens/options_page.h"

#include <algorithm>
#include <string>

#include "app/input.h"
#include "app/options.h"
#include "app/text.h"
#include "platform/encoding.h"
#include "platform/video.h"
#include "screens/howto.h"
#include "screens/quit_ask.h"

namespace {

struct OptionsTable {
  int drawOrder = 1;  // in front of the menus, behind the fades
  int left = 48, top = 16, right = 464, bottom = 368;
  double titleTop = 26.0;
  // The rows share the room between the title and the hint, at most this far apart.
  double firstRowTop = 58.0, roomBottom = 330.0, widestPitch = 32.0;
  double barH = 24.0;
  double barCentreX = 196.0;  // the selection bar behind the label
  double labelInset = 22.0;   // from the bar's left end, clear of its pointer
  double barW = 240.0;
  double valueCentreX = 378.0;
  double hintLeft = 64.0, hintTop = 342.0;
  plat::Colour hintColour = 0xB9BEDD;
  int maxFullWindowScale = 3;  // what the default window (scale 0) opens at, at most
};
constexpr OptionsTable kOpt;

// The window's size as shown and stepped: 1..the largest that fits.
int WindowStep() {
  const int max = MaxWindowScale();
  if (g_options.windowScale <= 0) return std::min(kOpt.maxFullWindowScale, max);
  return std::min(g_options.windowScale, max);
}

std::string OnOff(bool on) {
  return TextUtf8(on ? "options.on" : "options.off");
}

std::string ValueText(OptionId id) {
  switch (id) {
    case OptionId::Music:
      return std::to_string(g_options.musicVolume);
    case OptionId::Effects:
      return std::to_string(g_options.effectsVolume);
    case OptionId::Window:
      return "x" + std::to_string(WindowStep());
    case OptionId::Sync:
      return OnOff(g_options.displaySync);
    case OptionId::Warning:
      return OnOff(g_options.pursuerWarning);
    case OptionId::Language:
      return TextUtf8(g_options.language == Lang::Ja ? "options.lang_ja" : "options.lang_en");
    case OptionId::Speed:
      return std::to_string(g_options.gameSpeed) + "%";
    case OptionId::HoldDash:
      return OnOff(g_options.holdToDash);
    case OptionId::Fullscreen:
      return OnOff(g_options.fullscreen);
    case OptionId::Scaling:
      return TextUtf8(g_options.wholeMultiples ? "options.scaling_whole" : "options.scaling_fit");
    case OptionId::Leave:
      break;
  }
  return "";
}

}  // namespace

C_options::C_options() : rows_(TargetOptionRows()) {
  name = "options";
  drawOrder = kOpt.drawOrder;
  ui::SetPageOpen(true);
  // Escape goes back to the menu from the first frame on, not to the quit question.
  ClaimEscape();
}

C_options::~C_options() {
  // Left by any way at all (quitting, the window closed): what was chosen is kept.
  if (unsaved_) SaveOptions();
  ui::SetPageOpen(false);
}

double C_options::rowPitch() const {
  const double room = (kOpt.roomBottom - kOpt.firstRowTop) / std::max(1, rowCount());
  return std::min(kOpt.widestPitch, room);
}

double C_options::rowTop(int row) const {
  return kOpt.firstRowTop + rowPitch() * row;
}

int C_options::rowAt(int mx, int my) const {
  if (mx < kOpt.left || mx > kOpt.right) return -1;
  for (int row = 0; row < rowCount(); ++row) {
    const double mid = rowTop(row) + rowPitch() / 2;
    if (my >= mid - kOpt.barH / 2 && my < mid + kOpt.barH / 2) return row;
  }
  return -1;
}

int C_options::rowOf(OptionId id) const {
  for (int row = 0; row < rowCount(); ++row)
    if (rows_.rows[row].id == id) return row;
  return -1;
}

void C_options::change(int row, int step) {
  switch (rows_.rows[row].id) {
    case OptionId::Music:
      g_options.musicVolume = std::clamp(g_options.musicVolume + step, 0, kMaxVolume);
      break;
    case OptionId::Effects:
      g_options.effectsVolume = std::clamp(g_options.effectsVolume + step, 0, kMaxVolume);
      break;
    case OptionId::Window:
      // Whole multiples that fit; the ends do not wrap.
      g_options.windowScale = std::clamp(WindowStep() + step, 1, MaxWindowScale());
      break;
    case OptionId::Sync:
      g_options.displaySync = !g_options.displaySync;
      break;
    case OptionId::Warning:
      g_options.pursuerWarning = !g_options.pursuerWarning;
      break;
    case OptionId::Language:
      g_options.language = g_options.language == Lang::Ja ? Lang::En : Lang::Ja;
      break;
    case OptionId::Speed:
      // Right is faster; the ends do not wrap.
      g_options.gameSpeed =
          std::clamp(g_options.gameSpeed + step * kGameSpeedStep, kGameSpeedMin, kGameSpeedFull);
      break;
    case OptionId::HoldDash:
      g_options.holdToDash = !g_options.holdToDash;
      break;
    case OptionId::Fullscreen:
      g_options.fullscreen = !g_options.fullscreen;
      break;
    case OptionId::Scaling:
      g_options.wholeMultiples = !g_options.wholeMultiples;
      break;
    case OptionId::Leave:
      return;
  }
  unsaved_ = true;
  ApplyOptions();
  // Heard at the level now set: the effects' own row plays a sample of them.
  ui::PlayMenuSound(rows_.rows[row].id == OptionId::Effects ? ui::MenuSound::Confirm
                                                            : ui::MenuSound::Move);
}

void C_options::leave() {
  ui::PlayMenuSound(ui::MenuSound::Back);
  unsaved_ = false;
  SaveOptions();
  lifeState = 2;
}

void C_options::update() {
  int mx = 0, my = 0, hx = 0, hy = 0;
  const bool clicked = click_.Fresh(&mx, &my);
  const bool hovered = hover_.Moved(&hx, &hy);
  if (lifeState >= 2) return;
  ClaimEscape();
  const int last = rowCount() - 1;
  const int before = cursor;
  if (ui::Up() && cursor > 0) --cursor;
  if (ui::Down() && cursor < last) ++cursor;
  const int under = hovered ? rowAt(hx, hy) : -1;
  if (under >= 0) cursor = under;
  cursor = ui::MovedTo(before, cursor);
  const bool leaveRow = rows_.rows[cursor].id == OptionId::Leave;
  if (ui::Left()) change(cursor, -1);
  if (ui::Right()) change(cursor, +1);
  const int clickedRow = clicked ? rowAt(mx, my) : -1;
  if (clickedRow >= 0) {
    cursor = clickedRow;
    // A click on the right half steps up, on the left half down (volumes, sizes).
    if (rows_.rows[cursor].id == OptionId::Leave)
      leave();
    else
      change(cursor, mx >= plat::kScreenW / 2 ? +1 : -1);
    return;
  }
  if (ui::Back() || (ui::Confirm() && leaveRow)) {
    leave();
  } else if (ui::Confirm()) {
    change(cursor, +1);
  }
}

void C_options::draw() {
  ui::Panel(kOpt.left, kOpt.top, kOpt.right, kOpt.bottom);
  ui::LabelCentred(Text("options.title"), plat::kScreenW / 2.0, kOpt.titleTop);
  const double labelLeft = kOpt.barCentreX - kOpt.barW / 2 + kOpt.labelInset;
  for (int row = 0; row < rowCount(); ++row) {
    const double mid = rowTop(row) + rowPitch() / 2;
    if (row == cursor) ui::Bar(kOpt.barCentreX, mid);
    ui::Label(Text(rows_.rows[row].label), labelLeft, mid - 8.4);
    const std::string value = ValueText(rows_.rows[row].id);
    if (value.empty()) continue;
    // Arrows say the value steps with left and right.
    const std::string shown = row == cursor ? "<" + value + ">" : value;
    ui::LabelCentred(ui::GlyphText(shown), kOpt.valueCentreX, mid - 8.4);
  }
  ui::SystemText(kOpt.hintLeft, kOpt.hintTop, plat::Utf8ToCp932(FillKeys(TextUtf8("options.hint"))),
                 kOpt.hintColour);
}
