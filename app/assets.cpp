/*
 * Fills the global handle tables of picture sheets, sound effects and music tracks from files
 * under the data root. LoadAssetTables walks kSheets in order and cuts each image into cells with
 * plat::LoadDivPicture. It then loads every effect and every track, and tags each track with the
 * Music group. PrefetchAssetFiles queues the same paths beforehand, so the loads can take results
 * that are already decoded. Paths are written in UTF-8 and converted to the game's encoding before
 * DataPath sees them, and a file that fails is reported once on stderr.
 */
#include "app/assets.h"

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "app/paths.h"
#include "app/text.h"
#include "platform/audio.h"
#include "platform/encoding.h"
#include "platform/prefetch.h"
#include "platform/video.h"

int g_tilePics[kTileCells];
int g_bgPics[kBgCells];
int g_bgPics2[kBgCells];
int g_charaPics[kCharaCells];
int g_charaPicsMirror[kCharaCells];
int g_itemPics[kItemCells];
int g_itemPicsMirror[kItemCells];
int g_selectPics[kSelectCells];
int g_glyphPics[kGlyphCells];
int g_hugePics[kHugeCells];
int g_hugePicsMirror[kHugeCells];
int g_widePics[kWideCells];
int g_portraitPics[kPortraitCells];
int g_kconfPics[kKconfCells];
int g_latinPics[kLatinCells];
int g_selectPicsEn[kSelectCells];
int g_kconfPicsEn[kKconfCells];
int g_notePicsEn[kNoteCells];
int g_se[kSeCount];
int g_music[kMusicCount];
// -1 means no track is playing; StopMusic tests for exactly this value.
int g_curMusic = -1;

namespace {

// One row of the sheet table: the handle table to fill, the image, and how to cut it into `cells`
// pieces of cellW×cellH on a cols×rows grid, plain or mirrored; the character sheet, for example,
// gives 16×10 = 160 cells of 96×96.
struct SheetLoad {
  int* table;
  const char* file;  // UTF-8 here; converted to the game's encoding on load
  int cells, cols, rows, cellW, cellH;
  bool mirrored;
};

// Load order is fixed: each mirrored table right after its plain one.
const SheetLoad kSheets[] = {
    {g_tilePics, "./gazo/マップ.png", kTileCells, 60, 60, 32, 32, false},
    {g_bgPics, "./gazo/背景.png", kBgCells, 4, 5, 512, 448, false},
    {g_bgPics2, "./gazo/背景.png", kBgCells, 4, 5, 512, 448, false},
    {g_charaPics, "./gazo/キャラ.png", kCharaCells, 16, 10, 96, 96, false},
    {g_charaPicsMirror, "./gazo/キャラ.png", kCharaCells, 16, 10, 96, 96, true},
    {g_itemPics, "./gazo/小物.png", kItemCells, 16, 12, 32, 32, false},
    {g_itemPicsMirror, "./gazo/小物.png", kItemCells, 16, 12, 32, 32, true},
    {g_selectPics, "./gazo/選択.png", kSelectCells, 4, 6, 256, 128, false},
    {g_glyphPics, "./gazo/文字.png", kGlyphCells, 30, 20, 36, 32, false},
    {g_hugePics, "./gazo/巨大.png", kHugeCells, 5, 3, 320, 320, false},
    {g_hugePicsMirror, "./gazo/巨大.png", kHugeCells, 5, 3, 320, 320, true},
    {g_widePics, "./gazo/よこなが.png", kWideCells, 4, 4, 512, 192, false},
    {g_portraitPics, "./gazo/立ち絵.png", kPortraitCells, 8, 5, 320, 480, false},
    {g_kconfPics, "./gazo/キーコンフィグ.png", kKconfCells, 4, 3, 260, 356, false},
    // Added last, so the handles of the sheets above stay what they were.
    {g_latinPics, "./gazo/latin.png", kLatinCells, 16, 6, 32, 32, false},
    {g_selectPicsEn, "./gazo/select_en.png", kSelectCells, 4, 6, 256, 128, false},
    {g_kconfPicsEn, "./gazo/kconf_en.png", kKconfCells, 4, 3, 260, 356, false},
    {g_notePicsEn, "./gazo/notes_en.png", kNoteCells, 1, 4, 512, 48, false},
};

// The position of a name is the effect number PlaySe takes; each name is relative to ./oto/se/
// (see EffectPath). The array is sized by kSeCount, so a name added here needs kSeCount raised to
// compile.
const char* const kSeFiles[kSeCount] = {
    "janp.wav", "zisinm.wav", "ttaih.wav", "SE_nazotoki.wav", "SE_ピストル.wav", "nbaku.wav",
    "hanm.wav", "sens.wav", "zsub.wav", "znag.wav", "bnke.wav", "SE_ホムーラン.wav", "tfaua.wav",
    "sityu.wav", "SE_入水.wav", "tosin.wav", "tomar.wav", "damet.wav", "simu.wav", "erab.wav",
    "aito.wav", "1up.wav", "nnage.wav", "tbaat.wav", "jkot.wav", "itam.wav", "car.wav",
    "dametk.wav", "tzisi.wav", "tdamage.wav", "gotpa.wav", "buuk.wav", "mawa.wav", "SE_火.wav",
    "SE_雷.wav", "SE_boyon.wav", "SE_Win.wav", "gong.wav", "gong2.wav", "tarid.wav",
    "SE_Kansei.wav", "SE_Hyosi.wav", "SE_落ちる.wav", "SE_ミサイル.wav", "SE_箱破壊.wav",
    "nato.wav", "SE_TWin.wav", "SE_Tmake.wav", "SE_ターン.wav", "maszu.wav", "buya.wav",
    "SE_太鼓.wav", "SE_笛.wav", "SE_雀1.wav", "SE_雀2.wav", "SE_雀3.wav", "swich.wav",
    "SE_HWin.wav", "SE_Lose.wav", "SE_ド.wav", "SE_ソ.wav", "skor.wav", "SE_ベル.wav",
    "SE_さかな.wav", "SE_あつい.wav", "SE_風.wav", "qwap.wav", "tksWin.wav", "tksmake.wav",
    "SE_セリ大.wav", "rasubosumae.wav", "yoke.wav", "denwa.wav",
    // Added last, so the numbers of the effects above stay what they were.
    "kettei.wav", "modoru.wav"};

// Unlike the effect names, these carry their ./oto/ folder themselves and go to GamePath as they
// are.
const char* const kMusicFiles[kMusicCount] = {
    "./oto/fallinlove_milk.mp3", "./oto/loop_33.wav",  "./oto/loop_42.wav",
    "./oto/loop_56.wav",         "./oto/loop_85.wav",  "./oto/loop_86.wav",
    "./oto/loop_90.wav",         "./oto/loop_142.wav", "./oto/loop_44.wav"};

// Converts before DataPath is applied, so DataPath always receives the relative part in the game's
// encoding.
std::string GamePath(const std::string& utf8Path) {
  return DataPath(plat::Utf8ToCp932(utf8Path));
}

// `index` is not checked here; every caller passes 0..kSeCount-1.
std::string EffectPath(int index) {
  return GamePath(std::string("./oto/se/") + kSeFiles[index]);
}

}  // namespace

