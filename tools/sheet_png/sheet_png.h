// Writes a cairo picture sheet as the PNG file the game loads. The game decodes
// every sheet at start-up, and cairo's own writer compresses hard and filters
// each row, which makes the file small but slow to decode: here rows are stored
// unfiltered and deflated at the fastest level. The file stays about as small
// (the sheets are mostly flat colour and empty cells) and decodes several times
// faster. The pixels come out exactly as cairo's writer gives them.
#pragma once
#include <cairo.h>

#include <string>

namespace sheetpng {

// `surface` is a CAIRO_FORMAT_ARGB32 image; false if it is not, or on a write error.
bool WriteSheetPng(cairo_surface_t* surface, const std::string& path);

}  // namespace sheetpng
