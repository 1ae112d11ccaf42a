#include "story/line_wrap.h"

namespace {

struct Marks {
  char pause = 'B';
  char rowBreak = '@';
};
constexpr Marks kMarks;

constexpr int kCharBytes = 2;  // every displayed character is two CP932 bytes

}  // namespace

RevealStep NextRevealStep(const std::string& text, int textPos, int lineStart,
                          const WrapMetrics& m) {
  RevealStep step;
  if (textPos < 0 || textPos >= static_cast<int>(text.size())) return step;
  // Marks are looked for only here, where textPos stands on a character
  // boundary; a trail byte of the same value is never seen as a mark.
  const char c = text[textPos];
  if (c == kMarks.pause) {
    step.kind = RevealStep::Kind::Pause;
    step.at = textPos + 1;
    return step;
  }
  step.kind = RevealStep::Kind::Char;
  if (c == kMarks.rowBreak) {
    // The character after a forced break is placed without a width test.
    step.rowBreak = RevealStep::Break::Forced;
    step.at = textPos + 1;
    return step;
  }
  const int n = (textPos - lineStart) / kCharBytes + 1;  // this character's place in its row
  if (n * m.fontSize * m.charWidthFactor > m.lineWidthLimit)
    step.rowBreak = RevealStep::Break::Wrap;
  step.at = textPos;
  return step;
}

std::vector<TextRow> LayOutRows(const std::string& text, const WrapMetrics& m) {
  std::vector<TextRow> rows(1);
  int pos = 0;
  int lineStart = 0;
  for (;;) {
    const RevealStep step = NextRevealStep(text, pos, lineStart, m);
    if (step.kind == RevealStep::Kind::End) break;
    pos = step.at;
    if (step.kind == RevealStep::Kind::Pause) continue;
    if (step.rowBreak != RevealStep::Break::None) {
      rows.push_back({"", step.rowBreak == RevealStep::Break::Wrap});
      lineStart = pos;
    }
    rows.back().text += text.substr(pos, kCharBytes);
    pos += kCharBytes;
  }
  return rows;
}
