// One drawing entry point per picture file of the world sheets.
#pragma once

#include "draw.h"

namespace qmgen {

void DrawCharaSheet(const Sheet& s);   // キャラ.png, 16 x 10 cells of 96 x 96
void DrawPlayerPoses(const Sheet& s);  // the schoolboy, cells 0..17
void DrawPursuer(const Sheet& s);      // the girl who chases him, cells 33..38
void DrawItemSheet(const Sheet& s);    // 小物.png, 16 x 12 cells of 32 x 32
// The warning badge of the pursuer close behind, drawn into a 32 x 32 cell.
void DrawPursuerBadge(cairo_t* cr);
void DrawHugeSheet(const Sheet& s);        // 巨大.png, 5 x 3 cells of 320 x 320
void DrawBackgroundSheet(const Sheet& s);  // 背景.png, 4 x 5 cells of 512 x 448
// The stage's backdrops by zone: park, street, riverside from this cell on.
constexpr int kFirstZoneBackdrop = 14;
constexpr int kStreetBackdrop2 = 17;  // the street's second and third stretches
void DrawZoneBackdrops(const Sheet& s);
void DrawStoryScenes(const Sheet& s);  // story backdrops 3..7 and 13
void DrawTileSheet(const Sheet& s);    // マップ.png, 60 x 60 cells of 32 x 32
void DrawTileDecorations(const Sheet& s);
// A tile-sheet picture spanning w x h cells from its top-left cell, drawn whole
// and cut into the cells (60 to a row of the sheet).
struct TileProp {
  int cell, w, h;
  void (*draw)(cairo_t*);
};
void PaintTileProp(const Sheet& s,
                   const TileProp& p);  // the tile sheet's pictures without collision
void DrawFallBanner(cairo_t* cr);       // the falling banner of the large-picture sheet
// notes_en.png, 1 x 4 cells of 512 x 48: English strips over Japanese captions.
void DrawCaptionNotes(const Sheet& s);
void DrawZoneScenery(const Sheet& s);  // the zones' landmarks, props and river decks
void DrawHazardTells(const Sheet& s);  // marks where hidden hazards come from, the slide sign

// Tile demo picture for review: a small stage built from the sheets.
void WriteTileDemo(const Sheet& tiles, const Sheet& backgrounds, const std::string& path);
// Review picture of the three zones: each backdrop with its scenery on its ground.
void WriteZonesDemo(const Sheet& tiles, const Sheet& backgrounds, const Sheet& huge,
                    const std::string& path);

}  // namespace qmgen
