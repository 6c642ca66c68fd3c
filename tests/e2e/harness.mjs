// What the browser tests share: the built page served from web/dist on a free localhost port,
// and a browser engine driven as a phone. RISVEGLIO_ENGINE names the engine (chromium, the
// default; firefox; webkit); scripts/test-web.sh runs every test file once in each.
//
// Chromium's pages are Playwright's own. Firefox's and WebKit's are engines/page.mjs over
// their drivers, which offer the part of Playwright's Page that the tests use (listed there);
// a test that needs more skips those engines with skipIn, saying why. Waits are for
// conditions, each bounded.
import assert from 'node:assert/strict';
import { existsSync, mkdirSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { basename, dirname, join, resolve } from 'node:path';
import { after, afterEach, before } from 'node:test';
import { handler } from '../../web/scripts/serve.mjs';
import { silentOutput } from './engines/silence.mjs';

const here = import.meta.dirname;
export const dist = resolve(process.env.RISVEGLIO_WEB_DIST ?? join(here, '../../web/dist'));
const require = createRequire(join(here, '../../web/package.json'));

const ENGINES = ['chromium', 'firefox', 'webkit'];
export const engine = process.env.RISVEGLIO_ENGINE ?? 'chromium';
if (!ENGINES.includes(engine)) throw new Error(`RISVEGLIO_ENGINE=${engine}: not one of ${ENGINES.join(', ')}`);
const driver = await import(`./engines/${engine}.mjs`);

const axeScript = require.resolve('axe-core/axe.min.js');
const AXE_URL = '/tests/axe.min.js';

// A test option that skips the test in the engines named, each with its reason.
export const skipIn = (reasons) => ({ skip: reasons[engine] ?? false });

// The page's server: the game's own preview server on a free port, serving `from` (the built
// page; a test that changes files of it serves a copy of its own). `site.sent` lists every
// file it sent and in which encoding; `site.offline = true` makes it drop every connection,
// as a phone with no network would see it, and `site.drops = (url) => …` those it answers true.
export function serve(from = dist) {
  if (!existsSync(join(from, 'index.html'))) throw new Error(`no page built in ${from}: run scripts/test-web.sh`);
  const site = { offline: false, drops: () => false, sent: [] };
  const answer = handler(from, (file) => site.sent.push(file));
  // The tests' own axe-core, from the page's origin so that the page's policy lets it run.
  const tools = handler(dirname(axeScript));
  const route = (request, response) => {
    if (request.url !== AXE_URL) return answer(request, response);
    request.url = `/${basename(axeScript)}`;
    tools(request, response);
  };
  site.server = createServer((request, response) => (site.offline || site.drops(request.url) ? request.socket.destroy() : route(request, response)));
  return new Promise((done) => site.server.listen(0, '127.0.0.1', () => done(Object.assign(site, { url: `http://localhost:${site.server.address().port}/` }))));
}

// The engine's browser, playing its sound into the tests' own silent output; fails (never
// skips) when the engine is not installed.
// The site and the browser of a test file (each file runs in a process of its own): `session()`
// starts them before the file's tests and closes them after.
export let site, browser;
export function session() {
  before(async () => {
    site = await serve();
    browser = await launch();
  });
  after(async () => {
    await browser?.close();
    site?.server.close();
  });
}

// `reducedMotion`: the browser tells its pages the reader asked for less motion.
export async function launch({ reducedMotion = false } = {}) {
  return driver.launch({ env: await silentOutput(), reducedMotion });
}

// A browser profile of that size with one tab, its storage empty; more tabs on the same
// storage come from context.newPage(). `page.errors` collects what a tab threw or logged as
// an error. Touch and mobile emulation (hasTouch, isMobile) are Chromium's only.
export async function sized(browser, size) {
  const { name, ...options } = size;
  const profile = await driver.sized(browser, options);
  await profile.context.addInitScript((prefix) => {
    document.addEventListener('securitypolicyviolation', (e) => console.error(`${prefix} ${e.effectiveDirective} ${e.blockedURI}`));
  }, BREACH);
  const newPage = profile.context.newPage.bind(profile.context);
  profile.context.newPage = async () => heed(await newPage());
  heed(profile.page);
  return profile;
}

// Every Content-Security-Policy violation in any tab fails the test it happened in, unless the
// test takes it with takeBreaches() (one that breaks the policy on purpose): "directive blocked".
const BREACH = 'Content-Security-Policy violation:';
const tabs = new Set();
const heed = (page) => (tabs.add(page), page);
export function takeBreaches() {
  const taken = [];
  for (const tab of tabs) {
    for (let i = tab.errors.length - 1; i >= 0; i--) {
      if (tab.errors[i].startsWith(BREACH)) taken.unshift(tab.errors.splice(i, 1)[0].slice(BREACH.length + 1));
    }
  }
  return taken;
}
afterEach(() => {
  const breaches = takeBreaches();
  tabs.clear();
  assert.deepEqual(breaches, [], 'the page broke its security policy');
});

export function phone(browser) {
  return sized(browser, { name: 'tall', viewport: { width: 390, height: 780 } });
}

// The two screens every player-facing test runs on: a small touch phone and a desktop.
export const SIZES = [
  { name: 'phone', viewport: { width: 360, height: 640 }, hasTouch: true, isMobile: true },
  { name: 'desktop', viewport: { width: 1280, height: 800 } },
];

// Pictures of the screens for people to look at, in the build's own folder, one folder per
// engine. With a selector, the picture waits until what fades or slides in there has arrived
// (looping animations aside).
export const shots = resolve(here, '../../build/e2e-shots', engine);
export async function shoot(page, size, what, settled) {
  if (settled) await settle(page, settled);
  mkdirSync(shots, { recursive: true });
  await page.screenshot({ path: join(shots, `${what}-${size.name}.png`) });
}

// Waits until what fades or slides in `selector` (the whole page by default) has come to rest:
// every animation of a second or less; the scenery's slow ones and the looping ones aside.
export async function settle(page, selector = 'body') {
  await page.waitForFunction((sel) => document.querySelector(sel).getAnimations({ subtree: true }).every((a) => {
    const timing = a.effect.getTiming();
    return a.playState !== 'running' || timing.iterations === Infinity || timing.duration > 1000;
  }), selector, { timeout: 5000 });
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
export async function violations(page) {
  // Playwright's pages add it as a script element, which the policy lets in only from the
  // page's origin; the other engines' drivers run it from outside the page.
  if (!(await page.evaluate(() => 'axe' in window))) await page.addScriptTag(engine === 'chromium' ? { url: AXE_URL } : { path: axeScript });
  const found = await page.evaluate(async () => (await window.axe.run(document, { resultTypes: ['violations'] })).violations);
  return found.map((v) => `${v.id} ×${v.nodes.length}: ${v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(' | ')}`);
}

// The Chromium browser on a profile folder that outlives it (engines/chromium.mjs: lasting);
// the other engines' drivers start their browsers on profiles of their own.
export async function lasting(folder) {
  if (!driver.lasting) throw new Error(`no lasting profiles in ${engine}`);
  return driver.lasting(folder, { env: await silentOutput() }, SIZES[0]);
}

// The page's stored values as the page keeps them, in its IndexedDB: `stored(page)` all of them
// by key, `stored(page, key)` one (null when none); `store(page, key, text)` writes one, as it
// would be found on the next visit (the page reads them when it opens). `stored` waits for
// what the page is writing to be on the disk first.
export async function stored(page, key) {
  // What the page has written, once it is on the disk.
  await page.waitForSelector('body:not([data-writing])', { timeout: 10000 });
  const values = await page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('risveglio', 1);
    open.onupgradeneeded = () => open.result.createObjectStore('valori');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const store = open.result.transaction('valori', 'readonly').objectStore('valori');
      const keys = store.getAllKeys(), texts = store.getAll();
      texts.onsuccess = () => {
        open.result.close();
        resolve(Object.fromEntries(keys.result.map((k, i) => [k, texts.result[i]]).filter(([k]) => String(k).startsWith('risveglio.'))));
      };
    };
  }));
  return key === undefined ? values : values[key] ?? null;
}
export async function store(page, key, text) {
  await page.evaluate(([name, value]) => new Promise((resolve, reject) => {
    const open = indexedDB.open('risveglio', 1);
    open.onupgradeneeded = () => open.result.createObjectStore('valori');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const transaction = open.result.transaction('valori', 'readwrite');
      transaction.objectStore('valori').put(value, name);
      transaction.oncomplete = () => resolve(open.result.close());
      transaction.onerror = () => reject(transaction.error);
    };
  }), [key, text]);
}

