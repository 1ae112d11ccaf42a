#include "app/game.h"

#include "app/assets.h"
#include "app/globals.h"
#include "app/input.h"
#include "app/main_loop.h"
#include "app/paths.h"
#include "platform/video.h"
#include "world/map.h"
#include "world/obj.h"
#include "world/scene.h"

namespace {
constexpr int kStartLife = 128;
}

void GameStartup(const std::string& dataRoot, const std::string& saveRoot) {
  g_dataRoot = dataRoot;
  g_saveRoot = saveRoot;
  LoadAssetTables();
  g_screenShake = 0.0;
  g_life = g_lifeMax = kStartLife;
  g_timeLeft = g_destroyCount = g_exitBit = 0;
  LoadKeyConfig();
  FillSceneTable();
}

FrameResult GameFrame() {
  if (plat::PumpMessages()) return FrameResult::Quit;
  if (!plat::ClearScreen()) return FrameResult::Quit;
  ReadKeyboard();
  ReadPad();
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
  if (g_keyCount[KEY_ESCAPE] != 0) return FrameResult::Quit;
  plat::Present();
  return FrameResult::Continue;
}

void GameShutdown() {
  for (C_obj* o : g_objList) {
    if (o != &g_mapObject && o != &g_haikeiObject) delete o;
  }
  g_objList.clear();
}
