// Preview maps: Tiled maps generated from a compiled stage that show it as the
// game draws it (tiles, object pictures at their start positions) with the
// pursuer zones, the doors and column numbers marked, for tmxrasterizer.
#pragma once

#include <string>
#include <vector>

#include "stage.h"

namespace levelc {

struct PreviewSpec {
  int firstColumn = 0, endColumn = 0;  // the columns shown, end exclusive
  double labelPx = 20;                 // text height of the marks, map pixels
  int rulerStep = 16;                  // a column number every this many columns
};

struct PreviewInputs {
  std::string gazoDir;               // the game's generated picture folder (absolute)
  std::string markerPath;            // markers.png (absolute)
  std::string skyPath;               // one tile of the stage's fill colour (absolute)
  std::vector<bool> tileHasPicture;  // per tile sheet cell
};

// The preview map as .tmx text.
std::string PreviewTmx(const Stage& stage, const PreviewInputs& in, const PreviewSpec& spec);

// The pursuer's zones: first column, last column, what the zone is.
struct Zone {
  int first, last;
  const char* label;
};
extern const Zone kZones[3];

}  // namespace levelc
