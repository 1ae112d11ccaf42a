// Keyboard, joypad 1 and mouse state, sampled when asked.
#pragma once

namespace plat {

// keys[k] = 1 while the key with DirectInput code k is held, else 0.
void GetKeyState(unsigned char keys[256]);
// Joypad 1: bit 0 down, 1 left, 2 right, 3 up, bit 4 + n = button n + 1.
int GetPadState();
// Mouse position in screen-picture pixels (0..511, 0..383) even when the window is scaled.
void GetMousePos(int* x, int* y);
// Bit 0 left button, bit 1 right, bit 2 middle.
int GetMouseButtons();
// The game has read this frame's input: presses that were already released are over.
void EndInputFrame();

// On-screen touch controls (the browser's, on a touch screen): one bit each.
enum TouchControl {
  kTouchLeft = 1 << 0,
  kTouchRight = 1 << 1,
  kTouchUp = 1 << 2,
  kTouchDown = 1 << 3,
  kTouchAttack = 1 << 4,  // attack and confirm
  kTouchJump = 1 << 5,
  kTouchPause = 1 << 6,
};
// The controls as this frame sees them: held, or pressed or released since the
// last call, one change a frame (a tap between two frames is held for one, a
// quick double tap is pressed, released and pressed): call once a frame. 0
// where there are none.
int TakeTouchControls();

}  // namespace plat
