// The shared game service over HTTP (apps/service), beside the local one the core stands in
// with: a player made on first use, a ticket for the next new game, unlocks and ended games'
// records sent as they come. What could not be sent waits in the page's storage, in order,
// until the service answers it; the service answers a call sent again as the first time, so a
// call cut off halfway is sent again and nothing counts twice. The shared boards, and what
// others chose, come from it too. With no service configured (the build's RISVEGLIO_SERVICE)
// or none reachable, the page plays on the local service alone and says so.

export interface Keep {
  read(key: string): string | null;
  write(key: string, text: string): boolean;
}

export interface Entry {
  rank: number;
  player: string;
  days: number;
  offline?: boolean;
}

export interface SharedBoard {
  board: string;
  size: number;
  top: Entry[];
  me?: { rank: number; days: number } | null;
  around?: Entry[];
}

// What became of the last game sent: being checked (sent, or waiting to be), ranked, refused.
export type Sent =
  | { state: 'checking' }
  | { state: 'ranked'; days: number; rank: number }
  | { state: 'refused'; error: string; day?: number };

interface Call {
  method: 'PUT' | 'POST';
  path: string;
  body: string;
  result?: boolean;
}

interface Ticket {
  game: string;
  seed: number;
}

const KEYS = {
  player: 'risveglio.servizio.giocatore',
  outbox: 'risveglio.servizio.invii',
  ticket: 'risveglio.servizio.biglietto',
  game: 'risveglio.servizio.partita',
  sent: 'risveglio.servizio.esito',
  choices: 'risveglio.servizio.scelte',
};
const CHOICES_EVERY_MS = 10 * 60 * 1000;
const TIMEOUT_MS = 8000;

// What the page kept, unchecked: each reader says what it wrote there.
function parsed(text: string | null): unknown {
  try {
    return text ? JSON.parse(text) : null;
  } catch {
    return null;
  }
}

export class OnlineService {
  // Whether the last call had an answer; false until one has.
  reachable = false;
  private sending = false;
  private choicesAt = 0;

  constructor(
    readonly origin: string,
    private readonly keep: Keep,
    private readonly changed: () => void = () => {},
  ) {}

  get configured(): boolean {
    return this.origin !== '';
  }

  // The seed of the ticket kept for the next new game, if any.
  ticketSeed(): number | undefined {
    return (parsed(this.keep.read(KEYS.ticket)) as Ticket | null)?.seed;
  }

  // A new game began on `seed`: it is the kept ticket's game when it has the ticket's seed.
  // Another ticket is taken for the game after it.
  gameBegun(seed: number): void {
    const ticket = parsed(this.keep.read(KEYS.ticket)) as Ticket | null;
    this.keep.write(KEYS.game, ticket && ticket.seed === seed ? JSON.stringify(ticket) : '');
    if (ticket && ticket.seed === seed) this.keep.write(KEYS.ticket, '');
    void this.takeTicket();
  }

  // Takes a ticket for the next new game, unless one is kept.
  async takeTicket(): Promise<void> {
    if (!this.configured || this.ticketSeed() !== undefined) return;
    const answer = await this.call('POST', '/v1/games', '');
    // The day's challenge may have taken its ticket meanwhile: that one is kept.
    if (answer?.status === 201 && this.ticketSeed() === undefined)
      this.keep.write(
        KEYS.ticket,
        JSON.stringify({ game: answer.json.game, seed: answer.json.seed }),
      );
  }

  // Takes the day's challenge as the ticket for the next new game; false when the service
  // cannot be reached.
  async takeDaily(): Promise<boolean> {
    const answer = await this.call('POST', '/v1/games', '{"daily":true}');
    if (answer?.status !== 201) return false;
    return this.keep.write(
      KEYS.ticket,
      JSON.stringify({ game: answer.json.game, seed: answer.json.seed }),
    );
  }

  // An achievement unlocked, by the deployment settings' identifier.
  unlock(id: string): void {
    this.queue({ method: 'PUT', path: `/v1/achievements/${encodeURIComponent(id)}`, body: '' });
  }

  // An ended game's record: its ticket's result when it was played on the ticket, else a game
  // begun offline.
  ended(record: string): void {
    const seed = (parsed(record) as { seed?: number } | null)?.seed;
    const ticket = parsed(this.keep.read(KEYS.game)) as Ticket | null;
    const path =
      ticket && ticket.seed === seed
        ? `/v1/games/${encodeURIComponent(ticket.game)}/result`
        : '/v1/results';
    this.keep.write(KEYS.game, '');
    this.keep.write(KEYS.sent, JSON.stringify({ state: 'checking' } satisfies Sent));
    this.queue({ method: 'POST', path, body: record, result: true });
  }

