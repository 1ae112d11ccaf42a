#include "tests/bench/backend.h"

namespace bench {

const char* BackendName() {
  return "sdl";
}

// The software renderer keeps nothing per frame.
void AfterFrame() {}

}  // namespace bench
