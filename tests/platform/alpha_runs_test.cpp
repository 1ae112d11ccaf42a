// Alpha runs answer for any rectangle exactly what a scan of the pixels answers,
// the decoder finds the same runs row by row, and a picture too ragged for runs
// to pay gets none.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/sdl/sdl_internal.h"

namespace {

using plat::sdl::AlphaRuns;
using plat::sdl::AlphaScan;
using plat::sdl::Image;

// A picture in horizontal bands: empty rows, opaque rows, and rows of soft
// shapes (runs of transparent, half and opaque pixels of pseudo-random lengths).
Image Banded(int w, int h, std::uint32_t seed) {
  // Every group of five rows shares a band, cycling empty, opaque, soft. The colour is fixed, so
  // only alpha varies.
  Image img;
  img.w = w;
  img.h = h;
  img.rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  // A linear congruential step that returns the high bits, so the same seed always gives the same
  // picture.
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return seed >> 16;
  };
  for (int y = 0; y < h; ++y) {
    const int band = (y / 5) % 3;
    int x = 0;
    while (x < w) {
      // In the soft band one draw mod 3 picks transparent, and otherwise a second draw picks
      // opaque or 128.
      const unsigned char a = band == 0   ? 0
                              : band == 1 ? 255
                                          : static_cast<unsigned char>((next() % 3 == 0) ? 0
                                                                       : next() % 2      ? 255
                                                                                         : 128);
      // Empty and opaque bands fill the whole row in one run; soft runs are 1 to 9 pixels long,
      // cut short at the right edge.
      const int len = band == 2 ? 1 + static_cast<int>(next() % 9) : w;
      for (int i = 0; i < len && x < w; ++i, ++x) {
        unsigned char* p = img.rgba.data() + (static_cast<size_t>(y) * w + x) * 4;
        p[0] = 10;
        p[1] = 20;
        p[2] = 30;
        p[3] = a;
      }
    }
  }
  return img;
}

// Two scans agree when the opaque flag and all four fields of the visible rectangle match.
bool Same(const AlphaScan& a, const AlphaScan& b) {
  return a.opaque == b.opaque && a.visible.x == b.visible.x && a.visible.y == b.visible.y &&
         a.visible.w == b.visible.w && a.visible.h == b.visible.h;
}

TEST(AlphaRuns, EveryRectangleGetsThePixelScansAnswer) {
  // At 97 by 40 the picture holds eight bands; 97 is an odd width, not a multiple of anything the
  // runs use.
  const Image img = Banded(97, 40, 7);
  const AlphaRuns runs = plat::sdl::FindAlphaRuns(img);
  ASSERT_EQ(runs.w, img.w);
  ASSERT_EQ(runs.h, img.h);
  std::uint32_t seed = 99;
  const auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<std::uint32_t>(n));
  };
  // The fixed rectangles are the whole picture, the first empty band, the first opaque band, an
  // inner single pixel, the bottom-right pixel and a zero-width rectangle.
  std::vector<SDL_Rect> rects = {{0, 0, 97, 40}, {0, 0, 97, 5},  {0, 5, 97, 5},
                                 {3, 10, 1, 1},  {96, 39, 1, 1}, {10, 10, 0, 4}};
  for (int i = 0; i < 2000; ++i) {
    const int x = next(img.w), y = next(img.h);
    // next(n) gives 0 to n-1, so widths run from 1 to w-x and heights from 1 to h-y, keeping each
    // rectangle inside the picture.
    rects.push_back({x, y, 1 + next(img.w - x), 1 + next(img.h - y)});
  }
  for (const SDL_Rect& r : rects) {
    const AlphaScan want = plat::sdl::ScanAlpha(img.rgba.data(), img.w, r);
    const AlphaScan got = plat::sdl::ScanAlphaRuns(runs, r);
    // The ASSERT stops at the first mismatch and prints its rectangle and both answers.
    ASSERT_TRUE(Same(want, got)) << r.x << "," << r.y << " " << r.w << "x" << r.h << ": opaque "
                                 << want.opaque << "/" << got.opaque << ", visible x "
                                 << want.visible.x << "/" << got.visible.x << " w "
                                 << want.visible.w << "/" << got.visible.w;
  }
}

bool SameRuns(const std::vector<AlphaRuns::Run>& a, const std::vector<AlphaRuns::Run>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].start != b[i].start || a[i].end != b[i].end) return false;
  }
  return true;
}

TEST(AlphaRuns, TheDecoderFindsThemRowByRow) {
  const Image img = Banded(61, 23, 3);
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(img.w);
  image.height = static_cast<png_uint_32>(img.h);
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // A null buffer makes the first call only report the size needed; the second call writes into a
  // buffer of that size.
  ASSERT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, img.rgba.data(), 0, nullptr));
  std::string png(size, '\0');
  ASSERT_TRUE(png_image_write_to_memory(&image, png.data(), &size, 0, img.rgba.data(), 0, nullptr));
  // The second call sets `size` to the bytes written, so the string is trimmed to the real PNG.
  png.resize(size);
  Image decoded;
  AlphaRuns runs;
  ASSERT_TRUE(plat::sdl::DecodePng(png, &decoded, &runs));
  const AlphaRuns want = plat::sdl::FindAlphaRuns(img);
  ASSERT_EQ(runs.w, want.w);
  ASSERT_EQ(runs.h, want.h);
  // Runs gathered while decoding must equal those found from the original pixels, offsets
  // included.
  EXPECT_TRUE(SameRuns(runs.visible, want.visible));
  EXPECT_TRUE(SameRuns(runs.notOpaque, want.notOpaque));
  EXPECT_EQ(runs.visibleAt, want.visibleAt);
  EXPECT_EQ(runs.notOpaqueAt, want.notOpaqueAt);
}

TEST(AlphaRuns, ARaggedPictureGetsNone) {
  Image img;
  img.w = 64;
  img.h = 8;
  img.rgba.assign(64 * 8 * 4, 0);
  // Index 3 is the first pixel's alpha, and a stride of 8 bytes sets every second pixel opaque, so
  // each row alternates 64 one-pixel runs; a width of 0 in the result means no runs were kept.
  for (size_t i = 3; i < img.rgba.size(); i += 8) img.rgba[i] = 255;  // every other pixel
  EXPECT_EQ(plat::sdl::FindAlphaRuns(img).w, 0);
}

}  // namespace
