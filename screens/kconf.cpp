#include "screens/kconf.h"

#include <array>
#include <vector>

#include "app/assets.h"
#include "app/globals.h"
#include "app/input.h"
#include "app/input_source.h"
#include "app/main_loop.h"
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

struct KeyLabel {
  int code;
  const char* utf8;
};
const KeyLabel kKeyLabels[] = {
    {2, "1"},   {3, "2"},       {4, "3"},         {5, "4"},       {6, "5"},       {7, "6"},
    {8, "7"},   {9, "8"},       {10, "9"},        {11, "0"},      {12, "-"},      {16, "Q"},
    {17, "W"},  {18, "E"},      {19, "R"},        {20, "T"},      {21, "Y"},      {22, "U"},
    {23, "I"},  {24, "O"},      {25, "P"},        {26, "["},      {27, "]"},      {30, "A"},
    {31, "S"},  {32, "D"},      {33, "F"},        {34, "G"},      {35, "H"},      {36, "J"},
    {37, "K"},  {38, "L"},      {39, "+"},        {43, "_"},      {44, "Z"},      {45, "X"},
    {46, "C"},  {47, "V"},      {48, "B"},        {49, "N"},      {50, "M"},      {51, "<"},
    {52, ">"},  {53, "?"},      {57, "スペース"}, {125, "\\"},    {144, "^"},     {145, "@"},
    {146, "*"}, {200, "↑キー"}, {203, "←キー"},   {205, "→キー"}, {208, "↓キー"},
};
const char* const kPadDirections[] = {"↓パッド", "←パッド", "→パッド", "↑パッド"};
const char* const kHelpIdle[] = {"設定する項目を", "マウスでクリッ", "クして下さい"};
const char* const kHelpCapture[] = {"割り当てるキー", "またはボタンを", "押してください"};

const std::array<std::string, kKeyCount>& KeyNames() {
  static const std::array<std::string, kKeyCount> names = [] {
    std::array<std::string, kKeyCount> n;
    for (const KeyLabel& k : kKeyLabels) n[static_cast<size_t>(k.code)] = plat::Utf8ToCp932(k.utf8);
    return n;
  }();
  return names;
}

const std::vector<std::string>& PadNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const char* d : kPadDirections) n.push_back(plat::Utf8ToCp932(d));
    for (int bit = 4; bit < kKconf.namedPadBits; ++bit)
      n.push_back(std::to_string(bit - 3) + plat::Utf8ToCp932("ボタン"));
    return n;
  }();
  return names;
}

const std::string& HelpLine(bool idle, int line) {
  static const auto convert = [](const char* const* src) {
    return std::array<std::string, 3>{plat::Utf8ToCp932(src[0]), plat::Utf8ToCp932(src[1]),
                                      plat::Utf8ToCp932(src[2])};
  };
  static const std::array<std::string, 3> idleLines = convert(kHelpIdle);
  static const std::array<std::string, 3> captureLines = convert(kHelpCapture);
  return (idle ? idleLines : captureLines)[static_cast<size_t>(line)];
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
  pic = g_kconfPics[0];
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
      if (row < kKconf.rows) pic = g_kconfPics[row];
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
