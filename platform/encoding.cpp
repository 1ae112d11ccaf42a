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

// Codes CP932 gives other characters than plain Shift_JIS does: musl's
// Shift_JIS would turn '～', '－', '＼' and their kin into '*' or into other
// characters. They are converted here, the same in both builds.
struct OwnCode {
  const char* utf8;
  unsigned char lead, trail;
};
constexpr OwnCode kOwnCodes[] = {
    {"\uFF5E", 0x81, 0x60}, {"\uFF0D", 0x81, 0x7C}, {"\uFF3C", 0x81, 0x5F}, {"\u2225", 0x81, 0x61},
    {"\uFFE0", 0x81, 0x91}, {"\uFFE1", 0x81, 0x92}, {"\uFFE2", 0x81, 0xCA},
};

bool IsLeadByte(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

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
  std::string out;
  size_t from = 0;
  for (size_t i = 0; i < utf8.size(); ++i) {
    for (const OwnCode& c : kOwnCodes) {
      const std::string_view code(c.utf8);
      if (utf8.compare(i, code.size(), code) != 0) continue;
      out += Convert(kCp932, "UTF-8", utf8.substr(from, i - from));
      out += {static_cast<char>(c.lead), static_cast<char>(c.trail)};
      i += code.size() - 1;
      from = i + 1;
      break;
    }
  }
  return out + Convert(kCp932, "UTF-8", utf8.substr(from));
}

std::string Cp932ToUtf8(std::string_view cp932) {
  std::string out;
  size_t from = 0;
  for (size_t i = 0; i + 1 < cp932.size(); ++i) {
    const auto lead = static_cast<unsigned char>(cp932[i]);
    if (!IsLeadByte(lead)) continue;
    const auto trail = static_cast<unsigned char>(cp932[i + 1]);
    for (const OwnCode& c : kOwnCodes) {
      if (c.lead != lead || c.trail != trail) continue;
      out += Convert("UTF-8", kCp932, cp932.substr(from, i - from));
      out += c.utf8;
      from = i + 2;
      break;
    }
    ++i;  // a two-byte code's second byte is never a first
  }
  return out + Convert("UTF-8", kCp932, cp932.substr(from));
}

}  // namespace plat
