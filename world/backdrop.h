// Backdrops by column range: a scene may name a background picture for each
// stretch of its map in a small table beside its level file ("<level>.haikei",
// one "column,picture" line per range, the first at column 0). A scene without
// one shows the one background of its scene-table row.
#pragma once
#include <string>
#include <vector>

struct BackdropRange {
  int column = 0;   // first column of the range (it runs to the next one)
  int picture = 0;  // cell of the background sheet
};

// Reads a table; false (and `out` left empty) when any line is not a range of
// the rules above or names a picture beyond the sheet.
bool ParseBackdrops(const std::string& text, std::vector<BackdropRange>* out);

// The table that goes with the level file at `levelPath`, for the current scene:
// none when the file is missing, none and a log line naming the file when it is
// malformed. Called by the level loader.
void LoadBackdrops(const std::string& levelPath);
void ClearBackdrops();

// The picture of the range holding `column` in the current scene; -1 when the
// scene names no backdrops (then the scene table's background is shown).
int BackdropAt(int column);
