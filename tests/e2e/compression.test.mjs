// The preview server sends every file as the smallest copy the browser decodes: brotli to all
// three engines (WebKit among them, which does not say so over http), gzip or the file itself
// to a client that names nothing better; and the page runs on what it was sent.
import assert from 'node:assert/strict';
import { existsSync, statSync } from 'node:fs';
import { request } from 'node:http';
import { join } from 'node:path';
import { test } from 'node:test';
import { browser, dist, phone, scene, session, site } from './harness.mjs';

session();

// The smallest of a file's copies among the encodings given.
function smallest(path, encodings) {
  const file = join(dist, path.endsWith('/') ? `${path}index.html` : path);
  const copies = [['identity', file], ...encodings.map((name) => [name, `${file}${{ br: '.br', gzip: '.gz' }[name]}`])];
  return copies.filter(([, f]) => existsSync(f)).sort(([, a], [, b]) => statSync(a).size - statSync(b).size)[0][0];
}

test('every file of a first visit comes as brotli where brotli is smallest, and the page runs on it', async () => {
  site.sent.length = 0;
  const { context, page } = await phone(browser);
  await page.goto(site.url);
  await scene(page, 0);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const sent = site.sent.map(({ path, encoding }) => [path, encoding]);
  assert.ok(sent.some(([, encoding]) => encoding === 'br'), 'some file sent as brotli');
  assert.deepEqual(sent, sent.map(([path]) => [path, smallest(path, ['br', 'gzip'])]));
  assert.equal(await page.locator('[data-node="LinguaMenu.Nuova"]').innerText(), 'NUOVA');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('a client that names no brotli gets gzip, and one that names nothing the file itself', async () => {
  const get = (headers) => new Promise((done, fail) => {
    request(new URL('index.html', site.url), { method: 'HEAD', headers }, (response) => done(response.headers['content-encoding'] ?? 'identity')).on('error', fail).end();
  });
  const cases = [
    [{ 'accept-encoding': 'gzip, deflate', 'user-agent': 'Mozilla/5.0 (X11; Linux x86_64; rv:140.0) Gecko/20100101 Firefox/140.0' }, 'gzip'],
    [{ 'accept-encoding': 'br;q=0, gzip' }, 'gzip'],
    [{ 'accept-encoding': 'gzip, br' }, 'br'],
    [{}, 'identity'],
  ];
  for (const [headers, encoding] of cases) assert.equal(await get(headers), encoding, JSON.stringify(headers));
});
