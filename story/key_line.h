// The story's keys in a small line at the top right: the skip and fast-forward
// keys as assigned, shown for the first seconds of a scene and again while
// nothing is pressed. Drawing only; it reads the keys, never answers them.
#pragma once
#include <cstdint>

#include "world/obj.h"

class C_keyline : public C_obj {
 public:
  C_keyline();
  void update() override;
  void draw() override;
  bool shown() const { return fade > 0; }

  std::int32_t age = 0;   // frames since the scene's script began
  std::int32_t idle = 0;  // frames in a row with no key or button held
  std::int32_t fade = 0;  // 0 hidden .. kFull shown
  static constexpr int kFull = 16;
};
