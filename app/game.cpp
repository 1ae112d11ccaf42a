#include "app/game.h"

#include <cstdio>

#include "app/assets.h"
#include "app/globals.h"
#include "app/input.h"
#include "app/input_source.h"
#include "app/main_loop.h"
#include "app/paths.h"
#include "app/run_assists.h"
#include "platform/input.h"
#include "platform/video.h"
#include "platform/window.h"
#include "player/kikuo.h"
#include "screens/notice.h"
#include "screens/quit_ask.h"
#include "story/glyph_font.h"
#include "story/script.h"
#include "world/map.h"
#include "world/obj.h"
#include "world/scene.h"

namespace {
constexpr int kStartLife = 128;

bool g_windowAway = false;  // as GameWindowAway last found it

// What a fresh start leaves in the globals that no scene load sets.
void ResetPlayState() {
  g_screenShake = 0.0;
  g_life = g_lifeMax = kStartLife;
  g_timeLeft = g_destroyCount = g_exitBit = 0;
}
}  // namespace

void GameStartup(const std::string& dataRoot, const std::string& saveRoot) {
  g_dataRoot = dataRoot;
  g_saveRoot = saveRoot;
  g_windowAway = false;
  LoadAssetTables();
  buildGlyphMap();
  ResetPlayState();
  LoadKeyConfig();
  FillSceneTable();
  LoadStoryScripts();
  QuitAskReset();
  NoticeReset();
}

FrameResult GameFrame(bool present) {
  if (plat::PumpMessages()) return FrameResult::Quit;
  if (!plat::ClearScreen()) return FrameResult::Quit;
  GameStep();
  // A replay's watcher leaves with Escape at once: there is no run of theirs to lose.
  if (QuitChosen() || LiveEscapeHeld()) return FrameResult::Quit;
  plat::EndInputFrame();
  if (present) plat::Present();
  return FrameResult::Continue;
}

void GameStep() {
  TakeFrameInput();
  NoteRunAssists();
  ReadKeyboard();
  ReadPad();
  // Escape's question holds the scene still but keeps it on screen under the box.
  if (QuitAskStep()) {
    if (g_mainState == 1) DrawAll();
    NoticeDraw();
    QuitAskDraw();
    return;
  }
  switch (g_mainState) {
    case 0:
      LoadScene();
      g_mainState = 1;
      break;
    case 1:
      UpdateAll();
      DrawAll();
      RetireObjects();
      break;
    case 2:
      UnloadScene();
      g_mainState = 0;
      break;
    default:
      break;
  }
  NoticeStep();
  NoticeDraw();
}

bool GameWindowAway() {
  const bool away = !plat::WindowActive();
  // Once as the window goes: a stage that runs on unseen is a run lost.
  if (away && !g_windowAway && g_player && g_mainState == 1 && g_stagePhase == 0)
    PressPauseNextFrame();
  g_windowAway = away;
  return away;
}

void GameShowAway() {
  DrawAwayBanner();
  plat::PresentAgain();
}

void GameShutdown() {
  for (C_obj* o : g_objList) {
    if (o != &g_mapObject && o != &g_haikeiObject) delete o;
  }
  g_objList.clear();
}

void GameRestart(int scene) {
  GameShutdown();
  StopMusic();
  ResetPlayState();
  for (auto& c : g_keyCount) c = 0;
  for (auto& c : g_padCount) c = 0;
  g_mainState = 0;
  g_sceneNo = scene;
  QuitAskReset();
  NoticeReset();
}

std::string EndStateText(int frames) {
  std::string s = "frames=" + std::to_string(frames) + " scene=" + std::to_string(g_sceneNo) +
                  " mainState=" + std::to_string(g_mainState) +
                  " stagePhase=" + std::to_string(g_stagePhase) +
                  " exitBit=" + std::to_string(g_exitBit) + " player=";
  if (!g_player) return s + "none";
  char xy[64];
  std::snprintf(xy, sizeof xy, "%.17g,%.17g", g_player->x, g_player->y);
  return s + xy;
}
