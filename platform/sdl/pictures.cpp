// Picture sheets: PNG files cut into equal cells. A handle indexes a table of
// {texture, source rectangle}; a sheet is one texture unless the renderer
// cannot hold one that large, in which case each cell gets its own.
// A file loaded again shares what its first load made: the same bytes give the
// same plain texture (the second background copy), and a mirrored table made
// right after its plain one mirrors the pixels already decoded. Mirrored cells
// are textures of their own: a flipped draw costs the software renderer a
// temporary surface every time. Each cell knows whether it is wholly opaque;
// on a software renderer an opaque cell also gets a copy in the target's pixel
// format (ARGB8888), which SDL copies row by row where the sheet's own format
// (RGBA) would be converted pixel by pixel.
// A whole-sheet texture is made later than its sheet is loaded (a new texture
// costs the renderer a clear of all its memory): a slot keeps the decoded
// pixels until then. Slots are filled in load order after each presented
// frame, a few megabytes a frame, and a slot whose cell is about to be drawn is
// filled at once; the first frame waits only for the sheets it shows.
// With decodeWhenDrawn (the browser, which has no thread to decode on, and the
// desktop's window, whose first frame shows no picture) a load only reads the
// file and its header; the sheet is decoded and cut when one of its cells is
// first drawn, or after a presented frame, one file a frame. On the desktop the
// prefetch workers decode the files meanwhile, from the first presented frame
// on, and the cut takes what they made.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/prefetch.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/video.h"