// A saved game as the game writes it, from entries { KEY: [type, value] }. Store it from the title
// screen, then reload: a game in play saves itself over it when the page goes.
export async function storeSave(page, entries) {
  const lines = Object.entries(entries).map(([key, [type, value]]) => `${JSON.stringify(key)} ${type} ${type === 'string' ? JSON.stringify(value) : value}`);
  await store(page, 'risveglio.save', `risveglio-save 1\n${lines.join('\n')}\nend ${lines.length}\n`);
}

export const node = (name) => `[data-node="${name}"]`;
export const control = (name, arg) => (arg === undefined ? `[data-press="${name}"]` : `[data-press="${name}"][data-arg="${arg}"]`);

export async function scene(page, index, timeout = 20000) {
  await page.waitForSelector(`body[data-scene="${index}"][data-ready="true"]`, { timeout });
}

// With ?debug the page's clock can be run ahead (window.risveglio.tick): a test waits for game
// days, not for seconds. The page's own clock runs on meanwhile, as for a player.
const TICK_MS = 250;

// Runs the game `ms` of the page's time ahead (at the game's speed), at once.
export async function tick(page, ms) {
  await page.evaluate((time) => window.risveglio.tick(time), ms);
}

// Runs the game ahead, a quarter of a second of the page's time at once, until `until` (a
// selector) is on the page or the text of the object `moves` changes; fails when `limit` ms of
// the page's time were not enough.
export async function play(page, { until, moves, limit = 400000 }) {
  const reached = await page.evaluate(([selector, name, most, step]) => {
    const shown = () => document.querySelector(`[data-node="${name}"]`)?.textContent;
    const from = name && shown();
    const there = () => (selector ? document.querySelector(selector) !== null : shown() !== from);
    for (let spent = 0; spent < most && !there(); spent += step) window.risveglio.tick(step);
    return there();
  }, [until ?? null, moves ?? null, limit, TICK_MS]);
  assert.ok(reached, `${until ?? `${moves} changing`} within ${limit} ms of the game's clock`);
}

