/*
 * Provides the shared drawing helpers: colour arithmetic, a Sheet image divided into cells, a
 * xorshift generator and a coordinate hash, outlined shapes and text drawn through FreeType faces
 * handed to cairo. Every cell is reached through Sheet::Cell, which returns a new cairo context
 * already in that cell's local coordinates; the caller must destroy it. Text goes through UseFont,
 * which picks one of two lazily opened faces by the file-level flag g_latinText. Caption sets that
 * flag only around its own Text call and looks its string up in the language last given to
 * SetCaptionLang. WriteContactSheet reads the finished sheet surface back to build an enlarged,
 * numbered review image.
 */
#include "draw.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "sheet_png.h"

namespace qmgen {

namespace {
const char kFontPath[] = "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf";
// English captions: the proportional face of the same family.
const char kLatinFontPath[] = "/usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf";

Lang g_captionLang = Lang::Ja;
bool g_latinText = false;  // set while an English caption is drawn

// Each font face is opened once and kept for the whole run.
cairo_font_face_t* OpenFace(const char* path) {
  FT_Library lib = nullptr;
  FT_Face ft = nullptr;
  if (FT_Init_FreeType(&lib) != 0 || FT_New_Face(lib, path, 0, &ft) != 0) {
    std::fprintf(stderr, "qm-gen-world: cannot open %s\n", path);
    std::exit(1);
  }
  return cairo_ft_font_face_create_for_ft_face(ft, 0);
}

// The function-local statics open both faces on the first call, so a missing Latin font ends the
// run even if no English caption is ever drawn.
cairo_font_face_t* Font() {
  static cairo_font_face_t* face = OpenFace(kFontPath);
  static cairo_font_face_t* latin = OpenFace(kLatinFontPath);
  return g_latinText ? latin : face;
}

void UseFont(cairo_t* cr, double size) {
  cairo_set_font_face(cr, Font());
  cairo_set_font_size(cr, size);
  // Hinting is switched off so glyph outlines sit at exact scaled positions. TextWidth measures
  // with these same options, so its widths match the drawn text.
  cairo_font_options_t* opt = cairo_font_options_create();
  cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, opt);
  cairo_font_options_destroy(opt);
}
}  // namespace

const Rgb kInk = {0.13, 0.1, 0.17};

// Maps 0..255 channels to 0..1, e.g. C(240, 40, 60) gives about (0.941, 0.157, 0.235).
Rgb C(int r, int g, int b) {
  return {r / 255.0, g / 255.0, b / 255.0};
}
Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
// At f <= 1 the channels are scaled towards black, e.g. 0.78 for far limbs. Above 1, f - 1 is the
// share mixed towards white, capped at 1: Shade(c, 1.35) is 35% of the way to white, and any f >=
// 2 gives pure white.
Rgb Shade(Rgb a, double f) {
  if (f <= 1.0) return {a.r * f, a.g * f, a.b * f};
  return Mix(a, {1, 1, 1}, std::min(1.0, f - 1.0));
}

// The surface is cols*cw by rows*ch pixels in ARGB32. Cairo creates it fully transparent, and Used
// relies on that.
Sheet::Sheet(int c, int r, int w, int h)
    : cols(c),
      rows(r),
      cw(w),
      ch(h),
      surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c * w, r * h)) {}

Sheet::~Sheet() {
  cairo_surface_destroy(surface);
}

