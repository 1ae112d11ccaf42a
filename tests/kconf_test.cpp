/*
 * Checks the key configuration screen: mouse hit-testing of its panel rows, choosing a row,
 * capturing a pad bit or key for an action, swapping when that input is already taken, restoring
 * defaults, drawing names and help, and saving before fading back to the title. The fixture runs
 * each frame as the game does: it sets the fake keys, pad and mouse, reads the keyboard and then
 * the pad, and calls update. Actions sit on rows 1 to 8, row 9 restores the defaults and row 10
 * saves and leaves; column 0 is the pad and column 1 the key.
 */
#include "screens/kconf.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/assets.h"
#include "app/input.h"
#include "app/main_loop.h"
#include "platform/encoding.h"
#include "screens/fades.h"
#include "tests/test_support.h"

namespace {

// Key codes with no display name, used to show that capture passes over unnamed keys.
constexpr int kF1 = 59, kTab = 15;
constexpr int kLeft = 1;

class KconfTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadAssetTables();
    kconf_ = new C_kconf();
    AddFront(kconf_);
  }
  // One frame with this mouse, pad and these keys held.
  void Frame(int mx, int my, int buttons, int pad = 0, const std::vector<int>& keys = {}) {
    // Every key is released first, so only the listed keys are held this frame.
    for (int k = 0; k < kKeyCount; ++k) fake::SetKey(k, false);
    for (int k : keys) fake::SetKey(k, true);
    fake::SetPad(pad);
    fake::SetMouse(mx, my, buttons);
    ReadKeyboard();
    ReadPad();
    kconf_->update();
  }
  // Pressed for one frame, then let go for one.
  void Press(const std::vector<int>& keys, int pad = 0) {
    // The release frame makes the next Press a fresh one; the screen does not act on an input
    // still held from the frame before.
    Frame(0, 0, 0, pad, keys);
    Frame(0, 0, 0);
  }
  static std::vector<int> Keys() { return {g_actionKey, g_actionKey + kActionCount}; }
  static std::vector<int> Pads() { return {g_actionPad, g_actionPad + kActionCount}; }
  // Five pixels into the row, so row 6 gives y 213, inside 208..239; the release lets the next
  // click count as a new press.
  void Click(int row) {
    Frame(256, 16 + 32 * row + 5, kLeft);
    Frame(256, 16 + 32 * row + 5, 0);
  }
  C_kconf* kconf_ = nullptr;
};

// Worked values: y 368 gives (368-16)/32 = 11, while y 369 and y 15 fall outside, as do x 127 and
// x 385.
TEST_F(KconfTest, PanelRowsAreThirtyTwoPixelsFromY16) {
  struct Case {
    int x, y, row;
  };
  const Case cases[] = {{256, 16, 0},   {256, 47, 0},  {256, 48, 1},  {256, 368, 11},
                        {256, 369, -1}, {256, 15, -1}, {128, 100, 2}, {384, 100, 2},
                        {127, 100, -1}, {385, 100, -1}};
  for (const Case& c : cases) EXPECT_EQ(kconf_->rowAt(c.x, c.y), c.row) << c.x << "," << c.y;
}

TEST_F(KconfTest, OnePressSelectsOnceAndShowsTheRowsPicture) {
  // y 208 is the top of row 6; the row is chosen only on the press, so dragging while held leaves
  // it, and so does a button pressed outside the panel and then moved in while still held.
  Frame(256, 16 + 32 * 6, kLeft);
  EXPECT_EQ(kconf_->cursorRow, 6);
  EXPECT_EQ(fake::Picture(kconf_->pic).cell, 6);
  Frame(256, 16 + 32 * 2, kLeft);  // dragged while held: still row 6
  EXPECT_EQ(kconf_->cursorRow, 6);
  Frame(256, 16 + 32 * 2, 0);
  Frame(20, 100, kLeft);  // outside the panel: only the latch
  EXPECT_EQ(kconf_->cursorRow, 6);
  EXPECT_EQ(kconf_->clickLatch, 1);
  Frame(256, 16 + 32 * 3, kLeft);
  EXPECT_EQ(kconf_->cursorRow, 6);
}

