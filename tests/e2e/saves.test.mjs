// Saves that survive the browser: real storage refusing writes (full) or any access (blocked),
// told to the player in the game's language while the game plays on.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { control, dateMoves, fastest, launch, newGame, node, notice, phone, scene, serve, text } from './harness.mjs';

let browser, site;
before(async () => {
  site = await serve();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  site?.server.close();
});

const SAVE = 'risveglio.save';
// "dd/MM/yyyy" as the save writes it, for comparing dates.
const iso = (date) => date.split('/').reverse().join('-');
const savedDate = (save) => save?.match(/^"DataAttuale" string "([\d-]+)"$/m)?.[1];

test('a full storage is told once, and the save gets through once space returns', async () => {
  const { context, page } = await phone(browser);
  const refusals = [];
  page.on('console', (m) => m.type() === 'warning' && /refused its storage/.test(m.text()) && refusals.push(m.text()));
  await page.goto(`${site.url}?seed=7`);
  await scene(page, 0);
  await newGame(page);
  await fastest(page);
  await page.evaluate(() => {
    window.realSetItem = Storage.prototype.setItem;
    Storage.prototype.setItem = () => {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    };
  });
  await page.waitForFunction(() => document.querySelector('.notice[role="alert"]').textContent !== '', null, { timeout: 10000 });
  assert.equal(await notice(page, 'alert'), 'I progressi non si possono salvare: lo spazio del browser è pieno. Riprovo tra poco.');
  // Two more autosaves (one every 600 ticks, 2.5 s at ×4) fail without a second report.
  await page.waitForTimeout(5500);
  assert.equal(refusals.length, 1, refusals.join('\n'));

  await page.evaluate(() => (Storage.prototype.setItem = window.realSetItem));
  const freed = iso(await text(page, 'BarraAltaScript.data'));
  await page.waitForFunction(() => document.querySelector('.notice[role="alert"]').textContent === '', null, { timeout: 10000 });
  assert.equal(await notice(page, 'status'), 'I progressi sono di nuovo salvati.');
  const saved = savedDate(await page.evaluate((key) => localStorage.getItem(key), SAVE));
  assert.ok(saved >= freed, `${saved} holds the game of ${freed}`);

  await page.reload();
  await scene(page, 0);
  await page.click(control('InizioPartita.Continua'));
  await scene(page, 1);
  assert.ok(iso(await text(page, 'BarraAltaScript.data')) >= saved);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a storage the browser keeps from the page: the game plays on and says so', async () => {
  const { context, page } = await phone(browser);
  await page.addInitScript(() => Object.defineProperty(window, 'localStorage', {
    get() {
      throw new DOMException('Access is denied for this document.', 'SecurityError');
    },
  }));
  await page.goto(`${site.url}?seed=7`);
  await scene(page, 0);
  assert.equal(await notice(page, 'alert'), 'I progressi non si possono salvare: il browser non lascia conservare dati a questa pagina. Il gioco continua.');
  // The warning follows the game's language.
  await page.click(control('InizioPartita.Lingua'));
  assert.equal(await notice(page, 'alert'), 'Progress cannot be saved: the browser does not let this page keep data. The game goes on.');
  await newGame(page);
  await fastest(page);
  await dateMoves(page, await text(page, 'BarraAltaScript.data'));
  assert.equal(await page.locator(node('Eventi.btn_pausa')).count(), 1);
  assert.deepEqual(page.errors, []);
  await context.close();
});
