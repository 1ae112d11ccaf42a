// Pictures that stand, swing or circle without touching anything: lift arms,
// scenery, chain links and the death caption.
#pragma once
#include <cstdint>

#include "world/obj.h"

class C_hefect : public C_chara {
 public:
  C_hefect(double x, double y, int effectKind, double dir, int index);
  void update() override;
  void draw() override;

  std::int32_t effectKind;
  double swingAngle = 0.0;
  double swingSpeed = 0.0;
  double centreX = 0.0, centreY = 0.0;
  double radius = 0.0;
  // Water: the right edge of the pool under it (map x), past which the picture is
  // cut, or a negative value where the pool runs on past the picture.
  double poolEnd = -1.0;
};
