// The level load of the full-size stage map and one frame of a plain scene.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/assets.h"
#include "app/globals.h"
#include "app/main_loop.h"
#include "app/paths.h"
#include "platform/fake/fake.h"
#include "world/level.h"
#include "world/map.h"
#include "world/scene.h"

namespace {

// Destroys what the factory built, so repeated loads do not pile objects up.
void DropObjects() {
  for (C_obj* o : g_objList) {
    if (o != &g_mapObject && o != &g_haikeiObject) delete o;
  }
  g_objList.clear();
  g_player = nullptr;
}

// A stage-shaped level: open sky, a band of platforms and slopes, solid ground
// at the bottom, and now and then a named object. Deterministic.
std::string StageLevel(int rows, int columns) {
  static const char* const kWords[] = {"mogura:-1", "hato2:-1", "banana:-1", "goal3:-1"};
  std::string s;
  unsigned seed = 12345;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      seed = seed * 1103515245u + 12345u;
      const unsigned roll = (seed >> 16) % 100;
      if (r == 0 && c == 0) {
        s += "kikuo:-1";
      } else if (r >= rows - 3) {
        s += std::to_string(1 + roll * 5);  // ground tiles
      } else if (r >= rows - 12 && roll < 12) {
        static const int kShapes[] = {900, 960, 1020, 1080, 720, 30, 45, -999};
        s += std::to_string(kShapes[roll % 8]);
      } else if (r == rows - 4 && roll == 50) {
        s += kWords[c % 4];
      } else {
        s += "-1";
      }
      s += c + 1 < columns ? "," : "\r\n";
    }
  }
  return s;
}

void BM_ParseStageLevel(benchmark::State& state) {
  const std::string bytes = StageLevel(40, 1152);
  for (auto _ : state) {
    ParseLevel(bytes, 40, 1152);
    benchmark::DoNotOptimize(g_mapData[39][1151]);
    DropObjects();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseStageLevel)->Unit(benchmark::kMillisecond);

// One frame (update, draw, retire) of a loaded 16 x 12 scene with tiles and background.
void BM_SceneFrame(benchmark::State& state) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "qm-bench-XXXXXX").string();
  const std::string dir = std::string(mkdtemp(tmpl.data())) + "/";
  std::filesystem::create_directories(dir + "csv");
  std::ofstream(dir + "csv/title.csv", std::ios::binary) << StageLevel(12, 16);
  g_dataRoot = g_saveRoot = dir;
  fake::Reset();
  FillSceneTable();
  LoadAssetTables();
  DropObjects();
  g_sceneNo = 0;
  LoadScene();
  for (auto _ : state) {
    UpdateAll();
    DrawAll();
    RetireObjects();
    fake::ClearCalls();  // the fake records every draw; keep it from growing
  }
  DropObjects();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
