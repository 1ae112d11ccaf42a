#include "screens/title.h"

#include <cstdint>
#include <string>

#include "app/assets.h"
#include "app/globals.h"
#include "app/input.h"
#include "app/main_loop.h"
#include "app/paths.h"
#include "app/text.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/video.h"
#include "screens/fades.h"
#include "screens/howto.h"
#include "screens/menu_layout.h"
#include "screens/notice.h"
#include "screens/options_page.h"
#include "screens/quit_ask.h"

namespace {

struct TitleTable {
  double anchorX = 216.0, anchorY = 368.0;  // the best-score label
  int drawOrder = 10;
  int defaultItemCell = 36;  // the blank picture every sprite starts with
  int firstDigitCell = 16;   // digit d is item cell 16 + d
  int labelCell = 63;        // of the character sheet
  int firstMenuCell = 12;    // of the menu sheet: 12 + the highlighted row
  int menuRows = 4;
  int digits = 5;
  int bestShownMax = 99999;  // five digits: a larger best shows as this
  double digitsLeft = 50.0, digitPitch = 16.0, digitsRaise = 1.0;
  // The menu fits between the subtitle and the best-score row.
  double menuX = 256.0, menuY = 288.0;
  menu_layout::Box logo{56, 18, 456, 134}, bestRow{176, 356, 340, 382};
  double promptTop = 286.0;
  int blinkPeriod = 60, blinkShown = 40;
  int resetHoldFrames = 180;  // three seconds
  int startScene = 2;         // "move1", the opening story
  int kconfScene = 11;
  int startRow = 0, kconfRow = 1, howtoRow = 2, optionsRow = 3;
};
constexpr TitleTable kTitle;
const char* const kSaveFile = "datasave.dat";
constexpr size_t kScoreBytes = 4;

}  // namespace

int ReadBestScore() {
  std::string bytes;
  if (!plat::ReadWholeFile(SavePath(kSaveFile), &bytes)) return 0;
  // A file cut short by an old crash carries no score we can trust.
  if (bytes.size() < kScoreBytes) return 0;
  std::uint32_t v = 0;
  for (int b = 3; b >= 0; --b)
    v = (v << 8) | static_cast<unsigned char>(bytes[static_cast<size_t>(b)]);
  return static_cast<std::int32_t>(v);
}

void WriteBestScore(int score) {
  const auto v = static_cast<std::uint32_t>(score);
  std::string bytes;
  for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<char>((v >> (8 * b)) & 0xFF));
  if (!plat::WriteFileAtomic(SavePathForWrite(kSaveFile), bytes)) ReportSaveFailure(kSaveFile);
}

C_title::C_title() {
  x = kTitle.anchorX;
  y = kTitle.anchorY;
  drawOrder = kTitle.drawOrder;
  name = "title";
  g_bestScore = ReadBestScore();
}

int C_title::rowAt(int mx, int my) const {
  for (int row = 0; row < kTitle.menuRows; ++row) {
    const menu_layout::Box r =
        menu_layout::RowAt(menu_layout::kTitle, row, kTitle.menuX, kTitle.menuY);
    if (mx >= r.x1 && mx <= r.x2 && my >= r.y1 && my < r.y2) return row;
  }
  return -1;
}

void C_title::update() {
  pic = g_itemPics[kTitle.defaultItemCell];
  ++blink;
  int mx = 0, my = 0, hx = 0, hy = 0;
  const bool clicked = click_.Fresh(&mx, &my);
  const bool hovered = hover_.Moved(&hx, &hy);
  // A way back from an assignment that leaves the menu unusable: both held for
  // three seconds, whatever else they do meanwhile.
  const bool confirmHeld = actionCount(ACT_ATTACK) > 0 || g_keyCount[ui::kKeyEnter] > 0;
  resetHeld = confirmHeld && actionCount(ACT_PAUSE) > 0 ? resetHeld + 1 : 0;
  if (resetHeld == kTitle.resetHoldFrames) {
    DefaultKeyConfig();
    SaveKeyConfig();
    ShowNotice("title.keys_reset", 180, NoticeSpot::UnderTitle);
  }
  if (menuPhase == 0) {
    // The first press only opens the menu; it does not also choose.
    if (ui::Confirm() || ui::Back() || g_keyCount[ui::kKeySpace] == 1 || clicked) {
      menuPhase = 1;
      cursor = 0;
      ui::PlayMenuSound(ui::MenuSound::Confirm);
    }
    return;
  }
  if (menuPhase != 1) return;
  pic = SelectPics()[kTitle.firstMenuCell + cursor];
  if (ui::PageOpen()) return;
  // Back to the prompt (where a quit question does not have Escape first: the browser).
  if (g_keyCount[KEY_ESCAPE] == 1) {
    menuPhase = 0;
    pic = g_itemPics[kTitle.defaultItemCell];
    ui::PlayMenuSound(ui::MenuSound::Back);
    return;
  }
  const int before = cursor;
  if (ui::Up() && cursor > 0) --cursor;
  if (ui::Down() && cursor < kTitle.menuRows - 1) ++cursor;
  const int under = hovered ? rowAt(hx, hy) : -1;
  if (under >= 0) cursor = under;
  const int row = clicked ? rowAt(mx, my) : -1;
  if (row < 0) cursor = ui::MovedTo(before, cursor);
  pic = SelectPics()[kTitle.firstMenuCell + cursor];
  if (row >= 0) {
    cursor = row;
    pic = SelectPics()[kTitle.firstMenuCell + cursor];
    choose();
  } else if (ui::Confirm() && actionCount(ACT_PAUSE) == 0) {
    // With pause held, confirm is the start of the three-second reset, not a choice.
    choose();
  }
}

