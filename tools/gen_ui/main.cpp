// qm-gen-ui <dataDir> <previewDir>: draws the interface picture sheets into
// <dataDir>/gazo/, the desktop icons into <dataDir>/icons/ and a numbered
// contact sheet of each sheet into <previewDir>.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "mockups.h"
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
    {"選択.png", "ui_select.png", gen::BuildSelectSheet, 1.0},
    {"よこなが.png", "ui_wide.png", gen::BuildWideSheet, 0.5},
    {"立ち絵.png", "ui_portraits.png", gen::BuildPortraitSheet, 0.4},
    {"キーコンフィグ.png", "ui_keyconfig.png", gen::BuildKeyConfigSheet, 1.0},
    {"icon.png", "ui_icon.png", gen::BuildIcon, 4.0},
    {"latin.png", "ui_latin.png", gen::BuildLatinSheet, 2.0},
    {"select_en.png", "ui_select_en.png", gen::BuildSelectSheetEn, 1.0},
    {"kconf_en.png", "ui_keyconfig_en.png", gen::BuildKeyConfigSheetEn, 1.0},
};

bool MakeDir(const std::string& path) {
  return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

}  // namespace

std::string gen::TableText(const char* key, Lang lang) {
  const char* text = FindText(key, lang);
  if (text == nullptr) {
    std::fprintf(stderr, "qm-gen-ui: no text %s in the %s table\n", key,
                 lang == Lang::Ja ? "Japanese" : "English");
    std::exit(1);
  }
  return text;
}

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: qm-gen-ui <dataDir> <previewDir>\n");
    return 2;
  }
  const std::string gazo = std::string(argv[1]) + "/gazo";
  // The data folder is created before its gazo subfolder because mkdir makes one level at a time;
  // an existing folder counts as success.
  const std::string preview = argv[2];
  if (!MakeDir(argv[1]) || !MakeDir(gazo) || !MakeDir(preview)) {
    std::fprintf(stderr, "qm-gen-ui: cannot create the output folders\n");
    return 1;
  }
  // Both faces are loaded before any builder runs, since the builders draw their labels and glyphs
  // with them.
  if (!gen::LoadFont(QM_UI_FONT) || !gen::LoadLatinFont(QM_UI_LATIN_FONT)) {
    std::fprintf(stderr, "qm-gen-ui: cannot load %s or %s\n", QM_UI_FONT, QM_UI_LATIN_FONT);
    return 1;
  }
  // Each built sheet is kept here until the end of the run, because the screen previews read five
  // of them after every file is written.
  std::map<std::string, std::unique_ptr<gen::Sheet>> built;
  for (const SheetJob& job : kJobs) {
    // Indexing by file name inserts an empty slot and hands back a reference to it, so the
    // builder's result is stored straight into the map.
    std::unique_ptr<gen::Sheet>& sheet = built[job.file];
    sheet = job.build();
    // A builder returns null when it cannot give its sheet (the Latin sheet does so on a width
    // mismatch), and the run ends with status 1 before writing that file.
    if (!sheet) return 1;
    if (!sheet->WritePng(gazo + "/" + job.file) ||
        !gen::WriteContactSheet(*sheet, job.previewScale, preview + "/" + job.preview)) {
      std::fprintf(stderr, "qm-gen-ui: cannot write %s\n", job.file);
      return 1;
    }
  }
  // The desktop's icons, installed into the hicolor theme, not with the game's data.
  const std::string icons = std::string(argv[1]) + "/icons";
  if (!MakeDir(icons)) {
    std::fprintf(stderr, "qm-gen-ui: cannot create %s\n", icons.c_str());
    return 1;
  }
  // Each desktop size is drawn afresh from the 32-unit picture and written as "<size>.png"; the
  // temporary sheet is released once written.
  for (int size : gen::kDesktopIconSizes) {
    const std::string path = icons + "/" + std::to_string(size) + ".png";
    if (!gen::BuildIconOfSize(size)->WritePng(path)) {
      std::fprintf(stderr, "qm-gen-ui: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  // These lookups must use exactly the file names in kJobs; the order fills the struct's fields
  // glyphs, select, wide, portraits, keyConfig.
  const gen::Sheets all{built["文字.png"].get(), built["選択.png"].get(), built["よこなが.png"].get(),
                        built["立ち絵.png"].get(), built["キーコンフィグ.png"].get()};
  if (!gen::WriteMockups(all, preview)) {
    std::fprintf(stderr, "qm-gen-ui: cannot write the screen previews\n");
    return 1;
  }
  return 0;
}
