// The result screen: scores the run, reveals it line by line, keeps the best
// score, then asks below the rows whether to play again or go to the title.
#pragma once
#include <cstdint>
#include <string>

#include "screens/ui.h"
#include "world/obj.h"

// `value` in full-width digits, left-padded with full-width spaces to `width`
// characters (CP932); never cut.
std::string formatNumber(int value, int width);

struct RunAssists;
// The small line naming the assists a run had on (UTF-8 in the current
// language); empty when it had none.
std::string AssistsLine(const RunAssists& assists);

class C_result : public C_chara {
 public:
  C_result();
  ~C_result() override = default;
  void update() override;
  void draw() override;

  std::int32_t resultTick = 0;   // frames in the current state; the choice in state 5
  std::int32_t resultState = 0;  // 0 compute, 1 pause, 2 lines, 3 total, 4 wait, 5 menu
  std::int32_t linesShown = 0;   // visible display rows, 0 to 11
  std::int32_t menuDone = 0;
  std::int32_t totalScore = 0;
  std::string clearLine, lifeLine, destroyLine, noDamageLine, destroyerLine, timeLine, totalLine;
  std::string assistsLine;  // CP932 in the sprite font's forms; empty without assists
  std::int32_t newRecord = 0;

 private:
  void compute();
  bool hasBonus() const;
  // The choice (0 play again, 1 title) under a screen point, or -1.
  int choiceAt(int mx, int my) const;
  ui::ClickLatch click_;
  ui::HoverLatch hover_;
};
