// The level words the stage may name: one table that the compiler checks names
// against and the preview draws from. The game's factory turns the same words
// into objects; hazards still being written there are listed here already.
#pragma once

#include <string>

namespace levelc {

// Picture sheets of the game's data folder, as the objects draw them.
enum class Sheet { kChara, kItems, kHuge, kScenery };

// Extra pieces the preview draws around a word's own picture.
enum class Extra { kNone, kChain, kLiftArm };

struct Word {
  const char* name;
  bool stage;        // false: a word of the one-screen scenes, never of the stage
  bool exactlyOnce;  // the stage needs this word exactly once
  Sheet sheet;
  int cell;          // picture cell in that sheet
  bool mirrored;     // drawn from the mirrored load: the hazards start facing left
  double dx, dy;     // picture centre relative to the cell centre when the stage starts
  bool behindTiles;  // drawn behind the tile map
  Extra extra;
};

// The word named `name`, or null.
const Word* FindWord(const std::string& name);

// Every word, in table order.
const Word* WordsBegin();
const Word* WordsEnd();

// Sheet facts for the preview: file name inside gazo/ and cell size.
const char* SheetFile(Sheet s);
int SheetCellW(Sheet s);
int SheetCellH(Sheet s);
int SheetColumns(Sheet s);
int SheetRows(Sheet s);

}  // namespace levelc
