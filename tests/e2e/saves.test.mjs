// Saves that survive the browser: real storage refusing writes (full) or any access (blocked),
// told to the player in the game's language while the game plays on; a save that cannot be read
// falling back to the one before it, and never written over; a browser without IndexedDB
// playing on its local storage, and saying what that risks; an import that asks first.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { test } from 'node:test';
import { answerWindows, browser, control, dateMoves, fastest, hold, newGame, node, notice, phone, play, reloadAndContinue, scene, session, site, skipIn, store, stored as storedValues, storeSave, switchLanguage, text } from './harness.mjs';

session();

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
    window.realPut = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = () => {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    };
  });
  await page.waitForFunction(() => document.querySelector('.notice[role="alert"]').textContent !== '', null, { timeout: 10000 });
  assert.equal(await notice(page, 'alert'), 'I progressi non si possono salvare: lo spazio del browser è pieno. Riprovo tra poco.');
  // Two more autosaves (one every 600 ticks, 2.5 s at ×4) fail without a second report.
  await page.waitForTimeout(5500);
  assert.equal(refusals.length, 1, refusals.join('\n'));

  await page.evaluate(() => (IDBObjectStore.prototype.put = window.realPut));
  const freed = iso(await text(page, 'BarraAltaScript.data'));
  await page.waitForFunction(() => document.querySelector('.notice[role="alert"]').textContent === '', null, { timeout: 10000 });
  assert.equal(await notice(page, 'status'), 'I progressi sono di nuovo salvati.');
  const saved = savedDate(await storedValues(page, SAVE));
  assert.ok(saved >= freed, `${saved} holds the game of ${freed}`);

  await reloadAndContinue(page);
  assert.ok(iso(await text(page, 'BarraAltaScript.data')) >= saved);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// The storage is replaced before the page's own script runs, which WebKitWebDriver cannot do.
const BEFORE_THE_PAGE = skipIn({ webkit: 'WebKitWebDriver runs no script before the page\'s own' });

