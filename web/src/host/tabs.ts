// One tab plays the game at a time, through the browser's Web Locks: the tab that holds the
// lock plays and saves. A tab opened while another holds it asks the player first, and plays
// at once if the other closes meanwhile; taking the game over asks the holder to save and let
// go, and takes the lock from a holder that does not answer in time (a tab frozen in the
// background, which saved when it was hidden). A holder that wakes after losing the lock may
// still believe it holds it: the storage refuses its writes (storage.ts), whatever it does.
// A browser without Web Locks lets every tab play; the last one opened saves, and the others
// are told they no longer do.

const LOCK = 'risveglio.partita';
const CHANNEL = 'risveglio.schede';
const YIELD_MS = 2000;

// What a tab asks of the browser's Web Locks.
export interface Locks {
  request(
    name: string,
    options: LockOptions,
    granted: (lock: Lock | null) => Promise<void> | undefined,
  ): Promise<unknown>;
}

export class OneTab {
  private held = false;
  private release = () => {};

  // `yielding` saves the game before this tab lets it go, resolving once it is written; `lost`
  // then tells the player. The locks and the channel to the other tabs are the browser's, where
  // it has them.
  constructor(
    private readonly yielding: () => Promise<void>,
    private readonly lost: () => void,
    private readonly locks: Locks | null = 'locks' in navigator ? navigator.locks : null,
    private readonly channel: BroadcastChannel | null = 'BroadcastChannel' in globalThis
      ? new BroadcastChannel(CHANNEL)
      : null,
  ) {
    if (channel) channel.onmessage = () => this.held && void this.giveUp(true);
  }

  // Resolves once this tab holds the game; while another tab does, `busy(takeOver)` asks the
  // player, who takes the game over by calling takeOver, unless the other tab closes first.
  async claim(busy: (takeOver: () => void) => void): Promise<void> {
    const locks = this.locks;
    if (!locks) return;
    if (await this.request(locks, { ifAvailable: true })) return;
    const waiting = new AbortController();
    const freed = this.request(locks, { signal: waiting.signal });
    const pressed = new Promise<boolean>((takeOver) => busy(() => takeOver(false)));
    if (await Promise.race([freed, pressed])) return;
    const timer = setTimeout(() => waiting.abort(), YIELD_MS);
    this.channel?.postMessage('cedi');
    const granted = await freed;
    clearTimeout(timer);
    if (!granted) await this.request(locks, { steal: true });
  }

  // True once the lock is held (until this tab gives it up), false when it is not to be had.
  private request(locks: Locks, options: LockOptions): Promise<boolean> {
    return new Promise((answer) => {
      locks
        .request(LOCK, options, (lock) => {
          if (!lock) {
            answer(false);
            return;
          }
          this.held = true;
          answer(true);
          return new Promise<void>((release) => (this.release = release));
        })
        // Aborted while waiting (not granted), or taken by another tab while held.
        .catch(() => (this.held ? void this.giveUp(false) : answer(false)));
    });
  }

  private async giveUp(asked: boolean): Promise<void> {
    this.held = false;
    // The lock goes only once the save is written, so that the next tab reads it.
    if (asked) await this.yielding();
    this.release();
    this.lost();
  }
}
