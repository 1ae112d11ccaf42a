#include "story/mkodogu.h"

#include <gtest/gtest.h>

#include "app/assets.h"
#include "app/input.h"
#include "app/main_loop.h"
#include "platform/encoding.h"
#include "screens/fades.h"
#include "screens/howto.h"
#include "story/glyph_font.h"
#include "story/key_line.h"
#include "story/serihu.h"
#include "tests/test_support.h"
#include "world/factory.h"

namespace {

std::string Sj(const std::string& utf8) {
  return plat::Utf8ToCp932(utf8);
}

template <class T>
std::vector<T*> All(const char* name) {
  std::vector<T*> out;
  for (C_obj* o : g_objList)
    if (o->name == name) out.push_back(static_cast<T*>(o));
  return out;
}

// A line step as loading leaves it: its speaker's name and text in CP932.
Step Loaded(Step st, const std::string& speaker, const std::string& text) {
  st.speaker = speaker;
  st.text = text;
  return st;
}

class DirectorTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadAssetTables();
    g_storyStep = 0;
    g_portraitRight = g_portraitLeft = g_portraitCentre = PortraitSlot{};
    g_stagePhase = 0;
    g_curMusic = g_music[1];
  }
  // One frame of a running scene with the confirm and skip counters as given.
  static void Frame(int attack = 0, int jump = 0) {
    g_padCount[g_actionPad[ACT_ATTACK]] = attack;
    g_padCount[g_actionPad[ACT_JUMP]] = jump;
    UpdateAll();
    DrawAll();
    RetireObjects();
  }
  // A frame in which the player presses confirm whenever a line waits for it.
  static void ReadingFrame() {
    int attack = 0;
    for (C_serihu* s : All<C_serihu>("serihu")) attack |= s->waitingForConfirm;
    Frame(attack);
  }
  static int MusicStops() { return static_cast<int>(fake::CallsOf(fake::Op::SoundStop).size()); }
  static C_mkodogu* Director(int kind, const Script* script = nullptr) {
    auto* d = new C_mkodogu(0, 0, kind);
    if (script) d->script = script;
    AddFront(d);
    return d;
  }
};

TEST_F(DirectorTest, StepsHandOverInTheSameUpdateAndDropTheLineOnceItCloses) {
  const Script script{
      "",
      8,
      {OpeningWait(1, 2, 3, {FadeIn(2, SlotId::Right)}, 3), Loaded(Say(1, "x"), Sj("柊"), Sj("あ")),
       Wait(2), Timed(3, EntryFade::Feedio, {Sound(1, 5), FadeIn(2, SlotId::Left)}, 3),
       Loaded(Say(5, "", {Right(7)}, true), "", Sj("い")), Wait(6), Closing(7, 9, 60)}};
  C_mkodogu* d = Director(5, &script);

  Frame();
  EXPECT_EQ(g_portraitRight.cell, 1);
  EXPECT_EQ(g_portraitLeft.cell, 2);
  EXPECT_EQ(g_portraitCentre.cell, 3);
  Frame();
  EXPECT_EQ(g_portraitRight.fade, 1);
  EXPECT_EQ(g_portraitLeft.fade, 0);
  Frame();  // the wait ends on its third update and the line starts in it
  EXPECT_EQ(g_storyStep, 2);
  ASSERT_EQ(All<C_serihu>("serihu").size(), 1u);
  EXPECT_EQ(d->currentLine->speakerName, Sj("柊"));

  C_serihu* line = d->currentLine;
  while (line->closeStep == 0) ReadingFrame();
  EXPECT_EQ(d->currentLine, line);  // the line updates after the director
  Frame();
  // Seen closing: the reference is gone, the timed step started in this update.
  EXPECT_EQ(d->currentLine, nullptr);
  EXPECT_EQ(g_storyStep, 3);
  EXPECT_EQ(All<C_feedio>("feedio").size(), 1u);
  EXPECT_EQ(fake::SoundPlayCount(g_se[5]), 1);
  const auto volume = fake::CallsOf(fake::Op::SoundVolume);
  ASSERT_EQ(volume.size(), 1u);
  EXPECT_EQ(volume[0].handle, g_se[5]);
  EXPECT_EQ(volume[0].i1, 200);
  Frame();
  EXPECT_EQ(g_portraitLeft.fade, 1);
  EXPECT_EQ(MusicStops(), 0);
  Frame();  // timer 3: the step ends, and step 5 stops the music, sets the cell and speaks
  EXPECT_EQ(g_storyStep, 6);
  EXPECT_EQ(MusicStops(), 1);
  EXPECT_EQ(g_portraitRight.cell, 7);
  EXPECT_EQ(d->currentLine->speakerName, "");

  for (int i = 0; i < 60 && g_storyStep != 7; ++i) ReadingFrame();
  const auto fades = All<C_feedout>("feedout");
  ASSERT_EQ(fades.size(), 1u);
  EXPECT_EQ(fades[0]->targetScene, 9);
  EXPECT_EQ(fades[0]->holdFrames, 60);
  EXPECT_EQ(d->skipUsed, 1);
  EXPECT_EQ(MusicStops(), 2);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(All<C_feedout>("feedout").size(), 1u);  // the closing step acts once
}

