// Every screen a player meets, on two touch phones upright, one on its side and a desktop: no
// axe-core violation on any of them, a picture of each in build/e2e-shots for people to look at,
// the pop-ups clear of what the player must read or press, and the rules of READABLE on each.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { answerWindows, browser, control, hold, node, reloadAndContinue, scene, session, settle, shoot, site, sized, SIZES, stored, storeSave, violations } from './harness.mjs';

session();

// A game that can take a decision at once, with money for any of them.
const READY = { LINGUA: ['string', 'ITA'], sesso: ['int', 5], Difficolta: ['int', 1], denaro: ['float', 9000] };

const TALL = { name: 'tall', viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true };
const SIDEWAYS = { name: 'landscape', viewport: { width: 640, height: 360 }, hasTouch: true, isMobile: true };

// What every screen must keep, in the page: each rule lists what breaks it. A thing counts
// when it shows inside the window (a panel slid away does not).
const READABLE = {
  // A finger's target: every control at least 44×44 CSS px on a touch screen.
  targets: (size) => size.hasTouch && (() => {
    const shown = (r) => r.width > 0 && r.right > 0 && r.bottom > 0 && r.left < innerWidth && r.top < innerHeight;
    return [...document.querySelectorAll('button, input, select, a[href], [role="tab"]')]
      .filter((el) => el.checkVisibility({ visibilityProperty: true }) && shown(el.getBoundingClientRect()))
      .map((el) => [el, el.getBoundingClientRect()])
      .filter(([, r]) => r.width < 43.5 || r.height < 43.5)
      .map(([el, r]) => `${el.dataset.press ?? el.dataset.page ?? el.className} ${Math.round(r.width)}×${Math.round(r.height)}`);
  }),
  // No text under 12 px.
  text: () => () => {
    const small = new Set();
    const walk = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let t = walk.nextNode(); t; t = walk.nextNode()) {
      const el = t.parentElement;
      if (!t.textContent.trim() || !el.checkVisibility({ opacityProperty: true, visibilityProperty: true })) continue;
      const r = el.getBoundingClientRect();
      if (r.width <= 1 || r.right <= 0 || r.bottom <= 0 || r.left >= innerWidth || r.top >= innerHeight) continue;
      const px = parseFloat(getComputedStyle(el).fontSize);
      if (px < 11.95) small.add(`${el.className || el.tagName} ${px.toFixed(1)}px`);
    }
    return [...small];
  },
};

