#include "tools/sim/script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>
#include <string_view>

namespace sim {
namespace {

struct NamedKey {
  const char* name;
  int code;
};
// DirectInput codes of the named keys; letters and digits are derived below.
constexpr NamedKey kNamedKeys[] = {
    {"ESC", 1},     {"ESCAPE", 1},     {"SPACE", 57},   {"ENTER", 28},  {"RETURN", 28},
    {"TAB", 15},    {"BACKSPACE", 14}, {"LSHIFT", 42},  {"RSHIFT", 54}, {"LCTRL", 29},
    {"RCTRL", 157}, {"LALT", 56},      {"RALT", 184},   {"UP", 200},    {"DOWN", 208},
    {"LEFT", 203},  {"RIGHT", 205},    {"HOME", 199},   {"END", 207},   {"PGUP", 201},
    {"PGDN", 209},  {"INSERT", 210},   {"DELETE", 211}, {"F11", 87},    {"F12", 88},
};
constexpr const char* kLetterRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
constexpr int kLetterRowStart[] = {16, 30, 44};

bool ParseInt(const std::string& s, int* out) {
  int v = 0;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  if (ec != std::errc() || p != end || s.empty()) return false;
  *out = v;
  return true;
}

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// "--name value" or "--name=value".
bool TakeValue(const std::vector<std::string>& args, size_t* i, const std::string& inlineValue,
               bool hasInline, std::string* value, std::string* error) {
  if (hasInline) {
    *value = inlineValue;
    return true;
  }
  if (*i + 1 >= args.size()) {
    *error = "option " + args[*i] + " needs a value";
    return false;
  }
  *value = args[++*i];
  return true;
}

bool ParseSetting(const std::string& v, Setting* out, std::string* error) {
  const size_t eq = v.find('=');
  std::string name = v.substr(0, eq);
  if (name.rfind("g_", 0) != 0) name = "g_" + name;
  const bool known = std::any_of(std::begin(kSettableGlobals), std::end(kSettableGlobals),
                                 [&](const char* g) { return name == g; });
  if (eq == std::string::npos || !known) {
    *error =
        "--set wants NAME=INT with NAME one of life, timeLeft, destroyCount, exitBit, bestScore: " +
        v;
    return false;
  }
  if (!ParseInt(v.substr(eq + 1), &out->value)) {
    *error = "--set value is not an integer: " + v;
    return false;
  }
  out->name = name;
  return true;
}

bool ParseShot(const std::string& v, Shot* out, std::string* error) {
  const size_t colon = v.find(':');
  if (colon == std::string::npos || !ParseInt(v.substr(0, colon), &out->frame) || out->frame < 1 ||
      colon + 1 >= v.size()) {
    *error = "--shot wants N:FILE.png with N >= 1: " + v;
    return false;
  }
  out->path = v.substr(colon + 1);
  return true;
}

}  // namespace

const char* const kSettableGlobals[5] = {"g_life", "g_timeLeft", "g_destroyCount", "g_exitBit",
                                         "g_bestScore"};

const char* Usage() {
  return "usage: quillomere-sim [--data DIR] [--save DIR] [--frames N] [--scene ROW]\n"
         "                      [--level ROW=FILE]... [--set NAME=INT]... [--input FILE] [--shot "
         "N:FILE.png]...\n"
         "                      [--trace FILE] [--trace-objects] [--steer]\n"
         "--steer reads one line of inputs per frame from stdin (as an input-script line\n"
         "without its frame range; an empty line presses nothing) and answers each with\n"
         "its trace line on stdout, so a program can play the game. The line \"fork\"\n"
         "keeps the current frame in a waiting parent and plays on in a child (answer\n"
         "\"forked\"); the child's \"exit\" returns to the kept frame (answer \"resumed\").\n";
}

bool ParseArgs(const std::vector<std::string>& args, Options* out, std::string* error) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const size_t eq = a.rfind("--", 0) == 0 ? a.find('=') : std::string::npos;
    const std::string name = a.substr(0, eq);
    const bool hasInline = eq != std::string::npos;
    const std::string inlineValue = hasInline ? a.substr(eq + 1) : "";
    std::string v;
    auto value = [&] { return TakeValue(args, &i, inlineValue, hasInline, &v, error); };

