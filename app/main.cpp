// Entry point of the windowed game. The data folder found from the executable's
// place becomes the working folder; saves go there too unless it is read-only (see
// FindGameFolders). Options record the input or replay a recording; without any
// the game reads the platform's input directly as it always has.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "app/assets.h"
#include "app/game.h"
#include "app/input_record.h"
#include "app/input_script.h"
#include "app/input_source.h"
#include "app/launch.h"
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

int Refuse(const std::string& message) {
  std::fprintf(stderr, "quillomere: %s\n", message.c_str());
  return 2;
}

// Record and replay files are named relative to the folder the game was started
// from, so they are opened before the game moves into its data folder.
bool ReadScript(const std::string& path, C_inputscript* script, std::string* error) {
  std::error_code ec;
  std::string text;
  if (!std::filesystem::is_regular_file(path, ec) ||
      !plat::ReadWholeFile(plat::Utf8ToCp932(path), &text)) {
    *error = "cannot read input script " + path;
    return false;
  }
  if (!script->parse(text, error)) {
    *error = path + ": " + *error;
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Start-up is timed from here, the same way the headless runner reports it.
  const auto start = std::chrono::steady_clock::now();
  LaunchOptions opts;
  std::string error;
  if (!ParseLaunchArgs(std::vector<std::string>(argv + 1, argv + argc), &opts, &error))
    return Refuse(error);
  if (opts.help) {
    std::fputs(LaunchUsage(), stdout);
    return 0;
  }
  C_inputscript script;
  if (!opts.replayPath.empty() && !ReadScript(opts.replayPath, &script, &error))
    return Refuse(error);
  std::ofstream recordFile;
  if (!opts.recordPath.empty()) {
    recordFile.open(opts.recordPath, std::ios::binary | std::ios::trunc);
    if (!recordFile) return Refuse("cannot write recording " + opts.recordPath);
  }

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

  C_liveinput live;
  C_scriptinput replay(&script, true);
  C_recorder recorder(&recordFile);
  C_inputsource* source = opts.replayPath.empty() ? static_cast<C_inputsource*>(&live) : &replay;
  std::unique_ptr<C_recordinput> recording;
  if (!opts.recordPath.empty()) {
    recording = std::make_unique<C_recordinput>(source, &recorder);
    source = recording.get();
  }
  const bool sourced = !opts.recordPath.empty() || !opts.replayPath.empty();
  if (sourced) SetInputSource(source);

  bool first = true;
  // Frames are paced to 16 ms from the clock reading after the previous present;
  // a slow frame is not made up for.
  while (GameFrame() == FrameResult::Continue) {
    if (first) {
      // Processor time of all threads so far: on a busy machine it says more than the wall clock.
      const long long cpuMs = static_cast<long long>(std::clock()) * 1000 / CLOCKS_PER_SEC;
      std::fprintf(stderr,
                   "quillomere: assets loaded in %lld ms, first frame presented in %lld ms, "
                   "%lld ms of processor time\n",
                   loadedMs, MsSince(start), cpuMs);
      first = false;
    }
    const int wait = 16 - (plat::NowMs() - g_lastFrameTime);
    if (wait > 0) plat::SleepMs(wait);
    g_lastFrameTime = plat::NowMs();
  }

  int status = 0;
  if (sourced) {
    const std::string end = EndStateText(InputFramesTaken());
    std::fprintf(stderr, "quillomere: end: %s\n", end.c_str());
    if (!opts.recordPath.empty()) {
      recorder.finish("end: " + end);
      if (!recorder.good()) {
        std::fprintf(stderr, "quillomere: cannot write recording %s\n", opts.recordPath.c_str());
        status = 1;
      }
    }
    SetInputSource(nullptr);
  }
  GameShutdown();
  plat::Shutdown();
  return status;
}
