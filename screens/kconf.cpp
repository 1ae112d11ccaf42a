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

namespace {

struct KconfTable {
  double x = 256.0, y = 192.0, halfW = 128.0, halfH = 176.0;  // panel 128..384 x 16..368
  int updateOrder = 10;
  int rowHeight = 32;
  int rows = 12;
  int firstActionRow = 1, lastActionRow = 8;
  int resetRow = 9, saveRow = 10;
  int titleScene = 0;
  int helpX = 5;
  int helpY[3] = {10, 28, 46};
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
const char* const kPadDirections[] = {"kconf.pad_down", "kconf.pad_left", "kconf.pad_right",
                                      "kconf.pad_up"};
const char* const kHelpIdle[] = {"kconf.help_idle.1", "kconf.help_idle.2", "kconf.help_idle.3"};
const char* const kHelpCapture[] = {"kconf.help_capture.1", "kconf.help_capture.2",
                                    "kconf.help_capture.3"};

// The names in both languages, made once; index 0 Japanese, 1 English.
int LangIndex() {
  return g_lang == Lang::Ja ? 0 : 1;
}
constexpr Lang kLangs[] = {Lang::Ja, Lang::En};

std::string TableText(const char* key, Lang lang) {
  return plat::Utf8ToCp932(TextUtf8(key, lang));
}

const std::array<std::string, kKeyCount>& KeyNames() {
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
      for (int bit = 4; bit < kKconf.namedPadBits; ++bit) {
        n[l].push_back(button.substr(0, at) + std::to_string(bit - 3) + button.substr(at + 2));
      }
    }
    return n;
  }();
  return names[LangIndex()];
}

const std::string& HelpLine(bool idle, int line) {
  static const auto convert = [](const char* const* src, Lang lang) {
    return std::array<std::string, 3>{TableText(src[0], lang), TableText(src[1], lang),
                                      TableText(src[2], lang)};
  };
  static const std::array<std::string, 3> lines[2][2] = {
      {convert(kHelpCapture, Lang::Ja), convert(kHelpIdle, Lang::Ja)},
      {convert(kHelpCapture, Lang::En), convert(kHelpIdle, Lang::En)}};
  return lines[LangIndex()][idle ? 1 : 0][static_cast<size_t>(line)];
}

const std::string kNoName;

}  // namespace

const std::string& keyName(int code) {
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
  pic = KconfPics()[0];
}

int C_kconf::rowAt(int mx, int my) const {
  if (mx < x - halfW || mx > x + halfW || my < y - halfH || my > y + halfH) return -1;
  return static_cast<int>((my - (y - halfH)) / kKconf.rowHeight);
}

void C_kconf::capture(int action) {
  const int mask = ReadPadBits();
  for (int b = 0; b < kKconf.capturablePadBits; ++b) {
    if ((mask >> b) & 1) {
      g_actionPad[action] = b;
      break;
    }
  }
  unsigned char held[kKeyCount] = {};
  ReadHeldKeys(held);
  // Keys without a name (function keys, Escape, Enter, ...) cannot be shown, so never bound.
  for (int k = 0; k < kKeyCount; ++k) {
    if (held[k] && !keyName(k).empty()) {
      g_actionKey[action] = k;
      break;
    }
  }
}

void C_kconf::update() {
  if (leaving == 1) return;
  const bool down = (ReadMouseButtons() & kKconf.leftButton) != 0;
  if (down && clickLatch == 0) {
    int mx = 0, my = 0;
    ReadMousePos(&mx, &my);
    const int row = rowAt(mx, my);
    if (row >= 0) {
      cursorRow = row;
      if (row < kKconf.rows) pic = KconfPics()[row];
    }
    clickLatch = 1;  // also outside the panel: one press, one selection
  }
  if (!down && clickLatch == 1) clickLatch = 0;

  if (cursorRow >= kKconf.firstActionRow && cursorRow <= kKconf.lastActionRow) {
    capture(kRowAction[cursorRow - kKconf.firstActionRow]);
  } else if (cursorRow == kKconf.resetRow) {
    DefaultKeyConfig();
    cursorRow = 0;
  } else if (cursorRow == kKconf.saveRow) {
    SaveKeyConfig();
    leaving = 1;
    AddBack(new C_feedout(kKconf.titleScene, 0));
  }
}

void C_kconf::draw() {
  C_chara::draw();
  const plat::Colour white = plat::MakeColour(255, 255, 255);
  const plat::Colour black = plat::MakeColour(0, 0, 0);
  for (int line = 0; line < 3; ++line)
    plat::DrawString(kKconf.helpX, kKconf.helpY[line], HelpLine(cursorRow == 0, line), white);
  const double top = y - halfH + kKconf.listTop;
  for (int k = 0; k < kKconf.lastActionRow; ++k) {
    const int action = kRowAction[k];
    const int rowY = static_cast<int>(top + kKconf.rowHeight * k);
    plat::DrawString(static_cast<int>(x + kKconf.padNameDx), rowY, padName(g_actionPad[action]),
                     black);
    plat::DrawString(static_cast<int>(x + kKconf.keyNameDx), rowY, keyName(g_actionKey[action]),
                     black);
  }
}
