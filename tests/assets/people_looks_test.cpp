// The boy and the girl who chases him are one design wherever they appear: the
// story's portraits (立ち絵.png) and the stage's sprites (キャラ.png) show the
// same hair and the same clothes, side by side.
#include "tools/people_looks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "png_util.h"

namespace {

const std::string kGazo = std::string(QM_DATA_DIR) + "/gazo/";

struct Cell {
  const char* file;
  int cols, cellW, cellH, cell;
};

// The share of a cell's drawn pixels within `tolerance` of `rgb` in each channel.
double ShareNear(const Cell& c, unsigned rgb, int tolerance) {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  EXPECT_TRUE(ReadPng(kGazo + c.file, &w, &h, &px)) << c.file;
  const int x0 = (c.cell % c.cols) * c.cellW, y0 = (c.cell / c.cols) * c.cellH;
  const int want[3] = {static_cast<int>(rgb >> 16) & 255, static_cast<int>(rgb >> 8) & 255,
                       static_cast<int>(rgb) & 255};
  int drawn = 0, near = 0;
  for (int y = y0; y < y0 + c.cellH && y < h; ++y) {
    for (int x = x0; x < x0 + c.cellW && x < w; ++x) {
      const uint32_t p = px[static_cast<size_t>(y) * w + x];
      if ((p >> 24) < 200) continue;
      ++drawn;
      const int got[3] = {static_cast<int>(p & 255), static_cast<int>((p >> 8) & 255),
                          static_cast<int>((p >> 16) & 255)};
      bool close = true;
      for (int i = 0; i < 3; ++i) close = close && std::abs(got[i] - want[i]) <= tolerance;
      near += close;
    }
  }
  return drawn == 0 ? 0.0 : static_cast<double>(near) / drawn;
}

constexpr int kTolerance = 40;  // shading and outlines vary a colour, never into another

TEST(PeopleLooks, PortraitsWearTheSpritesHairAndClothes) {
  const Cell boyPortrait{"立ち絵.png", 8, 320, 480, 20},
      girlPortrait{"立ち絵.png", 8, 320, 480, 25};
  const Cell boySprite{"キャラ.png", 16, 96, 96, 0}, girlSprite{"キャラ.png", 16, 96, 96, 33};
  const struct {
    const char* what;
    unsigned rgb;
    Cell portrait, sprite;
  } kParts[] = {
      {"his hair", looks::kBoy.hair, boyPortrait, boySprite},
      {"his blazer", looks::kBoy.top, boyPortrait, boySprite},
      {"her hair", looks::kGirl.hair, girlPortrait, girlSprite},
      {"her blouse", looks::kGirl.top, girlPortrait, girlSprite},
      {"her collar", looks::kGirl.bottom, girlPortrait, girlSprite},
  };
  for (const auto& part : kParts) {
    SCOPED_TRACE(part.what);
    EXPECT_GT(ShareNear(part.portrait, part.rgb, kTolerance), 0.04) << "in the portrait";
    EXPECT_GT(ShareNear(part.sprite, part.rgb, kTolerance), 0.04) << "in the sprite";
  }
  // What the portraits showed before, and the sprites never: long dark hair, a black jacket.
  EXPECT_LT(ShareNear(girlPortrait, 0x262A48, 16), 0.01) << "no dark hair";
  EXPECT_LT(ShareNear(boyPortrait, 0x262B3E, 16), 0.01) << "no black jacket";
}

}  // namespace
