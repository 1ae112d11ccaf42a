// Pictures and small menus over the running stage: the countdown, the pause menu
// and the continue menu.
#pragma once
#include <cstdint>

#include "world/obj.h"

class C_hefect2 : public C_chara {
 public:
  static constexpr int kCountdown = 1, kContinueMenu = 3, kPauseMenu = 4;
  C_hefect2(double x, double y, int kind);
  void update() override;
  void draw() override;

  std::int32_t kind;
  std::int32_t menuChoice = 0;  // for the countdown, its frame count
  std::int32_t menuDone = 0;
  std::int32_t resumeOnRelease = 0;  // the pause key was pressed on the pause menu
  // Leaves the pause menu into play: the music goes on from where it stopped.
  void resume();
};

// Resumes play from the open pause menu, as its first row does; false when no
// pause menu is open.
bool ResumeFromPauseMenu();
