// The key-configuration screen: click a panel row, then press the button and key
// for that row's action; two rows restore the defaults and save.
#pragma once
#include <cstdint>
#include <string>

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
  std::int32_t leaving = 0;  // 1 once saved: all input is ignored
  std::int32_t cursorRow = 0;
  std::int32_t clickLatch = 0;  // 1 from a click until the button is released

 private:
  void capture(int action);
};
