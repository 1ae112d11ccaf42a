// Entry point of the browser build. The page's data package holds the data
// folder at /data; saves live at /saves, kept in the browser's storage. The
// browser calls once for every displayed picture (see platform/web.h); the game
// takes its fixed 60 steps a second from those calls (a share of them at a slower
// game speed, an option).
//
// Options and the language are read from options.txt as on the desktop; without
// it the language is the browser's. A running stage pauses when the page is
// hidden or loses focus, and the game waits until it is back.
//
// Arguments (the page turns ?replay=FILE&scene=N&frames=N&fast=1&fastto=N&trace=1
// into them): --replay FILE plays an input script back from the start of scene
// row N (reading no options, as the headless runner: the same pictures and
// steps), --frames N stops after N steps (default: the script's last frame),
// --fast takes as many steps as fit in each displayed picture (--fast-to N: up
// to step N, then at the game's pace), and --trace collects a line of state and
// the time taken per step. At the end the state is handed to the page for
// comparison with the native runner.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/assets.h"
#include "app/dash_assist.h"
#include "app/fixed_steps.h"
#include "app/game.h"
#include "app/globals.h"
#include "app/input_script.h"
#include "app/input_source.h"
#include "app/options.h"
#include "app/paths.h"
#include "app/text.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/video.h"
#include "platform/web.h"
#include "platform/window.h"
#include "player/kikuo.h"
#include "screens/howto.h"

namespace {

struct WebConfig {
  const char* dataFolder;
  const char* saveFolder;
  double fastBudgetMs;  // --fast: steps taken per displayed picture, by time
};
constexpr WebConfig kWeb = {"/data", "/saves", 12.0};

struct WebRun {
  std::string replayPath;
  int scene = -1;
  int frames = 0;  // 0: no limit (a replay: its script's last frame)
  bool fast = false, trace = false;
  int fastTo = 0;  // --fast-to: the last step taken --fast

  C_inputscript script;
  C_scriptinput replay{&script, true};
  C_liveinput live;
  C_dashassistinput assisted{&live, &g_options.holdToDash};  // live play, the assist when chosen
  C_fixedsteps steps;
  bool started = false;
  bool away = false;  // the page hidden or without focus: no steps
  int taken = 0;
  std::string controlsLine, scaling;  // as last handed to the page
  bool fullscreen = false;            // as the page last was
  std::string traceText;
  std::string stepMs;  // --trace: each step's time, comma-separated
};
WebRun g_run;

bool ParseArgs(const std::vector<std::string>& args, std::string* error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--fast") {
      g_run.fast = true;
    } else if (a == "--trace") {
      g_run.trace = true;
    } else if (a == "--replay" && hasValue) {
      g_run.replayPath = args[++i];
    } else if ((a == "--scene" || a == "--frames" || a == "--fast-to") && hasValue) {
      int v = 0;
      if (!ParseInt(args[++i], &v) || v < 0) {
        *error = a + " wants a whole number, not " + args[i];
        return false;
      }
      (a == "--scene" ? g_run.scene : a == "--frames" ? g_run.frames : g_run.fastTo) = v;
    } else {
      *error = "unknown argument " + a;
      return false;
    }
  }
  if (!g_run.replayPath.empty()) {
    std::string text;
    if (!plat::ReadWholeFile(g_run.replayPath, &text) || !g_run.script.parse(text, error)) {
      *error =
          "cannot read input script " + g_run.replayPath + (error->empty() ? "" : ": ") + *error;
      return false;
    }
    if (g_run.frames == 0) g_run.frames = g_run.script.lastFrame();
  }
  return true;
}

