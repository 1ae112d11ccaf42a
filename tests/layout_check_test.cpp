// Nothing drawn over anything: every menu, page, prompt and screen of the game,
// in both languages, is drawn and its boxes checked. No two panels overlap (a
// dimming layer, as under the quit question, starts afresh over all before it);
// every text lies inside the panel it starts in, or clear of every panel, and
// inside the screen; no two texts overlap.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/assets.h"
#include "app/game.h"
#include "app/input.h"
#include "app/options.h"
#include "app/text.h"
#include "screens/notice.h"
#include "screens/ui.h"
#include "tests/test_support.h"

namespace {

using ui::LayoutBox;
using Kind = ui::LayoutBox::Kind;

constexpr int kEnter = 28;
constexpr double kSlack = 1.0;  // antialiased edges may touch by a pixel

bool Overlap(const menu_layout::Box& a, const menu_layout::Box& b) {
  return a.x1 < b.x2 - kSlack && b.x1 < a.x2 - kSlack && a.y1 < b.y2 - kSlack &&
         b.y1 < a.y2 - kSlack;
}
bool Inside(const menu_layout::Box& in, const menu_layout::Box& out) {
  return in.x1 >= out.x1 - kSlack && in.y1 >= out.y1 - kSlack && in.x2 <= out.x2 + kSlack &&
         in.y2 <= out.y2 + kSlack;
}
bool Holds(const menu_layout::Box& b, double x, double y) {
  return x >= b.x1 - kSlack && x <= b.x2 + kSlack && y >= b.y1 - kSlack && y <= b.y2 + kSlack;
}
std::string Str(const LayoutBox& b) {
  char buf[96];
  std::snprintf(buf, sizeof buf, " (%.0f,%.0f)-(%.0f,%.0f)", b.box.x1, b.box.y1, b.box.x2,
                b.box.y2);
  return "\"" + b.what + "\"" + buf;
}

// What is wrong with one frame's boxes; empty when nothing is.
std::vector<std::string> Faults(const std::vector<LayoutBox>& all) {
  size_t start = 0;
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i].kind == Kind::Layer) start = i + 1;
  const std::vector<LayoutBox> boxes(all.begin() + static_cast<long>(start), all.end());
  std::vector<std::string> faults;
  const menu_layout::Box screen{0, 0, 512, 384};
  for (size_t i = 0; i < boxes.size(); ++i) {
    const LayoutBox& a = boxes[i];
    if (!Inside(a.box, screen)) faults.push_back(Str(a) + " leaves the screen");
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      const LayoutBox& b = boxes[j];
      if (a.kind != b.kind || !Overlap(a.box, b.box)) continue;
      faults.push_back(Str(a) + " and " + Str(b) + " overlap");
    }
    if (a.kind != Kind::Text) continue;
    // The panel it starts in, the last drawn before it.
    const LayoutBox* home = nullptr;
    for (size_t j = 0; j < i; ++j) {
      if (boxes[j].kind == Kind::Panel && Holds(boxes[j].box, a.box.x1, a.box.y1)) home = &boxes[j];
    }
    if (home) {
      if (!Inside(a.box, home->box)) faults.push_back(Str(a) + " runs out of " + Str(*home));
      continue;
    }
    for (const LayoutBox& p : boxes) {
      if (p.kind == Kind::Panel && Overlap(a.box, p.box))
        faults.push_back(Str(a) + " lies over " + Str(p));
    }
  }
  return faults;
}

class LayoutCheckTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    dir_.Write("csv/title.csv", "title:-1\n");
    dir_.Write("csv/kconfig.csv", "kconf:-1\n");
    dir_.Write("csv/move1.csv", PlayerOnAFloor());
    dir_.Write("csv/move2.csv", "daihon2:-1,kyara1:-1,kyara2:-1\n");
    dir_.Write("csv/gameover.csv", "over:-1\n");
    dir_.Write("csv/endtrue.csv", "endtrue:-1\n");
    dir_.Write("csv/result.csv", "result:-1\n");
    g_options = Options{};
    GameStartup(dir_.path(), dir_.path());
  }
  void TearDown() override {
    ui::RecordLayout(false);
    GameShutdown();
    g_options = Options{};
    ApplyOptions();
    g_lang = Lang::Ja;
    GameTest::TearDown();
  }
  void Frame(const std::vector<int>& keys = {}) {
    for (int k = 0; k < kKeyCount; ++k) fake::SetKey(k, false);
    for (int k : keys) fake::SetKey(k, true);
    GameFrame();
  }
  void Tap(const std::vector<int>& keys) {
    Frame(keys);
    Frame();
  }
  void Wait(int frames) {
    for (int f = 0; f < frames; ++f) Frame();
  }
  // Draws the next frame and checks its boxes; `what` names the screen.
  void Look(const std::string& what, const std::vector<int>& keys = {}) {
    ui::RecordLayout(true);
    Frame(keys);
    const std::vector<LayoutBox> boxes = ui::TakeLayout();
    ui::RecordLayout(false);
    ++looked_;
    EXPECT_FALSE(boxes.empty()) << what << ": nothing recorded";
    for (const std::string& f : Faults(boxes)) ADD_FAILURE() << what << ": " << f;
  }
  void Start(int scene) {
    GameRestart(scene);
    Frame();
  }
  int looked_ = 0;
};

