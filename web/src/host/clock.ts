// The game's clock on the page: a step every sixtieth of a second while the page shows, and a
// few a second while the game rests (its clock stopped and, for half a second, no step or touch
// of the player changing anything but the turning planet, which the compositor moves by
// itself). A touch or a key brings the quick steps back at once. A timer, not animation frames:
// a step that changes nothing on the page then asks the browser to render nothing, and a hidden
// page is not stepped, as with frames. Game time is the real time between steps either way.

import { restTurnings } from '../art/turning';
import { Pace, QUICK_MS, RESTING_MS, type Step } from './pace';
import type { Watchdog } from './watchdog';

const WAKING = ['pointerdown', 'keydown', 'click', 'input', 'wheel'];

export function keepTime(watchdog: Watchdog, step: Step): void {
  let timer: ReturnType<typeof setInterval> | undefined;
  let resting = false;
  const pace = new Pace(performance.now());
  const beat = (rest: boolean) => {
    if (timer !== undefined && rest === resting) return;
    resting = rest;
    // The compositor's own motion rests with the clock: the turning bodies move twice a second,
    // the smoke stands (style.css).
    document.body.toggleAttribute('data-resting', rest);
    restTurnings(rest);
    clearInterval(timer);
    timer = setInterval(tick, rest ? RESTING_MS : QUICK_MS);
  };
  const tick = () => {
    if (watchdog.stopped) {
      clearInterval(timer);
      return;
    }
    if (document.hidden) return;
    beat(pace.step(watchdog, step, performance.now()));
  };
  const wake = () => {
    pace.stir(performance.now());
    if (!watchdog.stopped) beat(false);
  };
  for (const type of WAKING) addEventListener(type, wake, { capture: true, passive: true });
  beat(false);
}
