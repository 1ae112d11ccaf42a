// How a dialogue text falls into rows. The text box takes its reveal steps
// from here one at a time, and the layout check of the scripts lays whole
// texts out with the same steps, so what is checked is what the player sees.
#pragma once
#include <string>
#include <vector>

// The text box's own values (C_serihu::wrapMetrics).
struct WrapMetrics {
  int fontSize = 0;
  double charWidthFactor = 0;  // character width per unit of font size
  int lineWidthLimit = 0;      // row width in pixels
  // English: one-byte characters of their own widths, rows broken between words,
  // "|" the pause mark. Japanese: two-byte characters, rows full to the width, "B".
  bool latin = false;
};

// What the box does next with the byte at `textPos` (a character boundary or a
// mark) when the current row began at byte `lineStart`.
struct RevealStep {
  enum class Kind { End, Pause, Char };
  enum class Break { None, Forced, Wrap };  // before the character: "@", or a full row
  Kind kind = Kind::End;
  Break rowBreak = Break::None;
  int at = 0;     // Pause: the byte after the mark; Char: the character's first byte
  int bytes = 2;  // Char: its length
};

RevealStep NextRevealStep(const std::string& text, int textPos, int lineStart,
                          const WrapMetrics& m);

struct TextRow {
  std::string text;
  bool wrapped = false;  // begun by the automatic wrap, not by the start or an "@"
  int pauses = 0;        // pause marks passed while this row was the last one
};

// Width in pixels of an English row at `fontSize` (the sprite font's Latin widths).
double LatinWidth(const std::string& text, int fontSize);

// Every row of a whole text as the box reveals it, scrolling aside.
std::vector<TextRow> LayOutRows(const std::string& text, const WrapMetrics& m);