TEST_F(KconfTest, CaptureTakesLowestPadBitAndLowestNamedKey) {
  struct Case {
    const char* what;
    int pad;
    std::vector<int> keys;
    int wantPad, wantKey;
  };
  const int oldPad = g_actionPad[ACT_JUMP], oldKey = g_actionKey[ACT_JUMP];
  // Click(6) waits for either kind of input, so a single frame can set both the pad bit and the
  // key, as in the first case; DefaultKeyConfig before each case makes the old values the expected
  // ones.
  const Case cases[] = {
      {"X and button 3", 1 << 6, {KEY_X}, 6, KEY_X},
      {"Z and X: the lower code", 0, {KEY_Z, KEY_X}, oldPad, KEY_Z},
      {"F1 has no name", 0, {kF1}, oldPad, oldKey},
      {"an unnamed lower key does not hide S", 0, {kTab, KEY_S}, oldPad, KEY_S},
      {"two buttons: the lower bit", (1 << 9) | (1 << 5), {}, 5, oldKey},
      {"bits above 15 are refused", 1 << 20, {}, oldPad, oldKey},
      {"a refused bit does not hide a usable one", (1 << 20) | (1 << 12), {}, 12, oldKey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DefaultKeyConfig();
    Click(6);
    Frame(0, 0, 0, c.pad, c.keys);
    EXPECT_EQ(g_actionPad[ACT_JUMP], c.wantPad);
    EXPECT_EQ(g_actionKey[ACT_JUMP], c.wantKey);
  }
}

TEST_F(KconfTest, RowsShowNamesAndHelpInTheDefaultFont) {
  auto sj = [](const char* s) { return plat::Utf8ToCp932(s); };
  Click(6);
  Frame(0, 0, 0, 1 << 6, {KEY_X});
  kconf_->draw();
  const auto texts = fake::CallsOf(fake::Op::DrawString);
  // Captured: the wait is over, the idle help is back, with how to go back.
  ASSERT_EQ(texts.size(), 5u + 16u);
  EXPECT_EQ(texts[0].text, sj("↑↓←→で"));
  EXPECT_EQ(texts[0].colour, 0xFFFFFFu);
  EXPECT_FLOAT_EQ(texts[2].y, 46.0f);
  EXPECT_EQ(texts[4].text, sj("Escでもどる"));
  // Row 6 (jump) is the sixth pair: y 216.
  EXPECT_EQ(texts[5 + 10].text, sj("3ボタン"));
  EXPECT_EQ(texts[5 + 11].text, "X");
  EXPECT_FLOAT_EQ(texts[5 + 10].y, 216.0f);
  Click(6);  // waiting: four lines of help, the last how to cancel
  fake::ClearCalls();
  kconf_->draw();
  const auto waiting = fake::CallsOf(fake::Op::DrawString);
  ASSERT_EQ(waiting.size(), 4u + 16u);
  EXPECT_EQ(waiting[0].text, sj("割り当てるキー"));
  EXPECT_EQ(waiting[3].text, sj("Escでやめる"));

  // The defaults row also ends the wait that is still open.
  Click(9);  // restore the defaults
  EXPECT_EQ(kconf_->cursorRow, 9);
  EXPECT_EQ(kconf_->waiting, C_kconf::kNotWaiting);
  EXPECT_EQ(fake::Picture(kconf_->pic).cell, 9);
  fake::ClearCalls();
  kconf_->draw();
  const auto rows = fake::CallsOf(fake::Op::DrawString);
  const char* want[] = {"↑パッド", "↑キー", "→パッド", "→キー", "↓パッド", "↓キー",
                        "←パッド", "←キー", "4ボタン", "Z",     "3ボタン", "X",
                        "1ボタン", "C",     "5ボタン", "A"};
  EXPECT_EQ(rows[0].text, sj("↑↓←→で"));
  // Names are drawn in pairs, one pair per row: the pad name at x 232 and the key name at x 312,
  // from y 56 down 32 a row, in colour 0.
  for (size_t i = 0; i < 16; ++i) {
    EXPECT_EQ(rows[5 + i].text, sj(want[i])) << i;
    EXPECT_FLOAT_EQ(rows[5 + i].x, i % 2 ? 312.0f : 232.0f);
    EXPECT_FLOAT_EQ(rows[5 + i].y, static_cast<float>(56 + 32 * (i / 2)));
    EXPECT_EQ(rows[5 + i].colour, 0u);
  }
  EXPECT_EQ(keyName(125), "\\");
  // Buttons are named from bit 4 up as the bit minus three, so bit 6 shows as 3 and bit 31 as 28;
  // bit 32 has no name.
  EXPECT_EQ(padName(31), sj("28ボタン"));
  EXPECT_EQ(padName(32), "");
  int named = 0;
  for (int k = 0; k < kKeyCount; ++k) named += !keyName(k).empty();
  EXPECT_EQ(named, 53);
}

TEST_F(KconfTest, SaveRowWritesTheFileAndFadesBackToTheTitleAtTheBack) {
  // The probe at the back shows that the fade is placed behind every existing object.
  AddBack(new Probe("other"));
  Click(6);
  Frame(0, 0, 0, 0, {KEY_S});
  Click(10);
  EXPECT_EQ(kconf_->leaving, 1);
  const std::string bytes = dir_.Read("configsave.dat");
  ASSERT_EQ(bytes.size(), 64u);
  // Keys start at byte 32, after the eight pad ints; this is the low byte of jump's key.
  EXPECT_EQ(static_cast<int>(bytes[32 + 4 * ACT_JUMP]), KEY_S);
  auto* fade = dynamic_cast<C_feedout*>(g_objList.back());
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->targetScene, 0);
  // Once the screen is leaving, later clicks and keys must move nothing, assign nothing and add no
  // objects.
  const size_t count = g_objList.size();
  Click(6);
  Frame(0, 0, 0, 0, {KEY_Z});
  EXPECT_EQ(kconf_->cursorRow, 10);
  EXPECT_EQ(g_actionKey[ACT_JUMP], KEY_S);
  EXPECT_EQ(g_objList.size(), count);
}

