/*
 * Reads a PNG with libpng's simplified API into one uint32_t per RGBA pixel, returning false on
 * any failure.
 */
#include "png_util.h"

#include <png.h>

#include <cstring>

bool ReadPng(const std::string& path, int* w, int* h, std::vector<uint32_t>* rgba) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return false;
  image.format = PNG_FORMAT_RGBA;
  rgba->assign(static_cast<size_t>(image.width) * image.height, 0);
  // Stride 0 means tightly packed rows; w and h are written only on success.
  if (png_image_finish_read(&image, nullptr, rgba->data(), 0, nullptr) == 0) {
    png_image_free(&image);
    return false;
  }
  *w = static_cast<int>(image.width);
  *h = static_cast<int>(image.height);
  return true;
}
