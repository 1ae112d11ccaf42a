// 立ち絵.png: 8 x 5 cells of 320 x 480. The story scripts pick cells by
// number; this table says who each cell shows and with which expression.
// Cell 39 (an empty slot in the scripts) and every cell not listed stay clear.
#include "portrait.h"
#include "sheets.h"
#include "tools/people_looks.h"

namespace gen {

namespace {

// The eight speakers.
// The two who are also on the stage look as their sprites do (tools/people_looks.h):
// his spiky hair and blue blazer with a red tie, her auburn ponytail in a red
// scrunchie and her sailor blouse with its navy collar and red scarf.
const Character kHiiragi{"柊",
                         false,
                         Hair::kBoySpiky,
                         looks::kBoy.hair,
                         looks::kBoy.eyes,
                         Outfit::kBlazer,
                         looks::kBoy.top,
                         looks::kBoy.accent,
                         false};
const Character kKaede{"楓",
                       true,
                       Hair::kPonytail,
                       looks::kGirl.hair,
                       looks::kGirl.eyes,
                       Outfit::kSailor,
                       looks::kGirl.bottom,
                       looks::kGirl.accent,
                       false};
const Character kAnzu{
    "杏", true, Hair::kTwinTails, 0xE8843C, 0xC07818, Outfit::kSailor, 0x2C3C78, 0xF0A020, false};
const Character kSakura{"桜",     true,     Hair::kBob, 0xF4A6BE, 0x3C9A60, Outfit::kCardigan,
                        0xEAD8B0, 0xD83848, false};
const Character kRen{"蓮",     false,    Hair::kBoySpiky,
                     0xE6C466, 0x3A78C8, Outfit::kGakuranOpen,
                     0x262B3E, 0xD84030, false};
const Character kSumire{"菫",           true,     Hair::kWavy, 0x8A60C4, 0x7040B0,
                        Outfit::kApron, 0x2C3C78, 0xF08AB0,    false};
const Character kTsubaki{
    "椿", true, Hair::kPonytail, 0x9A2838, 0x8A2030, Outfit::kBlazer, 0x2E4A3C, 0xB02030, true};
const Character kTsukasa{"つかさ",       true,     Hair::kBoyish, 0xA8BCD8, 0x209890,
                         Outfit::kTrack, 0x2E60B4, 0xF4F6FA,      false};

struct PortraitCell {
  int cell;
  const Character* who;
  Expression face;
};

const PortraitCell kCells[] = {
    // つかさ: confident; fired up for the demonstration.
    {1, &kTsukasa, {Eyes::kOpen, Mouth::kGrin, Brows::kNormal, kNone}},
    {2, &kTsukasa, {Eyes::kAngry, Mouth::kGrin, Brows::kAngry, kSparkles}},
    // 杏: cheerful; teasing about the rumour.
    {3, &kAnzu, {Eyes::kOpen, Mouth::kSmile, Brows::kNormal, kNone}},
    {6, &kAnzu, {Eyes::kNarrow, Mouth::kCat, Brows::kRaised, kBlush}},
    // 桜: friendly; pouting; eager to hear all about it.
    {7, &kSakura, {Eyes::kOpen, Mouth::kSmile, Brows::kNormal, kNone}},
    {9, &kSakura, {Eyes::kAngry, Mouth::kFrown, Brows::kAngry, kBlush}},
    {10, &kSakura, {Eyes::kSparkle, Mouth::kGrin, Brows::kRaised, kBlush | kSparkles}},
    // 椿: earnest warning.
    {15, &kTsubaki, {Eyes::kOpen, Mouth::kFlat, Brows::kAngry, kNone}},
    // 柊: smug; dismayed; awkward; terrified; plain; startled.
    {16, &kHiiragi, {Eyes::kNarrow, Mouth::kSmirk, Brows::kRaised, kSparkles}},
    {17, &kHiiragi, {Eyes::kOpen, Mouth::kWavy, Brows::kWorried, kSweat}},
    {18, &kHiiragi, {Eyes::kHappy, Mouth::kGrin, Brows::kWorried, kSweat | kBlush}},
    {19, &kHiiragi, {Eyes::kWide, Mouth::kShout, Brows::kWorried, kGloom | kSweat}},
    {20, &kHiiragi, {Eyes::kOpen, Mouth::kFlat, Brows::kNormal, kNone}},
    {21, &kHiiragi, {Eyes::kWide, Mouth::kOpenO, Brows::kRaised, kSweat}},
    // 楓: the smile that promises punishment; questioning; angry; cool.
    {22, &kKaede, {Eyes::kHappy, Mouth::kSmile, Brows::kFlat, kShadow | kAnger}},
    {25, &kKaede, {Eyes::kOpen, Mouth::kFlat, Brows::kRaised, kNone}},
    {27, &kKaede, {Eyes::kAngry, Mouth::kShout, Brows::kAngry, kAnger}},
    {29, &kKaede, {Eyes::kNarrow, Mouth::kSmile, Brows::kFlat, kNone}},
    // 蓮: felled by the home-made dish.
    {30, &kRen, {Eyes::kSwirl, Mouth::kWavy, Brows::kWorried, kGloom | kSweat}},
    // 菫: sweet; proud of her cooking.
    {31, &kSumire, {Eyes::kOpen, Mouth::kSmile, Brows::kNormal, kBlush}},
    {32, &kSumire, {Eyes::kHappy, Mouth::kGrin, Brows::kRaised, kBlush | kSparkles}},
};

void DrawPortrait(cairo_t* cr, const Character& c, const Expression& e) {
  DrawBackHair(cr, c);
  DrawTorso(cr, c);
  DrawHead(cr, c, e);
  DrawFrontHair(cr, c);
  DrawBrowsAndExtras(cr, c, e);
}

}  // namespace

std::unique_ptr<Sheet> BuildPortraitSheet() {
  auto sheet = std::make_unique<Sheet>(8, 5, 320, 480);
  for (const PortraitCell& p : kCells) {
    CellCtx cr(*sheet, p.cell);
    DrawPortrait(cr, *p.who, p.face);
  }
  return sheet;
}

}  // namespace gen
