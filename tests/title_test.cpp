/*
 * Drives the title screen on the fake platform, where each call to Step is one frame of input
 * followed by one update. The tests cover the best score read from datasave.dat and drawn as five
 * digit cells, the menu opening, moving and fading to a scene, and menu rows that open pages. They
 * also cover failed score saves, screen words built by the factory, the blinking key prompt, and
 * the three-second key reset. Cases add objects to g_objList by hand and delete them themselves,
 * because GameTest only clears the list between tests.
 */
#include "screens/title.h"

#include <gtest/gtest.h>

#include "app/assets.h"
#include "app/input.h"
#include "app/main_loop.h"
#include "platform/encoding.h"
#include "screens/fades.h"
#include "screens/howto.h"
#include "screens/notice.h"
#include "screens/options_page.h"
#include "story/glyph_font.h"
#include "tests/test_support.h"
#include "world/factory.h"

namespace {

class TitleTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadAssetTables();
    g_curMusic = g_music[0];
  }
};

// Writes v as four little-endian bytes for comparison with the save file; a negative value keeps
// its two's-complement bits, so -5 becomes FB FF FF FF.
std::string Le32(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  return {static_cast<char>(u & 255), static_cast<char>((u >> 8) & 255),
          static_cast<char>((u >> 16) & 255), static_cast<char>((u >> 24) & 255)};
}

// One frame of input, then one update of `obj`.
void Step(C_obj* obj, std::initializer_list<int> keys) {
  for (int k = 0; k < kKeyCount; ++k) fake::SetKey(k, false);
  for (int k : keys) fake::SetKey(k, true);
  ReadKeyboard();
  ReadPad();
  obj->update();
}

TEST_F(TitleTest, BestScoreShowsFiveDigitsFromTheSaveFileCappedAt99999) {
  struct Case {
    const char* what;
    bool file;
    std::string bytes;
    int best;
    const char* shown;
  };
  const Case cases[] = {
      {"no file", false, "", 0, "00000"},
      {"a score", true, Le32(1234), 1234, "01234"},
      {"negative", true, Le32(-5), -5, "00000"},
      {"above five digits", true, Le32(123456), 123456, "99999"},
      {"exactly five nines", true, Le32(99999), 99999, "99999"},
      {"cut short", true, "\x01\x02", 0, "00000"},
      {"trailing bytes ignored", true, Le32(7) + "junk", 7, "00007"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case's file is removed first, so a case without a file really starts with none.
    std::remove((dir_.path() + "datasave.dat").c_str());
    if (c.file) dir_.Write("datasave.dat", c.bytes);
    // The constructor reads the file and overwrites this 99, so the check below proves a read
    // happened even when the result is 0.
    g_bestScore = 99;
    C_title title;
    EXPECT_EQ(g_bestScore, c.best);
    fake::ClearCalls();
    title.draw();
    const auto draws = fake::CallsOf(fake::Op::DrawRota);
    ASSERT_GE(draws.size(), 7u);  // then the prompt's glyphs
    std::string shown(5, '?');
    for (int k = 0; k < 5; ++k) {  // units first, from x 330 leftwards
      EXPECT_FLOAT_EQ(draws[static_cast<size_t>(k)].x, 330.0f - 16.0f * static_cast<float>(k));
      EXPECT_FLOAT_EQ(draws[static_cast<size_t>(k)].y, 367.0f);
      const auto pic = fake::Picture(draws[static_cast<size_t>(k)].handle);
      EXPECT_NE(pic.path.find("gazo/"), std::string::npos);
      // A digit's cell minus 16 is its value, so cell 16 draws 0; filling the string from the
      // right puts k 0 at x 330 as the units and k 4 at x 266 as the ten-thousands.
      shown[static_cast<size_t>(4 - k)] = static_cast<char>('0' + pic.cell - 16);
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(fake::Picture(draws[5].handle).cell, 63);  // the label, at the anchor
    EXPECT_FLOAT_EQ(draws[5].x, 216.0f);
    EXPECT_FLOAT_EQ(draws[6].x, 256.0f);  // the menu picture
    EXPECT_FLOAT_EQ(draws[6].y, 288.0f);
  }
}

TEST_F(TitleTest, MenuOpensOnFirstPressMovesWithoutWrapAndFadesToTheChoice) {
  struct Case {
    std::vector<int> moves;  // key pressed (and released) before confirming
    int scene;
  };
  const Case cases[] = {
      {{}, 2}, {{KEY_DOWN}, 11}, {{KEY_UP, KEY_UP, KEY_DOWN}, 11}, {{KEY_DOWN, KEY_UP}, 2}};
  for (const Case& c : cases) {
    g_objList.clear();
    auto* title = new C_title();
    AddFront(title);
    Step(title, {});
    EXPECT_EQ(fake::Picture(title->pic).cell, 36);
    Step(title, {KEY_Z});
    EXPECT_EQ(title->menuPhase, 1);
    Step(title, {KEY_Z});  // still held: does not choose
    EXPECT_EQ(fake::Picture(title->pic).cell, 12);
    // Each move is a press frame followed by an empty frame, so the next press is a fresh one; two
    // ups then a down reach the same scene as one down, so the cursor does not wrap past the top
    // row.
    for (int k : c.moves) {
      Step(title, {k});
      Step(title, {});
    }
    Step(title, {});
    // Before confirming, only the title is listed; the confirming frame puts the fade in front,
    // stops the music once and sets menuPhase 2.
    ASSERT_EQ(g_objList.size(), 1u);
    fake::ClearCalls();
    Step(title, {KEY_Z});
    ASSERT_EQ(g_objList.size(), 2u);
    auto* fade = dynamic_cast<C_feedout*>(g_objList.front());
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->targetScene, c.scene);
    EXPECT_EQ(fade->holdFrames, 0);
    EXPECT_EQ(fake::CallsOf(fake::Op::SoundStop).size(), 1u);
    EXPECT_EQ(title->menuPhase, 2);
    Step(title, {});
    Step(title, {KEY_Z});  // chosen: further presses do nothing
    EXPECT_EQ(g_objList.size(), 2u);
    EXPECT_EQ(fake::Picture(title->pic).cell, 36);
    // Each case builds its own title, so the objects are deleted here before the next case.
    for (C_obj* o : g_objList) delete o;
    g_objList.clear();
  }
}

TEST_F(TitleTest, FailedBestScoreWriteIsReportedAndPlayGoesOn) {
  WriteBestScore(2336);
  EXPECT_EQ(dir_.Read("datasave.dat"), Le32(2336));
  EXPECT_EQ(ReadBestScore(), 2336);
  // The save root now points into a folder that was never created, so the write fails; the error
  // goes to stderr and to a notice, with no platform log call, and the earlier file stays
  // unchanged.
  g_saveRoot = dir_.path() + "missing-folder/";
  testing::internal::CaptureStderr();
  WriteBestScore(5);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "quillomere: cannot save datasave.dat\n");
  EXPECT_EQ(NoticeShown(), "msg.save_failed_screen");
  EXPECT_TRUE(fake::CallsOf(fake::Op::Log).empty());
  EXPECT_EQ(dir_.Read("datasave.dat"), Le32(2336));  // the old best is kept
}

