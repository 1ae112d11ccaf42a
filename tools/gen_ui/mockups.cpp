// Review pictures: the sheets laid out on a 512 x 384 screen the way the game
// draws them, to check that boxes, text rows, menus and panels line up.
#include "mockups.h"

#include <map>

namespace gen {

namespace {

// The mockups use the game's screen coordinates, so a panel centred at (256, 192) sits in the
// middle of the screen.
constexpr int kScreenW = 512, kScreenH = 384;

// Draws cell n of a sheet centred at (cx, cy), scaled, like the game's sprite draw.
void Blit(cairo_t* cr, const Sheet& s, int n, double cx, double cy, double scale = 1.0,
          double alpha = 1.0) {
  // Saving and restoring keeps this call's transform, clip and source from leaking into the next
  // blit.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  // After scaling, stepping back half a cell puts the cell's centre on (cx, cy); a 256 x 128 cell
  // at (256, 192) covers x 128 to 384 and y 128 to 256.
  cairo_translate(cr, -s.cellW() / 2.0, -s.cellH() / 2.0);
  // The whole sheet is offset so that cell n lands at the origin: on the four-column select sheet,
  // n = 6 is column 2, row 1, giving an offset of (-512, -128).
  cairo_set_source_surface(cr, s.surface(), -(n % s.cols()) * s.cellW(),
                           -(n / s.cols()) * s.cellH());
  // At unit scale, nearest sampling keeps pixels exact; scaled portraits are smoothed bilinearly
  // instead.
  cairo_pattern_set_filter(cairo_get_source(cr),
                           scale == 1.0 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
  // Clipping to one cell keeps neighbouring cells of the sheet from showing.
  cairo_rectangle(cr, 0, 0, s.cellW(), s.cellH());
  cairo_clip(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

// The game's glyph text: k-th character centred at (left + 6 + 19.2 k, top + 8.4).
void GlyphText(cairo_t* cr, const Sheet& glyphs, const std::string& text, double left,
               double top) {
  // The string-to-cell map is built once, on the first call, and kept for later calls; cells with
  // an empty string get no entry.
  static std::map<std::string, int> map;
  if (map.empty()) {
    const std::vector<std::string> cells = GlyphCells();
    for (size_t n = 0; n < cells.size(); ++n) {
      if (!cells[n].empty()) map[cells[n]] = static_cast<int>(n);
    }
  }
  // k counts every character, mapped or not, so an unknown character leaves a gap. At left 88, k =
  // 2 gives x 88 + 6 + 38.4 = 132.4, cut to 132.
  int k = 0;
  for (const std::string& ch : SplitUtf8(text)) {
    auto it = map.find(ch);
    if (it != map.end()) {
      Blit(cr, glyphs, it->second, static_cast<int>(left + 6 + 19.2 * k),
           static_cast<int>(top + 8.4));
    }
    ++k;
  }
}

void Backdrop(cairo_t* cr, unsigned top, unsigned bottom) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kScreenH);
  const Rgba a = Hex(top), b = Hex(bottom);
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // A few lighter blocks so translucency shows.
  for (int i = 0; i < 6; ++i) {
    cairo_rectangle(cr, 20 + i * 85, 200 + (i % 3) * 40, 60, 184);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_fill(cr);
  }
}

bool Save(cairo_surface_t* s, const std::string& path) {
  cairo_surface_flush(s);
  return cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

// right, left and centre are portrait cell numbers; a negative one leaves that slot empty.
bool DialogueScreen(const Sheets& s, const std::string& path, int right, int left, int centre,
                    const char* name) {
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kScreenW, kScreenH);
  cairo_t* cr = cairo_create(out);
  Backdrop(cr, 0x8FB8E0, 0xE8D8B8);
  if (left >= 0) Blit(cr, *s.portraits, left, 96, 224, 0.75);
  if (centre >= 0) Blit(cr, *s.portraits, centre, 256, 224, 0.75);
  if (right >= 0) Blit(cr, *s.portraits, right, 416, 224, 0.75);
  Blit(cr, *s.wide, 0, 256, 320);
  GlyphText(cr, *s.glyphs, name, 76, 244);
  const char* rows[] = {"「あいつが待っている。帰り道の本屋で、", "立ち読みしたのが見られていた！」",
                        "柊は一目散に走り出した。ＡＢＣ０１２", "ゎ・ー～！？（）、。々＝＋×÷－"};
  for (int r = 0; r < 4; ++r) GlyphText(cr, *s.glyphs, rows[r], 88, 276 + 20.4 * r);
  // The context is destroyed first, and Save flushes the surface before encoding it.
  cairo_destroy(cr);
  const bool ok = Save(out, path);
  cairo_surface_destroy(out);
  return ok;
}

bool MenuScreen(const Sheets& s, const std::string& path) {
  // The picture is two screens wide: the stage on the left, and the title on the right after the
  // translate below.
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kScreenW * 2, kScreenH);
  cairo_t* cr = cairo_create(out);
  Backdrop(cr, 0x6FA8DC, 0x5C8A3A);
  // Stage: life frame with the bar at 100 of 128, pause menu in the middle.
  Blit(cr, *s.select, 6, 88, 24);
  // A red bar 100 of 128 pixels long fills the frame's well from screen x 24.
  cairo_rectangle(cr, 24, 15, 100, 17);
  cairo_set_source_rgb(cr, 1, 0, 0);
  cairo_fill(cr);
  Blit(cr, *s.select, 1, 256, 192);
  // Title: menu at (256, 320) over the best-score row at y 367.
  cairo_translate(cr, kScreenW, 0);
  Blit(cr, *s.select, 8, 256, 320);
  const TextStyle score{16, Hex(0xFFFFFF), Hex(0), 2};
  DrawText(cr, "BEST 01234", 190, 374, Align::kLeft, score);
  Blit(cr, *s.select, 5, 256, 150);
  cairo_destroy(cr);
  const bool ok = Save(out, path);
  cairo_surface_destroy(out);
  return ok;
}

bool KeyConfigScreen(const Sheets& s, const std::string& path) {
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kScreenW, kScreenH);
  cairo_t* cr = cairo_create(out);
  Backdrop(cr, 0x303860, 0x101020);
  Blit(cr, *s.keyConfig, 6, 256, 192);
  const TextStyle help{16, Hex(0xFFFFFF), Hex(0), 0};
  const char* helpLines[] = {"割り当てるキー", "またはボタンを", "押してください"};
  for (int i = 0; i < 3; ++i) DrawText(cr, helpLines[i], 5, 10 + 18 * i + 14, Align::kLeft, help);
  const char* pads[] = {"↑パッド", "→パッド", "↓パッド", "←パッド",
                        "4ボタン", "28ボタン", "1ボタン", "5ボタン"};
  const char* keys[] = {"↑キー", "→キー", "↓キー", "←キー", "Z", "スペース", "C", "A"};
  const TextStyle ink{16, Hex(0), Hex(0), 0};
  for (int k = 0; k < 8; ++k) {
    // Action row k + 1 begins at screen y 16 + 32 (k + 1) = 48 + 32k, and the game writes 8 pixels
    // below that, hence 56 + 32k.
    const double top = 56 + 32 * k;
    DrawText(cr, pads[k], 232, top + 14, Align::kLeft, ink);
    DrawText(cr, keys[k], 312, top + 14, Align::kLeft, ink);
  }
  // The clickable area the game tests.
  cairo_rectangle(cr, 128.5, 16.5, 256, 352);
  cairo_set_source_rgba(cr, 1, 0, 1, 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_destroy(cr);
  const bool ok = Save(out, path);
  cairo_surface_destroy(out);
  return ok;
}

}  // namespace

// The && chain stops at the first failure, so the pictures after it are not written.
bool WriteMockups(const Sheets& s, const std::string& dir) {
  return DialogueScreen(s, dir + "/screen_dialogue.png", 20, 3, 7, "桜") &&
         DialogueScreen(s, dir + "/screen_dialogue2.png", 17, 29, 39, "つかさ") &&
         MenuScreen(s, dir + "/screen_menus.png") &&
         KeyConfigScreen(s, dir + "/screen_keyconfig.png");
}

}  // namespace gen
