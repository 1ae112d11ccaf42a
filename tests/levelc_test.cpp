// The stage compiler on small maps: what a good source compiles to, and a table
// of bad sources that must each be refused with a line naming the culprit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/test_support.h"
#include "tools/levelc/stage.h"

namespace {

using levelc::Shape;
using levelc::Stage;

// Every source below is 6 x 4, so ReadStage must accept only a map and a layer of exactly this
// size, as the size cases show.
constexpr Shape kSmall{6, 4};

// A small stage source: 6 x 4 cells, the map tileset (value = tile), the marker
// tileset (-999, 539, 779), a picture tileset without values and one whose tile
// claims a value nothing knows. Each field can be replaced by a test.
struct Source {
  // Width and height must agree with kSmall and with the layer; the wrong-size case edits only
  // width.
  std::string mapAttrs =
      R"(version="1.8" orientation="orthogonal" width="6" height="4" tilewidth="32" )"
      R"(tileheight="32" infinite="0")";
  // With firstvalue 0, map gid g means value g - 1. Marker gids 3601 to 3603 take their tile's
  // value. Chara gids 3604 to 3763 carry no value. Odd gid 3764 claims 5000.
  std::string tilesets =
      R"(<tileset firstgid="1" name="map" tilewidth="32" tileheight="32" tilecount="3600" columns="60">
  <properties><property name="firstvalue" type="int" value="0"/></properties>
 </tileset>
 <tileset firstgid="3601" name="markers" tilewidth="32" tileheight="32" tilecount="3" columns="3">
  <tile id="0"><properties><property name="value" type="int" value="-999"/></properties></tile>
  <tile id="1"><properties><property name="value" type="int" value="539"/></properties></tile>
  <tile id="2"><properties><property name="value" type="int" value="779"/></properties></tile>
 </tileset>
 <tileset firstgid="3604" name="chara" tilewidth="96" tileheight="96" tilecount="160" columns="16"/>
 <tileset firstgid="3764" name="odd" tilewidth="32" tileheight="32" tilecount="1" columns="1">
  <tile id="0"><properties><property name="value" type="int" value="5000"/></properties></tile>
 </tileset>)";
  // The layer's own size is checked apart from the map's, so the wrong-layer case edits only this.
  std::string layerAttrs = R"(id="1" name="map" width="6" height="4")";
  // Only CSV data is read; the base64 case replaces this.
  std::string dataAttrs = R"(encoding="csv")";
  // gid 0 empty, gid 1 + v the tile v; 3601 is the steep slope.
  std::string cells =
      "0,0,0,0,0,0,\n"
      "0,0,3601,0,721,0,\n"
      "2,3,3,3,3,4,\n"
      "5,5,5,5,5,3602\n";
  // The words a stage must hold, each once, on row 0 (rectangle objects: top-left
  // corner on the cell), plus a tile object on row 1 (hanging from its bottom-left).
  std::string objects =
      R"(<object id="1" name="kikuo" x="0" y="0"/>
  <object id="2" name="kaede" x="32" y="0"/>
  <object id="3" name="goal1" x="64" y="0" width="32" height="32"/>
  <object id="4" name="goal2" x="96" y="0"/>
  <object id="5" name="goal3" x="128" y="0"/>
  <object id="6" name="goal4" x="160" y="0"/>
  <object id="7" name="mogura2" gid="3656" x="96" y="64" width="32" height="32"/>)";
  // Empty by default; spliced after the words layer, so a test can add a notes layer or a second
  // tile layer.
  std::string extraLayers;

  // Splices each field into one whole map document, so a test changes one field and the rest stays
  // valid.
  std::string Text() const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map " + mapAttrs + ">\n " + tilesets +
           "\n <layer " + layerAttrs + ">\n  <data " + dataAttrs + ">\n" + cells +
           "</data>\n </layer>\n <objectgroup id=\"2\" name=\"words\">\n  " + objects +
           "\n </objectgroup>\n" + extraLayers + "</map>\n";
  }
};

// Only the first match is replaced. A missing pattern fails the test here, instead of leaving the
// source unchanged and letting a refusal case fail for some other reason.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
  const size_t at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

// The source with a map property naming backdrops.
std::string WithBackdrops(const std::string& value) {
  // The map-level properties element goes before the first tileset, inside the map element; value
  // is the raw "column:picture,..." text.
  Source s;
  s.tilesets = R"(<properties><property name="backdrops" value=")" + value +
               R"("/></properties>
 )" + s.tilesets;
  return s.Text();
}

