// The scene director of the story scenes. One class, three roles by kind:
// portrait stands (1 right, 2 left, 3 centre), the scripts (4 to 8) and the
// opening backdrop (50). Stands and backdrop follow the running script through
// the shared step number and portrait slots.
#pragma once
#include <cstdint>

#include "story/script.h"
#include "world/obj.h"

class C_serihu;

class C_mkodogu : public C_chara {
 public:
  C_mkodogu(double x, double y, int kind);
  void update() override;
  void draw() override;

  std::int32_t timer = 0;
  std::int32_t kind;
  std::int32_t skipUsed = 0;
  // The line this script created last, while it waits for it; dropped as soon
  // as the line reports closing, because the line deletes itself soon after.
  C_serihu* currentLine = nullptr;
  std::int32_t smooth = 0;
  // The steps this director runs; the built-in script of its kind (tests swap it).
  const Script* script;

 private:
  std::int32_t defaultPic;  // the picture every sprite starts with
  bool keyLineMade_ = false;
  void updateStand();
  void updateBackdrop();
  void trySkip();
  void runScript();
  bool runStep(const Step& step);  // true when the step has finished
  void runCues(const Step& step);
};
