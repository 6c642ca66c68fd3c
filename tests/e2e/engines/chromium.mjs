// Debian's Chromium, driven by playwright-core: its pages are Playwright's own, the API every
// test is written against. One browser per test file; each profile is its own context.
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { installed } from './tools.mjs';

const require = createRequire(join(import.meta.dirname, '../../../web/package.json'));
const { chromium } = require('playwright-core');

// Asked for less motion, every page of the browser is (Playwright's emulation stands over
// Chromium's own switch).
export async function launch({ env, reducedMotion }) {
  const browser = await chromium.launch({
    executablePath: installed('chromium', 'Chromium'),
    env: { ...process.env, ...env },
    args: ['--disable-gpu', '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run'],
  });
  if (reducedMotion) browser.reducedMotion = 'reduce';
  return browser;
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
