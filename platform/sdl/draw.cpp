// Drawing of picture cells and boxes in the current blend mode and filter.
#include <cmath>

#include "platform/sdl/sdl_internal.h"
#include "platform/video.h"

namespace plat {
namespace {

struct DrawTable {
  // Pixels beyond the turned picture's circle that SDL's rounding may still touch.
  float cullMargin = 2.0f;
};
constexpr DrawTable kDraw;

struct DrawState {
  Blend blend = Blend::None;
  int param = 255;
  Filter filter = Filter::Nearest;
};
DrawState g_draw;

// What one draw copies from: a texture in its blend mode, alpha and filter, and
// the rectangle of it. No texture when there is nothing to draw. A trimmed
// source is the visible part of the cell, `dx`, `dy` into it.
struct Source {
  SDL_Texture* texture = nullptr;
  SDL_Rect src{0, 0, 0, 0};
  bool trimmed = false;
  int dx = 0, dy = 0;
};

// `plain`: drawn at its own size and unturned.
Source Prepare(const sdl::Cell* cell, bool transparent, bool plain) {
  if (!cell || !sdl::Ctx().renderer || !sdl::Ctx().drawing) return {};
  const bool alpha = g_draw.blend == Blend::Alpha;
  if (alpha && g_draw.param <= 0) return {};
  const Uint8 mod = static_cast<Uint8>(alpha ? (g_draw.param > 255 ? 255 : g_draw.param) : 255);
  // Without transparency a "None" draw copies the cell as an opaque block. So
  // does blending an opaque cell at full strength, pixel for pixel, and the
  // software renderer copies far faster than it blends (a whole background a
  // frame), fastest of all from a texture of the target's own format. Scaled or
  // turned draws keep their path: their edges are not opaque. Only where SDL
  // copies whole pixels: a graphics card samples between them at fractional
  // places.
  const bool shortcuts = sdl::Ctx().software && plain;
  const bool copy = !(transparent || alpha) || (shortcuts && cell->opaque && mod == 255);
  Source s{cell->texture, cell->src};
  if (copy && shortcuts && cell->copy) s = {cell->copy, {0, 0, cell->src.w, cell->src.h}};
  // Blending leaves the target as it is under fully transparent pixels, so a
  // plain blend needs only the cell's visible part (most sprites are margin).
  if (!copy && shortcuts) {
    if (cell->visible.w <= 0 || cell->visible.h <= 0) return {};
    s = {cell->texture, cell->visible, true, cell->visible.x - cell->src.x,
         cell->visible.y - cell->src.y};
  }
  SDL_SetTextureBlendMode(s.texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(s.texture, mod);
  SDL_SetTextureScaleMode(
      s.texture, g_draw.filter == Filter::Smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return s;
}

// Copies a plain source for a cell of w x h with its top-left corner at (x, y).
// SDL cuts the corner to whole pixels (toward zero); a trimmed part must land
// where its pixels would have, so the corner is cut here first. A cell wholly
// off the target is skipped, as SDL would skip it.
void CopyPlain(const Source& s, float x, float y, int w, int h) {
  SDL_FRect dst{x, y, static_cast<float>(w), static_cast<float>(h)};
  if (s.trimmed) {
    if (!(x + static_cast<float>(w) > 0 && x < kScreenW && y + static_cast<float>(h) > 0 &&
          y < kScreenH))
      return;
    dst = {static_cast<float>(static_cast<int>(x) + s.dx),
           static_cast<float>(static_cast<int>(y) + s.dy), static_cast<float>(s.src.w),
           static_cast<float>(s.src.h)};
  }
  SDL_RenderCopyF(sdl::Ctx().renderer, s.texture, &s.src, &dst);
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
  const Source s = Prepare(cell, transparent, true);
  if (s.texture) CopyPlain(s, x, y, cell->src.w, cell->src.h);
}

void DrawRotaPicture(float x, float y, float scale, float angle, int handle, bool transparent) {
  // SDL turns clockwise for positive degrees, as the game's radians do.
  const double degrees = static_cast<double>(angle) * 180.0 / 3.14159265358979323846;
  const sdl::Cell* cell = sdl::FindCell(handle);
  const bool plain = scale == 1.0f && degrees == 0.0;
  Source s = Prepare(cell, transparent, plain);
  if (!s.texture) return;
  const float w = static_cast<float>(cell->src.w) * scale;
  const float h = static_cast<float>(cell->src.h) * scale;
  if (plain) {
    CopyPlain(s, x - w / 2, y - h / 2, cell->src.w, cell->src.h);
    return;
  }
  // A turned draw wholly off the target changes nothing, yet the software
  // renderer would still build the turned copy (a lift's arm anywhere on the
  // stage, every frame): stop here. The circle holds the picture at any angle.
  const float reach = 0.5f * std::hypot(w, h) + kDraw.cullMargin;
  if (x + reach < 0 || x - reach > kScreenW || y + reach < 0 || y - reach > kScreenH) return;
  // SDL sizes the draw in whole pixels, as here.
  const int iw = static_cast<int>(w), ih = static_cast<int>(h);
  if (sdl::Ctx().software && g_draw.filter == Filter::Smooth && degrees == 0.0 && iw > 0 &&
      ih > 0) {
    const sdl::Cell stretched = sdl::StretchedCell(*cell, iw, ih);
    if (stretched.texture) {
      s = Prepare(&stretched, transparent, true);
      if (s.texture) CopyPlain(s, x - w / 2, y - h / 2, iw, ih);
      return;
    }
  }
  const SDL_FRect dst{x - w / 2, y - h / 2, w, h};
  SDL_RenderCopyExF(sdl::Ctx().renderer, s.texture, &s.src, &dst, degrees, nullptr, SDL_FLIP_NONE);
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

void SetClipBox(int x1, int y1, int x2, int y2) {
  SDL_Renderer* r = sdl::Ctx().renderer;
  if (!r || !sdl::Ctx().drawing) return;
  // An empty box would read as "no clip" to SDL: draw nothing instead.
  const SDL_Rect rect{x1, y1, x2 > x1 ? x2 - x1 : 0, y2 > y1 ? y2 - y1 : 0};
  if (rect.w == 0 || rect.h == 0) {
    const SDL_Rect none{-1, -1, 1, 1};
    SDL_RenderSetClipRect(r, &none);
    return;
  }
  SDL_RenderSetClipRect(r, &rect);
}

void ClearClipBox() {
  SDL_Renderer* r = sdl::Ctx().renderer;
  if (!r || !sdl::Ctx().drawing) return;
  SDL_RenderSetClipRect(r, nullptr);
}

}  // namespace plat
