// Drawing helpers shared by every sheet of the interface generator: a sheet of
// equal cells on one cairo surface, the Japanese font, outlined text and colours.
#pragma once
#include <cairo.h>

#include <string>

namespace gen {

struct Rgba {
  double r, g, b, a;
};

// Colour from 0xRRGGBB and an alpha in 0..1.
Rgba Hex(unsigned rgb, double a = 1.0);
void SetColour(cairo_t* cr, const Rgba& c);
Rgba Mix(const Rgba& a, const Rgba& b, double t);

// One picture file cut into cols x rows cells of cellW x cellH pixels.
class Sheet {
 public:
  Sheet(int cols, int rows, int cellW, int cellH);
  ~Sheet();
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;

  // A context translated to cell n's top-left corner and clipped to the cell.
  // The caller destroys it with cairo_destroy.
  cairo_t* Cell(int n) const;
  bool WritePng(const std::string& path) const;

  int cols() const { return cols_; }
  int rows() const { return rows_; }
  int cellW() const { return cellW_; }
  int cellH() const { return cellH_; }
  cairo_surface_t* surface() const { return surface_; }

 private:
  int cols_, rows_, cellW_, cellH_;
  cairo_surface_t* surface_;
};

// RAII holder of a cell context.
class CellCtx {
 public:
  CellCtx(const Sheet& s, int n) : cr_(s.Cell(n)) {}
  ~CellCtx() { cairo_destroy(cr_); }
  CellCtx(const CellCtx&) = delete;
  CellCtx& operator=(const CellCtx&) = delete;
  operator cairo_t*() const { return cr_; }

 private:
  cairo_t* cr_;
};

// The packaged Japanese font, loaded from its file so that the output does not
// depend on which fonts the machine happens to have configured.
bool LoadFont(const char* path);
void UseFont(cairo_t* cr, double pixelSize);
// The proportional face of the same family, for English.
bool LoadLatinFont(const char* path);
void UseLatinFont(cairo_t* cr, double pixelSize);

enum class Align { kLeft, kCentre, kRight };

struct TextStyle {
  double size;
  Rgba fill;
  Rgba outline;
  double outlineWidth;  // pixels outside the glyph; 0 for none
  bool latin = false;   // the proportional face
};

// Draws one line of UTF-8 text with its baseline at y; returns its advance.
double DrawText(cairo_t* cr, const std::string& utf8, double x, double y, Align align,
                const TextStyle& style);
double TextAdvance(cairo_t* cr, const std::string& utf8, double size, bool latin = false);

// Path helpers.
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);

// Contact sheet: every cell on a checkerboard under its number, scaled by
// `scale`, written to `path`.
bool WriteContactSheet(const Sheet& s, double scale, const std::string& path);

}  // namespace gen
