// The desktop has no on-screen controls (the browser's are platform/web/touch.cpp).
#include "platform/input.h"

namespace plat {

int TakeTouchControls() {
  return 0;
}

}  // namespace plat
