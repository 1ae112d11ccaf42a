// Entry point of the windowed game: no command-line options; the data folder
// beside the executable becomes the working folder.
#include <filesystem>
#include <system_error>

#include "app/game.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/video.h"

namespace {
// Clock reading taken after the previous frame was presented.
int g_lastFrameTime = 0;
}  // namespace

int main(int, char**) {
  std::error_code ec;
  std::filesystem::current_path(plat::ExecutableDir() + "data", ec);
  if (!plat::Init(plat::InitOptions{})) return -1;
  GameStartup("", "");
  // Frames are paced to 16 ms from the clock reading after the previous present;
  // a slow frame is not made up for.
  while (GameFrame() == FrameResult::Continue) {
    const int wait = 16 - (plat::NowMs() - g_lastFrameTime);
    if (wait > 0) plat::SleepMs(wait);
    g_lastFrameTime = plat::NowMs();
  }
  GameShutdown();
  plat::Shutdown();
  return 0;
}
