// Frame capture for the headless runner (scripted input lives with the input code).
#include "platform/headless.h"

#include <cstring>
#include <vector>

#include "platform/sdl/sdl_internal.h"
#include "platform/video.h"

namespace plat {
namespace sdl {
namespace {
// ARGB8888 rows of the last presented picture (headless), as the target holds
// them: every frame only copies them, and a screenshot converts.
std::vector<unsigned char> g_presented;

// Reads ARGB8888 pixels into packed RGB.
void ToRgb(const unsigned char* argb, int pitch, std::vector<unsigned char>* rgb) {
  rgb->resize(static_cast<size_t>(kScreenW) * kScreenH * 3);
  unsigned char* out = rgb->data();
  for (int y = 0; y < kScreenH; ++y) {
    const unsigned char* row = argb + static_cast<size_t>(y) * static_cast<size_t>(pitch);
    for (int x = 0; x < kScreenW; ++x) {
      Uint32 p;
      std::memcpy(&p, row + x * 4, 4);
      *out++ = static_cast<unsigned char>(p >> 16);
      *out++ = static_cast<unsigned char>(p >> 8);
      *out++ = static_cast<unsigned char>(p);
    }
  }
}
}  // namespace

void RememberPresentedPicture() {
  SDL_Surface* s = Ctx().surface;
  if (!s) return;
  const size_t rowBytes = static_cast<size_t>(kScreenW) * 4;
  g_presented.resize(rowBytes * kScreenH);
  SDL_LockSurface(s);
  for (int y = 0; y < kScreenH; ++y) {
    std::memcpy(g_presented.data() + rowBytes * static_cast<size_t>(y),
                static_cast<const unsigned char*>(s->pixels) +
                    static_cast<size_t>(y) * static_cast<size_t>(s->pitch),
                rowBytes);
  }
  SDL_UnlockSurface(s);
}

}  // namespace sdl

bool SaveScreenshot(const std::string& utf8Path) {
  sdl::Context& c = sdl::Ctx();
  if (!c.renderer) return false;
  if (c.headless) {
    if (sdl::g_presented.empty()) return false;
    std::vector<unsigned char> rgb;
    sdl::ToRgb(sdl::g_presented.data(), kScreenW * 4, &rgb);
    return sdl::WritePngRgb(utf8Path, kScreenW, kScreenH, rgb);
  }
  // Windowed: the picture target still holds the last frame until the next clear.
  std::vector<unsigned char> argb(static_cast<size_t>(kScreenW) * kScreenH * 4);
  SDL_Texture* previous = SDL_GetRenderTarget(c.renderer);
  SDL_SetRenderTarget(c.renderer, c.target);
  const int rc = SDL_RenderReadPixels(c.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(),
                                      kScreenW * 4);
  SDL_SetRenderTarget(c.renderer, previous);
  if (rc != 0) return false;
  std::vector<unsigned char> rgb;
  sdl::ToRgb(argb.data(), kScreenW * 4, &rgb);
  return sdl::WritePngRgb(utf8Path, kScreenW, kScreenH, rgb);
}

void SetDrawing(bool on) {
  if (sdl::Ctx().headless) sdl::Ctx().drawing = on;
}

}  // namespace plat
