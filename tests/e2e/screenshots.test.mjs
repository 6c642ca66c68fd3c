// The same four screens from every engine on a small phone, for people to compare side by
// side: the title, the game, an open event and the end menu (build/e2e-shots/<engine>/).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { browser, control, fastest, newGame, node, play, reloadAndContinue, scene, session, shoot, site, sized, SIZES, store, stored } from './harness.mjs';

const [small] = SIZES;

session();

test('the title, the game, an event and the end menu, photographed', async () => {
  const { context, page } = await sized(browser, small);
  // One seed, so that every engine meets the same event.
  await page.goto(`${site.url}?seed=7&debug`);
  await scene(page, 0);
  assert.deepEqual(await page.evaluate(() => [innerWidth, innerHeight]), [small.viewport.width, small.viewport.height]);
  await shoot(page, small, 'title');

  await newGame(page);
  await shoot(page, small, 'game');

  await fastest(page);
  const windows = `${node('Eventi.Evento')}:not([hidden]), ${node('Eventi.EventoSingolo')}:not([hidden])`;
  await play(page, { until: windows });
  await shoot(page, small, 'event', windows);

  // The end: the saved game taken to full toxicity, continued; the next day ends it.
  await page.click((await page.locator(node('Eventi.Evento')).isVisible()) ? control('Eventi.Scelta1') : control('Eventi.SceltaSola'));
  await page.click(control('SpostamentoSchede.ApriChiudi'));
  await page.click(control('GameManager.Menu'));
  await scene(page, 0);
  await store(page, 'risveglio.save', (await stored(page, 'risveglio.save')).replace(/^"toxic" (\w+) .*$/m, '"toxic" $1 100'));
  await reloadAndContinue(page);
  await play(page, { until: `${node('Eventi.MenuFinale')}:not([hidden])` });
  await shoot(page, small, 'end-menu', node('Eventi.MenuFinale'));
  assert.deepEqual(page.errors, []);
  await context.close();
});
