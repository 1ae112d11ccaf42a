// The desktop's window: the flags it opens with, its size and fullscreen (the
// browser's page is platform/web/window.cpp).
#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/sdl/sdl_internal.h"
#include "platform/video.h"
#include "platform/window.h"

namespace plat::sdl {
namespace {

struct DesktopConfig {
  // Room the desktop keeps for a title bar and borders when judging what fits.
  int decorationW, decorationH;
};
constexpr DesktopConfig kDesktop = {0, 32};

}  // namespace

Uint32 WindowFlags() {
  return SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
}

// A graphics device the kernel knows of. Without one any OpenGL is a software
// rasterizer (Mesa's llvmpipe): a fifth of a second to start and more
// processor time a frame than SDL's own software renderer.
bool HasGraphicsDevice() {
  std::error_code ec;
  if (std::filesystem::exists("/dev/nvidia0", ec)) return true;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
  }
  return false;
}

// The desktop's window messages come while the game runs: none go unseen.
bool WentAwayUnseen() {
  return false;
}

}  // namespace plat::sdl

namespace plat {
using sdl::Ctx;

int DesktopMaxScale() {
  SDL_Window* window = Ctx().window;
  const int display = window ? std::max(0, SDL_GetWindowDisplayIndex(window)) : 0;
  SDL_Rect area;
  if (Ctx().headless || SDL_GetDisplayUsableBounds(display, &area) != 0) return 1;
  const int w = area.w - sdl::kDesktop.decorationW, h = area.h - sdl::kDesktop.decorationH;
  return std::max(1, std::min(w / kScreenW, h / kScreenH));
}

WindowMode CurrentWindowMode() {
  WindowMode mode;
  SDL_Window* window = Ctx().window;
  if (!window) return mode;
  mode.fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  mode.scale = std::max(1, std::min(w / kScreenW, h / kScreenH));
  return mode;
}

void SetWindowMode(const WindowMode& mode) {
  SDL_Window* window = Ctx().window;
  if (!window) return;
  const WindowMode now = CurrentWindowMode();
  if (mode.fullscreen != now.fullscreen) {
    SDL_SetWindowFullscreen(window, mode.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    sdl::ResetSizeGrace();
  }
  if (mode.fullscreen) return;
  const int scale = std::max(1, std::min(mode.scale, DesktopMaxScale()));
  int w = 0, h = 0;
  SDL_GetWindowSize(window, &w, &h);
  if (w == kScreenW * scale && h == kScreenH * scale) return;
  SDL_SetWindowSize(window, kScreenW * scale, kScreenH * scale);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  sdl::ResetSizeGrace();
}

}  // namespace plat
