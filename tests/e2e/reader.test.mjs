// The page follows its reader: text grows with their default font size, asked for less motion
// it keeps still, with nothing that flickers, and what they earn is told at once.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { browser, control, launch, node, play, reloadAndContinue, scene, session, settle, site, sized, SIZES, storeSave } from './harness.mjs';

const [small] = SIZES;
const READY = { LINGUA: ['string', 'ITA'], sesso: ['int', 5], Difficolta: ['int', 1], denaro: ['float', 9000] };

session();

// A saved game continued, with the event window of a decision open.
async function eventOpen(page) {
  await page.goto(site.url);
  await scene(page, 0);
  await storeSave(page, READY);
  await reloadAndContinue(page);
  await page.click(control('SpostamentoSchedaDecisioni.ApriChiudi'));
  await page.click(control('Eventi.Decisione', 'DEBAR'));
  await page.waitForSelector(`${node('Eventi.Evento')}:not([hidden])`);
  await page.click('.tip[data-tip="event"] button');
  await settle(page);
}

// The answers' text size, and whether each shows whole inside the window, apart from the others.
const answers = () => {
  const win = document.querySelector('[data-node="Eventi.Evento"] .window-body').getBoundingClientRect();
  const boxes = [...document.querySelectorAll('[data-node="Eventi.Evento"] [data-press^="Eventi.Scelta"]')].map((el) => el.getBoundingClientRect());
  const inside = boxes.every((b) => b.top >= win.top - 0.5 && b.bottom <= win.bottom + 0.5 && b.left >= win.left - 0.5 && b.right <= win.right + 0.5);
  const apart = boxes.every((b, i) => boxes.slice(i + 1).every((c) => c.top >= b.bottom - 0.5 || c.bottom <= b.top + 0.5));
  return { px: parseFloat(getComputedStyle(document.querySelector('[data-press="Eventi.Scelta1"]')).fontSize), inside, apart };
};

for (const size of [small, { name: 'tall', viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true }]) {
  test(`with the default font size doubled the answers grow 1.5 times and stay whole (${size.name})`, async () => {
    const { context, page } = await sized(browser, size);
    await eventOpen(page);
    const before = await page.evaluate(answers);
    // The page sets no size of its own on the root: 200 % there is the browser's default doubled.
    await page.evaluate(() => (document.documentElement.style.fontSize = '200%'));
    const after = await page.evaluate(answers);
    assert.ok(after.px >= 1.5 * before.px, `${before.px} px -> ${after.px} px`);
    assert.deepEqual([before.inside, before.apart, after.inside, after.apart], [true, true, true, true]);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}

test('a trait gained and an achievement unlocked each get a banner', async () => {
  const { context, page } = await sized(browser, small);
  await page.goto(`${site.url}?debug`);
  await scene(page, 0);
  // Political competence at 60: the next event block gives the politician trait and its achievement.
  await storeSave(page, { ...READY, comppol: ['float', 60] });
  await reloadAndContinue(page);
  await play(page, { until: '.banner' });
  const told = await page.locator('.banner').allTextContents();
  assert.equal(told.length, 2, told.join(' | '));
  assert.ok(told.includes('Tratto ottenuto: Politicante'), told.join(' | '));
  assert.match(told.find((t) => t.startsWith('Obiettivo')) ?? '', /^Obiettivo sbloccato: \S/);
  assert.deepEqual(page.errors, []);
  await context.close();
});

// Every animation running now: its duration and how many times it repeats.
const running = () => document.getAnimations().filter((a) => a.playState === 'running').map((a) => {
  const { duration, iterations } = a.effect.getTiming();
  return { what: a.effect.target?.className?.baseVal ?? a.effect.target?.className, duration, iterations };
});

test('asked for less motion, nothing loops and nothing runs under 100 ms', async () => {
  const still = await launch({ reducedMotion: true });
  const { context, page } = await sized(still, small);
  await page.goto(site.url);
  await scene(page, 0);
  assert.ok(await page.evaluate(() => matchMedia('(prefers-reduced-motion: reduce)').matches), 'the browser asks for less motion');
  const seen = [...(await page.evaluate(running))];
  await eventOpen(page);
  await page.click(control('Eventi.Scelta1'));
  await page.click(`${node('SpostamentoSchedaDecisioni')} .panel-head .close`);
  await page.waitForTimeout(500);
  seen.push(...(await page.evaluate(running)));
  assert.deepEqual(seen.filter((a) => a.iterations === Infinity || a.duration < 100), []);
  assert.deepEqual(page.errors, []);
  await context.close();
  await still.close();
});
