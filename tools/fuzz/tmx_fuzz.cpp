// libFuzzer target for the stage compiler's reading of a Tiled map: any text
// must be refused with a message or compiled, never crash or read out of bounds.
// A 6 x 4 shape keeps valid maps within the fuzzer's reach.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/levelc/stage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  levelc::Stage stage;
  std::string error;
  if (levelc::ReadStage(text, levelc::Shape{6, 4}, &stage, &error)) {
    const std::string csv = levelc::LevelCsv(stage);
    if (csv.empty()) __builtin_trap();  // a stage that read must write
    // Backdrops that read start at column 0 and run left to right inside the map.
    for (size_t i = 0; i < stage.backdrops.size(); ++i) {
      const int column = stage.backdrops[i].column;
      if (i == 0 ? column != 0 : column <= stage.backdrops[i - 1].column || column >= 6)
        __builtin_trap();
    }
    if (stage.backdrops.empty() != levelc::BackdropText(stage).empty()) __builtin_trap();
  } else if (error.empty() || error.find('\n') != std::string::npos) {
    __builtin_trap();  // a refusal is one line that says why
  }
  return 0;
}