namespace plat {
namespace sdl {
namespace {

struct PictureTable {
  // Texture memory made and filled after each presented frame: a few
  // milliseconds of clearing and copying, inside the frame's idle time.
  long long slotBytesPerFrame = 4ll << 20;
};
constexpr PictureTable kPictures;

struct Layout {
  int cols = 0, rows = 0, cellW = 0, cellH = 0;
  bool operator==(const Layout& o) const {
    return cols == o.cols && rows == o.rows && cellW == o.cellW && cellH == o.cellH;
  }
};

// Whole-sheet textures of one file, plain and mirrored (mirroring depends on the cells).
struct Sheet {
  std::string bytes;
  int w = 0, h = 0;
  AlphaRuns runs;  // of the plain pixels; none when they were too ragged
  int plain = -1;  // slots
  std::vector<std::pair<Layout, int>> mirrored;
  // The decoded pixels, kept for the latest sheet only until the first frame:
  // its mirrored table usually comes next. Shared with a waiting upload.
  std::shared_ptr<Image> pixels;
  // Target-format copies of its opaque cells, shared by every load of the file.
  struct Copy {
    SDL_Rect at;
    bool mirrored;
    SDL_Texture* texture;
  };
  std::vector<Copy> copies;
};

std::vector<SDL_Texture*> g_textures;  // owned

// A whole-sheet texture, made from `pixels` when first needed: `rowsDone` of
// them sent so far. Once it is complete (or failed) the pixels are let go.
struct Slot {
  SDL_Texture* texture = nullptr;
  std::shared_ptr<const Image> pixels;
  int rowsDone = 0;
};
std::vector<Slot> g_slots;  // in load order
size_t g_nextSlot = 0;      // every slot before it is complete
std::vector<Cell> g_cells;  // index = handle
std::vector<Sheet> g_sheets;

// A load whose decoding waits (decodeWhenDrawn): its handles are given out,
// their cells cut when any one of them is first drawn.
struct LateLoad {
  std::string path;
  PictureFile file;  // read, not decoded
  Layout layout;
  bool mirrored = false;
  int first = 0, total = 0;  // handles
  bool done = false;
};
std::vector<LateLoad> g_late;  // in load order
std::vector<int> g_cellLate;   // by handle: its load in g_late, -1 once cut
size_t g_nextLate = 0;         // every load before it is done
// Frames presented, and whether this frame's draws already decoded a sheet:
// then the next one waits, so that no frame pays for two.
int g_presented = 0;
bool g_decodedForDraw = false;

// Flips every cell of the sheet left to right about its own centre.
void MirrorCells(Image* img, const Layout& l) {
  for (int y = 0; y < l.rows * l.cellH; ++y) {
    unsigned char* row =
        img->rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(img->w) * 4;
    for (int c = 0; c < l.cols; ++c) {
      unsigned char* cell = row + static_cast<size_t>(c * l.cellW) * 4;
      for (int a = 0, b = l.cellW - 1; a < b; ++a, --b) {
        unsigned char tmp[4];
        std::memcpy(tmp, cell + a * 4, 4);
        std::memcpy(cell + a * 4, cell + b * 4, 4);
        std::memcpy(cell + b * 4, tmp, 4);
      }
    }
  }
}

// The visible part of a cell flipped about the cell's own centre.
SDL_Rect MirrorWithin(const SDL_Rect& v, const SDL_Rect& cell) {
  return {cell.x + (cell.x + cell.w - (v.x + v.w)), v.y, v.w, v.h};
}

// A sheet-format texture for blended draws, owned here; its pixels still unset.
SDL_Texture* NewTexture(int w, int h) {
  SDL_Texture* t =
      SDL_CreateTexture(Ctx().renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  g_textures.push_back(t);
  return t;
}

SDL_Texture* MakeTexture(const unsigned char* rgba, int w, int h, int pitch) {
  SDL_Texture* t = NewTexture(w, h);
  if (t && SDL_UpdateTexture(t, nullptr, rgba, pitch) != 0) {
    g_textures.pop_back();
    SDL_DestroyTexture(t);
    return nullptr;
  }
  return t;
}

int NewSlot(std::shared_ptr<const Image> pixels) {
  g_slots.push_back({nullptr, std::move(pixels), 0});
  return static_cast<int>(g_slots.size()) - 1;
}

// Makes the slot's texture if it has none and sends up to `rows` more rows of
// its pixels; true once nothing is left to do.
bool FillSlot(Slot* slot, int rows) {
  if (!slot->pixels) return true;
  const Image& img = *slot->pixels;
  if (!slot->texture) slot->texture = NewTexture(img.w, img.h);
  rows = std::min(rows, img.h - slot->rowsDone);
  const SDL_Rect band{0, slot->rowsDone, img.w, rows};
  const size_t pitch = static_cast<size_t>(img.w) * 4;
  const bool sent =
      slot->texture &&
      (rows == 0 || SDL_UpdateTexture(slot->texture, &band,
                                      img.rgba.data() + static_cast<size_t>(slot->rowsDone) * pitch,
                                      static_cast<int>(pitch)) == 0);
  if (!sent) {
    // Its cells draw nothing; trying again would fail the same way.
    std::fprintf(stderr, "quillomere: a %d x %d picture has no texture: %s\n", img.w, img.h,
                 SDL_GetError());
    slot->pixels.reset();
    return true;
  }
  slot->rowsDone += rows;
  if (slot->rowsDone < img.h) return false;
  slot->pixels.reset();
  return true;
}

bool DecodeSheet(Sheet* sheet) {
  auto img = std::make_shared<Image>();
  if (!DecodePng(sheet->bytes, img.get())) return false;
  sheet->pixels = std::move(img);
  return true;
}

// The cell at `r` of the sheet's plain pixels (flipped about its centre when
// mirrored) as a texture of the target's format, ARGB8888; shared between loads.
SDL_Texture* TargetFormatCopy(Sheet* sheet, const SDL_Rect& r, bool mirrored) {
  for (const Sheet::Copy& c : sheet->copies) {
    if (c.at.x == r.x && c.at.y == r.y && c.at.w == r.w && c.at.h == r.h && c.mirrored == mirrored)
      return c.texture;
  }
  std::vector<Uint32> argb(static_cast<size_t>(r.w) * static_cast<size_t>(r.h));
  Uint32* out = argb.data();
  for (int y = 0; y < r.h; ++y) {
    const unsigned char* row =
        sheet->pixels->rgba.data() +
        (static_cast<size_t>(r.y + y) * static_cast<size_t>(sheet->w) + static_cast<size_t>(r.x)) *
            4;
    for (int x = 0; x < r.w; ++x) {
      const unsigned char* p = row + static_cast<size_t>(mirrored ? r.w - 1 - x : x) * 4;
      *out++ = static_cast<Uint32>(p[3]) << 24 | static_cast<Uint32>(p[0]) << 16 |
               static_cast<Uint32>(p[1]) << 8 | p[2];
    }
  }
  SDL_Texture* t = SDL_CreateTexture(Ctx().renderer, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STATIC, r.w, r.h);
  if (!t) return nullptr;
  if (SDL_UpdateTexture(t, nullptr, argb.data(), r.w * 4) != 0) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  g_textures.push_back(t);
  sheet->copies.push_back({r, mirrored, t});
  return t;
}

bool SheetFits(int w, int h) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(Ctx().renderer, &info) != 0) return true;
  return (info.max_texture_width == 0 || w <= info.max_texture_width) &&
         (info.max_texture_height == 0 || h <= info.max_texture_height);
}

bool Covers(int w, int h, const Layout& l) {
  return static_cast<long long>(l.cols) * l.cellW <= w &&
         static_cast<long long>(l.rows) * l.cellH <= h;
}

Sheet* FindSheet(const std::string& bytes) {
  for (Sheet& s : g_sheets) {
    if (s.bytes == bytes) return &s;
  }
  return nullptr;
}

// One texture per cell, for a sheet larger than the renderer's textures.
bool CutIntoCellTextures(Image* img, const Layout& l, bool mirrored, std::vector<Cell>* cells) {
  if (mirrored) MirrorCells(img, l);
  const int pitch = img->w * 4;
  for (size_t i = 0; i < cells->size(); ++i) {
    const int n = static_cast<int>(i);
    const SDL_Rect at{(n % l.cols) * l.cellW, (n / l.cols) * l.cellH, l.cellW, l.cellH};
    const size_t offset =
        static_cast<size_t>(at.y) * static_cast<size_t>(pitch) + static_cast<size_t>(at.x) * 4;
    SDL_Texture* t = MakeTexture(img->rgba.data() + offset, l.cellW, l.cellH, pitch);
    if (!t) return false;  // cells made so far stay owned and unused
    const AlphaScan a = ScanAlpha(img->rgba.data(), img->w, at);  // already mirrored
    (*cells)[i] = {t,
                   {0, 0, l.cellW, l.cellH},
                   a.opaque,
                   nullptr,
                   {a.visible.x - at.x, a.visible.y - at.y, a.visible.w, a.visible.h}};
  }
  return true;
}

// The slot of the sheet's whole texture for the table asked for, made from its
// kept pixels or by decoding the bytes again; -1 on failure.
int SheetSlot(Sheet* sheet, const Layout& l, bool mirrored) {
  if (!mirrored && sheet->plain >= 0) return sheet->plain;
  for (const auto& [layout, slot] : sheet->mirrored) {
    if (mirrored && layout == l) return slot;
  }
  if (!sheet->pixels && !DecodeSheet(sheet)) return -1;
  if (!mirrored) {
    sheet->plain = NewSlot(sheet->pixels);
    return sheet->plain;
  }
  // The plain slot may still hold these very pixels: mirror a copy.
  if (sheet->pixels.use_count() > 1) sheet->pixels = std::make_shared<Image>(*sheet->pixels);
  MirrorCells(sheet->pixels.get(), l);
  const int slot = NewSlot(std::move(sheet->pixels));
  sheet->pixels.reset();  // no longer the file's plain pixels
  sheet->mirrored.emplace_back(l, slot);
  return slot;
}

// Fills `cells` from the file; false when it is no usable picture.
bool CutSheet(PictureFile* file, const Layout& l, bool mirrored, std::vector<Cell>* cells) {
  Sheet* sheet = FindSheet(file->bytes);
  if (!sheet) {
    if (!file->decoded) file->decoded = DecodePng(file->bytes, &file->image);
    if (!file->decoded || !Covers(file->image.w, file->image.h, l)) return false;
    if (!SheetFits(file->image.w, file->image.h)) {
      return CutIntoCellTextures(&file->image, l, mirrored, cells);
    }
    for (Sheet& s : g_sheets) s.pixels.reset();
    Sheet fresh;
    fresh.bytes = std::move(file->bytes);
    fresh.w = file->image.w;
    fresh.h = file->image.h;
    fresh.runs = file->runs.w > 0 ? std::move(file->runs) : FindAlphaRuns(file->image);
    fresh.pixels = std::make_shared<Image>(std::move(file->image));
    g_sheets.push_back(std::move(fresh));
    sheet = &g_sheets.back();
  }
  if (!Covers(sheet->w, sheet->h, l)) return false;
  // Which cells are opaque, from the plain pixels (mirroring keeps each cell's
  // alpha within it) or their runs; a sheet whose pixels were let go is decoded again.
  if (!sheet->pixels && !DecodeSheet(sheet)) return false;
  for (size_t i = 0; i < cells->size(); ++i) {
    const int n = static_cast<int>(i);
    Cell& c = (*cells)[i];
    c.src = {(n % l.cols) * l.cellW, (n / l.cols) * l.cellH, l.cellW, l.cellH};
    const AlphaScan a = sheet->runs.w > 0 ? ScanAlphaRuns(sheet->runs, c.src)
                                          : ScanAlpha(sheet->pixels->rgba.data(), sheet->w, c.src);
    c.opaque = a.opaque;
    c.visible = mirrored && a.visible.w > 0 ? MirrorWithin(a.visible, c.src) : a.visible;
    if (c.opaque && Ctx().software) c.copy = TargetFormatCopy(sheet, c.src, mirrored);
  }
  const int slot = SheetSlot(sheet, l, mirrored);
  if (slot < 0) return false;
  for (Cell& c : *cells) c.slot = slot;
  return true;
}

// The size a PNG's header claims; false when the bytes are no PNG.
bool PngHeaderSize(const std::string& bytes, int* w, int* h) {
  static const char kSignature[] = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR";
  if (bytes.size() < 24 || bytes.compare(0, 16, kSignature, 16) != 0) return false;
  const auto at = [&](size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 2])) << 8 |
           static_cast<unsigned char>(bytes[i + 3]);
  };
  const std::uint32_t pw = at(16), ph = at(20);
  if (pw == 0 || ph == 0 || pw > INT_MAX || ph > INT_MAX) return false;
  *w = static_cast<int>(pw);
  *h = static_cast<int>(ph);
  return true;
}

