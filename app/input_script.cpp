/*
 * Parses input scripts and answers what is held on a given frame. Each line is "FIRST[-LAST]"
 * followed by inputs, with '#' starting a comment. parse sorts the lines by first frame and
 * precomputes two running values over each prefix: the furthest last frame (reach_) and the latest
 * line with a mouse position (mouseLine_). at() binary-searches the lines that start by the frame
 * and walks back only while reach_ still covers it. KeyCodeOfName and ScriptKeyName translate
 * between key names and DirectInput codes for parse and for the recorder.
 */
#include "app/input_script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sstream>
#include <string_view>

namespace {

struct NamedKey {
  const char* name;
  int code;
};
// DirectInput codes of the named keys; letters, digits and F1-F10 are derived
// below. The first name of a code is the one a recording writes.
constexpr NamedKey kNamedKeys[] = {
    {"ESC", 1},     {"ESCAPE", 1},     {"SPACE", 57},   {"ENTER", 28},  {"RETURN", 28},
    {"TAB", 15},    {"BACKSPACE", 14}, {"LSHIFT", 42},  {"RSHIFT", 54}, {"LCTRL", 29},
    {"RCTRL", 157}, {"LALT", 56},      {"RALT", 184},   {"UP", 200},    {"DOWN", 208},
    {"LEFT", 203},  {"RIGHT", 205},    {"HOME", 199},   {"END", 207},   {"PGUP", 201},
    {"PGDN", 209},  {"INSERT", 210},   {"DELETE", 211}, {"F11", 87},    {"F12", 88},
};
// Letters follow the keyboard rows: code = start of row + index in row, so 'S' (row 2, index 1)
// gives 30 + 1 = 31, the same as KEY_S.
constexpr const char* kLetterRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
constexpr int kLetterRowStart[] = {16, 30, 44};

struct ScriptTable {
  int digitOne = 2, digitZero = 11;  // codes of "1" (then "2".."9") and "0"
  int f1 = 59, numberedFKeys = 10;   // F1..F10 run on from F1's code
  int padBits = 32;                  // pad:0 .. pad:31
};
constexpr ScriptTable kScript;

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// Names are matched in any case: table names first, then a single digit or letter, then F1 to F10.
// F11 and F12 sit in the table because their codes do not follow on from F10. For example, "f3"
// gives 59 - 1 + 3 = 61; an unknown name gives -1.
int KeyCodeOfName(const std::string& raw) {
  const std::string name = Upper(raw);
  for (const NamedKey& k : kNamedKeys) {
    if (name == k.name) return k.code;
  }
  if (name.size() == 1) {
    const char c = name[0];
    if (c >= '1' && c <= '9') return kScript.digitOne + (c - '1');
    if (c == '0') return kScript.digitZero;
    for (int row = 0; row < 3; ++row) {
      const size_t at = std::string_view(kLetterRows[row]).find(c);
      if (at != std::string_view::npos) return kLetterRowStart[row] + static_cast<int>(at);
    }
  }
  if (name.size() >= 2 && name[0] == 'F') {
    int n = 0;
    if (ParseInt(name.substr(1), &n) && n >= 1 && n <= kScript.numberedFKeys)
      return kScript.f1 - 1 + n;
  }
  return -1;
}

// The first table entry with the code wins, so code 1 gives "ESC". Codes without a name come out
// as key:N, which parse reads back.
std::string ScriptKeyName(int code) {
  for (const NamedKey& k : kNamedKeys) {
    if (k.code == code) return k.name;
  }
  if (code >= kScript.digitOne && code < kScript.digitOne + 9)
    return std::string(1, static_cast<char>('1' + code - kScript.digitOne));
  if (code == kScript.digitZero) return "0";
  for (int row = 0; row < 3; ++row) {
    const int at = code - kLetterRowStart[row];
    if (at >= 0 && at < static_cast<int>(std::string_view(kLetterRows[row]).size()))
      return std::string(1, kLetterRows[row][at]);
  }
  if (code >= kScript.f1 && code < kScript.f1 + kScript.numberedFKeys)
    return "F" + std::to_string(code - kScript.f1 + 1);
  return "key:" + std::to_string(code);
}

// Printable ASCII other than backslash and quote is kept; any other byte becomes \xNN. At most 40
// bytes are shown, followed by "..." when the text is longer.
std::string QuotedForMessage(const std::string& text) {
  constexpr size_t kShown = 40;  // a binary file may hold no blank for megabytes
  std::string out = "'";
  for (size_t i = 0; i < text.size() && i < kShown; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7f && c != '\\' && c != '\'') {
      out.push_back(static_cast<char>(c));
    } else {
      static const char kHex[] = "0123456789abcdef";
      out += "\\x";
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
  if (text.size() > kShown) out += "...";
  return out + "'";
}

bool C_inputscript::parse(const std::string& text, std::string* error) {
  std::vector<Line> lines;
  std::istringstream in(text);
  std::string raw;
  for (int number = 1; std::getline(in, raw); ++number) {
    // Anything from '#' on is cut, so a comment can follow the inputs.
    raw = raw.substr(0, raw.find('#'));
    std::istringstream words(raw);
    std::string range;
    if (!(words >> range)) continue;  // blank or comment only
    const std::string where = "line " + std::to_string(number) + ": ";
    auto refuse = [&](const std::string& what) {
      if (error) *error = where + what;
      return false;
    };
    Line line;
    const size_t dash = range.find('-');
    const bool okFirst = ParseInt(range.substr(0, dash), &line.first);
    line.last = line.first;
    // "3-7" gives frames 3 to 7; "5-" fails because ParseInt refuses the empty remainder.
    const bool okLast = dash == std::string::npos || ParseInt(range.substr(dash + 1), &line.last);
    if (!okFirst || !okLast || line.first < 1 || line.last < line.first)
      return refuse("bad frame range " + QuotedForMessage(range) +
                    " (want FIRST or FIRST-LAST, from 1)");
    std::string word;
    int inputs = 0;
    for (; words >> word; ++inputs) {
      const std::string lower = Lower(word);
      int n = 0;
      if (lower == "click") {
        line.click = true;
      } else if (lower.rfind("key:", 0) == 0 && ParseInt(word.substr(4), &n) && n >= 0 &&
                 n < kKeyCount) {
        line.keys.push_back(n);
      } else if (lower.rfind("pad:", 0) == 0 && ParseInt(word.substr(4), &n) && n >= 0 &&
                 n < kScript.padBits) {
        line.pad = static_cast<int>(static_cast<unsigned>(line.pad) | (1u << n));
      } else if (lower.rfind("mouse:", 0) == 0) {
        const std::string xy = word.substr(6);
        const size_t comma = xy.find(',');
        if (comma == std::string::npos || !ParseInt(xy.substr(0, comma), &line.mouseX) ||
            !ParseInt(xy.substr(comma + 1), &line.mouseY)) {
          return refuse("bad mouse position " + QuotedForMessage(word) + " (want mouse:X,Y)");
        }
        line.hasMouse = true;
      } else if ((n = KeyCodeOfName(word)) >= 0) {
        line.keys.push_back(n);
      } else {
        return refuse("unknown input " + QuotedForMessage(word));
      }
    }
    if (inputs == 0) return refuse("frame range without any input");
    lines.push_back(std::move(line));
  }

  // The stable sort keeps file order among lines with the same first frame, so mouseLine_ takes
  // the later of them as the current pointer.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const Line& a, const Line& b) { return a.first < b.first; });
  std::vector<int> reach(lines.size()), mouseLine(lines.size());
  int far = 0, mouse = -1;
  for (size_t i = 0; i < lines.size(); ++i) {
    far = std::max(far, lines[i].last);
    if (lines[i].hasMouse) mouse = static_cast<int>(i);
    reach[i] = far;
    mouseLine[i] = mouse;
  }
  // Members change only after the whole text parses; a refused script leaves the previous one in
  // place. An empty script gives lastFrame_ 0.
  lines_ = std::move(lines);
  reach_ = std::move(reach);
  mouseLine_ = std::move(mouseLine);
  lastFrame_ = far;
  return true;
}

FrameInput C_inputscript::at(int frame) const {
  FrameInput in;
  // Lines starting at or before the frame; those that hold it lie among them.
  const auto end = std::upper_bound(lines_.begin(), lines_.end(), frame,
                                    [](int f, const Line& l) { return f < l.first; });
  const size_t count = static_cast<size_t>(end - lines_.begin());
  if (count == 0) return in;
  // The pointer comes from the latest line starting by this frame that has a mouse position, even
  // one that has ended: with "1 mouse:10,20", frame 50 still gets 10,20.
  const int mouse = mouseLine_[count - 1];
  if (mouse >= 0) {
    in.mouseX = lines_[static_cast<size_t>(mouse)].mouseX;
    in.mouseY = lines_[static_cast<size_t>(mouse)].mouseY;
  }
  // Walks back from the last candidate; a line whose own range ended earlier is skipped, but the
  // walk goes on while reach_ says an earlier line may still hold the frame.
  for (size_t i = count; i-- > 0 && reach_[i] >= frame;) {
    const Line& l = lines_[i];
    if (l.last < frame) continue;
    for (int k : l.keys) in.keys[k] = 1;
    in.pad |= l.pad;
    if (l.click) in.buttons |= 1;
  }
  return in;
}

// The whole string must be a decimal int, with no spaces or '+'; on failure *out is left
// untouched.
bool ParseInt(const std::string& s, int* out) {
  int v = 0;
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, v);
  if (ec != std::errc() || p != end || s.empty()) return false;
  *out = v;
  return true;
}