// Builds the paths in the same order and form as LoadAssetTables, one entry per sheet row, so a
// file shared by two rows (a plain table and its mirror) is listed twice.
void PrefetchAssetFiles() {
  std::vector<std::string> pictures, sounds;
  for (const SheetLoad& s : kSheets) pictures.push_back(GamePath(s.file));
  for (int i = 0; i < kSeCount; ++i) sounds.push_back(EffectPath(i));
  for (const char* file : kMusicFiles) sounds.push_back(GamePath(file));
  plat::PrefetchPictures(pictures);
  plat::PrefetchSounds(sounds);
}

namespace {

// One line for each file that failed, however many tables load it; the game
// goes on with what it has.
void ReportFailedLoad(const char* what, const std::string& path) {
  // Lives for the whole process and is keyed by the converted path, so a file is reported once
  // even across repeated LoadAssetTables calls.
  static std::set<std::string> told;
  if (!told.insert(path).second) return;
  // Converted back to UTF-8 so the message reads correctly in a UTF-8 terminal.
  std::fprintf(stderr, "quillomere: cannot load the %s %s\n", what,
               plat::Cp932ToUtf8(path).c_str());
}

// A negative handle is the failure signal; it is returned unchanged, so the failed slot in g_se or
// g_music holds it.
int LoadSoundFile(const std::string& path) {
  const int handle = plat::LoadSound(path);
  if (handle < 0) ReportFailedLoad("sound", path);
  return handle;
}

}  // namespace

void LoadAssetTables() {
  PrefetchAssetFiles();  // no-op for files already queued
  for (const SheetLoad& s : kSheets) {
    const std::string path = GamePath(s.file);
    if (!plat::LoadDivPicture(path, s.cells, s.cols, s.rows, s.cellW, s.cellH, s.table,
                              s.mirrored)) {
      ReportFailedLoad("picture", path);
    }
  }
  // Effect i goes into g_se[i], which keeps the numbering of kSeFiles.
  for (int i = 0; i < kSeCount; ++i) g_se[i] = LoadSoundFile(EffectPath(i));
  for (int i = 0; i < kMusicCount; ++i) {
    g_music[i] = LoadSoundFile(GamePath(kMusicFiles[i]));
    plat::SetSoundGroup(g_music[i], plat::SoundGroup::Music);
  }
  // Every handle was just replaced, so nothing counts as playing until a scene starts a track.
  g_curMusic = -1;
}

// Any language other than Ja gets the English sheet; KconfPics below picks its sheet the same way.
const int* SelectPics() {
  return g_lang == Lang::Ja ? g_selectPics : g_selectPicsEn;
}

const int* KconfPics() {
  return g_lang == Lang::Ja ? g_kconfPics : g_kconfPicsEn;
}

void PlaySe(int volume, int index) {
  // An index outside 0..kSeCount-1 is ignored without a sound.
  if (index < 0 || index >= kSeCount) return;
  // The volume stays on the handle, so it is set again on every play.
  plat::SetSoundVolume(g_se[index], volume);
  plat::PlaySound(g_se[index], plat::Play::Once, true);
}

void StopMusic() {
  // g_curMusic is left as it is, so a later call stops the same handle again.
  if (g_curMusic != -1) plat::StopSound(g_curMusic);
}
