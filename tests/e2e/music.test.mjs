// The music in every engine: silent until the player first touches the page, then playing
// from that first touch on, without a second one.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { browser, control, phone, scene, session, site } from './harness.mjs';

session();

test('the title music starts at the first click', async () => {
  const { context, page } = await phone(browser);
  // Every note the music schedules is an oscillator started.
  await page.addInitScript(() => {
    window.notesStarted = 0;
    const start = OscillatorNode.prototype.start;
    OscillatorNode.prototype.start = function (...args) {
      window.notesStarted++;
      return start.apply(this, args);
    };
  });
  await page.goto(site.url);
  await scene(page, 0);
  await page.waitForSelector('body[data-track="MusicaMenu"][data-playing="true"]', { timeout: 5000 });
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => window.notesStarted), 0, 'no sound before the player touches the page');
  await page.click(control('InizioPartita.Manuale'));
  await page.waitForFunction(() => window.notesStarted > 0, null, { timeout: 5000 });
  assert.deepEqual(page.errors, []);
  await context.close();
});
