// The key-configuration screen, for the mouse, the keyboard and the pad: a click
// on a panel row, or confirm on a cell (the row's pad button or key), waits for
// the button or key to give that action; Escape cancels the wait. A key or button
// another action had is swapped with it, so no two actions share one. Two rows
// restore the defaults and save; Escape, when nothing waits, saves and goes back
// to the title as the save row does.
#pragma once
#include <cstdint>
#include <string>

#include "screens/ui.h"
#include "world/obj.h"

// Display names (CP932) of key codes and pad bits; empty for anything unnamed.
const std::string& keyName(int code);
const std::string& padName(int bit);

class C_kconf : public C_chara {
 public:
  C_kconf();
  void update() override;
  void draw() override;
  // The panel row at a screen point, or -1 outside the panel.
  int rowAt(int mx, int my) const;
  static constexpr int kNotWaiting = 0, kWaitAny = 1, kWaitPad = 2, kWaitKey = 3;
  std::int32_t leaving = 0;  // 1 once saved: all input is ignored
  std::int32_t cursorRow = 1;
  std::int32_t cursorCol = 1;  // 0 the pad button, 1 the key
  std::int32_t waiting = kNotWaiting;
  std::int32_t clickLatch = 0;  // 1 from a click until the button is released
  std::int32_t lastPad = 0;     // the pad's bits last frame: a button counts when pressed
  std::int32_t blinkTick = 0;

 private:
  // Takes a freshly pressed button and/or key for the action; true if one was taken.
  bool capture(int action, int freshPad);
  void chooseRow(int row);
  // The pointer moved over a row (and a cell of it): the cursor follows.
  void hoverAt(int mx, int my);
  void drawChosenCell() const;
  ui::HoverLatch hover_;
};

// Gives `action` the pad bit (or key), swapping with the action that had it.
void AssignPad(int action, int bit);
void AssignKey(int action, int key);