// Cuts one waiting load into its cells; a file that turns out broken leaves
// them drawing nothing, and says so.
void CutLateLoad(LateLoad* load) {
  load->done = true;
  std::vector<Cell> cells(static_cast<size_t>(load->total));
  // Decoded here with its alpha runs, unless an earlier load of the same bytes made
  // the sheet, or a worker has decoded the same bytes already (or is at it: wait).
  if (!FindSheet(load->file.bytes)) {
    PictureFile fetched;
    if (TakePrefetchedPicture(load->path, &fetched) && fetched.read &&
        fetched.bytes == load->file.bytes) {
      load->file = std::move(fetched);
    } else {
      load->file.decoded = DecodePng(load->file.bytes, &load->file.image, &load->file.runs);
    }
  }
  if (CutSheet(&load->file, load->layout, load->mirrored, &cells)) {
    std::copy(cells.begin(), cells.end(), g_cells.begin() + load->first);
  } else {
    std::fprintf(stderr, "quillomere: cannot decode the picture %s\n",
                 Cp932ToUtf8(load->path).c_str());
  }
  std::fill(g_cellLate.begin() + load->first, g_cellLate.begin() + load->first + load->total, -1);
  load->file = PictureFile{};
}

// Every waiting load of the file, in load order: a mirrored table made right
// after its plain one mirrors the pixels just decoded.
void CutLateFile(size_t index) {
  const std::string path = g_late[index].path;
  for (size_t i = index; i < g_late.size(); ++i) {
    if (!g_late[i].done && g_late[i].path == path) CutLateLoad(&g_late[i]);
  }
}

