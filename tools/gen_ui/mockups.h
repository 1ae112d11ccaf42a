// Review pictures of the sheets in place on the game's screen.
#pragma once
#include <string>

#include "sheets.h"

namespace gen {

struct Sheets {
  const Sheet* glyphs;
  const Sheet* select;
  const Sheet* wide;
  const Sheet* portraits;
  const Sheet* keyConfig;
};

bool WriteMockups(const Sheets& s, const std::string& dir);

}  // namespace gen
