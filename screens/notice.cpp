#include "screens/notice.h"

#include <cstdio>

#include "app/text.h"
#include "platform/encoding.h"
#include "platform/video.h"
#include "screens/ui.h"

namespace {

struct NoticeTable {
  // At the top, clear of every menu; over the life bar and clock for a moment.
  int left = 56, top = 6, right = 456, bottom = 46;
  double textTop = 17.0;
  // On the title, between the subtitle and the menu, as wide as its text.
  int titleTop = 138, titleBottom = 172, titlePadX = 16;
  double titleTextTop = 147.0;
  // The away banner: the picture dimmed, a box in the middle.
  int dimAlpha = 140;
  int awayLeft = 176, awayTop = 170, awayRight = 336, awayBottom = 214;
  double awayTextTop = 183.0;
};
constexpr NoticeTable kNotice;

struct NoticeState {
  std::string key;
  int framesLeft = 0;
  NoticeSpot spot = NoticeSpot::Top;
};
NoticeState g_notice;

}  // namespace

void ShowNotice(const char* textKey, int frames, NoticeSpot spot) {
  g_notice.key = textKey;
  g_notice.framesLeft = frames;
  g_notice.spot = spot;
}

void NoticeStep() {
  if (g_notice.framesLeft > 0 && --g_notice.framesLeft == 0) g_notice.key.clear();
}

void NoticeDraw() {
  if (g_notice.key.empty()) return;
  const std::string text = ui::GlyphText(TextUtf8(g_notice.key.c_str()));
  if (g_notice.spot == NoticeSpot::UnderTitle) {
    const int half = static_cast<int>(ui::LabelWidth(text) / 2) + kNotice.titlePadX;
    ui::Panel(plat::kScreenW / 2 - half, kNotice.titleTop, plat::kScreenW / 2 + half,
              kNotice.titleBottom);
    ui::LabelCentred(text, plat::kScreenW / 2.0, kNotice.titleTextTop);
    return;
  }
  ui::Panel(kNotice.left, kNotice.top, kNotice.right, kNotice.bottom);
  ui::LabelCentred(text, plat::kScreenW / 2.0, kNotice.textTop);
}

void DrawAwayBanner() {
  ui::DimScreen(kNotice.dimAlpha);
  ui::Panel(kNotice.awayLeft, kNotice.awayTop, kNotice.awayRight, kNotice.awayBottom);
  ui::LabelCentred(Text("away.paused"), plat::kScreenW / 2.0, kNotice.awayTextTop);
}

const std::string& NoticeShown() {
  return g_notice.key;
}

void NoticeReset() {
  g_notice = NoticeState{};
}

void ReportSaveFailure(const std::string& fileName) {
  std::fprintf(stderr, "quillomere: cannot save %s\n", plat::Cp932ToUtf8(fileName).c_str());
  ShowNotice("msg.save_failed_screen");
}
