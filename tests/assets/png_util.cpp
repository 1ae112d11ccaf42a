#include "png_util.h"

#include <png.h>

#include <cstdio>
#include <cstring>

bool ReadPng(const std::string& path, int* w, int* h, std::vector<uint32_t>* rgba) {
  png_image image;
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint32_t> pixels(static_cast<size_t>(image.width) * image.height);
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  *w = static_cast<int>(image.width);
  *h = static_cast<int>(image.height);
  // The byte order in memory is R, G, B, A; repack so the layout does not
  // depend on the machine's endianness.
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(pixels.data());
  rgba->resize(pixels.size());
  for (size_t i = 0; i < pixels.size(); ++i)
    (*rgba)[i] = bytes[4 * i] | bytes[4 * i + 1] << 8 | bytes[4 * i + 2] << 16 |
                 static_cast<uint32_t>(bytes[4 * i + 3]) << 24;
  return true;
}
