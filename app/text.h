// Every text a player reads, looked up by key in the table of the chosen language.
// Tables are written in UTF-8 (app/text_ja.cpp, app/text_en.cpp); the game draws
// CP932, so Text() converts once and keeps the result.
#pragma once
#include <cstddef>
#include <cstring>
#include <string>

enum class Lang { Ja, En };

// The language every lookup uses. The runner keeps Japanese unless told otherwise.
extern Lang g_lang;

struct TextEntry {
  const char* key;
  const char* utf8;
};

// The tables, each sorted by nothing in particular; every key appears in both
// (the text-table test checks it).
extern const TextEntry kTextJa[];
extern const std::size_t kTextJaCount;
extern const TextEntry kTextEn[];
extern const std::size_t kTextEnCount;

// UTF-8 text of `key` in `lang`; a key missing from the table gives the key
// itself, so a gap shows on screen instead of crashing (the test catches it first).
const std::string& TextUtf8(const char* key, Lang lang);
const std::string& TextUtf8(const char* key);
// The same in CP932, for drawing.
const std::string& Text(const char* key);
// Whether `key` is in the table of `lang`.
bool HasText(const char* key, Lang lang);

// The table entry itself, nullptr when missing: for the picture generators,
// which link the two tables without the rest of the game.
inline const char* FindText(const char* key, Lang lang) {
  const TextEntry* t = lang == Lang::Ja ? kTextJa : kTextEn;
  const std::size_t n = lang == Lang::Ja ? kTextJaCount : kTextEnCount;
  for (std::size_t i = 0; i < n; ++i)
    if (std::strcmp(t[i].key, key) == 0) return t[i].utf8;
  return nullptr;
}
