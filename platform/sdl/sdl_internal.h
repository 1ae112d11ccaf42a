// Shared state and hooks between the SDL files of the platform layer.
// Only files under platform/sdl include this (it pulls in SDL).
#pragma once
#include <SDL.h>

#include <string>
#include <vector>

namespace plat::sdl {

struct Context {
  bool headless = false;
  bool drawing = true;  // false: clears, draws and presents do nothing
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

// An RGBA picture in memory, rows top to bottom, 4 bytes a pixel.
struct Image {
  int w = 0, h = 0;
  std::vector<unsigned char> rgba;
};
// False (and `out` untouched) for anything that is not a complete, valid PNG.
bool DecodePng(const std::string& bytes, Image* out);
// Writes 8-bit RGB rows (3 bytes a pixel); false on failure.
bool WritePngRgb(const std::string& utf8Path, int w, int h, const std::vector<unsigned char>& rgb);

void StartClock();

void InitInput();
void HandleInputEvent(const SDL_Event& e);
void ShutdownInput();

void InitAudio();
void ShutdownAudio();

void InitText();
void ShutdownText();
// Draws the debug log over the picture; called by Present.
void DrawLogOverlay();

// Where the 512 x 384 picture lands in an output of the given size in pixels.
SDL_Rect PictureRect(int outputW, int outputH);

// One cell of a loaded sheet; null for handles that name nothing.
struct Cell {
  SDL_Texture* texture = nullptr;
  SDL_Rect src{0, 0, 0, 0};
};
const Cell* FindCell(int handle);
void ShutdownPictures();
// Blend mode None, nearest filtering.
void ResetDrawState();

// Headless: keeps a copy of the picture just presented for screenshots.
void RememberPresentedPicture();

}  // namespace plat::sdl
