/*
 * Draws the marker tileset, one 32 x 32 tile per kMarkers entry in a single row, and picks which
 * marker stands for a map value. Value -999 gets a hatched slope outline, and values from 720 get
 * a solid bar over a hatched strip. Any other value gets a hatched framed square. Every tile ends
 * with its label on a white band near the bottom.
 */
#include "markers.h"

#include <cairo.h>

namespace levelc {

namespace {

constexpr int kTile = 32;

void Hatch(cairo_t* cr, double x0, double y0, double w, double h) {
  cairo_save(cr);
  cairo_rectangle(cr, x0, y0, w, h);
  cairo_clip(cr);
  for (double d = -h; d < w; d += 6) {
    cairo_move_to(cr, x0 + d, y0 + h);
    cairo_line_to(cr, x0 + d + h, y0);
  }
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawMarker(cairo_t* cr, const Marker& m) {
  cairo_set_source_rgba(cr, 0.85, 0.0, 0.75, 0.9);
  if (m.value == -999) {
    // Ground rises 64 px over the cell: it leaves through the top halfway across.
    auto outline = [cr] {
      cairo_move_to(cr, 0, kTile);
      cairo_line_to(cr, kTile / 2.0, 0);
      cairo_line_to(cr, kTile, 0);
      cairo_line_to(cr, kTile, kTile);
      cairo_close_path(cr);
    };
    cairo_save(cr);
    outline();
    cairo_clip(cr);
    Hatch(cr, 0, 0, kTile, kTile);
    cairo_restore(cr);
    outline();
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  } else if (m.value >= 720) {
    cairo_rectangle(cr, 1, 1, kTile - 2, 6);
    cairo_fill(cr);
    Hatch(cr, 1, 8, kTile - 2, 6);
  } else {
    Hatch(cr, 0, 0, kTile, kTile);
    cairo_rectangle(cr, 1, 1, kTile - 2, kTile - 2);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // The label on a white band so it reads over any hatch.
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 10);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, m.label, &ext);
  const double tx = (kTile - ext.width) / 2 - ext.x_bearing, ty = kTile - 4;
  cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
  cairo_rectangle(cr, tx + ext.x_bearing - 1, ty + ext.y_bearing - 1, ext.width + 2,
                  ext.height + 2);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.45, 0.0, 0.4);
  cairo_move_to(cr, tx, ty);
  cairo_show_text(cr, m.label);
}

}  // namespace

// An exact entry wins. Otherwise 0..539 share marker 1 and 720..779 share marker 2. Example: 100
// gives 1, and 600 gives -1.
int MarkerFor(int value) {
  for (int i = 0; i < kMarkerCount; ++i)
    if (kMarkers[i].value == value) return i;
  if (value >= 0 && value <= 539) return 1;
  if (value >= 720 && value <= 779) return 2;
  return -1;
}

bool WriteMarkerSheet(const std::string& path) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kTile * kMarkerCount, kTile);
  cairo_t* cr = cairo_create(s);
  for (int i = 0; i < kMarkerCount; ++i) {
    cairo_save(cr);
    // The translate and clip give DrawMarker cell coordinates 0..32 and keep each drawing inside
    // its own cell.
    cairo_translate(cr, i * kTile, 0);
    cairo_rectangle(cr, 0, 0, kTile, kTile);
    cairo_clip(cr);
    DrawMarker(cr, kMarkers[i]);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  // The surface is destroyed whether or not the write succeeds.
  const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace levelc
