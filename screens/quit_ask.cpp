#include "screens/quit_ask.h"

#include "app/assets.h"
#include "app/globals.h"
#include "app/input.h"
#include "app/text.h"
#include "platform/video.h"
#include "player/kikuo.h"
#include "player/kikuo_table.h"
#include "player/overlay.h"
#include "screens/ui.h"

namespace {

struct QuitAskTable {
  double x = 256.0, y = 192.0;  // screen centre of the box
  int firstCell = 20;           // of the menu sheet: 20 "quit" chosen, 21 "keep playing"
  double questionTop = 26.0;    // from the cell's top
  double firstItemTop = 56.0, itemPitch = 30.0, itemH = 26.0;
  double labelLeft = 50.0;
  double itemLeft = 26.0, itemRight = 230.0;  // the rows' clickable span in the cell
  int keepPlaying = 1;
  double cellW = 256.0, cellH = 128.0;
};
constexpr QuitAskTable kAsk;

struct QuitAskState {
  bool open = false;
  bool chosen = false;
  bool claimed = false;
  // Opened by Escape from running play: keeping on goes back into play, not to
  // the pause menu the question stood on.
  bool resumeOnKeep = false;
  int cursor = kAsk.keepPlaying;
  ui::ClickLatch click;
  ui::HoverLatch hover;
};
QuitAskState g_ask;

// The row at a screen point, or -1.
int RowAt(int mx, int my) {
  const double left = kAsk.x - kAsk.cellW / 2, top = kAsk.y - kAsk.cellH / 2;
  if (mx < left + kAsk.itemLeft || mx > left + kAsk.itemRight) return -1;
  for (int row = 0; row < 2; ++row) {
    const double rowTop = top + kAsk.firstItemTop + kAsk.itemPitch * row;
    if (my >= rowTop && my < rowTop + kAsk.itemH) return row;
  }
  return -1;
}

void Open() {
  g_ask.open = true;
  g_ask.cursor = kAsk.keepPlaying;
  // A running stage pauses first, so it stands still and silent under the question.
  g_ask.resumeOnKeep = false;
  if (g_player && g_stagePhase == kikuo::kPhaseRunning && g_player->lifeState < 2) {
    g_player->pauseNow();
    g_ask.resumeOnKeep = true;
  }
}

void KeepPlaying() {
  g_ask.open = false;
  if (g_ask.resumeOnKeep) ResumeFromPauseMenu();
  g_ask.resumeOnKeep = false;
}

}  // namespace

bool QuitAskStep() {
  const bool claimed = g_ask.claimed;
  g_ask.claimed = false;
  int mx = 0, my = 0, hx = 0, hy = 0;
  const bool clicked = g_ask.click.Fresh(&mx, &my);
  const bool hovered = g_ask.hover.Moved(&hx, &hy);
  if (!g_ask.open) {
    if (g_keyCount[KEY_ESCAPE] != 1 || claimed) return false;
    Open();
    return true;
  }
  if (g_keyCount[KEY_ESCAPE] == 1) {  // Escape again: the game goes on
    KeepPlaying();
    return true;
  }
  if (ui::Up() || ui::Left()) g_ask.cursor = 0;
  if (ui::Down() || ui::Right()) g_ask.cursor = 1;
  const int under = hovered ? RowAt(hx, hy) : -1;
  if (under >= 0) g_ask.cursor = under;
  bool answer = ui::Confirm();
  if (clicked) {
    const int row = RowAt(mx, my);
    if (row >= 0) {
      g_ask.cursor = row;
      answer = true;
    }
  }
  if (answer) {
    g_ask.chosen = g_ask.cursor != kAsk.keepPlaying;
    if (g_ask.chosen)
      g_ask.open = false;
    else
      KeepPlaying();
  }
  return true;
}

void QuitAskDraw() {
  if (!g_ask.open) return;
  plat::DrawRotaPicture(static_cast<float>(kAsk.x), static_cast<float>(kAsk.y), 1.0f, 0.0f,
                        SelectPics()[kAsk.firstCell + g_ask.cursor], true);
  const double left = kAsk.x - kAsk.cellW / 2, top = kAsk.y - kAsk.cellH / 2;
  ui::LabelCentred(Text("quit.question"), kAsk.x, top + kAsk.questionTop - 12.0);
  const char* items[2] = {"quit.yes", "quit.no"};
  for (int row = 0; row < 2; ++row) {
    const double rowTop = top + kAsk.firstItemTop + kAsk.itemPitch * row;
    ui::Label(Text(items[row]), left + kAsk.labelLeft, rowTop + kAsk.itemH / 2 - 0.7 * 12.0);
  }
}

bool QuitAskOpen() {
  return g_ask.open;
}

bool QuitChosen() {
  return g_ask.chosen;
}

void QuitAskReset() {
  g_ask = QuitAskState{};
}

void ClaimEscape() {
  g_ask.claimed = true;
}
