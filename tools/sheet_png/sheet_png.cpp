#include "sheet_png.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace sheetpng {
namespace {

struct PngSettings {
  int zlibLevel;   // 1: fastest to write and about as fast to inflate as stored data
  int rowFilters;  // unfiltered rows need no per-pixel work when decoded
};
constexpr PngSettings kPng = {1, PNG_FILTER_NONE};

// One row of cairo's native-endian premultiplied ARGB as straight RGBA bytes,
// rounded as cairo's writer rounds, so the decoded sheet is byte for byte the same.
void Unpremultiply(const unsigned char* in, int w, unsigned char* out) {
  for (int x = 0; x < w; ++x) {
    std::uint32_t pixel;
    std::memcpy(&pixel, in + 4 * x, 4);
    unsigned char* o = out + 4 * x;
    const std::uint32_t a = pixel >> 24;
    if (a == 0) {
      o[0] = o[1] = o[2] = o[3] = 0;
      continue;
    }
    o[0] = static_cast<unsigned char>((((pixel >> 16) & 0xff) * 255 + a / 2) / a);
    o[1] = static_cast<unsigned char>((((pixel >> 8) & 0xff) * 255 + a / 2) / a);
    o[2] = static_cast<unsigned char>(((pixel & 0xff) * 255 + a / 2) / a);
    o[3] = static_cast<unsigned char>(a);
  }
}

// The libpng part, apart so that its error jump skips no C++ destructor.
bool Encode(std::FILE* f, const unsigned char* data, int w, int h, int stride, unsigned char* row) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_compression_level(png, kPng.zlibLevel);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, kPng.rowFilters);
  png_write_info(png, info);
  for (int y = 0; y < h; ++y) {
    Unpremultiply(data + static_cast<size_t>(y) * static_cast<size_t>(stride), w, row);
    png_write_row(png, row);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WriteSheetPng(cairo_surface_t* surface, const std::string& path) {
  if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
    return false;
  }
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  if (w <= 0 || h <= 0) return false;
  std::vector<unsigned char> row(static_cast<size_t>(w) * 4);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = Encode(f, cairo_image_surface_get_data(surface), w, h,
                   cairo_image_surface_get_stride(surface), row.data());
  ok = std::fclose(f) == 0 && ok;
  if (!ok) std::remove(path.c_str());
  return ok;
}

}  // namespace sheetpng
