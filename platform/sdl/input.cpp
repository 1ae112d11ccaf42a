// Keyboard, joypad 1 and mouse. A windowed run reads SDL; a headless run reads
// only what the runner scripted for the frame.
#include "platform/input.h"

#include <algorithm>
#include <cstring>

#include "platform/headless.h"
#include "platform/sdl/keymap.h"
#include "platform/sdl/sdl_internal.h"
#include "platform/video.h"
#ifdef __EMSCRIPTEN__
#include "platform/web.h"
#endif

namespace plat {
namespace sdl {
namespace {

struct PadConfig {
  int deadZone;  // of 32767 on each stick axis
  int maxButtons;
  // The browser's standard pad layout has no hat: its d-pad is buttons 12 to 15
  // (up, down, left, right), read as the hat is on the desktop.
  int standardDpadButton;
};
constexpr PadConfig kPad = {32767 / 3, 28, 12};

enum PadBit { kDown = 1 << 0, kLeft = 1 << 1, kRight = 1 << 2, kUp = 1 << 3 };

struct Scripted {
  unsigned char keys[256] = {};
  int pad = 0, mouseX = 0, mouseY = 0, buttons = 0;
};

struct InputState {
  SDL_Joystick* pad = nullptr;
  SDL_JoystickID padId = -1;
  bool standardPad = false;  // the browser's standard layout (see kPad)
  Scripted scripted;
  // Presses seen since the last read: a tap that goes down and up between two
  // frames still reads as held for one frame.
  unsigned char tappedKeys[256] = {};
  // Button presses of this frame's messages: held for the whole frame, however
  // many screens read the buttons in it (the quit question reads them first).
  Uint32 tappedButtons = 0;
};
InputState g_input;

void OpenPad(int deviceIndex) {
  if (g_input.pad) return;
  g_input.pad = SDL_JoystickOpen(deviceIndex);
  if (!g_input.pad) return;
  g_input.padId = SDL_JoystickInstanceID(g_input.pad);
#ifdef __EMSCRIPTEN__
  const char* name = SDL_JoystickName(g_input.pad);
  g_input.standardPad = web::PadHasStandardLayout(name ? name : "");
#endif
}

void ClosePad() {
  if (g_input.pad) SDL_JoystickClose(g_input.pad);
  g_input.pad = nullptr;
  g_input.padId = -1;
  g_input.standardPad = false;
}

int HatBits(Uint8 hat) {
  int bits = 0;
  if (hat & SDL_HAT_DOWN) bits |= kDown;
  if (hat & SDL_HAT_LEFT) bits |= kLeft;
  if (hat & SDL_HAT_RIGHT) bits |= kRight;
  if (hat & SDL_HAT_UP) bits |= kUp;
  return bits;
}

int StickBits(int ax, int ay) {
  int bits = 0;
  if (ay > kPad.deadZone) bits |= kDown;
  if (ax < -kPad.deadZone) bits |= kLeft;
  if (ax > kPad.deadZone) bits |= kRight;
  if (ay < -kPad.deadZone) bits |= kUp;
  return bits;
}

}  // namespace

void InitInput() {
  g_input = InputState{};
  if (Ctx().headless) return;
  // Pads present at start-up arrive as SDL_JOYDEVICEADDED too.
  for (int i = 0; i < SDL_NumJoysticks() && !g_input.pad; ++i) OpenPad(i);
}

void HandleInputEvent(const SDL_Event& e) {
  if (e.type == SDL_KEYDOWN) {
    for (const KeyMapping& m : kKeyMap) {
      if (m.scancode == e.key.keysym.scancode) g_input.tappedKeys[m.code] = 1;
    }
  }
  if (e.type == SDL_MOUSEBUTTONDOWN) g_input.tappedButtons |= SDL_BUTTON(e.button.button);
  if (e.type == SDL_JOYDEVICEADDED) OpenPad(e.jdevice.which);
  if (e.type == SDL_JOYDEVICEREMOVED && e.jdevice.which == g_input.padId) {
    ClosePad();
    for (int i = 0; i < SDL_NumJoysticks() && !g_input.pad; ++i) OpenPad(i);
  }
}

void ShutdownInput() {
  ClosePad();
  g_input = InputState{};
}

}  // namespace sdl

using sdl::g_input;

void GetKeyState(unsigned char keys[256]) {
  if (sdl::Ctx().headless) {
    std::memcpy(keys, g_input.scripted.keys, 256);
    return;
  }
  std::memset(keys, 0, 256);
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  for (const sdl::KeyMapping& m : sdl::kKeyMap) {
    if (m.scancode < count && state[m.scancode]) keys[m.code] = 1;
  }
  for (int k = 0; k < 256; ++k) keys[k] |= g_input.tappedKeys[k];
}

int GetPadState() {
  if (sdl::Ctx().headless) return g_input.scripted.pad;
  SDL_Joystick* j = g_input.pad;
  if (!j) return 0;
  int bits = 0;
  if (SDL_JoystickNumHats(j) > 0) bits |= sdl::HatBits(SDL_JoystickGetHat(j, 0));
  if (SDL_JoystickNumAxes(j) >= 2)
    bits |= sdl::StickBits(SDL_JoystickGetAxis(j, 0), SDL_JoystickGetAxis(j, 1));
  const int buttons = std::min(SDL_JoystickNumButtons(j), sdl::kPad.maxButtons);
  const int dpad = g_input.standardPad ? sdl::kPad.standardDpadButton : buttons;
  for (int n = 0; n < buttons; ++n) {
    if (!SDL_JoystickGetButton(j, n)) continue;
    if (n >= dpad && n < dpad + 4) {
      constexpr int kDpadBits[4] = {sdl::kUp, sdl::kDown, sdl::kLeft, sdl::kRight};
      bits |= kDpadBits[n - dpad];
    } else {
      bits |= 1 << (4 + n);
    }
  }
  return bits;
}

void GetMousePos(int* x, int* y) {
  if (sdl::Ctx().headless || !sdl::Ctx().window) {
    *x = g_input.scripted.mouseX;
    *y = g_input.scripted.mouseY;
    return;
  }
  int mx = 0, my = 0, ww = 1, wh = 1;
  SDL_GetMouseState(&mx, &my);
  SDL_GetWindowSize(sdl::Ctx().window, &ww, &wh);
  // Window points -> output pixels (they differ on high-DPI screens) -> picture
  // pixels, through the layout of the last presented frame.
  const double px = static_cast<double>(mx) * sdl::Ctx().outputW / std::max(ww, 1);
  const double py = static_cast<double>(my) * sdl::Ctx().outputH / std::max(wh, 1);
  const SDL_Rect& r = sdl::Ctx().shown;
  const int picX = static_cast<int>((px - r.x) * kScreenW / std::max(r.w, 1));
  const int picY = static_cast<int>((py - r.y) * kScreenH / std::max(r.h, 1));
  *x = std::clamp(picX, 0, kScreenW - 1);
  *y = std::clamp(picY, 0, kScreenH - 1);
}

// A press that came and went between two frames counts as held for the whole
// next frame, however many parts of the game read the input in it.
void EndInputFrame() {
  std::memset(g_input.tappedKeys, 0, sizeof g_input.tappedKeys);
  g_input.tappedButtons = 0;
}

int GetMouseButtons() {
  if (sdl::Ctx().headless) return g_input.scripted.buttons;
  const Uint32 b = SDL_GetMouseState(nullptr, nullptr) | g_input.tappedButtons;
  int bits = 0;
  if (b & SDL_BUTTON(SDL_BUTTON_LEFT)) bits |= 1;
  if (b & SDL_BUTTON(SDL_BUTTON_RIGHT)) bits |= 2;
  if (b & SDL_BUTTON(SDL_BUTTON_MIDDLE)) bits |= 4;
  return bits;
}

void SetScriptedInput(const unsigned char keys[256], int pad, int mouseX, int mouseY,
                      int mouseButtons) {
  std::memcpy(g_input.scripted.keys, keys, 256);
  g_input.scripted.pad = pad;
  g_input.scripted.mouseX = mouseX;
  g_input.scripted.mouseY = mouseY;
  g_input.scripted.buttons = mouseButtons;
}

}  // namespace plat