// Traced: row 0 cells are gid 0, so each word there reads -1. Gid 3601 gives -999, and 721 gives
// 720. The mole's bottom-left at y 64 puts it in row 1, column 3, an empty cell. Gids 2 to 5 give
// 1 to 4, and 3602 gives 539.
TEST(LevelcTest, CompilesValuesAndWordsCellByCell) {
  Stage stage;
  std::string error;
  ASSERT_TRUE(levelc::ReadStage(Source().Text(), kSmall, &stage, &error)) << error;
  EXPECT_EQ(levelc::LevelCsv(stage),
            "kikuo:-1,kaede:-1,goal1:-1,goal2:-1,goal3:-1,goal4:-1\n"
            "-1,-1,-999,mogura2:-1,720,-1\n"
            "1,2,2,2,2,3\n"
            "4,4,4,4,4,539\n");
}

// Hanging from y 96 the tile object covers y 64 to 96, which is row 2, column 5, where gid 4 gives
// value 3, so the word is written as "banana:3".
TEST(LevelcTest, AWordTakesTheValueOfItsCell) {
  Source s;
  s.objects = Replace(s.objects, R"(name="mogura2" gid="3656" x="96" y="64")",
                      R"(name="banana" gid="3656" x="160" y="96")");
  Stage stage;
  std::string error;
  ASSERT_TRUE(levelc::ReadStage(s.Text(), kSmall, &stage, &error)) << error;
  EXPECT_NE(levelc::LevelCsv(stage).find("\n1,2,2,2,2,banana:3\n"), std::string::npos)
      << levelc::LevelCsv(stage);
}

// The notes layer names set pieces for the map checker: its objects are no words.
TEST(LevelcTest, ANotesLayerBuildsNothing) {
  Source s;
  s.extraLayers =
      R"( <objectgroup id="3" name="notes">
  <object id="20" name="peel deck" x="32" y="64" width="96" height="32"/>
 </objectgroup>
)";
  Stage withNotes, without;
  std::string error;
  ASSERT_TRUE(levelc::ReadStage(s.Text(), kSmall, &withNotes, &error)) << error;
  ASSERT_TRUE(levelc::ReadStage(Source().Text(), kSmall, &without, &error)) << error;
  EXPECT_EQ(levelc::LevelCsv(withNotes), levelc::LevelCsv(without));
}

// Each "column:picture" pair becomes a "column,picture" line.
TEST(LevelcTest, BackdropsNameAPicturePerColumnRange) {
  Stage stage;
  std::string error;
  ASSERT_TRUE(levelc::ReadStage(WithBackdrops("0:14,3:15,5:16"), kSmall, &stage, &error)) << error;
  EXPECT_EQ(levelc::BackdropText(stage), "0,14\n3,15\n5,16\n");
  // The same Stage is read again, so a source without the property must also clear backdrops left
  // by the previous read.
  ASSERT_TRUE(levelc::ReadStage(Source().Text(), kSmall, &stage, &error)) << error;
  EXPECT_TRUE(stage.backdrops.empty());
  // The last extension is swapped for .haikei; a dot in a folder name is no extension, so
  // "a.b/stage" only gains the suffix.
  EXPECT_EQ(levelc::BackdropPath("build/data/csv/stage.csv"), "build/data/csv/stage.haikei");
  EXPECT_EQ(levelc::BackdropPath("a.b/stage"), "a.b/stage.haikei");
}

