// The how-to-play page: every move with its keys as assigned now and a small
// picture, over the title menu or the pause menu. Any confirm, jump, pause,
// Escape or click closes it.
#pragma once
#include <string>

#include "screens/ui.h"
#include "world/obj.h"

// A move's keys: the template's {L} {R} {U} {D} {A} {J} {P} replaced by the names
// of the keys now assigned to left, right, up, down, attack, jump and pause (UTF-8).
std::string FillKeys(const std::string& utf8Template);

class C_howto : public C_obj {
 public:
  C_howto();
  ~C_howto() override;
  void update() override;
  void draw() override;

 private:
  ui::ClickLatch click_;
};
