// The interface sheets. Each builder draws its whole sheet; main writes the
// files and their contact sheets.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/text.h"
#include "canvas.h"

namespace gen {

// UTF-8 text split into one string per character.
std::vector<std::string> SplitUtf8(const std::string& text);

// The characters of the glyph sheet in cell order; an empty string marks an
// empty cell.
std::vector<std::string> GlyphCells();

std::unique_ptr<Sheet> BuildGlyphSheet();      // 文字.png
std::unique_ptr<Sheet> BuildSelectSheet();     // 選択.png
std::unique_ptr<Sheet> BuildWideSheet();       // よこなが.png
std::unique_ptr<Sheet> BuildPortraitSheet();   // 立ち絵.png
std::unique_ptr<Sheet> BuildKeyConfigSheet();  // キーコンフィグ.png
std::unique_ptr<Sheet> BuildIcon();            // icon.png
// English: the Latin sprite font (nullptr when the font's widths no longer
// match the game's), and the menus and key panel with English labels.
std::unique_ptr<Sheet> BuildLatinSheet();        // latin.png
std::unique_ptr<Sheet> BuildSelectSheetEn();     // select_en.png
std::unique_ptr<Sheet> BuildKeyConfigSheetEn();  // kconf_en.png

// A text of the game's table; a missing key stops the generator, as a gap
// would otherwise be drawn into a picture.
std::string TableText(const char* key, Lang lang);
// The icon at `size` x `size` pixels, for the desktop's icon theme.
std::unique_ptr<Sheet> BuildIconOfSize(int size);
// The sizes the desktop gets, written as <dataDir>/icons/<size>.png.
constexpr int kDesktopIconSizes[] = {16, 32, 48, 64, 128, 256};

// Shared look of the menu panels and the dialogue box.
struct Palette {
  Rgba panelTop, panelBottom, panelEdge, panelInner;
  Rgba highlightTop, highlightBottom, highlightEdge;
  Rgba text, textDim, textOutline, accent;
};
const Palette& UiPalette();

// A framed translucent panel (the family look of menus, box and key panel).
void DrawPanel(cairo_t* cr, double x, double y, double w, double h, double radius);
// The glowing bar behind a selected menu item, with a pointer at its left end
// unless it is a short bar with its label centred in it.
void DrawHighlight(cairo_t* cr, double x, double y, double w, double h, bool pointer = true);

}  // namespace gen
