#include "screens/fades.h"

#include <gtest/gtest.h>

#include "app/main_loop.h"
#include "tests/test_support.h"

namespace {

using FadesTest = GameTest;

// Updates `fade` n times and returns the alpha after each update.
template <class Fade>
std::vector<int> Alphas(Fade* fade, int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) {
    fade->update();
    out.push_back(fade->alpha);
  }
  return out;
}

TEST_F(FadesTest, DrawFadeCoversTheScreenInBlackAtTheObjectsAlpha) {
  C_feedin fade;
  fade.alpha = 120;
  fade.draw();
  const auto& calls = fake::Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].op, fake::Op::Blend);
  EXPECT_EQ(calls[0].i1, static_cast<int>(plat::Blend::Alpha));
  EXPECT_EQ(calls[0].i2, 120);
  EXPECT_EQ(calls[1].op, fake::Op::FillBox);
  EXPECT_EQ((std::vector<int>{calls[1].i1, calls[1].i2, calls[1].i3, calls[1].i4}),
            (std::vector<int>{-1, -1, 513, 385}));
  EXPECT_EQ(calls[1].colour, 0u);
  EXPECT_EQ(calls[2].op, fake::Op::Blend);
  EXPECT_EQ(calls[2].i1, static_cast<int>(plat::Blend::None));
}

TEST_F(FadesTest, FeedoutRequestsAfterHoldThenHandsOverToFeedin) {
  for (int hold : {0, 60}) {
    g_objList.clear();
    g_mainState = 1;
    g_sceneNo = 0;
    auto* out = new C_feedout(9, hold);
    AddFront(out);
    const auto alphas = Alphas(out, 51);
    EXPECT_EQ(alphas[0], 5);
    EXPECT_EQ(alphas[50], 255);  // black on the 51st update
    for (int i = 0; i < hold; ++i) out->update();
    EXPECT_EQ(g_mainState, 1) << "hold " << hold;
    out->update();  // first update after the hold: the request
    EXPECT_EQ(g_sceneNo, 9);
    EXPECT_EQ(g_mainState, 2);
    EXPECT_EQ(g_objList.size(), 1u);
    out->update();  // in the new scene: the fade-in joins at the front
    ASSERT_EQ(g_objList.size(), 2u);
    EXPECT_EQ(g_objList.front()->name, "feed");
    out->update();
    EXPECT_EQ(out->lifeState, 1);
    out->update();
    EXPECT_EQ(out->lifeState, 2);
    EXPECT_EQ(out->alpha, 255);
    delete g_objList.front();
    g_objList.clear();
    delete out;
  }
}

TEST_F(FadesTest, FeedinFeedout2AndFeedioTimelines) {
  C_feedin in;
  EXPECT_EQ(in.name, "feed");
  auto a = Alphas(&in, 51);
  EXPECT_EQ(a[0], 250);
  EXPECT_EQ(a[50], 0);
  EXPECT_EQ(in.lifeState, 1);
  in.update();  // the 52nd update retires it
  EXPECT_EQ(in.lifeState, 2);

  C_feedout2 stay;
  EXPECT_EQ(stay.drawOrder, 30);
  a = Alphas(&stay, 200);
  EXPECT_EQ(a[50], 255);
  EXPECT_EQ(a[199], 255);
  EXPECT_EQ(stay.lifeState, 1);

  C_feedio cut;
  a = Alphas(&cut, 106);
  EXPECT_EQ(a[49], 250);
  EXPECT_EQ(a[50], 255);  // 51st: black
  EXPECT_EQ(a[54], 255);
  EXPECT_EQ(a[55], 250);  // 56th: counter past the hold, lightens at once
  EXPECT_EQ(a[104], 5);
  EXPECT_EQ(cut.lifeState, 2);  // 106th: clear and retired
  EXPECT_EQ(a[105], 0);
  EXPECT_EQ(cut.fadePhase, 3);
  for (int v : a) {
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 255);
  }
  EXPECT_TRUE(g_objList.empty());  // a cut builds and requests nothing
  EXPECT_EQ(g_mainState, 0);
}

TEST_F(FadesTest, FeedoutSurvivesTheUnloadAlone) {
  auto* out = new C_feedout(2, 0);
  AddFront(new Probe("title"));
  AddFront(out);
  for (int i = 0; i < 52; ++i) out->update();
  ASSERT_EQ(g_mainState, 2);
  UnloadScene();
  ASSERT_EQ(g_objList.size(), 1u);
  EXPECT_EQ(g_objList.front(), out);
}

}  // namespace
