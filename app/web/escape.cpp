// Escape in the browser: a page has no quitting (closing its tab is the
// player's own), so there is no quit question. Escape goes back, as on the
// pages opened from a menu: a running stage to its pause menu, the pause menu
// into play; elsewhere the screen hears it as it hears any key. The desktop's
// question is screens/quit_ask.cpp; this file takes its place in the browser.
#include "app/globals.h"
#include "app/input.h"
#include "player/kikuo.h"
#include "player/kikuo_table.h"
#include "player/overlay.h"
#include "screens/quit_ask.h"

namespace {

bool g_claimed = false;  // a page wants the next frame's Escape

}  // namespace

bool QuitAskStep() {
  const bool claimed = g_claimed;
  g_claimed = false;
  if (g_keyCount[KEY_ESCAPE] != 1 || claimed) return false;
  if (g_player && g_player->lifeState < 2 && g_stagePhase == kikuo::kPhaseRunning) {
    g_player->pauseNow();
    return true;
  }
  // The scene waits out the frame that took the key, as under the desktop's question.
  return g_stagePhase == kikuo::kPhasePaused && ResumeFromPauseMenu();
}

void QuitAskDraw() {}

bool QuitAskOpen() {
  return false;
}

bool QuitChosen() {
  return false;
}

void QuitAskReset() {
  g_claimed = false;
}

void ClaimEscape() {
  g_claimed = true;
}
