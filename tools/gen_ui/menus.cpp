// 選択.png: 4 x 6 cells of 256 x 128. Pause menu (cells 0-2) and continue menu
// (4-5) are drawn centred on the screen; the life-bar frame (6) is centred at
// screen (88, 24) under the red bar; the title menu (8-9) is centred at
// (256, 320), above the best-score row at the bottom of the title screen.
// select_en.png is the same sheet with English labels in their place.
// The longer menus (title 12-15, pause 16-19) and the quit question (20-21) keep
// their newer rows blank: the game writes those labels in the player's language.
// Cell 22 is a lone selection bar for the option and help pages, cell 23 a short
// one without a pointer for a choice side by side with another (the result's
// "play again?").
#include <cmath>

#include "screens/menu_layout.h"
#include "sheets.h"

namespace gen {

namespace {

// A row's text key; null leaves the row for the game's own text. Labels stand
// alone in either language: no small English line beside a Japanese one.
using MenuItem = const char*;

struct MenuLayout {
  menu_layout::Menu geom;
  const char* header;  // text key
};

constexpr int kCols = 4, kRows = 6, kCellW = 256, kCellH = 128;
static_assert(kCellW == menu_layout::kCellW && kCellH == menu_layout::kCellH);

const MenuItem kPauseItems[] = {"menu.pause.resume", "menu.pause.restart", "menu.pause.title"};
const MenuItem kContinueItems[] = {"menu.continue.again", "menu.continue.title"};
const MenuItem kTitleItems[] = {"menu.title.start", "menu.title.kconf"};

constexpr MenuLayout kPauseLayout{menu_layout::kPause3, "menu.pause"};
constexpr MenuLayout kContinueLayout{menu_layout::kContinue, "menu.continue"};
// English labels stand alone, a little larger, in the proportional face.
constexpr double kLatinLabelGrow = 1.0;
const MenuItem kPauseItems4[] = {"menu.pause.resume", "menu.pause.restart", "menu.pause.title",
                                 nullptr};
const MenuItem kTitleItems4[] = {"menu.title.start", "menu.title.kconf", nullptr, nullptr};
const MenuItem kQuitItems[] = {nullptr, nullptr};

constexpr MenuLayout kPauseLayout4{menu_layout::kPause, "menu.pause"};
constexpr MenuLayout kTitleLayout4{menu_layout::kTitle, nullptr};
// The question is written by the game above the two rows.
constexpr MenuLayout kQuitLayout{menu_layout::kQuit, nullptr};
struct Bar {
  double x, y, w, h;
};
constexpr Bar kLoneBar{8, 52, 240, 24};
constexpr Bar kChoiceBar{76, 52, 104, 24};
constexpr MenuLayout kTitleLayout{menu_layout::kTitle2, nullptr};

// The life bar the game fills in red: screen x 24..151, y 15..31, with the
// cell centred at (88, 24), so cell x 64..191, y 55..71.
struct BarFrame {
  double barX, barY, barW, barH;
};
constexpr BarFrame kBar{64, 55, 128, 17};

void DrawMenu(cairo_t* cr, const MenuLayout& layout, const MenuItem* items, int count, int selected,
              Lang lang) {
  const menu_layout::Menu& m = layout.geom;
  const Palette& p = UiPalette();
  const bool en = lang == Lang::En;
  DrawPanel(cr, m.x, m.y, m.w, m.h, 10);
  if (layout.header != nullptr) {
    TextStyle head{15, p.accent, p.textOutline, 2};
    head.latin = en;
    DrawText(cr, TableText(layout.header, lang), m.x + 16, m.y + 24, Align::kLeft, head);
    cairo_move_to(cr, m.x + 12, m.y + 30.5);
    cairo_line_to(cr, m.x + m.w - 12, m.y + 30.5);
    SetColour(cr, Mix(p.panelEdge, p.panelBottom, 0.5));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  for (int i = 0; i < count; ++i) {
    const double top = m.y + m.firstItemY + i * m.pitch;
    const bool on = i == selected;
    if (on)
      DrawHighlight(cr, m.x + menu_layout::kBarInset, top, m.w - 2 * menu_layout::kBarInset,
                    m.itemH);
    if (items[i] == nullptr) continue;
    const double base = top + m.itemH / 2 + m.labelSize * 0.38;
    TextStyle label{m.labelSize + (en ? kLatinLabelGrow : 0), on ? p.text : p.textDim,
                    p.textOutline, on ? 2.0 : 1.5};
    label.latin = en;
    DrawText(cr, TableText(items[i], lang), m.x + menu_layout::kLabelInset, base, Align::kLeft,
             label);
  }
}

void DrawHeart(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx, cy + s * 0.9);
  cairo_curve_to(cr, cx - s * 1.3, cy + s * 0.1, cx - s * 0.9, cy - s * 1.0, cx, cy - s * 0.35);
  cairo_curve_to(cr, cx + s * 0.9, cy - s * 1.0, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.9);
  cairo_close_path(cr);
}

void DrawLifeFrame(cairo_t* cr) {
  const Palette& p = UiPalette();
  // Plate from the screen's left edge (cell x 40) to just past the bar.
  DrawPanel(cr, 42, kBar.barY - 8, kBar.barX + kBar.barW + 8 - 42, kBar.barH + 16, 8);
  // Heart badge left of the bar.
  DrawHeart(cr, 53, kBar.barY + kBar.barH / 2 + 0.5, 7);
  SetColour(cr, p.textOutline);
  cairo_set_line_width(cr, 3);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, kBar.barY, 0, kBar.barY + kBar.barH);
  cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.55, 0.6);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.85, 0.1, 0.2);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Sunken well the red bar fills; what the bar leaves uncovered reads as lost life.
  cairo_rectangle(cr, kBar.barX - 2, kBar.barY - 2, kBar.barW + 4, kBar.barH + 4);
  SetColour(cr, p.panelEdge);
  cairo_fill(cr);
  cairo_rectangle(cr, kBar.barX - 1, kBar.barY - 1, kBar.barW + 2, kBar.barH + 2);
  SetColour(cr, Hex(0x1A0C16));
  cairo_fill(cr);
  cairo_rectangle(cr, kBar.barX, kBar.barY, kBar.barW, kBar.barH);
  cairo_pattern_t* well = cairo_pattern_create_linear(0, kBar.barY, 0, kBar.barY + kBar.barH);
  cairo_pattern_add_color_stop_rgb(well, 0, 0.10, 0.05, 0.10);
  cairo_pattern_add_color_stop_rgb(well, 1, 0.28, 0.12, 0.20);
  cairo_set_source(cr, well);
  cairo_fill(cr);
  cairo_pattern_destroy(well);
  // Quarter ticks below the bar.
  SetColour(cr, Mix(p.panelEdge, p.panelBottom, 0.3));
  cairo_set_line_width(cr, 1);
  for (int q = 1; q < 4; ++q) {
    const double tx = kBar.barX + kBar.barW * q / 4 + 0.5;
    cairo_move_to(cr, tx, kBar.barY + kBar.barH + 2);
    cairo_line_to(cr, tx, kBar.barY + kBar.barH + 5);
  }
  cairo_stroke(cr);
}

}  // namespace

