// Fades to and from black: the one path of a scene change, and cuts inside story scenes.
#pragma once
#include <cstdint>

#include "world/obj.h"

// Draws the full-screen black rectangle at the object's alpha.
void drawFade(const C_chara& fade);

// Fades to black, requests scene `targetScene` after `holdFrames` black frames,
// survives the unload and hands over to a C_feedin.
class C_feedout : public C_chara {
 public:
  C_feedout(int targetScene, int holdFrames);
  void update() override;
  void draw() override;
  std::int32_t targetScene;
  std::int32_t fadeCounter = 0;
  std::int32_t holdFrames;
};

class C_feedin : public C_chara {
 public:
  C_feedin();
  void update() override;
  void draw() override;
};

class C_feedout2 : public C_chara {
 public:
  C_feedout2();
  void update() override;
  void draw() override;
};

class C_feedio : public C_chara {
 public:
  C_feedio();
  void update() override;
  void draw() override;
  std::int32_t holdFrames = 5;
  std::int32_t fadeCounter = 0;
  std::int32_t fadePhase = 0;
};