TEST(LayoutFaults, CatchOverlapsRunawayTextAndTextOverPanels) {
  const menu_layout::Box panel{100, 100, 300, 200};
  const struct {
    const char* what;
    std::vector<LayoutBox> boxes;
    size_t faults;
  } kCases[] = {
      {"a label in its panel",
       {{Kind::Panel, panel, "p"}, {Kind::Text, {110, 110, 200, 126}, "t"}},
       0},
      {"a label cut by its panel's edge",
       {{Kind::Panel, panel, "p"}, {Kind::Text, {250, 110, 320, 126}, "t"}},
       1},
      {"two panels", {{Kind::Panel, panel, "a"}, {Kind::Panel, {250, 150, 400, 250}, "b"}}, 1},
      {"touching by a pixel",
       {{Kind::Panel, panel, "a"}, {Kind::Panel, {299, 100, 400, 200}, "b"}},
       0},
      {"two labels", {{Kind::Text, {10, 10, 60, 26}, "a"}, {Kind::Text, {50, 12, 90, 28}, "b"}}, 1},
      {"a loose label over a panel",
       {{Kind::Text, {90, 90, 150, 106}, "t"}, {Kind::Panel, panel, "p"}},
       1},
      {"a question over a dimmed menu",
       {{Kind::Panel, panel, "menu"},
        {Kind::Layer, {0, 0, 512, 384}, "dim"},
        {Kind::Panel, {150, 150, 350, 250}, "question"}},
       0},
      {"off the screen", {{Kind::Text, {480, 10, 530, 26}, "t"}}, 1},
  };
  for (const auto& c : kCases) EXPECT_EQ(Faults(c.boxes).size(), c.faults) << c.what;
}

TEST_F(LayoutCheckTest, EveryMenuPageAndPromptInBothLanguages) {
  for (Lang lang : {Lang::Ja, Lang::En}) {
    g_lang = lang;
    g_options.language = lang;
    SCOPED_TRACE(lang == Lang::Ja ? "ja" : "en");
    DefaultKeyConfig();
    // The title: the prompt, the menu on each row, the quit question over it.
    Start(0);
    Wait(20);
    Look("title prompt");
    Tap({KEY_Z});
    for (int row = 0; row < 4; ++row) {
      Look("title menu row " + std::to_string(row));
      Tap({KEY_DOWN});
    }
    Tap({KEY_ESCAPE});
    Look("quit question over the title menu");
    Tap({KEY_ESCAPE});
    // How to play, both pages; the options on each row.
    for (int i = 0; i < 4; ++i) Tap({KEY_UP});
    Tap({KEY_DOWN});
    Tap({KEY_DOWN});
    Tap({kEnter});
    Look("how to play: the goal");
    Tap({KEY_RIGHT});
    Look("how to play: the moves");
    Tap({KEY_ESCAPE});
    Tap({KEY_DOWN});
    Tap({kEnter});
    for (int row = 0; row < 10; ++row) {
      Look("options row " + std::to_string(row));
      Tap({KEY_DOWN});
    }
    Tap({KEY_ESCAPE});
    // The keys restored: confirm and pause held three seconds, the notice over the title.
    for (int f = 0; f < 185; ++f) Frame({KEY_Z, KEY_C});
    Look("the keys' notice on the title");
    // The key configuration, idle on each row and waiting for a key.
    Start(11);
    Wait(3);
    for (int row = 1; row <= 10; ++row) {
      Look("key configuration row " + std::to_string(row));
      Tap({KEY_DOWN});
    }
    for (int row = 0; row < 9; ++row) Tap({KEY_UP});
    Tap({KEY_Z});
    Look("key configuration waiting");
    Tap({KEY_ESCAPE});
    // The stage: "GO!", paused just after it, every row of the pause menu, its
    // pages, the quit question over it; the frozen picture.
    Start(2);
    for (int f = 0; f < 400 && g_stagePhase != 0; ++f) Frame();
    Wait(2);
    Look("the countdown's GO!");
    Tap({KEY_C});
    for (int row = 0; row < 4; ++row) {
      Look("pause menu row " + std::to_string(row));
      Tap({KEY_DOWN});
    }
    Tap({kEnter});
    Look("how to play over the pause menu");
    Tap({KEY_ESCAPE});
    Tap({KEY_ESCAPE});
    Look("quit question over the stage");
    Tap({KEY_ESCAPE});
    ui::RecordLayout(true);
    GameShowAway();
    const std::vector<LayoutBox> away = ui::TakeLayout();
    ui::RecordLayout(false);
    for (const std::string& f : Faults(away)) ADD_FAILURE() << "away: " << f;
    // A story scene: a spoken line with its name plate, the key line above.
    Start(3);
    Wait(150);
    Look("story with its key line");
    // Game over: the prompt, then the continue menu; the quit question over it.
    Start(10);
    Wait(70);
    Look("game over prompt");
    Tap({KEY_ESCAPE});
    Look("quit question over the game over");
    Tap({KEY_ESCAPE});
    Tap({KEY_Z});
    Look("continue menu");
    // The true ending's prompt.
    Start(9);
    Wait(70);
    Look("true ending prompt");
    // The result of a run with every bonus, and "play again?" under its rows.
    GameRestart(8);
    g_exitBit = 8;
    g_timeLeft = 333;
    g_life = g_lifeMax;
    g_destroyCount = 25;
    Wait(500);
    Look("result rows");
    Tap({KEY_Z});
    Look("play again");
    Tap({KEY_RIGHT});
    Look("play again: title");
  }
  EXPECT_GT(looked_, 80);
}

}  // namespace
