// The page the tests drive in the engines that Playwright does not: the part of Playwright's
// Page the tests use, with Playwright's meaning (goto, reload, click, keyboard.press,
// mouse.click, evaluate, $eval, $$eval, getAttribute, waitForSelector, waitForFunction,
// waitForTimeout, waitForEvent('close'), screenshot, addScriptTag, addInitScript, close,
// on('console' | 'pageerror'), and locators, with hasText, offering first, last, nth, locator,
// count, isVisible, innerText, textContent, allInnerTexts, allTextContents, getAttribute,
// evaluateAll, boundingBox, press, click and tap), built on a driver that knows only a few things:
// run a function in the page, navigate, click at a point, press a key, take a picture, report
// what the page logged. Waits poll inside the page in short rounds, so a wait costs few round
// trips and survives a navigation.
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname } from 'node:path';

const TIMEOUT_MS = 30000;
const ROUND_MS = 1000;

// The elements a locator's steps find, in the page: each step a selector searched inside what
// the step before found, maybe only those with a text, maybe only one of them (by its index,
// -1 the last). A step's text is Playwright's hasText: a part of the element's text, case and
// spacing aside.
function all(steps) {
  const plain = (text) => text.replace(/\s+/g, ' ').trim().toLowerCase();
  let found = [document];
  for (const [selector, pick, text] of steps) {
    found = found.flatMap((root) => [...root.querySelectorAll(selector)]);
    if (text != null) found = found.filter((el) => plain(el.textContent).includes(plain(text)));
    if (pick != null) found = found.at(pick) ? [found.at(pick)] : [];
  }
  return found;
}

// An argument for the page as JSON, the numbers JSON cannot hold (Infinity, NaN) included.
// No argument at all stays undefined.
const encode = (arg) => JSON.stringify(arg, (_, v) => (typeof v === 'number' && !Number.isFinite(v) ? { nonFinite: String(v) } : v));
const withDecoded = (source) => `(text) => (${source})(text == null ? undefined : JSON.parse(text, (_, v) => (v && typeof v === 'object' && 'nonFinite' in v ? Number(v.nonFinite) : v)))`;

// A function of an element (or undefined) run on the first element the steps find.
const onFirst = (fn) => `(steps) => (${fn})((${all})(steps)[0])`;

// Playwright's idea of a visible element: a box of some size, and not visibility: hidden.
function stateOf(el) {
  if (!el) return { attached: false, visible: false };
  const rect = el.getBoundingClientRect();
  const visible = rect.width > 0 && rect.height > 0 && getComputedStyle(el).visibility !== 'hidden';
  return { attached: true, visible };
}

const MATCHES = {
  attached: (s) => s.attached,
  detached: (s) => !s.attached,
  visible: (s) => s.visible,
  hidden: (s) => !s.visible,
};

// One round of a wait, run in the page: polls `check` every `interval` ms (about a frame by
// default; a timer, since a page in the background gets no animation frames) until it answers
// something truthy or the round ends; an element found stands as true (it cannot leave the
// page). Written out as text around the check, since the page's policy may forbid compiling
// code inside it.
const round = (check) => `async ([arg, ms, interval]) => {
  const check = (${check});
  const end = performance.now() + ms;
  for (;;) {
    const value = await check(arg);
    if (value instanceof Node) return true;
    if (value || performance.now() > end) return value ?? null;
    await new Promise((next) => setTimeout(next, interval || 16));
  }
}`;

// Where a click lands: the element's centre, once it is visible, enabled, still over two
// animation frames (a transition that has just been asked for starts moving only at the next
// frame), and the element a pointer there would hit (scrolled into view first, as Playwright
// does).
async function target(el) {
  if (!el) return { wait: 'not in the page' };
  let rect = el.getBoundingClientRect();
  if (!(rect.width > 0 && rect.height > 0) || getComputedStyle(el).visibility === 'hidden') return { wait: 'not visible' };
  if (el.disabled) return { wait: 'disabled' };
  const centre = (r) => [r.left + r.width / 2, r.top + r.height / 2];
  const inView = ([x, y]) => x >= 0 && y >= 0 && x < innerWidth && y < innerHeight;
  if (!inView(centre(rect))) {
    el.scrollIntoView({ block: 'center', inline: 'center' });
    rect = el.getBoundingClientRect();
    if (!inView(centre(rect))) return { wait: 'outside the window' };
  }
  // A frame, or a tenth of a second where the page gets no frames.
  const frame = () => new Promise((next) => { requestAnimationFrame(next); setTimeout(next, 100); });
  await frame();
  await frame();
  const still = el.getBoundingClientRect();
  if (still.x !== rect.x || still.y !== rect.y || still.width !== rect.width || still.height !== rect.height) return { wait: 'moving' };
  const x = Math.round(rect.left + rect.width / 2), y = Math.round(rect.top + rect.height / 2);
  const hit = document.elementFromPoint(x, y);
  if (!hit || !(el === hit || el.contains(hit))) return { wait: `covered by <${hit?.tagName.toLowerCase()} class="${hit?.className}">` };
  return { x, y };
}

