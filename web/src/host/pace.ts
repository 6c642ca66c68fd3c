// When the page's clock steps quickly and when it rests, apart from the timers that carry it
// out (clock.ts): the game rests once, for half a second, no step or touch of the player changed
// anything. Game time is the real time between steps either way.

import type { Watchdog } from './watchdog';

export const QUICK_MS = 1000 / 60;
export const RESTING_MS = 200;
// The core's longest step: a longer gap is not made up. Resting stays under it, so that
// resting loses no time.
export const LONGEST_MS = 250;
const QUIET_MS = 500;

// Runs the game on by `elapsed` milliseconds; returns whether the game could rest after it.
export type Step = (elapsed: number) => boolean;

export class Pace {
  private stirred: number;
  private last: number;

  constructor(now: number) {
    this.stirred = now;
    this.last = now;
  }

  // Runs the game on by the time since the last step; whether the clock may rest after it. A
  // step that failed counts as one that changed something, and its time is not made up.
  step(watchdog: Watchdog, step: Step, now: number): boolean {
    const elapsed = now - this.last;
    this.last = now;
    if (!watchdog.run(() => step(elapsed))) this.stirred = now;
    return now - this.stirred >= QUIET_MS;
  }

  // A touch or a key of the player: the quick steps come back at once.
  stir(now: number): void {
    this.stirred = now;
  }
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
