// The stage as its Tiled source describes it: the map values cell by cell and
// the words placed on cells, read and checked from the .tmx text.
#pragma once

#include <string>
#include <vector>

namespace levelc {

// The map size the stage must have.
struct Shape {
  int columns = 1152;
  int rows = 40;
};

// Cell values beyond the tile sheet's 0..3599 that still mean something.
constexpr int kEmptyValue = -1;         // no tile, no collision
constexpr int kSteepSlopeValue = -999;  // the 2-in-1 slope, which has no picture
constexpr int kTileSheetCells = 3600;
// An object layer of this name holds the designer's notes, not words: skipped.
constexpr const char* kNotesLayer = "notes";
// The map property naming a background picture per column range, and the
// pictures it may name (cells of the background sheet).
constexpr const char* kBackdropsProperty = "backdrops";
constexpr int kBackdropPictures = 20;

// From `column` on (to the next one) the camera shows background `picture`.
struct Backdrop {
  int column = 0, picture = 0;
};

struct PlacedWord {
  std::string word;
  int column = 0, row = 0;
  int objectId = 0;  // Tiled's object id, for messages
};

struct Stage {
  int columns = 0, rows = 0;
  std::vector<int> values;          // row by row, columns x rows
  std::vector<PlacedWord> words;    // in the source's order
  std::vector<Backdrop> backdrops;  // empty: the scene table's one background
  int Value(int column, int row) const { return values[row * columns + column]; }
};

// Reads and checks a Tiled map. On failure returns false with a one-line reason
// naming the object or cell in `error`; `out` is then unspecified.
bool ReadStage(const std::string& tmxText, const Shape& shape, Stage* out, std::string* error);

// The level file: rows of comma-separated cells, a word's cell written word:value.
std::string LevelCsv(const Stage& stage);

// The backdrop file beside the level: one "column,picture" line per range.
std::string BackdropText(const Stage& stage);
// Where the backdrop file of the level file `csvPath` goes: its extension
// replaced by ".haikei" (the game looks there).
std::string BackdropPath(const std::string& csvPath);

// Reads `tmxPath`, checks it and writes the level file to `csvPath` through a
// temporary file renamed into place, so a failure never leaves partial output;
// the backdrop file beside it is written the same way when the map names
// backdrops and removed when it does not. The error names the source file first.
bool CompileStage(const std::string& tmxPath, const std::string& csvPath, const Shape& shape,
                  std::string* error);

}  // namespace levelc
