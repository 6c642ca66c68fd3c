// The page's Content-Security-Policy: the whole game plays under it (every test listens for a
// violation and fails on one), and what it forbids is refused and heard.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { browser, phone, scene, session, site, takeBreaches } from './harness.mjs';

session();

test('the policy refuses inline scripts and handlers, eval and other origins, and the tests hear of it', async () => {
  const { context, page } = await phone(browser);
  await page.goto(site.url);
  await scene(page, 0);
  // The tools' own evaluations run outside the page's policy, so what is tried here goes
  // through the page: an inline script, an inline handler clicked, a fetch to another origin.
  const tried = await page.evaluate(async () => {
    const inline = document.createElement('script');
    inline.textContent = 'window.inlineRan = true';
    document.head.append(inline);
    const handler = document.createElement('button');
    handler.setAttribute('onclick', 'window.handlerRan = true');
    document.body.append(handler);
    handler.click();
    handler.remove();
    const fetched = await fetch('http://127.0.0.2:9/').then(() => 'fetched', (error) => error.name);
    await new Promise((done) => setTimeout(done, 100));
    return { inline: window.inlineRan ?? false, handler: window.handlerRan ?? false, fetched };
  });
  assert.deepEqual(tried, { inline: false, handler: false, fetched: 'TypeError' });
  assert.deepEqual(takeBreaches().map((b) => b.split(' ')[0]).sort(), ['connect-src', 'script-src-attr', 'script-src-elem']);
  // No eval: scripts are the app's own (the page's first lines let through by their hash alone),
  // and WebAssembly the only code compiled at run time.
  const policy = await page.getAttribute('meta[http-equiv="Content-Security-Policy"]', 'content');
  assert.match(policy, /(^|; )script-src 'self' 'wasm-unsafe-eval' 'sha256-[A-Za-z0-9+/]+={0,2}'(;|$)/);
  assert.doesNotMatch(policy, /'unsafe-eval'|'unsafe-inline'/);
  // No other site may frame the game: the server says so, as the page cannot.
  const served = await fetch(site.url);
  assert.deepEqual([served.headers.get('content-security-policy'), served.headers.get('x-frame-options')], ["frame-ancestors 'none'", 'DENY']);
  await context.close();
});
