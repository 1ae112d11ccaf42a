// One dialogue line: a text box that reveals its text character by character,
// breaks and scrolls its rows, pauses at marks and closes once confirmed.
#pragma once
#include <cstdint>
#include <string>

#include "story/line_wrap.h"
#include "world/obj.h"

class C_serihu : public C_chara {
 public:
  static constexpr int kSlots = 15;

  // `text` and `speakerName` are CP932; an empty name means narration. English
  // (g_lang at construction) is laid out by words in the Latin face.
  C_serihu(std::string text, int fontSize, int charDelay, double x, double y, int alpha,
           bool showBackdrop, std::string speakerName);
  void update() override;
  void draw() override;
  // What the row wrap reads; the same for the box and for the layout check.
  WrapMetrics wrapMetrics() const { return {fontSize, charWidthFactor, lineWidthLimit, latin}; }

  struct Slot {
    std::int32_t row = 0;
    std::string text;
  };

  Slot lines[kSlots];
  std::string text;
  std::string speakerName;
  std::int32_t charTimer = 0;
  std::int32_t blinkTimer = 0;
  std::int32_t charDelay;
  std::int32_t lineStart = 0;
  std::int32_t textPos = 0;
  std::int32_t waitingForConfirm = 0;
  std::int32_t curSlot = 0;
  std::int32_t fontSize;
  std::int32_t iconPic;
  std::int32_t lineWidthLimit;
  std::int32_t textAreaHeight;
  std::int32_t textOffsetX;
  std::int32_t textOffsetY;
  std::int32_t closeStep = 0;  // 0 running; 1..3 closing (the creator's "done" signal)
  bool showBackdrop;
  bool latin;
  double charWidthFactor;
  double lineSpacing;

 private:
  void resetSlots();
  void appendChar(int bytes);
  void rowBreak();
  bool atEnd() const { return textPos >= static_cast<std::int32_t>(text.size()); }
};
