// The web build's budgets, measured (not tested): everything a first visit downloads, gzipped,
// at most 400 KB; the page interactive (the game running, its buttons live) within 300 ms of
// navigation on this machine's headless Chromium; and on a slow phone's first visit (1.6 Mbps
// down, 150 ms latency, CPU four times slower) a first paint within 1 s, with the time until
// NUOVA can be pressed. Prints the figures; exits non-zero when the download is over budget
// (the times are this machine's, so they are reported, not enforced).
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { dist, launch, phone, serve } from '../../tests/e2e/harness.mjs';

const SIZE_BUDGET = 400 * 1024, TIME_BUDGET_MS = 300, RUNS = 7;
const SLOW = { latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8, cpu: 4 }, SLOW_PAINT_BUDGET_MS = 1000, SLOW_RUNS = 3;
const median = (values) => values.toSorted((a, b) => a - b)[Math.floor(values.length / 2)];

const site = await serve();
const browser = await launch();
const requested = new Set();
const times = [];
for (let run = 0; run < RUNS; run++) {
  const { context, page } = await phone(browser);
  context.on('request', (request) => requested.add(new URL(request.url()).pathname));
  await page.goto(site.url);
  await page.waitForSelector('body[data-ready="true"]');
  times.push(await page.evaluate(() => performance.getEntriesByName('risveglio-interactive')[0].startTime));
  // The service worker's own downloads belong to the first visit too.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.close();
}

// A slow phone's first visit: when the page first paints (anything, then text), and when NUOVA
// can be pressed.
const slow = { paint: [], text: [], ready: [] };
for (let run = 0; run < SLOW_RUNS; run++) {
  const { context, page } = await phone(browser);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', { offline: false, ...SLOW });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: SLOW.cpu });
  await page.goto(site.url);
  await page.waitForSelector('body[data-ready="true"] [data-press="InizioPartita.NuovoGioco"]', { timeout: 60000 });
  const figures = await page.evaluate(() => {
    const paint = (name) => performance.getEntriesByName(name)[0]?.startTime ?? NaN;
    return { paint: paint('first-paint'), text: paint('first-contentful-paint'), ready: performance.getEntriesByName('risveglio-interactive')[0].startTime };
  });
  for (const key of Object.keys(slow)) slow[key].push(figures[key]);
  await context.close();
}
await browser.close();
site.server.close();

// The files of the page, as the service worker lists them, and whatever else was fetched.
const worker = readFileSync(join(dist, 'sw.js'), 'utf8');
const listed = JSON.parse(worker.match(/const FILES = (\[.*\]);/)[1]).map((f) => f.replace(/^\.\//, '/'));
const files = [...new Set([...listed, ...requested, '/sw.js'])].map((path) => (path.endsWith('/') ? `${path}index.html` : path));
let total = 0;
console.log('First visit downloads (gzip -9):');
for (const path of files.sort()) {
  const bytes = readFileSync(join(dist, path));
  const packed = gzipSync(bytes, { level: 9 }).length;
  total += packed;
  console.log(`  ${path.padEnd(40)} ${(bytes.length / 1024).toFixed(1).padStart(7)} KB raw ${(packed / 1024).toFixed(1).padStart(7)} KB gzip`);
}
times.sort((a, b) => a - b);
const interactive = median(times);
console.log(`Total: ${(total / 1024).toFixed(1)} KB gzip (budget ${SIZE_BUDGET / 1024} KB)${total > SIZE_BUDGET ? ' OVER BUDGET' : ''}`);
console.log(`Interactive after navigation: median ${interactive.toFixed(0)} ms, fastest ${times[0].toFixed(0)} ms, slowest ${times.at(-1).toFixed(0)} ms over ${RUNS} cold loads (budget ${TIME_BUDGET_MS} ms)${interactive > TIME_BUDGET_MS ? ' OVER BUDGET' : ''}`);
const [paint, text, ready] = [slow.paint, slow.text, slow.ready].map(median);
console.log(`Slow phone (1.6 Mbps, 150 ms, CPU x4), median of ${SLOW_RUNS} first visits: first paint ${paint.toFixed(0)} ms, first text ${text.toFixed(0)} ms (budget ${SLOW_PAINT_BUDGET_MS} ms)${text > SLOW_PAINT_BUDGET_MS ? ' OVER BUDGET' : ''}, NUOVA ready ${ready.toFixed(0)} ms`);
process.exit(total > SIZE_BUDGET ? 1 : 0);
