// The game's speed: the page's own button steps through the speeds offered, and the speed
// chosen is kept for the next visit.

import { SPEED_KEY, type PageStorage } from '../host/storage';
import { nameControl } from '../render/names';
import type { Stage } from '../render/stage';
import type { Session } from './session';

const SPEEDS = [1, 2, 4];
// A speed the button does not offer (an older page's, a stored value gone wrong) reads as 1.
const offered = (speed: number) => (SPEEDS.includes(speed) ? speed : 1);

export class Speed {
  constructor(
    private readonly session: Session,
    private readonly stage: Stage,
    private readonly storage: PageStorage,
    private readonly root: HTMLElement,
  ) {}

  // The speed of the last visit, before anything is drawn.
  restore(): void {
    this.session.game.setSpeed(offered(Number(this.storage.read(SPEED_KEY))));
  }

  // The next speed the button offers.
  step(): void {
    const { game } = this.session;
    this.set(SPEEDS[(SPEEDS.indexOf(game.speed()) + 1) % SPEEDS.length] ?? 1);
  }

  // The game's speed as it is, on the button of a new scene.
  show(): void {
    this.set(this.session.game.speed());
  }

  private set(wanted: number): void {
    const { game } = this.session;
    const speed = offered(wanted);
    game.setSpeed(speed);
    this.stage.speed = game.speed();
    this.storage.write(SPEED_KEY, String(speed));
    for (const el of this.root.querySelectorAll<HTMLElement>('.speed-value')) {
      el.textContent = `×${speed}`;
      nameControl(el.closest('[data-page="speed"]')!);
    }
  }
}
