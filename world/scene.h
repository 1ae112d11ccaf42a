// The scene table: one row per scene, filled once at start-up.
#pragma once
#include <cstdint>
#include <string>

#include "platform/video.h"

struct SceneDef {
  std::string name;  // level file name without folder and extension
  plat::Colour fillColour = 0;
  std::int32_t bgPicture = 0;  // cell of the background sheet, -1 none
  std::int32_t music = 0;      // index into the music table, -1 none
  std::int32_t columns = 0;    // at most kMapColumns
  std::int32_t rows = 0;       // at most kMapRows
};

constexpr int kSceneTableSize = 30;
constexpr int kMapColumns = 1152;
constexpr int kMapRows = 256;

extern SceneDef g_sceneTable[kSceneTableSize];

void FillSceneTable();
// The row of g_sceneNo (an empty row if the number is out of range).
const SceneDef& CurrentScene();
