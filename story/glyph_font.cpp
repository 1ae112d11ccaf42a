#include "story/glyph_font.h"

#include <cmath>

#include "app/assets.h"
#include "app/globals.h"
#include "app/text.h"
#include "platform/encoding.h"
#include "platform/video.h"
#include "story/latin_font.h"

std::map<std::string, int> g_glyphMap;

namespace {

struct SheetRow {
  int firstCell;
  const char* chars;  // UTF-8, one sheet cell per character
};

// The glyph sheet, row by row. Row 12 ends two cells early and row 18 after 17
// cells; those cells are blank. Row 6 ends with the one-byte ASCII digits. Row 19
// holds the menus' words and the full-width signs that key names and the game
// speed's percentage are drawn with.
const SheetRow kSheetRows[] = {
    {0, "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ"},
    {30, "まみむめもやいゆえよらりるれろわゐをゑんぁぃぅぇぉゃゅょっ、"},
    {60, "。！？ー～がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ"},
    {90, "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホ"},
    {120, "マミムメモヤイユエヨラリルレロワイヲエンァィゥェォャュョッガ"},
    {150, "ギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポＡＢＣＤＥＦ"},
    {180, "ＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ0123456789"},
    {210, "０１２３４５６７８９ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔ"},
    {240, "ｕｖｗｘｙｚ＋×÷－時年宇宙一美少女大王美貌世知四天日本強襲"},
    {270, "征服乗野望立上長渡戦末遂功績伝説後語継音楽松杖炎空飛町荒野謎"},
    {300, "水着墓場地蔵海岸殿宮打砕人「」ゎ・狗栃木県鹿沼市平和戻太朗悪"},
    {330, "仲間暴高原妖精代魔導士館半殺明子砂漠街道山男体寿命見青透誰痛"},
    {360, "目受験勉強激闘組織潰学落国立頭合格（）変化物退治出発狙沈"},
    {390, "兄愛逃日楓委員会遅一人帰路柊帰道本屋立寄大好立読楓一本読仕置"},
    {420, "盗見身危険察知出柊果切杏先輩桜血相変聞君気言怪何話詳捕名欲強"},
    {450, "色家持菫倒蓮私手作食急勿体無残分毒々差出椿最近付痴漢西崎先生"},
    {480, "送被害者前万時為二撃退法役頼俺待飛結局別嘘動物猫写真確性発態"},
    {510, "似載思僕白眼赤可愛外変破壊神下計＝教違部活売嫌来買怒我慢面緒"},
    {540, "幸校満喫当念覚汚小触駄度注意今側追"},
    {570, "量画同期設定表示全↑↓←→［］＿＜＞＼＾＠＊／：％"},
};

// Centre of the k-th byte pair: half a cell in, then 0.8 size per byte; 0.7 size down.
constexpr double kLeadIn = 0.5, kPitchPerByte = 0.8, kBaseline = 0.7;
constexpr double kNaturalSize = 12.0;
// Above this scale the nearest filter looks blocky; smooth callers get bilinear.
constexpr double kSmoothAbove = 1.5;
constexpr unsigned char kSpaceHi = 0x81, kSpaceLo = 0x40;  // full-width space: a deliberate blank

constexpr double kColumn = 2 * kPitchPerByte;  // a full-width character's advance per size
constexpr char kTab = '\t';

size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

bool IsFullWidthSpace(const std::string& piece) {
  return piece.size() == 2 && static_cast<unsigned char>(piece[0]) == kSpaceHi &&
         static_cast<unsigned char>(piece[1]) == kSpaceLo;
}

}  // namespace

void buildGlyphMap() {
  g_glyphMap.clear();
  for (const SheetRow& row : kSheetRows) {
    const std::string utf8 = row.chars;
    int cell = row.firstCell;
    for (size_t at = 0; at < utf8.size(); ++cell) {
      const size_t len = Utf8Length(static_cast<unsigned char>(utf8[at]));
      // Ascending cells: a repeated character ends up on its highest cell.
      g_glyphMap[plat::Utf8ToCp932(utf8.substr(at, len))] = cell;
      at += len;
    }
  }
}

