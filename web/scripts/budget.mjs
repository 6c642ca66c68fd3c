// The web build's budgets, measured (not tested), on the built page in this machine's headless
// Chromium. Prints every figure:
// - the page while a game plays, paused and running at x1 and x4, SECONDS each (default 30):
//   main thread busy (budget 1.5 % of a core paused), renderer + GPU processes (5 % together,
//   paused), style recalculations and layouts per second (none paused), DOM writes per second;
// - the WebAssembly and bridge work of one page frame, median and 99th percentile (3 µs), timed
//   under Node (bridge_cost.mjs), and one float written as text in the WebAssembly build (50 ns);
// - everything a first visit downloads, gzip and brotli (150 KB brotli; at most 400 KB gzip is
//   enforced): what the service worker caches and whatever the page fetched, the texts of the
//   language in use among them (the other language's, fetched on a switch, are listed apart);
//   the time until the page is interactive (300 ms), and on a slow phone's first visit
//   (1.6 Mbps down, 150 ms latency, CPU four times slower) a first paint within 1 s, with the
//   time until NUOVA can be pressed.
// Exits non-zero only when the download is over 400 KB gzip: times are this machine's, so they
// are reported, not enforced. `--seconds N` shortens the play windows (the test script's run);
// `--play` measures only the game played, not the first visits.
import { execFileSync } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import {
  control,
  dist,
  fastest,
  launch,
  newGame,
  node,
  phone,
  scene,
  serve,
} from '../../tests/e2e/harness.mjs';
import { bridgeCost, wasmDir } from './bridge_cost.mjs';
import { measure, percentile } from './page_cost.mjs';

const SIZE_BUDGET = 150 * 1024,
  GZIP_LIMIT = 400 * 1024,
  TIME_BUDGET_MS = 300,
  RUNS = 7;
const SLOW = { latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8, cpu: 4 },
  SLOW_PAINT_BUDGET_MS = 1000,
  SLOW_RUNS = 3;
const median = (values) => values.toSorted((a, b) => a - b)[Math.floor(values.length / 2)];
const at = process.argv.indexOf('--seconds');
const SECONDS = at > 0 ? Number(process.argv[at + 1]) : 30;
const VISITS = !process.argv.includes('--play');

const site = await serve();
const browser = await launch();
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
const pct = (share) => `${(share * 100).toFixed(1)} %`;

// The first visit: every file the service worker caches and whatever else the page fetched.
const requested = new Set();
const times = [];
for (let run = 0; VISITS && run < RUNS; run++) {
  const { context, page } = await phone(browser);
  context.on('request', (request) => requested.add(new URL(request.url()).pathname));
  await page.goto(site.url);
  await page.waitForSelector('body[data-ready="true"]');
  times.push(
    await page.evaluate(() => performance.getEntriesByName('risveglio-interactive')[0].startTime),
  );
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.close();
}

// A slow phone's first visit: when the page first paints (anything, then text), and when NUOVA
// can be pressed.
const slow = { paint: [], text: [], ready: [] };
for (let run = 0; VISITS && run < SLOW_RUNS; run++) {
  const { context, page } = await phone(browser);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', { offline: false, ...SLOW });
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: SLOW.cpu });
  await page.goto(site.url);
  await page.waitForSelector('body[data-ready="true"] [data-press="InizioPartita.NuovoGioco"]', {
    timeout: 60000,
  });
  const figures = await page.evaluate(() => {
    const paint = (name) => performance.getEntriesByName(name)[0]?.startTime ?? NaN;
    return {
      paint: paint('first-paint'),
      text: paint('first-contentful-paint'),
      ready: performance.getEntriesByName('risveglio-interactive')[0].startTime,
    };
  });
  for (const key of Object.keys(slow)) slow[key].push(figures[key]);
  await context.close();
}
// A game played: paused, then running at x1 and at x4, events answered as they come.
const { context, page } = await phone(browser);
await page.goto(`${site.url}?seed=3`);
await scene(page, 0);
await newGame(page);
const cdp = await context.newCDPSession(page);
await cdp.send('Performance.enable');
const play = [];
const phase = async (name) => {
  play.push({ name, ...(await measure(page, cdp, SECONDS)) });
};
await page.click(control('Eventi.PausaStart'));
await page.waitForSelector(`${node('Eventi.btn_pausa')}[data-picture="PausaSprite"]`, {
  timeout: 5000,
});
await phase('paused');
await page.click(control('Eventi.PausaStart'));
// An event window stops the clock: it is answered, the way a player would, at once.
let playing = true;
const answering = (async () => {
  while (playing) {
    for (const [window, choice] of [
      ['Eventi.Evento', 'Eventi.Scelta1'],
      ['Eventi.EventoSingolo', 'Eventi.SceltaSola'],
    ])
      if (await page.locator(node(window)).isVisible())
        await page.click(control(choice)).catch(() => {});
    await page.waitForTimeout(500);
  }
})();
await phase('running x1');
await fastest(page);
await phase('running x4');
playing = false;
await answering;
await context.close();
await browser.close();
site.server.close();

