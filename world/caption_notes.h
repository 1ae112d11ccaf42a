// English strips laid over the Japanese captions drawn into some pictures.
// Each strip is the same picture drawn again with the caption in English, cut
// to a band of the picture and centred in a cell of notes_en.png (drawn by
// tools/gen_world); the game draws it over the band when the language is English.
#pragma once

struct CaptionNote {
  int cell;      // of the background sheet, or of the large-picture sheet for the banner
  int noteCell;  // of notes_en.png
  int bandTop;   // the band's top row in the picture
};

constexpr int kNoteW = 512, kNoteH = 48;

// The title's subtitle, the game over's line and the true ending's subtitle.
constexpr CaptionNote kBackgroundNotes[] = {{8, 0, 134}, {11, 1, 128}, {12, 2, 112}};
// The line under "MISS!" on the falling banner (a 320-wide picture).
constexpr CaptionNote kBannerNote = {7, 3, 188};