TEST_F(DirectorTest, SkipFadesOnceToTheRowOfItsScript) {
  const struct {
    int kind;
    int row;
  } cases[] = {{4, 1}, {5, 8}, {6, 8}, {7, 8}, {8, 8}};
  for (const auto& c : cases) {
    SetUp();
    Director(c.kind);
    Frame();
    Frame(0, 2);  // held, not pressed
    EXPECT_EQ(All<C_feedout>("feedout").size(), 0u) << c.kind;
    Frame(0, 1);
    Frame(0, 0);
    Frame(0, 1);
    const auto fades = All<C_feedout>("feedout");
    ASSERT_EQ(fades.size(), 1u) << c.kind;
    EXPECT_EQ(fades[0]->targetScene, c.row) << c.kind;
    EXPECT_EQ(fades[0]->holdFrames, 0) << c.kind;
    EXPECT_EQ(MusicStops(), 1) << c.kind;
    TearDown();
  }
}

TEST_F(DirectorTest, SkipAndClosingStepStartOneFadeBetweenThem) {
  const Script script{"", 8, {OpeningWait(0, 0, 0, {}, 1), Narrate(1), Wait(2), Closing(3, 9, 60)}};
  // Skip first: the closing step reached later starts nothing.
  Director(8, &script);
  Frame(0, 1);
  for (int i = 0; i < 100 && g_storyStep != 3; ++i) ReadingFrame();
  ASSERT_EQ(g_storyStep, 3);
  ASSERT_EQ(All<C_feedout>("feedout").size(), 1u);
  EXPECT_EQ(All<C_feedout>("feedout")[0]->targetScene, 8);

  // Closing first: a later skip starts nothing.
  TearDown();
  SetUp();
  Director(8, &script);
  for (int i = 0; i < 100 && g_storyStep != 3; ++i) ReadingFrame();
  Frame(0, 1);
  ASSERT_EQ(All<C_feedout>("feedout").size(), 1u);
  EXPECT_EQ(All<C_feedout>("feedout")[0]->targetScene, 9);
}

TEST_F(DirectorTest, OpeningTimeline) {
  CreateObject("kyara1", 64, 64);
  CreateObject("daihon1", 32, 32);
  ASSERT_GE(g_objList.size(), 3u);
  auto it = g_objList.begin();
  EXPECT_EQ(static_cast<C_mkodogu*>(*it)->kind, 4);
  EXPECT_EQ(static_cast<C_mkodogu*>(*++it)->kind, 50);
  C_mkodogu* backdrop = static_cast<C_mkodogu*>(*it);

  int frame = 0;
  while (All<C_serihu>("serihu").empty() && frame < 500) {
    Frame();
    ++frame;
  }
  EXPECT_EQ(frame, 120);  // the first line comes on the scene's 120th update
  while (g_storyStep != 7 && frame < 5000) {
    ReadingFrame();
    ++frame;
  }
  ASSERT_EQ(g_storyStep, 7);
  // Update 1 of step 7 has run. Follow the cut to the next line.
  int backdropGone = 0, rightFadeIn = 0, nextLine = 0;
  for (int u = 2; u <= 300 && nextLine == 0; ++u) {
    Frame();
    if (backdropGone == 0 && backdrop->lifeState >= 2) {
      backdropGone = u;
      EXPECT_EQ(All<C_feedio>("feedio").at(0)->alpha, 255);  // the cut has just gone black
    }
    if (rightFadeIn == 0 && g_portraitRight.fade == 1) rightFadeIn = u;
    if (g_storyStep == 9) nextLine = u;
  }
  EXPECT_EQ(backdropGone, 52);
  EXPECT_EQ(rightFadeIn, 160);
  EXPECT_EQ(nextLine, 260);
}

TEST_F(DirectorTest, StandsShowTheirSlotAndFadeIn) {
  C_mkodogu* left = Director(2);
  g_portraitLeft = PortraitSlot{0, 41};  // outside the sheet: the default picture
  Frame();
  EXPECT_EQ(left->pic, g_itemPics[36]);
  EXPECT_EQ(left->alpha, 0);
  EXPECT_EQ(left->x, 96);
  EXPECT_EQ(left->y, 224);
  g_portraitLeft = PortraitSlot{1, 39};
  int updates = 0;
  while (g_portraitLeft.fade == 1 && updates < 100) {
    Frame();
    ++updates;
  }
  EXPECT_EQ(updates, 51);
  EXPECT_EQ(left->alpha, 255);
  EXPECT_EQ(left->pic, g_portraitPics[39]);

  fake::ClearCalls();
  left->draw();
  const auto& calls = fake::Calls();
  ASSERT_EQ(calls.size(), 5u);  // smooth, blend, picture, blend off, nearest
  EXPECT_EQ(calls[0].op, fake::Op::Filter);
  EXPECT_EQ(calls[2].scale, 0.75f);
  EXPECT_EQ(calls[4].op, fake::Op::Filter);
}

