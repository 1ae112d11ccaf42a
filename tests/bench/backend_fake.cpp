/*
 * Benchmark hooks for the build linked with the recording fake platform.
 */
#include "platform/fake/fake.h"
#include "tests/bench/backend.h"

namespace bench {

const char* BackendName() {
  return "fake";
}

void AfterFrame() {
  fake::ClearCalls();
}

}  // namespace bench