TEST_F(TitleTest, ScreenWordsBuildTheirObjects) {
  // CreateObject puts each new object at the front, so front() is the one just built, and five
  // words leave five objects.
  for (const char* word : {"title", "kconf", "over", "endtrue", "result"}) {
    CreateObject(word, 48, 80);
    ASSERT_FALSE(g_objList.empty());
    EXPECT_EQ(g_objList.front()->name, word);
  }
  EXPECT_EQ(g_objList.size(), 5u);
}

TEST_F(TitleTest, EnterSpaceJumpAndAClickOpenTheMenuAndTheNewRowsOpenTheirPages) {
  constexpr int kEnter = 28, kSpace = 57;
  // A negative opener selects the mouse-click case below instead of a key.
  for (int opener : {kEnter, kSpace, static_cast<int>(KEY_X), -1}) {
    SCOPED_TRACE(opener);
    g_objList.clear();
    auto* title = new C_title();
    AddFront(title);
    Step(title, {});
    if (opener < 0) fake::SetMouse(10, 10, 1);  // a click anywhere
    Step(title, opener < 0 ? std::initializer_list<int>{} : std::initializer_list<int>{opener});
    fake::SetMouse(10, 10, 0);
    EXPECT_EQ(title->menuPhase, 1);
    delete title;
    g_objList.clear();
  }
  struct Case {
    int downs;
    const char* page;  // the object built at the front
  };
  const Case cases[] = {{2, "howto"}, {3, "options"}, {6, "options"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.downs);
    g_objList.clear();
    auto* title = new C_title();
    AddFront(title);
    Step(title, {});
    Step(title, {KEY_Z});
    for (int i = 0; i < c.downs; ++i) {
      Step(title, {KEY_DOWN});
      Step(title, {});
    }
    Step(title, {kEnter});  // Enter confirms in the menu as Z does
    ASSERT_EQ(g_objList.size(), 2u);
    EXPECT_EQ(g_objList.front()->name, c.page);
    EXPECT_TRUE(ui::PageOpen());
    EXPECT_EQ(title->menuPhase, 1) << "the title stays";
    const int cursor = title->cursor;
    Step(title, {});
    Step(title, {KEY_UP});  // the menu waits while the page is open
    EXPECT_EQ(title->cursor, cursor);
    // Deleting the page object clears the page flag, as the check after the loop shows.
    for (C_obj* o : g_objList) delete o;
    g_objList.clear();
    EXPECT_FALSE(ui::PageOpen());
  }
  // A click on a row chooses it: the key configuration's row fades to its scene.
  g_objList.clear();
  auto* title = new C_title();
  AddFront(title);
  Step(title, {});
  Step(title, {KEY_Z});
  // A point inside the menu picture that lands on the key configuration row, whose scene is 11.
  fake::SetMouse(256, 288 - 64 + 11 + 28 + 12, 1);
  Step(title, {});
  auto* fade = dynamic_cast<C_feedout*>(g_objList.front());
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->targetScene, 11);
  fake::SetMouse(0, 0, 0);
}

