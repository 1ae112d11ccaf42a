// Measures the browser build in headless chromium: what the page downloads
// (bytes on the wire, served gzip-compressed), the first frame's time after
// navigation, and each step's time over the door-4 route (written to a file for
// tools/web/measure.sh). Usage: node measure.mjs URL OUT_DIR
import puppeteer from 'puppeteer-core';
import fs from 'node:fs';

const [base, out] = process.argv.slice(2);
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--use-gl=swiftshader', '--enable-unsafe-swiftshader',
         '--disable-background-timer-throttling', '--disable-renderer-backgrounding'],
});
const waitFor = (page, test) => page.waitForFunction(
  `window.Module && Module.quillomere && (${test})`, { timeout: 600000, polling: 20 });

// Each run's start-up in steps, ms after navigation: the downloads done, main,
// the window open, the saves loaded, the assets' tables made, the first frame
// presented, the title's first picture (its second frame).
const steps = ['downloadsMs', 'mainMs', 'initMs', 'startupMs', 'loadedMs', 'firstFrameMs', 'titleMs'];
const result = { firstFrameMs: [], startup: [], downloadBytes: 0, files: {} };
for (let run = 0; run < 5; ++run) {
  // A fresh context each time: nothing cached.
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1100, height: 850 });
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  const urls = {};
  let bytes = 0;
  cdp.on('Network.responseReceived', (e) => { urls[e.requestId] = e.response.url; });
  cdp.on('Network.loadingFinished', (e) => {
    bytes += e.encodedDataLength;
    if (run === 0) result.files[(urls[e.requestId] || '?').replace(base, '')] = e.encodedDataLength;
  });
  await page.goto(`${base}index.html`, { waitUntil: 'load' });
  await waitFor(page, 'Module.quillomere.firstFrameMs');
  await waitFor(page, 'Number(Module.quillomere.frames) >= 60');
  const run1 = await page.evaluate(() => Object.assign({
    downloadsMs: Math.max(...performance.getEntriesByType('resource').map((e) => e.responseEnd)),
  }, Module.quillomere));
  result.firstFrameMs.push(Number(run1.firstFrameMs));
  result.startup.push(Object.fromEntries(steps.map((k) => [k, Number(run1[k])])));
  if (run === 0) result.downloadBytes = bytes;
  await context.close();
}

const page = await browser.newPage();
await page.goto(`${base}index.html?replay=test/door4.txt&scene=1&fast=1&trace=1`, { waitUntil: 'load' });
await waitFor(page, 'Module.quillomere.end');
fs.writeFileSync(`${out}/web-step-ms.txt`, await page.evaluate(() => Module.quillomere.stepMs));
fs.writeFileSync(`${out}/web.json`, JSON.stringify(result, null, 1));
await browser.close();
