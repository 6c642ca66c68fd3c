// The web build's budgets, measured (not tested): everything a first visit downloads, gzipped,
// at most 400 KB; and the page interactive (the game running, its buttons live) within 300 ms
// of navigation on this machine's headless Chromium. Prints the figures; exits non-zero when
// the download is over budget (the time is this machine's, so it is reported, not enforced).
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { dist, launch, phone, serve } from '../../tests/e2e/harness.mjs';

const SIZE_BUDGET = 400 * 1024, TIME_BUDGET_MS = 300, RUNS = 7;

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
const median = times[Math.floor(times.length / 2)];
console.log(`Total: ${(total / 1024).toFixed(1)} KB gzip (budget ${SIZE_BUDGET / 1024} KB)${total > SIZE_BUDGET ? ' OVER BUDGET' : ''}`);
console.log(`Interactive after navigation: median ${median.toFixed(0)} ms, fastest ${times[0].toFixed(0)} ms, slowest ${times.at(-1).toFixed(0)} ms over ${RUNS} cold loads (budget ${TIME_BUDGET_MS} ms)${median > TIME_BUDGET_MS ? ' OVER BUDGET' : ''}`);
process.exit(total > SIZE_BUDGET ? 1 : 0);
