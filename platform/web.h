// What only the browser build has: frames driven by the page, saves kept in the
// browser's storage, and a way to hand results to the page. Implemented in
// platform/web (emscripten only).
#pragma once
#include <string>

namespace plat::web {

// Calls `frame` once for every picture the display shows, after main returns;
// the browser owns the loop. `frame` returns false to stop.
void RunEveryDisplayFrame(bool (*frame)());
// A monotonic clock in milliseconds with fractions.
double NowMs();

// Mounts the browser's storage (IndexedDB) at `folder` and starts loading the
// files kept there; SaveFolderReady turns true once that is done, either way.
void MountSaveFolder(const std::string& folder);
bool SaveFolderReady();
// False when the browser refused its storage, or the last flush to it failed:
// the next save then reports a failure as on a full disk.
bool SaveStorageUsable();
// Copies the save folder into the browser's storage (after each save).
void FlushSaveFolder();

// Whether the browser lays out the pad it names `id` in its standard way
// (d-pad as buttons 12 to 15).
bool PadHasStandardLayout(const std::string& id);

// Hands `value` to the page as Module.quillomere[key] and logs it to the console.
void ReportToPage(const std::string& key, const std::string& value);
// A picture was presented in this display frame: the page copies it, enlarged,
// to the screen (the canvas the game draws in stays at the picture's own size).
void ShowPicture();
// Tells the page around the game something it shows or acts on (page.js's
// Module.page.hear: "controls" the line of controls in UTF-8, "language" ja or
// en, "scaling" fit or whole).
void TellPage(const std::string& key, const std::string& value);
// The browser's language (navigator.language) as a locale name: "en_US", "ja".
std::string BrowserLanguage();
// The game has quit: the page shows its own closing line instead.
void ShowGameEnded();

}  // namespace plat::web
