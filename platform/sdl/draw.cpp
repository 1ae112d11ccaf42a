// Drawing of picture cells and boxes in the current blend mode and filter.
#include "platform/sdl/sdl_internal.h"
#include "platform/video.h"

namespace plat {
namespace {

struct DrawState {
  Blend blend = Blend::None;
  int param = 255;
  Filter filter = Filter::Nearest;
};
DrawState g_draw;

// Prepares the cell's texture for one draw; null when there is nothing to draw.
SDL_Texture* Prepare(const sdl::Cell* cell, bool transparent) {
  if (!cell || !sdl::Ctx().renderer || !sdl::Ctx().drawing) return nullptr;
  SDL_Texture* t = cell->texture;
  const bool alpha = g_draw.blend == Blend::Alpha;
  if (alpha && g_draw.param <= 0) return nullptr;
  // Without transparency a "None" draw copies the cell as an opaque block.
  SDL_SetTextureBlendMode(t, (transparent || alpha) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetTextureAlphaMod(
      t, static_cast<Uint8>(alpha ? (g_draw.param > 255 ? 255 : g_draw.param) : 255));
  SDL_SetTextureScaleMode(
      t, g_draw.filter == Filter::Smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return t;
}

}  // namespace

namespace sdl {
void ResetDrawState() {
  g_draw = DrawState{};
}
}  // namespace sdl

void SetBlendMode(Blend mode, int param) {
  g_draw.blend = mode;
  g_draw.param = param;
}

void SetScaleFilter(Filter f) {
  g_draw.filter = f;
}

void DrawPicture(float x, float y, int handle, bool transparent) {
  const sdl::Cell* cell = sdl::FindCell(handle);
  SDL_Texture* t = Prepare(cell, transparent);
  if (!t) return;
  const SDL_FRect dst{x, y, static_cast<float>(cell->src.w), static_cast<float>(cell->src.h)};
  SDL_RenderCopyF(sdl::Ctx().renderer, t, &cell->src, &dst);
}

void DrawRotaPicture(float x, float y, float scale, float angle, int handle, bool transparent) {
  const sdl::Cell* cell = sdl::FindCell(handle);
  SDL_Texture* t = Prepare(cell, transparent);
  if (!t) return;
  const float w = static_cast<float>(cell->src.w) * scale;
  const float h = static_cast<float>(cell->src.h) * scale;
  const SDL_FRect dst{x - w / 2, y - h / 2, w, h};
  // SDL turns clockwise for positive degrees, as the game's radians do.
  const double degrees = static_cast<double>(angle) * 180.0 / 3.14159265358979323846;
  SDL_RenderCopyExF(sdl::Ctx().renderer, t, &cell->src, &dst, degrees, nullptr, SDL_FLIP_NONE);
}

Colour MakeColour(int r, int g, int b) {
  return static_cast<Colour>(((r & 255) << 16) | ((g & 255) << 8) | (b & 255));
}

void FillBox(int x1, int y1, int x2, int y2, Colour c) {
  SDL_Renderer* r = sdl::Ctx().renderer;
  if (!r || !sdl::Ctx().drawing || x2 <= x1 || y2 <= y1) return;
  const bool alpha = g_draw.blend == Blend::Alpha;
  const int a = alpha ? (g_draw.param < 0 ? 0 : g_draw.param > 255 ? 255 : g_draw.param) : 255;
  SDL_SetRenderDrawBlendMode(r, alpha ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8),
                         static_cast<Uint8>(c), static_cast<Uint8>(a));
  const SDL_Rect rect{x1, y1, x2 - x1, y2 - y1};
  SDL_RenderFillRect(r, &rect);
}

}  // namespace plat
