// The page around the game: the canvas scaled by whole multiples to fit, the
// fullscreen button, the address's options as the game's arguments, and the
// loading and closing lines. The game itself is quillomere.js / .wasm / .data.
(function () {
  'use strict';
  var canvas = document.getElementById('canvas');
  var stage = document.getElementById('stage');
  var status = document.getElementById('status');
  var W = 512, H = 384;

  // As the desktop window does: the largest whole multiple that fits, else shrunk to fit.
  function fit() {
    var w = stage.clientWidth, h = stage.clientHeight;
    var whole = Math.floor(Math.min(w / W, h / H));
    var s = whole >= 1 ? whole : Math.min(w / W, h / H);
    canvas.style.width = Math.max(1, Math.floor(W * s)) + 'px';
    canvas.style.height = Math.max(1, Math.floor(H * s)) + 'px';
  }
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);
  fit();

  document.getElementById('fullscreen').addEventListener('click', function () {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (stage.requestFullscreen) stage.requestFullscreen();
    canvas.focus();
  });

  // ?replay=FILE&scene=N&frames=N&fast=1&trace=1 (for recorded runs and tests).
  var query = new URLSearchParams(location.search);
  var args = [];
  var replay = query.get('replay');
  ['scene', 'frames'].forEach(function (name) {
    if (query.get(name) !== null) args.push('--' + name, query.get(name));
  });
  ['fast', 'trace'].forEach(function (name) {
    if (query.get(name) === '1') args.push('--' + name);
  });
  if (replay) args.push('--replay', '/replay.txt');

  window.Module = {
    canvas: canvas,
    arguments: args,
    quillomere: {},
    // The game decodes its own pictures and sounds: the browser's decoding of
    // every packaged PNG and Ogg would hold the start back for nothing.
    noImageDecoding: true,
    noAudioDecoding: true,
    print: function (text) { console.log(text); },
    // The game's own messages on stderr are notes, not page errors.
    printErr: function (text) { console.warn(text); },
    setStatus: function (text) { status.textContent = text ? 'Loading… ' + text : ''; },
    preRun: [function () {
      if (!replay) return;
      Module.addRunDependency('replay');
      fetch(replay).then(function (r) {
        if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
        return r.text();
      }).then(function (text) {
        Module.FS.writeFile('/replay.txt', text);
      }).catch(function (e) {
        console.error('quillomere: cannot fetch the input script ' + replay + ': ' + e);
      }).finally(function () { Module.removeRunDependency('replay'); });
    }],
    onRuntimeInitialized: function () { status.textContent = ''; canvas.focus(); },
    onGameEnded: function () {
      status.textContent = 'The game has ended. Reload the page to play again.';
    },
  };
  window.addEventListener('keydown', function () { canvas.focus(); }, { once: true });
  canvas.addEventListener('mousedown', function () { canvas.focus(); });
})();
