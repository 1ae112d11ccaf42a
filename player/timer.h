// The stage clock and the swinging lifts.
#pragma once
#include <cstdint>

#include "world/obj.h"

class C_kikuo;

class C_time : public C_chara {
 public:
  explicit C_time(C_kikuo* owner);
  void update() override;
  void draw() override;

  C_kikuo* owner;  // kept, not used; not owning
  std::int32_t secondsLeft = 500;
  std::int32_t tickInSecond = 0;
};

class C_lift : public C_chara {
 public:
  C_lift(double x, double y, double stepX, double stepY, int kind);
  void update() override;

  std::int32_t liftKind;
  double anchorX, anchorY;
  double swingAngle = 0.0;  // degrees; 0 hangs straight down
  double swingSpeed;
  double lastX;
};