// With the default font size doubled, no text is cut off or drawn over another: each text on
// top shows whole within what clips it (a box that scrolls keeps it reachable) and apart from the
// others; a text is measured only where nothing lies over it.
async function grown(page) {
  const size = (value) => page.evaluate((v) => (document.documentElement.style.fontSize = v), value);
  await size('200%');
  await settle(page);
  const faults = await page.evaluate(() => {
    // Every element in the hit tests, the labels that let touches through among them.
    const probe = new CSSStyleSheet();
    probe.replaceSync('* { pointer-events: auto !important; }');
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, probe];
    const grounded = (el) => {
      const style = getComputedStyle(el);
      return style.backgroundImage !== 'none' || !/^rgba\(.*, 0\)$|transparent/.test(style.backgroundColor);
    };
    // Whether `el` shows at the point: it comes in the stack of what is there before anything
    // else that paints a ground.
    const showsAt = (el, x, y) => {
      for (const over of document.elementsFromPoint(x, y)) {
        if (el === over || el.contains(over)) return true;
        if (!over.contains(el) && grounded(over)) return false;
      }
      return false;
    };
    const seen = [];
    const walk = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let t = walk.nextNode(); t; t = walk.nextNode()) {
      const el = t.parentElement;
      // Words for screen readers only, and the pop-ups that pass over the screen, aside.
      if (!t.textContent.trim() || el.closest('.visually-hidden, .toast, .banner') || !el.checkVisibility({ opacityProperty: true, visibilityProperty: true })) continue;
      const range = document.createRange();
      range.selectNodeContents(t);
      for (const r of range.getClientRects()) {
        if (r.width < 1 || r.height < 1) continue;
        // What shows of it: within the screen and every box that clips it. Out of a box that
        // scrolls is reachable; out of one that does not is cut off.
        let clip = { left: 0, top: 0, right: innerWidth, bottom: innerHeight }, cut = null, scrolled = false;
        for (let a = el; a && a !== document.documentElement; a = a.parentElement) {
          const style = getComputedStyle(a);
          if (style.overflowX === 'visible' && style.overflowY === 'visible') continue;
          const b = a.getBoundingClientRect();
          clip = { left: Math.max(clip.left, b.left), top: Math.max(clip.top, b.top), right: Math.min(clip.right, b.right), bottom: Math.min(clip.bottom, b.bottom) };
          scrolled ||= ['auto', 'scroll'].includes(style.overflowY) || ['auto', 'scroll'].includes(style.overflowX);
          if (!scrolled && !cut && (r.left < b.left - 1 || r.right > b.right + 1 || r.top < b.top - 1 || r.bottom > b.bottom + 1)) cut = a;
        }
        const name = `${el.className || el.tagName} "${t.textContent.trim().slice(0, 24)}"`;
        const shown = { left: Math.max(clip.left, r.left), top: Math.max(clip.top, r.top), right: Math.min(clip.right, r.right), bottom: Math.min(clip.bottom, r.bottom) };
        const seenAt = (box, what = el) => box.right - box.left >= 1 && box.bottom - box.top >= 1 && showsAt(what, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
        if (seenAt(shown)) seen.push(cut ? { fault: `cut off by ${cut.className || cut.tagName}: ${name}` } : { el, r: shown, name });
        // Wholly out of a window, sheet or screen that is on top: lost.
        else if (cut && cut.closest('.window, .sheet, .screen') && seenAt(cut.getBoundingClientRect(), cut)) seen.push({ fault: `hidden by ${cut.className || cut.tagName}: ${name}` });
      }
    }
    const faults = seen.filter((s) => s.fault).map((s) => s.fault);
    const lines = seen.filter((s) => !s.fault);
    // Two texts meet where both show.
    const meet = (a, b) => {
      const left = Math.max(a.r.left, b.r.left), right = Math.min(a.r.right, b.r.right);
      const top = Math.max(a.r.top, b.r.top), bottom = Math.min(a.r.bottom, b.r.bottom);
      return right - left > 2 && bottom - top > 2 && showsAt(a.el, (left + right) / 2, (top + bottom) / 2) && showsAt(b.el, (left + right) / 2, (top + bottom) / 2);
    };
    lines.forEach((a, i) => lines.slice(i + 1).forEach((b) => {
      if (a.el !== b.el && meet(a, b)) faults.push(`${a.name} over ${b.name}`);
    }));
    document.adoptedStyleSheets = document.adoptedStyleSheets.filter((sheet) => sheet !== probe);
    return [...new Set(faults)];
  });
  await size('');
  await settle(page);
  // Two frames drawn at the reader's size again before anything is pressed: WebKit may show
  // (and take touches on) its last frame a moment longer.
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  return faults.map((fault) => `grown: ${fault}`);
}

async function broken(page, size) {
  const found = [];
  for (const [name, rule] of Object.entries(READABLE)) {
    const check = rule(size);
    if (check) for (const fault of await page.evaluate(check)) found.push(`${name}: ${fault}`);
  }
  return found;
}

// What a pop-up must never cover: the open window's title and buttons, and every close button.
async function covered(page) {
  return page.evaluate(() => {
    const boxes = (sel) => [...document.querySelectorAll(sel)].filter((el) => el.checkVisibility()).map((el) => el.getBoundingClientRect());
    const meets = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    const popups = boxes('.toast');
    const kept = boxes('.window:not([hidden]) .window-title, .window:not([hidden]) .answer, .close');
    return popups.length === 0 ? 'no pop-up' : popups.flatMap((p) => kept.filter((k) => meets(p, k))).length;
  });
}

