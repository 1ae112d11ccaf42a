#include <gtest/gtest.h>

#include "app/assets.h"
#include "platform/encoding.h"
#include "story/glyph_font.h"
#include "story/script.h"
#include "tests/test_support.h"

namespace {

class StoryScriptTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    buildGlyphMap();
  }
  // Pieces of a CP932 text that no glyph draws; marks are skipped at character
  // boundaries just as the dialogue line skips them.
  static std::vector<std::string> Unknown(const std::string& text, bool marksAllowed) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
      if (marksAllowed && (text[i] == 'B' || text[i] == '@')) {
        ++i;
        continue;
      }
      const std::string piece = text.substr(i, 2);
      if (piece.size() < 2 || g_glyphMap.count(piece) == 0) out.push_back(piece);
      i += 2;
    }
    return out;
  }
  static std::string Marks(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
      if (text[i] == 'B' || text[i] == '@') {
        out += text[i++];
      } else {
        i += 2;
      }
    }
    return out;
  }
};

TEST_F(StoryScriptTest, EveryLineAndSpeakerHasAGlyphForEachCharacter) {
  LoadStoryScripts();
  int lines = 0;
  for (int kind = kFirstScriptKind; kind <= kLastScriptKind; ++kind) {
    for (const Step& st : StoryScript(kind).steps) {
      if (st.kind != StepKind::Line) continue;
      ++lines;
      EXPECT_FALSE(st.text.empty()) << kind << ":" << st.number;
      EXPECT_TRUE(Unknown(st.text, true).empty()) << kind << ":" << st.number;
      EXPECT_TRUE(Unknown(st.speaker, false).empty()) << kind << ":" << st.number;
    }
  }
  EXPECT_EQ(lines, 10 + 14 + 6 + 10 + 20);
  // Nothing is lost on the way to CP932 (the converter drops what it cannot map).
  for (Script (*make)() : {OpeningScript, RumourScript, DishScript, ProwlerScript, HomeScript}) {
    for (const Step& st : make().steps) {
      EXPECT_EQ(plat::Cp932ToUtf8(plat::Utf8ToCp932(st.text)), st.text);
      EXPECT_EQ(plat::Cp932ToUtf8(plat::Utf8ToCp932(st.speaker)), st.speaker);
    }
  }
}

TEST_F(StoryScriptTest, LinesCarryTheirPacingMarks) {
  // Every line with marks; all others have none.
  const struct {
    int kind, step;
    const char* marks;
  } marked[] = {
      {4, 1, "B@"},   {4, 12, "B@B@"},  {4, 17, "B@B@B@B@"}, {4, 21, "B@B@"}, {5, 7, "B@"},
      {6, 8, "B@B@"}, {7, 11, "@B@B@"}, {8, 15, "@"},        {8, 25, "@B@"},
  };
  for (int kind = kFirstScriptKind; kind <= kLastScriptKind; ++kind) {
    for (const Step& st : StoryScript(kind).steps) {
      if (st.kind != StepKind::Line) continue;
      std::string want;
      for (const auto& m : marked)
        if (m.kind == kind && m.step == st.number) want = m.marks;
      EXPECT_EQ(Marks(st.text), want) << kind << ":" << st.number;
    }
  }
}

TEST_F(StoryScriptTest, ScriptsOpenWaitAfterEachLineAndCloseOnce) {
  const int closingRow[] = {1, 8, 8, 8, 9};
  for (int kind = kFirstScriptKind; kind <= kLastScriptKind; ++kind) {
    const auto& steps = StoryScript(kind).steps;
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps.front().kind, StepKind::OpeningWait) << kind;
    EXPECT_EQ(steps.front().number, 0) << kind;
    EXPECT_EQ(steps.back().kind, StepKind::Closing) << kind;
    EXPECT_EQ(steps.back().scene, closingRow[kind - kFirstScriptKind]) << kind;
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
      EXPECT_LT(steps[i].number, steps[i + 1].number) << kind;
      // Timed and closing steps count from the timer the wait clears.
      if (steps[i].kind == StepKind::Line) {
        EXPECT_EQ(steps[i + 1].kind, StepKind::Wait) << kind << ":" << steps[i].number;
      }
      if (steps[i + 1].kind == StepKind::Timed || steps[i + 1].kind == StepKind::Closing) {
        EXPECT_EQ(steps[i].kind, StepKind::Wait) << kind << ":" << steps[i + 1].number;
      }
    }
  }
}

}  // namespace
