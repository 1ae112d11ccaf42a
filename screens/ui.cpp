#include "screens/ui.h"

#include <cmath>

#include "app/assets.h"
#include "app/input.h"
#include "app/input_source.h"
#include "app/text.h"
#include "platform/encoding.h"
#include "platform/video.h"
#include "story/glyph_font.h"

namespace ui {
namespace {

constexpr double kLabelHeight = 1.4;

struct UiTable {
  int leftButton = 1;
  int barCell = 22;  // of the menu sheet
  int choiceBarCell = 23;
  int glassAlpha = 255;  // opaque: nothing under a page shows through
  plat::Colour glass = 0x161B3E, rim = 0xF0E2B6, inner = 0x5C6399;
  double menuLabelSize = 11.0;  // near the generated menus' own labels
  int dimAlpha = 150;
  // Effects of the sound table: erab.wav, kettei.wav, modoru.wav.
  int moveSe = 19, confirmSe = 73, backSe = 74;
  int seVolume = 200;  // as the stage's and the story's effects
};
constexpr UiTable kUi;
bool g_pageOpen = false;

struct LayoutRecord {
  bool on = false;
  std::vector<LayoutBox> boxes;
};
LayoutRecord g_layout;

}  // namespace

void RecordLayout(bool on) {
  g_layout.on = on;
  g_layout.boxes.clear();
}
bool RecordingLayout() {
  return g_layout.on;
}
std::vector<LayoutBox> TakeLayout() {
  std::vector<LayoutBox> out;
  out.swap(g_layout.boxes);
  return out;
}
void NoteLayout(LayoutBox::Kind kind, const menu_layout::Box& box, const std::string& what) {
  if (g_layout.on) g_layout.boxes.push_back({kind, box, what});
}

void SystemText(double left, double top, const std::string& cp932, plat::Colour colour) {
  plat::DrawString(static_cast<int>(left), static_cast<int>(top), cp932, colour);
  if (!g_layout.on) return;
  NoteLayout(LayoutBox::Kind::Text,
             {std::floor(left), std::floor(top),
              std::floor(left) + kSystemCharW * static_cast<double>(cp932.size()),
              std::floor(top) + kSystemLineH},
             plat::Cp932ToUtf8(cp932));
}

void DimScreen(int alpha) {
  plat::SetBlendMode(plat::Blend::Alpha, alpha);
  plat::FillBox(0, 0, plat::kScreenW, plat::kScreenH, plat::MakeColour(0, 0, 0));
  plat::SetBlendMode(plat::Blend::None, 0);
  NoteLayout(LayoutBox::Kind::Layer, {0, 0, plat::kScreenW, plat::kScreenH}, "dimmed");
}

bool PageOpen() {
  return g_pageOpen;
}
void SetPageOpen(bool open) {
  g_pageOpen = open;
}

namespace {

// The arrows and the direction each always means in a menu.
struct Arrow {
  int key;
  int action;
};
constexpr Arrow kArrows[] = {
    {KEY_UP, ACT_UP}, {KEY_DOWN, ACT_DOWN}, {KEY_LEFT, ACT_LEFT}, {KEY_RIGHT, ACT_RIGHT}};

// The action pressed this frame through the assignment (its key or its pad
// button), unless what pressed it is an arrow that means another direction.
bool AssignedFresh(int action) {
  if (actionCount(action) != 1) return false;
  const int key = g_actionKey[action];
  for (const Arrow& a : kArrows) {
    if (a.key == key && a.action != action && g_keyCount[key] == 1) return false;
  }
  return true;
}

bool Direction(int action) {
  for (const Arrow& a : kArrows) {
    if (a.action == action && g_keyCount[a.key] == 1) return true;
  }
  return AssignedFresh(action);
}

}  // namespace

bool Confirm() {
  return g_keyCount[kKeyEnter] == 1 || AssignedFresh(ACT_ATTACK);
}
bool Up() {
  return Direction(ACT_UP);
}
bool Down() {
  return Direction(ACT_DOWN);
}
bool Left() {
  return Direction(ACT_LEFT);
}
bool Right() {
  return Direction(ACT_RIGHT);
}
bool Back() {
  return g_keyCount[KEY_ESCAPE] == 1 || AssignedFresh(ACT_JUMP);
}

void PlayMenuSound(MenuSound sound) {
  const int se = sound == MenuSound::Move      ? kUi.moveSe
                 : sound == MenuSound::Confirm ? kUi.confirmSe
                                               : kUi.backSe;
  PlaySe(kUi.seVolume, se);
}

int MovedTo(int before, int after) {
  if (after != before) PlayMenuSound(MenuSound::Move);
  return after;
}

bool HoverLatch::Moved(int* x, int* y) {
  int mx = 0, my = 0;
  ReadMousePos(&mx, &my);
  const bool moved = seen_ && (mx != x_ || my != y_);
  seen_ = true;
  x_ = mx;
  y_ = my;
  *x = mx;
  *y = my;
  return moved;
}

bool ClickLatch::Fresh(int* x, int* y) {
  const bool now = (ReadMouseButtons() & kUi.leftButton) != 0;
  const bool fresh = now && !down_;
  down_ = now;
  if (fresh) ReadMousePos(x, y);
  return fresh;
}

std::string GlyphText(const std::string& utf8) {
  if (g_lang != Lang::Ja) return plat::Utf8ToCp932(utf8);
  std::string wide;
  for (unsigned char c : utf8) {
    if (c == ' ') {
      wide += "\u3000";
    } else if (c > 0x20 && c < 0x7F) {
      // U+FF01..U+FF5E follow ASCII 0x21..0x7E in order: EF BC 81.. and EF BD 80..
      const unsigned code = 0xFF01u + (c - 0x21u);
      wide += static_cast<char>(0xE0 | (code >> 12));
      wide += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      wide += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      wide += static_cast<char>(c);
    }
  }
  return plat::Utf8ToCp932(wide);
}

void Label(const std::string& cp932, double left, double top, double size, int alpha) {
  if (alpha < 255) plat::SetBlendMode(plat::Blend::Alpha, alpha);
  drawGlyphText(cp932, 1, left, top, size);
  if (alpha < 255) plat::SetBlendMode(plat::Blend::None, 0);
  // The glyphs stand on their middle, 0.7 of the size below the top, and reach
  // about 0.7 of it above and below.
  if (g_layout.on) {
    NoteLayout(LayoutBox::Kind::Text,
               {left, top, left + LabelWidth(cp932, size), top + kLabelHeight * size},
               plat::Cp932ToUtf8(cp932));
  }
}

void MenuLabel(const std::string& cp932, double left, double middle, bool chosen, double size) {
  if (size <= 0.0) size = kUi.menuLabelSize;
  // The glyphs' middle is 0.7 of the size below the top.
  Label(cp932, left, middle - 0.7 * size, size, chosen ? 255 : kUi.dimAlpha);
}

double LabelWidth(const std::string& cp932, double size) {
  return glyphTextWidth(cp932, size);
}

void LabelCentred(const std::string& cp932, double centreX, double top, double size) {
  Label(cp932, centreX - LabelWidth(cp932, size) / 2, top, size);
}

void Panel(int x1, int y1, int x2, int y2) {
  NoteLayout(LayoutBox::Kind::Panel,
             {static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2),
              static_cast<double>(y2)},
             "panel");
  plat::SetBlendMode(plat::Blend::Alpha, kUi.glassAlpha);
  plat::FillBox(x1, y1, x2, y2, kUi.glass);
  plat::SetBlendMode(plat::Blend::None, 0);
  // A cream rim two pixels wide and an inner hairline, as the generated menus have.
  plat::FillBox(x1, y1, x2, y1 + 2, kUi.rim);
  plat::FillBox(x1, y2 - 2, x2, y2, kUi.rim);
  plat::FillBox(x1, y1, x1 + 2, y2, kUi.rim);
  plat::FillBox(x2 - 2, y1, x2, y2, kUi.rim);
  plat::FillBox(x1 + 4, y1 + 4, x2 - 4, y1 + 5, kUi.inner);
  plat::FillBox(x1 + 4, y2 - 5, x2 - 4, y2 - 4, kUi.inner);
  plat::FillBox(x1 + 4, y1 + 4, x1 + 5, y2 - 4, kUi.inner);
  plat::FillBox(x2 - 5, y1 + 4, x2 - 4, y2 - 4, kUi.inner);
}

void Bar(double cx, double cy) {
  // The bar is centred in its cell.
  plat::DrawRotaPicture(static_cast<float>(cx), static_cast<float>(cy), 1.0f, 0.0f,
                        SelectPics()[kUi.barCell], true);
}

void ChoiceBar(double cx, double cy) {
  plat::DrawRotaPicture(static_cast<float>(cx), static_cast<float>(cy), 1.0f, 0.0f,
                        SelectPics()[kUi.choiceBarCell], true);
}

}  // namespace ui
