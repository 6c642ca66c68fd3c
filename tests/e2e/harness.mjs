// What the browser tests share: the built page served from web/dist on a free localhost port,
// and Debian's Chromium driven by playwright-core. Waits are for conditions, each bounded.
import { execFileSync } from 'node:child_process';
import { createReadStream, existsSync, mkdirSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { extname, join, normalize, resolve } from 'node:path';

const here = import.meta.dirname;
export const dist = resolve(process.env.RISVEGLIO_WEB_DIST ?? join(here, '../../web/dist'));
const require = createRequire(join(here, '../../web/package.json'));
const { chromium } = require('playwright-core');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.css': 'text/css', '.wasm': 'application/wasm', '.png': 'image/png', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.svg': 'image/svg+xml',
};

export function serve() {
  if (!existsSync(join(dist, 'index.html'))) throw new Error(`no page built in ${dist}: run scripts/test-web.sh`);
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    let file = normalize(join(dist, path));
    if (!file.startsWith(dist)) return response.writeHead(403).end();
    if (existsSync(file) && statSync(file).isDirectory()) file = join(file, 'index.html');
    if (!existsSync(file)) return response.writeHead(404).end();
    response.writeHead(200, { 'content-type': TYPES[extname(file)] ?? 'application/octet-stream', 'cache-control': 'no-cache' });
    createReadStream(file).pipe(response);
  });
  return new Promise((done) => server.listen(0, '127.0.0.1', () => done({ server, url: `http://localhost:${server.address().port}/` })));
}

export async function launch() {
  const executablePath = execFileSync('sh', ['-c', 'command -v chromium']).toString().trim();
  return chromium.launch({
    executablePath,
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
  });
}

// A tab: `errors` collects what it threw or logged as an error.
function watch(page) {
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  page.on('console', (message) => message.type() === 'error' && page.errors.push(message.text()));
}

// A browser profile of that size with one tab; more tabs on the same storage come from
// context.newPage() and are watched the same way.
export async function sized(browser, size) {
  const { name, ...options } = size;
  const context = await browser.newContext({ deviceScaleFactor: 1, ...options });
  context.on('page', watch);
  const page = await context.newPage();
  return { context, page };
}

export function phone(browser) {
  return sized(browser, { name: 'tall', viewport: { width: 390, height: 780 } });
}

// The two screens every player-facing test runs on: a small touch phone and a desktop.
export const SIZES = [
  { name: 'phone', viewport: { width: 360, height: 640 }, hasTouch: true, isMobile: true },
  { name: 'desktop', viewport: { width: 1280, height: 800 } },
];

// Pictures of the screens for people to look at, in the build's own folder.
export const shots = resolve(here, '../../build/e2e-shots');
export async function shoot(page, size, what) {
  mkdirSync(shots, { recursive: true });
  await page.screenshot({ path: join(shots, `${what}-${size.name}.png`) });
}

// Tab (at most `limit` times) until the focused element matches `selector`.
export async function tabTo(page, selector, limit = 80) {
  for (let n = 0; n < limit; n++) {
    if (await page.evaluate((sel) => document.activeElement?.matches(sel) ?? false, selector)) return;
    await page.keyboard.press('Tab');
  }
  throw new Error(`Tab never reached ${selector}`);
}

// Every scroll offset of the page and its fixed parts, which must all stay 0.
export async function scrolled(page) {
  return page.evaluate(() => {
    const els = [document.scrollingElement, ...document.querySelectorAll('#frame, #app, #screens, .scene, .game-screen, .title-screen, .world, .tabs, .topbar, .panels, .windows')];
    return [window.scrollX, window.scrollY, ...els.flatMap((el) => [el.scrollLeft, el.scrollTop])].filter((v) => v !== 0);
  });
}

// axe-core's violations on the page as it is: "rule ×nodes" for each rule broken.
const axeScript = require.resolve('axe-core/axe.min.js');
export async function violations(page) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag({ path: axeScript });
  const found = await page.evaluate(async () => (await window.axe.run(document, { resultTypes: ['violations'] })).violations);
  return found.map((v) => `${v.id} ×${v.nodes.length}: ${v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(' | ')}`);
}

// A saved game as the game writes it, from entries { KEY: [type, value] }. Store it from the title
// screen: a game in play saves itself over it when the page goes.
export async function storeSave(page, entries) {
  const lines = Object.entries(entries).map(([key, [type, value]]) => `${JSON.stringify(key)} ${type} ${type === 'string' ? JSON.stringify(value) : value}`);
  await page.evaluate((text) => localStorage.setItem('risveglio.save', text), `risveglio-save 1\n${lines.join('\n')}\nend ${lines.length}\n`);
}

export const node = (name) => `[data-node="${name}"]`;
export const control = (name, arg) => (arg === undefined ? `[data-press="${name}"]` : `[data-press="${name}"][data-arg="${arg}"]`);

export async function scene(page, index, timeout = 20000) {
  await page.waitForSelector(`body[data-scene="${index}"][data-ready="true"]`, { timeout });
}

// From the title screen to the game scene: a man, the easy mode, the intro played out.
export async function newGame(page) {
  await page.click(control('InizioPartita.NuovoGioco'));
  await page.click(control('InizioPartita.AvanzamentoAMenu', '5'));
  await page.click(control('InizioPartita.NuovoGiocoFacile'));
  await scene(page, 1, 30000);
}

export async function text(page, name) {
  return page.locator(node(name)).first().innerText();
}

// The game's speed through the details panel's speed button (x1, x2, x4).
export async function fastest(page) {
  await page.click(control('SpostamentoSchede.ApriChiudi'));
  while ((await page.locator('.speed-value').innerText()) !== '×4') await page.click('[data-page="speed"]');
  await page.click(`${node('SpostamentoSchede.btn2')}`);
}

// Waits for the game date on the top bar to leave `from`.
export async function dateMoves(page, from, timeout = 10000) {
  await page.waitForFunction(([name, before]) => document.querySelector(`[data-node="${name}"]`).innerText !== before, ['BarraAltaScript.data', from], { timeout });
}

// The text of the page's own notices: the standing warning (role alert) and passing news.
export async function notice(page, role) {
  return page.evaluate((r) => document.querySelector(`.notice[role="${r}"]`)?.textContent ?? '', role);
}
