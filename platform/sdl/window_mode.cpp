// The display's refresh and present sync, and whether the window is in front
// of the player (the window's size and fullscreen are each target's own:
// window.cpp here, platform/web/window.cpp in the browser).
#include <algorithm>

#include "platform/sdl/sdl_internal.h"
#include "platform/video.h"
#include "platform/window.h"

namespace plat::sdl {
namespace {

// Window events as they came: the window starts in front of the player, since
// without a window manager no focus event ever arrives.
struct FocusState {
  bool focused = true;
  bool minimised = false;
  bool hidden = false;
  bool exposed = false;  // uncovered since the last WaitForWindow looked
};
FocusState g_focus;
bool g_synced = false;

}  // namespace

void NoteWindowOpened(int) {
  g_focus = FocusState{};
  g_synced = false;
}

void HandleWindowEvent(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      g_focus.focused = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      g_focus.focused = false;
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      g_focus.minimised = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      g_focus.minimised = false;
      break;
    case SDL_WINDOWEVENT_HIDDEN:
      g_focus.hidden = true;
      break;
    case SDL_WINDOWEVENT_SHOWN:
      g_focus.hidden = false;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
      g_focus.exposed = true;
      break;
    default:
      break;
  }
}

}  // namespace plat::sdl

namespace plat {
using sdl::Ctx;
using sdl::g_focus;
using sdl::g_synced;

int DisplayRefreshHz() {
  SDL_Window* window = Ctx().window;
  SDL_DisplayMode mode;
  if (!window || SDL_GetWindowDisplayMode(window, &mode) != 0) return 0;
  return mode.refresh_rate;
}

bool SetPresentSync(bool on) {
  g_synced = false;
  if (!Ctx().window || !Ctx().renderer) return false;
  // A display that does not say its rate cannot be followed (SDL would guess
  // 60 Hz and wait on a timer of its own): the game paces itself instead.
  if (DisplayRefreshHz() <= 0) on = false;
  if (SDL_RenderSetVSync(Ctx().renderer, on ? 1 : 0) != 0 || !on) return false;
  g_synced = on;
  return true;
}

bool PresentSynced() {
  return g_synced;
}

void PresentAgain() {
  if (Ctx().window && Ctx().renderer && Ctx().drawing) sdl::ShowTarget();
}

bool WindowActive() {
  if (!Ctx().window) return true;
  if (sdl::WentAwayUnseen()) return false;
  return g_focus.focused && !g_focus.minimised && !g_focus.hidden;
}

void WaitForWindow(int maxMs) {
  if (!Ctx().window) return;
  const Uint32 until = SDL_GetTicks() + static_cast<Uint32>(std::max(0, maxMs));
  while (!WindowActive() && !PumpMessages()) {
    if (g_focus.exposed && !g_focus.minimised && !g_focus.hidden) {
      // The last picture, so the window is not left blank behind others.
      g_focus.exposed = false;
      sdl::ShowTarget();
    }
    const int left = static_cast<int>(until - SDL_GetTicks());
    if (left <= 0) return;
    SDL_WaitEventTimeout(nullptr, left);
  }
}

}  // namespace plat
