// The stage's frame rate in headless chromium (software WebGL, as on a machine
// without a graphics device): the door-4 route replayed at the game's own pace
// over its busiest stretch, counting the pictures the page shows a second.
// Usage: node frame_rate.mjs URL FROM TO [WIDTHxHEIGHT[@RATIO]] [QUERY]
// (tools/web/measure.sh runs it; FROM-TO are the route's steps to time; QUERY
// adds to the page's address, as &renderer=webgl). Prints one line of JSON.
import puppeteer from 'puppeteer-core';

const [base, from, to, size = '1280x720', extra = ''] = process.argv.slice(2);
const [, w, h, ratio = '1'] = size.match(/^(\d+)x(\d+)(?:@([\d.]+))?$/);
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--use-gl=swiftshader', '--enable-unsafe-swiftshader',
         '--disable-background-timer-throttling', '--disable-renderer-backgrounding'],
});
const page = await browser.newPage();
await page.setViewport({ width: Number(w), height: Number(h), deviceScaleFactor: Number(ratio) });
// Every picture the page shows, with the game's step at that moment.
await page.evaluateOnNewDocument(() => {
  window.qmShown = [];
  const tick = (t) => {
    const q = window.Module && Module.quillomere;
    if (q && q.frames) qmShown.push([t, Number(q.frames)]);
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
});
// Up to a little before the stretch as fast as it goes, then at the game's pace.
const lead = Math.max(1, Number(from) - 120);
await page.goto(`${base}index.html?replay=test/door4.txt&scene=1&fastto=${lead}&frames=${Number(to) + 30}${extra}`,
                { waitUntil: 'load' });
await page.waitForFunction('window.Module && Module.quillomere && Module.quillomere.end',
                           { timeout: 900000, polling: 200 });
const shown = await page.evaluate(() => qmShown);
const layout = await page.evaluate(() => Module.page.layout);
const renderer = await page.evaluate(() => Module.quillomere.renderer);
const inside = shown.filter(([, f]) => f >= Number(from) && f <= Number(to));
const seconds = (inside[inside.length - 1][0] - inside[0][0]) / 1000;
const gaps = inside.slice(1).map(([t], i) => t - inside[i][0]).sort((a, b) => a - b);
const pct = (p) => gaps[Math.min(gaps.length - 1, Math.floor(p * gaps.length))];
console.log(JSON.stringify({
  size, renderer, fps: +((inside.length - 1) / seconds).toFixed(1),
  stepsPerPicture: +((inside[inside.length - 1][1] - inside[0][1]) / (inside.length - 1)).toFixed(2),
  medianMs: +pct(0.5).toFixed(1), p95Ms: +pct(0.95).toFixed(1), buffer: layout && layout.buffer,
  picture: layout && `${layout.pictureW}x${layout.pictureH}`,
}));
await browser.close();
