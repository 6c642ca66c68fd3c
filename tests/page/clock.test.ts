// The clock's pace: when it rests, what wakes it, and the time it hands the game.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { LONGEST_MS, Pace, tickOnDemand } from '../../web/src/host/pace';
import { Watchdog } from '../../web/src/host/watchdog';

const quiet = () => true;

test('the clock rests once nothing changed for half a second, and a touch wakes it', () => {
  const watchdog = new Watchdog(() => {});
  const pace = new Pace(0);
  assert.equal(pace.step(watchdog, quiet, 16), false);
  assert.equal(pace.step(watchdog, quiet, 499), false);
  assert.equal(pace.step(watchdog, quiet, 500), true);
  pace.stir(700);
  assert.equal(pace.step(watchdog, quiet, 716), false);
  assert.equal(pace.step(watchdog, quiet, 1200), true);
});

test('a step that changed something, or failed, keeps the clock quick', (t) => {
  t.mock.method(console, 'error', () => {});
  const watchdog = new Watchdog(() => {});
  const pace = new Pace(0);
  assert.equal(
    pace.step(watchdog, () => false, 400),
    false,
  );
  assert.equal(pace.step(watchdog, quiet, 800), false);
  assert.equal(pace.step(watchdog, quiet, 900), true);
  const failing = () => {
    throw new Error('a frame failed');
  };
  assert.equal(pace.step(watchdog, failing, 1000), false);
  assert.equal(pace.step(watchdog, quiet, 1499), false);
});

test("the game is handed the real time between steps, a failed step's not made up", (t) => {
  t.mock.method(console, 'error', () => {});
  const watchdog = new Watchdog(() => {});
  const pace = new Pace(100);
  const handed: number[] = [];
  const step = (elapsed: number) => {
    handed.push(elapsed);
    if (handed.length === 2) throw new Error('a frame failed');
    return true;
  };
  for (const now of [116, 150, 400, 3400]) pace.step(watchdog, step, now);
  assert.deepEqual(handed, [16, 34, 250, 3000]);
});

test("time on demand reaches the game in the core's longest steps", () => {
  for (const [asked, steps] of [
    [0, []],
    [100, [100]],
    [LONGEST_MS, [LONGEST_MS]],
    [600, [LONGEST_MS, LONGEST_MS, 100]],
  ] as const) {
    const handed: number[] = [];
    tickOnDemand(new Watchdog(() => {}), (elapsed) => handed.push(elapsed) > 0)(asked);
    assert.deepEqual(handed, steps, `${asked} ms`);
  }
});

test('time on demand stops where the game cannot go on', (t) => {
  t.mock.method(console, 'error', () => {});
  const watchdog = new Watchdog(() => {});
  let steps = 0;
  tickOnDemand(watchdog, () => {
    if (++steps === 3) throw new WebAssembly.RuntimeError('unreachable');
    return true;
  })(10 * LONGEST_MS);
  assert.equal(steps, 3);
  assert.equal(watchdog.stopped, true);
});