namespace {

bool IsLeadByte(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

void DrawCell(int pic, bool smoothFilter, double cx, double cy, double scale) {
  if (smoothFilter) plat::SetScaleFilter(plat::Filter::Smooth);
  plat::DrawRotaPicture(static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(scale),
                        0.0f, pic, true);
  if (smoothFilter) plat::SetScaleFilter(plat::Filter::Nearest);
}

// English: one pass over the bytes with a pen; the Japanese path below keeps the
// fixed pitch its screens were laid out with. `draw` false only measures.
double LatinPass(const std::string& text, int smooth, double left, double top, double size,
                 bool draw) {
  const double scale = size / kNaturalSize;
  const bool smoothFilter = scale > kSmoothAbove && smooth == 1;
  const double cy = top + kBaseline * size;
  double pen = left;
  for (size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == kTab) {
      const double col = kColumn * size;
      pen = left + std::ceil((pen - left) / col - 1e-9) * col;
      ++i;
      continue;
    }
    if (!IsLeadByte(c)) {
      const int advance = latin::Advance(c);
      if (draw && c != ' ') {
        if (advance == 0) {
          ++g_glyphMisses;
        } else {
          const double cx = pen + (latin::kSheet.cellW / 2.0 - latin::kSheet.originX) * scale;
          DrawCell(g_latinPics[c - latin::kSheet.first], smoothFilter, cx, cy, scale);
        }
      }
      pen += advance * scale;
      ++i;
      continue;
    }
    const std::string piece = text.substr(i, 2);
    const auto found = g_glyphMap.find(piece);
    if (draw && found != g_glyphMap.end()) {
      DrawCell(g_glyphPics[found->second], smoothFilter, pen + kLeadIn * size, cy, scale);
    } else if (draw && piece.size() == 2 && !IsFullWidthSpace(piece)) {
      ++g_glyphMisses;
    }
    pen += kColumn * size;
    i += 2;
  }
  return pen - left;
}

}  // namespace

int glyphColumns(const std::string& text) {
  if (g_lang == Lang::Ja) return static_cast<int>(text.size() / 2);
  const double width = LatinPass(text, 0, 0, 0, kNaturalSize, false);
  return static_cast<int>(std::ceil(width / (kColumn * kNaturalSize) - 1e-9));
}

double glyphTextWidth(const std::string& text, double size) {
  if (g_lang == Lang::Ja) return kPitchPerByte * size * static_cast<double>(text.size());
  return LatinPass(text, 0, 0, 0, size, false);
}

std::string padToColumn(const std::string& text, int column) {
  static const std::string kFullWidthSpace = plat::Utf8ToCp932("\u3000");
  std::string out = text;
  if (g_lang != Lang::Ja) out += kTab;
  for (int k = glyphColumns(text); k < column; ++k) out += kFullWidthSpace;
  return out;
}

void drawGlyphText(std::string text, int smooth, double left, double top, double size) {
  if (g_lang != Lang::Ja) {
    LatinPass(text, smooth, left, top, size, true);
    return;
  }
  const double scale = size / kNaturalSize;
  const bool smoothFilter = scale > kSmoothAbove && smooth == 1;
  for (size_t i = 0; i < text.size(); i += 2) {
    const std::string piece = text.substr(i, 2);
    const auto found = g_glyphMap.find(piece);
    if (found == g_glyphMap.end()) {
      if (piece.size() == 2 && !IsFullWidthSpace(piece)) ++g_glyphMisses;
      continue;
    }
    const double cx = left + kLeadIn * size + kPitchPerByte * size * static_cast<double>(i);
    const double cy = top + kBaseline * size;
    if (smoothFilter) plat::SetScaleFilter(plat::Filter::Smooth);
    plat::DrawRotaPicture(static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(scale),
                          0.0f, g_glyphPics[found->second], true);
    if (smoothFilter) plat::SetScaleFilter(plat::Filter::Nearest);
  }
}
