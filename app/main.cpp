// Entry point of the windowed game. The data folder found from the executable's
// place becomes the working folder; saves go there too unless it is read-only (see
// FindGameFolders). Options record the input or replay a recording; without any
// the game reads the platform's input once a frame, through the hold-to-dash
// assist when the player has chosen it.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "app/assets.h"
#include "app/dash_assist.h"
#include "app/frame_pacer.h"
#include "app/game.h"
#include "app/input_record.h"
#include "app/input_script.h"
#include "app/input_source.h"
#include "app/launch.h"
#include "app/options.h"
#include "app/paths.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/video.h"
#include "platform/window.h"

namespace {

struct MainLoopTable {
  int awayWaitMs = 250;  // longest sleep while the window is away
};
constexpr MainLoopTable kLoop;

long long MsSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t)
      .count();
}

int Refuse(const std::string& message) {
  std::fprintf(stderr, "quillomere: %s\n", message.c_str());
  return 2;
}

// Keeps a size or fullscreen the player chose outside the options screen.
class C_windowwatch {
 public:
  void start() { seen_ = plat::CurrentWindowMode(); }
  void check() {
    const plat::WindowMode now = plat::CurrentWindowMode();
    if (now == seen_) return;
    seen_ = now;
    RememberWindowMode(now);
  }

 private:
  plat::WindowMode seen_;
};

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
  g_saveRoot = plat::Utf8ToCp932(folders.save);
  // Said once the display is known to be there: without one, that is all there is to say.
  std::string optionsMessage;
  LoadOptions(&optionsMessage);
  plat::InitOptions init;
  init.fullscreen = g_options.fullscreen;
  // The desktop's size is known only once the display is open: the window is
  // made no larger than it holds.
  init.windowScale = OpeningWindowScale(g_options, 1 << 8);
  if (!plat::Init(init)) return 1;
  std::fputs(optionsMessage.c_str(), stderr);
  g_makeSaveRoot = !folders.save.empty();
  GameStartup("", plat::Utf8ToCp932(folders.save));
  ApplyOptions();
  const long long loadedMs = MsSince(start);

  // Live play goes through the hold-to-dash assist (it passes the input on
  // untouched while the option is off); a replay already holds the taps it made.
  C_liveinput live;
  C_dashassistinput assisted(&live, &g_options.holdToDash);
  C_scriptinput replay(&script, true);
  C_recorder recorder(&recordFile);
  C_inputsource* source =
      opts.replayPath.empty() ? static_cast<C_inputsource*>(&assisted) : &replay;
  std::unique_ptr<C_recordinput> recording;
  if (!opts.recordPath.empty()) {
    recording = std::make_unique<C_recordinput>(source, &recorder);
    source = recording.get();
  }
  const bool sourced = !opts.recordPath.empty() || !opts.replayPath.empty();
  SetInputSource(source);

  C_windowwatch window;
  window.start();
  C_framepacer pacer;
  bool synced = plat::PresentSynced();
  pacer.start(synced, plat::DisplayRefreshHz(), plat::NowMs(), g_options.gameSpeed);
  bool first = true;
  for (bool running = true; running;) {
    if (GameWindowAway()) {
      // The frame that takes the pause press; then nothing runs or draws until
      // the window is back, and the sounds hold still.
      if (PausePressPending() && GameFrame(false) == FrameResult::Quit) break;
      GameShowAway();
      plat::HoldAllSounds(true);
      while (plat::WaitForWindow(kLoop.awayWaitMs), !plat::WindowActive()) {
        if (plat::PumpMessages()) break;
      }
      plat::HoldAllSounds(false);
      if (plat::PumpMessages()) break;
      pacer.start(plat::PresentSynced(), plat::DisplayRefreshHz(), plat::NowMs(),
                  g_options.gameSpeed);
      continue;
    }
    const int steps = pacer.stepsAt(plat::NowMs());
    if (steps == 0) {
      if (plat::PumpMessages()) break;
      plat::PresentAgain();
    }
    for (int i = 0; i < steps && running; ++i)
      running = GameFrame(i == steps - 1) == FrameResult::Continue;
    if (!running) break;
    if (first) {
      // Processor time of all threads so far: on a busy machine it says more than the wall clock.
      const long long cpuMs = static_cast<long long>(std::clock()) * 1000 / CLOCKS_PER_SEC;
      std::fprintf(stderr,
                   "quillomere: assets loaded in %lld ms, first frame presented in %lld ms, "
                   "%lld ms of processor time; %s\n",
                   loadedMs, MsSince(start), cpuMs,
                   synced ? "frames in step with the display" : "frames paced to 16 ms");
      first = false;
    }
    window.check();
    // A change of sync or game speed (the options screen) or of display starts
    // the count afresh.
    if (synced != plat::PresentSynced() || pacer.speed() != g_options.gameSpeed) {
      synced = plat::PresentSynced();
      pacer.start(synced, plat::DisplayRefreshHz(), plat::NowMs(), g_options.gameSpeed);
    }
    plat::SleepMs(pacer.sleepAfter(plat::NowMs()));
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
  }
  SetInputSource(nullptr);
  GameShutdown();
  plat::Shutdown();
  return status;
}
