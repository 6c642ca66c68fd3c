// Debian's WebKitGTK: its MiniBrowser, driven through WebKitWebDriver (WebDriver classic over
// HTTP) on an X display of its own from xvfb-run. The driver holds one session at a time, so
// every profile gets its own display, driver and browser, and starts with empty storage.
//
// WebDriver classic has no events and no script that runs before the page's own: page errors
// are watched from the first command after a navigation (the page's script has run by then,
// the game core is still loading), and scripts added with addInitScript run at that moment.
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Page, pagedContext } from './page.mjs';
import { atExit, installed, keys } from './tools.mjs';

const MINIBROWSER = ['/usr/lib/x86_64-linux-gnu', '/usr/lib/aarch64-linux-gnu', '/usr/lib']
  .map((dir) => join(dir, 'webkit2gtk-4.1/MiniBrowser'))
  .find((path) => existsSync(path));

// The browser's own toolbar shrunk to almost nothing, so that its window can be as narrow as
// a phone (at its usual size it is wider than 360 px).
const NARROW_CHROME = '* { font-size: 1px; padding: 0; margin: 0; min-width: 0; min-height: 0; border-width: 0; -gtk-icon-transform: scale(0.1); }';

// WebDriver's codes for the keys that have no character of their own.
const KEY_CODES = {
  Backspace: '\uE003', Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A',
  Escape: '\uE00C', Space: ' ', PageUp: '\uE00E', PageDown: '\uE00F', End: '\uE010', Home: '\uE011',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Delete: '\uE017', Meta: '\uE03D',
};
const keyValue = (name) => KEY_CODES[name] ?? name.replace(/^(Key|Digit)(.)$/, (_, _kind, c) => c.toLowerCase());

// What every command first makes sure of in the page: its errors and its console's errors and
// warnings watched, its init scripts run (written out in the command: the page's policy may
// forbid compiling code in it).
const watch = (inits) => `if (!window.__risveglioWatch) {
  const seen = (window.__risveglioWatch = []);
  addEventListener('error', (event) => seen.push(['pageerror', event.error?.message ?? event.message]));
  addEventListener('unhandledrejection', (event) => seen.push(['pageerror', String(event.reason?.message ?? event.reason)]));
  for (const [method, type] of [['error', 'error'], ['warn', 'warning']]) {
    const log = console[method];
    console[method] = (...args) => { seen.push([type, args.map(String).join(' ')]); log.apply(console, args); };
  }
  ${inits.map((init) => `(() => {\n${init}\n})();`).join('\n')}
}`;

export async function launch({ env, reducedMotion }) {
  installed('xvfb-run', 'xvfb-run (Debian package xvfb)');
  installed('WebKitWebDriver', 'WebKitWebDriver (Debian package webkit2gtk-driver)');
  if (!MINIBROWSER) throw new Error('WebKitGTK MiniBrowser is not installed: run scripts/setup.sh');
  const config = mkdtempSync(join(tmpdir(), 'risveglio-webkit-'));
  mkdirSync(join(config, 'gtk-3.0'));
  writeFileSync(join(config, 'gtk-3.0/gtk.css'), NARROW_CHROME);
  // WebKitGTK tells its pages the reader wants less motion when GTK's animations are off.
  if (reducedMotion) writeFileSync(join(config, 'gtk-3.0/settings.ini'), '[Settings]\ngtk-enable-animations=false\n');
  const running = new Set();
  const stopAll = () => running.forEach((stop) => stop());
  atExit(stopAll);
  return { env: { ...process.env, ...env, XDG_CONFIG_HOME: config }, running, close: async () => stopAll() };
}

// The viewport of a size; WebKitWebDriver emulates no touch screen.
export async function sized(browser, { viewport }) {
  const session = await start(browser);
  return pagedContext(async (count) => {
    const handle = count ? (await session.call('POST', '/window/new', { type: 'window' })).handle : await session.call('GET', '/window');
    const page = new Page(driver(session, handle));
    await page.driver.focus();
    await fit(session, viewport);
    return page;
  }, () => session.stop());
}

async function freePort() {
  const probe = createServer();
  await new Promise((done) => probe.listen(0, '127.0.0.1', done));
  const { port } = probe.address();
  await new Promise((done) => probe.close(done));
  return port;
}

