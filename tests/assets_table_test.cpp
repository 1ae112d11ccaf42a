/*
 * Checks LoadAssetTables against the recording fake platform: cell numbering, mirroring, handle
 * order, -1 on failed loads, and the sound calls PlaySe and StopMusic make.
 */
#include <gtest/gtest.h>

#include "app/assets.h"
#include "platform/audio.h"
#include "platform/encoding.h"
#include "tests/test_support.h"

namespace {

using AssetTableTest = GameTest;

TEST_F(AssetTableTest, CellsAreNumberedRowByRowAndMirroredTablesMatch) {
  LoadAssetTables();
  const fake::PictureInfo first = fake::Picture(g_itemPics[0]);
  EXPECT_EQ(plat::Cp932ToUtf8(first.path), dir_.path() + "gazo/小物.png");
  EXPECT_EQ(first.cell, 0);
  // The items sheet is 16 cells wide, so index 16 is the start of row 1.
  EXPECT_EQ(fake::Picture(g_itemPics[16]).cell, 16);  // first cell of the second row
  EXPECT_FALSE(fake::Picture(g_itemPics[16]).mirrored);
  EXPECT_EQ(fake::Picture(g_itemPicsMirror[16]).cell, 16);
  EXPECT_TRUE(fake::Picture(g_itemPicsMirror[16]).mirrored);
  // Load order: each mirrored table right after its plain one.
  EXPECT_EQ(g_charaPicsMirror[0], g_charaPics[kCharaCells - 1] + 1);
  EXPECT_EQ(g_hugePicsMirror[0], g_hugePics[kHugeCells - 1] + 1);
  EXPECT_EQ(g_bgPics2[0], g_bgPics[kBgCells - 1] + 1);
  EXPECT_EQ(g_tilePics[0], 0);
  // The key-config handles are contiguous: last minus first equals the cell count minus one.
  EXPECT_EQ(g_kconfPics[kKconfCells - 1] + 1, g_kconfPics[0] + kKconfCells);
  EXPECT_EQ(plat::Cp932ToUtf8(fake::SoundPath(g_se[59])), dir_.path() + "oto/se/SE_ド.wav");
  EXPECT_EQ(plat::Cp932ToUtf8(fake::SoundPath(g_music[0])),
            dir_.path() + "oto/fallinlove_milk.mp3");
  // No music is playing right after loading.
  EXPECT_EQ(g_curMusic, -1);
}

TEST_F(AssetTableTest, FailedLoadsLeaveMinusOneEverywhere) {
  // The fake matches failures by CP932 path, so the UTF-8 name is converted first.
  fake::FailLoadsOf(plat::Utf8ToCp932(dir_.path() + "gazo/文字.png"));
  fake::FailLoadsOf(plat::Utf8ToCp932(dir_.path() + "oto/se/janp.wav"));
  LoadAssetTables();
  // A failed sheet leaves -1 in each of its cells, not only the first.
  for (int h : g_glyphPics) ASSERT_EQ(h, -1);
  EXPECT_EQ(g_se[0], -1);
  EXPECT_NE(g_se[1], -1);
  PlaySe(200, 0);  // playing the failure handle is harmless
}

TEST_F(AssetTableTest, PlaySeSetsVolumeThenStartsOnceAndStopMusicNeedsMusic) {
  LoadAssetTables();
  fake::ClearCalls();
  PlaySe(100, 3);
  const auto& calls = fake::Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].op, fake::Op::SoundVolume);
  EXPECT_EQ(calls[0].i1, 100);
  EXPECT_EQ(calls[1].op, fake::Op::SoundPlay);
  EXPECT_EQ(calls[1].handle, g_se[3]);
  EXPECT_EQ(calls[1].i1, static_cast<int>(plat::Play::Once));
  EXPECT_EQ(calls[1].i2, 1);
  fake::ClearCalls();
  // StopMusic reads g_curMusic: with -1 it makes no platform call at all.
  g_curMusic = -1;
  StopMusic();
  EXPECT_TRUE(fake::Calls().empty());
  // With a music handle set, it stops exactly that handle once.
  g_curMusic = g_music[2];
  StopMusic();
  ASSERT_EQ(fake::CallsOf(fake::Op::SoundStop).size(), 1u);
  EXPECT_EQ(fake::CallsOf(fake::Op::SoundStop)[0].handle, g_music[2]);
}

}  // namespace
