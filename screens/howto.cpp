#include "screens/howto.h"

#include "app/assets.h"
#include "app/input.h"
#include "app/text.h"
#include "platform/encoding.h"
#include "platform/video.h"
#include "screens/kconf.h"
#include "screens/quit_ask.h"

namespace {

enum class Sheet { Chara, Select, Item, Wide };

struct Picture {
  Sheet sheet;
  int cell;  // < 0: none
  double scale;
};

// Each row's picture is the game's own: the boy in that move, the pause menu, a
// door, the dialogue box; the pursuer and her badge, the clock, the boy hurt.
struct Move {
  const char* name;  // text keys
  const char* keys;
  Picture picture;
};
const Move kMoves[] = {
    {"howto.walk", "howto.walk.keys", {Sheet::Chara, 0, 0.34}},
    {"howto.dash", "howto.dash.keys", {Sheet::Chara, 3, 0.34}},
    {"howto.jump", "howto.jump.keys", {Sheet::Chara, 6, 0.34}},
    {"howto.crouch", "howto.crouch.keys", {Sheet::Chara, 7, 0.34}},
    {"howto.slide", "howto.slide.keys", {Sheet::Chara, 12, 0.34}},
    {"howto.dive", "howto.dive.keys", {Sheet::Chara, 13, 0.34}},
    {"howto.wallkick", "howto.wallkick.keys", {Sheet::Chara, 9, 0.34}},
    {"howto.pause", "howto.pause.keys", {Sheet::Select, 0, 0.14}},
    {"howto.door", "howto.door.keys", {Sheet::Chara, 55, 0.3}},
    {"howto.story", "howto.story.keys", {Sheet::Wide, 1, 0.1}},
};

// The goal, one idea a row: a heading and two lines beside its pictures.
struct Rule {
  const char* heading;
  const char* lines[2];
  Picture picture;
  Picture beside;
};
const Rule kRules[] = {
    {"howto.goal.chase",
     {"howto.goal.chase1", "howto.goal.chase2"},
     {Sheet::Chara, 33, 0.5},
     {Sheet::Item, 176, 0.9}},
    {"howto.goal.doors",
     {"howto.goal.doors1", "howto.goal.doors2"},
     {Sheet::Chara, 55, 0.5},
     {Sheet::Chara, -1, 0}},
    {"howto.goal.clock",
     {"howto.goal.clock1", "howto.goal.clock2"},
     {Sheet::Chara, 56, 0.62},
     {Sheet::Chara, -1, 0}},
    {"howto.goal.life",
     {"howto.goal.life1", "howto.goal.life2"},
     {Sheet::Chara, 11, 0.5},
     {Sheet::Chara, -1, 0}},
    {"howto.goal.score",
     {"howto.goal.score1", "howto.goal.score2"},
     {Sheet::Chara, 63, 0.62},
     {Sheet::Chara, -1, 0}},
};

struct HowtoTable {
  int drawOrder = 1;  // in front of the menus (2), behind the fades (0)
  int left = 16, top = 8, right = 496, bottom = 376;
  double titleTop = 14.0;
  double pageRight = 484.0;  // "1/2"
  // The moves: one a row, its picture, its name in the sprite font, its keys.
  double firstRowTop = 40.0, rowPitch = 28.0;
  double pictureX = 48.0, pictureDy = 13.0;
  double nameLeft = 76.0, nameDy = 13.0;
  double keysLeft = 232.0, keysDy = 12.0;
  // The goal: a heading and two lines a row, the pictures at the left.
  double firstRuleTop = 40.0, rulePitch = 61.0;
  double ruleX = 50.0, ruleDy = 28.0, besideDx = 22.0, besideDy = -12.0;
  double headingLeft = 92.0, lineTop = 20.0, linePitch = 16.0;
  double hintLeft = 40.0, hintTop = 352.0;
  double assistsLeft = 40.0,
         assistsTop = 330.0;  // under the moves: the assists, where to find them
  plat::Colour keysColour = 0xFFE08A;
  plat::Colour lineColour = 0xF2F0FA;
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

int PictureHandle(const Picture& p) {
  switch (p.sheet) {
    case Sheet::Chara:
      return g_charaPics[p.cell];
    case Sheet::Select:
      return SelectPics()[p.cell];
    case Sheet::Item:
      return g_itemPics[p.cell];
    case Sheet::Wide:
      return g_widePics[p.cell];
  }
  return -1;
}

void DrawPicture(const Picture& p, double x, double y) {
  if (p.cell < 0) return;
  plat::DrawRotaPicture(static_cast<float>(x), static_cast<float>(y), static_cast<float>(p.scale),
                        0.0f, PictureHandle(p), true);
}

// Default-font text with its keys filled in.
void Line(const char* key, double left, double top, plat::Colour colour) {
  ui::SystemText(left, top, plat::Utf8ToCp932(FillKeys(TextUtf8(key))), colour);
}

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
  if (ui::Back() || actionCount(ACT_PAUSE) == 1) {
    ui::PlayMenuSound(ui::MenuSound::Back);
    lifeState = 2;
    return;
  }
  const int before = page;
  if (ui::Left() && page > kGoalPage) --page;
  if (ui::Right() && page < kMovesPage) ++page;
  page = ui::MovedTo(before, page);
  // Confirm or a click reads on: the goal, then the moves, then back to the menu.
  if (!ui::Confirm() && !clicked) return;
  if (page < kMovesPage) {
    ++page;
    ui::PlayMenuSound(ui::MenuSound::Move);
  } else {
    ui::PlayMenuSound(ui::MenuSound::Back);
    lifeState = 2;
  }
}

void C_howto::draw() {
  ui::Panel(kHowto.left, kHowto.top, kHowto.right, kHowto.bottom);
  ui::LabelCentred(Text(page == kGoalPage ? "howto.goal.title" : "howto.title"),
                   plat::kScreenW / 2.0, kHowto.titleTop);
  const std::string pages = ui::GlyphText(std::to_string(page + 1) + "/" + std::to_string(kPages));
  ui::Label(pages, kHowto.pageRight - ui::LabelWidth(pages), kHowto.titleTop);
  if (page == kGoalPage)
    drawGoal();
  else
    drawMoves();
  Line(page == kGoalPage ? "howto.hint.goal" : "howto.hint.moves", kHowto.hintLeft, kHowto.hintTop,
       kHowto.hintColour);
}

void C_howto::drawGoal() const {
  for (size_t i = 0; i < sizeof kRules / sizeof kRules[0]; ++i) {
    const Rule& r = kRules[i];
    const double top = kHowto.firstRuleTop + kHowto.rulePitch * static_cast<double>(i);
    DrawPicture(r.picture, kHowto.ruleX, top + kHowto.ruleDy);
    DrawPicture(r.beside, kHowto.ruleX + kHowto.besideDx, top + kHowto.ruleDy + kHowto.besideDy);
    ui::Label(Text(r.heading), kHowto.headingLeft, top);
    for (int l = 0; l < 2; ++l) {
      Line(r.lines[l], kHowto.headingLeft, top + kHowto.lineTop + kHowto.linePitch * l,
           kHowto.lineColour);
    }
  }
}

void C_howto::drawMoves() const {
  for (size_t i = 0; i < sizeof kMoves / sizeof kMoves[0]; ++i) {
    const Move& m = kMoves[i];
    const double top = kHowto.firstRowTop + kHowto.rowPitch * static_cast<double>(i);
    DrawPicture(m.picture, kHowto.pictureX, top + kHowto.pictureDy);
    ui::Label(Text(m.name), kHowto.nameLeft, top + kHowto.nameDy - 8.4);
    Line(m.keys, kHowto.keysLeft, top + kHowto.keysDy - 8, kHowto.keysColour);
  }
  Line("howto.assists", kHowto.assistsLeft, kHowto.assistsTop, kHowto.hintColour);
}
