// Shared drawing helpers for the world sheet generator: sheets cut into cells,
// outlined cartoon shapes, text through the packaged VL Gothic font, a fixed-seed PRNG.
#pragma once
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "app/text.h"

namespace qmgen {

struct Rgb {
  double r, g, b;
};
Rgb C(int r, int g, int b);
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Shade(Rgb a, double f);  // f < 1 darkens, f > 1 lightens towards white

// The one outline colour every sprite and tile uses.
extern const Rgb kInk;

// A picture file cut into equal cells, numbered row by row.
class Sheet {
 public:
  Sheet(int cols, int rows, int cellW, int cellH);
  ~Sheet();
  Sheet(const Sheet&) = delete;
  Sheet& operator=(const Sheet&) = delete;

  // A context translated to the cell's top-left corner and clipped to it.
  cairo_t* Cell(int cell) const;
  // Paints a cellW x cellH surface into the cell.
  void Put(int cell, cairo_surface_t* pic) const;
  bool Used(int cell) const;  // any pixel not fully transparent
  void Save(const std::string& path) const;

  int cols, rows, cw, ch;
  cairo_surface_t* surface;
};

// Fixed-seed xorshift generator: the same pictures on every run.
class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed ? seed : 1u) {}
  uint32_t Next();
  double Uni();  // [0, 1)
  double Range(double lo, double hi) { return lo + (hi - lo) * Uni(); }

 private:
  uint32_t s_;
};
// Stateless hash noise in [0, 1) for per-pixel textures.
double Hash01(int x, int y, int salt);

void SetColour(cairo_t* cr, Rgb c, double a = 1.0);
// Fills the current path with fill, then strokes it with the ink outline.
void FillInk(cairo_t* cr, Rgb fill, double lineW = 2.0);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A thick outlined stroke through the points (limbs, rods, stems).
void Limb(cairo_t* cr, const std::vector<double>& xy, double width, Rgb colour, double ink = 1.6);
// A soft white shine spot.
void Shine(cairo_t* cr, double cx, double cy, double rx, double ry, double a = 0.7);

enum class Align { kLeft, kCentre, kRight };
// Text in VL Gothic, outlined with ink (outline 0 = none). y is the baseline.
// bold > 0 thickens the letters by stroking them in their own colour.
void Text(cairo_t* cr, const std::string& utf8, double x, double y, double size, Align align,
          Rgb fill, double outline = 0.0, double bold = 0.0, Rgb outlineColour = {0.12, 0.1, 0.16});
double TextWidth(cairo_t* cr, const std::string& utf8, double size);
// A caption a player reads, from the game's text table in the caption language
// (Japanese unless set); English is set in the proportional face.
void SetCaptionLang(Lang lang);
void Caption(cairo_t* cr, const char* key, double x, double y, double size, Align align, Rgb fill,
             double outline = 0.0, double bold = 0.0, Rgb outlineColour = {0.12, 0.1, 0.16});

// Review picture: cells on a checkerboard, each numbered. Only listed cells when
// cells is not empty; scale enlarges small cells.
void WriteContactSheet(const Sheet& sheet, const std::string& path, double scale, int perRow,
                       const std::vector<int>& cells);

}  // namespace qmgen
