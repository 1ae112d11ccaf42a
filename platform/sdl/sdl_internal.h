// Shared state and hooks between the SDL files of the platform layer.
// Only files under platform/sdl include this (it pulls in SDL).
#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/large_buffers.h"

namespace plat::sdl {

struct Context {
  bool headless = false;
  bool software = false;          // the renderer draws on the processor (always when headless)
  bool drawing = true;            // false: clears, draws and presents do nothing
  bool drawsAtAll = true;         // false for a whole run started without drawing
  bool decodeWhenDrawn = false;   // InitOptions::decodeSheetsWhenDrawn
  bool soundsWhenPlayed = false;  // InitOptions::decodeSoundsWhenPlayed
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* target = nullptr;   // the 512 x 384 picture (windowed)
  SDL_Surface* surface = nullptr;  // the 512 x 384 picture (headless)
  // The window's output in pixels and where the picture went in it, as of the
  // last present (the mouse is mapped back through them).
  int outputW = 512, outputH = 384;
  SDL_Rect shown{0, 0, 512, 384};
};
Context& Ctx();

// The allocator of pixel buffers: large ones on huge pages (large_buffers.h),
// and a resize leaves new bytes unset: a decoder writes every byte, and
// zero-filling the sheets' megabytes first costs start-up time.
template <typename T>
struct PixelAllocator {
  using value_type = T;
  PixelAllocator() = default;
  template <typename U>
  PixelAllocator(const PixelAllocator<U>&) noexcept {}
  T* allocate(size_t n) {
    void* p = AllocateLarge(n * sizeof(T));
    if (!p) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, size_t n) noexcept { FreeLarge(p, n * sizeof(T)); }
  template <typename U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <typename U, typename... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  friend bool operator==(const PixelAllocator&, const PixelAllocator&) { return true; }
  friend bool operator!=(const PixelAllocator&, const PixelAllocator&) { return false; }
};

// An RGBA picture in memory, rows top to bottom, 4 bytes a pixel.
struct Image {
  int w = 0, h = 0;
  std::vector<unsigned char, PixelAllocator<unsigned char>> rgba;
};

// Where an RGBA picture is visible (alpha above 0) and where it is not opaque
// (alpha below 255), row by row as sorted runs of x. Found on the start-up
// threads while a sheet's pixels are at hand, they answer ScanAlpha for any
// rectangle without another pass over the pixels on the main thread.
struct AlphaRuns {
  struct Run {
    int start, end;  // [start, end)
  };
  int w = 0, h = 0;  // 0 x 0: none found (a picture too ragged to be worth it)
  std::vector<Run> visible, notOpaque;
  // Row y's runs are [at[y], at[y + 1]) of the lists above.
  std::vector<std::uint32_t> visibleAt, notOpaqueAt;
};
// Finds the runs a row at a time, top to bottom, so a decoder can while each row
// is at hand in the cache.
class AlphaRunsBuilder {
 public:
  AlphaRunsBuilder(int w, int h);
  void AddRow(const unsigned char* rgbaRow);
  // The runs, once every row was added; none otherwise.
  AlphaRuns Finish();