const ticked = (page) => page.evaluate(() => typeof window.risveglio?.tick === 'function');

// From the title screen to the game scene: a man, the easy mode, the intro played out at once
// with ?debug, else cut short by a tap.
export async function newGame(page) {
  await page.click(control('InizioPartita.NuovoGioco'));
  await page.click(control('InizioPartita.AvanzamentoAMenu', '5'));
  await page.click(control('InizioPartita.NuovoGiocoFacile'));
  if (await ticked(page)) {
    await play(page, { until: 'body[data-scene="1"][data-ready="true"]' });
  } else {
    await page.click(`${node('InizioPartita.Intro')}:not([hidden])`);
  }
  await scene(page, 1);
}

// Loads the page again on what is stored and continues the stored game from the title screen.
export async function reloadAndContinue(page) {
  await page.reload();
  await scene(page, 0);
  await page.click(control('InizioPartita.Continua'));
  await scene(page, 1);
}

// Presses the title menu's language button and waits until the page speaks the other language:
// the page may fetch that language's texts first.
export async function switchLanguage(page) {
  const before = await page.getAttribute('html', 'lang');
  await page.click(control('InizioPartita.Lingua'));
  await page.waitForFunction((lang) => document.documentElement.lang !== lang, before, { timeout: 10000 });
}

// The text of a game object (its first element), as it reads on screen (WebKit's innerText
// keeps a line break after a trailing block; the others drop it).
export async function text(page, name) {
  return (await page.locator(node(name)).first().innerText()).trim();
}

// The game's event windows that are open.
export const windows = `${node('Eventi.Evento')}:not([hidden]), ${node('Eventi.EventoSingolo')}:not([hidden])`;

// Answers the open windows (the first answer), and whatever follows them, until none is left
// (with ?debug).
export async function answerWindows(page) {
  for (let answered = 0; await page.locator(windows).count(); answered++) {
    assert.ok(answered < 10, 'the windows keep opening');
    const multiple = await page.locator(node('Eventi.Evento')).isVisible();
    await page.click(multiple ? control('Eventi.Scelta1') : control('Eventi.SceltaSola'));
    // What follows an answer opens a few frames after it.
    await tick(page, 250);
  }
}

// Pauses the game with no window open (with ?debug), so that none opens over what the test
// presses next: the page's own clock runs on while a test works, and at ×4 a day is gone in
// moments. The pause is pressed in the same turn of the page that finds no window open.
export async function hold(page) {
  const pause = (sel) => {
    if (document.querySelector(sel.windows)) return false;
    if (!document.querySelector(sel.paused)) document.querySelector(sel.pause).click();
    return true;
  };
  const sel = { windows, paused: `${node('Eventi.btn_pausa')}[data-picture="PausaSprite"]`, pause: control('Eventi.PausaStart') };
  for (let tries = 0; !(await page.evaluate(pause, sel)); tries++) {
    assert.ok(tries < 10, 'the windows keep opening');
    await answerWindows(page);
  }
  await page.waitForSelector(sel.paused, { timeout: 5000 });
  // A window the last day had already asked for still opens.
  await tick(page, 250);
  await answerWindows(page);
}

// The game's speed through the details panel's speed button (x1, x2, x4).
export async function fastest(page) {
  await page.click(control('SpostamentoSchede.ApriChiudi'));
  while ((await page.locator('.speed-value').innerText()) !== '×4') await page.click('[data-page="speed"]');
  await page.click(`${node('SpostamentoSchede.btn2')}`);
}

// Waits for the game date on the top bar to leave `from`.
export async function dateMoves(page, from, timeout = 10000) {
  await page.waitForFunction(([name, before]) => document.querySelector(`[data-node="${name}"]`).innerText.trim() !== before, ['BarraAltaScript.data', from], { timeout });
}

// The text of the page's own notices: the standing warning (role alert) and passing news.
export async function notice(page, role) {
  return page.evaluate((r) => document.querySelector(`.notice[role="${r}"]`)?.textContent ?? '', role);
}
