/*
 * Runs the key configuration screen, a panel where each action gets one pad bit and one keyboard
 * key, with rows to reset the defaults and to save and leave. Each update checks, in order, a
 * fresh mouse press, then a pending wait for input, then Escape, then cursor moves. A chosen
 * action row sets waiting, and later updates pass the next fresh pad bit or named key to capture,
 * which swaps it with any action that already held it. The names of keys and pad bits come from
 * tables built once for both languages. Saving sets leaving, which freezes the screen while a fade
 * goes back to the title.
 */
#include "screens/kconf.h"

#include <array>
#include <vector>

#include "app/assets.h"
#include "app/globals.h"
#include "app/input.h"
#include "app/input_source.h"
#include "app/main_loop.h"
#include "app/text.h"
#include "platform/encoding.h"
#include "platform/video.h"
#include "screens/fades.h"
#include "screens/howto.h"
#include "screens/quit_ask.h"
#include "screens/ui.h"

namespace {

struct KconfTable {
  double x = 256.0, y = 192.0, halfW = 128.0, halfH = 176.0;  // panel 128..384 x 16..368
  int updateOrder = 10;
  int rowHeight = 32;
  int rows = 12;
  // Row 0 is the heading; rows 1 to 8 carry the actions of kRowAction, row 9 resets and row 10
  // saves.
  int firstActionRow = 1, lastActionRow = 8;
  int resetRow = 9, saveRow = 10;
  int titleScene = 0;
  int helpX = 5;
  int helpY[5] = {10, 28, 46, 64, 90};
  // The chosen cell's frame: the pad cell then the key cell, from the row's top.
  int cellLeft[2] = {226, 306}, cellRight[2] = {306, 382};
  // Measured from a row's top, the cells span 3 to 29 px down, and their outer 3 px are drawn in
  // the rim colour.
  int cellTop = 3, cellBottom = 29, frame = 3;
  plat::Colour chosenFill = 0xFFD766, waitFill = 0xF0A050, rimColour = 0x8A4A12;
  int waitBlink = 16;
  double listTop = 40.0, padNameDx = -24.0, keyNameDx = 56.0;
  int leftButton = 1;
  // Bits 16 and up have no pad counter: an action bound to one could never fire,
  // so the capture only takes the bits the game can read.
  int capturablePadBits = kPadBits;
  int namedPadBits = 32;
};
constexpr KconfTable kKconf;

// Action carried by each panel row 1..8.
constexpr int kRowAction[] = {ACT_UP,     ACT_RIGHT, ACT_DOWN,  ACT_LEFT,
                              ACT_ATTACK, ACT_JUMP,  ACT_PAUSE, ACT_SPARE};

// Keys shown by their own sign; the others by a text of the table.
struct KeyLabel {
  int code;
  const char* sign;  // or nullptr
  const char* key;   // text key when there is no sign
};
// Codes missing from this table keep an empty name, which keyName returns and capture refuses.
const KeyLabel kKeyLabels[] = {
    {2, "1", nullptr},
    {3, "2", nullptr},
    {4, "3", nullptr},
    {5, "4", nullptr},
    {6, "5", nullptr},
    {7, "6", nullptr},
    {8, "7", nullptr},
    {9, "8", nullptr},
    {10, "9", nullptr},
    {11, "0", nullptr},
    {12, "-", nullptr},
    {16, "Q", nullptr},
    {17, "W", nullptr},
    {18, "E", nullptr},
    {19, "R", nullptr},
    {20, "T", nullptr},
    {21, "Y", nullptr},
    {22, "U", nullptr},
    {23, "I", nullptr},
    {24, "O", nullptr},
    {25, "P", nullptr},
    {26, "[", nullptr},
    {27, "]", nullptr},
    {30, "A", nullptr},
    {31, "S", nullptr},
    {32, "D", nullptr},
    {33, "F", nullptr},
    {34, "G", nullptr},
    {35, "H", nullptr},
    {36, "J", nullptr},
    {37, "K", nullptr},
    {38, "L", nullptr},
    {39, "+", nullptr},
    {43, "_", nullptr},
    {44, "Z", nullptr},
    {45, "X", nullptr},
    {46, "C", nullptr},
    {47, "V", nullptr},
    {48, "B", nullptr},
    {49, "N", nullptr},
    {50, "M", nullptr},
    {51, "<", nullptr},
    {52, ">", nullptr},
    {53, "?", nullptr},
    {57, nullptr, "kconf.key_space"},
    {125, "\\", nullptr},
    {144, "^", nullptr},
    {145, "@", nullptr},
    {146, "*", nullptr},
    {200, nullptr, "kconf.key_up"},
    {203, nullptr, "kconf.key_left"},
    {205, nullptr, "kconf.key_right"},
    {208, nullptr, "kconf.key_down"},
};
// Names of pad bits 0 to 3, in that order; bits 4 and up become numbered buttons.
const char* const kPadDirections[] = {"kconf.pad_down", "kconf.pad_left", "kconf.pad_right",
                                      "kconf.pad_up"};
constexpr int kHelpLines = 5;
const char* const kHelpIdle[kHelpLines] = {"kconf.idle1", "kconf.idle2", "kconf.idle3",
                                           "kconf.idle4", "kconf.back"};
// The wait shows four lines; draw skips the null fifth one.
const char* const kHelpWaiting[kHelpLines] = {"kconf.capture1", "kconf.capture2", "kconf.capture3",
                                              "kconf.cancel", nullptr};

// The names in both languages, made once; index 0 Japanese, 1 English.
int LangIndex() {
  return g_lang == Lang::Ja ? 0 : 1;
}
constexpr Lang kLangs[] = {Lang::Ja, Lang::En};

std::string TableText(const char* key, Lang lang) {
  return plat::Utf8ToCp932(TextUtf8(key, lang));
}

const std::array<std::string, kKeyCount>& KeyNames() {
  // Both languages are built on the first call and kept, so a change of g_lang just picks the
  // other array without a rebuild.
  static const std::array<std::array<std::string, kKeyCount>, 2> names = [] {
    std::array<std::array<std::string, kKeyCount>, 2> n;
    for (int l = 0; l < 2; ++l) {
      for (const KeyLabel& k : kKeyLabels) {
        n[l][static_cast<size_t>(k.code)] =
            k.sign != nullptr ? plat::Utf8ToCp932(k.sign) : TableText(k.key, kLangs[l]);
      }
    }
    return n;
  }();
  return names[LangIndex()];
}

const std::vector<std::string>& PadNames() {
  static const std::array<std::vector<std::string>, 2> names = [] {
    std::array<std::vector<std::string>, 2> n;
    for (int l = 0; l < 2; ++l) {
      for (const char* d : kPadDirections) n[l].push_back(TableText(d, kLangs[l]));
      const std::string button = TableText("kconf.button", kLangs[l]);
      const size_t at = button.find("%d");
      // The button text's %d becomes bit minus 3: bit 4 is button 1 and bit 31 is button 28, which
      // makes 32 names in all.
      for (int bit = 4; bit < kKconf.namedPadBits; ++bit) {
        n[l].push_back(button.substr(0, at) + std::to_string(bit - 3) + button.substr(at + 2));
      }
    }
    return n;
  }();
  return names[LangIndex()];
}

const std::string kNoName;

}  // namespace

