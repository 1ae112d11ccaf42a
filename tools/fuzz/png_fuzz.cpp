// libFuzzer target for the PNG sheet decoder: any bytes either decode into a
// picture whose pixel buffer matches its size (and alpha runs of its shape, if
// any), or are refused without harm.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/sdl/sdl_internal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  plat::sdl::Image img;
  plat::sdl::AlphaRuns runs;
  if (!plat::sdl::DecodePng(bytes, &img, &runs)) {
    if (img.w != 0 || img.h != 0 || !img.rgba.empty()) __builtin_trap();  // untouched
    return 0;
  }
  if (img.w <= 0 || img.h <= 0) __builtin_trap();
  if (img.rgba.size() != static_cast<std::size_t>(img.w) * static_cast<std::size_t>(img.h) * 4)
    __builtin_trap();
  if (runs.w != 0 && (runs.w != img.w || runs.h != img.h ||
                      runs.visibleAt.size() != static_cast<std::size_t>(img.h) + 1 ||
                      runs.notOpaqueAt.size() != static_cast<std::size_t>(img.h) + 1))
    __builtin_trap();
  // Touch the last pixel: the buffer really is that large.
  volatile unsigned char last = img.rgba.back();
  (void)last;
  return 0;
}
