/*
 * Reads a scene's level file into the map and its objects. LoadLevelFile picks the path (an
 * override for the scene number, else the scene-named csv), loads backdrops from it, resets the
 * background, parses, then starts the music. ParseLevel walks the cells row by row, storing number
 * cells and passing name cells to CreateObject.
 */
#include "world/level.h"

#include <climits>
#include <map>

#include "app/assets.h"
#include "app/globals.h"
#include "app/paths.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/video.h"
#include "world/backdrop.h"
#include "world/factory.h"
#include "world/map.h"
#include "world/scene.h"

namespace {

constexpr int kCell = 32;
constexpr int kMusicVolume = 100;
// Written into cells the file does not reach: no collision class and no tile.
constexpr int kMissingCell = -1;

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads cells one after another; separators are consumed and not part of a cell.
class CellReader {
 public:
  // Keeps a reference, not a copy, so the string must outlive the reader.
  explicit CellReader(const std::string& bytes) : bytes_(bytes) {}
  bool AtEnd() const { return pos_ >= bytes_.size(); }
  std::string Next() {
    const size_t start = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && bytes_[pos_] != '\n') ++pos_;
    std::string cell = bytes_.substr(start, pos_ - start);
    // Skipping a final separator means "1,2," gives two cells and then AtEnd; ",," still gives an
    // empty cell between the two separators.
    if (pos_ < bytes_.size()) ++pos_;
    return cell;
  }

 private:
  const std::string& bytes_;
  size_t pos_ = 0;
};

}  // namespace

int CellNumber(const std::string& cell) {
  size_t i = 0;
  while (i < cell.size() && IsBlank(cell[i])) ++i;
  bool negative = false;
  if (i < cell.size() && (cell[i] == '+' || cell[i] == '-')) negative = cell[i++] == '-';
  long long v = 0;
  for (; i < cell.size() && cell[i] >= '0' && cell[i] <= '9'; ++i) {
    v = v * 10 + (cell[i] - '0');
    // Capping at INT_MAX + 1 lets "-2147483648" negate to INT_MIN; without a sign, that magnitude
    // is cut back to INT_MAX below.
    if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) v = -v;
  if (v > INT_MAX) v = INT_MAX;
  return static_cast<int>(v);
}

void ParseLevel(const std::string& bytes, int rows, int columns) {
  if (rows > kMapRows) rows = kMapRows;
  if (columns > kMapColumns) columns = kMapColumns;
  CellReader reader(bytes);
  int lastNumber = 0;  // number text of the most recent name:number cell
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < columns; ++col) {
      std::int32_t& out = g_mapData[row][col];
      // Past the end of the file, cells are marked missing rather than keeping the last level's
      // values.
      if (reader.AtEnd()) {
        out = kMissingCell;
        continue;
      }
      const std::string cell = reader.Next();
      const int v = CellNumber(cell);
      // A cell such as "12abc" reads 12 and is stored with no object built.
      if (v != 0) {
        out = v;
        continue;
      }
      if (cell == "0") {
        out = 0;
        continue;
      }
      // Object centre in pixels: column 2, row 1 gives (80, 48).
      const double cx = (col + 0.5) * kCell, cy = (row + 0.5) * kCell;
      const size_t colon = cell.find(':');
      if (colon == std::string::npos) {
        CreateObject(cell, cx, cy);
        // A bare name stores lastNumber, which carries across rows: after "slime:5" each bare name
        // stores 5; before any such cell, 0.
        out = lastNumber;
        continue;
      }
      CreateObject(cell.substr(0, colon), cx, cy);
      lastNumber = CellNumber(cell.substr(colon + 1));
      out = lastNumber;
    }
  }
}

namespace {
std::map<int, std::string>& LevelOverrides() {
  static std::map<int, std::string> overrides;
  return overrides;
}
}  // namespace

void SetLevelOverride(int row, const std::string& path) {
  LevelOverrides()[row] = path;
}

void LoadLevelFile() {
  const SceneDef& scene = CurrentScene();
  const auto over = LevelOverrides().find(g_sceneNo);
  const std::string path =
      over != LevelOverrides().end() ? over->second : DataPath("./csv/" + scene.name + ".csv");
  std::string bytes;
  if (!plat::ReadWholeFile(path, &bytes)) {
    ClearBackdrops();
    plat::LogPrint("read errer\n");
    return;
  }
  LoadBackdrops(path);
  g_haikeiObject.Restart();
  ParseLevel(bytes, scene.rows, scene.columns);
  // Reset first, so a scene without valid music leaves no earlier handle here.
  g_curMusic = -1;
  if (scene.music >= 0 && scene.music < kMusicCount) {
    g_curMusic = g_music[scene.music];
    plat::SetSoundVolume(g_curMusic, kMusicVolume);
    plat::PlaySound(g_curMusic, plat::Play::Loop, true);
  }
}
