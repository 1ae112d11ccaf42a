// Fullscreen toggling, and keeping SDL's idea of the window's size true.
// SDL assumes a fullscreen request succeeds and reports the display's size at
// once; on an X server without a window manager nobody carries the request out,
// the window keeps its size, and the picture is laid out for a size it does not
// have (cropped and offset). So every frame the real size is asked of the X
// server; when SDL has not caught up after a short grace (a window manager may
// still be at work), a fullscreen that never came is given up and SDL is told the
// size the window really has, which resets the renderer's output to match.
#include <SDL_syswm.h>

#include "platform/sdl/sdl_internal.h"

namespace plat::sdl {
namespace {

struct WindowConfig {
  int graceFrames;  // frames a window manager gets to apply a size change
};
constexpr WindowConfig kWindow = {20};

int g_mismatchFrames = 0;

// The window's size as the windowing system has it; false when it cannot say.
bool RealWindowSize(SDL_Window* window, int* w, int* h) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    XWindowAttributes a;
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a) != 0) {
      *w = a.width;
      *h = a.height;
      return true;
    }
  }
#else
  (void)window, (void)w, (void)h;
#endif
  return false;
}

}  // namespace

void ResetSizeGrace() {
  g_mismatchFrames = 0;
}

void ToggleFullscreen() {
  SDL_Window* window = Ctx().window;
  if (!window) return;
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  g_mismatchFrames = 0;
}

void FollowRealWindowSize() {
  SDL_Window* window = Ctx().window;
  int realW = 0, realH = 0, sdlW = 0, sdlH = 0;
  if (!window || !RealWindowSize(window, &realW, &realH) || realW <= 0 || realH <= 0) return;
  SDL_GetWindowSize(window, &sdlW, &sdlH);
  if (realW == sdlW && realH == sdlH) {
    g_mismatchFrames = 0;
    return;
  }
  if (++g_mismatchFrames < kWindow.graceFrames) return;
  g_mismatchFrames = 0;
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) SDL_SetWindowFullscreen(window, 0);
  SDL_SetWindowSize(window, realW, realH);
}

}  // namespace plat::sdl
