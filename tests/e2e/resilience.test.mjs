// The page never dies silently: a frame that throws is logged and the game goes on; a failure
// the game cannot go on from says so in the game's language and offers a reload.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { browser, control, dateMoves, hold, newGame, node, phone, scene, session, site, switchLanguage, text } from './harness.mjs';

session();

// Makes the game's `method` throw `times` times (Infinity: always), as a fault in the core or
// the renderer would: in a row, or with every `stride`-th call going through between them.
async function breakOnce(page, method, times, wasm, stride = 0) {
  await page.evaluate(([name, left, trap, every]) => {
    const game = window.risveglio.game;
    const real = game[name].bind(game);
    let count = left, calls = 0;
    game[name] = (...args) => {
      if (++calls % every !== 0 && count-- > 0) throw trap ? new WebAssembly.RuntimeError('unreachable') : new Error('a broken frame');
      return real(...args);
    };
  }, [method, times, wasm, stride || Infinity]);
}

test('an exception inside one frame is logged, and the clock keeps moving', async () => {
  const { context, page } = await phone(browser);
  await page.goto(`${site.url}?debug&seed=5`);
  await scene(page, 0);
  // At the first speed, so that few days pass while the page's clock is watched.
  await newGame(page);
  for (const method of ['advance', 'takeFrame']) {
    await breakOnce(page, method, 1, false);
    const date = await text(page, 'BarraAltaScript.data');
    await dateMoves(page, date);
    await dateMoves(page, await text(page, 'BarraAltaScript.data'));
  }
  assert.equal(page.errors.filter((e) => /a broken frame/.test(e)).length, 2, page.errors.join('\n'));
  assert.equal(await page.locator('.question').count(), 0);
  // The controls still answer: held with no window open, the pause button runs the clock again.
  await hold(page);
  await page.click(control('Eventi.PausaStart'));
  await page.waitForSelector(`${node('Eventi.btn_pausa')}:not([data-picture="PausaSprite"])`, { timeout: 5000 });
  await context.close();
});

test('a failure the game cannot go on from shows a message with a reload, in the game\'s language', async () => {
  const cases = [
    { name: 'every frame failing', method: 'takeFrame', times: Infinity, wasm: false, english: false },
    { name: 'two frames in three failing', method: 'takeFrame', times: Infinity, wasm: false, english: false, stride: 3 },
    { name: 'the core trapping', method: 'advance', times: 1, wasm: true, english: true },
  ];
  for (const { name, method, times, wasm, english, stride } of cases) {
    const { context, page } = await phone(browser);
    await page.goto(`${site.url}?debug`);
    await scene(page, 0);
    if (english) await switchLanguage(page);
    await breakOnce(page, method, times, wasm, stride);
    await page.waitForSelector('.question.broken', { timeout: 5000 });
    const message = await page.evaluate(() => ({
      text: document.querySelector('.question.broken').textContent,
      button: document.querySelector('.question.broken button').textContent,
      modal: document.getElementById('app').inert,
      role: document.querySelector('.question.broken').getAttribute('role'),
    }));
    assert.deepEqual(message, english
      ? { text: 'Something broke and the game cannot go on. Your saved progress is safe.Reload', button: 'Reload', modal: true, role: 'alertdialog' }
      : { text: 'Qualcosa si è rotto e il gioco non può continuare. I progressi salvati sono al sicuro.Ricarica', button: 'Ricarica', modal: true, role: 'alertdialog' }, name);
    await page.click('.question.broken button');
    await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
    assert.equal(await page.locator('.question').count(), 0, name);
    await context.close();
  }
});
