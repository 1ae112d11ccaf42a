/*
 * Holds the fixed table of words that a stage or a one-screen scene may place, with how each
 * word's picture is drawn: its sheet, its cell, mirroring, a pixel offset, whether it sits behind,
 * and an extra piece. FindWord looks a name up in that table, and WordsBegin and WordsEnd expose
 * the whole table for walks such as the reader's exactly-once count. A second table gives each
 * picture sheet's file and cell grid, chosen by the Sheet value, and small accessors read one
 * field of it each.
 */
#include "words.h"

#include <iterator>

namespace levelc {

namespace {

// These short aliases keep each row of the word table on one line; the sheet column of every row
// uses one of these four.
constexpr Sheet K = Sheet::kChara, S = Sheet::kItems, G = Sheet::kHuge, B = Sheet::kScenery;
constexpr Extra kNo = Extra::kNone;

// Offsets follow the factory and each class: "floor" words stand on the bottom of
// their cell (dy = 16 - half height), moles of variants 2 and 3 start 36 px low, the
// swaying pigeon starts 150 px right, the chained ball and the lift hang below their
// pivots. The dropper itself shows nothing in the game; the preview draws its ball.
const Word kWords[] = {
    // name, stage, once, sheet, cell, mirrored, dx, dy, behind, extra
    {"kikuo", true, true, K, 1, false, 0, -17, false, kNo},
    {"kaede", true, true, K, 33, false, 0, -17, false, kNo},
    {"goal1", true, true, K, 55, false, 12, -20, false, kNo},
    {"goal2", true, true, K, 55, false, 16, -28, false, kNo},
    {"goal3", true, true, K, 55, false, -8, -34, false, kNo},
    {"goal4", true, true, K, 55, false, -1, -24, false, kNo},
    {"mogura", true, false, K, 52, true, 0, 0, true, kNo},
    {"mogura2", true, false, K, 52, true, 0, 36, true, kNo},
    {"mogura3", true, false, K, 52, true, 0, 36, true, kNo},
    {"banana", true, false, S, 57, false, 0, 8, false, kNo},
    {"syoka", true, false, G, 1, true, 0, 0, true, kNo},
    {"sakka", true, false, S, 55, false, 0, 6, false, kNo},
    {"sakka2", true, false, S, 55, false, 0, 6, false, kNo},
    {"maruta", true, false, S, 54, false, 0, 0, false, kNo},
    {"sakana", true, false, S, 29, false, 0, 0, false, kNo},
    {"ueki", true, false, K, 50, false, 0, 6, false, kNo},
    {"ueki2", true, false, K, 51, false, 0, 6, false, kNo},
    {"hato", true, false, K, 57, true, 0, 0, false, kNo},
    {"hato2", true, false, K, 57, true, 0, 0, false, kNo},
    {"hato3", true, false, K, 57, true, 150, 0, false, kNo},
    {"hato4", true, false, K, 57, true, 0, 0, false, kNo},
    {"ktekyum", true, false, K, 54, false, 0, 128, false, Extra::kChain},
    {"ktekyuh", true, false, K, 54, false, 0, 128, false, Extra::kChain},
    {"ctekyu", true, false, K, 54, false, 0, 0, false, kNo},
    {"ctekyu2", true, false, K, 54, false, 0, 0, false, kNo},
    {"lifthas", true, false, K, 53, false, 0, 96, false, Extra::kLiftArm},
    {"lifthash", true, false, K, 53, false, 0, 96, false, Extra::kLiftArm},
    {"suna", true, false, G, 6, false, 16, 8, false, kNo},
    {"mizu", true, false, G, 5, false, 16, 0, false, kNo},
    {"kawa", true, false, G, 8, false, 16, 0, false, kNo},
    {"koen1", true, false, B, 0, false, 0, 0, true, kNo},
    {"koen2", true, false, B, 1, false, 0, 0, true, kNo},
    {"koen3", true, false, B, 2, false, 0, 0, true, kNo},
    // Words of the one-screen scenes.
    {"title", false, false, K, 0, false, 0, 0, false, kNo},
    {"kconf", false, false, K, 0, false, 0, 0, false, kNo},
    {"over", false, false, K, 0, false, 0, 0, false, kNo},
    {"endtrue", false, false, K, 0, false, 0, 0, false, kNo},
    {"result", false, false, K, 0, false, 0, 0, false, kNo},
    {"kyara1", false, false, K, 0, false, 0, 0, false, kNo},
    {"kyara2", false, false, K, 0, false, 0, 0, false, kNo},
    {"kyara3", false, false, K, 0, false, 0, 0, false, kNo},
    {"daihon1", false, false, K, 0, false, 0, 0, false, kNo},
    {"daihon2", false, false, K, 0, false, 0, 0, false, kNo},
    {"daihon3", false, false, K, 0, false, 0, 0, false, kNo},
    {"daihon4", false, false, K, 0, false, 0, 0, false, kNo},
    {"daihon5", false, false, K, 0, false, 0, 0, false, kNo},
};

// Each sheet is a grid of columns x rows cells, and each cell is cellW x cellH pixels.
struct SheetInfo {
  const char* file;
  int cellW, cellH, columns, rows;
};

// Indexed by Sheet.
const SheetInfo kSheets[] = {
    {"キャラ.png", 96, 96, 16, 10},
    {"小物.png", 32, 32, 16, 12},
    {"巨大.png", 320, 320, 5, 3},
    {"背景.png", 512, 448, 4, 5},
};

// kSheets is indexed by the enum's integer value, so its rows must stay in the order of Sheet's
// enumerators; a new Sheet needs a row at the matching position.
const SheetInfo& Info(Sheet s) {
  return kSheets[static_cast<int>(s)];
}

}  // namespace

// This is a linear exact-match search over the table, so the first row with the name wins. An
// unknown name gives null, which the stage reader reports as an unknown word.
const Word* FindWord(const std::string& name) {
  for (const Word& w : kWords)
    if (name == w.name) return &w;
  return nullptr;
}

// WordsBegin and WordsEnd span the whole table, scene words included, so callers must filter by
// the row's flags, as CheckWords does with exactlyOnce.
const Word* WordsBegin() {
  return std::begin(kWords);
}
const Word* WordsEnd() {
  return std::end(kWords);
}

// Each accessor takes one Sheet and reads one field of the row that Info picks for it.
const char* SheetFile(Sheet s) {
  return Info(s).file;
}
int SheetCellW(Sheet s) {
  return Info(s).cellW;
}
int SheetCellH(Sheet s) {
  return Info(s).cellH;
}
int SheetColumns(Sheet s) {
  return Info(s).columns;
}
int SheetRows(Sheet s) {
  return Info(s).rows;
}

}  // namespace levelc
