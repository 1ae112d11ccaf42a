// The page's on-screen controls (page.js keeps each control's presses and
// releases until a step has seen them, one bit each in platform/input.h's order).
#include <emscripten.h>

#include "platform/input.h"

namespace plat {
namespace {

EM_JS(int, qm_take_touch, (),
      { return Module.page && Module.page.takeTouch ? Module.page.takeTouch() : 0; });

}  // namespace

int TakeTouchControls() {
  return qm_take_touch();
}

}  // namespace plat