class Locator {
  #page;
  #steps;

  constructor(page, steps) {
    this.#page = page;
    this.#steps = steps;
  }

  nth(index) {
    const [selector, , text] = this.#steps.at(-1);
    return new Locator(this.#page, [...this.#steps.slice(0, -1), [selector, index, text]]);
  }

  first() {
    return this.nth(0);
  }

  last() {
    return this.nth(-1);
  }

  locator(selector, { hasText } = {}) {
    return new Locator(this.#page, [...this.#steps, [selector, null, hasText]]);
  }

  allInnerTexts() {
    return this.evaluateAll((els) => els.map((el) => el.innerText));
  }

  allTextContents() {
    return this.evaluateAll((els) => els.map((el) => el.textContent));
  }

  evaluateAll(fn, arg) {
    return this.#page.inPage(`([steps, arg]) => (${fn})((${all})(steps), arg)`, [this.#steps, arg]);
  }

  async boundingBox() {
    return this.#page.inPage(onFirst((el) => el && (({ x, y, width, height }) => ({ x, y, width, height }))(el.getBoundingClientRect())), this.#steps);
  }

  // The key pressed with the element focused, as Playwright does.
  async press(key) {
    await this.#read((el) => (el.focus(), true));
    return this.#page.keyboard.press(key);
  }

  count() {
    return this.#page.inPage(`(steps) => (${all})(steps).length`, this.#steps);
  }

  isVisible() {
    return this.#page.inPage(onFirst(stateOf), this.#steps).then((state) => state.visible);
  }

  innerText() {
    return this.#read((el) => el.innerText);
  }

  textContent() {
    return this.#read((el) => el.textContent);
  }

  getAttribute(name) {
    return this.#read((el, attribute) => el.getAttribute(attribute), name);
  }

  click(options) {
    return this.#page.clickOn(this.#steps, options);
  }

  // These engines have no touch emulation here: a tap is the click the phone would send last.
  tap(options) {
    return this.click(options);
  }

  // Waits, as Playwright does, for an element to read from.
  async #read(fn, arg) {
    const check = `([steps, arg]) => { const el = (${all})(steps)[0]; return el && { value: (${fn})(el, arg) }; }`;
    return (await this.#page.until(check, [this.#steps, arg], TIMEOUT_MS, 0, `waiting for ${this.#steps.map(([s]) => s).join(' >> ')}`)).value;
  }
}

export class Page {
  #listeners = { console: [], pageerror: [] };

  // `errors`: what the page threw or logged as an error, as the Chromium pages collect them.
  constructor(driver) {
    this.driver = driver;
    this.errors = [];
    this.keyboard = { press: (key) => driver.press(key) };
    this.mouse = { click: (x, y) => driver.click(Math.round(x), Math.round(y)) };
    driver.listen((kind, value) => {
      if (kind === 'pageerror' || value.type() === 'error') this.errors.push(kind === 'pageerror' ? value.message : value.text());
      for (const listener of this.#listeners[kind]) listener(value);
    });
  }

  on(kind, listener) {
    this.#listeners[kind].push(listener);
  }

  goto(url) {
    return this.driver.navigate(url);
  }

  reload() {
    return this.driver.reload();
  }

  // A function (with one argument) or an expression, as in Playwright.
  evaluate(fn, arg) {
    return this.inPage(typeof fn === 'function' ? fn.toString() : `() => (${fn})`, arg);
  }

  $eval(selector, fn, arg) {
    return this.inPage(`([selector, arg]) => (${fn})(document.querySelector(selector), arg)`, [selector, arg]);
  }

  $$eval(selector, fn, arg) {
    return this.inPage(`([selector, arg]) => (${fn})([...document.querySelectorAll(selector)], arg)`, [selector, arg]);
  }

  getAttribute(selector, name) {
    return this.locator(selector).getAttribute(name);
  }

  locator(selector, { hasText } = {}) {
    return new Locator(this, [[selector, null, hasText]]);
  }

  // A script file or text run in the page's global scope (the page's own policies do not
  // apply to what the test runs, as with Playwright's evaluate).
  addScriptTag({ path, content }) {
    return this.driver.script(content ?? readFileSync(path, 'utf8'));
  }

  // A function (with its argument), a script file or text, run in every document this page
  // loads before the test looks at it (WebKit: see webkit.mjs).
  addInitScript(script, arg) {
    const text = typeof script === 'function' ? `(${script})(${encode(arg) ?? ''});` : script.content ?? readFileSync(script.path, 'utf8');
    return this.driver.init(text);
  }

  async waitForFunction(fn, arg, { timeout = TIMEOUT_MS, polling } = {}) {
    const source = typeof fn === 'function' ? fn.toString() : `() => (${fn})`;
    return this.until(source, arg, timeout, typeof polling === 'number' ? polling : 0, `waiting for ${source}`);
  }

  async waitForSelector(selector, { state = 'visible', timeout = TIMEOUT_MS } = {}) {
    const check = `(steps) => (${MATCHES[state]})((${onFirst(stateOf)})(steps))`;
    await this.until(check, [[selector, null]], timeout, 0, `waiting for ${selector} to be ${state}`);
  }

  waitForTimeout(ms) {
    return new Promise((done) => setTimeout(done, ms));
  }

  click(selector, options) {
    return this.clickOn([[selector, null]], options);
  }

  async screenshot({ path } = {}) {
    const png = await this.driver.picture();
    if (path) {
      mkdirSync(dirname(path), { recursive: true });
      writeFileSync(path, png);
    }
    return png;
  }

  // { runBeforeUnload: true } lets the page's unload handlers run, as a player's closing does.
  async close(options = {}) {
    await this.driver.close(options);
  }

  // Only 'close', when the tab is gone.
  waitForEvent(kind) {
    if (kind !== 'close') throw new Error(`waitForEvent('${kind}'): only 'close' is offered`);
    return this.driver.closed;
  }

  // What the locators share with the page: a function run in the page, a click on the first
  // element some steps find, a wait.
  inPage(source, arg) {
    return this.driver.run(withDecoded(source), encode(arg));
  }

  async clickOn(steps, { timeout = TIMEOUT_MS } = {}) {
    const end = Date.now() + timeout;
    for (;;) {
      const spot = await this.#tolerant(() => this.inPage(onFirst(target), steps));
      if (spot && !spot.wait) return this.driver.click(spot.x, spot.y);
      if (Date.now() > end) throw new Error(`click ${steps.map(([s]) => s).join(' >> ')}: ${spot?.wait ?? 'the page kept navigating'} after ${timeout} ms`);
      if (spot?.wait !== 'moving') await this.waitForTimeout(50);
    }
  }

  async until(check, arg, timeout, interval, what) {
    const end = Date.now() + timeout;
    for (;;) {
      const left = end - Date.now();
      const value = await this.#tolerant(() => this.inPage(round(check), [arg, Math.max(0, Math.min(ROUND_MS, left)), interval]));
      if (value) return value;
      if (Date.now() >= end) throw new Error(`Timeout ${timeout} ms exceeded ${what}`);
    }
  }

  // A page that navigates while a wait runs loses the wait's round: the next round starts
  // in the new document.
  async #tolerant(call) {
    try {
      return await call();
    } catch (error) {
      if (this.driver.navigated(error)) return null;
      throw error;
    }
  }
}

// A browser context of an engine driven page by page: `open(count)` opens its next page (the
// count of pages it has so far) as a Page, and every init script runs in each page, opened
// before or after it was added. It comes with its first page open, as Playwright's phone() has.
export async function pagedContext(open, close) {
  const pages = [], inits = [];
  const context = {
    async newPage() {
      const page = await open(pages.length);
      for (const init of inits) await page.addInitScript(...init);
      pages.push(page);
      return page;
    },
    async addInitScript(...init) {
      inits.push(init);
      for (const page of pages) await page.addInitScript(...init);
    },
    close,
  };
  return { context, page: await context.newPage() };
}
