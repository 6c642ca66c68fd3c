// The page against the real game service on SQLite: a game played to its end while the service
// is down, its unlocks and its record kept, then sent when the service comes back, replayed,
// ranked, and the rank shown on the leaderboard screen; and a game played on a ticket, at the
// fastest pace the service believes, ranked as played on it.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { extname, join, resolve } from 'node:path';
import { after, before, test } from 'node:test';
import { control, launch, newGame, node, phone, scene, serve, stored } from './harness.mjs';

// The page built for a service at this placeholder origin (scripts/test-web.sh), and the service.
const PLACEHOLDER = 'http://service.invalid';
const built = resolve(import.meta.dirname, '../../build/web-online');
const binary = resolve(import.meta.dirname, '../../build/release/apps/service/risveglio-service');
// A seed this way of answering loses on toxicity in some five hundred days; a page's own seed
// is drawn afresh, and on some the game goes on for years.
const SEED = 77;
// The answers that lose a hard game on SEED soonest, in 367 days: a ticket's game must take
// 208 ms of real time a day, so this one takes some 77 seconds.
const SOONEST = ['Eventi.Scelta1', 'Eventi.Scelta2', 'Eventi.Scelta3'];

const freePort = () => new Promise((done) => {
  const probe = createServer().listen(0, '127.0.0.1', () => {
    const { port } = probe.address();
    probe.close(() => done(port));
  });
});

// A copy of the page that calls the service at `origin`: its script and its policy name it.
function pageFor(origin, folder) {
  cpSync(built, folder, { recursive: true });
  const walk = (dir) => readdirSync(dir, { withFileTypes: true }).forEach((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return walk(path);
    if (['.br', '.gz'].includes(extname(path))) return rmSync(path);
    if (['.html', '.js'].includes(extname(path))) writeFileSync(path, readFileSync(path, 'utf8').replaceAll(PLACEHOLDER, origin));
  });
  walk(folder);
}

async function startService(listen, database) {
  const service = spawn(binary, ['--listen', listen, '--database', `sqlite:${database}`], { stdio: 'ignore' });
  for (let tries = 0; tries < 100; tries++) {
    const healthy = await fetch(`http://${listen}/v1/health`).then((r) => r.ok, () => false);
    if (healthy) return service;
    await new Promise((wait) => setTimeout(wait, 100));
  }
  service.kill();
  throw new Error('the service did not start');
}

// How each engine logs a call to a service that is down.
const UNREACHABLE = /^Failed to load resource: net::ERR_CONNECTION_REFUSED$|^Cross-Origin Request Blocked: .* \(Reason: CORS request did not succeed\)/;

let folder, site, browser, service;
before(async () => {
  if (!existsSync(join(built, 'index.html')) || !existsSync(binary)) throw new Error('no page built for a service, or no service: run scripts/test-web.sh');
  folder = mkdtempSync(join(tmpdir(), 'risveglio-service-e2e-'));
  const port = await freePort();
  pageFor(`http://127.0.0.1:${port}`, join(folder, 'page'));
  site = await serve(join(folder, 'page'));
  site.listen = `127.0.0.1:${port}`;
  browser = await launch();
});
after(async () => {
  service?.kill();
  await browser?.close();
  site?.server.close();
  if (folder) rmSync(folder, { recursive: true, force: true });
});

// Plays on, in the page, until the game is over: each window answered with the first of
// `answers` it offers, the page's clock run ahead meanwhile. With `fastest`, no faster than the
// game's fastest speed: its clock runs on in real time too, so the time run ahead is at most
// seven times the real time taken.
async function playToTheEnd(page, { answers = ['Eventi.Scelta2', 'Eventi.Scelta3', 'Eventi.Scelta1'], fastest = false, limit = 3000000 } = {}) {
  const ended = await page.evaluate(async ({ answers, fastest, limit }) => {
    const shown = (name) => document.querySelector(`[data-node="${name}"]:not([hidden])`);
    const press = (name) => document.querySelector(`[data-press="${name}"]`)?.click();
    const start = performance.now();
    for (let spent = 0; spent < limit; spent += 250) {
      if (window.risveglio.stage.byName.get('Eventi.MenuFinale').state.active) return true;
      // An answer the player cannot pay for is not offered: the next one is taken then.
      const open = (name) => document.querySelector(`[data-press="${name}"]:not(:disabled)`);
      const answer = answers.find(open);
      if (shown('Eventi.Evento') && answer) press(answer);
      else if (shown('Eventi.EventoSingolo')) press('Eventi.SceltaSola');
      window.risveglio.tick(250);
      const due = start + (spent + 250) / 6.8;
      if (fastest && performance.now() < due) await new Promise((wait) => setTimeout(wait, due - performance.now()));
    }
    return [...document.querySelectorAll('[data-node]:not([hidden])')].filter((el) => el.closest('.windows, .popups')).map((el) => el.dataset.node).join(' ');
  }, { answers, fastest, limit });
  assert.equal(ended, true, 'the game did not end');
}

// The leaderboard screen, opened from a game's tabs: the text of the player's place on it.
async function myPlace(page) {
  await page.click(control('SpostamentoSchede.ApriChiudi'));
  await page.click(control('AchievementManagement.ShowLeaderBoard'));
  if (!(await page.locator('.leaderboard-screen').count())) await page.click(control('AchievementManagement.ShowLeaderBoard'));
  await page.waitForSelector('.leaderboard-screen .my-place', { timeout: 10000 });
  return page.locator('.leaderboard-screen .my-place').innerText();
}

