// 文字.png: the sprite font. The game lays characters at a 19.2-pixel pitch
// with the cells overlapping, so each glyph is centred in its 36 x 32 cell and
// drawn light on a dark outline to read on the dialogue box.
#include <cmath>

#include "sheets.h"

namespace gen {

namespace {

// One string per sheet row (30 cells each); a space is an empty cell. The
// repeated characters are drawn in every cell they occupy.
const char* const kGlyphRows[] = {
    "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ",
    "まみむめもやいゆえよらりるれろわゐをゑんぁぃぅぇぉゃゅょっ、",
    "。！？ー～がぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽ",
    "アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホ",
    "マミムメモヤイユエヨラリルレロワイヲエンァィゥェォャュョッガ",
    "ギグゲゴザジズゼゾダヂヅデドバビブベボパピプペポＡＢＣＤＥＦ",
    "ＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ0123456789",
    "０１２３４５６７８９ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔ",
    "ｕｖｗｘｙｚ＋×÷－時年宇宙一美少女大王美貌世知四天日本強襲",
    "征服乗野望立上長渡戦末遂功績伝説後語継音楽松杖炎空飛町荒野謎",
    "水着墓場地蔵海岸殿宮打砕人「」ゎ・狗栃木県鹿沼市平和戻太朗悪",
    "仲間暴高原妖精代魔導士館半殺明子砂漠街道山男体寿命見青透誰痛",
    "目受験勉強激闘組織潰学落国立頭合格（）変化物退治出発狙沈  ",
    "兄愛逃日楓委員会遅一人帰路柊帰道本屋立寄大好立読楓一本読仕置",
    "盗見身危険察知出柊果切杏先輩桜血相変聞君気言怪何話詳捕名欲強",
    "色家持菫倒蓮私手作食急勿体無残分毒々差出椿最近付痴漢西崎先生",
    "送被害者前万時為二撃退法役頼俺待飛結局別嘘動物猫写真確性発態",
    "似載思僕白眼赤可愛外変破壊神下計＝教違部活売嫌来買怒我慢面緒",
    "幸校満喫当念覚汚小触駄度注意今側追             ",
    "量画同期設定表示全↑↓←→［］＿＜＞＼＾＠＊／：％",
};

struct GlyphLook {
  int cols, rows, cellW, cellH;
  double fontSize;  // pixel size of the em box
  double centreX;   // where the game centres a character in its cell
  double centreY;
  double outline;    // dark rim outside each stroke
  double embolden;   // stroke width added to the light fill
  double signScale;  // size of × and ÷ relative to the other glyphs
  unsigned fillTop, fillBottom, outlineColour;
};
constexpr GlyphLook kLook{30,  20,  36,   32,       19.0,     18.0,    16.0,
                          2.0, 0.5, 1.35, 0xFFFFFF, 0xF3E6C4, 0x1E1A2E};

}  // namespace

std::vector<std::string> SplitUtf8(const std::string& text) {
  std::vector<std::string> out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    size_t len = 1;
    if (c >= 0xF0) {
      len = 4;
    } else if (c >= 0xE0) {
      len = 3;
    } else if (c >= 0xC0) {
      len = 2;
    }
    out.push_back(text.substr(i, len));
    i += len;
  }
  return out;
}

std::vector<std::string> GlyphCells() {
  std::vector<std::string> cells;
  for (const char* row : kGlyphRows) {
    for (const std::string& ch : SplitUtf8(row)) cells.push_back(ch == " " ? std::string() : ch);
  }
  return cells;
}

std::unique_ptr<Sheet> BuildGlyphSheet() {
  auto sheet = std::make_unique<Sheet>(kLook.cols, kLook.rows, kLook.cellW, kLook.cellH);
  const std::vector<std::string> cells = GlyphCells();

  // One baseline for every glyph, placed so that a full-height kanji sits in
  // the middle of the cell; small kana and punctuation keep their place in the
  // em box as they would in print.
  double baseline = 0;
  {
    CellCtx cr(*sheet, 0);
    UseFont(cr, kLook.fontSize);
    cairo_text_extents_t ref;
    cairo_text_extents(cr, "国", &ref);
    baseline = std::round(kLook.centreY - (ref.y_bearing + ref.height / 2));
  }

  for (size_t n = 0; n < cells.size(); ++n) {
    if (cells[n].empty()) continue;
    CellCtx cr(*sheet, static_cast<int>(n));
    // × and ÷ are half-width signs in the font; enlarge them to sit among the
    // full-width figures of the result screen, centred on the cell.
    const bool sign = cells[n] == "×" || cells[n] == "÷";
    UseFont(cr, sign ? kLook.fontSize * kLook.signScale : kLook.fontSize);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, cells[n].c_str(), &ext);
    const double left = std::round(kLook.centreX - ext.x_advance / 2);
    const double base =
        sign ? std::round(kLook.centreY - (ext.y_bearing + ext.height / 2)) : baseline;

    cairo_move_to(cr, left, base);
    cairo_text_path(cr, cells[n].c_str());
    SetColour(cr, Hex(kLook.outlineColour));
    cairo_set_line_width(cr, kLook.outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);

    cairo_pattern_t* grad = cairo_pattern_create_linear(0, base - kLook.fontSize * 0.85, 0, base);
    const Rgba top = Hex(kLook.fillTop), bottom = Hex(kLook.fillBottom);
    cairo_pattern_add_color_stop_rgb(grad, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(grad, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, grad);
    // A hair of extra weight: the regular face is thin for light-on-dark text.
    cairo_set_line_width(cr, kLook.embolden);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(grad);
  }
  return sheet;
}

}  // namespace gen
