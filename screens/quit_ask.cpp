#include "screens/quit_ask.h"

#include "app/assets.h"
#include "app/globals.h"
#include "app/input.h"
#include "app/text.h"
#include "platform/video.h"
#include "player/kikuo.h"
#include "player/kikuo_table.h"
#include "player/overlay.h"
#include "screens/menu_layout.h"
#include "screens/ui.h"

namespace {

struct QuitAskTable {
  double x = 256.0, y = 192.0;  // screen centre of the box
  int firstCell = 20;           // of the menu sheet: 20 "quit" chosen, 21 "keep playing"
  double questionTop = 26.0;    // from the cell's top
  double labelSize = 12.0;
  int keepPlaying = 1;
  int dimAlpha = 110;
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
  for (int row = 0; row < 2; ++row) {
    const menu_layout::Box r = menu_layout::RowAt(menu_layout::kQuit, row, kAsk.x, kAsk.y);
    if (mx >= r.x1 && mx <= r.x2 && my >= r.y1 && my < r.y2) return row;
  }
  return -1;
}

void Open() {
  g_ask.open = true;
  g_ask.cursor = kAsk.keepPlaying;
  // A running stage pauses first, so it stands still and silent under the
  // question (with the pause's own sound); elsewhere the menus' sound says it.
  g_ask.resumeOnKeep = false;
  if (g_player && g_stagePhase == kikuo::kPhaseRunning && g_player->lifeState < 2) {
    g_player->pauseNow();
    g_ask.resumeOnKeep = true;
  } else {
    ui::PlayMenuSound(ui::MenuSound::Confirm);
  }
}

void KeepPlaying() {
  ui::PlayMenuSound(ui::MenuSound::Back);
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
  const int before = g_ask.cursor;
  if (ui::Up() || ui::Left()) g_ask.cursor = 0;
  if (ui::Down() || ui::Right()) g_ask.cursor = 1;
  const int under = hovered ? RowAt(hx, hy) : -1;
  if (under >= 0) g_ask.cursor = under;
  g_ask.cursor = ui::MovedTo(before, g_ask.cursor);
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
    if (g_ask.chosen) {
      ui::PlayMenuSound(ui::MenuSound::Confirm);
      g_ask.open = false;
    } else {
      KeepPlaying();
    }
  }
  return true;
}

void QuitAskDraw() {
  if (!g_ask.open) return;
  // Everything under the question is dimmed: it waits, and the box alone answers.
  ui::DimScreen(kAsk.dimAlpha);
  plat::DrawRotaPicture(static_cast<float>(kAsk.x), static_cast<float>(kAsk.y), 1.0f, 0.0f,
                        SelectPics()[kAsk.firstCell + g_ask.cursor], true);
  const menu_layout::Box panel = menu_layout::PanelAt(menu_layout::kQuit, kAsk.x, kAsk.y);
  ui::NoteLayout(ui::LayoutBox::Kind::Panel, panel, "quit question");
  const double top = kAsk.y - menu_layout::kCellH / 2;
  ui::LabelCentred(Text("quit.question"), kAsk.x, top + kAsk.questionTop - kAsk.labelSize);
  const char* items[2] = {"quit.yes", "quit.no"};
  for (int row = 0; row < 2; ++row) {
    const menu_layout::Box r = menu_layout::RowAt(menu_layout::kQuit, row, kAsk.x, kAsk.y);
    ui::Label(Text(items[row]), menu_layout::LabelLeftAt(menu_layout::kQuit, kAsk.x),
              (r.y1 + r.y2) / 2 - 0.7 * kAsk.labelSize);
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
