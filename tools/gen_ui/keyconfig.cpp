// キーコンフィグ.png: 4 x 3 cells of 260 x 356, cell k showing the panel with
// row k selected. The game centres the panel at screen (256, 192), so cell y
// = screen y - 14 and cell x = screen x - 126. Rows are 32 pixels high from
// screen y 16 (cell y 2 + 32 k), matching the mouse hit test. The game writes
// the pad and key names in black in its default font at screen x 232 and 312
// (cell x 106 and 186), 8 pixels below each row's top: those columns stay light.
// kconf_en.png is the same panel with English labels.
#include "sheets.h"

namespace gen {

namespace {

struct PanelLayout {
  int cols, rows, cellW, cellH;
  double rowTop0;  // cell y of row 0
  double rowH;
  double labelX;     // left edge of the row labels
  double padX;       // where the game writes the pad name
  double keyX;       // where the game writes the key name
  double wellRight;  // right edge of the key column
};
constexpr PanelLayout kPanel{4, 3, 260, 356, 2, 32, 12, 106, 186, 254};

// Rows 1-8 in the game's order: up, right, down, left, attack, jump, pause, spare
// (text keys). Every label stands alone in its row, in either language.
const char* const kActionRows[] = {"kconf.up",     "kconf.right", "kconf.down",  "kconf.left",
                                   "kconf.attack", "kconf.jump",  "kconf.pause", "kconf.spare"};
const char* const kCommandRows[] = {"kconf.default", "kconf.save"};

constexpr unsigned kPaper = 0xF5EEDC, kPaperDark = 0xE6DCC2, kInk = 0x2A2340, kWell = 0xFFFDF6;

double RowTop(int k) {
  return kPanel.rowTop0 + kPanel.rowH * k;
}

void DrawHeader(cairo_t* cr, Lang lang) {
  const bool en = lang == Lang::En;
  const Palette& p = UiPalette();
  cairo_rectangle(cr, 3, 3, kPanel.cellW - 6, kPanel.rowH - 1);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 3, 0, kPanel.rowH + 2);
  cairo_pattern_add_color_stop_rgb(g, 0, p.panelTop.r, p.panelTop.g, p.panelTop.b);
  cairo_pattern_add_color_stop_rgb(g, 1, p.panelBottom.r, p.panelBottom.g, p.panelBottom.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  TextStyle title{en ? 14.0 : 13.0, p.accent, p.textOutline, 2};
  title.latin = en;
  DrawText(cr, TableText("kconf.title", lang), kPanel.labelX - 4, RowTop(0) + 21, Align::kLeft,
           title);
  // Column heads centred over the wells below.
  TextStyle head{en ? 12.0 : 11.0, p.text, p.textOutline, 1.5};
  head.latin = en;
  DrawText(cr, TableText("kconf.pad", lang), (kPanel.padX + kPanel.keyX) / 2 - 4, RowTop(0) + 21,
           Align::kCentre, head);
  DrawText(cr, TableText("kconf.key", lang), (kPanel.keyX + kPanel.wellRight) / 2, RowTop(0) + 21,
           Align::kCentre, head);
}

void DrawActionRow(cairo_t* cr, int k, bool selected, Lang lang) {
  const bool en = lang == Lang::En;
  const double top = RowTop(k);
  if (selected) {
    DrawHighlight(cr, 5, top + 2, kPanel.cellW - 10, kPanel.rowH - 4);
  } else if (k % 2 == 0) {
    cairo_rectangle(cr, 3, top, kPanel.cellW - 6, kPanel.rowH);
    SetColour(cr, Hex(kPaperDark, 0.6));
    cairo_fill(cr);
  }
  // Wells for the names the game writes.
  const double wellTop = top + 5, wellH = kPanel.rowH - 10;
  RoundRect(cr, kPanel.padX - 4, wellTop, kPanel.keyX - kPanel.padX - 4, wellH, 4);
  RoundRect(cr, kPanel.keyX - 4, wellTop, kPanel.wellRight - kPanel.keyX + 4, wellH, 4);
  SetColour(cr, Hex(kWell, selected ? 0.85 : 1.0));
  cairo_fill_preserve(cr);
  SetColour(cr, Hex(0xB8A97E));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);

  const double textX = selected ? kPanel.labelX + 12 : kPanel.labelX;
  TextStyle label{14, Hex(kInk), Hex(0xFFFFFF), 0};
  label.latin = en;
  DrawText(cr, TableText(kActionRows[k - 1], lang), textX, top + 21, Align::kLeft, label);
}

void DrawCommandRow(cairo_t* cr, int k, bool selected, Lang lang) {
  const bool en = lang == Lang::En;
  const Palette& p = UiPalette();
  const double top = RowTop(k);
  if (selected) {
    DrawHighlight(cr, 5, top + 3, kPanel.cellW - 10, kPanel.rowH - 6);
  } else {
    RoundRect(cr, 12, top + 3, kPanel.cellW - 24, kPanel.rowH - 6, (kPanel.rowH - 6) / 2);
    SetColour(cr, p.panelTop);
    cairo_fill_preserve(cr);
    SetColour(cr, p.panelEdge);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  TextStyle label{14, p.text, p.textOutline, 2};
  label.latin = en;
  DrawText(cr, TableText(kCommandRows[k - 9], lang), kPanel.cellW / 2.0, top + 21, Align::kCentre,
           label);
}

void DrawKeyPanel(cairo_t* cr, int selectedRow, Lang lang) {
  const Palette& p = UiPalette();
  RoundRect(cr, 1, 1, kPanel.cellW - 2, kPanel.cellH - 2, 8);
  SetColour(cr, Hex(kPaper));
  cairo_fill_preserve(cr);
  SetColour(cr, p.panelBottom);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  DrawHeader(cr, lang);
  for (int k = 1; k <= 8; ++k) DrawActionRow(cr, k, k == selectedRow, lang);
  // A rule between the actions and the two commands.
  cairo_move_to(cr, 10, RowTop(9) + 0.5);
  cairo_line_to(cr, kPanel.cellW - 10, RowTop(9) + 0.5);
  SetColour(cr, Hex(0xB8A97E));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (int k = 9; k <= 10; ++k) DrawCommandRow(cr, k, k == selectedRow, lang);
}

std::unique_ptr<Sheet> KeyConfigSheet(Lang lang) {
  auto sheet = std::make_unique<Sheet>(kPanel.cols, kPanel.rows, kPanel.cellW, kPanel.cellH);
  for (int k = 0; k < kPanel.cols * kPanel.rows; ++k) {
    CellCtx cr(*sheet, k);
    DrawKeyPanel(cr, k, lang);
  }
  return sheet;
}

}  // namespace

std::unique_ptr<Sheet> BuildKeyConfigSheet() {
  return KeyConfigSheet(Lang::Ja);
}

std::unique_ptr<Sheet> BuildKeyConfigSheetEn() {
  return KeyConfigSheet(Lang::En);
}

}  // namespace gen
