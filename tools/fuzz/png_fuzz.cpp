// libFuzzer target for the PNG sheet decoder: any bytes either decode into a
// picture whose pixel buffer matches its size, or are refused without harm.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/sdl/sdl_internal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  plat::sdl::Image img;
  if (!plat::sdl::DecodePng(bytes, &img)) {
    if (img.w != 0 || img.h != 0 || !img.rgba.empty()) __builtin_trap();  // untouched
    return 0;
  }
  if (img.w <= 0 || img.h <= 0) __builtin_trap();
  if (img.rgba.size() != static_cast<std::size_t>(img.w) * static_cast<std::size_t>(img.h) * 4)
    __builtin_trap();
  // Touch the last pixel: the buffer really is that large.
  volatile unsigned char last = img.rgba.back();
  (void)last;
  return 0;
}
