// Window, draw target, message pump and present. The game always draws into a
// 512 x 384 picture; a window shows it scaled by whole multiples with black bars.
#include "platform/video.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/window.h"

namespace plat {
namespace sdl {

Context& Ctx() {
  static Context c;
  return c;
}

SDL_Rect PictureRect(int ow, int oh) {
  // Whole multiples only: a fraction of a pixel smears the game's pixel art. A
  // window smaller than the picture (its minimum size refused) shows the middle.
  const int whole = std::max(1, std::min(ow / kScreenW, oh / kScreenH));
  const int w = kScreenW * whole, h = kScreenH * whole;
  return SDL_Rect{(ow - w) / 2, (oh - h) / 2, w, h};
}

void ShowTarget() {
  SDL_Renderer* r = Ctx().renderer;
  SDL_SetRenderTarget(r, nullptr);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  FollowRealWindowSize();
  // Asked with no target set: with one, SDL reports the target's size instead.
  SDL_GetRendererOutputSize(r, &Ctx().outputW, &Ctx().outputH);
  Ctx().shown = PictureRect(Ctx().outputW, Ctx().outputH);
  SDL_RenderCopy(r, Ctx().target, nullptr, &Ctx().shown);
  SDL_RenderPresent(r);
  SDL_SetRenderTarget(r, Ctx().target);
}

}  // namespace sdl

namespace {
using sdl::Ctx;

bool g_quitRequested = false;
constexpr const char* kWmClass = "quillomere";

constexpr const char* kNoDisplay =
    "quillomere: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY names one "
    "that answers); SDL_VIDEODRIVER=NAME picks a video driver";

bool HasEnv(const char* name) {
  const char* v = SDL_getenv(name);
  return v && *v;
}
// Whether the player named a video driver; then whatever it is, it is wanted.
bool ChosenVideoDriver() {
  return HasEnv("SDL_VIDEODRIVER");
}
// SDL falls back on drivers that show nothing when no display answers.
bool NoRealDisplay() {
  const char* d = SDL_GetCurrentVideoDriver();
  const std::string name = d ? d : "";
  return name.empty() || name == "offscreen" || name == "dummy" || name == "evdev";
}

void SetIcon(SDL_Window* window) {
  std::string bytes;
  sdl::Image icon;
  if (!ReadWholeFile("gazo/icon.png", &bytes) || !sdl::DecodePng(bytes, &icon)) return;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.w, icon.h, 32,
                                                      icon.w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return;
  SDL_SetWindowIcon(window, s);
  SDL_FreeSurface(s);
}

bool MakeHeadlessTarget() {
  Ctx().surface =
      SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!Ctx().surface) return false;
  Ctx().renderer = SDL_CreateSoftwareRenderer(Ctx().surface);
  Ctx().software = true;
  return Ctx().renderer != nullptr;
}

bool MakeWindow(const InitOptions& opts) {
  const std::string title = Cp932ToUtf8(opts.title ? opts.title : "");
  const int scale = std::max(1, std::min(opts.windowScale, DesktopMaxScale()));
  Uint32 flags = sdl::WindowFlags();
  if (opts.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  Ctx().window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  kScreenW * scale, kScreenH * scale, flags);
  if (!Ctx().window) return false;
  SDL_SetWindowMinimumSize(Ctx().window, kScreenW, kScreenH);
  sdl::NoteWindowOpened(scale);
  SetIcon(Ctx().window);
  // No vsync until SetPresentSync asks for it (window_mode.cpp). Without a graphics device the
  // software renderer presents straight to the window, not through OpenGL
  // (SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION still choose otherwise).
  const bool device = sdl::HasGraphicsDevice();
  if (!device) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  Ctx().renderer = device
                       ? SDL_CreateRenderer(Ctx().window, -1,
                                            SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
                       : nullptr;
  if (!Ctx().renderer) {
    Ctx().renderer =
        SDL_CreateRenderer(Ctx().window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  }
  if (!Ctx().renderer) return false;
  SDL_RendererInfo info;
  Ctx().software =
      SDL_GetRendererInfo(Ctx().renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  Ctx().target = SDL_CreateTexture(Ctx().renderer, SDL_PIXELFORMAT_ARGB8888,
                                   SDL_TEXTUREACCESS_TARGET, kScreenW, kScreenH);
  if (!Ctx().target) return false;
  SDL_SetTextureScaleMode(Ctx().target, SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(Ctx().target, SDL_BLENDMODE_NONE);
  return SDL_SetRenderTarget(Ctx().renderer, Ctx().target) == 0;
}

bool IsFullscreenToggle(const SDL_KeyboardEvent& k) {
  if (k.repeat) return false;
  if (k.keysym.scancode == SDL_SCANCODE_F11) return true;
  const bool enter =
      k.keysym.scancode == SDL_SCANCODE_RETURN || k.keysym.scancode == SDL_SCANCODE_KP_ENTER;
  return enter && (k.keysym.mod & KMOD_ALT) != 0;
}

}  // namespace

bool Init(const InitOptions& opts) {
  Ctx().headless = opts.headless;
  Ctx().drawing = Ctx().drawsAtAll = !opts.headless || opts.draw;
  Ctx().decodeWhenDrawn = opts.decodeSheetsWhenDrawn;
  Ctx().soundsWhenPlayed = opts.decodeSoundsWhenPlayed && !opts.headless;
  // Files decoded ahead of their use wait for the first frame: until then every
  // core is the window's.
  if (!opts.headless && (opts.decodeSheetsWhenDrawn || opts.decodeSoundsWhenPlayed))
    sdl::HoldPrefetch();
  g_quitRequested = false;
  const Uint32 systems =
      opts.headless ? SDL_INIT_TIMER : SDL_INIT_TIMER | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK;
  // The window's class names the desktop entry's StartupWMClass.
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", kWmClass, 0);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", kWmClass, 0);
  // Only the windowing systems the environment names are tried: asking for one
  // that is not there makes its library complain on stderr.
  // The browser's page is the display; there is no environment to name one.
  constexpr bool kDesktop =
#ifdef __EMSCRIPTEN__
      false;
#else
      true;
#endif
  if (kDesktop && !opts.headless && !ChosenVideoDriver()) {
    const bool x11 = HasEnv("DISPLAY"), wayland = HasEnv("WAYLAND_DISPLAY");
    if (!x11 && !wayland) {
      std::fprintf(stderr, "%s\n", kNoDisplay);
      return false;
    }
    if (x11 != wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland");
  }
  if (SDL_Init(systems) != 0) {
    if (opts.headless)
      std::fprintf(stderr, "quillomere: SDL does not start: %s\n", SDL_GetError());
    else
      std::fprintf(stderr, "%s (%s)\n", kNoDisplay, SDL_GetError());
    return false;
  }
  if (kDesktop && !opts.headless && !ChosenVideoDriver() && NoRealDisplay()) {
    std::fprintf(stderr, "%s\n", kNoDisplay);
    SDL_Quit();
    return false;
  }
  sdl::StartClock();
  const bool ok = opts.headless ? MakeHeadlessTarget() : MakeWindow(opts);
  if (!ok) {
    std::fprintf(stderr, "cannot make the draw target: %s\n", SDL_GetError());
    Shutdown();
    return false;
  }
  sdl::ResetDrawState();
  sdl::InitInput();
  sdl::InitAudio();
  sdl::InitText();
  ClearScreen();
  return true;
}

void Shutdown() {
  sdl::ShutdownPrefetch();
  sdl::ShutdownText();
  sdl::ShutdownAudio();
  sdl::ShutdownInput();
  sdl::ShutdownStretchCache();
  sdl::ShutdownPictures();
  sdl::Context& c = Ctx();
  if (c.target) SDL_DestroyTexture(c.target);
  if (c.renderer) SDL_DestroyRenderer(c.renderer);
  if (c.window) SDL_DestroyWindow(c.window);
  if (c.surface) SDL_FreeSurface(c.surface);
  c = sdl::Context{};
  SDL_Quit();
}

bool PumpMessages() {
  if (Ctx().headless || !Ctx().window) return g_quitRequested;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) g_quitRequested = true;
    if (e.type == SDL_KEYDOWN && IsFullscreenToggle(e.key)) sdl::ToggleFullscreen();
    if (e.type == SDL_WINDOWEVENT) sdl::HandleWindowEvent(e.window);
    sdl::HandleInputEvent(e);
  }
  return g_quitRequested;
}

bool ClearScreen() {
  SDL_Renderer* r = Ctx().renderer;
  if (!r) return false;
  if (!Ctx().drawing) return true;
  if (Ctx().target && SDL_GetRenderTarget(r) != Ctx().target &&
      SDL_SetRenderTarget(r, Ctx().target) != 0) {
    return false;
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  return SDL_RenderClear(r) == 0;
}

void Present() {
  SDL_Renderer* r = Ctx().renderer;
  if (!r) return;
  sdl::ForgetDecodedPictures();
#ifndef __EMSCRIPTEN__
  // The browser opens it with the first sound that has samples to play: making
  // its audio context can take a good part of a second, and it stays silent
  // until the first key or click anyway.
  sdl::OpenAudioDevice();
#endif
  if (Ctx().drawing) {
    sdl::DrawLogOverlay();
    if (Ctx().headless) {
      sdl::RememberPresentedPicture();
    } else {
      sdl::ShowTarget();
    }
    sdl::FillSlots();
    sdl::DecodeNextSheet();
  }
  // The frame is out: the workers may decode ahead now, and music asked for
  // before its samples were ready starts once they are.
  sdl::ReleasePrefetch();
  sdl::StartReadyLoops();
}

}  // namespace plat
