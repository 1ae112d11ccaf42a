// Two screens that wait for confirm: game over (opens the continue menu) and the
// true ending (fades to the result).
#pragma once
#include <cstdint>

#include "world/obj.h"

class C_over : public C_chara {
 public:
  C_over();
  void update() override;
  std::int32_t done = 0;
};

class C_endtrue : public C_chara {
 public:
  C_endtrue();
  void update() override;
  std::int32_t done = 0;
};
