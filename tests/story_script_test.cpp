#include <gtest/gtest.h>

#include <set>

#include "app/assets.h"
#include "app/input.h"
#include "app/main_loop.h"
#include "app/text.h"
#include "platform/encoding.h"
#include "story/glyph_font.h"
#include "story/line_wrap.h"
#include "story/mkodogu.h"
#include "story/script.h"
#include "story/serihu.h"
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
}

TEST_F(StoryScriptTest, EachLanguageLoadsItsOwnTextsAndSpeakersForEveryLine) {
  LoadStoryScripts();
  Script (*const makers[])() = {OpeningScript, RumourScript, DishScript, ProwlerScript, HomeScript};
  for (Lang lang : {Lang::Ja, Lang::En}) {
    for (int kind = kFirstScriptKind; kind <= kLastScriptKind; ++kind) {
      const Script raw = makers[kind - kFirstScriptKind]();
      const Script& loaded = StoryScript(kind, lang);
      ASSERT_EQ(loaded.steps.size(), raw.steps.size());
      for (size_t i = 0; i < raw.steps.size(); ++i) {
        const Step& st = raw.steps[i];
        if (st.kind != StepKind::Line) continue;
        const std::string key = LineTextKey(raw, st);
        ASSERT_TRUE(HasText(key.c_str(), lang)) << key;
        EXPECT_EQ(loaded.steps[i].text, plat::Utf8ToCp932(TextUtf8(key.c_str(), lang))) << key;
        const std::string who = SpeakerKey(st);
        if (who.empty()) {
          EXPECT_TRUE(loaded.steps[i].speaker.empty()) << key;
        } else {
          ASSERT_TRUE(HasText(who.c_str(), lang)) << who;
          EXPECT_EQ(loaded.steps[i].speaker, plat::Utf8ToCp932(TextUtf8(who.c_str(), lang)));
        }
      }
    }
  }
  // The director reads the script of the language of the moment.
  g_lang = Lang::En;
  EXPECT_EQ(&StoryScript(4), &StoryScript(4, Lang::En));
  g_lang = Lang::Ja;
  EXPECT_EQ(&StoryScript(4), &StoryScript(4, Lang::Ja));
}

