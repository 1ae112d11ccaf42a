/*
 * Provides the cairo drawing layer. A Sheet owns one ARGB32 surface and hands out contexts clipped
 * to single cells, and global FreeType faces, loaded once, back the text helpers. LoadFont must
 * run before LoadLatinFont, which reuses its library, and before any text is drawn, including the
 * labels of WriteContactSheet.
 */
#include "canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>

#include "sheet_png.h"

namespace gen {

namespace {

// The font stays loaded for the whole run; cairo keeps a reference to the face.
FT_Library g_ftLibrary = nullptr;
FT_Face g_ftFace = nullptr;
cairo_font_face_t* g_fontFace = nullptr;
FT_Face g_latinFtFace = nullptr;
cairo_font_face_t* g_latinFace = nullptr;

void SetFace(cairo_t* cr, cairo_font_face_t* face, double pixelSize) {
  cairo_set_font_face(cr, face);
  cairo_set_font_size(cr, pixelSize);
  // Uses gray antialiasing, slight hinting and hinted metrics. cairo copies the options, so they
  // are destroyed right away.
  cairo_font_options_t* opt = cairo_font_options_create();
  cairo_font_options_set_antialias(opt, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_ON);
  cairo_set_font_options(cr, opt);
  cairo_font_options_destroy(opt);
}

}  // namespace

Rgba Hex(unsigned rgb, double a) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, a};
}

void SetColour(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

Rgba Mix(const Rgba& a, const Rgba& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Sheet::Sheet(int cols, int rows, int cellW, int cellH)
    : cols_(cols),
      rows_(rows),
      cellW_(cellW),
      cellH_(cellH),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cols * cellW, rows * cellH)) {}

Sheet::~Sheet() { cairo_surface_destroy(surface_); }

cairo_t* Sheet::Cell(int n) const {
  // Cells count row-major: with 4 columns, n 5 is column 1, row 1. The clip comes before the
  // translate, so its rectangle is in sheet coordinates.
  cairo_t* cr = cairo_create(surface_);
  const double x = (n % cols_) * cellW_;
  const double y = (n / cols_) * cellH_;
  cairo_rectangle(cr, x, y, cellW_, cellH_);
  cairo_clip(cr);
  cairo_translate(cr, x, y);
  return cr;
}

bool Sheet::WritePng(const std::string& path) const {
  return sheetpng::WriteSheetPng(surface_, path);
}

bool LoadFont(const char* path) {
  if (FT_Init_FreeType(&g_ftLibrary) != 0) return false;
  if (FT_New_Face(g_ftLibrary, path, 0, &g_ftFace) != 0) return false;
  g_fontFace = cairo_ft_font_face_create_for_ft_face(g_ftFace, 0);
  return cairo_font_face_status(g_fontFace) == CAIRO_STATUS_SUCCESS;
}

void UseFont(cairo_t* cr, double pixelSize) {
  SetFace(cr, g_fontFace, pixelSize);
}

bool LoadLatinFont(const char* path) {
  if (g_ftLibrary == nullptr) return false;
  if (FT_New_Face(g_ftLibrary, path, 0, &g_latinFtFace) != 0) return false;
  g_latinFace = cairo_ft_font_face_create_for_ft_face(g_latinFtFace, 0);
  return cairo_font_face_status(g_latinFace) == CAIRO_STATUS_SUCCESS;
}

void UseLatinFont(cairo_t* cr, double pixelSize) {
  SetFace(cr, g_latinFace, pixelSize);
}

double TextAdvance(cairo_t* cr, const std::string& utf8, double size, bool latin) {
  if (latin) {
    UseLatinFont(cr, size);
  } else {
    UseFont(cr, size);
  }
  cairo_text_extents_t ext;
  // Selecting the face here also leaves it on cr, and DrawText relies on that for its path.
  cairo_text_extents(cr, utf8.c_str(), &ext);
  return ext.x_advance;
}

