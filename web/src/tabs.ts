// One tab plays the game at a time, through the browser's Web Locks: the tab that holds the
// lock plays and saves. A tab opened while another holds it asks the player first; taking the
// game over asks the holder to save and let go, and takes the lock from a holder that does not
// answer in time (a tab frozen in the background, which saved when it was hidden). A browser
// without Web Locks lets every tab play, the last to save winning.

const LOCK = 'risveglio.partita';
const CHANNEL = 'risveglio.schede';
const YIELD_MS = 2000;

export class OneTab {
  private held = false;
  private release = () => {};
  private readonly channel = 'BroadcastChannel' in window ? new BroadcastChannel(CHANNEL) : null;

  // `yielding` saves the game before this tab lets it go; `lost` then tells the player.
  constructor(private readonly yielding: () => void, private readonly lost: () => void) {
    if (this.channel) this.channel.onmessage = () => this.held && this.giveUp(true);
  }

  // Resolves once this tab holds the game; while another tab does, `busy(takeOver)` asks the
  // player, who takes the game over by calling takeOver.
  async claim(busy: (takeOver: () => void) => void): Promise<void> {
    if (!navigator.locks) return;
    if (await this.request({ ifAvailable: true })) return;
    await new Promise<void>((takeOver) => busy(takeOver));
    const polite = new AbortController();
    const timer = setTimeout(() => polite.abort(), YIELD_MS);
    const asked = this.request({ signal: polite.signal });
    this.channel?.postMessage('cedi');
    const granted = await asked;
    clearTimeout(timer);
    if (!granted) await this.request({ steal: true });
  }

  // True once the lock is held (until this tab gives it up), false when it is not to be had.
  private request(options: LockOptions): Promise<boolean> {
    return new Promise((answer) => {
      navigator.locks
        .request(LOCK, options, (lock) => {
          if (!lock) return answer(false);
          this.held = true;
          answer(true);
          return new Promise<void>((release) => (this.release = release));
        })
        // Aborted while waiting (not granted), or taken by another tab while held.
        .catch(() => (this.held ? this.giveUp(false) : answer(false)));
    });
  }

  private giveUp(asked: boolean): void {
    this.held = false;
    if (asked) this.yielding();
    this.release();
    this.lost();
  }
}