TEST_F(TitleTest, ThePromptBlinksAndNamesTheKeyThatStartsAsAssignedNow) {
  buildGlyphMap();
  // Collects only the cells drawn from the glyph sheet, matched by either of two path fragments,
  // so the digits and menu pictures are left out.
  auto glyphs = [] {
    std::vector<int> cells;
    for (const auto& c : fake::CallsOf(fake::Op::DrawRota)) {
      const auto pic = fake::Picture(c.handle);
      if (pic.path.find("文字") != std::string::npos ||
          pic.path.find("\x95\xB6\x8E\x9A") != std::string::npos)
        cells.push_back(pic.cell);
    }
    return cells;
  };
  // The attack action is moved off its default key before the title is built, so the prompt has to
  // name S.
  g_actionKey[ACT_ATTACK] = KEY_S;
  C_title title;
  int shown = 0, hidden = 0;
  for (int frame = 1; frame <= 120; ++frame) {
    Step(&title, {});
    fake::ClearCalls();
    title.draw();
    const auto cells = glyphs();
    if (cells.empty()) {
      ++hidden;
      continue;
    }
    ++shown;
    // ［Ｓ］でスタート: eight glyphs, the second the full-width S.
    ASSERT_EQ(cells.size(), 8u);
    EXPECT_EQ(cells[1], g_glyphMap.at(plat::Utf8ToCp932("Ｓ")));
  }
  // Over 120 frames the prompt is drawn on 80 and hidden on 40, so it is visible two thirds of the
  // time.
  EXPECT_EQ(shown, 80);
  EXPECT_EQ(hidden, 40);
}

TEST_F(TitleTest, HoldingConfirmAndPauseForThreeSecondsRestoresTheDefaultKeys) {
  // Every action on Z: confirm and pause are the same key, the menu is useless.
  for (int a = 0; a < kActionCount; ++a) g_actionKey[a] = KEY_Z;
  C_title title;
  for (int frame = 1; frame <= 100; ++frame) Step(&title, {KEY_Z});
  Step(&title, {});  // let go: the three seconds start again
  // These 179 held frames stay one short of 180, so nothing resets; the next held frame is the
  // 180th, which restores the defaults and saves a 64-byte configuration.
  for (int frame = 1; frame < 180; ++frame) Step(&title, {KEY_Z});
  EXPECT_EQ(g_actionKey[ACT_JUMP], KEY_Z);
  EXPECT_EQ(NoticeShown(), "");
  Step(&title, {KEY_Z});
  EXPECT_EQ(g_actionKey[ACT_ATTACK], KEY_Z);
  EXPECT_EQ(g_actionKey[ACT_JUMP], KEY_X);
  EXPECT_EQ(g_actionKey[ACT_PAUSE], KEY_C);
  EXPECT_EQ(dir_.Read("configsave.dat").size(), 64u) << "saved";
  EXPECT_EQ(NoticeShown(), "title.keys_reset");
  EXPECT_EQ(title.menuPhase, 1) << "the menu opened, and pause held kept confirm from choosing";
  // The reset creates no page or fade, so the list stays empty.
  EXPECT_TRUE(g_objList.empty());
}

}  // namespace