    const bool flag =
        name == "--help" || name == "-h" || name == "--trace-objects" || name == "--steer";
    if (flag && hasInline) {
      *error = name + " takes no value";
      return false;
    }
    if (name == "--help" || name == "-h") {
      o.help = true;
    } else if (name == "--trace-objects") {
      o.traceObjects = true;
    } else if (name == "--steer") {
      o.steer = true;
    } else if (name == "--data") {
      if (!value()) return false;
      o.dataDir = v;
    } else if (name == "--save") {
      if (!value()) return false;
      o.saveDir = v;
    } else if (name == "--input") {
      if (!value()) return false;
      o.inputPath = v;
    } else if (name == "--trace") {
      if (!value()) return false;
      o.tracePath = v;
    } else if (name == "--frames" || name == "--scene") {
      if (!value()) return false;
      int n = 0;
      if (!ParseInt(v, &n) || n < 0) {
        *error = name + " wants a whole number >= 0: " + v;
        return false;
      }
      (name == "--frames" ? o.frames : o.scene) = n;
    } else if (name == "--level") {
      if (!value()) return false;
      const size_t at = v.find('=');
      LevelFile lf;
      if (at == std::string::npos || !ParseInt(v.substr(0, at), &lf.row) || lf.row < 0 ||
          at + 1 >= v.size()) {
        *error = "--level wants ROW=FILE: " + v;
        return false;
      }
      lf.path = v.substr(at + 1);
      o.levels.push_back(lf);
    } else if (name == "--set") {
      Setting s;
      if (!value() || !ParseSetting(v, &s, error)) return false;
      o.settings.push_back(s);
    } else if (name == "--shot") {
      Shot s;
      if (!value() || !ParseShot(v, &s, error)) return false;
      o.shots.push_back(s);
    } else {
      *error = "unknown argument: " + a;
      return false;
    }
  }
  *out = std::move(o);
  return true;
}

int KeyCodeOfName(const std::string& raw) {
  const std::string name = Upper(raw);
  for (const NamedKey& k : kNamedKeys) {
    if (name == k.name) return k.code;
  }
  if (name.size() == 1) {
    const char c = name[0];
    if (c >= '1' && c <= '9') return 2 + (c - '1');
    if (c == '0') return 11;
    for (int row = 0; row < 3; ++row) {
      const size_t at = std::string_view(kLetterRows[row]).find(c);
      if (at != std::string_view::npos) return kLetterRowStart[row] + static_cast<int>(at);
    }
  }
  if (name.size() >= 2 && name[0] == 'F') {
    int n = 0;
    if (ParseInt(name.substr(1), &n) && n >= 1 && n <= 10) return 58 + n;
  }
  return -1;
}

bool InputScript::Parse(const std::string& text, std::string* error) {
  std::vector<Line> lines;
  std::istringstream in(text);
  std::string raw;
  for (int number = 1; std::getline(in, raw); ++number) {
    raw = raw.substr(0, raw.find('#'));
    std::istringstream words(raw);
    std::string range;
    if (!(words >> range)) continue;  // blank or comment only
    const std::string where = "line " + std::to_string(number) + ": ";
    Line line;
    const size_t dash = range.find('-');
    const bool okFirst = ParseInt(range.substr(0, dash), &line.first);
    line.last = line.first;
    const bool okLast = dash == std::string::npos || ParseInt(range.substr(dash + 1), &line.last);
    if (!okFirst || !okLast || line.first < 1 || line.last < line.first) {
      *error = where + "bad frame range '" + range + "' (want FIRST or FIRST-LAST, from 1)";
      return false;
    }
    std::string word;
    int inputs = 0;
    for (; words >> word; ++inputs) {
      const std::string lower = Lower(word);
      int n = 0;
      if (lower == "click") {
        line.click = true;
      } else if (lower.rfind("key:", 0) == 0 && ParseInt(word.substr(4), &n) && n >= 0 &&
                 n <= 255) {
        line.keys.push_back(n);
      } else if (lower.rfind("pad:", 0) == 0 && ParseInt(word.substr(4), &n) && n >= 0 && n <= 31) {
        line.pad |= static_cast<int>(1u << n);
      } else if (lower.rfind("mouse:", 0) == 0) {
        const std::string xy = word.substr(6);
        const size_t comma = xy.find(',');
        if (comma == std::string::npos || !ParseInt(xy.substr(0, comma), &line.mouseX) ||
            !ParseInt(xy.substr(comma + 1), &line.mouseY)) {
          *error = where + "bad mouse position '" + word + "' (want mouse:X,Y)";
          return false;
        }
        line.hasMouse = true;
      } else if ((n = KeyCodeOfName(word)) >= 0) {
        line.keys.push_back(n);
      } else {
        *error = where + "unknown input '" + word + "'";
        return false;
      }
    }
    if (inputs == 0) {
      *error = where + "frame range without any input";
      return false;
    }
    lines.push_back(std::move(line));
  }
  lines_ = std::move(lines);
  return true;
}

FrameInput InputScript::At(int frame) const {
  FrameInput in;
  int mouseFrom = 0;
  for (const Line& l : lines_) {
    if (l.hasMouse && l.first <= frame && l.first >= mouseFrom) {
      mouseFrom = l.first;
      in.mouseX = l.mouseX;
      in.mouseY = l.mouseY;
    }
    if (frame < l.first || frame > l.last) continue;
    for (int k : l.keys) in.keys[k] = 1;
    in.pad |= l.pad;
    if (l.click) in.buttons |= 1;
  }
  return in;
}

}  // namespace sim
