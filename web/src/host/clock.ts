// The game's clock on the page: a step every sixtieth of a second while the page shows, and a
// few a second while the game rests (its clock stopped and, for half a second, no step or touch
// of the player changing anything but the turning planet, which the compositor moves by
// itself). A touch or a key brings the quick steps back at once. A timer, not animation frames:
// a step that changes nothing on the page then asks the browser to render nothing, and a hidden
// page is not stepped, as with frames. Game time is the real time between steps either way.

import { restTurnings } from '../art/turning';
import type { Watchdog } from './watchdog';

const QUICK_MS = 1000 / 60;
// The core's longest step: a longer gap is not made up. Resting stays under it, so that
// resting loses no time.
const LONGEST_MS = 250;
const RESTING_MS = 200;
const QUIET_MS = 500;
const WAKING = ['pointerdown', 'keydown', 'click', 'input', 'wheel'];

// Runs the game on by `elapsed` milliseconds; returns whether the game could rest after it.
export type Step = (elapsed: number) => boolean;

export function keepTime(watchdog: Watchdog, step: Step): void {
  let timer: ReturnType<typeof setInterval> | undefined;
  let resting = false;
  let stirred = performance.now();
  let last = stirred;
  const pace = (rest: boolean) => {
    if (timer !== undefined && rest === resting) return;
    resting = rest;
    // The compositor's own motion rests with the clock: the turning bodies move at its steps,
    // the smoke stands (style.css).
    restTurnings(rest);
    document.body.toggleAttribute('data-resting', rest);
    clearInterval(timer);
    timer = setInterval(tick, rest ? RESTING_MS : QUICK_MS);
  };
  const tick = () => {
    if (watchdog.stopped) {
      clearInterval(timer);
      return;
    }
    if (document.hidden) return;
    // Time that passed in a failed step is not made up: the clock goes on from now.
    const now = performance.now();
    const elapsed = now - last;
    last = now;
    if (!watchdog.run(() => step(elapsed))) stirred = now;
    pace(now - stirred >= QUIET_MS);
  };
  const wake = () => {
    stirred = performance.now();
    if (!watchdog.stopped) pace(false);
  };
  for (const type of WAKING) addEventListener(type, wake, { capture: true, passive: true });
  pace(false);
}

// Time handed to the game on top of the page's own, in the core's longest steps: the tools'
// way to run the game ahead (days in a moment) without waiting for it.
export function tickOnDemand(watchdog: Watchdog, step: Step): (milliseconds: number) => void {
  return (milliseconds) => {
    for (let left = milliseconds; left > 0 && !watchdog.stopped; left -= LONGEST_MS) {
      watchdog.run(() => step(Math.min(left, LONGEST_MS)));
    }
  };
}
