// The sprite font: Japanese text drawn from the sheet of pre-drawn characters;
// in English, printable ASCII from the Latin sheet at its own widths, with any
// two-byte character still drawn from the Japanese sheet.
#pragma once
#include <map>
#include <string>

// CP932 bytes of one character (one byte for the ASCII digits) -> cell of the glyph sheet.
extern std::map<std::string, int> g_glyphMap;

// Fills g_glyphMap from the sheet layout; a repeated character maps to its highest cell.
void buildGlyphMap();

// Draws one line of CP932 text in screen pixels; `size` 12 is the sheet's natural size.
// In English a tab moves on to the next full-width column, for rows of figures.
void drawGlyphText(std::string text, int smooth, double left, double top, double size);

// The full-width columns (1.6 size wide) a text takes in the current language,
// a started one counted whole.
int glyphColumns(const std::string& text);
// The width in pixels a line takes at `size`: the fixed pitch in Japanese, the
// Latin face's own advances in English.
double glyphTextWidth(const std::string& text, double size);
// `text` followed by full-width spaces up to column `column`, where the next
// text then starts in either language.
std::string padToColumn(const std::string& text, int column);
