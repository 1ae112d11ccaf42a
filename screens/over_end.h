// Two screens that wait for confirm: game over (opens the continue menu) and the
// true ending (fades to the result). Once the picture is up, a blinking prompt
// names the confirm key as assigned.
#pragma once
#include <cstdint>

#include "world/obj.h"

class C_over : public C_chara {
 public:
  C_over();
  void update() override;
  void draw() override;
  std::int32_t done = 0;
  std::int32_t age = 0;  // frames since the scene began, for the prompt
};

class C_endtrue : public C_chara {
 public:
  C_endtrue();
  void update() override;
  void draw() override;
  std::int32_t done = 0;
  std::int32_t age = 0;
};

// Whether the prompt shows `age` frames into its screen (until the answer; not
// under the quit question).
bool ConfirmPromptShown(int age, int done);