namespace {

std::unique_ptr<Sheet> SelectSheet(Lang lang) {
  auto sheet = std::make_unique<Sheet>(kCols, kRows, kCellW, kCellH);
  for (int k = 0; k < 3; ++k) {
    CellCtx cr(*sheet, k);
    DrawMenu(cr, kPauseLayout, kPauseItems, 3, k, lang);
  }
  for (int k = 0; k < 2; ++k) {
    CellCtx cr(*sheet, 4 + k);
    DrawMenu(cr, kContinueLayout, kContinueItems, 2, k, lang);
  }
  {
    CellCtx cr(*sheet, 6);
    DrawLifeFrame(cr);
  }
  for (int k = 0; k < 2; ++k) {
    CellCtx cr(*sheet, 8 + k);
    DrawMenu(cr, kTitleLayout, kTitleItems, 2, k, lang);
  }
  for (int k = 0; k < 4; ++k) {
    CellCtx cr(*sheet, 12 + k);
    DrawMenu(cr, kTitleLayout4, kTitleItems4, 4, k, lang);
  }
  for (int k = 0; k < 4; ++k) {
    CellCtx cr(*sheet, 16 + k);
    DrawMenu(cr, kPauseLayout4, kPauseItems4, 4, k, lang);
  }
  for (int k = 0; k < 2; ++k) {
    CellCtx cr(*sheet, 20 + k);
    DrawMenu(cr, kQuitLayout, kQuitItems, 2, k, lang);
  }
  {
    CellCtx cr(*sheet, 22);
    DrawHighlight(cr, kLoneBar.x, kLoneBar.y, kLoneBar.w, kLoneBar.h);
  }
  {
    CellCtx cr(*sheet, 23);
    DrawHighlight(cr, kChoiceBar.x, kChoiceBar.y, kChoiceBar.w, kChoiceBar.h, false);
  }
  return sheet;
}

}  // namespace

std::unique_ptr<Sheet> BuildSelectSheet() {
  return SelectSheet(Lang::Ja);
}

std::unique_ptr<Sheet> BuildSelectSheetEn() {
  return SelectSheet(Lang::En);
}

}  // namespace gen
