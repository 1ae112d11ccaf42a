// The browser build in Debian's chromium, driven through the DevTools protocol.
// Usage: node page_test.mjs URL WORK_DIR (see web_page.sh, which serves the page,
// writes the input scripts and the native runner's pictures and end state to
// WORK_DIR, and compares the pictures).
import puppeteer from 'puppeteer-core';
import fs from 'node:fs';

const [base, work] = process.argv.slice(2);
const native = JSON.parse(fs.readFileSync(`${work}/native.json`, 'utf8'));
let failures = 0;
const fail = (msg) => { console.log(`FAIL: ${msg}`); failures++; };
const pass = (msg) => console.log(`ok: ${msg}`);
// QM_WEB_ONLY=NAME[,NAME] runs only those cases (while working on one).
const only = (process.env.QM_WEB_ONLY || '').split(',').filter(Boolean);
const want = (name) => only.length === 0 || only.includes(name);

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--use-gl=swiftshader', '--enable-unsafe-swiftshader',
         '--disable-background-timer-throttling', '--disable-renderer-backgrounding'],
});

// A page whose console errors and uncaught exceptions count as failures;
// `expectWarn` lists the notes a case expects (anything else with "cannot" or
// "failed" in it fails too), `expectError` the errors. The browser's language
// is `language` (navigator.language), the window `viewport`.
// Each case in a browser context of its own: storage left by one (a changed key
// assignment) would steer the next.
async function openPage(name, query = '', {
  expectWarn = [], expectError = [], before, language = 'ja-JP',
  viewport = { width: 600, height: 480 }, context,
} = {}) {
  context = context || await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  await page.evaluateOnNewDocument((lang) => {
    Object.defineProperty(navigator, 'language', { get: () => lang });
    Object.defineProperty(navigator, 'languages', { get: () => [lang] });
  }, language);
  const seen = [];
  page.on('console', (m) => {
    const text = m.text();
    seen.push(text);
    if (m.type() === 'error' && !expectError.some((w) => text.includes(w))) {
      fail(`${name}: console error: ${text}`);
    } else if (m.type() === 'warn' && /cannot|failed|not available/i.test(text) &&
               !expectWarn.some((w) => text.includes(w))) {
      fail(`${name}: console warning: ${text}`);
    }
  });
  page.on('pageerror', (e) => fail(`${name}: page error: ${e.message}`));
  if (before) await before(page);
  await page.goto(`${base}index.html${query}`, { waitUntil: 'load' });
  return { page, seen };
}

const report = (page, key) => page.evaluate((k) => (window.Module && Module.quillomere || {})[k], key);
// `polling` 'raf' looks every displayed picture (for a step that must not be missed).
async function waitReport(page, key, test, timeout = 120000, polling = 50) {
  await page.waitForFunction((k, t) => {
    const v = (window.Module && Module.quillomere || {})[k];
    return v !== undefined && new Function('v', `return ${t}`)(v);
  }, { timeout, polling }, key, test);
  return report(page, key);
}
const canvasShot = (page, path) => page.$('#canvas').then((c) => c.screenshot({ path }));
// Holds a key for a few of the game's frames, as a player's press does.
async function press(page, key) {
  await page.keyboard.down(key);
  await new Promise((r) => setTimeout(r, 120));
  await page.keyboard.up(key);
}

// The game's state line (the page's ?trace=1): its step, scene, stage phase (0
// running, 1 paused, 3 the count-down), the clock and the player's place.
function parseState(line) {
  const m = /^(\d+) scene=(\d+) phase=(\d+) .* clock=(\d+) .* player=(?:([-\d.e+]+),([-\d.e+]+)|none)/.exec(line || '');
  if (!m) return null;
  return { frame: +m[1], scene: +m[2], phase: +m[3], clock: +m[4], x: Number(m[5]), y: Number(m[6]) };
}
async function state(page) {
  return parseState(await report(page, 'state'));
}
// From now on every step's state line, with the touch controls that step took
// (bits as in page.js: left 1, right 2, up 4, down 8, attack 16, jump 32, pause 64),
// so that what a touch did is read step by step however late the test looks.
const recordSteps = (page) => page.evaluate(() => {
  window.qmSteps = [];
  let touch = 0, line = Module.quillomere.state;
  const take = Module.page.takeTouch;
  Module.page.takeTouch = () => (touch = take());
  Object.defineProperty(Module.quillomere, 'state', {
    configurable: true, get: () => line, set: (v) => { line = v; window.qmSteps.push([v, touch]); },
  });
});
const recordedSteps = async (page) => (await page.evaluate(() => window.qmSteps))
  .map(([line, touch]) => ({ ...parseState(line), touch }));
