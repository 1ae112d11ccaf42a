// Level files: "./csv/<scene name>.csv", cells separated by commas and line feeds,
// filling the scene's map row by row and naming the objects to build.
#pragma once
#include <string>

// Reads the level of the current scene into the map, builds its objects and
// starts its music. A missing file prints "read errer\n" and changes nothing.
void LoadLevelFile();

// Makes every later load of scene `row` read the level file at `path` (a platform
// path, not under the data folder) instead of its own; for tests and level authors.
void SetLevelOverride(int row, const std::string& path);

// The parsing core, also used directly by tests and the fuzzer: fills the
// rows x columns block of the map from `bytes`, calling the factory for named cells.
void ParseLevel(const std::string& bytes, int rows, int columns);

// A cell read as a decimal integer: leading blanks, optional sign, digits;
// stops at the first other byte; no digits reads 0. Saturates at the int range.
int CellNumber(const std::string& cell);
