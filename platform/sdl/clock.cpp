// Milliseconds since start-up and sleeping.
#include "platform/clock.h"

#include "platform/sdl/sdl_internal.h"

namespace plat {
namespace sdl {
namespace {
Uint32 g_start = 0;
}
void StartClock() {
  g_start = SDL_GetTicks();
}
}  // namespace sdl

int NowMs() {
  return static_cast<int>(SDL_GetTicks() - sdl::g_start);
}
void SleepMs(int ms) {
  if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
}

}  // namespace plat