TEST_F(KconfTest, TheKeyboardMovesAssignsSwapsCancelsRestoresAndLeaves) {
  constexpr int kEnter = 28;
  EXPECT_EQ(kconf_->cursorRow, 1);
  EXPECT_EQ(kconf_->cursorCol, 1) << "starts on the key of the first action";
  // Five Downs from row 1 reach row 6; Z is attack's key, which confirms, and column 1 makes the
  // screen wait for a key.
  for (int i = 0; i < 5; ++i) Press({KEY_DOWN});
  ASSERT_EQ(kconf_->cursorRow, 6);  // jump
  EXPECT_EQ(fake::Picture(kconf_->pic).cell, 6);
  Frame(0, 0, 0, 0, {KEY_Z});
  EXPECT_EQ(kconf_->waiting, C_kconf::kWaitKey);
  Frame(0, 0, 0, 0, {KEY_Z});  // the confirm still held is not taken
  EXPECT_EQ(g_actionKey[ACT_JUMP], KEY_X);
  Press({KEY_S});
  EXPECT_EQ(g_actionKey[ACT_JUMP], KEY_S);
  EXPECT_EQ(kconf_->waiting, C_kconf::kNotWaiting) << "one key ends the wait";

  // Z belongs to attack: jump takes it and attack gets jump's S.
  Press({KEY_Z});
  // The first Z opened the wait and this one is taken; because Z was attack's, attack receives
  // jump's previous key S.
  Press({KEY_Z});
  EXPECT_EQ(g_actionKey[ACT_JUMP], KEY_Z);
  EXPECT_EQ(g_actionKey[ACT_ATTACK], KEY_S);
  std::vector<int> keys = Keys();
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(std::unique(keys.begin(), keys.end()), keys.end()) << "no key on two actions";

  // Cancels: Escape, and on a key's wait any pad button.
  for (int pad : {0, 1 << 9}) {
    SCOPED_TRACE(pad);
    const std::vector<int> before = Keys(), padsBefore = Pads();
    Press({kEnter});  // Enter confirms too
    ASSERT_EQ(kconf_->waiting, C_kconf::kWaitKey);
    // Escape cancels; on a key's wait, a pad button such as bit 9 cancels as well, and neither
    // table changes.
    Press(pad ? std::vector<int>{} : std::vector<int>{KEY_ESCAPE}, pad);
    EXPECT_EQ(kconf_->waiting, C_kconf::kNotWaiting);
    EXPECT_EQ(Keys(), before);
    EXPECT_EQ(Pads(), padsBefore);
  }

  // Defaults, then save and leave, from their rows.
  for (int i = 0; i < 3; ++i) Press({KEY_DOWN});
  EXPECT_EQ(kconf_->cursorRow, 9);
  Press({KEY_Z});  // Z is jump's now: it confirms nothing
  EXPECT_EQ(g_actionKey[ACT_JUMP], KEY_Z);
  // Enter still confirms, and restoring the defaults undoes the swap.
  Press({kEnter});
  EXPECT_EQ(g_actionKey[ACT_JUMP], KEY_X);
  EXPECT_EQ(g_actionKey[ACT_ATTACK], KEY_Z);
  Press({KEY_DOWN});
  Press({KEY_DOWN});  // the last row: no further
  EXPECT_EQ(kconf_->cursorRow, 10);
  Press({KEY_Z});
  EXPECT_EQ(kconf_->leaving, 1);
  EXPECT_EQ(dir_.Read("configsave.dat").size(), 64u);
  auto* fade = dynamic_cast<C_feedout*>(g_objList.back());
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->targetScene, 0);
}

