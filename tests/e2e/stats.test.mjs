// The stat panel's gauges in Chromium: each fills by its statistic's share of the range the game
// gives (followers run to 10000, the others to 100), from a saved game continued.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { browser, phone, reloadAndContinue, scene, session, site, store } from './harness.mjs';

session();

const SAVE = [
  'risveglio-save 1',
  '"Difficolta" int 1',
  '"LINGUA" string "ITA"',
  '"bolla" float 25',
  '"followers" float 5000',
  '"sesso" int 5',
  'end 5',
  '',
].join('\n');

test('a gauge shows its statistic as a share of the range the game gives it', async () => {
  const { context, page } = await phone(browser);
  await page.goto(site.url);
  await scene(page, 0);
  await store(page, 'risveglio.save', SAVE);
  await reloadAndContinue(page);
  const widths = await page.evaluate(() =>
    Object.fromEntries(['followers', 'bolla', 'aria', 'industrialeEnergetico'].map((name) => {
      const fill = document.querySelector(`[data-node="GameManager.${name}"] .fill`);
      return [name, fill.style.width];
    })));
  assert.deepEqual(widths, { followers: '50%', bolla: '25%', aria: '20%', industrialeEnergetico: '30%' });
  assert.deepEqual(page.errors, []);
  await context.close();
});
