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

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--use-gl=swiftshader', '--enable-unsafe-swiftshader',
         '--disable-background-timer-throttling', '--disable-renderer-backgrounding'],
});

// A page whose console errors and uncaught exceptions count as failures;
// `expectWarn` lists the notes a case expects (anything else with "cannot" or
// "failed" in it fails too).
// Each case in a browser context of its own: storage left by one (a changed key
// assignment) would steer the next.
async function openPage(name, query = '', { expectWarn = [], before } = {}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 600, height: 480 });
  const seen = [];
  page.on('console', (m) => {
    const text = m.text();
    seen.push(text);
    if (m.type() === 'error') fail(`${name}: console error: ${text}`);
    else if (m.type() === 'warn' && /cannot|failed|not available/i.test(text) &&
             !expectWarn.some((w) => text.includes(w))) fail(`${name}: console warning: ${text}`);
  });
  page.on('pageerror', (e) => fail(`${name}: page error: ${e.message}`));
  if (before) await before(page);
  await page.goto(`${base}index.html${query}`, { waitUntil: 'load' });
  return { page, seen };
}

const report = (page, key) => page.evaluate((k) => (window.Module && Module.quillomere || {})[k], key);
async function waitReport(page, key, test, timeout = 120000) {
  await page.waitForFunction((k, t) => {
    const v = (window.Module && Module.quillomere || {})[k];
    return v !== undefined && new Function('v', `return ${t}`)(v);
  }, { timeout, polling: 50 }, key, test);
  return report(page, key);
}
const canvasShot = (page, path) => page.$('#canvas').then((c) => c.screenshot({ path }));
// Holds a key for a few of the game's frames, as a player's press does.
async function press(page, key) {
  await page.keyboard.down(key);
  await new Promise((r) => setTimeout(r, 120));
  await page.keyboard.up(key);
}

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
  // The title: stopped at the frame the native picture was taken at.
  {
    const { page } = await openPage('title', `?frames=${native.titleFrame}`);
    await waitReport(page, 'frames', `Number(v) >= ${native.titleFrame}`);
    await canvasShot(page, `${work}/web-title.png`);
    const ms = Number(await report(page, 'firstFrameMs'));
    pass(`title shown; first frame ${ms.toFixed(0)} ms after navigation`);
    await page.browserContext().close();
  }

  // The opening story's first line, drawn with the sprite font, at the native picture's frame.
  {
    const { page } = await openPage('story', `?replay=test/story.txt&frames=${native.storyFrame}`);
    await waitReport(page, 'end', 'true');
    await canvasShot(page, `${work}/web-story-line.png`);
    await page.browserContext().close();
  }

  // Keys through the protocol: title -> the opening story -> the stage.
  {
    const { page } = await openPage('keys');
    await waitReport(page, 'frames', 'Number(v) >= 20');
    await press(page, 'z');
    await new Promise((r) => setTimeout(r, 300));
    await press(page, 'z');
    await waitReport(page, 'scene', 'v === "2"', 20000);
    const storyAt = Number(await report(page, 'frames'));  // the first line is up 120 frames in
    await waitReport(page, 'frames', `Number(v) >= ${storyAt + 200}`, 20000);
    await canvasShot(page, `${work}/web-story.png`);
    await press(page, 'x');
    await waitReport(page, 'scene', 'v === "1"', 20000);
    const at = Number(await report(page, 'frames'));
    await waitReport(page, 'frames', `Number(v) >= ${at + 150}`, 20000);
    await canvasShot(page, `${work}/web-stage.png`);
    pass('keys took the game from the title through the story into the stage');
    await page.browserContext().close();
  }

  // A pad through the browser's Gamepad API, connected once the game runs (as
  // browsers do at the first button press): its d-pad and stick move the title's
  // menu, its buttons choose, the key-assignment screen takes one of them for
  // jump, and that button then skips the opening story into the stage.
  {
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
  {
    const { page } = await openPage('save', '?replay=test/kconf.txt&frames=160&fast=1');
    await waitReport(page, 'end', 'true');
    await waitReport(page, 'flushes', 'Number(v) >= 1', 20000);
    await page.goto(`${base}index.html`, { waitUntil: 'load' });
    await waitReport(page, 'storage', 'v === "ready"', 20000);
    await waitReport(page, 'frames', 'Number(v) >= 5', 20000);
    const bytes = await page.evaluate(() => Array.from(Module.FS.readFile('/saves/configsave.dat')));
    const jump = bytes.length === 64 ? new DataView(Uint8Array.from(bytes).buffer).getInt32(32 + 4 * 5, true) : -1;
    if (jump === 31) pass('the key assignment saved in the page survived a reload');
    else fail(`after a reload configsave.dat has ${bytes.length} bytes, jump key ${jump} (want 64, 31)`);
    await page.browserContext().close();
  }

  // Storage refused: the game's own save-failure line, and play goes on.
  {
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
  {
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
