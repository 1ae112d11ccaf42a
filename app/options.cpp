#include "app/options.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "app/paths.h"
#include "platform/audio.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/video.h"
#include "platform/window.h"

Options g_options;

namespace {

struct OptionsFileTable {
  const char* file = "options.txt";
  int maxWindowScale = 16;  // beyond any desktop; a larger number is a damaged file
  int defaultScaleCap = 3;  // the first window is never larger than this on its own
};
constexpr OptionsFileTable kFile;

// One line of the file: its name and where its value lives.
struct Field {
  const char* name;
  int Options::*number;  // or null for a yes/no field
  bool Options::*flag;
  int lo, hi;
  int step = 1;  // the values from lo that the field takes
};
const Field kFields[] = {
    {"music", &Options::musicVolume, nullptr, 0, kMaxVolume},
    {"effects", &Options::effectsVolume, nullptr, 0, kMaxVolume},
    {"window", &Options::windowScale, nullptr, 0, kFile.maxWindowScale},
    {"fullscreen", nullptr, &Options::fullscreen, 0, 1},
    {"sync", nullptr, &Options::displaySync, 0, 1},
    {"warning", nullptr, &Options::pursuerWarning, 0, 1},
    {"speed", &Options::gameSpeed, nullptr, kGameSpeedMin, kGameSpeedFull, kGameSpeedStep},
    {"holddash", nullptr, &Options::holdToDash, 0, 1},
    {"whole", nullptr, &Options::wholeMultiples, 0, 1},
};

bool ParseSmallInt(const std::string& s, int lo, int hi, int step, int* out) {
  if (s.empty() || s.size() > 3) return false;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v < lo || v > hi || (v - lo) % step != 0) return false;
  *out = v;
  return true;
}

// The file as a player can find it: with its whole folder, even when the game
// names it relative to the folder it runs in.
std::string FileName() {
  const std::filesystem::path rel(plat::Cp932ToUtf8(SavePath(kFile.file)));
  std::error_code ec;
  const std::filesystem::path whole = std::filesystem::absolute(rel, ec);
  return (ec ? rel : whole.lexically_normal()).string();
}

// "line 3", "lines 3 and 5", "lines 2, 3 and 7".
std::string LineList(const std::vector<int>& lines) {
  std::string s = lines.size() == 1 ? "line " : "lines ";
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) s += i + 1 == lines.size() ? " and " : ", ";
    s += std::to_string(lines[i]);
  }
  return s;
}

// One `name=value` line into `o`; false for anything this file never holds.
bool ReadLine(const std::string& line, Options* o, bool* sawLanguage) {
  const size_t eq = line.find('=');
  if (eq == std::string::npos) return false;
  const std::string name = line.substr(0, eq), value = line.substr(eq + 1);
  if (name == "language") {
    if (value != "ja" && value != "en") return false;
    o->language = value == "ja" ? Lang::Ja : Lang::En;
    *sawLanguage = true;
    return true;
  }
  for (const Field& f : kFields) {
    if (name != f.name) continue;
    int v = 0;
    if (!ParseSmallInt(value, f.lo, f.hi, f.step, &v)) return false;
    if (f.number)
      o->*f.number = v;
    else
      o->*f.flag = v != 0;
    return true;
  }
  return false;
}

}  // namespace

Lang LocaleLanguage() {
  // The first of these that is set decides, as the C library's own lookup does.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v && *v) return (v[0] == 'j' && v[1] == 'a') ? Lang::Ja : Lang::En;
  }
  return Lang::En;
}

bool ParseOptions(const std::string& text, Options* out, std::string* error) {
  Options o;
  bool sawLanguage = false;
  std::vector<int> bad;
  size_t start = 0;
  int number = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    // A bad line costs only its own setting: the others keep what the player chose.
    if (!ReadLine(line, &o, &sawLanguage)) bad.push_back(number);
  }
  if (!sawLanguage) o.language = LocaleLanguage();
  *out = o;
  if (bad.empty()) return true;
  *error = LineList(bad) + (bad.size() == 1 ? " is" : " are") + " not a known name=value";
  return false;
}

std::string OptionsText(const Options& o) {
  std::string s;
  for (const Field& f : kFields) {
    const int v = f.number ? o.*f.number : (o.*f.flag ? 1 : 0);
    s += std::string(f.name) + "=" + std::to_string(v) + "\n";
  }
  s += std::string("language=") + (o.language == Lang::Ja ? "ja" : "en") + "\n";
  return s;
}

void LoadOptions(std::string* message) {
  std::string text, error, said;
  if (!plat::ReadWholeFile(SavePath(kFile.file), &text)) {
    g_options = Options{};
    g_options.language = LocaleLanguage();
    said = "quillomere: no options file " + FileName() + " yet; using the defaults\n";
  } else if (!ParseOptions(text, &g_options, &error)) {
    said = "quillomere: options file " + FileName() + " is damaged (" + error +
           "); the other lines are kept, the defaults used for the rest\n";
  }
  if (message)
    *message = said;
  else
    std::fputs(said.c_str(), stderr);
}

bool SaveOptions() {
  if (plat::WriteFileAtomic(SavePathForWrite(kFile.file), OptionsText(g_options))) return true;
  std::fprintf(stderr, "quillomere: cannot write the options file %s\n", FileName().c_str());
  return false;
}

int OpeningWindowScale(const Options& o, int desktopMax) {
  const int cap = o.windowScale > 0 ? o.windowScale : kFile.defaultScaleCap;
  return cap < desktopMax ? cap : desktopMax;
}

void ApplyOptions() {
  g_lang = g_options.language;
  plat::SetGroupVolume(plat::SoundGroup::Music, g_options.musicVolume, kMaxVolume);
  plat::SetGroupVolume(plat::SoundGroup::Effects, g_options.effectsVolume, kMaxVolume);
  plat::WindowMode mode;
  mode.scale = OpeningWindowScale(g_options, MaxWindowScale());
  mode.fullscreen = g_options.fullscreen;
  plat::SetWindowMode(mode);
  plat::SetPresentSync(g_options.displaySync);
}

int MaxWindowScale() {
  return plat::DesktopMaxScale();
}

bool RememberWindowMode(const plat::WindowMode& now) {
  Options o = g_options;
  o.fullscreen = now.fullscreen;
  // A fullscreen window's size says nothing of the size it had before.
  if (!now.fullscreen) o.windowScale = now.scale;
  if (o.fullscreen == g_options.fullscreen && o.windowScale == g_options.windowScale) return false;
  g_options = o;
  SaveOptions();
  return true;
}
