/*
 * Checks the level loader in two parts. ParseLevel turns cell text into the top-left rows x
 * columns block of g_mapData. LoadLevelFile reads the current scene's csv file, fills the map and
 * starts or clears that scene's music. The grammar cases share one map and are read back row by
 * row through Block. LoadLevelFileTest prepares the scene and asset tables first and then clears
 * the fake's record, so only calls made by LoadLevelFile are checked.
 */
#include "world/level.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "app/assets.h"
#include "platform/audio.h"
#include "tests/test_support.h"
#include "world/map.h"
#include "world/scene.h"

namespace {

using LevelTest = GameTest;

// The rows x columns block of the map, row by row.
std::vector<int> Block(int rows, int columns) {
  std::vector<int> out;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) out.push_back(g_mapData[r][c]);
  return out;
}

TEST_F(LevelTest, CellsReadRowByRowWithTheLoaderGrammar) {
  // Each case parses its bytes into a rows x columns block and expects want read back in row
  // order; what labels any failure.
  struct Case {
    const char* what;
    std::string bytes;
    int rows, columns;
    std::vector<int> want;
  } cases[] = {
      {"numbers", "12, 7,3abc,0\n", 1, 4, {12, 7, 3, 0}},
      {"signs and blanks", "-5,+4,  -3,\t9", 1, 4, {-5, 4, -3, 9}},
      {"rows fill top-left first", "1,2\n3,4\n", 2, 2, {1, 2, 3, 4}},
      {"line feeds only separate", "1,2,3\n4\n", 2, 2, {1, 2, 3, 4}},
      {"CR LF reads the same", "1,2\r\n3,4\r\n", 2, 2, {1, 2, 3, 4}},
      {"name:number stores the number", "foo:12,kikuo:0,bar:-1,baz:", 1, 4, {12, 0, -1, 0}},
      {"unknown words are silent", "Kikuo:3,kikuo :4,kikuo1:5", 1, 3, {3, 4, 5}},
      // Cells that are no number, no "0" and no name:number repeat the last
      // name:number cell's number (0 before the first).
      {"empty cell before any name", ",,7", 1, 3, {0, 0, 7}},
      {"empty cell after a name", "a:4,,2,abc", 1, 4, {4, 4, 2, 4}},
      {"00 is not the cell 0", "a:6,00", 1, 2, {6, 6}},
      {"0 then CR LF is not the cell 0", "a:9,0\r\n", 1, 2, {9, 9}},
      {"0 then LF is", "a:9,0\n", 1, 2, {9, 0}},
      {"long cells read whole", "averyveryverylongname:5,0000000000000000012,3", 1, 3, {5, 12, 3}},
      {"numbers saturate", "99999999999,-99999999999", 1, 2, {INT_MAX, INT_MIN}},
      {"short file leaves the rest empty", "1,2", 2, 2, {1, 2, -1, -1}},
      {"empty file", "", 1, 2, {-1, -1}},
      {"extra cells are ignored", "1,2,3,4", 1, 2, {1, 2}},
  };
  // The map is not reset between cases, so the -1s expected in the short-file cases also show that
  // ParseLevel empties its whole block before reading: the earlier 2 x 2 cases left 3 and 4 in row
  // 1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ParseLevel(c.bytes, c.rows, c.columns);
    EXPECT_EQ(Block(c.rows, c.columns), c.want);
  }
}

// The 1 x 2 block ends before [0][2] and above [1][0], so both planted values must survive text
// that has more rows and columns.
TEST_F(LevelTest, OnlyTheScenesBlockIsWritten) {
  g_mapData[0][2] = 77;
  g_mapData[1][0] = 78;
  ParseLevel("1,2,3\n4,5,6\n", 1, 2);
  EXPECT_EQ(g_mapData[0][2], 77);
  EXPECT_EQ(g_mapData[1][0], 78);
}

class LoadLevelFileTest : public GameTest {
 protected:
  // Tables load before the test so the scene's file name and g_music exist; 1234 is a value no
  // load sets, so a changed g_curMusic shows the load touched it.
  void SetUp() override {
    GameTest::SetUp();
    FillSceneTable();
    LoadAssetTables();
    g_curMusic = 1234;
    fake::ClearCalls();
  }
  // Cell (r, c) holds r * 100 + c except the first; e.g. in Grid(12, 16, ...) the last cell is 11
  // * 100 + 15 = 1115, checked below.
  static std::string Grid(int rows, int columns, const std::string& first) {
    std::string s;
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c) {
        s += (r == 0 && c == 0) ? first : std::to_string(r * 100 + c);
        s += c + 1 < columns ? "," : "\n";
      }
    }
    return s;
  }
};

// Scene 0 reads csv/title.csv, and its "title:-1" first cell stores -1. Volume is set to 100 and
// the track is played looping, once each.
TEST_F(LoadLevelFileTest, ReadsTheScenesFileAndStartsItsMusicLooping) {
  dir_.Write("csv/title.csv", Grid(12, 16, "title:-1"));
  g_sceneNo = 0;
  LoadLevelFile();
  EXPECT_EQ(g_mapData[0][0], -1);
  EXPECT_EQ(g_mapData[11][15], 1115);
  EXPECT_EQ(g_curMusic, g_music[0]);
  const auto volume = fake::CallsOf(fake::Op::SoundVolume);
  const auto play = fake::CallsOf(fake::Op::SoundPlay);
  ASSERT_EQ(volume.size(), 1u);
  ASSERT_EQ(play.size(), 1u);
  EXPECT_EQ(volume[0].handle, g_music[0]);
  EXPECT_EQ(volume[0].i1, 100);
  EXPECT_EQ(play[0].handle, g_music[0]);
  EXPECT_EQ(play[0].i1, static_cast<int>(plat::Play::Loop));
  EXPECT_EQ(play[0].i2, 1);  // from the start
  EXPECT_TRUE(fake::CallsOf(fake::Op::Log).empty());
}

// Scene 8 reads csv/result.csv and has no track, so g_curMusic becomes -1 and nothing plays.
TEST_F(LoadLevelFileTest, SceneWithoutMusicClearsTheCurrentTrack) {
  dir_.Write("csv/result.csv", Grid(12, 16, "result:-1"));
  g_sceneNo = 8;
  LoadLevelFile();
  EXPECT_EQ(g_curMusic, -1);
  EXPECT_TRUE(fake::CallsOf(fake::Op::SoundPlay).empty());
}

// No file is written, so the read fails: one exact log line, and the map, the music and the object
// list stay as they were.
TEST_F(LoadLevelFileTest, MissingFileIsReportedAndChangesNothing) {
  g_mapData[0][0] = 55;
  g_sceneNo = 0;
  LoadLevelFile();
  const auto log = fake::CallsOf(fake::Op::Log);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].text, "read errer\n");
  EXPECT_EQ(g_mapData[0][0], 55);
  EXPECT_EQ(g_curMusic, 1234);
  EXPECT_TRUE(fake::CallsOf(fake::Op::SoundPlay).empty());
  EXPECT_TRUE(g_objList.empty());
}

}  // namespace
