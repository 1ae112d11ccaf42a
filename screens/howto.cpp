#include "screens/howto.h"

#include "app/assets.h"
#include "app/input.h"
#include "app/text.h"
#include "platform/encoding.h"
#include "platform/video.h"
#include "screens/kconf.h"
#include "screens/quit_ask.h"

namespace {

enum class Sheet { Chara, Select };

struct Move {
  const char* name;  // text keys
  const char* keys;
  Sheet sheet;
  int cell;
  double scale;
};

// Each move's picture is the game's own: the boy in that move, the pause menu, a door.
const Move kMoves[] = {
    {"howto.walk", "howto.walk.keys", Sheet::Chara, 0, 0.4},
    {"howto.dash", "howto.dash.keys", Sheet::Chara, 3, 0.4},
    {"howto.jump", "howto.jump.keys", Sheet::Chara, 6, 0.4},
    {"howto.crouch", "howto.crouch.keys", Sheet::Chara, 7, 0.4},
    {"howto.slide", "howto.slide.keys", Sheet::Chara, 12, 0.4},
    {"howto.dive", "howto.dive.keys", Sheet::Chara, 13, 0.4},
    {"howto.wallkick", "howto.wallkick.keys", Sheet::Chara, 9, 0.4},
    {"howto.pause", "howto.pause.keys", Sheet::Select, 0, 0.16},
    {"howto.door", "howto.door.keys", Sheet::Chara, 55, 0.36},
};

struct HowtoTable {
  int drawOrder = 1;  // in front of the menus (2), behind the fades (0)
  int left = 16, top = 8, right = 496, bottom = 376;
  double titleTop = 14.0;
  // One move a row: its picture, its name in the sprite font, its keys.
  double firstRowTop = 44.0, rowPitch = 32.0;
  double pictureX = 48.0, pictureDy = 14.0;
  double nameLeft = 76.0, nameDy = 14.0;
  double keysLeft = 232.0, keysDy = 13.0;
  double hintLeft = 232.0, hintTop = 352.0;
  double assistsLeft = 28.0,
         assistsTop = 332.0;  // under the moves: the assists, where to find them
  plat::Colour keysColour = 0xFFE08A;
  plat::Colour hintColour = 0xB9BEDD;
};
constexpr HowtoTable kHowto;

struct Token {
  const char* mark;
  int action;
};
const Token kTokens[] = {{"{L}", ACT_LEFT}, {"{R}", ACT_RIGHT},  {"{U}", ACT_UP},
                         {"{D}", ACT_DOWN}, {"{A}", ACT_ATTACK}, {"{J}", ACT_JUMP},
                         {"{P}", ACT_PAUSE}};

}  // namespace

std::string FillKeys(const std::string& utf8Template) {
  std::string out = utf8Template;
  for (const Token& t : kTokens) {
    const std::string name = "[" + plat::Cp932ToUtf8(keyName(g_actionKey[t.action])) + "]";
    for (size_t at = out.find(t.mark); at != std::string::npos; at = out.find(t.mark, at)) {
      out.replace(at, 3, name);
      at += name.size();
    }
  }
  return out;
}

C_howto::C_howto() {
  name = "howto";
  drawOrder = kHowto.drawOrder;
  ui::SetPageOpen(true);
  // Escape goes back to the menu from the first frame on, not to the quit question.
  ClaimEscape();
}

C_howto::~C_howto() {
  ui::SetPageOpen(false);
}

void C_howto::update() {
  int mx = 0, my = 0;
  const bool clicked = click_.Fresh(&mx, &my);
  if (lifeState >= 2) return;
  ClaimEscape();
  if (ui::Confirm() || ui::Back() || actionCount(ACT_PAUSE) == 1 || clicked) lifeState = 2;
}

void C_howto::draw() {
  ui::Panel(kHowto.left, kHowto.top, kHowto.right, kHowto.bottom);
  ui::LabelCentred(Text("howto.title"), plat::kScreenW / 2.0, kHowto.titleTop);
  const int count = static_cast<int>(sizeof kMoves / sizeof kMoves[0]);
  for (int i = 0; i < count; ++i) {
    const Move& m = kMoves[i];
    const double top = kHowto.firstRowTop + kHowto.rowPitch * i;
    const int pic = m.sheet == Sheet::Chara ? g_charaPics[m.cell] : SelectPics()[m.cell];
    plat::DrawRotaPicture(static_cast<float>(kHowto.pictureX),
                          static_cast<float>(top + kHowto.pictureDy), static_cast<float>(m.scale),
                          0.0f, pic, true);
    ui::Label(Text(m.name), kHowto.nameLeft, top + kHowto.nameDy - 8.4);
    plat::DrawString(static_cast<int>(kHowto.keysLeft), static_cast<int>(top + kHowto.keysDy - 8),
                     plat::Utf8ToCp932(FillKeys(TextUtf8(m.keys))), kHowto.keysColour);
  }
  plat::DrawString(static_cast<int>(kHowto.assistsLeft), static_cast<int>(kHowto.assistsTop),
                   Text("howto.assists"), kHowto.hintColour);
  plat::DrawString(static_cast<int>(kHowto.hintLeft), static_cast<int>(kHowto.hintTop),
                   plat::Utf8ToCp932(FillKeys(TextUtf8("howto.leave"))), kHowto.hintColour);
}