const std::string& keyName(int code) {
  // Out-of-range codes return the shared empty string, the same as an unnamed key.
  if (code < 0 || code >= kKeyCount) return kNoName;
  return KeyNames()[static_cast<size_t>(code)];
}

const std::string& padName(int bit) {
  if (bit < 0 || bit >= static_cast<int>(PadNames().size())) return kNoName;
  return PadNames()[static_cast<size_t>(bit)];
}

C_kconf::C_kconf() {
  x = kKconf.x;
  y = kKconf.y;
  halfW = kKconf.halfW;
  halfH = kKconf.halfH;
  updateOrder = kKconf.updateOrder;
  drawOrder = 0;
  name = "kconf";
  pic = KconfPics()[cursorRow];
}

int C_kconf::rowAt(int mx, int my) const {
  // Returns -1 outside the panel, otherwise the 32 px band under the point: with the panel's top
  // at 16, my = 100 gives (100 - 16) / 32 = 2, the row of ACT_RIGHT.
  if (mx < x - halfW || mx > x + halfW || my < y - halfH || my > y + halfH) return -1;
  return static_cast<int>((my - (y - halfH)) / kKconf.rowHeight);
}

void AssignPad(int action, int bit) {
  for (int a = 0; a < kActionCount; ++a) {
    // Swaps instead of duplicating: if jump holds bit 4 and attack holds bit 5, giving jump bit 5
    // hands attack bit 4.
    if (a != action && g_actionPad[a] == bit) g_actionPad[a] = g_actionPad[action];
  }
  g_actionPad[action] = bit;
}

