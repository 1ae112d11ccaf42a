// qm-level-dump <stage.csv>: reads a compiled stage back through the game's own
// loader and prints what it put into the map and which words it asked for:
//   size <columns> <rows>
//   row <r> <value> <value> ...      (one line per map row)
//   word <name> <column> <row>       (one line per factory call, in call order)
// The round-trip test compares this with Tiled's own reading of the source.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/files.h"
#include "world/factory.h"
#include "world/level.h"
#include "world/map.h"
#include "world/scene.h"

namespace {

struct Call {
  std::string name;
  double x, y;
};
std::vector<Call> g_calls;

}  // namespace

// Stands in for the game's factory (a link-time substitute: this definition
// keeps the library's one out of the link), so every word is recorded, including
// those whose classes the game does not build yet.
void CreateObject(const std::string& name, double x, double y) {
  g_calls.push_back({name, x, y});
}

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: qm-level-dump <stage.csv>\n");
    return 2;
  }
  std::string bytes;
  if (!plat::ReadWholeFile(argv[1], &bytes)) {
    std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
    return 1;
  }
  FillSceneTable();
  const SceneDef* stage = nullptr;
  for (const SceneDef& s : g_sceneTable)
    if (s.name == "stage") stage = &s;
  if (!stage) {
    std::fprintf(stderr, "no scene named stage\n");
    return 1;
  }
  ParseLevel(bytes, stage->rows, stage->columns);
  std::printf("size %d %d\n", stage->columns, stage->rows);
  for (int r = 0; r < stage->rows; ++r) {
    std::printf("row %d", r);
    for (int c = 0; c < stage->columns; ++c) std::printf(" %d", g_mapData[r][c]);
    std::printf("\n");
  }
  for (const Call& c : g_calls)
    std::printf("word %s %d %d\n", c.name.c_str(), static_cast<int>(std::floor(c.x / 32)),
                static_cast<int>(std::floor(c.y / 32)));
  return 0;
}
