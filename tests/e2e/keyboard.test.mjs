// A whole game by keyboard alone, on a small touch phone and on a desktop: from the title
// screen through a new game, an event answered with its number key, a decision, a panel
// opened and closed with Escape, the pause toggled with Space; focus always inside what is
// open, and the screen never scrolled.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { SIZES, browser, control, node, play, scene, scrolled, session, site, sized, skipIn, tabTo } from './harness.mjs';

session();

const focusIn = (page, selector) => page.evaluate((sel) => Boolean(document.activeElement?.closest(sel)), selector);
const windows = `${node('Eventi.Evento')}:not([hidden]), ${node('Eventi.EventoSingolo')}:not([hidden])`;

// Headless Firefox sends Tab past the page's last control into its own toolbar and back, and
// the page never has the window's focus again (document.hasFocus() stays false): Enter on
// the focused tab then opens nothing.
const KEYBOARD = skipIn({ firefox: 'headless Firefox loses the window focus to its toolbar when Tab wraps' });

for (const size of SIZES) {
  test(`a game by keyboard alone (${size.name})`, KEYBOARD, async () => {
    const { context, page } = await sized(browser, size);
    await page.goto(`${site.url}?seed=3&debug`);
    await scene(page, 0);
    const still = async (where) => assert.deepEqual(await scrolled(page), [], `scrolled: ${where}`);

    // New game: each sheet takes focus as it opens; Escape closes one and gives focus back.
    await tabTo(page, control('InizioPartita.NuovoGioco'));
    await page.keyboard.press('Enter');
    assert.ok(await focusIn(page, node('InizioPartita.Sesso')), 'focus moves into the sex choice');
    await page.keyboard.press('Escape');
    assert.equal(await page.locator(node('InizioPartita.Sesso')).isVisible(), false);
    assert.ok(await page.evaluate((sel) => document.activeElement.matches(sel), control('InizioPartita.NuovoGioco')), 'focus back on NUOVA');
    await page.keyboard.press('Enter');
    await tabTo(page, control('InizioPartita.AvanzamentoAMenu', '5'));
    await page.keyboard.press('Enter');
    assert.ok(await focusIn(page, node('InizioPartita.difficolta')));
    await tabTo(page, control('InizioPartita.NuovoGiocoFacile'));
    await page.keyboard.press('Enter');
    await page.waitForSelector(`${node('InizioPartita.Intro')}:not([hidden])`);
    await page.keyboard.press('Enter');
    await scene(page, 1, 5000);
    await still('game screen');

    // Space pauses and says so in words: the panels below are looked at with the clock
    // stopped, so that no event window opens over them and takes the focus.
    await page.keyboard.press('Space');
    await page.waitForSelector(`${node('Eventi.btn_pausa')}[data-picture="PausaSprite"]`);
    assert.match(await page.locator(node('Eventi.TxtPausa')).innerText(), /IN PAUSA/);

    // Tab reaches nothing of the closed panels.
    for (let n = 0; n < 30; n++) {
      await page.keyboard.press('Tab');
      assert.equal(await focusIn(page, '.panels'), false, 'a closed panel takes focus');
    }
    await still('after tabbing');

    // The menu panel: in by Enter, the speed raised, out by Escape, focus back on its tab.
    await tabTo(page, control('SpostamentoSchede.ApriChiudi'));
    await page.keyboard.press('Enter');
    assert.ok(await focusIn(page, node('SpostamentoSchede')), 'focus moves into the menu panel');
    await tabTo(page, '[data-page="speed"]');
    await page.keyboard.press('Enter');
    await page.keyboard.press('Enter');
    assert.equal(await page.locator('.speed-value').innerText(), '×4');
    for (let n = 0; n < 20; n++) {
      await page.keyboard.press('Tab');
      assert.ok(await focusIn(page, node('SpostamentoSchede')), 'Tab leaves the open panel');
    }
    await page.keyboard.press('Escape');
    await page.waitForSelector(`${node('SpostamentoSchede')}[data-on-click="false"]`);
    assert.ok(await page.evaluate((sel) => document.activeElement.matches(sel), control('SpostamentoSchede.ApriChiudi')), 'focus back on the tab');
    await still('menu panel');

    // Space again runs the clock, and presses nothing else (the focused tab stays shut).
    await page.keyboard.press('Space');
    await page.waitForSelector(`${node('Eventi.TxtPausa')}[hidden]`, { state: 'attached' });
    assert.equal(await page.locator(node('SpostamentoSchede')).getAttribute('data-on-click'), 'false', 'Space pressed nothing else');

    // An event: focus on its first answer, Escape does not answer it, a number key does.
    await play(page, { until: windows });
    await page.evaluate(() => {
      window.spoken = (kind) => [...document.querySelectorAll(`[data-live="${kind}"] p`)].map((p) => p.textContent);
    });
    let heard = 0;
    for (let answered = 0; await page.locator(windows).count(); answered++) {
      assert.ok(answered < 10, 'the windows keep opening');
      const multiple = await page.locator(node('Eventi.Evento')).isVisible();
      const open = multiple ? node('Eventi.Evento') : node('Eventi.EventoSingolo');
      await page.waitForFunction((sel) => document.activeElement?.closest(sel), open);
      // A screen reader hears the window's title and text.
      const title = (await page.locator(`${open} .window-title`).innerText()).trim();
      await page.waitForFunction((t) => spoken('polite').some((line) => line.startsWith(t)), title, { timeout: 2000 });
      await page.keyboard.press('Escape');
      assert.ok(await page.locator(open).isVisible(), 'Escape answered the event');
      // The key's press reaches the game before the key is let go; its pop-ups are read out.
      const before = await page.$$eval('.popup-text', (els) => els.length);
      await page.keyboard.press(multiple ? '1' : 'Enter');
      const popups = await page.$$eval('.popup-text', (els, n) => els.slice(n).map((el) => el.textContent.trim()), before);
      if (popups.length) {
        heard++;
        assert.ok((await page.evaluate(() => spoken('polite'))).includes(popups.at(-1)), `not read out: ${popups.at(-1)}`);
      }
    }
    assert.ok(heard > 0, 'no pop-up followed the answers');
    await still('event answered');

    // A decision from the decisions panel, then the panel closed by Escape.
    await page.keyboard.press('Space');
    await tabTo(page, control('SpostamentoSchedaDecisioni.ApriChiudi'));
    await page.keyboard.press('Enter');
    assert.ok(await focusIn(page, node('SpostamentoSchedaDecisioni')));
    await tabTo(page, control('Eventi.Decisione', 'DEIND'));
    const next = await page.locator(node('GameManager.prossimadecisione')).innerText();
    await page.keyboard.press('Enter');
    assert.notEqual(await page.locator(node('GameManager.prossimadecisione')).innerText(), next, 'the week is spent');
    await page.keyboard.press('Escape');
    await page.waitForSelector(`${node('SpostamentoSchedaDecisioni')}[data-on-click="false"]`);
    assert.ok(await page.evaluate((sel) => document.activeElement.matches(sel), control('SpostamentoSchedaDecisioni.ApriChiudi')));
    await still('decisions panel');

    // The character panel, its inner sheets, and back.
    await tabTo(page, control('SpostamentoSchedaPersonaggio.ApriChiudi'));
    await page.keyboard.press('Enter');
    assert.ok(await focusIn(page, node('SpostamentoSchedaPersonaggio')));
    await tabTo(page, control('GameManager.GuidaPersonaggio'));
    await page.keyboard.press('Enter');
    assert.ok(await focusIn(page, node('GameManager.manualePersonaggio')), 'focus moves into the guide');
    await page.keyboard.press('Escape');
    assert.equal(await page.locator(node('GameManager.manualePersonaggio')).isVisible(), false);
    assert.ok(await page.evaluate((sel) => document.activeElement.matches(sel), control('GameManager.GuidaPersonaggio')), 'focus back from the guide');
    await page.keyboard.press('Escape');
    await page.waitForSelector(`${node('SpostamentoSchedaPersonaggio')}[data-on-click="false"]`);
    await still('character panel');
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}
