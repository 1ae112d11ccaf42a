#include "platform/encoding.h"

#include <iconv.h>

#include <vector>

namespace plat {
namespace {

// The browser build's C library (musl) knows the game's encoding only by its
// base name, Shift_JIS: the glyph map and the sound files' names need it.
#ifdef __EMSCRIPTEN__
constexpr const char* kCp932 = "SHIFT_JIS";
#else
constexpr const char* kCp932 = "CP932";
#endif

std::string Convert(const char* to, const char* from, std::string_view in) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
  std::string out;
  std::vector<char> buf(in.size() * 4 + 16);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  while (srcLeft > 0) {
    char* dst = buf.data();
    size_t dstLeft = buf.size();
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf.data(), buf.size() - dstLeft);
    if (r == static_cast<size_t>(-1) && srcLeft > 0) {
      // Unconvertible or truncated sequence: drop one byte and go on.
      ++src;
      --srcLeft;
    }
  }
  iconv_close(cd);
  return out;
}

}  // namespace

std::string Utf8ToCp932(std::string_view utf8) {
  return Convert(kCp932, "UTF-8", utf8);
}
std::string Cp932ToUtf8(std::string_view cp932) {
  return Convert("UTF-8", kCp932, cp932);
}

}  // namespace plat
