// The journal in Debian's Chromium: an answered event shows in it with its effects, in Italian
// and in English after a language switch; the charts draw after a few game weeks and give a
// day's value under the pointer and by the arrow keys; a lost game ends on its story, from
// which one tap starts a new game. axe-core finds nothing wrong on any of these screens, and
// each is pictured at 360×640.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { browser, control, fastest, hold, newGame, node, play, reloadAndContinue, scene, session, shoot, site, sized, SIZES, storeSave, switchLanguage, tick, violations } from './harness.mjs';

const small = SIZES.find((size) => size.name === 'phone');

session();

const windows = `${node('Eventi.Evento')}:not([hidden]), ${node('Eventi.EventoSingolo')}:not([hidden])`;

// Answers every window with its first button until a three-choice event has been answered and
// no window is left; returns that event's title and the answer's text.
async function answerAnEvent(page) {
  let answered = null;
  for (let presses = 0; presses < 60; presses++) {
    await play(page, { until: windows });
    if (await page.locator(`${node('Eventi.Evento')}:not([hidden])`).count()) {
      // Trimmed: WebKit's innerText keeps a line break after a trailing block.
      const title = (await page.locator(`${node('Eventi.Evento')} .window-title`).innerText()).trim();
      const answer = (await page.locator(control('Eventi.Scelta1')).innerText()).trim();
      await page.click(control('Eventi.Scelta1'));
      answered ??= { title, answer };
    } else {
      await page.click(control('Eventi.SceltaSola'));
    }
    // What follows an answer opens a few frames after it.
    await tick(page, 250);
    if (answered && !(await page.locator(windows).count())) return answered;
  }
  throw new Error('no event answered');
}

// The journal's entries as the game sends them, in its language now.
const journal = (page) => page.evaluate(() => JSON.parse(window.risveglio.game.journal()));

function shownEffects(effects) {
  const names = ['aria', 'acqua', 'terra', 'Toxic', 'denaro', 'followers', 'bolla', 'compinq', 'comppol', 'fazione', 'sponsor', 'industrieEnergia'];
  return Object.entries(effects ?? {})
    .filter(([field, change]) => names.includes(field) && Math.round(change * 100) !== 0)
    .map(([field, change]) => {
      const rounded = Math.round(change * 100) / 100;
      return { value: `${rounded > 0 ? '+' : ''}${rounded}`, good: field === 'Toxic' ? change < 0 : change > 0 };
    });
}

