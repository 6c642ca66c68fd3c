// What keeps the game through failures, a storage that refuses it and other tabs: the watchdog,
// the storage and the one-tab lock, with the game they save once it runs.

import type { Game } from '../host/bridge';
import { PageStorage, keepStorage } from '../host/storage';
import { OneTab } from '../host/tabs';
import { Watchdog } from '../host/watchdog';
import type { Notices } from '../screens/notices';

export class Keeper {
  readonly watchdog: Watchdog;
  readonly storage: PageStorage;
  readonly tabs: OneTab;
  private running: Game | null = null;

  constructor(notices: Notices) {
    this.watchdog = new Watchdog((error) => {
      // A core that trapped may hold half a change: nothing of it goes to the save.
      if (error instanceof WebAssembly.RuntimeError) this.storage.writable = false;
      notices.ask('broken', 'broken', 'reload', () => location.reload());
    });
    // This tab no longer plays: another took the game over.
    const lost = () => {
      this.storage.writable = false;
      this.watchdog.halt();
      notices.ask('lost', 'lost', 'reload', () => location.reload());
    };
    this.storage = new PageStorage({
      failed: (trouble) => notices.warn('saveFailed', trouble),
      recovered: () => {
        notices.clearWarning();
        notices.tell('saveRecovered');
      },
      overtaken: lost,
      retry: () => this.watchdog.run(() => this.running?.flush()),
    });
    // The game stops at the save it hands over: the next tab goes on from there.
    this.tabs = new OneTab(() => {
      this.keep();
      this.watchdog.halt();
      return this.storage.written();
    }, lost);
  }

  // From now on `game` is the game kept.
  hold(game: Game): void {
    this.running = game;
  }

  // Saved whenever the page may go away: hidden (another app, another tab) or closed. Even
  // after the loop stopped, what the core holds is the game's latest.
  saveOnLeaving(): void {
    document.addEventListener(
      'visibilitychange',
      () => document.visibilityState === 'hidden' && this.keep(),
    );
    addEventListener('pagehide', this.keep);
    keepStorage();
  }

  // Saves what the game holds now; a failure is logged, never thrown at the browser.
  readonly keep = (): void => {
    try {
      this.running?.save();
    } catch (error) {
      console.error('Risveglio: the game could not be saved:', error);
    }
  };
}
