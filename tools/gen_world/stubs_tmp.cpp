#include "sheets.h"
namespace qmgen {
void DrawBackgroundSheet(const Sheet&) {}
void DrawTileSheet(const Sheet&) {}
void WriteTileDemo(const Sheet&, const Sheet&, const std::string&) {}
}
