#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/text.h"

namespace {

std::set<std::string> Keys(const TextEntry* table, std::size_t n) {
  std::set<std::string> keys;
  for (std::size_t i = 0; i < n; ++i) {
    EXPECT_TRUE(keys.insert(table[i].key).second) << "key twice: " << table[i].key;
    EXPECT_NE(std::string(table[i].utf8), "") << "empty text: " << table[i].key;
  }
  return keys;
}

TEST(TextTable, BothLanguagesHaveExactlyTheSameKeys) {
  const auto ja = Keys(kTextJa, kTextJaCount);
  const auto en = Keys(kTextEn, kTextEnCount);
  for (const auto& k : ja) EXPECT_TRUE(en.count(k)) << "no English text for " << k;
  for (const auto& k : en) EXPECT_TRUE(ja.count(k)) << "no Japanese text for " << k;
}

TEST(TextTable, LookupFollowsTheLanguageAndAMissingKeyShowsItself) {
  const Lang saved = g_lang;
  g_lang = Lang::En;
  EXPECT_EQ(TextUtf8("msg.save_failed"), "Could not save.");
  g_lang = Lang::Ja;
  EXPECT_EQ(TextUtf8("msg.save_failed"), "ファイル取得に失敗");
  EXPECT_EQ(TextUtf8("no.such.key"), "no.such.key");
  EXPECT_FALSE(HasText("no.such.key", Lang::Ja));
  g_lang = saved;
}

}  // namespace
