// Picture sheets: PNG files cut into equal cells. A handle indexes a table of
// {texture, source rectangle, flip}; a sheet is one texture unless the renderer
// cannot hold one that large, in which case each cell gets its own.
// A file loaded again (a mirrored table, a second copy) shares the texture of its
// first load: a mirrored cell is the same rectangle drawn flipped, which shows
// exactly the flipped picture and halves the decoding and upload at start-up.
#include <algorithm>
#include <vector>

#include "platform/files.h"
#include "platform/prefetch.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/video.h"

namespace plat {
namespace sdl {
namespace {

// A whole-sheet texture and the file bytes it was made from.
struct Sheet {
  std::string bytes;
  SDL_Texture* texture = nullptr;
  int w = 0, h = 0;
};

std::vector<SDL_Texture*> g_textures;  // owned
std::vector<Cell> g_cells;             // index = handle
std::vector<Sheet> g_sheets;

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

bool Covers(int w, int h, int cols, int rows, int cellW, int cellH) {
  return static_cast<long long>(cols) * cellW <= w && static_cast<long long>(rows) * cellH <= h;
}

const Sheet* FindSheet(const std::string& bytes) {
  for (const Sheet& s : g_sheets) {
    if (s.bytes == bytes) return &s;
  }
  return nullptr;
}

// Fills `cells` from the file; false when it is no usable picture. A file whose
// bytes match an earlier sheet shares that sheet's texture.
bool CutSheet(PictureFile* file, int cols, int rows, int cellW, int cellH,
              std::vector<Cell>* cells) {
  const auto cellRect = [&](size_t i) {
    const int n = static_cast<int>(i);
    return SDL_Rect{(n % cols) * cellW, (n / cols) * cellH, cellW, cellH};
  };
  if (const Sheet* known = FindSheet(file->bytes)) {
    if (!Covers(known->w, known->h, cols, rows, cellW, cellH)) return false;
    for (size_t i = 0; i < cells->size(); ++i) (*cells)[i] = {known->texture, cellRect(i)};
    return true;
  }
  if (!file->decoded) file->decoded = DecodePng(file->bytes, &file->image);
  const Image& img = file->image;
  if (!file->decoded || !Covers(img.w, img.h, cols, rows, cellW, cellH)) return false;
  const int pitch = img.w * 4;
  if (SheetFits(img.w, img.h)) {
    SDL_Texture* sheet = MakeTexture(img.rgba.data(), img.w, img.h, pitch);
    if (!sheet) return false;
    for (size_t i = 0; i < cells->size(); ++i) (*cells)[i] = {sheet, cellRect(i)};
    g_sheets.push_back(Sheet{std::move(file->bytes), sheet, img.w, img.h});
    return true;
  }
  for (size_t i = 0; i < cells->size(); ++i) {
    const SDL_Rect r = cellRect(i);
    const size_t offset =
        static_cast<size_t>(r.y) * static_cast<size_t>(pitch) + static_cast<size_t>(r.x) * 4;
    SDL_Texture* t = MakeTexture(img.rgba.data() + offset, cellW, cellH, pitch);
    if (!t) return false;  // cells made so far stay owned and unused
    (*cells)[i] = {t, {0, 0, cellW, cellH}};
  }
  return true;
}

}  // namespace

PictureFile ReadPictureFile(const std::string& path) {
  PictureFile file;
  file.read = ReadWholeFile(path, &file.bytes);
  if (file.read) file.decoded = DecodePng(file.bytes, &file.image);
  return file;
}

const Cell* FindCell(int handle) {
  if (handle < 0 || handle >= static_cast<int>(g_cells.size())) return nullptr;
  return &g_cells[static_cast<size_t>(handle)];
}

void ShutdownPictures() {
  for (SDL_Texture* t : g_textures) SDL_DestroyTexture(t);
  g_textures.clear();
  g_cells.clear();
  g_sheets.clear();
}

}  // namespace sdl

void PrefetchPictures(const std::vector<std::string>& paths) {
  sdl::QueuePictures(paths);
}

bool LoadDivPicture(const std::string& path, int total, int cols, int rows, int cellW, int cellH,
                    int* handles, bool mirrored) {
  std::fill(handles, handles + std::max(total, 0), -1);
  if (!sdl::Ctx().renderer || total <= 0 || cols <= 0 || rows <= 0 || cellW <= 0 || cellH <= 0 ||
      total > static_cast<long long>(cols) * rows) {
    return false;
  }
  sdl::PictureFile file;
  if (!sdl::TakePrefetchedPicture(path, &file)) file.read = ReadWholeFile(path, &file.bytes);
  std::vector<sdl::Cell> cells(static_cast<size_t>(total));
  if (!file.read || !sdl::CutSheet(&file, cols, rows, cellW, cellH, &cells)) return false;
  if (mirrored) {
    for (sdl::Cell& c : cells) c.flip = SDL_FLIP_HORIZONTAL;
  }
  for (int i = 0; i < total; ++i) {
    handles[i] = static_cast<int>(sdl::g_cells.size());
    sdl::g_cells.push_back(cells[static_cast<size_t>(i)]);
  }
  return true;
}

}  // namespace plat
