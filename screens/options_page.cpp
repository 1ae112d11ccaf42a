#include "screens/options_page.h"

#include <algorithm>
#include <string>

#include "app/input.h"
#include "app/options.h"
#include "app/text.h"
#include "platform/encoding.h"
#include "platform/video.h"
#include "screens/howto.h"

namespace {

struct OptionsTable {
  int drawOrder = 1;  // in front of the menus, behind the fades
  int left = 48, top = 36, right = 464, bottom = 348;
  double titleTop = 46.0;
  double firstRowTop = 82.0, rowPitch = 25.0, rowH = 24.0;
  double labelLeft = 88.0;
  double barCentreX = 196.0;  // the selection bar behind the label
  double valueCentreX = 378.0;
  double hintLeft = 64.0, hintTop = 318.0;
  plat::Colour hintColour = 0xB9BEDD;
  int maxFullWindowScale = 3;  // what the default window (scale 0) opens at, at most
};
constexpr OptionsTable kOpt;

const char* const kRowLabels[C_options::kRows] = {
    "options.music",    "options.effects", "options.window",   "options.sync", "options.warning",
    "options.language", "options.speed",   "options.holddash", "options.leave"};

// The window size as shown and stepped: 1..max, then fullscreen as max + 1.
int WindowStep() {
  const int max = MaxWindowScale();
  if (g_options.fullscreen) return max + 1;
  if (g_options.windowScale <= 0) return std::min(kOpt.maxFullWindowScale, max);
  return std::min(g_options.windowScale, max);
}

std::string OnOff(bool on) {
  return TextUtf8(on ? "options.on" : "options.off");
}

std::string ValueText(int row) {
  switch (row) {
    case C_options::kMusic:
      return std::to_string(g_options.musicVolume);
    case C_options::kEffects:
      return std::to_string(g_options.effectsVolume);
    case C_options::kWindow:
      if (g_options.fullscreen) return TextUtf8("options.fullscreen");
      return "x" + std::to_string(WindowStep());
    case C_options::kSync:
      return OnOff(g_options.displaySync);
    case C_options::kWarning:
      return OnOff(g_options.pursuerWarning);
    case C_options::kLanguage:
      return TextUtf8(g_options.language == Lang::Ja ? "options.lang_ja" : "options.lang_en");
    case C_options::kSpeed:
      return std::to_string(g_options.gameSpeed) + "%";
    case C_options::kHoldDash:
      return OnOff(g_options.holdToDash);
    default:
      return "";
  }
}

}  // namespace

C_options::C_options() {
  name = "options";
  drawOrder = kOpt.drawOrder;
  ui::SetPageOpen(true);
}

C_options::~C_options() {
  ui::SetPageOpen(false);
}

int C_options::rowAt(int mx, int my) const {
  if (mx < kOpt.left || mx > kOpt.right) return -1;
  for (int row = 0; row < kRows; ++row) {
    const double top = kOpt.firstRowTop + kOpt.rowPitch * row;
    if (my >= top && my < top + kOpt.rowH) return row;
  }
  return -1;
}

void C_options::change(int row, int step) {
  switch (row) {
    case kMusic:
      g_options.musicVolume = std::clamp(g_options.musicVolume + step, 0, kMaxVolume);
      break;
    case kEffects:
      g_options.effectsVolume = std::clamp(g_options.effectsVolume + step, 0, kMaxVolume);
      break;
    case kWindow: {
      // Whole multiples that fit, then fullscreen; the ends do not wrap.
      const int max = MaxWindowScale();
      const int next = std::clamp(WindowStep() + step, 1, max + 1);
      g_options.fullscreen = next > max;
      if (next <= max) g_options.windowScale = next;
      break;
    }
    case kSync:
      g_options.displaySync = !g_options.displaySync;
      break;
    case kWarning:
      g_options.pursuerWarning = !g_options.pursuerWarning;
      break;
    case kLanguage:
      g_options.language = g_options.language == Lang::Ja ? Lang::En : Lang::Ja;
      break;
    case kSpeed:
      // Right is faster; the ends do not wrap.
      g_options.gameSpeed =
          std::clamp(g_options.gameSpeed + step * kGameSpeedStep, kGameSpeedMin, kGameSpeedFull);
      break;
    case kHoldDash:
      g_options.holdToDash = !g_options.holdToDash;
      break;
    default:
      return;
  }
  ApplyOptions();
}

void C_options::leave() {
  SaveOptions();
  lifeState = 2;
}

void C_options::update() {
  int mx = 0, my = 0;
  const bool clicked = click_.Fresh(&mx, &my);
  if (lifeState >= 2) return;
  if (ui::Up() && cursor > 0) --cursor;
  if (ui::Down() && cursor < kRows - 1) ++cursor;
  if (ui::Left()) change(cursor, -1);
  if (ui::Right()) change(cursor, +1);
  const int clickedRow = clicked ? rowAt(mx, my) : -1;
  if (clickedRow >= 0) {
    cursor = clickedRow;
    // A click on the right half steps up, on the left half down (volumes, sizes).
    if (cursor == kLeave)
      leave();
    else
      change(cursor, mx >= plat::kScreenW / 2 ? +1 : -1);
    return;
  }
  if (ui::Confirm()) {
    if (cursor == kLeave)
      leave();
    else
      change(cursor, +1);
  } else if (ui::Back()) {
    leave();
  }
}

void C_options::draw() {
  ui::Panel(kOpt.left, kOpt.top, kOpt.right, kOpt.bottom);
  ui::LabelCentred(Text("options.title"), plat::kScreenW / 2.0, kOpt.titleTop);
  for (int row = 0; row < kRows; ++row) {
    const double mid = kOpt.firstRowTop + kOpt.rowPitch * row + kOpt.rowH / 2;
    if (row == cursor) ui::Bar(kOpt.barCentreX, mid);
    ui::Label(Text(kRowLabels[row]), kOpt.labelLeft, mid - 8.4);
    const std::string value = ValueText(row);
    if (value.empty()) continue;
    // Arrows say the value steps with left and right.
    const std::string shown = row == cursor ? "<" + value + ">" : value;
    ui::LabelCentred(ui::GlyphText(shown), kOpt.valueCentreX, mid - 8.4);
  }
  plat::DrawString(static_cast<int>(kOpt.hintLeft), static_cast<int>(kOpt.hintTop),
                   plat::Utf8ToCp932(FillKeys(TextUtf8("options.hint"))), kOpt.hintColour);
}