for (const size of [SIZES[0], TALL, SIDEWAYS, SIZES[1]]) {
  test(`no axe-core violation on any screen (${size.name})`, async () => {
    const { context, page } = await sized(browser, size);
    const found = {};
    const check = async (what) => {
      await settle(page);
      const faults = [...(await violations(page)), ...(await broken(page, size))];
      // Pictured before its text is grown.
      await shoot(page, size, what);
      faults.push(...(await grown(page)));
      if (faults.length) found[what] = faults;
    };
    const open = async (press, what, closeWith) => {
      await page.click(press);
      await check(what);
      if (closeWith) await page.click(closeWith);
    };

    await page.goto(`${site.url}?debug`);
    await scene(page, 0);
    await check('title');
    await open(control('InizioPartita.Manuale'), 'title-guide', control('Manuale.Chiudi'));
    await open('[data-page="achievements"]', 'achievements', '.achievements-screen .close');
    await open(control('InizioPartita.NuovoGioco'), 'title-sex');
    await open(control('InizioPartita.AvanzamentoAMenu', '5'), 'title-difficulty');
    await page.click(control('InizioPartita.NuovoGiocoFacile'));
    await check('intro');
    assert.equal(await page.locator('.intro .skip-hint').innerText(), 'Tocca per saltare');
    // A tap skips the intro (it plays for about ten seconds).
    if (size.hasTouch) await page.locator(node('InizioPartita.Intro')).tap();
    else await page.click(node('InizioPartita.Intro'));
    await scene(page, 1, 3000);
    await hold(page);
    await check('game');

    await open(control('SpostamentoSchedaPersonaggio.ApriChiudi'), 'character');
    await open(control('SchedaAmbizioni.AppariScompari'), 'ambitions');
    // Each ambition says what it needs, and how far the player has come.
    assert.deepEqual(await page.locator('.ambitions .progress').allTextContents(), ['Influencer: 0 / 8\u00a0000 followers, poi una diretta', 'Politicante: 0 / 50 di competenza politica (o entra nel partito)']);
    await page.click(`${node('Eventi.SchedaAmbizione')} .close`);
    await open(control('SchedaAmbizioni.TrattiVisibili'), 'traits', `${node('SchedaAmbizioni.PannelloTratti')} .close`);
    await open(control('GameManager.GuidaPersonaggio'), 'character-guide', `${node('GameManager.manualePersonaggio')} .close`);
    await page.click(`${node('SpostamentoSchedaPersonaggio')} .panel-head .close`);

    await open(control('SpostamentoSchede.ApriChiudi'), 'menu');
    await page.click(control('AchievementManagement.ShowLeaderBoard'));
    if (!(await page.locator('.leaderboard-screen').count())) await page.click(control('AchievementManagement.ShowLeaderBoard'));
    await check('leaderboard');
    await page.click('.leaderboard-screen .close');
    await page.click(node('SpostamentoSchede.btn2'));

    await open(control('SpostamentoSchedaDecisioni.ApriChiudi'), 'decisions');
    await open(control('GameManager.GuidaDecisioni'), 'decisions-guide', `${node('GameManager.manualeDecisioni')} .close`);
    await open(control('Ads.ShowRewardVideo', 'soldi'), 'video', '.video-screen .close');
    await page.click(control('Eventi.Decisione', 'DEBAR'));
    await check('event');
    assert.equal(await covered(page), 0, 'a pop-up covers the event window');
    // The first event's tip, put away for good: the next window opens without it.
    await page.click('.tip[data-tip="event"] button');
    await answerWindows(page);
    await page.click(`${node('SpostamentoSchedaDecisioni')} .panel-head .close`);

    // The single window, from a procession in a game that can decide at once.
    await page.click(node('SpostamentoSchede.btn1'));
    await page.click(control('GameManager.Menu'));
    await scene(page, 0);
    await storeSave(page, READY);
    await reloadAndContinue(page);
    await page.click(control('SpostamentoSchedaDecisioni.ApriChiudi'));
    await page.click(control('Eventi.Decisione', 'DECOR'));
    await check('single');
    assert.equal(await page.locator('.tip[data-tip="event"]').count(), 0, 'a tip read shows again');
    assert.equal(await covered(page), 0, 'a pop-up covers the single window');

    // The end of a game lost to toxicity, and the title screen after it. A game in play saves
    // itself as the page goes, so the save is stored from the title screen.
    await page.reload();
    await scene(page, 0);
    await storeSave(page, { ...READY, toxic: ['float', 100], GIORNO: ['int', 41] });
    await reloadAndContinue(page);
    await page.waitForSelector(`${node('Eventi.MenuFinale')}:not([hidden])`, { timeout: 10000 });
    await check('end');
    // The end is said at once, with what ended it, the days and the score; the menu shows them.
    const said = await page.$eval('[data-live="assertive"]', (el) => el.textContent);
    assert.match(said, /^Partita finita\. .*tossicità.*Giorni vissuti: 42\. Punteggio: 42\.$/);
    assert.equal(await page.locator(`${node('Eventi.MenuFinale')} .story-days`).innerText(), '42');
    await page.click(`${node('Eventi.MenuFinale')} ${control('GameManager.Menu')}`);
    await scene(page, 0);
    assert.equal(await page.locator('.ended-save').innerText(), 'La partita salvata è finita. Giorni vissuti: 42');
    await check('title-ended');

    // NUOVA over a saved game asks first: "no" keeps the save, "yes" goes on to a new game.
    const save = await stored(page, 'risveglio.save');
    await page.click(control('InizioPartita.NuovoGioco'));
    assert.equal(await page.locator(node('InizioPartita.Sesso')).isVisible(), false);
    await check('title-ask');
    await page.click('.ask-screen [data-escape]');
    assert.equal(await stored(page, 'risveglio.save'), save);
    assert.equal(await page.locator('.ask-screen').count(), 0);
    await page.click(control('InizioPartita.NuovoGioco'));
    await page.click('.ask-screen .primary');
    assert.ok(await page.locator(node('InizioPartita.Sesso')).isVisible());

    assert.deepEqual(found, {}, JSON.stringify(found, null, 1));
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}