bool LoadLater(const std::string& path, const Layout& l, bool mirrored, int total, int* handles) {
  LateLoad load;
  load.path = path;
  load.layout = l;
  load.mirrored = mirrored;
  load.first = static_cast<int>(g_cells.size());
  load.total = total;
  load.file.read = ReadWholeFile(path, &load.file.bytes);
  int w = 0, h = 0;
  if (!load.file.read || !PngHeaderSize(load.file.bytes, &w, &h) || !Covers(w, h, l)) return false;
  for (int i = 0; i < total; ++i) {
    handles[i] = static_cast<int>(g_cells.size());
    Cell cell;
    cell.src = {(i % l.cols) * l.cellW, (i / l.cols) * l.cellH, l.cellW, l.cellH};
    g_cells.push_back(cell);
    g_cellLate.resize(g_cells.size(), -1);
    g_cellLate.back() = static_cast<int>(g_late.size());
  }
  g_late.push_back(std::move(load));
  return true;
}

}  // namespace

// Each row is first judged whole pixels at a time, and only a row with something
// visible is searched from both ends for its first and last visible pixel.
AlphaScan ScanAlpha(const unsigned char* rgba, int w, const SDL_Rect& r) {
  AlphaScan out;
  out.opaque = true;
  int left = r.x + r.w, right = r.x, top = r.y + r.h, bottom = r.y;
  for (int y = r.y; y < r.y + r.h; ++y) {
    const unsigned char* row =
        rgba + (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(r.x)) * 4;
    const AlphaJudgement judged = JudgeAlpha(row, r.w);
    if (!judged.allOpaque) out.opaque = false;
    if (!judged.anyVisible) continue;
    int first = 0, last = r.w - 1;
    while (row[static_cast<size_t>(first) * 4 + 3] == 0) ++first;
    while (row[static_cast<size_t>(last) * 4 + 3] == 0) --last;
    left = std::min(left, r.x + first);
    right = std::max(right, r.x + last + 1);
    top = std::min(top, y);
    bottom = y + 1;
  }
  if (left < right) out.visible = {left, top, right - left, bottom - top};
  return out;
}