// Cells are numbered row by row. With 10 columns, cell 33 is column 3, row 3, so its origin is at
// (3*cw, 3*ch). The clip keeps each drawing inside its own cell.
cairo_t* Sheet::Cell(int cell) const {
  cairo_t* cr = cairo_create(surface);
  cairo_translate(cr, (cell % cols) * cw, (cell / cols) * ch);
  cairo_rectangle(cr, 0, 0, cw, ch);
  cairo_clip(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  return cr;
}

// The picture's top-left lands on the cell's corner; anything larger than cw x ch is clipped away.
void Sheet::Put(int cell, cairo_surface_t* pic) const {
  cairo_t* cr = Cell(cell);
  cairo_set_source_surface(cr, pic, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
}

bool Sheet::Used(int cell) const {
  // The flush makes pending cairo drawing reach memory before the pixels are read directly.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  int x0 = (cell % cols) * cw, y0 = (cell / cols) * ch;
  for (int y = y0; y < y0 + ch; ++y) {
    // Rows are stepped by stride, not by width*4, because cairo may pad rows. The top byte of each
    // ARGB32 pixel is alpha, and any non-zero alpha counts as used.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = x0; x < x0 + cw; ++x)
      if (row[x] >> 24) return true;
  }
  return false;
}

void Sheet::Save(const std::string& path) const {
  // A failed write exits with status 1.
  if (!sheetpng::WriteSheetPng(surface, path)) {
    std::fprintf(stderr, "qm-gen-world: cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

// A 32-bit xorshift with shifts 13, 17 and 5. The constructor replaces seed 0 with 1, because an
// all-zero state would stay zero forever.
uint32_t Rng::Next() {
  s_ ^= s_ << 13;
  s_ ^= s_ >> 17;
  s_ ^= s_ << 5;
  return s_;
}
double Rng::Uni() {
  // The top 24 bits divided by 2^24 give a value in [0, 1); the largest is (2^24 - 1) / 2^24.
  return (Next() >> 8) / 16777216.0;
}

// Unsigned arithmetic wraps modulo 2^32, so negative coordinates also hash deterministically. The
// low 24 bits are scaled into [0, 1) in the same way as Uni.
double Hash01(int x, int y, int salt) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(salt) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xffffff) / 16777216.0;
}

void SetColour(cairo_t* cr, Rgb c, double a) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

void FillInk(cairo_t* cr, Rgb fill, double lineW) {
  SetColour(cr, fill);
  cairo_fill_preserve(cr);
  SetColour(cr, kInk);
  cairo_set_line_width(cr, lineW);
  cairo_stroke(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // A unit circle is drawn under the scale as a new sub-path, so it never joins an earlier point.
  // After the restore, a later stroke has an even width instead of one stretched by rx and ry.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The radius is clamped to half the shorter side. For example, r 10 on a 16 px tall box becomes
  // 8, giving semicircular ends. The corners are added clockwise from the top-right.
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void Limb(cairo_t* cr, const std::vector<double>& xy, double width, Rgb colour, double ink) {
  auto path = [&]() {
    cairo_move_to(cr, xy[0], xy[1]);
    for (size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr, xy[i], xy[i + 1]);
  };
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  path();
  SetColour(cr, kInk);
  cairo_set_line_width(cr, width + 2 * ink);
  cairo_stroke(cr);
  path();
  SetColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Shine(cairo_t* cr, double cx, double cy, double rx, double ry, double a) {
  Ellipse(cr, cx, cy, rx, ry);
  cairo_set_source_rgba(cr, 1, 1, 1, a);
  cairo_fill(cr);
}

// Returns x_advance, so alignment includes the glyph side bearings. The face follows the current
// g_latinText, so a measurement inside Caption uses the same face as the drawing.
double TextWidth(cairo_t* cr, const std::string& utf8, double size) {
  cairo_save(cr);
  UseFont(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, utf8.c_str(), &ext);
  cairo_restore(cr);
  return ext.x_advance;
}

void Text(cairo_t* cr, const std::string& utf8, double x, double y, double size, Align align,
          Rgb fill, double outline, double bold, Rgb outlineColour) {
  cairo_save(cr);
  UseFont(cr, size);
  double w = TextWidth(cr, utf8, size);
  if (align == Align::kCentre) x -= w / 2;
  if (align == Align::kRight) x -= w;
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, utf8.c_str());
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The outline stroke is 2*outline + bold wide because the bold stroke and fill cover its inner
  // part. With outline 3 and bold 3, the 9 px stroke reaches 4.5 px out, the bold stroke 1.5 px,
  // leaving 3 px of outline visible.
  if (outline > 0) {
    SetColour(cr, outlineColour);
    cairo_set_line_width(cr, 2 * outline + bold);
    cairo_stroke_preserve(cr);
  }
  SetColour(cr, fill);
  if (bold > 0) {
    cairo_set_line_width(cr, bold);
    cairo_stroke_preserve(cr);
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

void SetCaptionLang(Lang lang) {
  g_captionLang = lang;
}

// An unknown key exits with status 1. g_latinText is cleared afterwards, so plain Text calls
// always use the Japanese face.
void Caption(cairo_t* cr, const char* key, double x, double y, double size, Align align, Rgb fill,
             double outline, double bold, Rgb outlineColour) {
  const char* text = FindText(key, g_captionLang);
  if (text == nullptr) {
    std::fprintf(stderr, "qm-gen-world: no text %s\n", key);
    std::exit(1);
  }
  g_latinText = g_captionLang == Lang::En;
  Text(cr, text, x, y, size, align, fill, outline, bold, outlineColour);
  g_latinText = false;
}

void WriteContactSheet(const Sheet& sheet, const std::string& path, double scale, int perRow,
                       const std::vector<int>& cellsIn) {
  // An empty list means every cell, in order.
  std::vector<int> cells = cellsIn;
  if (cells.empty())
    for (int i = 0; i < sheet.cols * sheet.rows; ++i) cells.push_back(i);
  const double pad = 4, label = 14;
  double boxW = sheet.cw * scale + pad * 2, boxH = sheet.ch * scale + pad * 2 + label;
  int n = static_cast<int>(cells.size());
  // This is ceiling division: 10 cells at 4 per row make 3 rows. The max keeps the surface at
  // least one row tall.
  int rowsOut = (n + perRow - 1) / perRow;
  cairo_surface_t* out =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(boxW * perRow),
                                 static_cast<int>(boxH * std::max(1, rowsOut)));
  cairo_t* cr = cairo_create(out);
  cairo_set_source_rgb(cr, 0.25, 0.25, 0.3);
  cairo_paint(cr);
  for (int k = 0; k < n; ++k) {
    int cell = cells[k];
    double bx = (k % perRow) * boxW + pad, by = (k / perRow) * boxH + pad + label;
    // Checkerboard so that transparency shows.
    double sq = 8;
    for (double yy = 0; yy < sheet.ch * scale; yy += sq)
      for (double xx = 0; xx < sheet.cw * scale; xx += sq) {
        // The parity of the square's column plus row alternates the two greys.
        bool dark = (static_cast<int>(xx / sq) + static_cast<int>(yy / sq)) % 2;
        cairo_set_source_rgb(cr, dark ? 0.72 : 0.86, dark ? 0.72 : 0.86, dark ? 0.74 : 0.88);
        cairo_rectangle(cr, bx + xx, by + yy, std::min(sq, sheet.cw * scale - xx),
                        std::min(sq, sheet.ch * scale - yy));
        cairo_fill(cr);
      }
    cairo_save(cr);
    cairo_rectangle(cr, bx, by, sheet.cw * scale, sheet.ch * scale);
    cairo_clip(cr);
    cairo_translate(cr, bx, by);
    cairo_scale(cr, scale, scale);
    // The source offset shifts the whole sheet so the chosen cell's corner meets the box origin;
    // the clip shows only that cell. Nearest filtering keeps pixels sharp when scale enlarges
    // them.
    cairo_set_source_surface(cr, sheet.surface, -(cell % sheet.cols) * sheet.cw,
                             -(cell / sheet.cols) * sheet.ch);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    // The number sits 3 px above the cell, inside the label strip.
    Text(cr, std::to_string(cell), bx, by - 3, 12, Align::kLeft, {1, 1, 0.6});
  }
  cairo_destroy(cr);
  cairo_surface_write_to_png(out, path.c_str());
  cairo_surface_destroy(out);
}

}  // namespace qmgen