const work = await bridgeCost();
const us = (sorted, share) => `${percentile(sorted, share).toFixed(1)} µs`;
console.log(
  `The page while a game plays (${SECONDS} s each), and the WebAssembly + bridge work of a frame:`,
);
console.log(
  `  ${''.padEnd(12)} ${'main thread'.padStart(12)} ${'renderer'.padStart(9)} ${'GPU'.padStart(7)} ${'styles/s'.padStart(9)} ${'layouts/s'.padStart(10)} ${'writes/s'.padStart(9)} ${'frame median'.padStart(13)} ${'p99'.padStart(9)}`,
);
for (const p of play)
  console.log(
    `  ${p.name.padEnd(12)} ${pct(p.busy).padStart(12)} ${pct(p.renderer).padStart(9)} ${pct(p.gpu).padStart(7)} ${p.styles.toFixed(1).padStart(9)} ${p.layouts.toFixed(1).padStart(10)} ${p.writes.toFixed(1).padStart(9)} ${us(work[p.name], 0.5).padStart(13)} ${us(work[p.name], 0.99).padStart(9)}`,
  );
console.log(
  '  (budgets paused: main thread 1.5 %, renderer + GPU 5 %, no style or layout; frame work 3 µs)',
);
const floatText = execFileSync('node', [join(wasmDir, 'risveglio_float_bench.js')])
  .toString()
  .trim();
console.log(`One float as shortest text in the WebAssembly build: ${floatText} (budget 50 ns)`);

if (!VISITS) process.exit(0);
const worker = readFileSync(join(dist, 'sw.js'), 'utf8');
const listed = JSON.parse(worker.match(/const FILES = (\[.*\]);/)[1]).map((f) =>
  f.replace(/^\.\//, '/'),
);
const files = [...new Set([...listed, ...requested, '/sw.js'])].map((path) =>
  path.endsWith('/') ? `${path}index.html` : path,
);
let gzip = 0,
  brotli = 0;
const sizes = (path) => {
  const bytes = readFileSync(join(dist, path));
  const g = gzipSync(bytes, { level: 9 }).length;
  const b = brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
  console.log(
    `  ${path.padEnd(40)} ${kb(bytes.length).padStart(9)} raw ${kb(g).padStart(9)} gzip ${kb(b).padStart(9)} brotli`,
  );
  return [g, b];
};
console.log('First visit downloads:');
for (const path of files.sort()) {
  const [g, b] = sizes(path);
  gzip += g;
  brotli += b;
}
times.sort((a, b) => a - b);
const interactive = median(times);
console.log(
  `Total: ${kb(gzip)} gzip, ${kb(brotli)} brotli (budget ${kb(SIZE_BUDGET)} brotli)${brotli > SIZE_BUDGET ? ' OVER BUDGET' : ''}`,
);
console.log('Not on the first visit, fetched on a switch of language:');
for (const name of readdirSync(join(dist, 'assets')).filter(
  (f) => /^testi-.*\.bin$/.test(f) && !files.includes(`/assets/${f}`),
))
  sizes(`/assets/${name}`);
console.log(
  `Interactive after navigation: median ${interactive.toFixed(0)} ms, fastest ${times[0].toFixed(0)} ms, slowest ${times.at(-1).toFixed(0)} ms over ${RUNS} cold loads (budget ${TIME_BUDGET_MS} ms)${interactive > TIME_BUDGET_MS ? ' OVER BUDGET' : ''}`,
);
const [paint, text, ready] = [slow.paint, slow.text, slow.ready].map(median);
console.log(
  `Slow phone (1.6 Mbps, 150 ms, CPU x4), median of ${SLOW_RUNS} first visits: first paint ${paint.toFixed(0)} ms, first text ${text.toFixed(0)} ms (budget ${SLOW_PAINT_BUDGET_MS} ms)${text > SLOW_PAINT_BUDGET_MS ? ' OVER BUDGET' : ''}, NUOVA ready ${ready.toFixed(0)} ms`,
);
process.exit(gzip > GZIP_LIMIT ? 1 : 0);
