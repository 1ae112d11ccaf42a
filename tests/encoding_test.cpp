// The game's encoding, CP932, to and from UTF-8. The codes CP932 gives other
// characters than plain Shift_JIS ('～' and its kin) are converted by the game
// itself, so the browser's C library, which knows only Shift_JIS, shows them too.
#include "platform/encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Encoding, Cp932sOwnCodesGoBothWays) {
  const struct {
    const char* utf8;
    const char* cp932;
  } cases[] = {
      {"～", "\x81\x60"},
      {"－", "\x81\x7C"},
      {"＼", "\x81\x5F"},
      {"∥", "\x81\x61"},
      {"￠", "\x81\x91"},
      {"￡", "\x81\x92"},
      {"￢", "\x81\xCA"},
      // Amid other text, at either end, twice in a row.
      {"あ～い", "\x82\xA0\x81\x60\x82\xA2"},
      {"～～", "\x81\x60\x81\x60"},
      {"x－", "x\x81\x7C"},
      {"－x", "\x81\x7Cx"},
      // A code whose second byte looks like a first one's: 'ソ' is 0x83 0x5C.
      {"ソ～", "\x83\x5C\x81\x60"},
      // Half-width katakana are one byte each.
      {"ｱ～ｲ", "\xB1\x81\x60\xB2"},
      {"", ""},
      {"plain", "plain"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plat::Utf8ToCp932(c.utf8), c.cp932) << c.utf8;
    EXPECT_EQ(plat::Cp932ToUtf8(c.cp932), c.utf8) << c.utf8;
  }
}

TEST(Encoding, OnlyWholeCodesAreTakenForCp932sOwn) {
  // 0x60 after a one-byte character is '`', not the second half of '～'.
  EXPECT_EQ(plat::Cp932ToUtf8("\xB1\x60"), "ｱ`");
  // 'ａ' is 0x82 0x81: its second byte and a '`' after it are not '～' (0x81 0x60).
  EXPECT_EQ(plat::Cp932ToUtf8("\x82\x81\x60"), "ａ`");
  EXPECT_EQ(plat::Utf8ToCp932("ａ`"), "\x82\x81\x60");
  // A first byte with nothing after it is dropped, as before.
  EXPECT_EQ(plat::Cp932ToUtf8("a\x81"), "a");
}

}  // namespace