// Until the stage runs: past its count-down (the clock is set as it ends),
// seen in the step it starts: a player who stands still is caught within a second.
async function waitRunning(page) {
  await waitReport(page, 'state', '/ phase=0 .* clock=[1-9].* player=[0-9]/.test(v)', 30000, 'raf');
  return state(page);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Fingers on the page through the DevTools protocol: put() lays a finger down
// (or moves it), lift() takes it away; the others stay where they are.
class Fingers {
  constructor(page) { this.page = page; this.down = new Map(); this.cdp = null; }
  async send(type, points) {
    this.cdp = this.cdp || await this.page.createCDPSession();
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  }
  async put(id, at) {
    const type = this.down.has(id) ? 'touchMove' : 'touchStart';
    this.down.set(id, at);
    await this.send(type, [...this.down].map(([i, p]) => ({ x: p.x, y: p.y, id: i })));
  }
  async lift(id) {
    const at = this.down.get(id);
    this.down.delete(id);
    await this.send('touchEnd', [{ x: at.x, y: at.y, id }]);
  }
  async tap(at) {
    await this.put(9, at);
    await sleep(80);
    await this.lift(9);
    await sleep(80);
  }
}
// The centre of an element, moved by (dx, dy) in parts of its size.
const spot = (page, sel, dx = 0, dy = 0) => page.$eval(sel, (e, dx, dy) => {
  const r = e.getBoundingClientRect();
  return { x: r.left + r.width * (0.5 + dx), y: r.top + r.height * (0.5 + dy) };
}, dx, dy);

// A standard-layout pad the page's navigator.getGamepads() reports once
// qmTestPad.connect() has announced it (runs in the page before its scripts).
function fakePad() {
  const pad = {
    id: 'Quillomere test pad (STANDARD GAMEPAD)', index: 0, connected: false, mapping: 'standard',
    timestamp: 0, axes: [0, 0, 0, 0],
    buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
  };
  const changed = () => { pad.timestamp = performance.now(); };
  navigator.getGamepads = () => [pad.connected ? pad : null, null, null, null];
  window.qmTestPad = {
    connect() {
      pad.connected = true;
      changed();
      const e = new Event('gamepadconnected');
      Object.defineProperty(e, 'gamepad', { value: pad });
      window.dispatchEvent(e);
    },
    button(n, down) {
      Object.assign(pad.buttons[n], { pressed: down, touched: down, value: down ? 1 : 0 });
      changed();
    },
    axis(n, v) { pad.axes[n] = v; changed(); },
  };
}
// Holds a pad button (a number) or the stick ('down') for a few frames, then lets go.
async function padPress(page, what) {
  const set = (on) => page.evaluate((w, o) => {
    if (w === 'down') qmTestPad.axis(1, o ? 1 : 0);
    else qmTestPad.button(w, o);
  }, what, on);
  await set(true);
  await waitFrames(page, 4);
  await set(false);
  await waitFrames(page, 4);
}
// Waits until the game has taken `n` more steps.
async function waitFrames(page, n) {
  const now = Number(await report(page, 'frames'));
  await waitReport(page, 'frames', `Number(v) >= ${now + n}`, 20000);
}
// A click at a point of the game's 512 x 384 picture, wherever the page shows it.
async function clickPicture(page, x, y) {
  const box = await page.$eval('#canvas', (c) => {
    const r = c.getBoundingClientRect();
    return { x: r.left, y: r.top, s: r.width / 512 };
  });
  await page.mouse.click(box.x + (x + 0.5) * box.s, box.y + (y + 0.5) * box.s, { delay: 100 });
}

try {
  // The title, stopped at the frame the native pictures were taken at, in the
  // browser's language when no options say otherwise.
  for (const [language, shot] of want('title') ? [['ja-JP', 'title'], ['en-US', 'title-en']] : []) {
    const { page } = await openPage(`title ${language}`, `?frames=${native.titleFrame}`, { language });
    await waitReport(page, 'frames', `Number(v) >= ${native.titleFrame}`);
    await canvasShot(page, `${work}/web-${shot}.png`);
    const ms = Number(await report(page, 'firstFrameMs'));
    const lang = await page.evaluate(() => document.documentElement.lang);
    if (lang === language.slice(0, 2)) pass(`${language}: title shown; first frame ${ms.toFixed(0)} ms after navigation`);
    else fail(`${language}: the game chose the language ${lang}`);
    await page.browserContext().close();
  }

  // Options chosen in the game are there after a reload: English over a
  // Japanese browser, the music volume, the picture in whole multiples (the
  // browser's row in place of the window's size).
  if (want('options')) {
    const { page } = await openPage('options', '?replay=test/options.txt&frames=120&fast=1', {
      viewport: { width: 1280, height: 720 },  // a window the picture would fill by a fraction
    });
    await waitReport(page, 'end', 'true');
    await waitReport(page, 'flushes', 'Number(v) >= 1', 20000);
    await page.goto(`${base}index.html`, { waitUntil: 'load' });
    await waitReport(page, 'frames', 'Number(v) >= 5', 20000);
    const file = await page.evaluate(() => new TextDecoder().decode(Module.FS.readFile('/saves/options.txt')));
    const lang = await page.evaluate(() => document.documentElement.lang);
    const line = await page.$eval('#controls', (e) => e.textContent);
    const whole = await page.evaluate(() => Module.page.layout.whole && Module.page.layout.buffer === 1);
    if (/^music=7$/m.test(file) && /^language=en$/m.test(file) && /^whole=1$/m.test(file) &&
        lang === 'en' && /jump/.test(line) && whole) {
      pass('options survived a reload: music 7, English over a Japanese browser, whole multiples');
    } else {
      fail(`after a reload: options.txt ${JSON.stringify(file)}, language ${lang}, ` +
           `controls line ${line}, whole multiples ${whole}`);
    }
    await page.browserContext().close();
  }

  // The opening story's first line, drawn with the sprite font, at the native picture's frame.
  if (want('story')) {
    const { page } = await openPage('story', `?replay=test/story.txt&frames=${native.storyFrame}`);
    await waitReport(page, 'end', 'true');
    await canvasShot(page, `${work}/web-story-line.png`);
    await page.browserContext().close();
  }

  // Keys through the protocol: title -> the opening story -> the stage, which
  // pauses when the window loses focus and waits until it is back. Escape never
  // ends the game here: on the title it opens and closes the menu, in the
  // stage it goes back and forth between play and the pause menu.
  if (want('keys')) {
    const { page } = await openPage('keys', '?trace=1');
    await waitReport(page, 'frames', 'Number(v) >= 20');
    for (let i = 0; i < 3; ++i) {
      await press(page, 'Escape');
      await waitFrames(page, 5);
    }
    await press(page, 'Escape');  // the menu closed again
    await waitFrames(page, 5);
    const titleLeft = await page.evaluate(() => ({ scene: Module.quillomere.scene, ended: document.getElementById('status').textContent }));
    if (titleLeft.scene !== '0' || titleLeft.ended) fail(`Escape on the title: ${JSON.stringify(titleLeft)}`);
    await press(page, 'z');
    await new Promise((r) => setTimeout(r, 300));
    await press(page, 'z');
    await waitReport(page, 'scene', 'v === "2"', 20000);
    const storyAt = Number(await report(page, 'frames'));  // the first line is up 120 frames in
    await waitReport(page, 'frames', `Number(v) >= ${storyAt + 200}`, 20000);
    await canvasShot(page, `${work}/web-story.png`);
    await press(page, 'x');
    await waitReport(page, 'scene', 'v === "1"', 20000);
    await waitRunning(page);
    await canvasShot(page, `${work}/web-stage.png`);
    pass('keys took the game from the title through the story into the stage');
    await page.evaluate(() => window.dispatchEvent(new Event('blur')));
    await sleep(300);
    const paused = await state(page);
    await sleep(300);
    const still = await state(page);
    await page.evaluate(() => window.dispatchEvent(new Event('focus')));
    await waitFrames(page, 20);
    const back = await state(page);
    if (paused.phase === 1 && still.frame === paused.frame && back.frame > still.frame && back.phase === 1) {
      pass('the window lost focus: the stage paused, nothing ran until it came back');
    } else {
      fail(`blur: phase ${paused.phase} at step ${paused.frame}, step ${still.frame} 0.3 s later, ` +
           `${back.frame} with phase ${back.phase} on return`);
    }
    const phases = [];
    for (let i = 0; i < 2; ++i) {
      await press(page, 'Escape');
      await waitFrames(page, 5);
      phases.push((await state(page)).phase);
    }
    if (phases.join() === '0,1') pass('Escape went back into play from the pause menu, and paused again');
    else fail(`Escape in the stage left the phases ${phases}`);
    await page.browserContext().close();
  }

  // A phone either way up, by touch alone: a tap on the title, the attack
  // button to start and through the story, jump to skip it; in the stage the
  // pad walks, a second finger jumps meanwhile, a double tap dashes.
  for (const [w, h] of want('phone') ? [[390, 844], [844, 390]] : []) {
    const name = `phone ${w}x${h}`;
    const { page } = await openPage(name, '?trace=1', {
      language: 'en-US', viewport: { width: w, height: h, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    });
    await waitReport(page, 'frames', 'Number(v) >= 40');
    const look = await page.evaluate(() => ({
      touch: !document.getElementById('touch').hidden,
      bar: getComputedStyle(document.getElementById('bar')).display !== 'none',
      smallest: Math.min(...[...document.querySelectorAll('#touch .ctl, #touch .arm, #touch button')]
        .map((e) => e.getBoundingClientRect()).map((r) => Math.min(r.width, r.height))),
      turn: !document.getElementById('turn').hidden,
    }));
    if (look.touch && !look.bar && look.smallest >= 44 && look.turn === (h > w)) {
      pass(`${name}: touch controls shown (smallest ${look.smallest} px), controls line hidden, ` +
           `turn hint ${look.turn ? 'shown' : 'hidden'}`);
    } else {
      fail(`${name}: ${JSON.stringify(look)}`);
    }
    const fingers = new Fingers(page);
    await fingers.tap(await spot(page, '#canvas'));  // opens the title's menu
    await waitFrames(page, 20);
    await fingers.tap(await spot(page, '#attack'));  // its first row: start
    await waitReport(page, 'scene', 'v === "2"', 20000);
    await waitFrames(page, 150);
    await fingers.tap(await spot(page, '#attack'));  // the next line
    await waitFrames(page, 30);
    await fingers.tap(await spot(page, '#jump'));  // skip the story
    await waitReport(page, 'scene', 'v === "1"', 20000);
    // She starts close behind and outruns a walk: the pad is held from the
    // count-down on and walks; a double tap on it soon after "GO!" dashes away,
    // and a second finger jumps meanwhile. Read from the steps afterwards: a
    // little further on a wall wants a jump and she catches up, so what counts
    // is the first second or so, however slowly the test got its touches in.
    const right = await spot(page, '#dpad', 0.4, 0);
    const jump = await spot(page, '#jump');
    await waitReport(page, 'state', '/ phase=3 /.test(v)', 30000);
    await recordSteps(page);
    await fingers.put(1, right);
    await waitRunning(page);
    await waitFrames(page, 6);
    // Two presses quicker than frames come (each still seen: the page keeps
    // every change for a frame of its own), the second held.
    for (let i = 0; i < 2; ++i) {
      await fingers.lift(1);
      await fingers.put(1, right);
    }
    await waitFrames(page, 10);
    await fingers.put(2, jump);
    await waitFrames(page, 30);
    await fingers.lift(2);
    await fingers.lift(1);
    await page.screenshot({ path: `${work}/web-phone-${w}x${h}.png` });
    const steps = await recordedSteps(page);
    const held = (i, bit) => i < steps.length && (steps[i].touch & bit) !== 0;
    const go = steps.findIndex((s) => s.phase === 0 && s.clock > 0 && Number.isFinite(s.x));
    let let1 = go; // the pad's first let-go, then its presses again
    while (let1 >= 0 && let1 < steps.length && held(let1, 2)) ++let1;
    let second = let1;
    for (let presses = 0; second < steps.length && presses < 2; ++second) {
      if (held(second, 2) && !held(second - 1, 2)) ++presses;
    }
    const jumped = steps.findIndex((s, i) => i > second && held(i, 32));
    const speed = (i, n) => (steps[i + n].x - steps[i].x) / (steps[i + n].frame - steps[i].frame);
    const seen = go >= 0 && let1 - go >= 4 && second + 10 < steps.length && jumped > 0 &&
      jumped + 20 < steps.length;
    const walk = seen ? speed(go, let1 - go - 1) : NaN;
    const dash = seen ? speed(second + 1, 8) : NaN;
    const rise = seen ? steps[jumped - 1].y - Math.min(...steps.slice(jumped, jumped + 20).map((s) => s.y)) : NaN;
    if (walk > 2 && dash > walk * 1.3 && rise > 16) {
      pass(`${name}: the pad walked at ${walk.toFixed(1)} px a step, a double tap dashed at ` +
           `${dash.toFixed(1)}, a second finger jumped ${Math.round(rise)} px`);
    } else {
      fail(`${name}: walk ${walk}, dash ${dash}, rise ${rise}; steps ` +
           steps.slice(Math.max(go, 0), Math.max(go, 0) + 60).map((s) => `${s.frame}:${s.touch}:${s.x}`).join(' '));
    }
    await page.browserContext().close();
  }

  // The picture on common windows at common pixel ratios: at least 80% of the
  // limiting side, a whole multiple drawn 1:1, or the next whole multiple up
  // shrunk smoothly (never an uneven stretch); the window's own size first.
  for (const dpr of want('sizes') ? [1, 1.25, 1.5] : []) {
    const { page } = await openPage(`sizes ${dpr}`, '', { viewport: { width: 1280, height: 720, deviceScaleFactor: dpr } });
    await waitReport(page, 'frames', 'Number(v) >= 5');
    for (const [w, h] of [[1280, 720], [1366, 657], [1920, 1080]]) {
      await page.setViewport({ width: w, height: h, deviceScaleFactor: dpr });
      await waitFrames(page, 3);
      const got = await page.evaluate(() => {
        const s = document.getElementById('screen');
        const r = s.getBoundingClientRect();
        const mid = s.getContext('2d').getImageData(s.width / 2, s.height / 2, 1, 1).data;
        return { l: Module.page.layout, screenW: s.width, cssW: r.width, cssH: r.height,
                 pixelated: getComputedStyle(s).imageRendering === 'pixelated', drawn: mid[0] + mid[1] + mid[2] > 0 };
      });
      const l = got.l;
      const fill = Math.max(l.pictureW / l.areaW, l.pictureH / l.areaH);
      const problems = [];
      if (fill < 0.8 || l.pictureW > l.areaW || l.pictureH > l.areaH) problems.push(`fills ${fill}`);
      if (Math.abs(l.pictureW * 3 - l.pictureH * 4) > 4) problems.push('not 4:3');
      if (l.whole !== (l.pictureW === 512 * l.buffer) || l.whole !== got.pixelated) problems.push('whole?');
      if (!l.whole && l.buffer !== Math.ceil(l.pictureW / 512)) problems.push('not the next multiple up');
      if (got.screenW !== 512 * l.buffer || Math.abs(got.cssW * dpr - l.pictureW) > 1) problems.push('canvas size');
      if (!got.drawn) problems.push('nothing drawn');
      if (w === 1280 && h === 720 && got.cssH < 0.8 * h) problems.push('under 80% of the window');
      const said = `${w}x${h} at ${dpr}: picture ${l.pictureW}x${l.pictureH} screen pixels, ` +
        `${l.whole ? `${l.buffer}x, 1:1` : `drawn ${l.buffer}x, shrunk smoothly`}, ${Math.round(fill * 100)}% of the room, ` +
        `${Math.round(got.cssH / h * 100)}% of the window's height`;
      if (problems.length) fail(`${said}: ${problems.join(', ')}`);
      else pass(said);
      if (w === 1280 && dpr === 1) await page.screenshot({ path: `${work}/web-window-1280x720.png` });
    }
    await page.browserContext().close();
  }

  // A slow network: the bar with its percentage and megabytes over the picture's place.
  if (want('loading')) {
    const { page } = await openPage('loading', '', { before: async (p) => {
      await p.emulateNetworkConditions({ download: 200000, upload: 200000, latency: 40 });  // 1.6 Mbit/s
    } });
    await page.waitForFunction(() => parseFloat(document.getElementById('loading-fill').style.width) >= 5,
                               { timeout: 60000, polling: 100 });
    const text = await page.$eval('#loading-text', (e) => e.textContent);
    await page.screenshot({ path: `${work}/web-loading.png` });
    await page.emulateNetworkConditions(null);
    await waitReport(page, 'frames', 'Number(v) >= 5', 60000);
    const hidden = await page.$eval('#loading', (e) => e.hidden);
    if (/\d+%.*\d+\.\d \/ \d+\.\d MB/.test(text) && hidden) pass(`loading bar: "${text}", gone once the game runs`);
    else fail(`loading bar said "${text}", hidden after: ${hidden}`);
    await page.browserContext().close();
  }

  // A download that fails: its line and a retry that starts the game.
  if (want('retry')) {
    let refusing = true;
    const { page, seen } = await openPage('retry', '', {
      expectWarn: ['download failed'], expectError: ['Failed to load resource', 'ERR_FAILED'],
      before: async (p) => {
        await p.setRequestInterception(true);
        p.on('request', (r) => {
          if (refusing && r.url().endsWith('quillomere.data')) r.abort('failed');
          else r.continue();
        });
      },
    });
    await page.waitForFunction(() => !document.getElementById('loading-error').hidden, { timeout: 30000 });
    const said = await page.$eval('#loading-error', (e) => e.textContent);
    refusing = false;
    await page.click('#retry');
    await waitReport(page, 'frames', 'Number(v) >= 5', 60000);
    if (/quillomere\.data/.test(said) && seen.some((t) => t.includes('download failed'))) {
      pass(`a failed download: "${said.trim()}", and the retry started the game`);
    } else {
      fail(`a failed download said "${said}"`);
    }
    await page.browserContext().close();
  }

  // A pad through the browser's Gamepad API, connected once the game runs (as
  // browsers do at the first button press): its d-pad and stick move the title's
  // menu, its buttons choose, the key-assignment screen takes one of them for
  // jump, and that button then skips the opening story into the stage.
  if (want('pad')) {
    const { page } = await openPage('pad', '', { before: (p) => p.evaluateOnNewDocument(fakePad) });
    await waitReport(page, 'frames', 'Number(v) >= 20');
    await page.evaluate(() => window.qmTestPad.connect());
    const title = async (route, scene) => {
      await waitFrames(page, 40);  // the title's fade-in
      for (const step of route) await padPress(page, step);
      await waitReport(page, 'scene', `v === "${scene}"`, 20000);
    };
    await title([3, 13, 3], 11);  // open the menu, d-pad down to the key assignment, choose
    const flushes = Number((await report(page, 'flushes')) || 0);
    await waitFrames(page, 70);  // its fade-in
    await clickPicture(page, 256, 224);  // the jump row: waits for a pad button or a key
    await padPress(page, 5);
    await clickPicture(page, 256, 352);  // save
    await waitReport(page, 'flushes', `Number(v) > ${flushes}`, 20000);
    await waitReport(page, 'scene', 'v === "0"', 20000);
    const bytes = await page.evaluate(() => Array.from(Module.FS.readFile('/saves/configsave.dat')));
    const jumpBit = bytes.length === 64 ? new DataView(Uint8Array.from(bytes).buffer).getInt32(4 * 5, true) : -1;
    if (jumpBit === 4 + 5) pass('the key-assignment screen took pad button 5 for jump');
    else fail(`pad: configsave.dat has ${bytes.length} bytes, jump's pad bit ${jumpBit} (want 64, 9)`);
    await title([3, 'down', 3], 11);  // the stick down
    await waitFrames(page, 70);
    await clickPicture(page, 256, 352);
    await waitReport(page, 'scene', 'v === "0"', 20000);
    await title([3, 3], 2);  // start: the opening story
    await waitFrames(page, 120);
    await padPress(page, 5);  // jump, as assigned, skips it
    await waitReport(page, 'scene', 'v === "1"', 20000);
    pass('a pad took the game through the title, the key assignment and the story into the stage');
    await page.browserContext().close();
  }

  // A save survives a reload: the key assignment screen's save, then a fresh load.
  if (want('save')) {
    const { page } = await openPage('save', '?replay=test/kconf.txt&frames=160&fast=1');
    await waitReport(page, 'end', 'true');
    await waitReport(page, 'flushes', 'Number(v) >= 1', 20000);
    await page.goto(`${base}index.html`, { waitUntil: 'load' });
    await waitReport(page, 'storage', 'v === "ready"', 20000);
    await waitReport(page, 'frames', 'Number(v) >= 5', 20000);
    const bytes = await page.evaluate(() => Array.from(Module.FS.readFile('/saves/configsave.dat')));
    const jump = bytes.length === 64 ? new DataView(Uint8Array.from(bytes).buffer).getInt32(32 + 4 * 5, true) : -1;
    // The line under the picture names the key as assigned now.
    const line = await page.$eval('#controls', (e) => e.textContent);
    if (jump === 31 && /\[S\] ジャンプ/.test(line) && !/\[X\]/.test(line)) {
      pass('the key assignment saved in the page survived a reload, and the controls line says S jumps');
    } else {
      fail(`after a reload configsave.dat has ${bytes.length} bytes, jump key ${jump} (want 64, 31), ` +
           `controls line ${line}`);
    }
    await page.browserContext().close();
  }

  // Storage refused: the game's own save-failure line, and play goes on.
  if (want('refused')) {
    const { page, seen } = await openPage('refused', '?replay=test/kconf.txt&frames=160&fast=1', {
      expectWarn: ['storage is not available', 'cannot save'],
      before: (p) => p.evaluateOnNewDocument(() => {
        Object.defineProperty(window, 'indexedDB', { get() { throw new Error('refused by the test'); } });
      }),
    });
    await waitReport(page, 'end', 'true');
    const said = seen.some((t) => t.includes('cannot save configsave.dat'));
    const frames = Number(await report(page, 'frames'));
    if (said && frames === 160) pass('refused storage: the save-failure message, and play went on');
    else fail(`refused storage: message shown ${said}, ${frames} frames of 160`);
    await page.browserContext().close();
  }

  // The door-4 route ends where the native runner's does.
  if (want('door4')) {
    const { page } = await openPage('door4', '?replay=test/door4.txt&scene=1&fast=1&trace=1');
    const end = await waitReport(page, 'end', 'true', 600000);
    if (end === native.door4End) {
      pass(`door-4 route: ${end}`);
    } else {
      fail(`door-4 route ends in\n  ${end}\nnot\n  ${native.door4End}`);
      const web = (await report(page, 'trace')).split('\n');
      const here = fs.readFileSync(`${work}/native-trace.txt`, 'utf8').split('\n');
      const i = here.findIndex((line, k) => line !== web[k]);
      if (i >= 0) fail(`first differing frame:\n  native  ${here[i]}\n  browser ${web[i]}`);
    }
    fs.writeFileSync(`${work}/web-step-ms.txt`, (await report(page, 'stepMs')) || '');
    await page.browserContext().close();
  }
} catch (e) {
  fail(`${e.stack || e}`);
} finally {
  await browser.close();
}
process.exit(failures ? 1 : 0);
