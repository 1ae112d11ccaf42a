#include "sheets.h"
namespace gen {
std::unique_ptr<Sheet> BuildPortraitSheet() { return std::make_unique<Sheet>(8, 5, 320, 480); }
}  // namespace gen
