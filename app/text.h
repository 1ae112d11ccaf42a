// Every text a player reads, looked up by key in the table of the chosen language.
// Tables are written in UTF-8 (app/text_ja.cpp, app/text_en.cpp); the game draws
// CP932, so Text() converts once and keeps the result.
#pragma once
#include <cstddef>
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
