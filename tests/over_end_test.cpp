/*
 * These tests drive the game-over and true-ending screens frame by frame through the fake
 * keyboard. They check that only a fresh confirm press moves on, to a fade into scene 8 or to the
 * continue menu, and that game over leaves the music playing. They also check when the prompt
 * naming the confirm key is drawn, and that it blinks. Step is the frame: set Z, read the
 * keyboard, then the pad, then update the screen, so the screen sees the input set for that frame.
 */
#include "screens/over_end.h"

#include <gtest/gtest.h>

#include "app/assets.h"
#include "app/input.h"
#include "app/main_loop.h"
#include "app/text.h"
#include "player/overlay.h"
#include "screens/fades.h"
#include "screens/howto.h"
#include "screens/ui.h"
#include "story/glyph_font.h"
#include "tests/test_support.h"

namespace {

using OverEndTest = GameTest;

void Step(C_obj* obj, bool confirm) {
  fake::SetKey(KEY_Z, confirm);
  ReadKeyboard();
  ReadPad();
  obj->update();
}

TEST_F(OverEndTest, EndingFadesToResultOnAFreshPressOnly) {
  LoadAssetTables();
  g_curMusic = g_music[3];
  // Confirm held since the previous scene: only a new press counts.
  fake::SetKey(KEY_Z, true);
  // Five frames of reads with Z held make it a held key, not a new press, by the time the ending
  // appears.
  for (int i = 0; i < 5; ++i) {
    ReadKeyboard();
    ReadPad();
  }
  auto* end = new C_endtrue();
  AddFront(end);
  // Z stays held for three frames, is released for one, then pressed again; only that fresh press
  // adds the fade.
  for (int i = 0; i < 3; ++i) Step(end, true);
  EXPECT_EQ(g_objList.size(), 1u);
  Step(end, false);
  EXPECT_EQ(g_objList.size(), 1u);
  Step(end, true);
  ASSERT_EQ(g_objList.size(), 2u);
  auto* fade = dynamic_cast<C_feedout*>(g_objList.front());
  ASSERT_NE(fade, nullptr);
  // The fade is put at the front of the list and the music is stopped once.
  EXPECT_EQ(fade->targetScene, 8);
  EXPECT_EQ(fake::CallsOf(fake::Op::SoundStop).size(), 1u);
  Step(end, false);
  // A release and a new press during the fade add no object and stop no more sound.
  Step(end, true);  // during the fade: nothing more
  EXPECT_EQ(g_objList.size(), 2u);
  EXPECT_EQ(fake::CallsOf(fake::Op::SoundStop).size(), 1u);
}

TEST_F(OverEndTest, GameOverTakesOneConfirmAndLeavesTheMusicPlaying) {
  auto* over = new C_over();
  AddFront(over);
  // 256 and later 192 are the centre of the 512 by 384 screen that other checks in these files
  // use.
  EXPECT_EQ(over->x, 256.0);
  EXPECT_EQ(over->drawOrder, 10);
  Step(over, true);
  EXPECT_EQ(over->done, 1);
  // The continue menu opens centred on the screen, in front of the list.
  ASSERT_EQ(g_objList.size(), 2u);
  auto* menu = dynamic_cast<C_hefect2*>(g_objList.front());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->kind, C_hefect2::kContinueMenu);
  EXPECT_EQ(menu->x, 256.0);
  EXPECT_EQ(menu->y, 192.0);
  Step(over, false);
  // A further press after done changes nothing and leaves the music alone.
  Step(over, true);
  EXPECT_EQ(over->done, 1);
  EXPECT_EQ(g_objList.size(), 2u);
  EXPECT_TRUE(fake::CallsOf(fake::Op::SoundStop).empty());
}

TEST_F(OverEndTest, APromptNamesTheConfirmKeyOnceThePictureIsUpUntilTheAnswer) {
  LoadAssetTables();
  buildGlyphMap();
  // With attack rebound to S, FillKeys writes the prompt's key placeholder as [S] in both
  // languages.
  g_actionKey[ACT_ATTACK] = KEY_S;
  EXPECT_EQ(FillKeys(TextUtf8("over.prompt", Lang::Ja)), "[S]でつづける");
  EXPECT_EQ(FillKeys(TextUtf8("ending.prompt", Lang::En)), "Press [S] to go on");
  for (bool ending : {false, true}) {
    SCOPED_TRACE(ending ? "true ending" : "game over");
    // Each pass starts with only its own screen in the list.
    for (C_obj* o : g_objList) delete o;
    g_objList.clear();
    C_chara* screen = ending ? static_cast<C_chara*>(new C_endtrue()) : new C_over();
    AddFront(screen);
    // This counts the DrawRota calls of one draw, less the screen's sprite, which gives the
    // prompt's glyph count, and checks that none were missing from the glyph map.
    auto glyphs = [screen] {
      fake::ClearCalls();
      g_glyphMisses = 0;
      screen->draw();
      EXPECT_EQ(g_glyphMisses, 0);
      return fake::CallsOf(fake::Op::DrawRota).size() - 1;  // less the sprite's own
    };
    // For 59 frames the picture fades in with no prompt; the 60th frame shows it.
    for (int f = 0; f < 59; ++f) Step(screen, false);
    EXPECT_EQ(glyphs(), 0u) << "not while the picture fades in";
    Step(screen, false);
    const std::string shown =
        ui::GlyphText(FillKeys(TextUtf8(ending ? "ending.prompt" : "over.prompt")));
    // The expected count is half the byte length of the glyph text, each full-width character
    // counting two.
    EXPECT_EQ(glyphs(), shown.size() / 2) << "the whole prompt, in full-width characters";
    // The prompt is hidden 40 frames later and back 20 after that: a blink cycle.
    for (int f = 0; f < 40; ++f) Step(screen, false);
    EXPECT_EQ(glyphs(), 0u) << "blinking";
    for (int f = 0; f < 20; ++f) Step(screen, false);
    EXPECT_GT(glyphs(), 0u);
    fake::SetKey(KEY_S, true);
    Step(screen, false);  // Step lets Z go; S is the confirm key now
    fake::SetKey(KEY_S, false);
    EXPECT_EQ(glyphs(), 0u) << "answered: the prompt goes";
  }
}

}  // namespace
