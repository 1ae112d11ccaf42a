#include "world/map.h"

#include <cmath>

#include "app/assets.h"
#include "app/globals.h"
#include "world/backdrop.h"

std::int32_t g_mapData[kMapRows][kMapColumns];
C_map g_mapObject;
C_haikei g_haikeiObject;

namespace {

constexpr int kCell = 32;
constexpr int kBgW = 512;
constexpr double kBgParallax = 0.5;
// Background copies are centred at these x offsets (before the scroll) and this y.
constexpr double kBgCopyX[] = {-256.0, 256.0, 768.0};
constexpr double kBgCentreY = 192.0;
// Frames of the cross-fade between two backdrops: short, but no pop.
constexpr int kBackdropFade = 40;
constexpr int kOpaque = 255;

int Wrap(int i, int n) {
  if (n <= 0) return -1;
  return ((i % n) + n) % n;
}

// First and one-past-last cell index that the tile pass visits along one axis:
// one spare cell before the screen and at least one after.
int FirstCell(double scroll) {
  return -1 - static_cast<int>(std::trunc(-scroll / kCell));
}
int EndCell(double scroll, int screen) {
  return 1 - static_cast<int>(std::trunc(-(scroll + screen) / kCell));
}

}  // namespace

int WrapRow(int row) {
  return Wrap(row, CurrentScene().rows);
}
int WrapColumn(int column) {
  return Wrap(column, CurrentScene().columns);
}

C_map::C_map() {
  name = "map";
  drawOrder = 1000;
}

void C_map::draw() {
  const SceneDef& scene = CurrentScene();
  if (scene.rows <= 0 || scene.columns <= 0) return;
  const int rFirst = FirstCell(g_scrollY), rEnd = EndCell(g_scrollY, plat::kScreenH);
  const int cFirst = FirstCell(g_scrollX), cEnd = EndCell(g_scrollX, plat::kScreenW);
  // The wrapped row and column follow the loop one step at a time: the division
  // is done once a frame, not once a cell.
  int row = Wrap(rFirst, scene.rows);
  const int firstCol = Wrap(cFirst, scene.columns);
  for (int i = rFirst; i < rEnd; ++i, row = row + 1 == scene.rows ? 0 : row + 1) {
    if (row >= kMapRows) continue;
    const std::int32_t* cells = g_mapData[row];
    const float y = static_cast<float>(kCell * i - g_scrollY);
    int col = firstCol;
    for (int j = cFirst; j < cEnd; ++j, col = col + 1 == scene.columns ? 0 : col + 1) {
      if (col >= kMapColumns) continue;
      const int v = cells[col];
      if (v < 0 || v >= kTileCells) continue;
      plat::DrawPicture(static_cast<float>(kCell * j - g_scrollX), y, g_tilePics[v], true);
    }
  }
}

C_haikei::C_haikei() {
  name = "haikei";
  drawOrder = 3000;
}

void C_haikei::Restart() {
  shown = fadingOut = -1;
  fadeLeft = 0;
}

void C_haikei::drawPicture(int picture, int alpha) const {
  if (alpha < kOpaque) plat::SetBlendMode(plat::Blend::Alpha, alpha);
  const int e = static_cast<int>(std::trunc(g_scrollX * kBgParallax));
  const int off = e % kBgW;
  for (double cx : kBgCopyX) {
    plat::DrawRotaPicture(static_cast<float>(cx - off), static_cast<float>(kBgCentreY), 1.0f, 0.0f,
                          g_bgPics[picture], true);
  }
  if (alpha < kOpaque) plat::SetBlendMode(plat::Blend::None, 0);
}

void C_haikei::draw() {
  const SceneDef& scene = CurrentScene();
  plat::FillBox(-1, -1, plat::kScreenW + 1, plat::kScreenH + 1, scene.fillColour);
  const int zoned =
      BackdropAt(static_cast<int>(std::floor((g_scrollX + plat::kScreenW / 2) / kCell)));
  if (zoned < 0) {
    if (scene.bgPicture < 0 || scene.bgPicture >= kBgCells) return;
    drawPicture(scene.bgPicture, kOpaque);
    return;
  }
  if (shown < 0) {
    shown = zoned;
  } else if (zoned != shown) {
    // Turning back in mid-fade fades back from what is on screen now.
    const bool back = fadeLeft > 0 && zoned == fadingOut;
    fadeLeft = back ? kBackdropFade - fadeLeft : kBackdropFade;
    fadingOut = shown;
    shown = zoned;
  }
  if (fadeLeft <= 0) {
    drawPicture(shown, kOpaque);
    return;
  }
  drawPicture(fadingOut, kOpaque);
  drawPicture(shown, kOpaque * (kBackdropFade - fadeLeft) / kBackdropFade);
  --fadeLeft;
}
