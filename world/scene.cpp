/*
 * Builds the scene table from a compact row list and looks up the current scene's row.
 * FillSceneTable resets every row before copying, so indices the list skips, such as 7, stay
 * empty, and a refill leaves no stale values.
 */
#include "world/scene.h"

#include "app/globals.h"

SceneDef g_sceneTable[kSceneTableSize];

namespace {

struct Row {
  int index;
  const char* name;
  int r, g, b;
  int bgPicture, music, columns, rows;
};

// Row 7 stays empty.
const Row kRows[] = {
    {0, "title", 0, 0, 0, 8, 0, 16, 12},      {1, "stage", 128, 255, 255, 10, 7, 1152, 40},
    {2, "move1", 0, 0, 0, 6, 1, 16, 12},      {3, "move2", 0, 0, 0, 3, 6, 16, 12},
    {4, "move3", 0, 0, 0, 7, 3, 16, 12},      {5, "move4", 0, 0, 0, 4, 2, 16, 12},
    {6, "move5", 0, 0, 0, 5, 5, 16, 12},      {8, "result", 0, 0, 0, 9, -1, 16, 12},
    {9, "endtrue", 0, 0, 0, 12, 5, 16, 12},   {10, "gameover", 0, 0, 0, 11, 8, 16, 12},
    {11, "kconfig", 0, 0, 0, -1, -1, 16, 12},
};

}  // namespace

void FillSceneTable() {
  for (SceneDef& s : g_sceneTable) s = SceneDef{};
  for (const Row& r : kRows) {
    SceneDef& s = g_sceneTable[r.index];
    s.name = r.name;
    s.fillColour = plat::MakeColour(r.r, r.g, r.b);
    s.bgPicture = r.bgPicture;
    s.music = r.music;
    s.columns = r.columns;
    s.rows = r.rows;
  }
}

const SceneDef& CurrentScene() {
  static const SceneDef kNone{};
  // Out-of-range numbers get a static empty row, whose zero rows and columns make map drawing and
  // parsing do nothing.
  if (g_sceneNo < 0 || g_sceneNo >= kSceneTableSize) return kNone;
  return g_sceneTable[g_sceneNo];
}