TEST_F(KconfTest, APadAloneMovesAssignsSwapsRestoresAndLeaves) {
  // The default pad bits: down 0, left 1, right 2, up 3, attack (confirm) 7.
  constexpr int kDown = 1 << 0, kLeftBit = 1 << 1, kUp = 1 << 3, kConfirm = 1 << 7;
  // Six Downs take the cursor from row 1 to row 7 and one Up brings it back to 6; Left then moves
  // to the pad column, so confirming waits for a pad bit.
  for (int i = 0; i < 6; ++i) Press({}, kDown);
  Press({}, kUp);
  ASSERT_EQ(kconf_->cursorRow, 6);
  Press({}, kLeftBit);
  EXPECT_EQ(kconf_->cursorCol, 0);
  Frame(0, 0, 0, kConfirm);
  EXPECT_EQ(kconf_->waiting, C_kconf::kWaitPad);
  Frame(0, 0, 0, kConfirm);  // still held: not taken
  Frame(0, 0, 0, 0);
  EXPECT_EQ(g_actionPad[ACT_JUMP], 6);
  // A fresh bit 10 is taken and ends the wait; bit 7, still held from the confirm, was not.
  Press({}, 1 << 10);
  EXPECT_EQ(g_actionPad[ACT_JUMP], 10);
  EXPECT_EQ(kconf_->waiting, C_kconf::kNotWaiting);
  // The attack's button 7: swapped, attack gets 10.
  Press({}, kConfirm);
  // The first press opened the wait; this one assigns bit 7, which was attack's, so attack takes
  // jump's 10 and 10 becomes the confirm button.
  Press({}, kConfirm);
  EXPECT_EQ(g_actionPad[ACT_JUMP], 7);
  EXPECT_EQ(g_actionPad[ACT_ATTACK], 10);
  // Confirm is now button 10: down to the defaults, then to save and leave.
  for (int i = 0; i < 3; ++i) Press({}, kDown);
  // Three Downs reach row 9, confirmed here with bit 10.
  Press({}, 1 << 10);
  EXPECT_EQ(g_actionPad[ACT_ATTACK], 7);
  EXPECT_EQ(g_actionPad[ACT_JUMP], 6);
  // On row 10 the restored confirm bit 7 saves; byte 4*ACT_JUMP is the low byte of jump's pad bit.
  Press({}, kDown);
  Press({}, kConfirm);
  EXPECT_EQ(kconf_->leaving, 1);
  const std::string bytes = dir_.Read("configsave.dat");
  ASSERT_EQ(bytes.size(), 64u);
  EXPECT_EQ(static_cast<int>(bytes[4 * ACT_JUMP]), 6);
}

TEST_F(KconfTest, AClickWaitsForEitherAndThePadsSwapKeepsEveryActionOnItsOwnButton) {
  // A click waits for either kind of input; bit 4 belonged to pause, so pause takes attack's 7 and
  // every pad bit stays distinct.
  Click(5);  // attack
  EXPECT_EQ(kconf_->waiting, C_kconf::kWaitAny);
  Press({}, 1 << 4);  // pause's button 1
  EXPECT_EQ(g_actionPad[ACT_ATTACK], 4);
  EXPECT_EQ(g_actionPad[ACT_PAUSE], 7);
  std::vector<int> pads = Pads();
  std::sort(pads.begin(), pads.end());
  EXPECT_EQ(std::unique(pads.begin(), pads.end()), pads.end());
  Click(5);
  // A fresh left click outside the panel ends the wait and leaves the cursor on row 5.
  Frame(20, 100, 1);  // a click outside the panel cancels the wait
  EXPECT_EQ(kconf_->waiting, C_kconf::kNotWaiting);
  EXPECT_EQ(kconf_->cursorRow, 5);
}

}  // namespace
