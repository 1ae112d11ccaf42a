// Window, pictures, drawing, text and the on-screen log.
// Handles are plain ints; -1 is the failure handle and drawing it does nothing.
// All strings passed in are CP932 byte strings (the game's own encoding);
// the implementation converts at this boundary.
#pragma once
#include <cstdint>
#include <string>

namespace plat {

constexpr int kScreenW = 512;
constexpr int kScreenH = 384;

struct InitOptions {
  bool headless = false;  // off-screen target, no window, no audio device
  // Headless only: false makes every clear, draw and present do nothing, for
  // runs that need the game's logic and not its pictures.
  bool draw = true;
  const char* title = "Quillomere";
  // Windowed only: the window opens at this whole multiple of the picture (at
  // most what the desktop holds), or fullscreen.
  int windowScale = 1;
  bool fullscreen = false;
  // Each picture sheet is decoded when a cell of it is first drawn, or after a
  // presented frame, one file a frame (the browser: its first frames wait only
  // for what they show). The pictures drawn are the same either way.
  bool decodeSheetsWhenDrawn = false;
  // Windowed only: a sound is decoded when it is first played rather than when it
  // is loaded (a load only checks that its file opens); a music loop asked for
  // before its samples are ready starts from the beginning when they are, a few
  // frames later. Effects wait for their samples, so they sound as ever.
  bool decodeSoundsWhenPlayed = false;
};

// Returns false when the window or the draw target cannot be made, or when
// there is no display to show a window on (said on stderr).
bool Init(const InitOptions& opts);
void Shutdown();

// Handles window events; true once the window has been asked to close.
bool PumpMessages();
// Clears the back buffer to black; false on failure.
bool ClearScreen();
void Present();

// Loads a picture cut into `total` equal cells, `cols` per row, numbered row by row.
// With `mirrored` every cell is flipped left to right about its own centre.
// On any failure every slot gets -1 and the result is false.
bool LoadDivPicture(const std::string& path, int total, int cols, int rows, int cellW, int cellH,
                    int* handles, bool mirrored);

// Top-left corner at (x, y), unscaled.
void DrawPicture(float x, float y, int handle, bool transparent);
// Centred at (x, y), scaled, rotated by `angle` radians clockwise on screen.
void DrawRotaPicture(float x, float y, float scale, float angle, int handle, bool transparent);

enum class Blend { None, Alpha };
void SetBlendMode(Blend mode, int param);

enum class Filter { Nearest, Smooth };
void SetScaleFilter(Filter f);

using Colour = std::uint32_t;  // 0x00RRGGBB
Colour MakeColour(int r, int g, int b);
// Filled rectangle from (x1, y1) inclusive to (x2, y2) exclusive, in the current blend mode.
void FillBox(int x1, int y1, int x2, int y2, Colour c);
// Draws until ClearClipBox() change only pixels from (x1, y1) inclusive to (x2, y2)
// exclusive (a picture cut where what it shows ends).
void SetClipBox(int x1, int y1, int x2, int y2);
void ClearClipBox();

// Default-font text with its top-left corner at (x, y).
void DrawString(int x, int y, const std::string& text, Colour c);
// Adds text to the on-screen debug log (and echoes it to stderr). "\n" ends a line.
void LogPrint(const std::string& text);

}  // namespace plat
