// qm-gen-ui <dataDir> <previewDir>: draws the interface picture sheets into
// <dataDir>/gazo/ and a numbered contact sheet of each into <previewDir>.
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "sheets.h"

namespace {

struct SheetJob {
  const char* file;     // name under gazo/, UTF-8 on disk
  const char* preview;  // contact sheet name
  std::unique_ptr<gen::Sheet> (*build)();
  double previewScale;
};

const SheetJob kJobs[] = {
    {"文字.png", "ui_glyphs.png", gen::BuildGlyphSheet, 1.0},
};

bool MakeDir(const std::string& path) {
  return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: qm-gen-ui <dataDir> <previewDir>\n");
    return 2;
  }
  const std::string gazo = std::string(argv[1]) + "/gazo";
  const std::string preview = argv[2];
  if (!MakeDir(argv[1]) || !MakeDir(gazo) || !MakeDir(preview)) {
    std::fprintf(stderr, "qm-gen-ui: cannot create the output folders\n");
    return 1;
  }
  if (!gen::LoadFont(QM_UI_FONT)) {
    std::fprintf(stderr, "qm-gen-ui: cannot load %s\n", QM_UI_FONT);
    return 1;
  }
  for (const SheetJob& job : kJobs) {
    std::unique_ptr<gen::Sheet> sheet = job.build();
    if (!sheet->WritePng(gazo + "/" + job.file) ||
        !gen::WriteContactSheet(*sheet, job.previewScale, preview + "/" + job.preview)) {
      std::fprintf(stderr, "qm-gen-ui: cannot write %s\n", job.file);
      return 1;
    }
  }
  return 0;
}
