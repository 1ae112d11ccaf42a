// The sprite font: Japanese text drawn from the sheet of pre-drawn characters.
#pragma once
#include <map>
#include <string>

// CP932 bytes of one character (one byte for the ASCII digits) -> cell of the glyph sheet.
extern std::map<std::string, int> g_glyphMap;

// Fills g_glyphMap from the sheet layout; a repeated character maps to its highest cell.
void buildGlyphMap();

// Draws one line of CP932 text in screen pixels; `size` 12 is the sheet's natural size.
void drawGlyphText(std::string text, int smooth, double left, double top, double size);
