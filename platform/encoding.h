// CP932 <-> UTF-8 conversion (iconv: glibc's CP932, or the browser's Shift_JIS with
// CP932's own codes added). Bytes that cannot be converted are dropped.
#pragma once
#include <string>
#include <string_view>

namespace plat {

std::string Utf8ToCp932(std::string_view utf8);
std::string Cp932ToUtf8(std::string_view cp932);

}  // namespace plat
