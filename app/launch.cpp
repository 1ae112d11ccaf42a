/*
 * Turns the windowed game's arguments into LaunchOptions and gives the usage text. Each argument
 * is --help or -h, or --record or --replay with a file name after '=' or in the next argument. A
 * repeated --record or --replay keeps only its last file name.
 */
#include "app/launch.h"

#include "app/input_script.h"

bool ParseLaunchArgs(const std::vector<std::string>& args, LaunchOptions* out, std::string* error) {
  LaunchOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Only an argument starting with "--" is split at '='. "--replay=a.txt" gives name "--replay"
    // and value "a.txt", while "-h=x" stays whole and is refused as unknown.
    const size_t eq = a.rfind("--", 0) == 0 ? a.find('=') : std::string::npos;
    const std::string name = a.substr(0, eq);
    if (name == "--help" || name == "-h") {
      if (eq != std::string::npos) {
        *error = name + " takes no value";
        return false;
      }
      o.help = true;
      continue;
    }
    if (name != "--record" && name != "--replay") {
      *error = "unknown argument " + QuotedForMessage(a) + "; quillomere --help lists the options";
      return false;
    }
    std::string value;
    if (eq != std::string::npos) {
      value = a.substr(eq + 1);
    } else if (i + 1 < args.size()) {
      // The next argument becomes the file name even if it starts with dashes. A last option with
      // nothing after it is refused as needing a file name.
      value = args[++i];
    }
    if (value.empty()) {
      *error = "option " + name + " needs a file name";
      return false;
    }
    (name == "--record" ? o.recordPath : o.replayPath) = value;
  }
  *out = std::move(o);
  return true;
}

const char* LaunchUsage() {
  return "usage: quillomere [--record FILE] [--replay FILE] [--help]\n"
         "  --record FILE  write the input of every frame to FILE as an input script\n"
         "  --replay FILE  play the input script FILE back; only Escape is read from the\n"
         "                 keyboard\n"
         "  --help, -h     show this and exit\n"
         "Options of play (volumes, window size, display sync, the pursuer warning,\n"
         "language) are chosen in the game and kept in options.txt beside the saves.\n"
         "SDL_VIDEODRIVER and SDL_AUDIODRIVER choose SDL's drivers as usual.\n";
}