// A display, a driver and a session; tried again when another display took the number.
async function start(browser, attempt = 1) {
  const port = await freePort();
  const display = 100 + Math.floor(Math.random() * 800);
  const child = spawn('xvfb-run', ['-a', '-n', String(display), '-s', '-screen 0 1600x1200x24', 'WebKitWebDriver', `--port=${port}`], {
    env: browser.env, stdio: 'ignore', detached: true,
  });
  let ended = false;
  child.on('exit', () => (ended = true));
  const stop = () => {
    browser.running.delete(stop);
    if (!ended) process.kill(-child.pid, 'SIGTERM');
  };
  browser.running.add(stop);
  const base = `http://127.0.0.1:${port}`;
  const request = async (method, path, body) => {
    const response = await fetch(`${base}${path}`, { method, headers: { 'content-type': 'application/json' }, body: body && JSON.stringify(body) });
    const { value } = await response.json();
    if (value?.error) throw Object.assign(new Error(`WebKitWebDriver ${path}: ${value.error}: ${value.message}`), { code: value.error });
    return value;
  };
  for (const end = Date.now() + 20000; ; ) {
    if (ended) {
      stop();
      if (attempt < 3) return start(browser, attempt + 1);
      throw new Error('WebKitWebDriver or its display did not start');
    }
    try {
      await request('GET', '/status');
      break;
    } catch {
      if (Date.now() > end) throw new Error('WebKitWebDriver did not answer within 20 s');
      await new Promise((next) => setTimeout(next, 50));
    }
  }
  const { sessionId } = await request('POST', '/session', {
    capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: MINIBROWSER, args: ['--automation'] } } },
  });
  const session = {
    current: null,
    call: (method, path, body) => request(method, `/session/${sessionId}${path}`, body),
    async stop() {
      await request('DELETE', `/session/${sessionId}`).catch(() => {});
      stop();
    },
  };
  await session.call('POST', '/timeouts', { script: 120000 });
  return session;
}

// The window sized so that its page is exactly the phone's viewport: the window's frame and
// toolbar measured, then added, until the page has the size (a resize lands a little later).
async function fit(session, { width, height }) {
  const inner = () => session.call('POST', '/execute/sync', { script: 'return [innerWidth, innerHeight]', args: [] });
  let page = [0, 0];
  for (let round = 0; round < 40; round++) {
    page = await inner();
    if (page[0] === width && page[1] === height) return;
    const outer = await session.call('GET', '/window/rect');
    await session.call('POST', '/window/rect', { width: width + Math.max(0, outer.width - page[0]), height: height + Math.max(0, outer.height - page[1]) });
    await new Promise((next) => setTimeout(next, 50));
  }
  throw new Error(`WebKit's page is ${page[0]}×${page[1]}, not ${width}×${height}`);
}

function driver(session, handle) {
  let report = () => {}, closing;
  const closed = new Promise((done) => (closing = done));
  const inits = [];
  const call = async (method, path, body) => {
    if (session.current !== handle) {
      await session.call('POST', '/window', { handle });
      session.current = handle;
    }
    return session.call(method, path, body);
  };
  const execute = async (body, args) => {
    const [result, seen] = await call('POST', '/execute/sync', {
      script: `${watch(inits)}\nreturn Promise.resolve((() => { ${body} })()).then((value) => [value === undefined ? {} : { value }, window.__risveglioWatch.splice(0)]);`,
      args: [args],
    });
    for (const [type, text] of seen) {
      if (type === 'pageerror') report('pageerror', { message: text });
      else report('console', { type: () => type, text: () => text });
    }
    return result.value;
  };
  const settle = () => execute('', null);
  return {
    listen: (to) => (report = to),
    focus: () => call('GET', '/window'),
    run: (source, arg) => execute(`return (${source})(arguments[0]);`, arg),
    script: (text) => execute(text, null),
    init: (text) => inits.push(text),
    navigate: (url) => call('POST', '/url', { url }).then(settle),
    reload: () => call('POST', '/refresh', {}).then(settle),
    click: (x, y) => call('POST', '/actions', {
      actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: [
        { type: 'pointerMove', x, y, origin: 'viewport' }, { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }],
    }),
    press(combo) {
      const values = keys(combo).map(keyValue);
      const down = values.map((value) => ({ type: 'keyDown', value }));
      const up = values.reverse().map((value) => ({ type: 'keyUp', value }));
      return call('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions: [...down, ...up] }] });
    },
    picture: async () => Buffer.from(await call('GET', '/screenshot'), 'base64'),
    // Closing a window runs its unload handlers whatever the options say.
    close: () => call('DELETE', '/window').then(closing),
    closed,
    navigated: (error) => /no such window|navigat|unload|JavaScript execution context/i.test(error.message),
  };
}
