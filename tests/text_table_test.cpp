/*
 * Tests the Japanese and English text tables. Each key appears once with non-empty text, and both
 * tables have the same key set. Lookup follows g_lang and returns an unknown key as its own text.
 * Every text survives a round trip through CP932, and every text drawn with the sprite font lays
 * out and draws with no glyph miss. Keys gathers a table's keys while checking for duplicates and
 * empty texts. TextTableDrawTest loads the asset tables and glyph map and restores the saved
 * language after each test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/assets.h"
#include "app/text.h"
#include "platform/encoding.h"
#include "story/glyph_font.h"
#include "story/line_wrap.h"
#include "tests/test_support.h"

namespace {

std::set<std::string> Keys(const TextEntry* table, std::size_t n) {
  std::set<std::string> keys;
  for (std::size_t i = 0; i < n; ++i) {
    // set::insert reports false for a key already seen, so a duplicate fails here but is still
    // kept once in the returned set.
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

namespace {

// Texts drawn with the sprite font: the story, the speakers and the result rows.
// The others are drawn into pictures by the generators or written in the
// system font by the key configuration, which have every character.
bool SpriteFontKey(const std::string& key) {
  // rfind from position 0 can only match at the start, so this is a prefix test: "story.x" matches
  // and "xstory." does not.
  for (const char* prefix : {"story.", "who.", "result."})
    if (key.rfind(prefix, 0) == 0) return true;
  return false;
}

class TextTableDrawTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadAssetTables();
    buildGlyphMap();
    saved_ = g_lang;
  }
  void TearDown() override {
    g_lang = saved_;
    GameTest::TearDown();
  }
  Lang saved_ = Lang::Ja;
};

TEST(TextTable, EveryTextSurvivesTheGamesEncoding) {
  for (const auto& [table, n] :
       {std::make_pair(kTextJa, kTextJaCount), std::make_pair(kTextEn, kTextEnCount)}) {
    for (std::size_t i = 0; i < n; ++i) {
      const std::string utf8 = table[i].utf8;
      EXPECT_EQ(plat::Cp932ToUtf8(plat::Utf8ToCp932(utf8)), utf8) << table[i].key;
    }
  }
}

TEST(TextTable, EnglishSpriteFontTextsArePrintableAsciiOrAFullWidthSpace) {
  for (std::size_t i = 0; i < kTextEnCount; ++i) {
    if (!SpriteFontKey(kTextEn[i].key)) continue;
    std::string rest = kTextEn[i].utf8;
    // Each full-width space is three UTF-8 bytes; once they are removed, every remaining byte must
    // lie between 0x20 and 0x7E.
    for (std::size_t at; (at = rest.find("\u3000")) != std::string::npos;) rest.erase(at, 3);
    for (unsigned char c : rest)
      EXPECT_TRUE(c >= 0x20 && c <= 0x7E) << kTextEn[i].key << " has byte " << int(c);
  }
}

TEST_F(TextTableDrawTest, EverySpriteFontTextDrawsWithoutAGlyphMiss) {
  // Laid out first, as the box does, so the pause and row marks are not drawn.
  for (Lang lang : {Lang::Ja, Lang::En}) {
    g_lang = lang;
    const TextEntry* table = lang == Lang::Ja ? kTextJa : kTextEn;
    const std::size_t n = lang == Lang::Ja ? kTextJaCount : kTextEnCount;
    // Size 12 and a row limit of 340; the last field turns on Latin wrapping, and only for
    // English.
    const WrapMetrics m{12, 1.5, 340, lang == Lang::En};
    int drawn = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (!SpriteFontKey(table[i].key)) continue;
      const std::string text = plat::Utf8ToCp932(table[i].utf8);
      const bool story = std::string(table[i].key).rfind("story.", 0) == 0;
      std::vector<std::string> rows;
      if (story) {
        for (const TextRow& r : LayOutRows(text, m)) rows.push_back(r.text);
      } else {
        rows.push_back(text);
      }
      // The miss counter is zeroed for each text, so a failure names the key that caused it.
      g_glyphMisses = 0;
      for (const std::string& r : rows) drawGlyphText(r, 1, 0, 0, 12);
      EXPECT_EQ(g_glyphMisses, 0) << table[i].key;
      ++drawn;
    }
    // Sixty, eight and eighteen sprite-font texts are expected in each language, so adding or
    // removing such a key means changing this count.
    EXPECT_EQ(drawn, 60 + 8 + 18) << (lang == Lang::Ja ? "ja" : "en");
  }
}

TEST_F(TextTableDrawTest, ASheetMissIsCountedInEnglishToo) {
  g_lang = Lang::En;
  g_glyphMisses = 0;
  // A tab and a space are layout, not misses; a control byte and ☆ are.
  drawGlyphText(std::string("a\tb c\x01") + plat::Utf8ToCp932("☆"), 1, 0, 0, 12);
  EXPECT_EQ(g_glyphMisses, 2);
}

}  // namespace
