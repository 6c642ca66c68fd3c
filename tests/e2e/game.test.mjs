// The game as a player meets it: the title screen, a new game, days passing, an event
// answered, the pause, a saved game continued after a reload, and the page working offline
// through its service worker.
import assert from 'node:assert/strict';
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { brotliCompressSync, gzipSync } from 'node:zlib';
import { test } from 'node:test';
import { browser, control, dist, fastest, hold, newGame, node, phone, play, scene, serve, session, site, skipIn, store, stored, switchLanguage, text, tick } from './harness.mjs';

session();

test('the title screen offers a new game, the guide and the language', async () => {
  const { context, page } = await phone(browser);
  await page.goto(site.url);
  await scene(page, 0);
  assert.equal(await text(page, 'LinguaMenu.Nuova'), 'NUOVA');
  assert.equal(await page.locator(node('InizioPartita.btn_Continua')).isVisible(), false, 'no saved game yet');
  await page.waitForSelector('body[data-track="MusicaMenu"][data-playing="true"]', { timeout: 5000 });
  assert.equal(await page.getAttribute('html', 'lang'), 'it');
  await switchLanguage(page);
  assert.equal(await text(page, 'LinguaMenu.Nuova'), 'NEW');
  // The page's own screens follow the menu's language.
  assert.equal(await page.getAttribute('html', 'lang'), 'en');
  await page.click('[data-page="achievements"]');
  assert.match((await page.locator('.achievements-screen li[data-key="Novizio"]').innerText()).trim(), /^The novice\s*,\s*locked$/);
  await page.click('.achievements-screen .close[aria-label="Close"]');
  await page.click(control('InizioPartita.Manuale'));
  assert.ok(await page.locator(node('InizioPartita.manuale')).isVisible());
  await page.click(control('Manuale.Chiudi'));
  assert.equal(await page.locator(node('InizioPartita.manuale')).isVisible(), false);
  // The language picked is the menu's on the next visit too, before any game is saved.
  await page.reload();
  await scene(page, 0);
  assert.equal(await text(page, 'LinguaMenu.Nuova'), 'NEW');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('every object of both scenes has its place, and every button its control', async () => {
  const { context, page } = await phone(browser);
  await page.goto(`${site.url}?debug`);
  for (const index of [0, 1]) {
    if (index === 1) await newGame(page);
    else await scene(page, 0);
    assert.deepEqual(await page.$$eval('.unplaced', (els) => els.map((el) => el.dataset.node)), [], `scene ${index}`);
    const missing = await page.evaluate(() =>
      [...document.querySelectorAll('[data-press]')].map((el) => el.dataset.press).filter((name) => !window.risveglio.game.hasControl(name)));
    assert.deepEqual(missing, [], `scene ${index}`);
  }
  await context.close();
});

test('a new game: days pass, the pause stops the clock, an event is answered', async () => {
  const { context, page } = await phone(browser);
  await page.goto(`${site.url}?seed=3&debug`);
  await scene(page, 0);
  await newGame(page);
  await page.waitForSelector('body[data-track="MusicaNormal"][data-playing="true"]', { timeout: 5000 });
  await fastest(page);
  await play(page, { moves: 'BarraAltaScript.data' });

  // The pause holds the date.
  await page.click(control('Eventi.PausaStart'));
  await page.waitForSelector(`${node('Eventi.btn_pausa')}[data-picture="PausaSprite"]`, { timeout: 5000 });
  const paused = await text(page, 'BarraAltaScript.data');
  // At x4 a day takes under half a second: two seconds of a stopped calendar is a real stop.
  await tick(page, 2000);
  assert.equal(await text(page, 'BarraAltaScript.data'), paused);
  await page.click(control('Eventi.PausaStart'));
  await play(page, { moves: 'BarraAltaScript.data' });

  // An event window opens by itself within a few game weeks.
  const windows = `${node('Eventi.Evento')}:not([hidden]), ${node('Eventi.EventoSingolo')}:not([hidden])`;
  await play(page, { until: windows });
  const title = await page.locator(windows).first().locator('.window-title').innerText();
  assert.notEqual(title.trim(), '');
  // Answer it, and whatever follows it, until no window is left.
  for (let answered = 0; await page.locator(windows).count(); answered++) {
    assert.ok(answered < 10, 'the windows keep opening');
    const multiple = await page.locator(node('Eventi.Evento')).isVisible();
    await page.click(multiple ? control('Eventi.Scelta1') : control('Eventi.SceltaSola'));
    // What follows an answer opens a few frames after it.
    await tick(page, 250);
  }

  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the game is saved, and continued after a reload', async () => {
  const { context, page } = await phone(browser);
  await page.goto(`${site.url}?debug`);
  await scene(page, 0);
  await newGame(page);
  await fastest(page);
  const start = await text(page, 'BarraAltaScript.data');
  await play(page, { moves: 'BarraAltaScript.data' });
  await hold(page);
  await page.click(control('SpostamentoSchede.ApriChiudi'));
  await page.click(control('GameManager.Menu'));
  await scene(page, 0);
  const save = await stored(page, 'risveglio.save');
  assert.match(save, /^risveglio-save 1\n/);
  const saved = save.match(/^"DataAttuale" string "(\d{4})-(\d\d)-(\d\d)"$/m);
  assert.ok(saved, 'the save holds the game date');

  await page.reload();
  await scene(page, 0);
  assert.ok(await page.locator(node('InizioPartita.btn_Continua')).isVisible());
  await page.click(control('InizioPartita.Continua'));
  await scene(page, 1);
  // The game goes on from the saved date (it may already be a day further).
  const [day, month, year] = (await text(page, 'BarraAltaScript.data')).split('/');
  assert.ok(`${year}-${month}-${day}` >= `${saved[1]}-${saved[2]}-${saved[3]}`);
  assert.notEqual(`${day}/${month}/${year}`, start);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a rewarded video pays when watched to its end', async () => {
  const { context, page } = await phone(browser);
  await page.goto(`${site.url}?debug`);
  await scene(page, 0);
  await newGame(page);
  await page.click(control('Eventi.PausaStart'));
  await page.click(control('SpostamentoSchedaDecisioni.ApriChiudi'));
  const before = Number(await text(page, 'GameManager.denaro'));
  await page.click(control('Ads.ShowRewardVideo', 'soldi'));
  await page.waitForSelector('.video-screen', { timeout: 5000 });
  await page.waitForSelector('.video-screen', { state: 'detached', timeout: 15000 });
  await page.waitForFunction(([name, value]) => Number(document.querySelector(`[data-node="${name}"]`).innerText) > value, ['GameManager.denaro', before], { timeout: 5000 });
  assert.equal(Number(await text(page, 'GameManager.denaro')), before + 2000);
  await context.close();
});

test('once visited, the page plays offline', async () => {
  const { context, page } = await phone(browser);
  await page.goto(`${site.url}?debug`);
  await scene(page, 0);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 });
  site.offline = true;
  try {
    await page.reload();
    await scene(page, 0);
    await newGame(page);
  } finally {
    site.offline = false;
  }
  assert.deepEqual(page.errors, []);
  await context.close();
});

