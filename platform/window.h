// The window as the player sees it: its size, fullscreen, the display's refresh,
// and whether it is in front of the player at all. Headless there is no window:
// the answers are those of a visible 1x window that never loses focus.
#pragma once

namespace plat {

struct WindowMode {
  int scale = 1;  // whole multiple of 512 x 384 (when not fullscreen)
  bool fullscreen = false;
};
inline bool operator==(const WindowMode& a, const WindowMode& b) {
  return a.scale == b.scale && a.fullscreen == b.fullscreen;
}
inline bool operator!=(const WindowMode& a, const WindowMode& b) {
  return !(a == b);
}

// The largest whole multiple of 512 x 384 the desktop's free area holds (at least 1).
int DesktopMaxScale();
// Resizes the window to `scale` times the picture, or makes it fullscreen; a
// mode the window already has changes nothing.
void SetWindowMode(const WindowMode& mode);
// The mode as the window has it now: the largest whole multiple its size holds.
WindowMode CurrentWindowMode();

// The display's refresh rate in Hz; 0 when unknown.
int DisplayRefreshHz();
// With `on`, Present waits for the display's next refresh. False when the
// display cannot be followed (then Present never waits).
bool SetPresentSync(bool on);
bool PresentSynced();
// Shows the last presented picture once more (waiting for the display when
// synced): a refresh that needs no new game step.
void PresentAgain();

// False while the window is minimised, hidden or without focus: the game then
// stops and waits in WaitForWindow.
bool WindowActive();
// Handles window events for up to `maxMs` milliseconds, sleeping meanwhile,
// and shows the last picture again where the window was uncovered. Returns as
// soon as the window is active again or asked to close (PumpMessages says which).
void WaitForWindow(int maxMs);

}  // namespace plat