std::string Number(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// The state after a step, in the fields the native runner's trace has too.
// The line also goes to the page as "state", for a test that watches a live game.
void AddTraceLine() {
  const std::string line =
      std::to_string(g_run.taken) + " scene=" + std::to_string(g_sceneNo) +
      " phase=" + std::to_string(g_stagePhase) + " scroll=" + Number(g_scrollX) + "," +
      Number(g_scrollY) + " clock=" + std::to_string(g_timeLeft) +
      " defeats=" + std::to_string(g_destroyCount) + " exit=" + std::to_string(g_exitBit) +
      " player=" + (g_player ? Number(g_player->x) + "," + Number(g_player->y) : "none");
  g_run.traceText += line + "\n";
  plat::web::ReportToPage("state", line);
}

// `quit`: the player quit (rather than a run reaching its asked-for frames).
void Finish(bool quit) {
  if (!g_run.replayPath.empty()) {
    const std::string end = EndStateText(InputFramesTaken()) +
                            " clock=" + std::to_string(g_timeLeft) +
                            " defeats=" + std::to_string(g_destroyCount);
    if (g_run.trace) {
      plat::web::ReportToPage("trace", g_run.traceText);
      plat::web::ReportToPage("stepMs", g_run.stepMs);
    }
    plat::web::ReportToPage("end", end);
  }
  SetInputSource(nullptr);
  GameShutdown();
  if (quit) plat::web::ShowGameEnded();
}

// One step; false once the game quits (`*quit` set) or the asked-for frames are done.
bool Step(bool* quit) {
  const int scene = g_sceneNo;
  const double start = plat::web::NowMs();
  const bool going = GameFrame() == FrameResult::Continue;
  ++g_run.taken;
  if (g_run.trace) g_run.stepMs += Number(plat::web::NowMs() - start) + ",";
  if (g_run.taken == 1 || g_sceneNo != scene)
    plat::web::ReportToPage("scene", std::to_string(g_sceneNo));
  if (g_run.taken == 1)
    plat::web::ReportToPage("firstFrameMs", Number(plat::web::NowMs()));  // since navigation
  if (g_run.taken == 2) plat::web::ReportToPage("titleMs", Number(plat::web::NowMs()));
  if (g_run.trace) AddTraceLine();
  plat::web::ReportToPage("frames", std::to_string(g_run.taken));
  *quit = !going;
  return going && (g_run.frames == 0 || g_run.taken < g_run.frames);
}

// Steps as fast as they go rather than at the game's pace.
bool Fast() {
  return g_run.fast || g_run.taken < g_run.fastTo;
}

// The settings the page and the game share, handed over whenever they change:
// the line of controls with the keys as assigned now, the language, the
// picture's scaling; and fullscreen the other way.
void TellPageSettings() {
  // Fullscreen is the page's: the browser also leaves it by its own keys.
  const bool fullscreen = plat::CurrentWindowMode().fullscreen;
  if (fullscreen != g_run.fullscreen) g_run.fullscreen = g_options.fullscreen = fullscreen;
  const std::string line = FillKeys(TextUtf8("web.controls"));
  const std::string scaling = g_options.wholeMultiples ? "whole" : "fit";
  if (line == g_run.controlsLine && scaling == g_run.scaling) return;
  g_run.controlsLine = line;
  g_run.scaling = scaling;
  plat::web::TellPage("language", g_lang == Lang::Ja ? "ja" : "en");
  plat::web::TellPage("scaling", scaling);
  plat::web::TellPage("controls", line);
}

void Start() {
  plat::web::ReportToPage("startupMs", Number(plat::web::NowMs()));  // since navigation
  const std::string saves = std::string(kWeb.saveFolder) + "/";
  const bool replay = !g_run.replayPath.empty();
  if (!replay) {
    g_saveRoot = saves;
    LoadOptions();
    // A page cannot open in fullscreen: the browser wants a key press or tap first.
    g_options.fullscreen = false;
  }
  GameStartup("", saves);
  if (!replay) ApplyOptions();
  plat::web::ReportToPage("loadedMs", Number(plat::web::NowMs()));
  if (g_run.scene >= 0) g_sceneNo = g_run.scene;
  // Live play goes through the hold-to-dash assist (when chosen), touches included.
  SetInputSource(replay ? static_cast<C_inputsource*>(&g_run.replay) : &g_run.assisted);
  g_run.started = true;
}

// While the page is hidden or without focus nothing runs and the sounds hold
// still; a running stage is paused first, in one step the page shows.
// False once the game has ended.
bool WaitWhileAway(bool* away) {
  *away = g_run.replayPath.empty() && GameWindowAway();
  if (*away && PausePressPending()) {
    bool quit = false;
    if (!Step(&quit)) {
      Finish(quit);
      return false;
    }
    plat::web::ShowPicture();
  } else if (*away) {
    plat::PumpMessages();  // to hear of the page's return
  }
  if (*away != g_run.away) {
    g_run.away = *away;
    if (*away) {
      GameShowAway();
      plat::web::ShowPicture();
    }
    plat::HoldAllSounds(*away);
    // No backlog of steps on return.
    if (!*away) g_run.steps = C_fixedsteps{};
  }
  return true;
}

bool DisplayFrame() {
  if (!g_run.started) {
    // Saves are read at start-up: wait for the browser's storage to hand them over.
    if (!plat::web::SaveFolderReady()) return true;
    Start();
  }
  bool away = false;
  if (!WaitWhileAway(&away)) return false;
  if (away) return true;
  const double now = plat::web::NowMs();
  int due = Fast() ? 1 : g_run.steps.due(now, g_options.gameSpeed);
  for (int i = 0; i < due; ++i) {
    bool quit = false;
    if (!Step(&quit)) {
      Finish(quit);
      return false;
    }
    if (Fast() && plat::web::NowMs() - now < kWeb.fastBudgetMs) ++due;
  }
  if (due > 0) plat::web::ShowPicture();
  TellPageSettings();
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  if (!ParseArgs(std::vector<std::string>(argv + 1, argv + argc), &error)) {
    std::fprintf(stderr, "quillomere: %s\n", error.c_str());
    plat::web::ReportToPage("error", error);
    return 2;
  }
  plat::web::ReportToPage("mainMs", Number(plat::web::NowMs()));
  // The browser's language is the page's locale: the options' default.
  setenv("LANG", plat::web::BrowserLanguage().c_str(), 1);
  unsetenv("LC_ALL");
  unsetenv("LC_MESSAGES");
  plat::web::MountSaveFolder(kWeb.saveFolder);
  std::error_code ec;
  std::filesystem::current_path(kWeb.dataFolder, ec);
  if (ec) std::fprintf(stderr, "quillomere: the page's data package has no %s\n", kWeb.dataFolder);
  // No thread decodes ahead here: each sheet waits until it is first drawn or
  // a frame has time for it, so the title shows before the stage's sheets are in.
  plat::InitOptions opts;
  opts.decodeSheetsWhenDrawn = true;
  if (!plat::Init(opts)) return 1;
  plat::web::ReportToPage("initMs", Number(plat::web::NowMs()));
  plat::web::RunEveryDisplayFrame(DisplayFrame);
  return 0;
}
