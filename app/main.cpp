// Entry point of the windowed game: no command-line options. The data folder
// found from the executable's place becomes the working folder; saves go there
// too unless it is read-only (see FindGameFolders).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/assets.h"
#include "app/game.h"
#include "app/paths.h"
#include "platform/clock.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/video.h"

namespace {
// Clock reading taken after the previous frame was presented.
int g_lastFrameTime = 0;

long long MsSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t)
      .count();
}
}  // namespace

int main(int, char**) {
  // Start-up is timed from here, the same way the headless runner reports it.
  const auto start = std::chrono::steady_clock::now();
  GameFolders folders = FindGameFolders(plat::ExecutableDir());
  // The game's own file names are CP932; a folder that does not survive the
  // round trip cannot be named by them.
  const std::string saveRoot = plat::Utf8ToCp932(folders.save);
  if (plat::Cp932ToUtf8(saveRoot) != folders.save) {
    std::fprintf(stderr,
                 "quillomere: cannot keep saves in %s (its name cannot be written in CP932)\n",
                 folders.save.c_str());
    folders.save.clear();
  }
  std::error_code ec;
  std::filesystem::current_path(folders.data, ec);
  // The files decode on other cores while the window and the renderer open.
  PrefetchAssetFiles();
  if (!plat::Init(plat::InitOptions{})) return -1;
  g_makeSaveRoot = !folders.save.empty();
  GameStartup("", plat::Utf8ToCp932(folders.save));
  const long long loadedMs = MsSince(start);
  bool first = true;
  // Frames are paced to 16 ms from the clock reading after the previous present;
  // a slow frame is not made up for.
  while (GameFrame() == FrameResult::Continue) {
    if (first) {
      std::fprintf(stderr,
                   "quillomere: assets loaded in %lld ms, first frame presented in %lld ms\n",
                   loadedMs, MsSince(start));
      first = false;
    }
    const int wait = 16 - (plat::NowMs() - g_lastFrameTime);
    if (wait > 0) plat::SleepMs(wait);
    g_lastFrameTime = plat::NowMs();
  }
  GameShutdown();
  plat::Shutdown();
  return 0;
}