TEST_F(DirectorTest, ABadSkipButtonNumberOnlyLogsAndTheScriptGoesOn) {
  g_actionPad[ACT_JUMP] = 16;
  Director(4);
  for (int i = 0; i < 120; ++i) {
    UpdateAll();  // not Frame(): it would write the counter of the bad button number
    RetireObjects();
  }
  EXPECT_EQ(All<C_serihu>("serihu").size(), 1u);
  EXPECT_EQ(All<C_feedout>("feedout").size(), 0u);
  EXPECT_EQ(fake::CallsOf(fake::Op::Log).size(), 120u);
}

TEST_F(DirectorTest, StagePhaseFreezesEveryRole) {
  C_mkodogu* script = Director(4);
  g_stagePhase = 3;
  for (int i = 0; i < 200; ++i) Frame(0, i == 5 ? 1 : 0);
  EXPECT_EQ(script->timer, 0);
  EXPECT_EQ(All<C_feedout>("feedout").size(), 0u);
  EXPECT_EQ(All<C_serihu>("serihu").size(), 0u);
}

// The keys of a story scene, shown by a small line at the top right.
class KeyLineTest : public DirectorTest {
 protected:
  void TearDown() override {
    g_lang = Lang::Ja;
    DirectorTest::TearDown();
  }
  // One frame of live input (these keys held) and of the scene.
  static void Held(std::initializer_list<int> keys) {
    for (int k = 0; k < kKeyCount; ++k) fake::SetKey(k, false);
    for (int k : keys) fake::SetKey(k, true);
    ReadKeyboard();
    ReadPad();
    UpdateAll();
    RetireObjects();
  }
  // The line's text as drawn this frame, or "" when it is hidden.
  static std::string Drawn() {
    g_glyphMisses = 0;
    fake::ClearCalls();
    for (C_keyline* k : All<C_keyline>("keyline")) k->draw();
    EXPECT_EQ(g_glyphMisses, 0);
    return fake::CallsOf(fake::Op::DrawRota).empty() ? "" : "shown";
  }
};

TEST_F(KeyLineTest, NamesTheSkipAndFastForwardKeysAsAssignedAtTheStartAndWhileNothingIsPressed) {
  buildGlyphMap();
  g_actionKey[ACT_JUMP] = KEY_S;
  EXPECT_EQ(TextUtf8("keyline.story", Lang::Ja), "{J}:スキップ　{D}:はやおくり");
  g_lang = Lang::En;
  EXPECT_EQ(FillKeys(TextUtf8("keyline.story")), "[S]: skip   hold [Down]: faster");
  g_lang = Lang::Ja;
  Director(4);
  Held({});
  ASSERT_EQ(All<C_keyline>("keyline").size(), 1u) << "one line with the script";
  C_keyline* line = All<C_keyline>("keyline")[0];
  for (int f = 0; f < 30; ++f) Held({});
  EXPECT_EQ(Drawn(), "shown") << "the first seconds";
  for (int f = 0; f < 300; ++f) Held({KEY_DOWN});  // reading on, fast-forward held
  EXPECT_EQ(Drawn(), "") << "gone once the player is at it";
  for (int f = 0; f < 299; ++f) Held({});
  EXPECT_EQ(Drawn(), "") << "not at the first pause";
  for (int f = 0; f < 20; ++f) Held({});
  EXPECT_EQ(Drawn(), "shown") << "back after five seconds with nothing pressed";
  EXPECT_EQ(line->fade, C_keyline::kFull);
  // In both languages every glyph is there, and the line keeps to the top right.
  for (Lang lang : {Lang::Ja, Lang::En}) {
    g_lang = lang;
    EXPECT_EQ(Drawn(), "shown");
    for (const auto& g : fake::CallsOf(fake::Op::DrawRota)) {
      EXPECT_LT(g.y, 24.0f) << "above the portraits and the box";
      EXPECT_LT(g.x, 512.0f);
      EXPECT_GT(g.x, 150.0f);
    }
  }
  Held({KEY_Z});
  for (int f = 0; f < C_keyline::kFull; ++f) Held({});
  EXPECT_EQ(Drawn(), "") << "a press hides it again";
}

TEST_F(DirectorTest, NarrationDrawsTheBoxWithoutANamePlate) {
  const C_serihu spoken(Sj("やあ"), 12, 8, 256, 320, 255, false, Sj("柊"));
  const C_serihu narration(Sj("夕方だった。"), 12, 8, 256, 320, 255, false, "");
  EXPECT_EQ(fake::Picture(spoken.pic).cell, 0) << "the box with its plate";
  EXPECT_EQ(fake::Picture(narration.pic).cell, 1) << "the box alone";
  EXPECT_EQ(fake::Picture(narration.pic).path, fake::Picture(spoken.pic).path);
}

}  // namespace
