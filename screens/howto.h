// How to play, over the title menu or the pause menu, in two pages: the goal
// (the chase, the four doors, the clock, life and what scores) and every move
// with its keys as assigned now. Left and right turn the pages; confirm or a
// click goes on to the moves and closes them; jump, pause and Escape close it.
#pragma once
#include <cstdint>
#include <string>

#include "screens/ui.h"
#include "world/obj.h"

// A move's keys: the template's {L} {R} {U} {D} {A} {J} {P} replaced by the names
// of the keys now assigned to left, right, up, down, attack, jump and pause (UTF-8).
std::string FillKeys(const std::string& utf8Template);

class C_howto : public C_obj {
 public:
  static constexpr int kGoalPage = 0, kMovesPage = 1, kPages = 2;
  C_howto();
  ~C_howto() override;
  void update() override;
  void draw() override;
  std::int32_t page = kGoalPage;

 private:
  void drawGoal() const;
  void drawMoves() const;
  ui::ClickLatch click_;
};
