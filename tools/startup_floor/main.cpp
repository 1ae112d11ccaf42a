// The floor for the game's start-up: the least an SDL2 program does before its
// first frame is seen. It opens video and audio, makes a window of the size the
// game would open (the largest whole multiple of 512 x 384, up to 3, that the
// desktop holds) with the renderer the game would pick, opens an audio device
// in the game's format, clears and presents one frame, and says when, in the
// words the game uses, so tools/startup_compare.sh reads both the same way.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

constexpr int kScreenW = 512, kScreenH = 384, kMaxScale = 3;

// As the game decides: the software renderer unless there is a graphics device.
bool HasGraphicsDevice() {
  std::error_code ec;
  if (std::filesystem::exists("/dev/nvidia0", ec)) return true;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
  }
  return false;
}

void Silence(void*, Uint8* stream, int len) {
  std::memset(stream, 0, static_cast<size_t>(len));
}

}  // namespace

int main(int, char**) {
  const auto start = std::chrono::steady_clock::now();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "startup-floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Rect bounds{0, 0, kScreenW, kScreenH};
  SDL_GetDisplayUsableBounds(0, &bounds);
  const int scale = std::max(1, std::min({kMaxScale, bounds.w / kScreenW, bounds.h / kScreenH}));
  SDL_Window* window =
      SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenW * scale,
                       kScreenH * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::fprintf(stderr, "startup-floor: %s\n", SDL_GetError());
    return 1;
  }
  const bool device = HasGraphicsDevice();
  if (!device) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, device ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "startup-floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = Silence;
  const SDL_AudioDeviceID audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (audio) SDL_PauseAudioDevice(audio, 0);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now() - start)
                           .count();
  const long long cpuMs = static_cast<long long>(std::clock()) * 1000 / CLOCKS_PER_SEC;
  std::fprintf(stderr,
               "startup-floor: first frame presented in %lld ms, %lld ms of processor time\n", ms,
               cpuMs);
  // Stays up like the game until the measuring script ends it.
  for (SDL_Event e;;) {
    if (SDL_WaitEventTimeout(&e, 100) && e.type == SDL_QUIT) break;
  }
  if (audio) SDL_CloseAudioDevice(audio);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
