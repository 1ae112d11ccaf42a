// Writing the level file: the map values row by row, a word's cell as word:value.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "stage.h"

namespace levelc {

std::string LevelCsv(const Stage& stage) {
  std::vector<const PlacedWord*> wordAt(stage.values.size(), nullptr);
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
  const std::string csv = LevelCsv(stage);
  const std::string temp = csvPath + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(csv.data(), static_cast<std::streamsize>(csv.size()));
    out.close();
    if (!out) {
      std::remove(temp.c_str());
      *error = csvPath + ": cannot be written";
      return false;
    }
  }
  if (std::rename(temp.c_str(), csvPath.c_str()) != 0) {
    std::remove(temp.c_str());
    *error = csvPath + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace levelc
