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

namespace {

struct TitleTable {
  double anchorX = 216.0, anchorY = 368.0;  // the best-score label
  int drawOrder = 10;
  int defaultItemCell = 36;  // the blank picture every sprite starts with
  int firstDigitCell = 16;   // digit d is item cell 16 + d
  int labelCell = 63;        // of the character sheet
  int firstMenuCell = 8;     // 8 start highlighted, 9 key configuration highlighted
  int digits = 5;
  double digitsLeft = 50.0, digitPitch = 16.0, digitsRaise = 1.0;
  double menuX = 256.0, menuY = 320.0;
  int startScene = 2;  // "move1", the opening story
  int kconfScene = 11;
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
  if (!plat::WriteFileAtomic(SavePathForWrite(kSaveFile), bytes)) {
    plat::LogPrint(Text("msg.save_failed"));
  }
}

C_title::C_title() {
  x = kTitle.anchorX;
  y = kTitle.anchorY;
  drawOrder = kTitle.drawOrder;
  name = "title";
  g_bestScore = ReadBestScore();
}

void C_title::update() {
  pic = g_itemPics[kTitle.defaultItemCell];
  if (menuPhase == 0) {
    // The first press only opens the menu; it does not also choose.
    if (actionCount(ACT_ATTACK) == 1) {
      menuPhase = 1;
      cursor = 0;
    }
    return;
  }
  if (menuPhase != 1) return;
  if (actionCount(ACT_UP) == 1 && cursor == 1) cursor = 0;
  if (actionCount(ACT_DOWN) == 1 && cursor == 0) cursor = 1;
  pic = SelectPics()[kTitle.firstMenuCell + cursor];
  if (actionCount(ACT_ATTACK) == 1) {
    AddFront(new C_feedout(cursor == 0 ? kTitle.startScene : kTitle.kconfScene, 0));
    StopMusic();
    menuPhase = 2;
    cursor = 0;
  }
}

void C_title::draw() {
  int n = g_bestScore < 0 ? 0 : g_bestScore;
  // Units first, from the right; leading zeros shown, only the last five digits.
  for (int k = 0; k < kTitle.digits; ++k) {
    const double dx = x + kTitle.digitsLeft + kTitle.digitPitch * (kTitle.digits - 1 - k);
    plat::DrawRotaPicture(static_cast<float>(dx - g_scrollX),
                          static_cast<float>(y - kTitle.digitsRaise - g_scrollY), 1.0f, 0.0f,
                          g_itemPics[kTitle.firstDigitCell + n % 10], true);
    n /= 10;
  }
  plat::DrawRotaPicture(static_cast<float>(x - g_scrollX), static_cast<float>(y - g_scrollY),
                        static_cast<float>(scale), 0.0f, g_charaPics[kTitle.labelCell], true);
  plat::DrawRotaPicture(static_cast<float>(kTitle.menuX - g_scrollX),
                        static_cast<float>(kTitle.menuY - g_scrollY), static_cast<float>(scale),
                        0.0f, pic, true);
}
