// Writing the level file: the map values row by row, a word's cell as word:value.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "stage.h"

namespace levelc {

// Writes every cell's value, prefixing "word:" where a word sits: value 5 holding kikuo becomes
// "kikuo:5". Commas separate cells and a newline ends each row.
std::string LevelCsv(const Stage& stage) {
  std::vector<const PlacedWord*> wordAt(stage.values.size(), nullptr);
  // The lookup table is indexed like values, so each cell's word is found in constant time during
  // the row walk.
  for (const PlacedWord& w : stage.words) wordAt[w.row * stage.columns + w.column] = &w;
  std::string out;
  out.reserve(stage.values.size() * 4);
  for (int row = 0; row < stage.rows; ++row) {
    for (int column = 0; column < stage.columns; ++column) {
      if (column) out += ',';
      const size_t i = static_cast<size_t>(row) * stage.columns + column;
      if (wordAt[i]) out += wordAt[i]->word + ':';
      out += std::to_string(stage.values[i]);
    }
    out += '\n';
  }
  return out;
}

std::string BackdropText(const Stage& stage) {
  std::string out;
  for (const Backdrop& b : stage.backdrops)
    out += std::to_string(b.column) + ',' + std::to_string(b.picture) + '\n';
  return out;
}

std::string BackdropPath(const std::string& csvPath) {
  const size_t slash = csvPath.find_last_of('/');
  const size_t dot = csvPath.find_last_of('.');
  // Only a dot after the last slash counts as an extension: "levels/a.csv" becomes
  // "levels/a.haikei", while "dir.v2/level" becomes "dir.v2/level.haikei".
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? csvPath.substr(0, dot) : csvPath) + ".haikei";
}

namespace {

// Writes `text` to `path` through a temporary file renamed into place.
bool WriteWhole(const std::string& path, const std::string& text, std::string* error) {
  // The temporary file sits beside the target, so the rename stays within one directory.
  const std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    // The stream is tested after close, so a write that fails on the final flush also counts as a
    // failure.
    if (!out) {
      std::remove(temp.c_str());
      *error = path + ": cannot be written";
      return false;
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    *error = path + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace

bool CompileStage(const std::string& tmxPath, const std::string& csvPath, const Shape& shape,
                  std::string* error) {
  std::ifstream in(tmxPath, std::ios::binary);
  if (!in) {
    *error = tmxPath + ": cannot be read";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  Stage stage;
  std::string why;
  if (!ReadStage(text.str(), shape, &stage, &why)) {
    *error = tmxPath + ": " + why;
    return false;
  }
  // The level file is written first; if the backdrop write then fails, the new level file is
  // already in place.
  if (!WriteWhole(csvPath, LevelCsv(stage), error)) return false;
  const std::string backdrops = BackdropPath(csvPath);
  if (stage.backdrops.empty()) {
    std::remove(backdrops.c_str());  // a stale table would name pictures the map no longer does
    return true;
  }
  return WriteWhole(backdrops, BackdropText(stage), error);
}

}  // namespace levelc
