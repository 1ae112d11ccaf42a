// CP932 <-> UTF-8 conversion (glibc iconv). Bytes that cannot be converted are dropped.
#pragma once
#include <string>
#include <string_view>

namespace plat {

std::string Utf8ToCp932(std::string_view utf8);
std::string Cp932ToUtf8(std::string_view cp932);

}  // namespace plat
