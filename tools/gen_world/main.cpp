// qm-gen-world <dataDir> <previewDir>: draws the world picture sheets into
// <dataDir>/gazo and a contact sheet per file into <previewDir>.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "draw.h"
#include "sheets.h"

namespace {

// One output picture: a grid of cols x rows cells, each cw x ch pixels, plus the function that
// fills it. scale and perRow are handed to WriteContactSheet for its preview.
struct SheetJob {
  const char* file;     // UTF-8 name inside gazo/
  const char* preview;  // contact sheet name
  int cols, rows, cw, ch;
  void (*draw)(const qmgen::Sheet&);
  double scale;
  int perRow;
};

const SheetJob kJobs[] = {
    {"キャラ.png", "chara.png", 16, 10, 96, 96, qmgen::DrawCharaSheet, 1.0, 10},
    {"小物.png", "items.png", 16, 12, 32, 32, qmgen::DrawItemSheet, 3.0, 12},
    {"巨大.png", "huge.png", 5, 3, 320, 320, qmgen::DrawHugeSheet, 0.5, 5},
    {"背景.png", "backgrounds.png", 4, 5, 512, 448, qmgen::DrawBackgroundSheet, 0.5, 4},
    {"マップ.png", "tiles.png", 60, 60, 32, 32, qmgen::DrawTileSheet, 2.0, 20},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: qm-gen-world <dataDir> <previewDir>\n");
    // A wrong argument count exits with status 2 before any directory is created.
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path gazo = fs::path(argv[1]) / "gazo";
  const fs::path preview = argv[2];
  fs::create_directories(gazo);
  fs::create_directories(preview);

  // These three stay null until the loop meets the job with the matching draw function. The demos
  // after the loop dereference them, so kJobs must keep the tile, background and huge jobs.
  const qmgen::Sheet* tiles = nullptr;
  const qmgen::Sheet* backgrounds = nullptr;
  const qmgen::Sheet* huge = nullptr;
  std::vector<qmgen::Sheet*> sheets;
  for (const SheetJob& job : kJobs) {
    // Sheets live on the heap and are kept in `sheets` because the demos read three of them after
    // the loop. All are deleted at the end.
    auto* sheet = new qmgen::Sheet(job.cols, job.rows, job.cw, job.ch);
    sheets.push_back(sheet);
    job.draw(*sheet);
    // u8path reads the name as UTF-8, so the Japanese file names convert correctly to the
    // platform's path encoding.
    sheet->Save((gazo / fs::u8path(job.file)).string());
    // The tile sheet is mostly empty: only its used cells go on the contact sheet.
    std::vector<int> used;
    // Scans all 60 x 60 = 3600 cells of the tile sheet. Every other job passes an empty list.
    if (job.draw == qmgen::DrawTileSheet)
      for (int i = 0; i < job.cols * job.rows; ++i)
        if (sheet->Used(i)) used.push_back(i);
    qmgen::WriteContactSheet(*sheet, (preview / job.preview).string(), job.scale, job.perRow, used);
    if (job.draw == qmgen::DrawTileSheet) tiles = sheet;
    if (job.draw == qmgen::DrawBackgroundSheet) backgrounds = sheet;
    if (job.draw == qmgen::DrawHugeSheet) huge = sheet;
  }
  qmgen::WriteTileDemo(*tiles, *backgrounds, (preview / "tiles_demo.png").string());
  qmgen::WriteZonesDemo(*tiles, *backgrounds, *huge, (preview / "zones_demo.png").string());
  for (qmgen::Sheet* s : sheets) delete s;
  return 0;
}
