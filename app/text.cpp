/*
 * Builds one map per language from the two tables on the first lookup, then serves texts by key.
 * CP932 copies are converted on first use and cached, and since nothing is ever erased from these
 * maps, returned references stay valid.
 */
#include "app/text.h"

#include <map>

#include "platform/encoding.h"

Lang g_lang = Lang::Ja;

namespace {

struct Table {
  std::map<std::string, std::string> utf8, cp932, missing;
};

Table& TableOf(Lang lang) {
  static Table tables[2];
  static bool filled = false;
  if (!filled) {
    for (std::size_t i = 0; i < kTextJaCount; ++i) tables[0].utf8[kTextJa[i].key] = kTextJa[i].utf8;
    for (std::size_t i = 0; i < kTextEnCount; ++i) tables[1].utf8[kTextEn[i].key] = kTextEn[i].utf8;
    filled = true;
  }
  return tables[lang == Lang::Ja ? 0 : 1];
}

}  // namespace

bool HasText(const char* key, Lang lang) {
  return TableOf(lang).utf8.count(key) != 0;
}

const std::string& TextUtf8(const char* key, Lang lang) {
  Table& t = TableOf(lang);
  auto it = t.utf8.find(key);
  if (it != t.utf8.end()) return it->second;
  // A missing key is stored as its own text in a separate map, so the returned reference stays
  // valid and later misses reuse it.
  return t.missing.emplace(key, key).first->second;
}

const std::string& TextUtf8(const char* key) {
  return TextUtf8(key, g_lang);
}

const std::string& Text(const char* key) {
  Table& t = TableOf(g_lang);
  auto it = t.cp932.find(key);
  if (it == t.cp932.end()) it = t.cp932.emplace(key, plat::Utf8ToCp932(TextUtf8(key))).first;
  return it->second;
}
