// qm-stage-preview <stage.tmx> <gazoDir> <outDir>: writes markers.png (the
// marker tileset the stage source shows in Tiled), preview-sky.png and the
// preview maps preview-stage.tmx (the whole stage) and preview-zone1..3.tmx (one
// per pursuer zone) into <outDir>; the build renders them with tmxrasterizer.
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "markers.h"
#include "preview_map.h"
#include "stage.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSheetColumns = 60;
constexpr int kTile = 32;

// Which cells of the tile sheet hold any picture: a value whose cell is empty
// is shown by its marker instead.
bool ReadTilePictures(const std::string& path, std::vector<bool>* out) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return false;
  }
  cairo_surface_flush(s);
  const unsigned char* px = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  out->assign(levelc::kTileSheetCells, false);
  for (int cell = 0; cell < levelc::kTileSheetCells; ++cell) {
    const int x0 = cell % kSheetColumns * kTile, y0 = cell / kSheetColumns * kTile;
    for (int y = y0; y < y0 + kTile && y < h && !(*out)[cell]; ++y)
      for (int x = x0; x < x0 + kTile && x < w; ++x)
        if (px[y * stride + x * 4 + 3] != 0) {  // ARGB32 alpha, little-endian
          (*out)[cell] = true;
          break;
        }
  }
  cairo_surface_destroy(s);
  return true;
}

// One tile of the stage scene's fill colour (128, 255, 255), behind everything.
bool WriteSkyTile(const std::string& path) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kTile, kTile);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 128 / 255.0, 1.0, 1.0);
  cairo_paint(cr);
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

bool WriteText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: qm-stage-preview <stage.tmx> <gazoDir> <outDir>\n");
    return 2;
  }
  const fs::path outDir = fs::absolute(argv[3]);
  fs::create_directories(outDir);
  const fs::path markers = outDir / "markers.png";
  if (!levelc::WriteMarkerSheet(markers.string())) {
    std::fprintf(stderr, "%s: cannot be written\n", markers.c_str());
    return 1;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  levelc::Stage stage;
  std::string error;
  if (!in || !levelc::ReadStage(text.str(), levelc::Shape{}, &stage, &error)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], in ? error.c_str() : "cannot be read");
    return 1;
  }
  levelc::PreviewInputs inputs;
  inputs.gazoDir = fs::absolute(argv[2]).string();
  inputs.markerPath = markers.string();
  inputs.skyPath = (outDir / "preview-sky.png").string();
  if (!WriteSkyTile(inputs.skyPath)) {
    std::fprintf(stderr, "%s: cannot be written\n", inputs.skyPath.c_str());
    return 1;
  }
  const std::string sheet = inputs.gazoDir + "/マップ.png";
  if (!ReadTilePictures(sheet, &inputs.tileHasPicture)) {
    std::fprintf(stderr, "%s: cannot be read\n", sheet.c_str());
    return 1;
  }
  // The whole stage is rendered small, so its marks are written large.
  levelc::PreviewSpec whole{0, stage.columns, 120, 32};
  bool ok = WriteText(outDir / "preview-stage.tmx", levelc::PreviewTmx(stage, inputs, whole));
  int n = 1;
  for (const levelc::Zone& z : levelc::kZones) {
    levelc::PreviewSpec strip{z.first, z.last + 1, 20, 8};
    ok = ok && WriteText(outDir / ("preview-zone" + std::to_string(n++) + ".tmx"),
                         levelc::PreviewTmx(stage, inputs, strip));
  }
  if (!ok) {
    std::fprintf(stderr, "%s: preview maps cannot be written\n", outDir.c_str());
    return 1;
  }
  return 0;
}