TEST_F(StoryScriptTest, LinesCarryTheirPacingMarks) {
  // Every line with marks; all others have none.
  const struct {
    int kind, step;
    const char* marks;
  } marked[] = {
      {4, 1, "B@"},     {4, 8, "@@"}, {4, 12, "@B@B@@"}, {4, 17, "@B@B@B@@B@"},
      {4, 21, "B@B@"},  {5, 7, "B@"}, {6, 8, "B@B@"},    {7, 9, "@"},
      {7, 11, "@B@B@"}, {8, 15, "@"}, {8, 25, "@B@"},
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

// Japanese typesetting never starts a row with these: closing punctuation and
// brackets, the ellipsis, the middle dot, the long-vowel mark, small kana.
constexpr const char* kNoRowStart =
    "、。，．！？」』）…・ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ";
// A row the wrap starts must carry more than a stray word end.
constexpr int kShortestWrappedRow = 3;

class StoryLayoutTest : public StoryScriptTest {
 protected:
  void SetUp() override {
    StoryScriptTest::SetUp();
    LoadAssetTables();
    g_storyStep = 0;
    g_portraitRight = g_portraitLeft = g_portraitCentre = PortraitSlot{};
    g_stagePhase = 0;
  }
  void TearDown() override {
    g_lang = Lang::Ja;
    StoryScriptTest::TearDown();
  }
  struct Shown {
    std::string text;
    WrapMetrics metrics;
    int charDelay;
  };
  // Reads a script through as a player would (fast-forward held, confirm at
  // every wait) and keeps each line the director puts on screen.
  static std::vector<Shown> ReadThrough(int kind) {
    g_storyStep = 0;
    auto* director = new C_mkodogu(0, 0, kind);
    AddFront(director);
    const int closing = StoryScript(kind).steps.back().number;
    std::vector<Shown> shown;
    int shownAt = -1;  // the wait step of the last line kept
    for (int frame = 0; frame < 20000 && g_storyStep != closing; ++frame) {
      int attack = 0;
      for (C_obj* o : g_objList)
        if (o->name == "serihu") attack |= static_cast<C_serihu*>(o)->waitingForConfirm;
      g_padCount[g_actionPad[ACT_ATTACK]] = attack;
      g_padCount[g_actionPad[ACT_DOWN]] = 1;
      UpdateAll();
      RetireObjects();
      // The director moves to the line's wait step in the update that makes it.
      const C_serihu* line = director->currentLine;
      if (line && shownAt != g_storyStep) {
        shown.push_back({line->text, line->wrapMetrics(), line->charDelay});
        shownAt = g_storyStep;
      }
    }
    for (C_obj* o : g_objList) o->lifeState = 2;
    RetireObjects();
    RetireObjects();
    return shown;
  }
};

TEST_F(StoryLayoutTest, NoRowOfAnyLineStartsBadlyOrIsAStrayWrappedEnd) {
  LoadStoryScripts();
  const std::string forbidden = plat::Utf8ToCp932(kNoRowStart);
  std::set<std::string> noStart;
  for (size_t i = 0; i + 1 < forbidden.size(); i += 2) noStart.insert(forbidden.substr(i, 2));
  ASSERT_EQ(noStart.size(), plat::Cp932ToUtf8(forbidden).size() / 3);  // nothing lost in CP932

  int checked = 0;
  for (int kind = kFirstScriptKind; kind <= kLastScriptKind; ++kind) {
    std::vector<const Step*> want;
    for (const Step& st : StoryScript(kind).steps)
      if (st.kind == StepKind::Line) want.push_back(&st);
    const std::vector<Shown> shown = ReadThrough(kind);
    ASSERT_EQ(shown.size(), want.size()) << kind;
    for (size_t i = 0; i < shown.size(); ++i) {
      const std::string line = std::to_string(kind) + ":" + std::to_string(want[i]->number);
      EXPECT_EQ(shown[i].text, want[i]->text) << line;
      const std::vector<TextRow> rows = LayOutRows(shown[i].text, shown[i].metrics);
      // The first row is where the speaker begins, not a break: a lone 「！」
      // or 「・・・」 is a whole reply.
      for (size_t r = 1; r < rows.size(); ++r) {
        const std::string where =
            line + " row " + std::to_string(r) + " " + plat::Cp932ToUtf8(rows[r].text);
        EXPECT_EQ(noStart.count(rows[r].text.substr(0, 2)), 0u) << where;
        if (rows[r].wrapped) {
          EXPECT_GE(rows[r].text.size() / 2, static_cast<size_t>(kShortestWrappedRow)) << where;
        }
      }
      ++checked;
    }
  }
  EXPECT_EQ(checked, 10 + 14 + 6 + 10 + 20);
}

// English: a row is never wider than the box, starts with no punctuation and
// no space, and every break falls on a space (the rows joined again give the
// text back); each part shown before a wait fits the box's rows, so nothing
// scrolls away unread; and a whole script appears at about the Japanese pace.
constexpr const char* kNoLatinRowStart = ".,!?;:)]'\"- ";
constexpr int kBoxRows = 4;

// The box's rows that each part of a text (between pause marks) is shown on,
// from the real reveal steps.
std::vector<std::set<int>> RowsOfParts(const std::string& text, const WrapMetrics& m) {
  std::vector<std::set<int>> parts(1);
  int pos = 0, lineStart = 0, row = 0;
  for (;;) {
    const RevealStep step = NextRevealStep(text, pos, lineStart, m);
    if (step.kind == RevealStep::Kind::End) break;
    pos = step.at;
    if (step.kind == RevealStep::Kind::Pause) {
      parts.emplace_back();
      continue;
    }
    if (step.rowBreak != RevealStep::Break::None) {
      ++row;
      lineStart = pos;
    }
    parts.back().insert(row);
    pos += step.bytes;
  }
  return parts;
}

TEST_F(StoryLayoutTest, EnglishRowsFitTheBoxBreakBetweenWordsAndKeepThePace) {
  LoadStoryScripts();
  g_lang = Lang::En;
  int checked = 0;
  double englishFrames = 0, japaneseFrames = 0;
  for (int kind = kFirstScriptKind; kind <= kLastScriptKind; ++kind) {
    std::vector<const Step*> want;
    for (const Step& st : StoryScript(kind, Lang::En).steps)
      if (st.kind == StepKind::Line) want.push_back(&st);
    const std::vector<Shown> shown = ReadThrough(kind);
    ASSERT_EQ(shown.size(), want.size()) << kind;
    for (size_t i = 0; i < shown.size(); ++i) {
      const std::string line = std::to_string(kind) + ":" + std::to_string(want[i]->number);
      EXPECT_EQ(shown[i].text, want[i]->text) << line;
      const WrapMetrics& m = shown[i].metrics;
      ASSERT_TRUE(m.latin) << line;
      const std::vector<TextRow> rows = LayOutRows(shown[i].text, m);
      std::string joined, plain;
      for (size_t r = 0; r < rows.size(); ++r) {
        const std::string& t = rows[r].text;
        const std::string where = line + " row " + std::to_string(r) + " \"" + t + "\"";
        EXPECT_LE(LatinWidth(t, m.fontSize), m.lineWidthLimit) << where;
        ASSERT_FALSE(t.empty()) << where;
        EXPECT_NE(t.back(), ' ') << where;
        if (r > 0) {
          EXPECT_EQ(std::string(kNoLatinRowStart).find(t[0]), std::string::npos) << where;
        }
        // A row the wrap starts carries more than one word: a lone word left
        // over reads as a stray.
        if (rows[r].wrapped) {
          EXPECT_NE(t.find(' '), std::string::npos) << where;
        }
        joined += (rows[r].wrapped ? " " : "") + t;
      }
      for (char c : shown[i].text)
        if (c != '|' && c != '@') plain += c;
      EXPECT_EQ(joined, plain) << line;
      const auto parts = RowsOfParts(shown[i].text, m);
      for (size_t p = 0; p < parts.size(); ++p) {
        if (parts[p].empty()) continue;
        EXPECT_LE(*parts[p].rbegin() - *parts[p].begin() + 1, kBoxRows)
            << line << " part " << p + 1;
      }
      englishFrames += static_cast<double>(plain.size()) * shown[i].charDelay;
      ++checked;
    }
  }
  EXPECT_EQ(checked, 10 + 14 + 6 + 10 + 20);
  g_lang = Lang::Ja;
  for (int kind = kFirstScriptKind; kind <= kLastScriptKind; ++kind) {
    for (const Shown& s : ReadThrough(kind)) {
      for (const TextRow& r : LayOutRows(s.text, s.metrics))
        japaneseFrames += static_cast<double>(r.text.size() / 2) * s.charDelay;
    }
  }
  // The same story takes about as long to appear in either language.
  EXPECT_GT(englishFrames, 0.8 * japaneseFrames);
  EXPECT_LT(englishFrames, 1.25 * japaneseFrames);
}

TEST(LatinWrap, BreaksAtTheLastSpaceThatFitsAndNeverInsideAWord) {
  // 12 px a letter at size 12 for the capitals used here: "AAAA" is 48 px.
  const WrapMetrics m{12, 1.5, 100, true};
  struct Case {
    const char* text;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"AAAA BBBB", {"AAAA BBBB"}},
      {"AAAA BBBB CCCC", {"AAAA BBBB", "CCCC"}},
      {"AAAAAAAAAAAA ZZ", {"AAAAAAAAAAAA", "ZZ"}},  // a word wider than the row stays whole
      {"AA|@BB CC", {"AA", "BB CC"}},
      {"AA BB|CC", {"AA BBCC"}},  // a pause mark takes no place
      {"AAAA BBBB!? CC", {"AAAA", "BBBB!? CC"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got;
    for (const TextRow& r : LayOutRows(c.text, m)) got.push_back(r.text);
    EXPECT_EQ(got, c.rows) << c.text;
  }
}

}  // namespace
