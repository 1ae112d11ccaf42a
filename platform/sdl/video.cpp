// Window, draw target, message pump and present. The game always draws into a
// 512 x 384 picture; a window shows it scaled by whole multiples with black bars.
#include "platform/video.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/sdl/sdl_internal.h"

namespace plat {
namespace sdl {

Context& Ctx() {
  static Context c;
  return c;
}

SDL_Rect PictureRect(int ow, int oh) {
  const int whole = std::min(ow / kScreenW, oh / kScreenH);
  int w = kScreenW * whole, h = kScreenH * whole;
  if (whole < 1) {
    // A window smaller than the picture: shrink to fit rather than crop.
    const double s =
        std::min(static_cast<double>(ow) / kScreenW, static_cast<double>(oh) / kScreenH);
    w = std::max(1, static_cast<int>(kScreenW * s));
    h = std::max(1, static_cast<int>(kScreenH * s));
  }
  return SDL_Rect{(ow - w) / 2, (oh - h) / 2, w, h};
}

}  // namespace sdl

namespace {
using sdl::Ctx;

bool g_quitRequested = false;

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

// A graphics device the kernel knows of. Without one any OpenGL is a software
// rasterizer (Mesa's llvmpipe): a fifth of a second to start and more
// processor time a frame than SDL's own software renderer.
bool HasGraphicsDevice() {
#ifdef __EMSCRIPTEN__
  return true;  // the browser's WebGL
#endif
  std::error_code ec;
  if (std::filesystem::exists("/dev/nvidia0", ec)) return true;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
  }
  return false;
}

bool MakeWindow(const InitOptions& opts) {
  const std::string title = Cp932ToUtf8(opts.title ? opts.title : "");
  Ctx().window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kScreenW,
                       kScreenH, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!Ctx().window) return false;
  SetIcon(Ctx().window);
  // No vsync: the game paces its own frames. Without a graphics device the
  // software renderer presents straight to the window, not through OpenGL
  // (SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION still choose otherwise).
  const bool device = HasGraphicsDevice();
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
  g_quitRequested = false;
  const Uint32 systems =
      opts.headless ? SDL_INIT_TIMER : SDL_INIT_TIMER | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK;
  if (SDL_Init(systems) != 0) {
    std::fprintf(stderr, "SDL_Init failed: %s\n", SDL_GetError());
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
  sdl::OpenAudioDevice();
  if (!Ctx().drawing) return;
  sdl::DrawLogOverlay();
  if (Ctx().headless) {
    sdl::RememberPresentedPicture();
    sdl::FillSlots();
    return;
  }
  SDL_SetRenderTarget(r, nullptr);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  sdl::FollowRealWindowSize();
  // Asked with no target set: with one, SDL reports the target's size instead.
  SDL_GetRendererOutputSize(r, &Ctx().outputW, &Ctx().outputH);
  Ctx().shown = sdl::PictureRect(Ctx().outputW, Ctx().outputH);
  SDL_RenderCopy(r, Ctx().target, nullptr, &Ctx().shown);
  SDL_RenderPresent(r);
  SDL_SetRenderTarget(r, Ctx().target);
  sdl::FillSlots();
}

}  // namespace plat
