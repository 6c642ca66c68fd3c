// Told at the moment it happens, on two touch phones: an ending's window stays topmost and
// readable until its OK, then the story opens with its closing text; a press's pop-ups show at
// once and together at 4x, a loss and a gain in different colours; the game's clock stands
// still under every full screen of ours; only offered speeds are ever set or kept.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { browser, control, dateMoves, fastest, hold, node, play, reloadAndContinue, scene, session, site, sized, store, stored, storeSave, text, tick } from './harness.mjs';

session();

const PHONES = [
  { name: 'small', viewport: { width: 360, height: 640 }, hasTouch: true, isMobile: true },
  { name: 'tall', viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true },
];
const single = node('Eventi.EventoSingolo');
const windows = `${node('Eventi.Evento')}:not([hidden]), ${single}:not([hidden])`;

// A saved game continued at 4x from the title screen, on a page seeded with `seed`.
async function continued(size, save, seed = 1) {
  const { context, page } = await sized(browser, size);
  await page.goto(`${site.url}?seed=${seed}&debug`);
  await scene(page, 0);
  await storeSave(page, { LINGUA: ['string', 'ITA'], sesso: ['int', 5], Difficolta: ['int', 1], ...save });
  await store(page, 'risveglio.velocita', '4');
  await reloadAndContinue(page);
  return { context, page };
}

// Presses `selector`, answering first any window the running clock opened over it.
async function pressThrough(page, selector) {
  for (let n = 0; ; n++) {
    while (await page.locator(windows).count())
      await page.click((await page.locator(`${node('Eventi.Evento')}:not([hidden])`).count()) ? control('Eventi.Scelta1') : control('Eventi.SceltaSola'));
    try {
      // A control low in a panel's list is scrolled to, as a finger would.
      await page.$eval(selector, (el) => el.scrollIntoView({ block: 'nearest' }));
      return await page.click(selector, { timeout: 3000 });
    } catch (error) {
      if (n === 4) throw error;
    }
  }
}

// Whether the element under the middle of `selector` is that element or inside it.
const topmost = (page, selector) => page.$eval(selector, (el) => {
  const box = el.getBoundingClientRect();
  const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
  return el.contains(hit);
});

