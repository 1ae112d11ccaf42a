// The page around the game: the downloads with a progress bar, the picture laid
// out to fill the window crisply, touch controls, fullscreen, pausing when the
// page is left, the address's options as the game's arguments, and the page's
// own lines in the game's language. The game is quillomere.js / .wasm / .data;
// it talks to the page through Module.page (platform/web/).
(function () {
  'use strict';
  var W = 512, H = 384;
  var $ = function (id) { return document.getElementById(id); };
  var canvas = $('canvas'), screen = $('screen'), stage = $('stage'), status = $('status');
  var screenCtx = screen.getContext('2d', { alpha: false });
  var query = new URLSearchParams(location.search);

  var TEXT = {
    en: {
      loading: 'Loading', failed: 'Could not download {file} ({why}).', retry: 'Retry',
      turn: 'Turn your phone sideways for a larger picture.', fullscreen: 'Fullscreen',
      attack: 'Attack', jump: 'Jump', ended: 'The game has ended. Reload the page to play again.',
      controls: 'Arrows move / X jump / Z attack, choose / C pause / Esc back / keys and pads: ' +
        'title menu / sound from the first key or click',
    },
    ja: {
      loading: 'よみこみ中', failed: '{file} をダウンロードできませんでした（{why}）。', retry: 'もう一度',
      turn: 'スマホを横にすると大きな画面で遊べます。', fullscreen: '全画面',
      attack: 'こうげき', jump: 'ジャンプ', ended: 'ゲームを終了しました。ページを読みなおすと、また遊べます。',
      controls: '矢印キー いどう ・ X ジャンプ ・ Z こうげき・けってい ・ C ポーズ ・ Esc もどる',
    },
  };
  var lang = /^ja/i.test(navigator.language || '') ? 'ja' : 'en';
  var controlsLine = '';  // from the game, once it runs
  var text = function (key) { return TEXT[lang][key]; };

  // What the game reads and calls (platform/web/*.cpp).
  var page = {
    renderer: query.get('renderer'),  // 'webgl' or 'software' forces one (measurements)
    touched: 0,                       // the controls held now
    wentAway: false,                  // hidden or blurred since the game last looked
    scaling: 'fit',                   // or 'whole': whole multiples only
    layout: null,                     // as last laid out, for tests
    hear: function (key, value) {
      if (key === 'controls') controlsLine = value;
      if (key === 'language') lang = value === 'ja' ? 'ja' : 'en';
      if (key === 'scaling') page.scaling = value === 'whole' ? 'whole' : 'fit';
      showTexts();
      layout();
    },
    setFullscreen: function (on) {
      var p = on ? (stage.requestFullscreen ? stage.requestFullscreen() : null)
        : (document.fullscreenElement ? document.exitFullscreen() : null);
      // Refused without a recent key press or tap: nothing to say.
      if (p && p.catch) p.catch(function () {});
    },
    isFullscreen: function () { return !!document.fullscreenElement; },
    // Called once the game presented a picture (a WebGL canvas holds it only until
    // the browser shows the page): whole multiples by nearest neighbour, the rest
    // of the way by the browser's smooth scaling (see layout).
    show: function () {
      screenCtx.imageSmoothingEnabled = false;
      screenCtx.drawImage(canvas, 0, 0, screen.width, screen.height);
    },
  };

  function showTexts() {
    document.documentElement.lang = lang;
    $('controls').textContent = controlsLine || text('controls');
    $('fullscreen').textContent = text('fullscreen');
    $('attack').textContent = text('attack');
    $('jump').textContent = text('jump');
    $('pause').textContent = '❚❚';
    $('turn').textContent = text('turn');
    $('retry').textContent = text('retry');
    loading.show();
  }

  // ---- The picture: as large as the window holds, in the screen's own pixels.
  // A whole multiple of 512 x 384 where one fills at least 80% of the limiting
  // side; otherwise the next whole multiple up (sharp pixels), which the browser
  // shrinks smoothly to fit: no uneven pixels, no blur. The game itself draws at
  // 512 x 384 whatever the size (a rasterizer standing in for a graphics device
  // would take longer than a frame to fill a larger canvas).
  var MIN_WHOLE_FILL = 0.8;
  var TOUCH_PORTRAIT_ROOM = 230;  // CSS px under the picture for the controls

  function choosePicture(deviceW, deviceH, scaling) {
    var fit = Math.min(deviceW / W, deviceH / H);
    var whole = Math.floor(fit);
    if (whole >= 1 && (scaling === 'whole' || whole / fit >= MIN_WHOLE_FILL))
      return { scale: whole, buffer: whole };
    return { scale: fit, buffer: Math.max(1, Math.ceil(fit)) };
  }

  function layout() {
    var dpr = window.devicePixelRatio || 1;
    var touch = document.body.classList.contains('touch');
    var sw = stage.clientWidth, sh = stage.clientHeight;
    var portrait = touch && sh > sw;
    // In portrait the controls have the room under the picture; in landscape they
    // lie over the picture's sides.
    var areaH = portrait ? Math.max(sh - TOUCH_PORTRAIT_ROOM, sh / 2) : sh;
    var dw = Math.round(sw * dpr), dh = Math.round(areaH * dpr);
    var pick = choosePicture(dw, dh, page.scaling);
    var pw = Math.round(W * pick.scale), ph = Math.round(H * pick.scale);
    var left = Math.floor((dw - pw) / 2), top = portrait ? 0 : Math.floor((dh - ph) / 2);
    var box = { left: left / dpr, top: top / dpr, width: pw / dpr, height: ph / dpr };
    [canvas, screen, $('loading')].forEach(function (el) {
      ['left', 'top', 'width', 'height'].forEach(function (k) { el.style[k] = box[k] + 'px'; });
    });
    screen.classList.toggle('whole', pick.scale === pick.buffer);
    if (screen.width !== W * pick.buffer) {
      screen.width = W * pick.buffer;
      screen.height = H * pick.buffer;
      page.show();
    }
    page.layout = { dpr: dpr, areaW: dw, areaH: dh, pictureW: pw, pictureH: ph,
                    buffer: pick.buffer, whole: pick.scale === pick.buffer };
    placeTouch(portrait, box, sw, sh);
  }

  // ---- Touch controls: a direction pad and attack (confirm), jump and pause
  // buttons, shown on a touch screen or once a touch is seen. Each finger is
  // followed on its own, so running and jumping go together; the game sees the
  // keys assigned to these actions (a double tap on the pad dashes as a double
  // press of the key does).
  var BITS = { left: 1, right: 2, up: 4, down: 8, attack: 16, jump: 32, pause: 64 };
  var fingers = {};  // touch identifier -> { control, bits }
  var dpad = $('dpad');
  var MARGIN = 14;

  function placeTouch(portrait, box, sw, sh) {
    var touchEl = $('touch');
    if (touchEl.hidden) return;
    var at = function (el, x, y) { el.style.left = x + 'px'; el.style.top = y + 'px'; };
    var jump = $('jump'), attack = $('attack'), pause = $('pause'), full = $('touch-fullscreen');
    var pad = dpad.offsetWidth, btn = attack.offsetWidth, small = pause.offsetWidth;
    var turn = $('turn');
    if (portrait) {
      var below = box.top + box.height;
      // Low on the screen, where thumbs rest, but never over the picture.
      var base = Math.max(sh - pad - 3 * MARGIN, below + MARGIN);
      at(dpad, MARGIN + 6, base);
      at(attack, sw - MARGIN - btn, base + pad - btn - 6);
      at(jump, sw - MARGIN - btn * 2 - 10, base + pad / 2 - btn / 2 - 18);
      at(pause, sw / 2 - small / 2, base + pad - small);
      at(full, sw / 2 - small / 2, base);
      // The picture is smaller than its own size: sideways it would be larger.
      turn.hidden = box.width >= W;
      turn.style.top = (below + 6) + 'px';
    } else {
      at(dpad, MARGIN, sh - MARGIN - pad);
      at(attack, sw - MARGIN - btn, sh - MARGIN - btn - 6);
      at(jump, sw - MARGIN - btn * 2 - 10, sh - MARGIN - btn - 48);
      at(pause, sw - MARGIN - small, MARGIN);
      at(full, MARGIN, MARGIN);
      turn.hidden = true;
    }
    full.hidden = !document.fullscreenEnabled;
  }

  function showTouch() {
    if (!$('touch').hidden) return;
    $('touch').hidden = false;
    document.body.classList.add('touch');
    layout();
  }

  // The directions of a point against the pad's centre: eight sectors and a
  // small dead middle, the point may be off the pad (a thumb slides).
  function padBits(x, y) {
    var r = dpad.getBoundingClientRect();
    var dx = x - (r.left + r.width / 2), dy = y - (r.top + r.height / 2);
    var dist = Math.sqrt(dx * dx + dy * dy);
    if (dist < r.width * 0.12) return 0;
    var lean = 0.38 * dist;  // sin 22.5 degrees: a diagonal between its two directions
    return (dx > lean ? BITS.right : 0) | (dx < -lean ? BITS.left : 0) |
           (dy > lean ? BITS.down : 0) | (dy < -lean ? BITS.up : 0);
  }

  function controlAt(x, y) {
    var el = document.elementFromPoint(x, y);
    var ctl = el && el.closest && el.closest('.ctl');
    return ctl ? ctl.getAttribute('data-control') : null;
  }

  function fingerBits(f, x, y) {
    return f.control === 'pad' ? padBits(x, y) : BITS[f.control] || 0;
  }

  // Each control's presses and releases since the game last looked, oldest
  // first: a tap, or a double tap, quicker than a frame still reaches it whole.
  var changes = Object.keys(BITS).map(function () { return []; });
  var MAX_CHANGES = 6;

  // The controls as the game's next step is to see them (touch.cpp asks once a
  // step): for each, its oldest change not yet seen, or else as it is held now.
  page.takeTouch = function () {
    var bits = 0;
    changes.forEach(function (queue, i) {
      var on = queue.length ? queue.shift() : (page.touched >> i) & 1;
      bits |= on << i;
    });
    return bits;
  };

  function updateHeld() {
    var held = 0;
    Object.keys(fingers).forEach(function (id) { held |= fingers[id].bits; });
    changes.forEach(function (queue, i) {
      var on = (held >> i) & 1;
      if (on === ((page.touched >> i) & 1)) return;
      // A thumb drumming faster than frames come: the latest changes count.
      if (queue.length >= MAX_CHANGES) queue.splice(0, 2);
      queue.push(on);
    });
    page.touched = held;
    dpad.querySelectorAll('.arm').forEach(function (arm) {
      arm.classList.toggle('on', (held & BITS[arm.getAttribute('data-dir')]) !== 0);
    });
    ['attack', 'jump', 'pause'].forEach(function (name) {
      $(name).classList.toggle('on', (held & BITS[name]) !== 0);
    });
  }

  function onTouch(e) {
    Array.prototype.forEach.call(e.changedTouches, function (t) {
      var f = fingers[t.identifier];
      if (e.type === 'touchstart') {
        var control = controlAt(t.clientX, t.clientY);
        if (!control) return;
        f = fingers[t.identifier] = { control: control, bits: 0 };
      } else if (!f) {
        return;
      } else if (e.type === 'touchmove') {
        // A finger on a button may slide onto the other; one on the pad keeps to it.
        var over = controlAt(t.clientX, t.clientY);
        if (f.control !== 'pad' && over && over !== 'pad') f.control = over;
      } else {
        delete fingers[t.identifier];
        return;
      }
      f.bits = fingerBits(f, t.clientX, t.clientY);
    });
    updateHeld();
    // No scrolling, zooming or made-up mouse clicks from the controls.
    if (e.target.closest && e.target.closest('.ctl') && e.cancelable) e.preventDefault();
  }
  ['touchstart', 'touchmove', 'touchend', 'touchcancel'].forEach(function (type) {
    $('touch').addEventListener(type, onTouch, { passive: false });
  });
  window.addEventListener('touchstart', showTouch, { capture: true, passive: true });
  if (window.matchMedia && matchMedia('(pointer: coarse)').matches) showTouch();

  // ---- Fullscreen: the stage (picture and touch controls), laid out by the same rule.
  function toggleFullscreen() {
    page.setFullscreen(!document.fullscreenElement);
    canvas.focus();
  }
  $('fullscreen').addEventListener('click', toggleFullscreen);
  $('touch-fullscreen').addEventListener('click', toggleFullscreen);
  window.addEventListener('resize', layout);
  document.addEventListener('fullscreenchange', layout);
  // A change of the screen's pixel ratio (a window dragged to another display,
  // the browser's zoom) fires no resize everywhere.
  (function watchRatio() {
    if (!window.matchMedia) return;
    var mq = matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    var again = function () { layout(); watchRatio(); };
    if (mq.addEventListener) mq.addEventListener('change', again, { once: true });
  })();

  // ---- Leaving the page: the game pauses a running stage (window.cpp asks).
  document.addEventListener('visibilitychange', function () { if (document.hidden) page.wentAway = true; });
  window.addEventListener('blur', function () { page.wentAway = true; });

  // ---- Downloads: the wasm and the data package with a bar, then the game's script.
  var sizes = {};
  (document.querySelector('meta[name=quillomere-sizes]').content || '').split(';').forEach(function (kv) {
    var p = kv.split('=');
    if (p.length === 2 && /^\d+$/.test(p[1])) sizes[p[0]] = Number(p[1]);
  });
  var FILES = ['quillomere.wasm', 'quillomere.data'];
  var got = {}, total = {}, done = {}, failed = null;

  var loading = {
    show: function () {
      var el = $('loading');
      if (el.hidden) return;
      var sum = function (o) { return FILES.reduce(function (a, f) { return a + (o[f] || 0); }, 0); };
      var all = sum(total), have = sum(got);
      var share = all > 0 ? Math.min(1, have / all) : 0;
      var mb = function (b) { return (b / 1e6).toFixed(1); };
      $('loading-text').textContent = text('loading') + ' ' + Math.floor(share * 100) + '%' +
        (all > 0 ? '  (' + mb(have) + ' / ' + mb(all) + ' MB)' : '');
      $('loading-fill').style.width = (share * 100).toFixed(1) + '%';
      $('loading-error').hidden = !failed;
      if (failed) {
        $('loading-error-text').textContent =
          text('failed').replace('{file}', failed.file).replace('{why}', failed.why);
      }
    },
    hide: function () { $('loading').hidden = true; },
  };

  // Resolves with the file's bytes; the bar follows. The total is the build's
  // figure (a compressed response's length says nothing of what it unpacks to).
  function download(file) {
    got[file] = 0;
    return fetch(file).then(function (r) {
      if (!r.ok) throw new Error('HTTP ' + r.status);
      var length = Number(r.headers.get('Content-Length')) || 0;
      total[file] = sizes[file] || (r.headers.get('Content-Encoding') ? 0 : length);
      if (!r.body || !r.body.getReader) return r.arrayBuffer();
      var reader = r.body.getReader(), parts = [];
      return (function pump() {
        return reader.read().then(function (step) {
          if (step.done) return new Blob(parts).arrayBuffer();
          parts.push(step.value);
          got[file] += step.value.length;
          loading.show();
          return pump();
        });
      })();
    }).then(function (bytes) {
      got[file] = total[file] = bytes.byteLength;
      done[file] = bytes;
      loading.show();
      return bytes;
    });
  }

  var wasmModule = null;  // compiled while the data still downloads
  function fetchAll() {
    failed = null;
    loading.show();
    var jobs = FILES.map(function (file) {
      if (done[file]) return Promise.resolve(done[file]);
      return download(file).then(function (bytes) {
        if (file === 'quillomere.wasm' && !wasmModule) wasmModule = WebAssembly.compile(bytes);
        return bytes;
      }).catch(function (e) {
        if (!failed) failed = { file: file, why: e.message || String(e) };
        throw e;
      });
    });
    Promise.all(jobs).then(startGame, function () {
      wasmModule = null;
      loading.show();
      console.warn('quillomere: download failed: ' + failed.file + ' (' + failed.why + ')');
    });
  }
  $('retry').addEventListener('click', fetchAll);

  // ?replay=FILE&scene=N&frames=N&fast=1&fastto=N&trace=1 (for recorded runs, tests and measurements).
  var args = [];
  var replay = query.get('replay');
  ['scene', 'frames'].forEach(function (name) {
    if (query.get(name) !== null) args.push('--' + name, query.get(name));
  });
  if (query.get('fastto') !== null) args.push('--fast-to', query.get('fastto'));
  ['fast', 'trace'].forEach(function (name) {
    if (query.get(name) === '1') args.push('--' + name);
  });
  if (replay) args.push('--replay', '/replay.txt');

  window.Module = {
    canvas: canvas,
    arguments: args,
    page: page,
    quillomere: {},
    // The game decodes its own pictures and sounds: the browser's decoding of
    // every packaged PNG and Ogg would hold the start back for nothing.
    noImageDecoding: true,
    noAudioDecoding: true,
    getPreloadedPackage: function (name) { return done[name.replace(/^.*\//, '')] || null; },
    instantiateWasm: function (imports, receive) {
      wasmModule.then(function (mod) {
        return WebAssembly.instantiate(mod, imports).then(function (inst) { receive(inst, mod); });
      }).catch(function (e) { console.error('quillomere: the game does not start: ' + e); });
      return {};
    },
    print: function (line) { console.log(line); },
    // The game's own messages on stderr are notes, not page errors.
    printErr: function (line) { console.warn(line); },
    setStatus: function () {},
    preRun: [function () {
      if (!replay) return;
      Module.addRunDependency('replay');
      fetch(replay).then(function (r) {
        if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
        return r.text();
      }).then(function (t) {
        Module.FS.writeFile('/replay.txt', t);
      }).catch(function (e) {
        console.error('quillomere: cannot fetch the input script ' + replay + ': ' + e);
      }).finally(function () { Module.removeRunDependency('replay'); });
    }],
    onRuntimeInitialized: function () {
      loading.hide();
      for (var f in done) delete done[f];  // the game has its own copies now
      canvas.focus();
    },
    onGameEnded: function () { status.textContent = text('ended'); },
  };

  function startGame() {
    Module.quillomere.downloadsMs = performance.now();
    var script = document.createElement('script');
    script.src = 'quillomere.js';
    document.body.appendChild(script);
  }

  window.addEventListener('keydown', function () { canvas.focus(); }, { once: true });
  canvas.addEventListener('mousedown', function () { canvas.focus(); });
  showTexts();
  layout();
  fetchAll();
})();
