/*
 * Turns the runner's command-line words into an Options value and supplies its usage text.
 * ParseArgs walks the words once, splitting a leading "--name=value" at its first '=', and asks
 * TakeValue for an option's value, which comes either from that inline part or from the next word.
 * Compound values go to ParseSetting, ParseShot or the --level branch. Only after the loop does it
 * check how options combine, and it writes the caller's Options only when every check passes.
 */
#include "tools/sim/script.h"

#include <algorithm>

#include "app/input_script.h"
#include "app/options.h"

namespace sim {
namespace {

// "--name value" or "--name=value".
bool TakeValue(const std::vector<std::string>& args, size_t* i, const std::string& inlineValue,
               bool hasInline, std::string* value, std::string* error) {
  // An inline value wins even when empty, so "--data=" yields an empty string and leaves the index
  // where it is.
  if (hasInline) {
    *value = inlineValue;
    return true;
  }
  // Otherwise the next word is the value, and the index moves onto it. With {"--frames", "60"} and
  // i = 0, the value is "60" and i becomes 1, so the loop's ++i resumes at 2.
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
  // The prefix is optional, so "life=3" and "g_life=3" both name g_life.
  if (name.rfind("g_", 0) != 0) name = "g_" + name;
  const bool known = std::any_of(std::begin(kSettableGlobals), std::end(kSettableGlobals),
                                 [&](const char* g) { return name == g; });
  // The name is checked before the '=', because without one substr keeps the whole text as the
  // name.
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
  // The checks run in order: a colon, an integer before it, a frame of at least 1, and a non-empty
  // path. "3:a.png" gives frame 3 and path "a.png", while "0:x.png" and "3:" are both rejected.
  if (colon == std::string::npos || !ParseInt(v.substr(0, colon), &out->frame) || out->frame < 1 ||
      colon + 1 >= v.size()) {
    *error = "--shot wants N:FILE.png with N >= 1: " + v;
    return false;
  }
  out->path = v.substr(colon + 1);
  return true;
}

}  // namespace

// Keep this list in step with SettableGlobal in main, which dereferences its lookup for every
// accepted setting without checking it.
const char* const kSettableGlobals[5] = {"g_life", "g_timeLeft", "g_destroyCount", "g_exitBit",
                                         "g_bestScore"};

const char* Usage() {
  return "usage: quillomere-sim [--data DIR] [--save DIR] [--frames N] [--scene ROW]\n"
         "                      [--level ROW=FILE]... [--set NAME=INT]...\n"
         "                      [--input FILE | --random SEED | --steer] [--record FILE]\n"
         "                      [--shot N:FILE.png]... [--no-draw] [--trace FILE]\n"
         "                      [--trace-objects] [--progress N] [--lang ja|en]\n"
         "                      [--assist-dash] [--assist-speed PCT] [--help]\n"
         "--data DIR, --save DIR: the data folder (default: data beside the program) and\n"
         "the save folder (default: a fresh temporary one). --frames N: frames to run\n"
         "(600). --scene ROW: the scene row to start on. --level ROW=FILE: scene ROW reads\n"
         "FILE. --set NAME=INT: sets life, timeLeft, destroyCount, exitBit or bestScore.\n"
         "--input FILE: an input script; --random SEED: a seeded random player; --record\n"
         "FILE: writes the input used as a script. --shot N:FILE.png: the picture of\n"
         "frame N. --no-draw: logic only. --trace FILE: a line a frame; --trace-objects:\n"
         "with every object. --progress N: frame, scene and memory every N frames.\n"
         "--lang ja|en: the language of the texts (Japanese unless told; the runner never\n"
         "reads options.txt or the locale, so its traces do not depend on the machine).\n"
         "--assist-dash: the hold-to-dash assist turns held directions into the dash's\n"
         "taps (a --record holds them). --assist-speed PCT: the game speed assist (100, 90,\n"
         "80, 70 or 60), shown on the result screen; frames run on virtual time anyway.\n"
         "--steer reads one line of inputs per frame from stdin (as an input-script line\n"
         "without its frame range; an empty line presses nothing) and answers each with\n"
         "its trace line on stdout, so a program can play the game. The line \"fork\"\n"
         "keeps the current frame in a waiting parent and plays on in a child (answer\n"
         "\"forked\"); the child's \"exit\" returns to the kept frame (answer \"resumed\").\n";
}

bool ParseArgs(const std::vector<std::string>& args, Options* out, std::string* error) {
  // The options are built in a local copy, so the caller's Options stays untouched on any error.
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Only words starting with "--" are split. "--level=2=a.lvl" gives the name "--level" and the
    // inline value "2=a.lvl", and a bare word keeps its whole text as the name.
    const size_t eq = a.rfind("--", 0) == 0 ? a.find('=') : std::string::npos;
    const std::string name = a.substr(0, eq);
    const bool hasInline = eq != std::string::npos;
    const std::string inlineValue = hasInline ? a.substr(eq + 1) : "";
    std::string v;
    // The lambda holds i by reference, so taking the next word as a value also skips it in the
    // loop.
    auto value = [&] { return TakeValue(args, &i, inlineValue, hasInline, &v, error); };

    const bool flag = name == "--help" || name == "-h" || name == "--trace-objects" ||
                      name == "--no-draw" || name == "--steer" || name == "--assist-dash";
    // A flag given a value is an error rather than being ignored, as with "--steer=1".
    if (flag && hasInline) {
      *error = name + " takes no value";
      return false;
    }
    if (name == "--help" || name == "-h") {
      o.help = true;
    } else if (name == "--trace-objects") {
      o.traceObjects = true;
    } else if (name == "--no-draw") {
      o.noDraw = true;
    } else if (name == "--steer") {
      o.steer = true;
    } else if (name == "--assist-dash") {
      o.assistDash = true;
    } else if (name == "--assist-speed") {
      if (!value()) return false;
      int n = 0;
      // Only speeds from the minimum to full, in whole steps from the minimum, are accepted.
      if (!ParseInt(v, &n) || n < kGameSpeedMin || n > kGameSpeedFull ||
          (n - kGameSpeedMin) % kGameSpeedStep != 0) {
        *error = "--assist-speed wants 100, 90, 80, 70 or 60: " + QuotedForMessage(v);
        return false;
      }
      o.assistSpeed = n;
    } else if (name == "--record") {
      if (!value()) return false;
      o.recordPath = v;
    } else if (name == "--lang") {
      if (!value()) return false;
      if (v != "ja" && v != "en") {
        *error = "--lang wants ja or en: " + QuotedForMessage(v);
        return false;
      }
      o.english = v == "en";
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
    } else if (name == "--frames" || name == "--scene" || name == "--random" ||
               name == "--progress") {
      if (!value()) return false;
      int n = 0;
      // All four share the same rule. A seed of 0 is valid, since main treats randomSeed >= 0 as a
      // seed given.
      if (!ParseInt(v, &n) || n < 0) {
        *error = name + " wants a whole number >= 0: " + v;
        return false;
      }
      (name == "--frames"   ? o.frames
       : name == "--scene"  ? o.scene
       : name == "--random" ? o.randomSeed
                            : o.progress) = n;
    } else if (name == "--level") {
      if (!value()) return false;
      const size_t at = v.find('=');
      LevelFile lf;
      // The row must be at least 0 and the file part non-empty, as in "4=stage.txt".
      if (at == std::string::npos || !ParseInt(v.substr(0, at), &lf.row) || lf.row < 0 ||
          at + 1 >= v.size()) {
        *error = "--level wants ROW=FILE: " + v;
        return false;
      }
      lf.path = v.substr(at + 1);
      o.levels.push_back(lf);
    } else if (name == "--set") {
      Setting s;
      // The || stops early, so ParseSetting only sees a value that was actually fetched.
      if (!value() || !ParseSetting(v, &s, error)) return false;
      o.settings.push_back(s);
    } else if (name == "--shot") {
      Shot s;
      if (!value() || !ParseShot(v, &s, error)) return false;
      o.shots.push_back(s);
    } else {
      *error =
          "unknown argument " + QuotedForMessage(a) + "; quillomere-sim --help lists the options";
      return false;
    }
  }
  // The three tests add up as integers to count the input sources given. "--random 5 --steer" sums
  // to 2 and fails.
  if ((!o.inputPath.empty()) + (o.randomSeed >= 0) + o.steer > 1) {
    *error = "--input, --random and --steer each give the input: use one";
    return false;
  }
  // Screenshots need drawn frames, which --no-draw turns off.
  if (o.noDraw && !o.shots.empty()) {
    *error = "--shot needs drawing: it cannot be used with --no-draw";
    return false;
  }
  *out = std::move(o);
  return true;
}

}  // namespace sim