// Each source must fail with a single-line error holding every listed fragment.
TEST(LevelcTest, RefusesBadSourcesWithOneLineNamingTheCulprit) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> expect;  // fragments of the message
  };
  const Source good;
  // Edits only the words layer, leaving tilesets and cells as in the good source.
  auto objects = [&](const std::string& from, const std::string& to) {
    Source s;
    s.objects = Replace(s.objects, from, to);
    return s.Text();
  };
  auto cells = [&](const std::string& text) {
    Source s;
    s.cells = text;
    return s.Text();
  };
  // The whole mole element, so the template case can replace it without leaving stray attributes
  // behind.
  const std::string mole =
      R"(<object id="7" name="mogura2" gid="3656" x="96" y="64" width="32" height="32"/>)";
  // Rows come from bottom-left corners for tile objects: y -32 puts the mole in row -2, y 160 in
  // row 4, one past the last row, and x 192 in column 6. Moving kaede's neighbour to x 32, y 32
  // lands it in row 0, column 1, kaede's cell. Gid 2147484369 is 721 plus 2^31.
  const std::vector<Case> cases = {
      {"backdrop not column:picture", WithBackdrops("0:14,3"), {"'backdrops'", "'3'"}},
      {"first backdrop not at column 0", WithBackdrops("1:14"), {"'backdrops'", "column 1"}},
      {"backdrops out of order", WithBackdrops("0:14,3:15,2:16"), {"column 2", "right of"}},
      {"backdrop beyond the map", WithBackdrops("0:14,6:15"), {"column 6", "inside the map"}},
      {"backdrop picture not on the sheet", WithBackdrops("0:20"), {"picture 20"}},
      {"backdrops naming nothing", WithBackdrops(""), {"names no backdrop"}},
      {"unknown word",
       objects(R"(name="mogura2")", R"(name="mogurra")"),
       {"object 7 'mogurra'", "column 3, row 1", "unknown word"}},
      {"a word of the one-screen scenes",
       objects(R"(name="mogura2")", R"(name="title")"),
       {"object 7 'title'", "not of the stage"}},
      {"object with no name", objects(R"(name="mogura2")", R"(name="")"), {"object 7", "no name"}},
      {"object off the grid",
       objects(R"(x="96" y="64")", R"(x="100" y="64")"),
       {"object 7 'mogura2'", "x 100, y 64", "off the grid"}},
      {"object off the map to the right",
       objects(R"(x="96" y="64")", R"(x="192" y="64")"),
       {"object 7 'mogura2'", "off the map", "column 6, row 1"}},
      {"object off the map above",
       objects(R"(x="96" y="64")", R"(x="96" y="-32")"),
       {"object 7 'mogura2'", "off the map", "row -2"}},
      {"tile object hanging below the map",
       objects(R"(x="96" y="64")", R"(x="96" y="160")"),
       {"object 7 'mogura2'", "off the map", "row 4"}},
      {"object far off the map",
       objects(R"(x="96" y="64")", R"(x="1e300" y="64")"),
       {"object 7 'mogura2'", "x 1e300", "off the map"}},
      {"object at an infinite place",
       objects(R"(x="96" y="64")", R"(x="inf" y="64")"),
       {"object 7 'mogura2'", "off the grid"}},
      {"rotated object",
       objects(R"(x="96" y="64")", R"(x="96" y="64" rotation="90")"),
       {"object 7 'mogura2'", "rotated"}},
      {"template object",
       objects(mole, R"(<object id="7" template="mole.tx" x="96" y="64"/>)"),
       {"object 7", "template"}},
      {"two words in one cell",
       objects(R"(x="96" y="64")", R"(x="32" y="32")"),
       {"object 7 'mogura2'", "column 1, row 0", "object 2 'kaede'", "one word per cell"}},
      {"no player",
       objects(R"(<object id="1" name="kikuo" x="0" y="0"/>)", ""),
       {"no 'kikuo'", "exactly one"}},
      {"two pursuers",
       objects(R"(name="mogura2")", R"(name="kaede")"),
       {"2 'kaede'", "objects 2, 7", "exactly one"}},
      {"a door missing",
       objects(R"(<object id="5" name="goal3" x="128" y="0"/>)", ""),
       {"no 'goal3'"}},
      {"a door twice", objects(R"(name="mogura2")", R"(name="goal4")"), {"2 'goal4'"}},
      {"layer of the wrong size",
       [&] {
         Source s;
         // Width 5 against the map's 6 gives the "5 x 4" against "6 x 4" message.
         s.layerAttrs = R"(id="1" name="map" width="5" height="4")";
         return s.Text();
       }(),
       {"layer 'map'", "5 x 4", "6 x 4"}},
      {"layer short of cells", cells("0,0,0\n"), {"layer 'map'", "holds 3 cells, not 24"}},
      {"layer with extra cells", cells(good.cells + ",0"), {"layer 'map'", "more than its 24"}},
      {"map of the wrong size",
       [&] {
         Source s;
         // Only the map's width changes, so the layer still says 6 and the map is the culprit.
         s.mapAttrs = Replace(s.mapAttrs, R"(width="6")", R"(width="7")");
         return s.Text();
       }(),
       {"map is 7 x 4", "6 x 4"}},
      {"value nothing knows",
       cells(Replace(good.cells, "721", "3764")),
       {"column 4, row 1", "value 5000"}},
      {"tile of no tileset",
       cells(Replace(good.cells, "721", "99999")),
       {"column 4, row 1", "tile 99999 belongs to no tileset"}},
      {"tile without a value",
       cells(Replace(good.cells, "721", "3605")),
       {"column 4, row 1", "tileset 'chara'", "no map value"}},
      {"flipped tile",
       cells(Replace(good.cells, "721", "2147484369")),
       {"column 4, row 1", "flipped"}},
      {"not a number", cells(Replace(good.cells, "721", "7x")), {"column 4, row 1", "'7x'"}},
      {"not CSV",
       [&] {
         Source s;
         // A compressed base64 layer is refused instead of being decoded.
         s.dataAttrs = R"(encoding="base64" compression="zlib")";
         return s.Text();
       }(),
       {"layer 'map'", "not CSV-encoded"}},
      {"external tileset",
       [&] {
         Source s;
         // A tileset naming an outside file is refused by that file name.
         s.tilesets += R"(<tileset firstgid="4000" source="words.tsx"/>)";
         return s.Text();
       }(),
       {"words.tsx", "external"}},
      {"two tile layers",
       [&] {
         Source s;
         // A second copy of the same valid layer, so nothing but the layer count is wrong.
         s.extraLayers =
             " <layer " + s.layerAttrs + "><data encoding=\"csv\">" + s.cells + "</data></layer>\n";
         return s.Text();
       }(),
       {"more than one tile layer"}},
      {"not orthogonal",
       [&] {
         Source s;
         // Only the orientation changes; the message must name it.
         s.mapAttrs = Replace(s.mapAttrs, "orthogonal", "isometric");
         return s.Text();
       }(),
       {"isometric"}},
      {"not XML", "<map width=\"6\"", {"not a readable map"}},
  };
  // A fresh Stage for each case, so nothing carries over from an earlier source.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Stage stage;
    std::string error;
    EXPECT_FALSE(levelc::ReadStage(c.text, kSmall, &stage, &error));
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    for (const std::string& f : c.expect) EXPECT_NE(error.find(f), std::string::npos) << error;
  }
}