void AssignKey(int action, int key) {
  for (int a = 0; a < kActionCount; ++a) {
    if (a != action && g_actionKey[a] == key) g_actionKey[a] = g_actionKey[action];
  }
  g_actionKey[action] = key;
}

bool C_kconf::capture(int action, int freshPad) {
  bool taken = false;
  // A key wait skips the pad; a pad wait or a click wait takes the lowest fresh bit below
  // capturablePadBits.
  if (waiting != kWaitKey) {
    for (int b = 0; b < kKconf.capturablePadBits; ++b) {
      if ((freshPad >> b) & 1) {
        AssignPad(action, b);
        taken = true;
        break;
      }
    }
  }
  // A click wait (kWaitAny) goes on to the keys, so a pad bit and a key pressed in the same frame
  // are both bound.
  if (waiting == kWaitPad) return taken;
  // Keys without a name (function keys, Escape, Enter, ...) cannot be shown, so never bound.
  for (int k = 0; k < kKeyCount; ++k) {
    // Only keys whose count is 1, the same test update uses for Escape, and that have a name are
    // taken; the lowest such code wins.
    if (g_keyCount[k] == 1 && !keyName(k).empty()) {
      AssignKey(action, k);
      return true;
    }
  }
  return taken;
}

void C_kconf::chooseRow(int row) {
  if (row >= kKconf.firstActionRow && row <= kKconf.lastActionRow) {
    // Column 0 waits for the pad and column 1 for a key; because update's branches exclude each
    // other, the capture starts on the next update.
    waiting = cursorCol == 0 ? kWaitPad : kWaitKey;
  } else if (row == kKconf.resetRow) {
    DefaultKeyConfig();
  } else if (row == kKconf.saveRow) {
    SaveKeyConfig();
    // leaving makes every later update return at once, so nothing changes while the fade runs.
    leaving = 1;
    AddBack(new C_feedout(kKconf.titleScene, 0));
  }
}

void C_kconf::update() {
  if (leaving == 1) return;
  // Escape is this screen's own: it cancels a wait, or goes back to the title.
  ClaimEscape();
  int hx = 0, hy = 0;
  const bool hovered = hover_.Moved(&hx, &hy);
  const int mask = ReadPadBits();
  // These are the bits down now but not last frame: last 0b0100 and now 0b0110 give 0b0010, so a
  // held button is taken only once.
  const int freshPad = mask & ~lastPad;
  lastPad = mask;
  const bool down = (ReadMouseButtons() & kKconf.leftButton) != 0;
  // A new left press overrides every other input in this frame and cancels any wait, even when the
  // press lands outside the panel.
  if (down && clickLatch == 0) {
    int mx = 0, my = 0;
    ReadMousePos(&mx, &my);
    const int row = rowAt(mx, my);
    clickLatch = 1;  // also outside the panel: one press, one selection
    waiting = kNotWaiting;
    if (row >= kKconf.firstActionRow && row <= kKconf.saveRow) {
      ui::PlayMenuSound(ui::MenuSound::Confirm);
      cursorRow = row;
      if (row <= kKconf.lastActionRow)
        waiting = kWaitAny;  // a click waits for a button and a key alike
      else
        chooseRow(row);
    }
  } else if (waiting != kNotWaiting) {
    const int action = kRowAction[cursorRow - kKconf.firstActionRow];
    if (g_keyCount[KEY_ESCAPE] == 1) {
      ui::PlayMenuSound(ui::MenuSound::Back);
      waiting = kNotWaiting;
    } else if (capture(action, freshPad)) {
      ui::PlayMenuSound(ui::MenuSound::Confirm);
      waiting = kNotWaiting;
    } else if (waiting == kWaitKey && freshPad != 0) {
      ui::PlayMenuSound(ui::MenuSound::Back);
      waiting = kNotWaiting;  // a pad cannot give a key: its press cancels
    }
  } else if (g_keyCount[KEY_ESCAPE] == 1) {
    ui::PlayMenuSound(ui::MenuSound::Back);
    chooseRow(kKconf.saveRow);  // back, keeping what was changed
  } else {
    // Row and column are folded into one number (row 3, column 1 gives 7), so a change in either
    // changes the value passed to MovedTo.
    const int before = cursorRow * 2 + cursorCol;
    if (ui::Up() && cursorRow > kKconf.firstActionRow) --cursorRow;
    if (ui::Down() && cursorRow < kKconf.saveRow) ++cursorRow;
    if (ui::Left()) cursorCol = 0;
    if (ui::Right()) cursorCol = 1;
    if (hovered && !down) hoverAt(hx, hy);  // a drag with the button held selects nothing
    ui::MovedTo(before, cursorRow * 2 + cursorCol);
    if (ui::Confirm()) {
      ui::PlayMenuSound(ui::MenuSound::Confirm);
      chooseRow(cursorRow);
    }
  }
  // The latch clears only after the button is released, so one held press selects once.
  if (!down) clickLatch = 0;
  // The panel picture follows the chosen row.
  if (cursorRow < kKconf.rows) pic = KconfPics()[cursorRow];
  // blinkTick runs only while waiting and starts again from 0 for each wait.
  blinkTick = waiting == kNotWaiting ? 0 : blinkTick + 1;
}