void C_title::choose() {
  ui::PlayMenuSound(ui::MenuSound::Confirm);
  if (cursor == kTitle.howtoRow) {
    AddFront(new C_howto());
    return;
  }
  if (cursor == kTitle.optionsRow) {
    AddFront(new C_options());
    return;
  }
  AddFront(new C_feedout(cursor == kTitle.startRow ? kTitle.startScene : kTitle.kconfScene, 0));
  StopMusic();
  menuPhase = 2;
  cursor = 0;
}

void C_title::draw() {
  // A page opened from the menu stands alone over the title's picture.
  if (ui::PageOpen()) return;
  int n = g_bestScore < 0                     ? 0
          : g_bestScore > kTitle.bestShownMax ? kTitle.bestShownMax
                                              : g_bestScore;
  // Units first, from the right; leading zeros shown.
  for (int k = 0; k < kTitle.digits; ++k) {
    const double dx = x + kTitle.digitsLeft + kTitle.digitPitch * (kTitle.digits - 1 - k);
    plat::DrawRotaPicture(static_cast<float>(dx - g_scrollX),
                          static_cast<float>(y - kTitle.digitsRaise - g_scrollY), 1.0f, 0.0f,
                          g_itemPics[kTitle.firstDigitCell + n % 10], true);
    n /= 10;
  }
  plat::DrawRotaPicture(static_cast<float>(x - g_scrollX), static_cast<float>(y - g_scrollY),
                        static_cast<float>(scale), 0.0f, g_charaPics[kTitle.labelCell], true);
  // The logo and subtitle of the picture behind, and the best score: kept clear.
  ui::NoteLayout(ui::LayoutBox::Kind::Panel, kTitle.logo, "logo");
  ui::NoteLayout(ui::LayoutBox::Kind::Panel, kTitle.bestRow, "best score");
  // The quit question stands alone over the title: no second highlight under it.
  if (QuitAskOpen() && menuPhase == 1) return;
  plat::DrawRotaPicture(static_cast<float>(kTitle.menuX - g_scrollX),
                        static_cast<float>(kTitle.menuY - g_scrollY), static_cast<float>(scale),
                        0.0f, pic, true);
  if (menuPhase == 1) {
    ui::NoteLayout(ui::LayoutBox::Kind::Panel,
                   menu_layout::PanelAt(menu_layout::kTitle, kTitle.menuX, kTitle.menuY),
                   "title menu");
  }
  if (menuPhase == 0) {
    if (blink % kTitle.blinkPeriod < kTitle.blinkShown) {
      ui::LabelCentred(ui::GlyphText(FillKeys(TextUtf8("title.prompt"))), kTitle.menuX,
                       kTitle.promptTop);
    }
    return;
  }
  if (menuPhase != 1) return;
  // The generated picture leaves the newer rows blank for the player's language.
  const char* labels[] = {"title.howto", "title.options"};
  for (int row = kTitle.howtoRow; row <= kTitle.optionsRow; ++row) {
    const menu_layout::Box r =
        menu_layout::RowAt(menu_layout::kTitle, row, kTitle.menuX, kTitle.menuY);
    ui::MenuLabel(Text(labels[row - kTitle.howtoRow]),
                  menu_layout::LabelLeftAt(menu_layout::kTitle, kTitle.menuX), (r.y1 + r.y2) / 2,
                  row == cursor);
  }
}
