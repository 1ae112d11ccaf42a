// Smoothly scaled cells on the software renderer (the story's portraits). For
// each such draw SDL makes a temporary surface, stretches the cell into it with
// its own linear filter and blends that at its size; the stretch is most of the
// cost and gives the same pixels every time. So the stretched cell is made once,
// by the same SDL stretch into a texture of the cell's own format, and each draw
// blends that unscaled: the pixels on the target are the same as before.
//
// Only for the smooth filter: a nearest-neighbour draw wholly inside the target
// is scaled inside SDL's blend itself, whose choice of pixels may differ.
#include <vector>

#include "platform/sdl/sdl_internal.h"

namespace plat::sdl {
namespace {

struct StretchTable {
  size_t maxEntries = 64;  // the story shows a handful; a full cache starts over
};
constexpr StretchTable kStretch;

struct Stretched {
  SDL_Texture* from = nullptr;
  SDL_Rect src{0, 0, 0, 0};
  Cell cell;  // its texture owned
};
std::vector<Stretched> g_stretched;

bool Same(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// The cell stretched to w x h as SDL's software renderer stretches it, with
// where its visible pixels lie; no texture on failure.
Cell Stretch(const Cell& cell, int w, int h) {
  SDL_Renderer* r = Ctx().renderer;
  Uint32 format = 0;
  if (SDL_QueryTexture(cell.texture, &format, nullptr, nullptr, nullptr) != 0) return {};
  SDL_Texture* t = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!t) return {};
  // As SDL prepares its temporary surface: a plain copy, no modulation, linear.
  SDL_SetTextureBlendMode(cell.texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureAlphaMod(cell.texture, 255);
  SDL_SetTextureColorMod(cell.texture, 255, 255, 255);
  SDL_SetTextureScaleMode(cell.texture, SDL_ScaleModeLinear);
  std::vector<unsigned char> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  SDL_Texture* previous = SDL_GetRenderTarget(r);
  const bool made =
      SDL_SetRenderTarget(r, t) == 0 && SDL_RenderCopy(r, cell.texture, &cell.src, nullptr) == 0 &&
      SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) == 0;
  SDL_SetRenderTarget(r, previous);
  if (!made) {
    SDL_DestroyTexture(t);
    return {};
  }
  const AlphaScan a = ScanAlpha(rgba.data(), w, {0, 0, w, h});
  return {t, {0, 0, w, h}, false, nullptr, a.visible};
}

}  // namespace

Cell StretchedCell(const Cell& cell, int w, int h) {
  for (const Stretched& s : g_stretched) {
    if (s.from == cell.texture && Same(s.src, cell.src) && s.cell.src.w == w && s.cell.src.h == h)
      return s.cell;
  }
  if (g_stretched.size() >= kStretch.maxEntries) ShutdownStretchCache();
  const Cell made = Stretch(cell, w, h);
  if (made.texture) g_stretched.push_back({cell.texture, cell.src, made});
  return made;
}

void ShutdownStretchCache() {
  for (const Stretched& s : g_stretched) SDL_DestroyTexture(s.cell.texture);
  g_stretched.clear();
}

}  // namespace plat::sdl
