// Two helpers SDL 2.26 calls that this emscripten version lacks, and a function
// the game calls at start-up so that both are linked in.
mergeInto(LibraryManager.library, {
  qm_web_keep_sdl_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  qm_web_keep_sdl_helpers: function() {},

  // Browsers keep an audio context suspended until a key press, click or touch:
  // resume it on the first one.
  $autoResumeAudioContext: function(ctx, elements) {
    if (!elements) elements = [document, document.getElementById('canvas')];
    ['keydown', 'mousedown', 'touchstart'].forEach(function(event) {
      elements.forEach(function(element) {
        if (!element) return;
        element.addEventListener(event, function() {
          if (ctx.state === 'suspended') ctx.resume();
        }, {once: true});
      });
    });
  },
  // Calls a function of the wasm table by its pointer.
  $dynCall: function(sig, ptr, args) {
    return wasmTable.get(ptr).apply(null, args || []);
  },
});
