// PNG reading and writing through libpng's simplified API, which reports every
// libpng error through its return value instead of ending the program.
#include <png.h>

#include <cstring>

#include "platform/sdl/sdl_internal.h"

namespace plat::sdl {
namespace {

// The largest picture a file may claim. The pixel buffer is allocated from the
// header before any pixel is read, so without a bound a few bytes could ask for
// gigabytes; the game's largest sheet is far below it.
struct PngLimits {
  png_uint_32 maxSide = 16384;
  size_t maxPixels = size_t{1} << 26;
};
constexpr PngLimits kPngLimits;

}  // namespace

bool DecodePng(const std::string& bytes, Image* out) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return false;
  if (image.width > kPngLimits.maxSide || image.height > kPngLimits.maxSide ||
      static_cast<size_t>(image.width) * image.height > kPngLimits.maxPixels) {
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  Image decoded;
  decoded.w = static_cast<int>(image.width);
  decoded.h = static_cast<int>(image.height);
  decoded.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
  if (!png_image_finish_read(&image, nullptr, decoded.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  *out = std::move(decoded);
  return true;
}

bool WritePngRgb(const std::string& utf8Path, int w, int h, const std::vector<unsigned char>& rgb) {
  if (w <= 0 || h <= 0 || rgb.size() != static_cast<size_t>(w) * static_cast<size_t>(h) * 3) {
    return false;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGB;
  const bool ok = png_image_write_to_file(&image, utf8Path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return ok;
}

}  // namespace plat::sdl