double DrawText(cairo_t* cr, const std::string& utf8, double x, double y, Align align,
                const TextStyle& style) {
  const double adv = TextAdvance(cr, utf8, style.size, style.latin);
  double left = x;
  // Centre and right alignment move the start left by half or all of the advance.
  if (align == Align::kCentre) left = x - adv / 2;
  if (align == Align::kRight) left = x - adv;
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, left, y);
  cairo_text_path(cr, utf8.c_str());
  if (style.outlineWidth > 0) {
    SetColour(cr, style.outline);
    // Half of a stroke lies inside the glyph and the fill covers it, so doubling the width leaves
    // outlineWidth pixels outside.
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  SetColour(cr, style.fill);
  cairo_fill(cr);
  // The face and size that TextAdvance set before the save stay on cr after the restore.
  cairo_restore(cr);
  return adv;
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  const double k = 3.14159265358979 / 2;
  // Draws quarter arcs clockwise from the top-right corner. The new sub-path avoids a line from
  // any current point.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -k, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, k);
  cairo_arc(cr, x + r, y + h - r, r, k, 2 * k);
  cairo_arc(cr, x + r, y + r, r, 2 * k, 3 * k);
  cairo_close_path(cr);
}

bool WriteContactSheet(const Sheet& s, double scale, const std::string& path) {
  constexpr int kGap = 6;
  constexpr int kLabelH = 14;
  // Adding 0.5 rounds the scaled size. A 512 x 192 cell at 0.5 becomes 256 x 96, giving a pitch of
  // 262 across and 116 down with the label strip.
  const int cw = static_cast<int>(s.cellW() * scale + 0.5);
  const int ch = static_cast<int>(s.cellH() * scale + 0.5);
  const int pitchX = cw + kGap;
  const int pitchY = ch + kGap + kLabelH;
  const int w = s.cols() * pitchX + kGap;
  const int h = s.rows() * pitchY + kGap;
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(out);
  cairo_set_source_rgb(cr, 0.16, 0.16, 0.2);
  cairo_paint(cr);
  const TextStyle label{11, Hex(0xFFFFFF), Hex(0), 0};
  for (int n = 0; n < s.cols() * s.rows(); ++n) {
    const int ox = kGap + (n % s.cols()) * pitchX;
    const int oy = kGap + (n / s.cols()) * pitchY;
    DrawText(cr, std::to_string(n), ox, oy + 11, Align::kLeft, label);
    const int top = oy + kLabelH;
    // Checkerboard so transparent and semi-opaque parts show.
    const int sq = std::max(4, std::min(cw, ch) / 8);
    // For a 96-pixel-high cell the squares are 12 pixels, and never fewer than 4. The min trims
    // the last row and column to fit.
    for (int yy = 0; yy < ch; yy += sq) {
      for (int xx = 0; xx < cw; xx += sq) {
        const bool dark = ((xx / sq) + (yy / sq)) % 2 != 0;
        cairo_set_source_rgb(cr, dark ? 0.55 : 0.75, dark ? 0.55 : 0.75, dark ? 0.6 : 0.8);
        cairo_rectangle(cr, ox + xx, top + yy, std::min(sq, cw - xx), std::min(sq, ch - yy));
        cairo_fill(cr);
      }
    }
    cairo_save(cr);
    cairo_translate(cr, ox, top);
    cairo_scale(cr, scale, scale);
    // The translate comes before the scale, so this offset is in sheet pixels and puts cell n at
    // the origin.
    cairo_set_source_surface(cr, s.surface(), -(n % s.cols()) * s.cellW(),
                             -(n / s.cols()) * s.cellH());
    // Nearest keeps pixels crisp when enlarging, and GOOD smooths when reducing.
    cairo_pattern_set_filter(cairo_get_source(cr),
                             scale >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    // The rectangle is in unscaled cell units, so only cell n is painted.
    cairo_rectangle(cr, 0, 0, s.cellW(), s.cellH());
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(out);
  const bool ok = cairo_surface_write_to_png(out, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(out);
  return ok;
}

}  // namespace gen
