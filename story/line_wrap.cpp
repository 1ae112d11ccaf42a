#include "story/line_wrap.h"

#include "story/latin_font.h"

namespace {

struct Marks {
  char pause = 'B';
  char latinPause = '|';  // "B" is a letter in English
  char rowBreak = '@';
};
constexpr Marks kMarks;

constexpr int kCharBytes = 2;  // every displayed Japanese character is two CP932 bytes
constexpr double kLatinNaturalSize = 12.0;

bool EndsWord(char c) {
  return c == ' ' || c == kMarks.latinPause || c == kMarks.rowBreak;
}

// A pause or a forced row break at `c` fills the step and answers true; any
// other character leaves it a character step to be placed.
bool MarkStep(char c, char pauseMark, int textPos, RevealStep* step) {
  if (c == pauseMark) {
    step->kind = RevealStep::Kind::Pause;
    step->at = textPos + 1;
    return true;
  }
  step->kind = RevealStep::Kind::Char;
  if (c != kMarks.rowBreak) return false;
  // The character after a forced break is placed without a width test.
  step->rowBreak = RevealStep::Break::Forced;
  step->at = textPos + 1;
  return true;
}

// English: a space where the next word would not fit on the row breaks it
// there and is not shown; words are never split and a row never starts with
// the punctuation that ends a word.
RevealStep NextLatinStep(const std::string& text, int textPos, int lineStart,
                         const WrapMetrics& m) {
  RevealStep step;
  step.bytes = 1;
  const char c = text[textPos];
  if (MarkStep(c, kMarks.latinPause, textPos, &step)) return step;
  step.at = textPos;
  if (c != ' ' || textPos == lineStart) return step;
  int wordEnd = textPos + 1;
  while (wordEnd < static_cast<int>(text.size()) && !EndsWord(text[wordEnd])) ++wordEnd;
  const double width = LatinWidth(text.substr(lineStart, wordEnd - lineStart), m.fontSize);
  if (width > m.lineWidthLimit) {
    step.rowBreak = RevealStep::Break::Wrap;
    step.at = textPos + 1;
  }
  return step;
}

}  // namespace

double LatinWidth(const std::string& text, int fontSize) {
  int units = 0;
  for (char c : text) units += latin::Advance(static_cast<unsigned char>(c));
  return units * (fontSize / kLatinNaturalSize);
}

RevealStep NextRevealStep(const std::string& text, int textPos, int lineStart,
                          const WrapMetrics& m) {
  RevealStep step;
  if (textPos < 0 || textPos >= static_cast<int>(text.size())) return step;
  if (m.latin) return NextLatinStep(text, textPos, lineStart, m);
  // Marks are looked for only here, where textPos stands on a character
  // boundary; a trail byte of the same value is never seen as a mark.
  if (MarkStep(text[textPos], kMarks.pause, textPos, &step)) return step;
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
    if (step.kind == RevealStep::Kind::Pause) {
      ++rows.back().pauses;
      continue;
    }
    if (step.rowBreak != RevealStep::Break::None) {
      rows.push_back({"", step.rowBreak == RevealStep::Break::Wrap, 0});
      lineStart = pos;
    }
    rows.back().text += text.substr(pos, step.bytes);
    pos += step.bytes;
  }
  return rows;
}
