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

// What reaches the speakers, measured: every node connected to the output is also heard by an
// analyser, which reports the loudest sample of the last moments; and the audio clock, by which
// the notes last.
function listenToOutput() {
  const connect = AudioNode.prototype.connect;
  AudioNode.prototype.connect = function (target, ...rest) {
    if (target instanceof AudioDestinationNode) {
      const context = target.context;
      context.ear ??= Object.assign(context.createAnalyser(), { fftSize: 2048 });
      connect.call(this, context.ear);
      window.loudness = () => {
        const samples = new Float32Array(context.ear.fftSize);
        context.ear.getFloatTimeDomainData(samples);
        return Math.max(...samples.map(Math.abs));
      };
      window.audioTime = () => context.currentTime;
    }
    return connect.call(this, target, ...rest);
  };
}

test('the music switched off falls silent at once, though its notes are scheduled ahead', async () => {
  const { context, page } = await phone(browser);
  await page.addInitScript(listenToOutput);
  await page.goto(site.url);
  await scene(page, 0);
  // A touch of the page where nothing is: the title music starts.
  await page.mouse.click(5, 400);
  await page.waitForFunction(() => window.loudness?.() > 0.001, null, { timeout: 5000 });
  await page.click(control('AudioManagerIntro.Suono'));
  await page.waitForSelector('body[data-playing="false"]', { timeout: 5000 });
  // The notes already sounding ring out (the longest lasts under a second of the audio clock,
  // which a busy machine may run behind the page's); none begins after.
  const off = await page.evaluate(() => window.audioTime());
  await page.waitForFunction((from) => window.audioTime() >= from + 1.2, off, { timeout: 10000 });
  assert.equal(await page.evaluate(() => window.loudness()), 0, 'music still heard after it was switched off');
  assert.deepEqual(page.errors, []);
  await context.close();
});