test('a storage the browser keeps from the page: the game plays on and says so', BEFORE_THE_PAGE, async () => {
  const { context, page } = await phone(browser);
  await page.addInitScript(() => {
    for (const name of ['localStorage', 'indexedDB']) {
      Object.defineProperty(window, name, {
        get() {
          throw new DOMException('Access is denied for this document.', 'SecurityError');
        },
      });
    }
  });
  await page.goto(`${site.url}?seed=7`);
  await scene(page, 0);
  assert.equal(await notice(page, 'alert'), 'I progressi non si possono salvare: il browser non lascia conservare dati a questa pagina. Il gioco continua.');
  // The warning follows the game's language.
  await switchLanguage(page);
  assert.equal(await notice(page, 'alert'), 'Progress cannot be saved: the browser does not let this page keep data. The game goes on.');
  await newGame(page);
  await fastest(page);
  await dateMoves(page, await text(page, 'BarraAltaScript.data'));
  assert.equal(await page.locator(node('Eventi.btn_pausa')).count(), 1);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// Back to the title menu, which saves the game (with ?debug: the game is held first).
async function toMenu(page) {
  await hold(page);
  await page.click(control('SpostamentoSchede.ApriChiudi'));
  await page.click(control('GameManager.Menu'));
  await scene(page, 0);
}

const stored = async (page) => Object.fromEntries(Object.entries(await storedValues(page)).filter(([key]) => key.startsWith(SAVE)));

test('a tampered latest save falls back to the one before it, which is kept', async () => {
  const { context, page } = await phone(browser);
  await page.goto(`${site.url}?seed=9&debug`);
  await scene(page, 0);
  await newGame(page);
  await fastest(page);
  await dateMoves(page, await text(page, 'BarraAltaScript.data'));
  await toMenu(page);
  const good = (await stored(page))[SAVE];
  // Someone moved the date on and the document no longer adds up.
  const tampered = `${good.replace(/"DataAttuale" string "[\d-]+"/, '"DataAttuale" string "2099-01-01"')}"denaro" float 99999\n`;
  await store(page, `${SAVE}.precedente`, good);
  await store(page, SAVE, tampered);

  await page.reload();
  await scene(page, 0);
  assert.equal(await notice(page, 'status'), "L'ultimo salvataggio non si legge: si continua da quello precedente.");
  await page.click(control('InizioPartita.Continua'));
  await scene(page, 1);
  const date = iso(await text(page, 'BarraAltaScript.data'));
  assert.ok(date >= savedDate(good) && date < '2099', date);
  await toMenu(page);
  const after = await stored(page);
  assert.equal(after[`${SAVE}.illeggibile`], tampered, 'the damaged save is kept aside');
  assert.ok(savedDate(after[SAVE]) >= date, 'the game goes on saving');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a save that cannot be read at all is never written over by the game started instead', async () => {
  const cases = [
    { name: 'a later version', save: 'risveglio-save 2\n"GIORNO" int 40\n"LINGUA" string "ENG"\nend 2\n',
      alert: 'Il salvataggio viene da una versione più nuova del gioco: ricarica la pagina per aggiornarla. Fino ad allora non si salva nulla.', status: '', kept: SAVE },
    { name: 'a damaged one', save: 'risveglio-save 1\n"GIORNO" int 40\n"LINGUA" str',
      alert: '', status: 'Il salvataggio non si legge. Resta conservato a parte: una nuova partita non lo cancella.', kept: `${SAVE}.illeggibile` },
  ];
  for (const { name, save, alert, status, kept } of cases) {
    const { context, page } = await phone(browser);
    await page.goto(`${site.url}?seed=9&debug`);
    // Reloaded once it is up: a reload while it still fetches its core is logged as a failure.
    await scene(page, 0);
    await store(page, SAVE, save);
    await page.reload();
    await scene(page, 0);
    assert.deepEqual([await notice(page, 'alert'), await notice(page, 'status')], [alert, status], name);
    assert.equal(await page.locator(node('InizioPartita.btn_Continua')).isVisible(), false, name);
    await newGame(page);
    await fastest(page);
    await dateMoves(page, await text(page, 'BarraAltaScript.data'));
    await toMenu(page);
    assert.equal((await stored(page))[kept], save, name);
    assert.deepEqual(page.errors, [], name);
    await context.close();
  }
});

test('a decision taken and the page closed at once is there on return, whatever the browser does with persistent storage', BEFORE_THE_PAGE, async () => {
  const cases = [
    { name: 'persistent storage granted or not', storage: 'as it is' },
    { name: 'no storage manager', storage: 'missing' },
    { name: 'persist() never answering', storage: 'silent' },
  ];
  for (const { name, storage } of cases) {
    const { context, page } = await phone(browser);
    await context.addInitScript((how) => {
      if (how === 'missing') return delete Navigator.prototype.storage;
      if (!window.StorageManager) return; // about:blank, before the page
      const real = StorageManager.prototype.persist;
      StorageManager.prototype.persist = function () {
        window.persistAsked = (window.persistAsked ?? 0) + 1;
        return how === 'silent' ? new Promise(() => {}) : real.call(this);
      };
    }, storage);
    await page.goto(`${site.url}?seed=11`);
    await scene(page, 0);
    assert.equal(await page.evaluate(() => window.persistAsked ?? 0), storage === 'missing' ? 0 : 1, name);
    await newGame(page);
    // At ×1 the first autosave is ten seconds away: what is saved now is saved by the close.
    await page.click(control('SpostamentoSchedaDecisioni.ApriChiudi'));
    const label = node('GameManager.prossimadecisione');
    const before = await page.locator(label).textContent();
    await page.click(control('Eventi.Decisione', 'DEIND'));
    const taken = await page.locator(label).textContent();
    assert.notEqual(taken, before, name);
    await Promise.all([page.waitForEvent('close'), page.close({ runBeforeUnload: true })]);

    const again = await context.newPage();
    await again.goto(`${site.url}?seed=11`);
    await scene(again, 0);
    await again.click(control('InizioPartita.Continua'));
    await scene(again, 1);
    assert.equal(await again.locator(label).textContent(), taken, name);
    assert.deepEqual([...page.errors, ...again.errors], [], name);
    await context.close();
  }
});

test('two tabs on one save: the second is told and takes the game over, the first stops saving and says so, nothing is lost', async () => {
  const { context, page: first } = await phone(browser);
  await first.goto(`${site.url}?seed=13&debug`);
  await scene(first, 0);
  await switchLanguage(first);
  await newGame(first);
  await fastest(first);
  await dateMoves(first, await text(first, 'BarraAltaScript.data'));

  const second = await context.newPage();
  await second.goto(`${site.url}?seed=13&debug`);
  // The second tab speaks the saved game's language before it plays.
  await second.waitForSelector('.question.elsewhere', { timeout: 10000 });
  assert.deepEqual(await second.locator('.question.elsewhere p, .question.elsewhere button').allInnerTexts(), ['The game is open in another tab.', 'Play here']);
  assert.equal(await second.evaluate(() => document.body.dataset.ready), undefined, 'it does not play meanwhile');
  // The first goes on playing until it is taken over (its date stands while a window is open).
  await answerWindows(first);
  await play(first, { moves: 'BarraAltaScript.data' });
  await second.click('.question.elsewhere button');
  await first.waitForSelector('.question.lost', { timeout: 5000 });
  assert.equal(await first.locator('.question.lost p').innerText(), 'The game is now open in another tab: this one no longer saves. Reload it to play here.');
  const handed = iso(await text(first, 'BarraAltaScript.data'));

  await scene(second, 0);
  await second.click(control('InizioPartita.Continua'));
  await scene(second, 1);
  assert.ok(iso(await text(second, 'BarraAltaScript.data')) >= handed, 'the second goes on from the first one\'s last day');
  await dateMoves(second, await text(second, 'BarraAltaScript.data'));
  const later = iso(await text(second, 'BarraAltaScript.data'));
  // Closing the first tab does not write its older game over the second's.
  await Promise.all([first.waitForEvent('close'), first.close({ runBeforeUnload: true })]);
  await toMenu(second);
  assert.ok(savedDate((await stored(second))[SAVE]) >= later);
  assert.deepEqual([...first.errors, ...second.errors], []);
  await context.close();
});

test('a tab waiting for the game plays at once when the tab that had it closes', async () => {
  const { context, page: first } = await phone(browser);
  await first.goto(`${site.url}?seed=13`);
  await scene(first, 0);
  const second = await context.newPage();
  await second.goto(`${site.url}?seed=13`);
  await second.waitForSelector('.question.elsewhere', { timeout: 10000 });
  await Promise.all([first.waitForEvent('close'), first.close({ runBeforeUnload: true })]);
  await second.waitForFunction(() => document.body.dataset.ready === 'true' && !document.querySelector('.question'), null, { timeout: 10000 });
  await scene(second, 0);
  assert.deepEqual([...first.errors, ...second.errors], []);
  await context.close();
});

test('a tab that does not answer has the game taken from it, and says so when it comes back', async () => {
  const { context, page: first } = await phone(browser);
  await first.goto(`${site.url}?seed=13`);
  await scene(first, 0);
  await newGame(first);
  await fastest(first);
  await dateMoves(first, await text(first, 'BarraAltaScript.data'));

  const second = await context.newPage();
  await second.goto(`${site.url}?seed=13`);
  await second.waitForSelector('.question.elsewhere', { timeout: 10000 });
  // The first tab hangs for six seconds: it cannot hear the second one ask. The hang starts in
  // the page, after the command that sets it has returned, and the second tab is pressed and
  // timed in its own page by the clock both share: a driver that runs one command at a time
  // (WebKit's) would otherwise hold the second tab's press until the hang is over.
  const hang = await first.evaluate(() => {
    const from = Date.now() + 200, until = from + 6000;
    setTimeout(() => {
      while (Date.now() < until);
    }, from - Date.now());
    return { from, until };
  });
  const taken = await second.evaluate(({ from }) => new Promise((resolve) => {
    const ready = () => document.body.matches('[data-scene="0"][data-ready="true"]') && resolve(Date.now());
    // Pressed once the first tab is surely hung.
    setTimeout(() => {
      new MutationObserver(ready).observe(document.body, { attributes: true });
      document.querySelector('.question.elsewhere button').click();
    }, from + 100 - Date.now());
  }), hang);
  assert.ok(taken < hang.until, 'taken without waiting for the hung tab');
  await second.click(control('InizioPartita.Continua'));
  await scene(second, 1);
  await first.waitForSelector('.question.lost', { timeout: 5000 });
  assert.deepEqual([...first.errors, ...second.errors], []);
  await context.close();
});

// The exported file is read through Playwright's download event, which only the Chromium
// pages have.
const DOWNLOADED = skipIn({ firefox: 'reads the file through Playwright\'s download event', webkit: 'reads the file through Playwright\'s download event' });

test('a game exported to a file is continued from it on a fresh profile; a file that is no save of this game is refused with a message', DOWNLOADED, async () => {
  const { context, page } = await phone(browser);
  await page.goto(`${site.url}?seed=17&debug`);
  await scene(page, 0);
  await newGame(page);
  await fastest(page);
  await dateMoves(page, await text(page, 'BarraAltaScript.data'));
  await toMenu(page);
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('[data-page="export"]')]);
  assert.match(download.suggestedFilename(), /^risveglio-\d{4}-\d\d-\d\d\.salvataggio$/);
  const file = await readFile(await download.path(), 'utf8');
  assert.equal(file, (await stored(page))[SAVE], 'the file is the save');
  assert.equal(await notice(page, 'status'), 'Salvataggio esportato in un file.');
  await context.close();

  const fresh = await phone(browser);
  const other = fresh.page;
  await other.goto(`${site.url}?seed=17&debug`);
  await scene(other, 0);
  await switchLanguage(other);
  const offer = async (name, buffer) => {
    const [chooser] = await Promise.all([other.waitForEvent('filechooser'), other.click('[data-page="import"]')]);
    await chooser.setFiles({ name, mimeType: 'application/octet-stream', buffer });
    await other.waitForFunction(() => document.querySelector('.notice[role="status"]').textContent !== '');
    const said = await notice(other, 'status');
    await other.evaluate(() => (document.querySelector('.notice[role="status"]').textContent = ''));
    return said;
  };
  const refused = [
    ['picture.png', Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0, 0x0d]), 'This file is not a Risveglio save.'],
    ['notes.json', Buffer.from('{"GIORNO":40,"LINGUA":"ENG"}'), 'This file is not a Risveglio save.'],
    ['empty.salvataggio', Buffer.from(''), 'This file is not a Risveglio save.'],
    ['settings.salvataggio', Buffer.from('risveglio-save 1\n"AUDIOSINO" int 0\nend 1\n'), 'This file is not a Risveglio save.'],
    ['newer.salvataggio', Buffer.from('risveglio-save 2\n"LINGUA" string "ENG"\nend 1\n'), 'This save comes from a newer version of the game: reload the page to update it, then try again.'],
  ];
  for (const [name, buffer, message] of refused) {
    assert.equal(await offer(name, buffer), message, name);
    assert.equal(await other.locator(node('InizioPartita.btn_Continua')).isVisible(), false, name);
  }
  // The imported game is in Italian, and the page now speaks it.
  assert.equal(await offer('risveglio.salvataggio', Buffer.from(file)), 'Salvataggio importato: premi Continua per riprendere la partita.');
  await other.click(control('InizioPartita.Continua'));
  await scene(other, 1);
  assert.ok(iso(await text(other, 'BarraAltaScript.data')) >= savedDate(file));

  // An import over a game in play asks first, naming it; "no" keeps it, as the game ended
  // that the title speaks of. The file now has an editor's line ends.
  await toMenu(other);
  await store(other, 'risveglio.finita', JSON.stringify({ days: 41, closing: '' }));
  await other.reload();
  await scene(other, 0);
  const kept = (await stored(other))[SAVE];
  const asked = async () => {
    const [chooser] = await Promise.all([other.waitForEvent('filechooser'), other.click('[data-page="import"]')]);
    await chooser.setFiles({ name: 'risveglio.salvataggio', mimeType: 'text/plain', buffer: Buffer.from(file.replaceAll('\n', '\r\n')) });
    await other.waitForSelector('.ask-screen');
    return other.locator('.ask-screen .ask-text').innerText();
  };
  const day = kept.match(/^"GIORNO" int (\d+)$/m)[1], date = savedDate(kept).split('-').reverse().join('/');
  assert.equal(await asked(), `Importare questo salvataggio sostituisce la partita salvata: Giorno ${day}, ${date}.`);
  await other.click('.ask-screen [data-escape]');
  assert.equal((await stored(other))[SAVE], kept);
  assert.ok(await other.locator('.ended-save').isVisible());
  // "Yes", once the game it replaces is exported: the import goes on, the replaced game is the
  // previous save, and the title no longer calls the game ended.
  await asked();
  const [replaced] = await Promise.all([other.waitForEvent('download'), other.click('.ask-screen .ask-first')]);
  assert.equal(await readFile(await replaced.path(), 'utf8'), kept);
  await other.click('.ask-screen .primary');
  await other.waitForFunction(() => document.querySelector('.notice[role="status"]').textContent.startsWith('Salvataggio importato'));
  assert.deepEqual([(await stored(other))[SAVE], (await stored(other))[`${SAVE}.precedente`]], [file, kept]);
  assert.equal(await other.locator('.ended-save').isVisible(), false);
  assert.deepEqual(other.errors, []);
  await fresh.context.close();
});