void ForgetDecodedPictures() {
  for (Sheet& s : g_sheets) s.pixels.reset();
  if (Ctx().drawsAtAll) return;
  // Nothing will ever draw the slots: their pixels go too.
  for (Slot& slot : g_slots) slot.pixels.reset();
  g_nextSlot = g_slots.size();
}

void DecodeNextSheet() {
  // Not after the first frame, nor after one that decoded for its draws or has uploads left.
  const bool busy = ++g_presented == 1 || g_decodedForDraw || g_nextSlot < g_slots.size();
  g_decodedForDraw = false;
  if (busy) return;
  while (g_nextLate < g_late.size() && g_late[g_nextLate].done) ++g_nextLate;
  // A file a worker has not finished waits for a later frame rather than hold this one.
  if (g_nextLate < g_late.size() && !PrefetchedPictureWaits(g_late[g_nextLate].path))
    CutLateFile(g_nextLate);
}

void FillSlots() {
  long long budget = kPictures.slotBytesPerFrame;
  while (g_nextSlot < g_slots.size() && budget > 0) {
    Slot& slot = g_slots[g_nextSlot];
    if (!slot.pixels) {
      ++g_nextSlot;
      continue;
    }
    const long long rowBytes = static_cast<long long>(slot.pixels->w) * 4;
    if (!slot.texture) budget -= rowBytes * slot.pixels->h;  // the new texture's clear
    const int rows = static_cast<int>(
        std::min<long long>(std::max(1ll, budget / rowBytes), slot.pixels->h - slot.rowsDone));
    budget -= rows * rowBytes;
    if (FillSlot(&slot, rows)) ++g_nextSlot;
  }
}

PictureFile ReadPictureFile(const std::string& path) {
  PictureFile file;
  file.read = ReadWholeFile(path, &file.bytes);
  if (file.read) file.decoded = DecodePng(file.bytes, &file.image, &file.runs);
  return file;
}

const Cell* FindCell(int handle) {
  if (handle < 0 || handle >= static_cast<int>(g_cells.size())) return nullptr;
  if (g_cellLate.size() > static_cast<size_t>(handle) &&
      g_cellLate[static_cast<size_t>(handle)] >= 0) {
    CutLateFile(static_cast<size_t>(g_cellLate[static_cast<size_t>(handle)]));
    g_decodedForDraw = true;
  }
  Cell& cell = g_cells[static_cast<size_t>(handle)];
  if (!cell.texture && cell.slot >= 0) {  // about to be drawn: its texture is needed now
    Slot& slot = g_slots[static_cast<size_t>(cell.slot)];
    FillSlot(&slot, INT_MAX);
    cell.texture = slot.texture;
  }
  return &cell;
}

void ShutdownPictures() {
  g_slots.clear();
  g_nextSlot = 0;
  for (SDL_Texture* t : g_textures) SDL_DestroyTexture(t);
  g_textures.clear();
  g_cells.clear();
  g_sheets.clear();
  g_late.clear();
  g_cellLate.clear();
  g_nextLate = 0;
  g_presented = 0;
  g_decodedForDraw = false;
}

}  // namespace sdl

void PrefetchPictures(const std::vector<std::string>& paths) {
  // Without threads nothing is decoded before it is drawn; with them the workers
  // decode ahead of the draws, once the first frame is out.
  if (sdl::Ctx().decodeWhenDrawn && !sdl::PrefetchHasThreads()) return;
  sdl::QueuePictures(paths);
}

bool LoadDivPicture(const std::string& path, int total, int cols, int rows, int cellW, int cellH,
                    int* handles, bool mirrored) {
  std::fill(handles, handles + std::max(total, 0), -1);
  if (!sdl::Ctx().renderer || total <= 0 || cols <= 0 || rows <= 0 || cellW <= 0 || cellH <= 0 ||
      total > static_cast<long long>(cols) * rows) {
    return false;
  }
  const sdl::Layout layout{cols, rows, cellW, cellH};
  if (sdl::Ctx().decodeWhenDrawn) return sdl::LoadLater(path, layout, mirrored, total, handles);
  sdl::PictureFile file;
  if (!sdl::TakePrefetchedPicture(path, &file)) file.read = ReadWholeFile(path, &file.bytes);
  std::vector<sdl::Cell> cells(static_cast<size_t>(total));
  if (!file.read || !sdl::CutSheet(&file, layout, mirrored, &cells)) return false;
  for (int i = 0; i < total; ++i) {
    handles[i] = static_cast<int>(sdl::g_cells.size());
    sdl::g_cells.push_back(cells[static_cast<size_t>(i)]);
  }
  return true;
}

}  // namespace plat
