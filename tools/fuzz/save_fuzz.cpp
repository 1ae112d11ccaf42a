// libFuzzer target for datasave.dat: any bytes give a best score that the title
// can draw, and the result screen's comparison and rewrite keep the larger score.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "app/globals.h"
#include "platform/fake/fake.h"
#include "screens/result.h"
#include "screens/title.h"
#include "tools/fuzz/save_folder.h"

namespace {
// A modest finished run: door 4 with time, life and hazards to score.
struct Run {
  int exitBit = 8, timeLeft = 321, life = 100, destroyCount = 12;
};
constexpr Run kRun;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::PutSaveFile("datasave.dat", data, size);
  C_title title;  // reads the best score
  title.draw();
  const int loaded = g_bestScore;
  if (loaded != ReadBestScore()) __builtin_trap();

  g_exitBit = kRun.exitBit;
  g_timeLeft = kRun.timeLeft;
  g_life = kRun.life;
  g_destroyCount = kRun.destroyCount;
  C_result result;
  result.update();  // scores the run and keeps the better of the two
  if (g_bestScore != std::max(loaded, result.totalScore)) __builtin_trap();
  if (ReadBestScore() != g_bestScore) __builtin_trap();
  fake::Reset();
  return 0;
}