const DROPPED = 'Il salvataggio non si legge ed è più grande di ogni salvataggio del gioco (2,5 MB): è stato scartato.';
const FRAGILE = 'Questo browser conserva i progressi solo alla buona: possono andare persi se il browser viene chiuso.';
const withoutIndexedDB = (page) => page.addInitScript(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));

test('without IndexedDB the game is kept in the local storage, and the player is told what that risks', BEFORE_THE_PAGE, async () => {
  const { context, page } = await phone(browser);
  await withoutIndexedDB(page);
  await page.goto(`${site.url}?seed=9&debug`);
  await scene(page, 0);
  assert.equal(await notice(page, 'status'), FRAGILE);
  await newGame(page);
  await toMenu(page);
  assert.ok(savedDate(await page.evaluate((key) => localStorage.getItem(key), SAVE)));
  await page.reload();
  await scene(page, 0);
  assert.ok(await page.locator(node('InizioPartita.btn_Continua')).isVisible());
  assert.deepEqual(page.errors, []);
  await context.close();
});

// A damaged value far larger than any save cannot be a game to keep, and the local storage
// has no room for a second copy of it.
for (const local of [false, true]) {
  test(`a damaged save of 4 M characters is dropped and saving goes on (${local ? 'local storage' : 'IndexedDB'})`, local ? BEFORE_THE_PAGE : {}, async () => {
    const { context, page } = await phone(browser);
    if (local) await withoutIndexedDB(page);
    await page.goto(`${site.url}?seed=9&debug`);
    await scene(page, 0);
    const damaged = await page.evaluate(() => `risveglio-save 1\n"x" string "${'x'.repeat(4_000_000)}`);
    if (local) await page.evaluate(([key, text]) => localStorage.setItem(key, text), [SAVE, damaged]);
    else await store(page, SAVE, damaged);
    await page.reload();
    await scene(page, 0);
    assert.equal(await notice(page, 'status'), local ? `${DROPPED} ${FRAGILE}` : DROPPED);
    await newGame(page);
    await toMenu(page);
    const save = local ? await page.evaluate((key) => localStorage.getItem(key), SAVE) : await storedValues(page, SAVE);
    assert.ok(savedDate(save), 'the new game is saved');
    assert.equal(await notice(page, 'alert'), '');
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}

test('stored settings out of the range the game gives them are taken as unset', async () => {
  const { context, page } = await phone(browser);
  await page.goto(`${site.url}?seed=9`);
  await scene(page, 0);
  await storeSave(page, { LINGUA: ['string', 'ITA'], sesso: ['int', 5], Difficolta: ['int', 1] });
  await store(page, 'risveglio.velocita', '8');
  await store(page, 'risveglio.finita', JSON.stringify({ days: 1e308, closing: '' }));
  await page.reload();
  await scene(page, 0);
  assert.equal(await page.locator('.ended-save').isVisible(), false);
  await page.click(control('InizioPartita.Continua'));
  await scene(page, 1);
  await page.click(control('SpostamentoSchede.ApriChiudi'));
  assert.equal(await page.locator('.speed-value').innerText(), '×1');
  assert.deepEqual(page.errors, []);
  await context.close();
});
