// The labels the newer screens write over their panels fit the room they are
// given in both languages: English is measured with the Latin face's own widths,
// so a long translation shows up here rather than running out of its box.
#include <gtest/gtest.h>

#include <string>

#include "app/input.h"
#include "app/text.h"
#include "screens/howto.h"
#include "screens/ui.h"
#include "story/glyph_font.h"

namespace {

struct Room {
  const char* key;
  double size;
  double width;    // from where the label starts to its panel's or column's edge
  bool glyphText;  // drawn through ui::GlyphText (full-width ASCII in Japanese)
  bool keys;       // holds {A}-style key marks, filled with the default keys' names
};

// Title rows start 48 px into the 256 px menu picture and its bar ends at 228;
// the pause row starts at 52 and its bar ends at 226; the quit box's rows at 50
// and its panel ends at 240; the question is centred in the panel's 224 px.
// The option names start at 98 and their values are centred at 378; the move
// names at 76 with the keys at 232, the goal's headings at 92 in a panel to 496;
// a notice's panel is 400 px wide, the away banner's 160. The result's question
// starts at 48 with its first choice's bar at 260; each choice is centred in a
// 104 px bar. The prompts and the story's key line have the screen's width.
const Room kRooms[] = {
    {"title.howto", 11, 228 - 48, false, false},
    {"title.options", 11, 228 - 48, false, false},
    {"pause.howto", 11, 226 - 52, false, false},
    {"quit.question", 12, 224 - 8, false, false},
    {"quit.yes", 12, 240 - 50, false, false},
    {"quit.no", 12, 240 - 50, false, false},
    {"title.prompt", 12, 512 - 16, true, true},
    {"howto.title", 12, 480 - 16 - 60, false, false},
    {"options.title", 12, 416 - 16, false, false},
    {"options.music", 12, 378 - 40 - 98, false, false},
    {"options.effects", 12, 378 - 40 - 98, false, false},
    {"options.window", 12, 378 - 40 - 98, false, false},
    {"options.sync", 12, 378 - 40 - 98, false, false},
    {"options.warning", 12, 378 - 40 - 98, false, false},
    {"options.language", 12, 378 - 40 - 98, false, false},
    {"options.speed", 12, 378 - 40 - 98, false, false},
    {"options.holddash", 12, 378 - 40 - 98, false, false},
    {"options.leave", 12, 378 - 40 - 98, false, false},
    {"options.scaling", 12, 378 - 40 - 98, false, false},
    {"options.scaling_fit", 12, 2 * (464 - 378) - 24, true, false},
    {"options.scaling_whole", 12, 2 * (464 - 378) - 24, true, false},
    {"howto.walk", 12, 232 - 76 - 4, false, false},
    {"howto.dash", 12, 232 - 76 - 4, false, false},
    {"howto.jump", 12, 232 - 76 - 4, false, false},
    {"howto.crouch", 12, 232 - 76 - 4, false, false},
    {"howto.slide", 12, 232 - 76 - 4, false, false},
    {"howto.dive", 12, 232 - 76 - 4, false, false},
    {"howto.wallkick", 12, 232 - 76 - 4, false, false},
    {"howto.pause", 12, 232 - 76 - 4, false, false},
    {"howto.door", 12, 232 - 76 - 4, false, false},
    {"howto.story", 12, 232 - 76 - 4, false, false},
    {"howto.goal.title", 12, 480 - 16 - 60, false, false},
    {"howto.goal.chase", 12, 496 - 92 - 8, false, false},
    {"howto.goal.doors", 12, 496 - 92 - 8, false, false},
    {"howto.goal.clock", 12, 496 - 92 - 8, false, false},
    {"howto.goal.life", 12, 496 - 92 - 8, false, false},
    {"howto.goal.score", 12, 496 - 92 - 8, false, false},
    {"options.fullscreen", 12, 378 - 40 - 98, false, false},
    {"again.question", 12, 260 - 48 - 6, false, false},
    {"again.yes", 11, 104 - 12, false, false},
    {"again.title", 11, 104 - 12, false, false},
    {"over.prompt", 12, 512 - 16, true, true},
    {"ending.prompt", 12, 512 - 16, true, true},
    {"keyline.story", 10, 504 - 8, true, true},
    {"away.paused", 12, 160 - 16, false, false},
    {"title.keys_reset", 12, 400 - 16, true, false},
    {"msg.save_failed_screen", 12, 400 - 16, true, false},
};

class UiLabelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = g_lang;
    DefaultKeyConfig();
  }
  void TearDown() override { g_lang = saved_; }

 private:
  Lang saved_ = Lang::Ja;
};

TEST_F(UiLabelsTest, EveryNewScreensLabelFitsItsRoomInBothLanguages) {
  for (Lang lang : {Lang::Ja, Lang::En}) {
    g_lang = lang;
    for (const Room& r : kRooms) {
      SCOPED_TRACE(std::string(r.key) + (lang == Lang::Ja ? " ja" : " en"));
      ASSERT_TRUE(HasText(r.key, lang));
      const std::string utf8 = r.keys ? FillKeys(TextUtf8(r.key)) : TextUtf8(r.key);
      const std::string shown = r.glyphText ? ui::GlyphText(utf8) : Text(r.key);
      const double width = ui::LabelWidth(shown, r.size);
      EXPECT_GT(width, 0.0);
      EXPECT_LE(width, r.width) << "\"" << utf8 << "\" is " << width << " px wide";
    }
  }
}

TEST_F(UiLabelsTest, EnglishIsMeasuredByItsOwnWidthsJapaneseByTheFixedPitch) {
  g_lang = Lang::Ja;
  const std::string wide = ui::GlyphText("Ab");  // two full-width characters, four bytes
  EXPECT_DOUBLE_EQ(ui::LabelWidth(wide, 12.0), 0.8 * 12.0 * 4);
  g_lang = Lang::En;
  // A proportional face: "i" is narrower than "W", and neither is the fixed pitch.
  const double narrow = ui::LabelWidth("iiii", 12.0), broad = ui::LabelWidth("WWWW", 12.0);
  EXPECT_LT(narrow, broad);
  EXPECT_NE(narrow, 0.8 * 12.0 * 4);
  EXPECT_DOUBLE_EQ(ui::LabelWidth("iiWW", 12.0), (narrow + broad) / 2);
}

}  // namespace
