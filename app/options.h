// The player's options, kept in "options.txt" beside the other saves: a small text
// file of `name=value` lines, written whole with the same atomic replace as the
// other save files. configsave.dat and datasave.dat are untouched by it.
#pragma once
#include <string>

#include "app/text.h"

namespace plat {
struct WindowMode;
}

// The game speed's choices, in percent of its 60 steps a second.
constexpr int kGameSpeedMin = 60, kGameSpeedStep = 10, kGameSpeedFull = 100;

struct Options {
  int musicVolume = 10;    // 0..10, 10 is the game's own level
  int effectsVolume = 10;  // 0..10
  int windowScale = 0;     // whole multiple of 512 x 384; 0 = the largest up to 3 that fits
  bool fullscreen = false;
  bool displaySync = true;     // present in step with a 60 Hz display
  bool pursuerWarning = true;  // the marker at the left edge when she is close behind
  Lang language = Lang::Ja;
  // Assists a player may choose: the game at a share of its 60 steps a second
  // (logic unchanged), and a held direction turned into the dash's double tap.
  int gameSpeed = kGameSpeedFull;
  bool holdToDash = false;
  // The browser's picture in whole multiples only, rather than filling the
  // window (the desktop's window always shows whole multiples).
  bool wholeMultiples = false;
};

extern Options g_options;

constexpr int kMaxVolume = 10;

// Reads the options file. A missing file leaves the defaults (the language then
// follows the system locale); a damaged one keeps its good lines and the
// defaults for the rest. Either prints one message naming the file with its
// folder, or hands it to `message` (empty when there is nothing to say).
void LoadOptions(std::string* message = nullptr);
// Writes the options file whole (atomic replace); on failure one stderr line names
// the file and the result is false, for the screen to show its own message.
bool SaveOptions();
// Pushes the options that act at once (volumes, language, window) to where they act.
void ApplyOptions();

// The largest whole multiple of 512 x 384 the desktop has room for (at least 1).
int MaxWindowScale();

// The language of the system locale (LC_ALL, LC_MESSAGES, LANG): Japanese for
// "ja...", else English.
Lang LocaleLanguage();
// The file's good lines into `out`, defaults for the rest (a language the file
// does not name follows the locale); false with `error` naming every bad line.
bool ParseOptions(const std::string& text, Options* out, std::string* error);
std::string OptionsText(const Options& o);
// The window's scale when it opens: the stored one, or the largest up to 3,
// never beyond what the desktop holds.
int OpeningWindowScale(const Options& o, int desktopMax);
// Keeps a window size or fullscreen the player chose by other means (F11,
// Alt+Enter, dragging the border) in the options file; true when it changed.
bool RememberWindowMode(const plat::WindowMode& now);