void C_kconf::hoverAt(int mx, int my) {
  const int row = rowAt(mx, my);
  // Rows 0 and 11 and points outside the panel change nothing; a point inside neither cell keeps
  // the current column.
  if (row < kKconf.firstActionRow || row > kKconf.saveRow) return;
  cursorRow = row;
  for (int col = 0; col < 2; ++col) {
    if (mx >= kKconf.cellLeft[col] && mx < kKconf.cellRight[col]) cursorCol = col;
  }
}

void C_kconf::draw() {
  C_chara::draw();
  ui::NoteLayout(ui::LayoutBox::Kind::Panel, {x - halfW, y - halfH, x + halfW, y + halfH},
                 "key panel");
  const plat::Colour white = plat::MakeColour(255, 255, 255);
  const plat::Colour black = plat::MakeColour(0, 0, 0);
  const bool idle = waiting == kNotWaiting;
  for (int line = 0; line < kHelpLines; ++line) {
    const char* key = idle ? kHelpIdle[line] : kHelpWaiting[line];
    if (key == nullptr) continue;
    ui::SystemText(kKconf.helpX, kKconf.helpY[line], plat::Utf8ToCp932(FillKeys(TextUtf8(key))),
                   white);
  }
  // The cell is filled before the names are written, so the names stay on top.
  drawChosenCell();
  const double top = y - halfH + kKconf.listTop;
  // Row k's names sit 40 + 32k px below the panel's top: with the top at 16, the first action is
  // at y 56, its pad name at x 232 and its key name at x 312.
  for (int k = 0; k < kKconf.lastActionRow; ++k) {
    const int action = kRowAction[k];
    const int rowY = static_cast<int>(top + kKconf.rowHeight * k);
    ui::SystemText(x + kKconf.padNameDx, rowY, padName(g_actionPad[action]), black);
    ui::SystemText(x + kKconf.keyNameDx, rowY, keyName(g_actionKey[action]), black);
  }
}

void C_kconf::drawChosenCell() const {
  // The chosen cell filled in gold under its name, in a darker rim; while waiting
  // it blinks in orange (both cells for a click's wait).
  if (cursorRow < kKconf.firstActionRow || cursorRow > kKconf.lastActionRow) return;
  // With waitBlink 16, the cell shows for frames 0 to 15 of a wait, hides for 16 to 31, and so on.
  if (waiting != kNotWaiting && (blinkTick / kKconf.waitBlink) % 2 == 1) return;
  // Row 1's top is 16 + 32 = 48, so its cells run from y 51 to y 77.
  const int rowTop = static_cast<int>(y - halfH) + kKconf.rowHeight * cursorRow;
  const plat::Colour fill = waiting == kNotWaiting ? kKconf.chosenFill : kKconf.waitFill;
  for (int col = 0; col < 2; ++col) {
    // A click wait lights both cells, a pad or key wait lights its own column, and with no wait
    // the cursor's column is lit.
    const bool chosen = waiting == kWaitAny || col == (waiting == kWaitPad   ? 0
                                                       : waiting == kWaitKey ? 1
                                                                             : cursorCol);
    if (!chosen) continue;
    const int l = kKconf.cellLeft[col], r = kKconf.cellRight[col];
    const int t = rowTop + kKconf.cellTop, b = rowTop + kKconf.cellBottom, f = kKconf.frame;
    // The whole box is filled in the rim colour, then the inner box, inset by frame, covers it and
    // leaves a 3 px rim.
    plat::FillBox(l, t, r, b, kKconf.rimColour);
    plat::FillBox(l + f, t + f, r - f, b - f, fill);
  }
}
