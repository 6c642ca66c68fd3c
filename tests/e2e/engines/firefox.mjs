// Debian's Firefox ESR, driven by puppeteer-core over WebDriver BiDi (no separate driver).
// One browser per test file; each profile is its own user context, so storage, service
// workers and locks start empty for every test.
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { Page, pagedContext } from './page.mjs';
import { installed, keys } from './tools.mjs';

const require = createRequire(join(import.meta.dirname, '../../../web/package.json'));
const puppeteer = require('puppeteer-core');

export async function launch({ env, reducedMotion }) {
  const executablePath = installed('firefox-esr', 'Firefox ESR');
  return puppeteer.launch({
    browser: 'firefox',
    protocol: 'webDriverBiDi',
    executablePath,
    headless: true,
    env: { ...process.env, ...env },
    extraPrefsFirefox: reducedMotion ? { 'ui.prefersReducedMotion': 1 } : {},
  });
}

// The viewport of a size; Firefox over WebDriver BiDi emulates no touch screen.
export async function sized(browser, { viewport }) {
  const bidi = await browser.createBrowserContext();
  // A tab in the background gets no frames, and the game in it stands still: the tab a test
  // works with is brought to the front first, as a player would look at it. Not waited for
  // beyond a second: the other tab may be busy (a test may hang it on purpose) and Firefox
  // answers only when both have moved.
  let front = null;
  const shown = async (tab) => {
    if (front === tab) return;
    front = tab;
    await Promise.race([tab.bringToFront().catch(() => {}), new Promise((next) => setTimeout(next, 1000))]);
  };
  return pagedContext(async () => {
    const tab = await bidi.newPage();
    await tab.evaluateOnNewDocument(ERRORS_AS_TEXT);
    await tab.setViewport({ ...viewport, deviceScaleFactor: 1 });
    return new Page(driver(tab, shown));
  }, () => bidi.close());
}

// The page's console errors and warnings with an error among their arguments logged with its
// text, as Chromium's console gives them (over BiDi an error arrives without its message).
const ERRORS_AS_TEXT = `for (const method of ['error', 'warn']) {
  const log = console[method];
  console[method] = (...args) => log.apply(console, args.map((arg) => (arg instanceof Error ? String(arg) : arg)));
}`;

// Playwright's name for what puppeteer calls a console message's type, and puppeteer's for the
// keys Playwright names otherwise.
const TYPES = { warn: 'warning' };
const KEYS = { Space: ' ' };

function driver(tab, shown) {
  const seen = (call) => async (...args) => {
    await shown(tab);
    return call(...args);
  };
  return {
    listen(report) {
      tab.on('pageerror', (error) => report('pageerror', error));
      tab.on('console', (message) => report('console', { type: () => TYPES[message.type()] ?? message.type(), text: () => message.text() }));
    },
    run: seen((source, arg) => tab.evaluate(`(${source})(${JSON.stringify(arg) ?? 'undefined'})`)),
    script: seen((text) => tab.evaluate(text)),
    init: (text) => tab.evaluateOnNewDocument(text),
    navigate: seen((url) => tab.goto(url)),
    reload: seen(() => tab.reload()),
    click: seen((x, y) => tab.mouse.click(x, y)),
    press: seen(async (combo) => {
      const held = keys(combo).map((key) => KEYS[key] ?? key), key = held.pop();
      for (const modifier of held) await tab.keyboard.down(modifier);
      await tab.keyboard.press(key);
      for (const modifier of held.reverse()) await tab.keyboard.up(modifier);
    }),
    picture: seen(() => tab.screenshot()),
    close: ({ runBeforeUnload = false }) => tab.close({ runBeforeUnload }),
    closed: new Promise((done) => tab.once('close', done)),
    navigated: (error) => /context|destroyed|navigat|discarded/i.test(error.message),
  };
}
