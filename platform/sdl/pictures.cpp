// Picture sheets: PNG files cut into equal cells. A handle indexes a table of
// {texture, source rectangle}; a sheet is one texture unless the renderer
// cannot hold one that large, in which case each cell gets its own.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/files.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/video.h"

namespace plat {
namespace sdl {
namespace {

std::vector<SDL_Texture*> g_textures;  // owned
std::vector<Cell> g_cells;             // index = handle

// Flips every cell of the sheet left to right about its own centre.
void MirrorCells(Image* img, int cols, int rows, int cellW, int cellH) {
  for (int y = 0; y < rows * cellH; ++y) {
    unsigned char* row =
        img->rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(img->w) * 4;
    for (int c = 0; c < cols; ++c) {
      unsigned char* cell = row + static_cast<size_t>(c * cellW) * 4;
      for (int a = 0, b = cellW - 1; a < b; ++a, --b) {
        unsigned char tmp[4];
        std::memcpy(tmp, cell + a * 4, 4);
        std::memcpy(cell + a * 4, cell + b * 4, 4);
        std::memcpy(cell + b * 4, tmp, 4);
      }
    }
  }
}

SDL_Texture* MakeTexture(const unsigned char* rgba, int w, int h, int pitch) {
  SDL_Texture* t =
      SDL_CreateTexture(Ctx().renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  if (SDL_UpdateTexture(t, nullptr, rgba, pitch) != 0) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  g_textures.push_back(t);
  return t;
}

bool SheetFits(int w, int h) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(Ctx().renderer, &info) != 0) return true;
  return (info.max_texture_width == 0 || w <= info.max_texture_width) &&
         (info.max_texture_height == 0 || h <= info.max_texture_height);
}

}  // namespace

const Cell* FindCell(int handle) {
  if (handle < 0 || handle >= static_cast<int>(g_cells.size())) return nullptr;
  return &g_cells[static_cast<size_t>(handle)];
}

void ShutdownPictures() {
  for (SDL_Texture* t : g_textures) SDL_DestroyTexture(t);
  g_textures.clear();
  g_cells.clear();
}

}  // namespace sdl

bool LoadDivPicture(const std::string& path, int total, int cols, int rows, int cellW, int cellH,
                    int* handles, bool mirrored) {
  std::fill(handles, handles + std::max(total, 0), -1);
  if (!sdl::Ctx().renderer || total <= 0 || cols <= 0 || rows <= 0 || cellW <= 0 || cellH <= 0 ||
      total > cols * rows) {
    return false;
  }
  std::string bytes;
  sdl::Image img;
  if (!ReadWholeFile(path, &bytes) || !sdl::DecodePng(bytes, &img)) return false;
  if (img.w < cols * cellW || img.h < rows * cellH) return false;
  if (mirrored) sdl::MirrorCells(&img, cols, rows, cellW, cellH);

  const int pitch = img.w * 4;
  std::vector<sdl::Cell> cells(static_cast<size_t>(total));
  if (sdl::SheetFits(img.w, img.h)) {
    SDL_Texture* sheet = sdl::MakeTexture(img.rgba.data(), img.w, img.h, pitch);
    if (!sheet) return false;
    for (int i = 0; i < total; ++i) {
      cells[static_cast<size_t>(i)] = {sheet,
                                       {(i % cols) * cellW, (i / cols) * cellH, cellW, cellH}};
    }
  } else {
    for (int i = 0; i < total; ++i) {
      const size_t offset = static_cast<size_t>((i / cols) * cellH) * static_cast<size_t>(pitch) +
                            static_cast<size_t>((i % cols) * cellW) * 4;
      SDL_Texture* t = sdl::MakeTexture(img.rgba.data() + offset, cellW, cellH, pitch);
      if (!t) return false;  // cells made so far stay owned and unused
      cells[static_cast<size_t>(i)] = {t, {0, 0, cellW, cellH}};
    }
  }
  for (int i = 0; i < total; ++i) {
    handles[i] = static_cast<int>(sdl::g_cells.size());
    sdl::g_cells.push_back(cells[static_cast<size_t>(i)]);
  }
  return true;
}

}  // namespace plat