  // This device's player on the service, once made.
  player(): string | undefined {
    return (parsed(this.keep.read(KEYS.player)) as { player: string } | null)?.player;
  }

  sent(): Sent | null {
    return parsed(this.keep.read(KEYS.sent)) as Sent | null;
  }

  waiting(): number {
    return this.outbox().length;
  }

  // Sends what waits, oldest first, until the service has all of it or cannot be reached.
  async flush(): Promise<void> {
    if (!this.configured || this.sending) return;
    this.sending = true;
    try {
      for (let call = this.outbox()[0]; call; call = this.outbox()[0]) {
        const answer = await this.call(call.method, call.path, call.body);
        // Unreachable, too many calls or a failing service: the call waits for the next try.
        if (!answer || answer.status === 429 || answer.status >= 500) break;
        if (call.result) this.answered(answer.status, answer.json);
        this.keep.write(KEYS.outbox, JSON.stringify(this.outbox().slice(1)));
      }
    } finally {
      this.sending = false;
      this.changed();
    }
  }

  async board(name: string): Promise<SharedBoard | null> {
    const answer = await this.call(
      'GET',
      `/v1/boards/${encodeURIComponent(name)}?limit=10&around=me`,
    );
    return answer?.status === 200 ? (answer.json as unknown as SharedBoard) : null;
  }

  // The name of today's challenge board (`daily-YYYY-MM-DD`, the service's day), or null when
  // the service cannot be reached.
  async dailyBoard(): Promise<string | null> {
    const answer = await this.call('GET', '/v1/daily');
    return answer?.status === 200 && typeof answer.json.date === 'string'
      ? `daily-${answer.json.date}`
      : null;
  }

  // The copy of what others chose, fetched again when it is older than ten minutes.
  async refreshChoices(now = Date.now()): Promise<void> {
    if (!this.configured || now - this.choicesAt < CHOICES_EVERY_MS) return;
    this.choicesAt = now;
    const answer = await this.call('GET', '/v1/choices');
    if (answer?.status === 200) this.keep.write(KEYS.choices, JSON.stringify(answer.json));
  }

  // The whole percent of verified games that answered `code` as `choice` (1 to 3).
  shareOf(code: string, choice: number): number | null {
    const counts = (parsed(this.keep.read(KEYS.choices)) as Record<string, number[]> | null)?.[
      code
    ];
    const all = counts?.reduce((sum, n) => sum + n, 0) ?? 0;
    return counts && all > 0 ? Math.round((100 * (counts[choice - 1] ?? 0)) / all) : null;
  }

  private answered(status: number, json: Record<string, unknown>): void {
    const days = (json.boards as Record<string, { rank: number }> | undefined)?.days;
    const sent: Sent =
      status === 200 && days
        ? { state: 'ranked', days: Number(json.days), rank: days.rank }
        : {
            state: 'refused',
            error: typeof json.error === 'string' ? json.error : String(status),
            ...(typeof json.day === 'number' && { day: json.day }),
          };
    this.keep.write(KEYS.sent, JSON.stringify(sent));
  }

  private outbox(): Call[] {
    return (parsed(this.keep.read(KEYS.outbox)) as Call[] | null) ?? [];
  }

  private queue(call: Call): void {
    if (!this.configured) return;
    const waiting = this.outbox();
    if (!waiting.some((c) => c.path === call.path && c.body === call.body))
      this.keep.write(KEYS.outbox, JSON.stringify([...waiting, call]));
    void this.flush();
  }

  // The player's token, made on first use.
  private async token(): Promise<string | null> {
    const kept = parsed(this.keep.read(KEYS.player)) as { token: string } | null;
    if (kept) return kept.token;
    const answer = await this.fetch('POST', '/v1/players', '', null);
    if (answer?.status !== 201) return null;
    this.keep.write(KEYS.player, JSON.stringify(answer.json));
    return String(answer.json.token);
  }

  private async call(method: string, path: string, body?: string) {
    const token = await this.token();
    return token ? this.fetch(method, path, body, token) : null;
  }

  private async fetch(
    method: string,
    path: string,
    body: string | undefined,
    token: string | null,
  ) {
    try {
      const response = await fetch(this.origin + path, {
        method,
        headers: {
          ...(token && { Authorization: `Bearer ${token}` }),
          ...(body !== undefined && { 'Content-Type': 'application/json' }),
        },
        body: body ?? null,
        signal: AbortSignal.timeout(TIMEOUT_MS),
      });
      const json = (await response.json().catch(() => ({}))) as Record<string, unknown>;
      this.reachable = true;
      return { status: response.status, json };
    } catch {
      this.reachable = false;
      return null;
    }
  }
}
