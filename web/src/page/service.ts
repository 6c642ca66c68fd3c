// The page's side of the game service: the shared board beside the local one, the unlocks and
// the game's record sent as they come, and what share of players chose the same.

import type { PageStorage } from '../host/storage';
import type { Watchdog } from '../host/watchdog';
import type { SharedBoardName } from '../screens/screens';
import { toast } from '../screens/toasts';
import type { Session } from './session';
import type { Shell } from './shell';

// The achievements whose unlock went to the game service's outbox.
const UNLOCKS_SENT_KEY = 'risveglio.servizio.sbloccati';
const ONLINE_EVERY_MS = 5000;

export class Service {
  constructor(
    private readonly session: Session,
    private readonly shell: Shell,
    private readonly storage: PageStorage,
  ) {}

  get configured(): boolean {
    return this.session.online.configured;
  }

  // A shared board beside the local one (the rules' board first, then the one the player
  // picks), once the service answers (or says it cannot).
  shared(screen: HTMLElement, shown: SharedBoardName = 'days'): void {
    const { online } = this.session;
    if (!online.configured) {
      this.shell.screens.shared(screen, { status: 'none' });
      return;
    }
    const named = shown === 'daily' ? online.dailyBoard() : Promise.resolve(shown);
    void named
      .then((name) => (name ? online.board(name) : null))
      .then((board) =>
        this.shell.screens.shared(screen, {
          status: board ? 'online' : 'offline',
          board,
          sent: online.sent(),
          player: online.player(),
          shown,
          pick: (name) => this.shared(screen, name),
        }),
      );
  }

  // Unlocks go to the service's outbox as the game makes them, each once.
  sendUnlocks(): void {
    const { online } = this.session;
    if (!online.configured) return;
    const sent = new Set(JSON.parse(this.storage.read(UNLOCKS_SENT_KEY) ?? '[]') as string[]);
    const fresh = this.session
      .achievements()
      .achievements.filter((a) => a.unlocked && !sent.has(a.constant));
    for (const a of fresh) {
      const id = __RISVEGLIO_ACHIEVEMENT_IDS__[a.constant];
      if (id) online.unlock(id);
      sent.add(a.constant);
    }
    if (fresh.length) this.storage.write(UNLOCKS_SENT_KEY, JSON.stringify([...sent]));
  }

  // After an answer: what share of the verified games chose the same, from the kept copy.
  tellShare(): void {
    const { online } = this.session;
    if (!online.configured) return;
    const last = this.session.journal()?.entries.at(-1);
    const share =
      last?.kind === 'answer' && last.choice ? online.shareOf(last.code, last.choice) : null;
    if (share !== null) toast(`${share} % ${this.shell.say('chosenLikeYou')}`, 'info');
  }

  // What waits is sent now and every few seconds, and when the network is back.
  connect(watchdog: Watchdog): void {
    const { online } = this.session;
    if (!online.configured) return;
    const sendAll = () =>
      watchdog.run(() => {
        this.sendUnlocks();
        void online.flush();
        void online.refreshChoices();
      });
    void online.takeTicket();
    sendAll();
    setInterval(sendAll, ONLINE_EVERY_MS);
    addEventListener('online', sendAll);
  }
}
