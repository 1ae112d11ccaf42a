/*
 * Gives WriteTileDemo and DrawStoryScenes empty bodies, so calling either draws and writes
 * nothing.
 */
#include "sheets.h"
namespace qmgen {
void WriteTileDemo(const Sheet&, const Sheet&, const std::string&) {}
}
namespace qmgen { void DrawStoryScenes(const Sheet&) {} }
