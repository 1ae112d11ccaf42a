// Handle tables of every picture sheet, sound effect and music track, loaded once.
#pragma once

constexpr int kTileCells = 3600, kBgCells = 20, kCharaCells = 160, kItemCells = 192,
              kSelectCells = 24, kGlyphCells = 600, kHugeCells = 15, kWideCells = 16,
              kPortraitCells = 40, kKconfCells = 12, kLatinCells = 96, kNoteCells = 4;
constexpr int kSeCount = 75, kMusicCount = 9;

extern int g_tilePics[kTileCells];
extern int g_bgPics[kBgCells];
extern int g_bgPics2[kBgCells];
extern int g_charaPics[kCharaCells];
extern int g_charaPicsMirror[kCharaCells];
extern int g_itemPics[kItemCells];
extern int g_itemPicsMirror[kItemCells];
extern int g_selectPics[kSelectCells];
extern int g_glyphPics[kGlyphCells];
extern int g_hugePics[kHugeCells];
extern int g_hugePicsMirror[kHugeCells];
extern int g_widePics[kWideCells];
extern int g_portraitPics[kPortraitCells];
extern int g_kconfPics[kKconfCells];
// English: the Latin sprite font, the menus and key panel with English labels,
// and the strips that cover the Japanese captions of some backgrounds.
extern int g_latinPics[kLatinCells];
extern int g_selectPicsEn[kSelectCells];
extern int g_kconfPicsEn[kKconfCells];
extern int g_notePicsEn[kNoteCells];

// The menu sheet and the key panel sheet of the current language.
const int* SelectPics();
const int* KconfPics();

extern int g_se[kSeCount];
extern int g_music[kMusicCount];
extern int g_curMusic;  // handle of the music the current scene started, -1 when none

// Starts decoding every sheet, effect and track in the background (paths under
// the current data root); the later loads take the results. Only a speed-up.
void PrefetchAssetFiles();
// Loads every sheet (each mirrored table right after its plain one), the effects
// and the music, in table order; a file that fails leaves -1 in its slots.
void LoadAssetTables();
// Sets the volume of effect `index` and starts it once from the beginning.
void PlaySe(int volume, int index);
void StopMusic();
