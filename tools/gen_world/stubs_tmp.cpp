#include "sheets.h"
namespace qmgen {
void DrawItemSheet(const Sheet&) {}
void DrawHugeSheet(const Sheet&) {}
void DrawBackgroundSheet(const Sheet&) {}
void DrawTileSheet(const Sheet&) {}
void WriteTileDemo(const Sheet&, const Sheet&, const std::string&) {}
}