// The install sheet shows the game: what it is, our pictures of it upright and on its side, and
// shortcuts that land on the title menu's own buttons.
test('the app installs with a description, its pictures and shortcuts to continue and to a new game', async () => {
  const manifest = JSON.parse(readFileSync(join(dist, 'manifest.webmanifest'), 'utf8'));
  assert.ok(manifest.id && manifest.description);
  assert.deepEqual(manifest.screenshots.map((shot) => shot.form_factor), ['narrow', 'wide']);
  for (const shot of manifest.screenshots) {
    const png = readFileSync(join(dist, shot.src));
    assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, shot.sizes, shot.src);
  }
  const { context, page } = await phone(browser);
  const shortcut = (name) => `${site.url}${manifest.shortcuts.find((s) => s.url.endsWith(`=${name}`)).url.replace('./', '')}`;
  await page.goto(shortcut('new'));
  await scene(page, 0);
  await page.waitForSelector(`${node('InizioPartita.Sesso')}:not([hidden])`);
  await page.click(control('InizioPartita.AvanzamentoAMenu', '5'));
  await page.click(control('InizioPartita.NuovoGiocoFacile'));
  await scene(page, 1, 30000);
  await page.click(control('SpostamentoSchede.ApriChiudi'));
  await page.click(control('GameManager.Menu'));
  await scene(page, 0);
  await page.goto(shortcut('continue'));
  await scene(page, 1);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the achievements and the best score are the local game service\'s', async () => {
  const { context, page } = await phone(browser);
  await page.goto(`${site.url}?debug`);
  await scene(page, 0);
  await page.click('[data-page="achievements"]');
  assert.equal(await page.locator('.achievements-screen li').count(), 30);
  assert.equal(await page.locator('.achievements-screen li.unlocked').count(), 0);
  await page.click('.achievements-screen .close');

  // A best score kept from an earlier game shows on the leaderboard; the first press only signs
  // in, as the rules say, and the page says to press again.
  await store(page, 'risveglio.servizi', 'risveglio-save 1\n"best score" string "42"\n"unlocked" string ""\nend 2\n');
  await page.reload();
  await scene(page, 0);
  await newGame(page);
  await page.click(control('SpostamentoSchede.ApriChiudi'));
  await page.click(control('AchievementManagement.ShowLeaderBoard'));
  assert.match(await page.locator('.toast').last().innerText(), /Accesso al servizio di gioco fatto: premi di nuovo/);
  assert.equal(await page.locator('.leaderboard-screen').count(), 0);
  await page.click(control('AchievementManagement.ShowLeaderBoard'));
  assert.equal(await page.locator('.leaderboard-screen .best-score').innerText(), '42');
  assert.deepEqual(page.errors, []);
  await context.close();
});

