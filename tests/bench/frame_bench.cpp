// The cost of one frame where the game draws the most: the busiest stretch of
// the stage on a route, and a story scene with three portraits. The same source
// builds quillomere-bench (recording fake) and quillomere-bench-sdl (the real
// layer drawing into its headless 512 x 384 software target).
//
// A moving game cannot repeat one frame, so each iteration starts the scene
// afresh and replays its route untimed, with drawing off, up to the chosen
// frame; then the next frames are timed as the game runs them (the clear, the
// input, UpdateAll, DrawAll, RetireObjects). The runner's copy of each picture
// for screenshots is left out. "per_frame" is processor time per frame.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/game.h"
#include "app/globals.h"
#include "app/input_script.h"
#include "app/input_source.h"
#include "app/paths.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "platform/video.h"
#include "tests/bench/backend.h"

namespace {

// Where to time. Found from the runner's object trace (--trace-objects): the
// 120 frames of door4.txt, the route through the whole stage, with the most
// live objects on screen (the street's building site past the underpass: its
// peels and dropped balls, the pursuer close behind and the HUD), and the prowler scene
// (row 5) once all three portraits have faded in and the first line is typed.
struct Place {
  const char* route;  // input script under tests/routes; empty for no input
  int scene;          // scene row
  int from;           // frames replayed untimed
  int frames;         // frames timed
};
struct BenchTable {
  Place stage{"door4.txt", 1, 4406, 120};
  Place story{"", 5, 240, 120};
  int iterations = 10;
};
constexpr BenchTable kBench;

std::string g_benchData;  // build/data beside the executable
std::string g_benchSave;  // a temporary save folder, removed at the end

// Once per process: the platform and every asset. The data folder is the
// generated build/data beside the executable.
bool StartGame() {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string pattern = (std::filesystem::temp_directory_path() / "qm-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return false;
  g_benchSave = pattern + "/";
  plat::InitOptions opts;
  opts.headless = true;
  if (!plat::Init(opts)) return false;
  g_benchData = plat::ExecutableDir() + "data/";
  GameStartup(g_benchData, g_benchSave);
  return true;
}

bool ReadRoute(const Place& place, C_inputscript* script, std::string* error) {
  if (place.route[0] == '\0') return true;
  const std::string path = std::string(QM_SOURCE_DIR) + "/tests/routes/" + place.route;
  std::string text;
  if (!plat::ReadWholeFile(path, &text)) {
    *error = "cannot read " + path;
    return false;
  }
  return script->parse(text, error);
}

bool InScene(const Place& place) {
  return g_sceneNo == place.scene && g_mainState == 1;
}

void TimeFrames(benchmark::State& state, const Place& place) {
  C_inputscript script;
  std::string error;
  if (!ReadRoute(place, &script, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  // The fake's own benchmarks point the game at folders of their own.
  g_dataRoot = g_benchData;
  g_saveRoot = g_benchSave;
  std::string firstEnd;  // where the first replay ended; every later one must agree
  for (auto _ : state) {
    state.PauseTiming();
    GameRestart(place.scene);
    C_scriptinput input(&script, false);
    SetInputSource(&input);
    plat::SetDrawing(false);
    for (int f = 0; f < place.from; ++f) {
      GameFrame();
      bench::AfterFrame();
    }
    plat::SetDrawing(true);
    const std::string end = EndStateText(place.from);
    if (firstEnd.empty()) firstEnd = end;
    if (end != firstEnd || !InScene(place)) {
      SetInputSource(nullptr);
      state.SkipWithError(("the replay ended elsewhere: " + end).c_str());
      break;
    }
    state.ResumeTiming();
    for (int f = 0; f < place.frames; ++f) {
      plat::ClearScreen();
      GameStep();
      bench::AfterFrame();
    }
    state.PauseTiming();
    SetInputSource(nullptr);
    const bool stayed = InScene(place);
    state.ResumeTiming();
    if (!stayed) {
      state.SkipWithError("the scene changed during the timed frames");
      break;
    }
  }
  state.SetLabel(std::string(bench::BackendName()) + ", frames " + std::to_string(place.from + 1) +
                 "-" + std::to_string(place.from + place.frames));
  state.counters["per_frame"] = benchmark::Counter(
      place.frames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_StageBusiestFrame(benchmark::State& state) {
  TimeFrames(state, kBench.stage);
}
BENCHMARK(BM_StageBusiestFrame)->Unit(benchmark::kMillisecond)->Iterations(kBench.iterations);

void BM_StoryThreePortraitsFrame(benchmark::State& state) {
  TimeFrames(state, kBench.story);
}
BENCHMARK(BM_StoryThreePortraitsFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(kBench.iterations);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const bool started = StartGame();
  if (started) benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  GameShutdown();
  plat::Shutdown();
  std::error_code ec;
  if (!g_benchSave.empty()) std::filesystem::remove_all(g_benchSave, ec);
  if (!started) {
    std::fprintf(stderr, "quillomere-bench: cannot start the game\n");
    return 1;
  }
  return 0;
}