// A failed compile names the source file, leaves an older output as it was and
// leaves no temporary file; a good one replaces the output whole.
TEST(LevelcTest, CompileWritesWholeFilesOrNothing) {
  // The bad source has one unknown word; stage.csv starts as "old" so any partial write would
  // show.
  TempDir dir;
  Source bad;
  bad.objects = Replace(bad.objects, R"(name="mogura2")", R"(name="mogurra")");
  dir.Write("bad.tmx", bad.Text());
  dir.Write("good.tmx", Source().Text());
  dir.Write("stage.csv", "old");
  const std::string out = dir.path() + "stage.csv";
  std::string error;
  EXPECT_FALSE(levelc::CompileStage(dir.path() + "bad.tmx", out, kSmall, &error));
  // A rfind at position 0 tests for a prefix: the message must begin with the source path and ":
  // ".
  EXPECT_EQ(error.rfind(dir.path() + "bad.tmx: ", 0), 0u) << error;
  EXPECT_EQ(dir.Read("stage.csv"), "old");
  EXPECT_FALSE(levelc::CompileStage(dir.path() + "missing.tmx", out, kSmall, &error));
  EXPECT_NE(error.find("missing.tmx"), std::string::npos);
  // An output folder that does not exist must make the compile fail.
  EXPECT_FALSE(levelc::CompileStage(dir.path() + "good.tmx", dir.path() + "no/such/dir.csv", kSmall,
                                    &error));
  EXPECT_TRUE(levelc::CompileStage(dir.path() + "good.tmx", out, kSmall, &error)) << error;
  // The good compile replaces "old" whole with the compiled first row.
  EXPECT_EQ(dir.Read("stage.csv").rfind("kikuo:-1,kaede:-1,", 0), 0u);
  // Afterwards only the sources and stage.csv remain: no temporary file, and no .haikei, since no
  // source names backdrops.
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    EXPECT_EQ(e.path().extension(), e.path().filename() == "stage.csv" ? ".csv" : ".tmx")
        << e.path();
}

// The backdrop table beside the level is written with it, and removed when the
// map stops naming backdrops (a stale one would still be shown).
TEST(LevelcTest, CompileWritesTheBackdropsBesideTheLevelOrRemovesThem) {
  // Both sources compile to the same output, so the second compile sees the first one's
  // stage.haikei.
  TempDir dir;
  dir.Write("zones.tmx", WithBackdrops("0:14,3:15"));
  dir.Write("plain.tmx", Source().Text());
  const std::string out = dir.path() + "stage.csv";
  std::string error;
  ASSERT_TRUE(levelc::CompileStage(dir.path() + "zones.tmx", out, kSmall, &error)) << error;
  EXPECT_EQ(dir.Read("stage.haikei"), "0,14\n3,15\n");
  ASSERT_TRUE(levelc::CompileStage(dir.path() + "plain.tmx", out, kSmall, &error)) << error;
  // A source without backdrops deletes the table the earlier compile left beside the level.
  EXPECT_FALSE(std::filesystem::exists(dir.path() + "stage.haikei"));
}

}  // namespace
