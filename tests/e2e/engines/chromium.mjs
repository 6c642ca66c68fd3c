// Debian's Chromium, driven by playwright-core: its pages are Playwright's own, the API every
// test is written against. One browser per test file; each profile is its own context.
import { readFileSync, readdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { installed } from './tools.mjs';

const require = createRequire(join(import.meta.dirname, '../../../web/package.json'));
const { chromium } = require('playwright-core');

const ARGS = ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'];

// Asked for less motion, every page of the browser is (Playwright's emulation stands over
// Chromium's own switch).
export async function launch({ env, reducedMotion }) {
  const browser = await chromium.launch({ executablePath: installed('chromium', 'Chromium'), env: { ...process.env, ...env }, args: ARGS });
  if (reducedMotion) browser.reducedMotion = 'reduce';
  return browser;
}

// A browser on a profile folder that outlives it, with one tab; `kill()` ends the browser's
// own process at once, as a phone's system ends a browser in the background.
export async function lasting(folder, { env }, { viewport }) {
  const context = await chromium.launchPersistentContext(folder, { executablePath: installed('chromium', 'Chromium'), env: { ...process.env, ...env }, args: ARGS, viewport, deviceScaleFactor: 1 });
  context.on('page', watch);
  const page = context.pages()[0] ?? (await context.newPage());
  if (!page.errors) watch(page);
  const pid = browserProcess(folder);
  const kill = async () => {
    const closed = new Promise((done) => context.once('close', done));
    process.kill(pid, 'SIGKILL');
    await closed;
  };
  return { context, page, kill };
}

// The browser's own process on that profile: the one of its processes that is no helper.
function browserProcess(folder) {
  for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    let line;
    try {
      line = readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0');
    } catch {
      continue;
    }
    if (line.includes(`--user-data-dir=${folder}`) && !line.some((arg) => arg.startsWith('--type='))) return Number(pid);
  }
  throw new Error(`no browser runs on ${folder}`);
}

export async function sized(browser, options) {
  const context = await browser.newContext({ deviceScaleFactor: 1, reducedMotion: browser.reducedMotion, ...options });
  context.on('page', watch);
  return { context, page: await context.newPage() };
}

// A tab: `errors` collects what it threw or logged as an error.
function watch(page) {
  page.errors = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  page.on('console', (message) => message.type() === 'error' && page.errors.push(message.text()));
}