 private:
  AlphaRuns runs_;
  size_t limit_;
  bool ragged_ = false;
};

// False (and `out` untouched) for anything that is not a complete, valid PNG.
// With `runs`, finds the picture's alpha runs too.
bool DecodePng(const std::string& bytes, Image* out, AlphaRuns* runs = nullptr);
// Writes 8-bit RGB rows (3 bytes a pixel); false on failure.
bool WritePngRgb(const std::string& utf8Path, int w, int h, const std::vector<unsigned char>& rgb);

void StartClock();

// A picture file as read and decoded, by the prefetch threads or on the spot.
struct PictureFile {
  bool read = false;
  std::string bytes;
  bool decoded = false;
  Image image;
  AlphaRuns runs;  // of `image`, when found by the start-up threads
};
// Reads and decodes; touches no SDL state, so any thread may call it.
PictureFile ReadPictureFile(const std::string& path);

// A sound file as read, and converted for the mixer when it can be (see pcm_wav.h).
struct SoundFile {
  bool read = false;
  std::string bytes;  // kept only when not converted, for the mixer's own loaders
  LargeBuffer pcm;    // 16-bit samples in the mixer's format
  size_t samples = 0;
};
// Reads and converts; touches no SDL state, so any thread may call it.
SoundFile ReadSoundFile(const std::string& path);

// Results of the start-up prefetch, each handed over once; false when the path
// was not queued or was already taken.
bool TakePrefetchedPicture(const std::string& path, PictureFile* out);
bool TakePrefetchedSound(const std::string& path, SoundFile* out);
void QueuePictures(const std::vector<std::string>& paths);
void QueueSounds(const std::vector<std::string>& paths);
// Forgets queued sounds (no device to play them); finished or not.
void DropPrefetchedSounds();
// False where there are no threads to decode on (the browser).
bool PrefetchHasThreads();
// Queued files wait for ReleasePrefetch (after the first presented frame), so
// that decoding takes no processor time from opening the window and the first frame.
void HoldPrefetch();
void ReleasePrefetch();
// True while the file's queued decode has not finished (running or waiting for a worker).
bool PrefetchedSoundWaits(const std::string& path);
bool PrefetchedPictureWaits(const std::string& path);
// Moves the sound's file ahead of the queue (a music loop asked to play).
void PrefetchSoundSoon(const std::string& path);
// Waits for the workers and frees whatever was not taken.
void ShutdownPrefetch();

void InitInput();
void HandleInputEvent(const SDL_Event& e);
void ShutdownInput();

void InitAudio();
// Starts each music loop that was asked to play before its samples were ready,
// once they are (decodeSoundsWhenPlayed); waits for none.
void StartReadyLoops();
// Opens the sound device if nobody has yet; called with the first frame.
void OpenAudioDevice();
void ShutdownAudio();

void InitText();
void ShutdownText();
// Draws the debug log over the picture; called by Present.
void DrawLogOverlay();

// The flags the window opens with (fullscreen aside).
Uint32 WindowFlags();
// Whether drawing through the graphics device is worth it: without one, SDL's
// own software renderer is cheaper than a rasterizer emulating one.
bool HasGraphicsDevice();
// F11 / Alt+Enter. Called by the message pump.
void ToggleFullscreen();
// Brings SDL's window size (and with it the renderer's output) in line with the
// size the window really has; called every frame before the picture is laid out.
void FollowRealWindowSize();
// Gives a window manager its grace again (after a size change the game asked for).
void ResetSizeGrace();
// True once after the window went away and came back while no frame ran to
// see it (a browser tab hidden runs no frames), so a running stage pauses still.
bool WentAwayUnseen();

// Where the 512 x 384 picture lands in an output of the given size in pixels.
SDL_Rect PictureRect(int outputW, int outputH);
// Copies the picture into the window, letterboxed, and presents it.
void ShowTarget();
// Focus, minimising and uncovering (window.cpp); called by the message pump.
void HandleWindowEvent(const SDL_WindowEvent& e);
// The window was made at this scale.
void NoteWindowOpened(int scale);

// One cell of a loaded sheet; null for handles that name nothing.
struct Cell {
  SDL_Texture* texture = nullptr;
  SDL_Rect src{0, 0, 0, 0};
  // Every pixel fully opaque: blending it over anything gives the plain copy.
  bool opaque = false;
  // An opaque cell on a software renderer: the cell alone in the target's pixel
  // format, which SDL copies row by row instead of converting every pixel.
  SDL_Texture* copy = nullptr;
  // The smallest rectangle of `texture` holding every pixel of the cell that is
  // not fully transparent (empty when none is): blending the rest changes nothing.
  SDL_Rect visible{0, 0, 0, 0};
  // Until `texture` is set: the sheet texture it will come from, made when the
  // cell is first looked up (-1 for none).
  int slot = -1;
};
// Whether every pixel of the rectangle `r` of an RGBA picture `w` pixels wide is
// opaque, and where its not fully transparent pixels lie (in the same coordinates).
struct AlphaScan {
  bool opaque = false;
  SDL_Rect visible{0, 0, 0, 0};
};
AlphaScan ScanAlpha(const unsigned char* rgba, int w, const SDL_Rect& r);
// Whether every one of `n` RGBA pixels is opaque and whether any is visible,
// judged whole pixels at a time (the AND and the OR of them as words, which
// compiles to vector code).
struct AlphaJudgement {
  bool allOpaque, anyVisible;
};
AlphaJudgement JudgeAlpha(const unsigned char* rgba, int n);
AlphaRuns FindAlphaRuns(const Image& img);  // none when too ragged
// The same answer as ScanAlpha over the pixels the runs came from; `r` lies within them.
AlphaScan ScanAlphaRuns(const AlphaRuns& runs, const SDL_Rect& r);
// The cell of a handle, its texture complete (it is about to be drawn); null if none.
const Cell* FindCell(int handle);
// With decodeWhenDrawn: decodes the next sheet nobody has drawn yet, once the
// uploads of those decoded before are done. Called after a presented frame.
void DecodeNextSheet();
void ShutdownPictures();
// The cell stretched to w x h with SDL's linear filter, kept for the next draw
// (software renderer only; see stretch_cache.cpp); no texture on failure.
Cell StretchedCell(const Cell& cell, int w, int h);
void ShutdownStretchCache();
// Frees the pixels kept for the next load of a sheet, and in a run that never
// draws those kept for textures not made yet; called once frames run.
void ForgetDecodedPictures();
// Makes and fills the next few megabytes of sheet textures not made yet (after
// a frame is presented).
void FillSlots();
// Blend mode None, nearest filtering.
void ResetDrawState();

// Headless: keeps a copy of the picture just presented for screenshots.
void RememberPresentedPicture();

}  // namespace plat::sdl
