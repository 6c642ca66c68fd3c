// Always knowing what happened: the numbers beside the bars, a pop-up readable for its full
// time at the fastest speed and clear of the window it reports on, a spent week said before
// the press and a press in it explained, a skipped video that says it paid nothing.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { browser, control, hold, node, phone, reloadAndContinue, scene, session, site, store, storeSave } from './harness.mjs';

session();

const toasts = (page) => page.$$eval('.toast', (els) => els.map((el) => el.textContent));

test('what a choice did stays readable, and a press that does nothing says why', async () => {
  const { context, page } = await phone(browser);
  await page.goto(`${site.url}?debug`);
  await scene(page, 0);
  await storeSave(page, { LINGUA: ['string', 'ITA'], sesso: ['int', 5], Difficolta: ['int', 1], aria: ['float', 37], followers: ['float', 5000] });
  await store(page, 'risveglio.velocita', '4');
  await reloadAndContinue(page);

  // Each statistic's number beside its bar, and its range for screen readers.
  const stat = (name) => page.$eval(`.stat-${name}`, (el) => [el.querySelector('.stat-value').textContent, el.querySelector('[role="meter"]').getAttribute('aria-valuenow'), el.querySelector('[role="meter"]').getAttribute('aria-valuemax')]);
  assert.deepEqual(await stat('aria'), ['37', '37', '100']);
  assert.deepEqual(await stat('followers'), ['5000', '5000', '10000']);

  await page.click(control('SpostamentoSchedaDecisioni.ApriChiudi'));
  assert.equal(await page.locator('.week').innerText(), 'Puoi prendere una decisione.');
  await page.click(control('Eventi.Decisione', 'DEBAR'));
  // The cost's pop-up: out of the window's way, and there for its ten seconds even at x4.
  await page.waitForSelector('.toast');
  const [cost] = await toasts(page);
  assert.match(cost, / - 20$/);
  const clear = await page.evaluate(() => {
    const box = (el) => el.getBoundingClientRect();
    const meets = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    const toast = box(document.querySelector('.toast'));
    return [...document.querySelectorAll('.window:not([hidden]) .window-title, .window:not([hidden]) .answer, .close')].filter((el) => el.checkVisibility() && meets(toast, box(el))).length;
  });
  assert.equal(clear, 0, 'the pop-up covers the window');
  await page.click(control('Eventi.Scelta1'));
  await hold(page);
  await page.waitForTimeout(6000);
  assert.ok((await toasts(page)).includes(cost), 'the pop-up went before its time');

  // The week is spent: the panel says so, and a decision pressed says why and changes nothing.
  assert.match(await page.locator('.week').innerText(), /^Decisione della settimana già presa\. La prossima si apre il \d\d\/\d\d\/\d{4}$/);
  const money = await page.locator(node('GameManager.denaro')).innerText();
  await page.click(control('Eventi.Decisione', 'DECOM'));
  assert.match((await toasts(page)).at(-1), /^Hai già deciso questa settimana: la prossima decisione si apre il \d\d\/\d\d\/\d{4}$/);
  assert.equal(await page.locator(node('GameManager.denaro')).innerText(), money);
  assert.equal(await page.locator(`${node('Eventi.Evento')}:not([hidden])`).count(), 0);

  // A video closed early pays nothing, and says so.
  await page.click(control('Ads.ShowRewardVideo', 'soldi'));
  await page.click('.video-screen .close');
  assert.equal((await toasts(page)).at(-1), 'Video saltato: nessuna ricompensa.');
  assert.equal(await page.locator(node('GameManager.denaro')).innerText(), money);
  assert.deepEqual(page.errors, []);
  await context.close();
});
