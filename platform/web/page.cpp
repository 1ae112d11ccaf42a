// The frame loop and the page's side of the browser build: the browser calls
// once a displayed picture (requestAnimationFrame), never blocked by the game.
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "platform/web.h"
#include "platform/web/sounds.h"

// Brings in the helpers SDL needs from platform/web/library.js.
extern "C" void qm_web_keep_sdl_helpers();

namespace plat::web {
namespace {

bool (*g_frame)() = nullptr;

// What the game wrote to stderr reaches the console a line at a time; a line
// not ended yet (the on-screen log's open line) is shown after the frame.
EM_JS(void, qm_flush_stderr, (), {
  var s = FS.streams[2];
  if (s && s.tty && s.tty.output && s.tty.output.length) s.tty.ops.flush(s.tty);
});

void OnDisplayFrame() {
  if (g_frame && !g_frame()) {
    g_frame = nullptr;
    emscripten_cancel_main_loop();
  }
  StartQueuedDecoding();
  qm_flush_stderr();
}

// Results for the page and its tests, kept under Module.quillomere.
EM_JS(void, qm_report, (const char* key, const char* value), {
  Module.quillomere = Module.quillomere || {};
  Module.quillomere[UTF8ToString(key)] = UTF8ToString(value);
});

// SDL tidies a pad's name, so a pad named otherwise is the browser's first one
// (the game reads the first pad SDL opened).
EM_JS(int, qm_pad_is_standard, (const char* id), {
  var name = UTF8ToString(id);
  var pads = Array.prototype.filter.call(
      navigator.getGamepads ? navigator.getGamepads() : [], function(p) { return p; });
  var pad = pads.find(function(p) { return p.id == name; }) || pads[0];
  return pad && pad.mapping == "standard" ? 1 : 0;
});

EM_JS(void, qm_show_picture, (), {
  if (Module.page && Module.page.show) Module.page.show();
});

EM_JS(void, qm_tell_page, (const char* key, const char* value), {
  if (Module.page && Module.page.hear) Module.page.hear(UTF8ToString(key), UTF8ToString(value));
});

EM_JS(char*, qm_browser_language, (), {
  var lang = (typeof navigator == "object" && navigator.language) || "C";
  return allocateUTF8(lang.replace("-", "_"));
});

EM_JS(void, qm_game_ended, (), {
  if (Module.onGameEnded) Module.onGameEnded();
});

}  // namespace

void RunEveryDisplayFrame(bool (*frame)()) {
  qm_web_keep_sdl_helpers();
  g_frame = frame;
  // 0 frames a second: the display's own rate; no simulated infinite loop, so
  // main returns and the page goes on.
  emscripten_set_main_loop(OnDisplayFrame, 0, 0);
}

double NowMs() {
  return emscripten_get_now();
}

void ReportToPage(const std::string& key, const std::string& value) {
  qm_report(key.c_str(), value.c_str());
}

bool PadHasStandardLayout(const std::string& id) {
  return qm_pad_is_standard(id.c_str()) != 0;
}

void ShowPicture() {
  qm_show_picture();
}

void TellPage(const std::string& key, const std::string& value) {
  qm_tell_page(key.c_str(), value.c_str());
}

std::string BrowserLanguage() {
  char* name = qm_browser_language();
  std::string s = name ? name : "C";
  std::free(name);
  return s;
}

void ShowGameEnded() {
  qm_game_ended();
}

}  // namespace plat::web
