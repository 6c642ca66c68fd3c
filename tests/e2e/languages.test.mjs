// The game's texts come a language at a time: a first visit downloads only the language in
// use, a switch fetches the other one first (offline, with it never fetched, the player is told
// and the language stays), and a later visit fetches the other one when idle, so that an
// installed game switches offline too.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { browser, control, notice, phone, scene, session, site, switchLanguage, text } from './harness.mjs';

session();

// How many times the server sent the texts of `language`.
const sent = (language) => site.sent.filter(({ path }) => path.includes(`/testi-${language}-`)).length;

async function installed(page) {
  await scene(page, 0);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 10000 });
}

async function offline(run) {
  site.offline = true;
  try {
    await run();
  } finally {
    site.offline = false;
  }
}

test('a first visit downloads one language; a switch offline to one never fetched is refused, online it works', async () => {
  site.sent.length = 0;
  const { context, page } = await phone(browser);
  await page.goto(site.url);
  await installed(page);
  assert.deepEqual([sent('ITA'), sent('ENG')], [1, 0]);
  // The WebAssembly and the texts, asked for as the page was parsed, were taken by its script.
  const early = await page.evaluate(() => globalThis.risveglioEarly && Object.entries(risveglioEarly).map(([name, request]) => [name, request === undefined]));
  assert.deepEqual(early, [['core', true], ['texts', true]]);
  await offline(async () => {
    await page.click(control('InizioPartita.Lingua'));
    await page.waitForFunction(() => document.querySelector('.notice[role="status"]').textContent !== '', null, { timeout: 10000 });
    assert.equal(await notice(page, 'status'), "L'inglese non si è potuto scaricare: controlla la connessione e riprova.");
    assert.equal(await text(page, 'LinguaMenu.Nuova'), 'NUOVA');
    assert.equal(await page.getAttribute('html', 'lang'), 'it');
  });
  await switchLanguage(page);
  assert.equal(await text(page, 'LinguaMenu.Nuova'), 'NEW');
  assert.equal(sent('ENG'), 1);
  await context.close();
});

test('a first visit whose texts do not come says so in words, and its reload starts the game', async () => {
  const { context, page } = await phone(browser);
  site.drops = (url) => url.includes('/testi-');
  try {
    await page.goto(site.url);
    await page.waitForSelector('.question.broken', { timeout: 20000 });
    assert.equal(
      await page.evaluate(() => document.querySelector('.question.broken').textContent),
      'Qualcosa si è rotto e il gioco non può continuare. I progressi salvati sono al sicuro.Ricarica',
    );
  } finally {
    site.drops = () => false;
  }
  await page.click('.question.broken button');
  await scene(page, 0);
  assert.equal(await text(page, 'LinguaMenu.Nuova'), 'NUOVA');
  await context.close();
});

test('a later visit fetches the other language when idle, and then switches, and opens, offline', async () => {
  const { context, page } = await phone(browser);
  await page.goto(site.url);
  await installed(page);
  site.sent.length = 0;
  await page.reload();
  await scene(page, 0);
  const kept = () => page.evaluate(async () => (await (await caches.open('risveglio-testi')).keys()).length);
  for (let tries = 0; (await kept()) < 2; tries++) {
    assert.ok(tries < 100, 'the other language is kept within 10 s');
    await page.waitForTimeout(100);
  }
  assert.deepEqual([sent('ITA'), sent('ENG')], [0, 1]);
  await offline(async () => {
    await switchLanguage(page);
    assert.equal(await text(page, 'LinguaMenu.Nuova'), 'NEW');
    await page.reload();
    await scene(page, 0);
    assert.equal(await text(page, 'LinguaMenu.Nuova'), 'NEW');
  });
  assert.deepEqual(page.errors, []);
  await context.close();
});