test('an answered event is in the journal with its effects, in Italian and in English', async () => {
  const { context, page } = await sized(browser, small);
  await page.goto(`${site.url}?seed=3&debug`);
  await scene(page, 0);
  await newGame(page);
  await fastest(page);
  const { title, answer } = await answerAnEvent(page);
  await page.click(control('Eventi.PausaStart'));

  const data = await journal(page);
  const last = data.entries.findLast((entry) => entry.kind === 'answer' && entry.answer === answer);
  assert.ok(last, `the answer "${answer}" is in the journal`);
  assert.ok(title.includes(last.title), `"${title}" tells "${last.title}"`);

  await page.click('[data-page="journal"]');
  await page.waitForSelector('.journal-screen');
  const happening = page.locator('.happening', { hasText: answer }).first();
  assert.ok(await happening.locator('.happening-title').innerText().then((t) => t.includes(last.title)));
  const chips = await happening.locator('.happening-line.answer', { hasText: answer }).first().locator('.effect').evaluateAll((els) =>
    els.map((el) => ({ value: el.querySelector('.effect-value').textContent, good: el.classList.contains('good'), colour: getComputedStyle(el).color })));
  assert.deepEqual(chips.map(({ value, good }) => ({ value, good })), shownEffects(last.effects));
  for (const chip of chips) assert.equal(chip.colour, chip.good ? 'rgb(82, 183, 136)' : 'rgb(255, 143, 143)');
  // Newest first: the list opens on the latest day.
  const days = await page.locator('.happening-day').evaluateAll((els) => els.map((el) => Number(el.textContent.replace(/\D/g, ''))));
  assert.deepEqual(days, [...days].sort((a, b) => b - a));
  assert.deepEqual(await violations(page), []);
  await shoot(page, small, 'journal');

  // In English after a language switch on the title menu.
  await page.keyboard.press('Escape');
  await page.click(control('SpostamentoSchede.ApriChiudi'));
  await page.click(control('GameManager.Menu'));
  await scene(page, 0);
  await switchLanguage(page);
  await page.click(control('InizioPartita.Continua'));
  await scene(page, 1);
  await page.click(control('Eventi.PausaStart'));
  const english = (await journal(page)).entries.find((entry) => entry.kind === 'answer' && entry.window === last.window && entry.day === last.day);
  assert.notEqual(english.answer, last.answer);
  await page.click('[data-page="journal"]');
  assert.equal(await page.locator('.journal-tab').first().innerText(), 'What happened');
  assert.ok(await page.locator('.happening-line.answer', { hasText: english.answer }).count());
  assert.equal(await page.locator('.journal-screen .close').getAttribute('aria-label'), 'Close');
  assert.deepEqual(await violations(page), []);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the charts draw the world over a few game weeks, with a day\'s value on a tap and by keys', async () => {
  const { context, page } = await sized(browser, small);
  await page.goto(`${site.url}?seed=5&debug`);
  await scene(page, 0);
  await newGame(page);
  await fastest(page);
  // Three weeks, answering whatever opens, until no window is left.
  for (;;) {
    if (await page.locator(`${node('Eventi.Evento')}:not([hidden])`).count()) await page.click(control('Eventi.Scelta1'));
    else if (await page.locator(`${node('Eventi.EventoSingolo')}:not([hidden])`).count()) await page.click(control('Eventi.SceltaSola'));
    else if ((await journal(page)).history.day.length >= 22) break;
    await tick(page, 250);
  }
  await hold(page);
  await page.click('[data-page="journal"]');
  await page.click('.journal-tab[data-tab="charts"]');
  const lines = await page.locator('.chart-line').evaluateAll((els) => els.map((el) => el.getAttribute('points').split(' ').length));
  assert.equal(lines.length, 7);
  for (const points of lines) assert.ok(points >= 22, `${points} points`);

  const chart = page.locator('.chart-box').first();
  const box = await chart.boundingBox();
  assert.ok(box.width > 280, 'readable at 360 px');
  await page.mouse.click(box.x + 2, box.y + box.height / 2);
  assert.match(await page.locator('.chart-value').first().innerText(), /^Giorno 0: 20$/);
  await chart.press('End');
  const end = Number(await chart.getAttribute('aria-valuenow'));
  await chart.press('ArrowLeft');
  assert.equal(Number(await chart.getAttribute('aria-valuenow')), end - 1);
  // Whole, as the panel shows it.
  assert.match(await chart.getAttribute('aria-valuetext'), /^Giorno \d+: -?\d+$/);
  assert.deepEqual(await violations(page), []);
  await shoot(page, small, 'charts');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a lost game ends on its story, and one tap starts a new game', async () => {
  const { context, page } = await sized(browser, small);
  await page.goto(`${site.url}?debug`);
  await scene(page, 0);
  // A game on its last day: the planet at the end of its tether.
  await storeSave(page, {
    Difficolta: ['int', 1], GIORNO: ['int', 40], LINGUA: ['string', 'ITA'], sesso: ['int', 15],
    aria: ['float', 5], acqua: ['float', 5], terra: ['float', 5], toxic: ['float', 100],
  });
  await reloadAndContinue(page);
  const story = `${node('Eventi.MenuFinale')} .game-story`;
  await play(page, { until: story });
  assert.equal(await page.locator('.story-ending').innerText(), 'Il pianeta è soffocato: la tossicità è arrivata al 100%.');
  assert.equal(await page.locator('.story-days').innerText(), '41');
  assert.equal(await page.locator('.story-score').innerText(), '41');
  assert.equal(await page.locator('.game-story .chart-line').count(), 7);
  assert.ok(await page.locator('.story-achievements li[data-key="Loose"]').count());
  assert.deepEqual(await violations(page), []);
  await shoot(page, small, 'story');

  await page.click('.game-story .new-game');
  await play(page, { until: 'body[data-scene="1"]' });
  await page.waitForFunction(() => document.body.dataset.scene === '1' && JSON.parse(window.risveglio.game.journal() ?? 'null')?.day === 0, null, { timeout: 30000 });
  assert.equal(await page.locator(story).count(), 0);
  assert.deepEqual((await journal(page)).entries, []);
  // The save now holds the new game, which the title does not call ended.
  await page.click(control('SpostamentoSchede.ApriChiudi'));
  await page.click(control('GameManager.Menu'));
  await scene(page, 0);
  assert.equal(await page.locator('.ended-save').isVisible(), false);
  assert.deepEqual(page.errors, []);
  await context.close();
});