const waiting = async (page) => JSON.parse((await stored(page, 'risveglio.servizio.invii')) ?? '[]');
async function allSent(page) {
  for (const until = Date.now() + 20000; (await waiting(page)).length; await page.waitForTimeout(100)) assert.ok(Date.now() < until, 'the kept calls were never sent');
  return JSON.parse(await stored(page, 'risveglio.servizio.esito'));
}

test('a game ended offline is sent when the service is back, replayed, ranked and shown', async () => {
  const { context, page } = await phone(browser);
  await page.goto(`${site.url}?debug&seed=${SEED}`);
  await scene(page, 0);
  await newGame(page);
  await playToTheEnd(page);
  // The ending's window, then the end menu: the record and the unlocks wait to be sent.
  if (await page.locator(control('Eventi.SceltaSola')).isVisible()) await page.click(control('Eventi.SceltaSola'));
  await page.waitForSelector(`${node('Eventi.MenuFinale')}:not([hidden]) .game-story`);
  const kept = await waiting(page);
  assert.ok(kept.some((call) => call.path === '/v1/results'), JSON.stringify(kept.map((call) => call.path)));
  assert.ok(kept.some((call) => call.path.startsWith('/v1/achievements/')), 'no unlock kept');

  service = await startService(site.listen, join(folder, 'service.sqlite'));
  const sent = await allSent(page);
  assert.equal(sent.state, 'ranked', JSON.stringify(sent));
  assert.equal(sent.rank, 1);

  // On the service: the unlocks the game made offline, and the board.
  const player = JSON.parse(await stored(page, 'risveglio.servizio.giocatore'));
  const me = await (await fetch(`http://${site.listen}/v1/players/me`, { headers: { Authorization: `Bearer ${player.token}` } })).json();
  assert.ok(me.achievements.length >= 1 && me.achievements.every((a) => a.confirmed), JSON.stringify(me.achievements));
  assert.equal(me.best.days.days, sent.days);

  // The leaderboard screen shows the shared board with the player's rank.
  await page.click('.game-story .new-game');
  await scene(page, 1);
  assert.match(await myPlace(page), new RegExp(`: 1 / 1 · ${sent.days}$`));
  assert.equal(await page.locator('.leaderboard-screen .sent-ranked').count(), 1);
  // Each shared board on a button of its own: the easy game ranks on the easy board, and on
  // neither the hard one, nor today's challenge (it was begun offline), nor a career's.
  const placeOn = async (board) => {
    await page.click(`.leaderboard-screen [data-board="${board}"]`);
    await page.waitForSelector(`.leaderboard-screen [data-board="${board}"][aria-pressed="true"]`);
    const place = page.locator('.leaderboard-screen .my-place');
    return (await place.count()) ? place.innerText() : null;
  };
  assert.match(await placeOn('days-easy'), new RegExp(`: 1 / 1 · ${sent.days}$`));
  for (const board of ['days-hard', 'daily', 'influencer']) assert.equal(await placeOn(board), null, board);
  // The calls refused while the service was down are the browser's to log, the page's to keep.
  assert.deepEqual(page.errors.filter((error) => !UNREACHABLE.test(error)), []);
  await context.close();
});

test('a game played on the day\'s ticket, no faster than the clock allows, ranks as played on it', async () => {
  const database = join(folder, 'service.sqlite');
  service ??= await startService(site.listen, database);
  // The day's seed is the service's to draw; the test draws it, so that the game ends soon.
  execFileSync('sqlite3', [database, `INSERT INTO daily (date, seed) VALUES (date('now'), ${SEED}) ON CONFLICT (date) DO UPDATE SET seed = excluded.seed`]);
  const { context, page } = await phone(browser);
  await page.goto(`${site.url}?debug`);
  await scene(page, 0);
  // The day's challenge: its ticket taken, the page loads again on its seed.
  await page.evaluate(() => { window.beforeTheChallenge = true; });
  await page.click('[data-page="daily"]:not([hidden])');
  const loadedAgain = () => page.evaluate(() => !window.beforeTheChallenge && document.body.dataset.ready === 'true').catch(() => false);
  for (const until = Date.now() + 20000; !(await loadedAgain()); await new Promise((wait) => setTimeout(wait, 100))) assert.ok(Date.now() < until, 'the page did not load again on the challenge');
  await scene(page, 0);
  const ticket = JSON.parse(await stored(page, 'risveglio.servizio.biglietto'));
  assert.equal(ticket.seed, SEED);
  await page.click(control('InizioPartita.NuovoGioco'));
  await page.click(control('InizioPartita.AvanzamentoAMenu', '5'));
  await page.click(control('InizioPartita.NuovoGiocoDifficile'));
  await page.click(`${node('InizioPartita.Intro')}:not([hidden])`);
  await scene(page, 1);
  await playToTheEnd(page, { answers: SOONEST, fastest: true, limit: 900000 });
  if (await page.locator(control('Eventi.SceltaSola')).isVisible()) await page.click(control('Eventi.SceltaSola'));
  const sent = await allSent(page);
  assert.equal(sent.state, 'ranked', JSON.stringify(sent));

  // On the service: ranked on the day's board too, and not as a game begun offline.
  const player = JSON.parse(await stored(page, 'risveglio.servizio.giocatore'));
  const day = new Date().toISOString().slice(0, 10);
  const board = await (await fetch(`http://${site.listen}/v1/boards/daily-${day}?around=me`, { headers: { Authorization: `Bearer ${player.token}` } })).json();
  assert.deepEqual(board.me, { rank: 1, days: sent.days, offline: false }, JSON.stringify(board));

  await page.click('.game-story .new-game');
  await scene(page, 1);
  assert.match(await myPlace(page), new RegExp(`: ${sent.rank} / \\d+ · ${sent.days}$`));
  await context.close();
});
