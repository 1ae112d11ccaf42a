// The browser's window is the page's canvas, always 512 x 384: the page shows
// each picture enlarged (page.js), goes fullscreen and says when it was left.
// The desktop's counterparts are platform/sdl/window.cpp and desktop_window.cpp.
#include "platform/window.h"

#include <emscripten.h>

#include "platform/sdl/sdl_internal.h"
#include "platform/video.h"

namespace {

EM_JS(void, qm_page_set_fullscreen, (int on), {
  if (Module.page) Module.page.setFullscreen(!!on);
});

EM_JS(int, qm_page_fullscreen, (), { return Module.page && Module.page.isFullscreen() ? 1 : 0; });

// Whether the page was hidden or lost focus since the game last asked (page.js).
EM_JS(int, qm_page_went_away, (), {
  var p = Module.page;
  if (!p || !p.wentAway) return 0;
  p.wentAway = false;
  return 1;
});

// WebGL worth drawing with: one the browser does not flag as slow (a software
// rasterizer stands in for a missing graphics device). ?renderer=webgl or
// ?renderer=software on the page's address chooses for a measurement.
// The choice is reported to the page as Module.quillomere.renderer.
EM_JS(int, qm_fast_webgl, (), {
  var fast = (function() {
    var chosen = Module.page && Module.page.renderer;
    if (chosen) return chosen == "webgl";
    var gl =
        document.createElement("canvas").getContext("webgl", {failIfMajorPerformanceCaveat : true});
    if (!gl) return false;
    var info = gl.getExtension("WEBGL_debug_renderer_info");
    var name = info ? String(gl.getParameter(info.UNMASKED_RENDERER_WEBGL)) : "";
    var lose = gl.getExtension("WEBGL_lose_context");
    if (lose) lose.loseContext();
    var slow = [ "swiftshader", "llvmpipe", "softpipe", "software" ];
    return !slow.some(function(word) { return name.toLowerCase().indexOf(word) >= 0; });
  })();
  (Module.quillomere = Module.quillomere || {}).renderer = fast ? "webgl" : "software";
  return fast ? 1 : 0;
});

}  // namespace

namespace plat::sdl {

Uint32 WindowFlags() {
  // Not resizable: SDL would size the canvas after its box on screen.
  return 0;
}

bool HasGraphicsDevice() {
  return qm_fast_webgl() != 0;
}

void ToggleFullscreen() {
  qm_page_set_fullscreen(qm_page_fullscreen() ? 0 : 1);
}

// The canvas keeps the picture's own size; the page shows it larger.
void FollowRealWindowSize() {}

void ResetSizeGrace() {}

bool WentAwayUnseen() {
  return qm_page_went_away() != 0;
}

}  // namespace plat::sdl

namespace plat {

int DesktopMaxScale() {
  return 1;
}

WindowMode CurrentWindowMode() {
  WindowMode mode;
  mode.fullscreen = qm_page_fullscreen() != 0;
  return mode;
}

void SetWindowMode(const WindowMode& mode) {
  // The size is the page's; fullscreen needs a key press or tap not long
  // before (the browser refuses it otherwise, and the page says nothing).
  if (mode.fullscreen != (qm_page_fullscreen() != 0)) qm_page_set_fullscreen(mode.fullscreen);
}

}  // namespace plat
