// Large buffers: every size gives writable memory of that size (huge-page ones
// start on a huge page), ownership moves without a double free, and pixel
// buffers resize through them.
#include "platform/sdl/large_buffers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/sdl/sdl_internal.h"

namespace {

using plat::sdl::LargeBuffer;

TEST(LargeBuffers, EverySizeIsWritableToItsLastByte) {
  constexpr size_t kHuge = size_t{2} << 20;
  for (size_t bytes : {size_t{1}, size_t{4095}, kHuge - 1, kHuge, 5 * kHuge + 3}) {
    LargeBuffer b(bytes);
    ASSERT_NE(b.get(), nullptr) << bytes;
    EXPECT_EQ(b.size(), bytes);
    auto* p = static_cast<unsigned char*>(b.get());
    std::memset(p, 0x5A, bytes);
    EXPECT_EQ(p[0], 0x5A) << bytes;
    EXPECT_EQ(p[bytes - 1], 0x5A) << bytes;
    if (bytes >= kHuge) {
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % kHuge, 0u) << bytes;
    }
  }
}

TEST(LargeBuffers, OwnershipMovesOnce) {
  LargeBuffer a(3 << 20);
  void* const p = a.get();
  LargeBuffer b(std::move(a));
  EXPECT_EQ(a.get(), nullptr);
  EXPECT_EQ(a.size(), 0u);
  EXPECT_EQ(b.get(), p);
  LargeBuffer c(10);
  c = std::move(b);  // frees c's own buffer, takes b's
  EXPECT_EQ(c.get(), p);
  EXPECT_EQ(b.get(), nullptr);
}

TEST(LargeBuffers, PixelBuffersGrowAndKeepTheirContents) {
  plat::sdl::Image img;
  img.rgba.resize(16);
  std::memset(img.rgba.data(), 7, 16);
  img.rgba.resize(size_t{6} << 20);  // moves to a huge-page buffer
  EXPECT_EQ(img.rgba[15], 7);
  img.rgba.back() = 9;
  plat::sdl::Image copy = img;
  EXPECT_EQ(copy.rgba.back(), 9);
  EXPECT_EQ(copy.rgba[0], 7);
}

}  // namespace