for (const size of PHONES) {
  test(`an ending is read in full, then its story opens with it (${size.name})`, async () => {
    // The influencer's ending is this seed's first draw; the best of its endings.
    const { context, page } = await continued(size, { AMINF: ['int', 1], CORTEO: ['int', 1], bolla: ['float', 80], compinq: ['float', 60], aria: ['float', 40], acqua: ['float', 40], terra: ['float', 40] }, 53);
    await play(page, { until: `${single}:not([hidden])`, limit: 20000 });
    // The game is over beneath the window, and the end menu waits for its OK.
    await page.waitForFunction(() => window.risveglio.stage.byName.get('Eventi.MenuFinale').state.active === true, null, { timeout: 10000 });
    assert.equal(await page.locator(`${node('Eventi.MenuFinale')}:not([hidden])`).count(), 0);
    const closing = await page.$eval(`${single} .window-text`, (el) => el.textContent);
    assert.match(closing, /\S/);
    assert.ok(await topmost(page, `${single} .window-text`), 'the closing text is covered');
    assert.ok(await topmost(page, control('Eventi.SceltaSola')), 'the OK is covered');
    await page.click(control('Eventi.SceltaSola'));
    await page.waitForSelector(`${node('Eventi.MenuFinale')}:not([hidden]) .game-story`);
    assert.equal(await page.$eval('.story-ending', (el) => el.textContent), closing);
    // Nothing streams over the end screen.
    assert.equal(await page.locator('.toasts > *').count(), 0);
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test(`a press's pop-ups show at once at 4x, a loss and a gain in their colours (${size.name})`, async () => {
    const { context, page } = await continued(size, { denaro: ['float', 3000], compinq: ['float', 70] });
    await page.click(control('SpostamentoSchedaDecisioni.ApriChiudi'));
    // The march: its cost told in red, its result in green, together and within a second.
    const shown = await page.evaluate(async (press) => {
      const button = document.querySelector(press);
      const start = performance.now();
      button.click();
      while (document.querySelectorAll('.toast').length < 2 && performance.now() - start < 5000) await new Promise(requestAnimationFrame);
      const toasts = [...document.querySelectorAll('.toast')];
      return { ms: performance.now() - start, toasts: toasts.map((el) => ({ text: el.textContent, kind: el.className, colour: getComputedStyle(el).borderLeftColor })) };
    }, control('Eventi.Decisione', 'DECOR'));
    assert.ok(shown.ms < 1000, `${Math.round(shown.ms)} ms`);
    const cost = shown.toasts.find((toast) => /- 1500$/.test(toast.text));
    // A kind's colour is its mark at the pop-up's edge.
    const result = shown.toasts.find((toast) => toast !== cost);
    assert.ok(cost, 'the money spent is not told');
    assert.match(cost.kind, /\bbad\b/);
    assert.match(result.kind, /\bgood\b/);
    assert.notEqual(cost.colour, result.colour);
    assert.equal(new Set(shown.toasts.map((toast) => toast.text)).size, shown.toasts.length, 'a pop-up shown twice');
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test(`the clock stands still under each full screen (${size.name})`, async () => {
    const { context, page } = await continued(size, { aria: ['float', 50], acqua: ['float', 50], terra: ['float', 50] });
    await dateMoves(page, await text(page, 'BarraAltaScript.data'));
    // Each screen: the panel its button is on (with the press that puts the panel away), the
    // presses that open it, and what shows while it is open.
    const decisions = ['SpostamentoSchedaDecisioni.ApriChiudi', `${node('SpostamentoSchedaDecisioni')} .panel-head .close`];
    const character = ['SpostamentoSchedaPersonaggio.ApriChiudi', `${node('SpostamentoSchedaPersonaggio')} .panel-head .close`];
    const menu = ['SpostamentoSchede.ApriChiudi', node('SpostamentoSchede.btn2')];
    const screens = [
      ['video', decisions, [control('Ads.ShowRewardVideo', 'soldi')], '.video-screen'],
      ['journal', null, ['[data-page="journal"]'], '.journal-screen'],
      ['charts', null, ['[data-page="journal"]', '.journal-tab[data-tab="charts"]'], '.journal-screen .charts'],
      ['achievements', menu, [control('AchievementManagement.ShowAchievement')], '.achievements-screen'],
      // Signed out, the first press only signs in.
      ['leaderboard', menu, [control('AchievementManagement.ShowLeaderBoard'), control('AchievementManagement.ShowLeaderBoard')], '.leaderboard-screen'],
      ['character guide', character, [control('GameManager.GuidaPersonaggio')], `${node('GameManager.manualePersonaggio')}:not([hidden])`],
      ['decisions guide', decisions, [control('GameManager.GuidaDecisioni')], `${node('GameManager.manualeDecisioni')}:not([hidden])`],
    ];
    const paused = `${node('Eventi.btn_pausa')}[data-picture="PausaSprite"]`;
    for (const [what, panel, presses, shown] of screens) {
      // Paused with no window open, nothing opens between the presses that reach the screen.
      await hold(page);
      if (panel) await page.click(control(panel[0]));
      for (const press of presses) if (!(await page.locator(shown).count())) await page.click(press);
      await page.waitForSelector(shown, { timeout: 5000 });
      // The clock runs again beneath the screen, as when the player opens it mid-game.
      await page.evaluate(() => window.risveglio.game.press('Eventi.PausaStart', ''));
      await page.waitForFunction((sel) => !document.querySelector(sel), paused, { timeout: 5000 });
      const date = await text(page, 'BarraAltaScript.data');
      const day = await page.evaluate(() => JSON.parse(window.risveglio.game.journal()).day);
      // Four seconds of the page's clock at 4x: ten game days, were the clock running.
      await tick(page, 4000);
      assert.equal(await text(page, 'BarraAltaScript.data'), date, `the date moved under the ${what}`);
      assert.equal(await page.evaluate(() => JSON.parse(window.risveglio.game.journal()).day), day, what);
      assert.equal(await page.locator(windows).count(), 0, `an event opened under the ${what}`);
      // Escape puts the screen away (the video may have ended by itself meanwhile).
      if (await page.locator(shown).count()) await page.keyboard.press('Escape');
      await page.waitForFunction((sel) => !document.querySelector(sel), shown, { timeout: 5000 });
      if (panel) {
        await hold(page);
        await page.click(panel[1]);
      }
    }
    // Closed, time runs on (an event it opens holds it again, once the day has moved).
    await hold(page);
    await page.click(control('Eventi.PausaStart'));
    const closed = await text(page, 'BarraAltaScript.data');
    await tick(page, 2000);
    // An event window opening is time running on too: one that opens on the day's turn holds the
    // date before it shows the new day.
    const ranOn = (await text(page, 'BarraAltaScript.data')) !== closed || (await page.locator(windows).count()) > 0;
    assert.ok(ranOn, 'the clock stood still once the screens were closed');
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}

test('only offered speeds: a skipped intro keeps 1x, a stored 8 reads as 1x', async () => {
  const { context, page } = await sized(browser, PHONES[0]);
  await page.goto(`${site.url}?debug`);
  await scene(page, 0);
  await page.click(control('InizioPartita.NuovoGioco'));
  await page.click(control('InizioPartita.AvanzamentoAMenu', '5'));
  await page.click(control('InizioPartita.NuovoGiocoFacile'));
  await page.waitForSelector(`${node('InizioPartita.Intro')}:not([hidden])`);
  await page.click(`${node('InizioPartita.Intro')}:not([hidden])`);
  await scene(page, 1);
  assert.equal(await stored(page, 'risveglio.velocita'), '1');
  await reloadAndContinue(page);
  assert.equal(await page.evaluate(() => window.risveglio.game.speed()), 1);

  await store(page, 'risveglio.velocita', '8');
  await reloadAndContinue(page);
  assert.equal(await page.evaluate(() => window.risveglio.game.speed()), 1);
  assert.equal(await page.locator('.speed-value').first().textContent(), '×1');
  await fastest(page);
  assert.equal(await page.evaluate(() => window.risveglio.game.speed()), 4);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the journal tells a refused ambition as refused, and a video as a video', async () => {
  const { context, page } = await continued(PHONES[0], { denaro: ['float', 2000] });
  await page.click(control('SpostamentoSchedaPersonaggio.ApriChiudi'));
  await pressThrough(page, node('Eventi.Ambizione'));
  await pressThrough(page, control('Eventi.Decisione', 'AMPOL'));
  await pressThrough(page, `.panels > .panel.side[data-on-click="true"] ${control('SpostamentoSchedaPersonaggio.ApriChiudi')}`);
  // Paused with no window open: at ×4 one may open between a look and the press.
  await hold(page);
  await pressThrough(page, control('SpostamentoSchedaDecisioni.ApriChiudi'));
  await pressThrough(page, control('Ads.ShowRewardVideo', 'soldi'));
  // Watched to its end, the video pays between two frames.
  await page.waitForFunction(() => JSON.parse(window.risveglio.game.journal()).entries.some((entry) => entry.kind === 'video'), null, { timeout: 15000 });
  const entries = await page.evaluate(() => JSON.parse(window.risveglio.game.journal()).entries);
  const ambition = entries.find((entry) => entry.kind === 'decision' && entry.code === 'AMPOL');
  assert.equal(ambition?.refused, true);
  assert.deepEqual(ambition.effects, {});
  const video = entries.find((entry) => entry.kind === 'video');
  assert.equal(video?.code, 'soldi');
  assert.equal(video.effects.denaro, 2000);
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.querySelector('.panels > .panel.side[data-on-click="true"]'));
  await page.click('[data-page="journal"]');
  assert.ok(await page.locator('.journal-screen .decided.bad').count(), 'the refusal is not told');
  assert.ok(await page.locator('.journal-screen .happening-line.video').count(), 'the video is not told');
  assert.deepEqual(page.errors, []);
  await context.close();
});