// The WebAssembly is held back by Playwright's request interception, which only the Chromium
// pages have.
const HELD_BACK = skipIn({ firefox: 'holds a download back with Playwright\'s request interception', webkit: 'holds a download back with Playwright\'s request interception' });

test('the page shows its title and a progress bar before the game arrives', HELD_BACK, async () => {
  const { context, page } = await phone(browser);
  let release;
  const held = new Promise((done) => (release = done));
  await page.route('**/*.wasm', async (route) => {
    await held;
    await route.continue();
  });
  await page.goto(site.url);
  assert.equal(await page.locator('.boot-title').innerText(), 'RISVEGLIO');
  assert.ok(await page.locator('.boot [role="progressbar"]').isVisible());
  release();
  await scene(page, 0);
  assert.equal(await page.locator('.boot').count(), 0);
  assert.equal(await page.getAttribute('#app', 'aria-busy'), null);
  await context.close();
});

test('a new version, once downloaded, is offered with a reload', async () => {
  // A site of its own, on a copy of the build, since the test changes a file of it.
  const copy = mkdtempSync(join(tmpdir(), 'risveglio-newer-'));
  cpSync(dist, copy, { recursive: true });
  const own = await serve(copy);
  const { context, page } = await phone(browser);
  try {
    await page.goto(own.url);
    await scene(page, 0);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 });
    // A new build: the service worker's script changes, as every build's does (and with it the
    // compressed copies the server sends).
    const copies = { 'sw.js': (text) => text, 'sw.js.br': brotliCompressSync, 'sw.js.gz': gzipSync };
    const newer = Buffer.from(`${readFileSync(join(copy, 'sw.js'), 'utf8')}// a newer build\n`);
    for (const name of Object.keys(copies).filter((file) => existsSync(join(copy, file)))) writeFileSync(join(copy, name), copies[name](newer));
    await page.reload();
    await scene(page, 0);
    await page.waitForSelector('.update-offer', { timeout: 15000 });
    assert.match(await page.locator('.update-offer').innerText(), /nuova versione/);
    await page.click('.update-offer .primary');
    // The reload takes the new version, and the offer goes with the page that showed it (an
    // engine may still be on that page when the click returns).
    await page.waitForFunction(() => document.querySelector('.update-offer') === null, null, { timeout: 15000 });
    await scene(page, 0);
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
    own.server.close();
    rmSync(copy, { recursive: true, force: true });
  }
});
