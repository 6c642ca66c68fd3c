// The page's side of the settings store: one stored value per document. Where the browser has
// IndexedDB the values are kept there (shelf.ts) and read from memory: a write is taken at once
// and reaches the disk in a transaction of its own with the others of the same moment (a save
// and the save before it together), and "saved" means that transaction completed. Without
// IndexedDB the page's local storage keeps them, as a browser may write it to the disk late:
// the player is told once that progress may be lost if the browser is closed.
// The browser may refuse storage (a private window, a blocked site, a full quota): the game then
// plays on, the player is told once, and the save is tried again until it gets through
// (storage_trouble.ts).
// A tab writes under the generation it took the game with: once another tab has taken the game
// over, this one's writes are refused and it is told it no longer saves.

import type { PageHost } from './bridge';
import { Shelf } from './shelf';
import { Retry, type TroubleReports } from './storage_trouble';

// The save itself: only its getting through is "saved again".
const SAVE_KEY = 'risveglio.save';
// The local storage's own generation, when it keeps the game.
const GENERATION_KEY = 'risveglio.generazione';
const PREFIX = 'risveglio.';

export interface StorageReports extends TroubleReports {
  // Another tab has taken the game over: this one writes no more.
  overtaken(): void;
  // Asked a while after a failure of the local storage: write what is still pending.
  retry(): void;
}

export class PageStorage {
  private shelf: Shelf | null = null;
  // With a shelf: every value, and those not yet on the disk.
  private readonly memory = new Map<string, string>();
  private readonly unwritten = new Set<string>();
  private queued = false;
  private writing = Promise.resolve();
  private generation = 0;
  // The page is going away: what it writes now must leave with it.
  private leaving = false;
  // Whether this tab may write: it plays the game, and the game is sound.
  writable = true;

  private readonly retry: Retry;

  constructor(private readonly reports: StorageReports) {
    this.retry = new Retry(reports, () => {
      if (!this.writable) return;
      if (this.shelf) this.commit();
      else reports.retry();
    });
  }

  // Whether the values are kept where the browser may lose them when it is closed.
  get fragile(): boolean {
    return !this.shelf;
  }

  // Reads what is stored; the first visit with IndexedDB moves the local storage's values
  // there, once, leaving them where they were as a copy.
  async open(): Promise<void> {
    const shelf = await Shelf.open();
    if (!shelf) return;
    let found;
    try {
      found = await shelf.values();
    } catch (error) {
      console.warn(
        "Risveglio: IndexedDB cannot be read, the game is kept in the page's local storage:",
        error,
      );
      return;
    }
    this.shelf = shelf;
    // Before the page's own handlers, which save as it goes.
    addEventListener('pagehide', () => (this.leaving = true));
    addEventListener('pageshow', () => (this.leaving = false));
    for (const [key, text] of found.values) this.memory.set(key, text);
    if (found.used) return;
    try {
      for (const key of Object.keys(localStorage).filter((name) => name.startsWith(PREFIX)))
        this.write(key, localStorage.getItem(key) ?? '');
    } catch {
      // No local storage: nothing to move.
    }
  }

  // Takes the game for this tab, after any other tab let it go: what is read from now on is
  // as that tab left it, and no tab that had it before writes any more.
  async claim(): Promise<void> {
    if (this.shelf) {
      await this.written();
      const values = await this.shelf.claim();
      this.memory.clear();
      for (const [key, text] of values) this.memory.set(key, text);
      return;
    }
    try {
      this.generation = (Number(localStorage.getItem(GENERATION_KEY)) || 0) + 1;
      localStorage.setItem(GENERATION_KEY, String(this.generation));
    } catch {
      // A storage that cannot be written has no other tab to fence off either.
    }
  }

  read(key: string): string | null {
    if (this.shelf) return this.memory.get(key) ?? null;
    try {
      return localStorage.getItem(key);
    } catch (error) {
      // What is there is unknown, so nothing is written over it.
      this.writable = false;
      this.retry.failed(error);
      return null;
    }
  }

  // True when taken: with a shelf, on its way to the disk (written() says when it got there).
  write(key: string, text: string): boolean {
    if (!this.writable) return false;
    if (!this.shelf) return this.writeLocal(key, text);
    this.memory.set(key, text);
    this.unwritten.add(key);
    if (!this.queued) {
      this.queued = true;
      // The writes of this moment go together: a save writes its previous copy first.
      queueMicrotask(() => this.commit());
    }
    return true;
  }

  // Resolves once every value taken so far is on the disk, or has failed to get there.
  written(): Promise<void> {
    if (this.queued) this.commit();
    return this.writing;
  }

  private commit(): void {
    this.queued = false;
    if (!this.shelf || !this.writable || !this.unwritten.size) return;
    const batch = new Map([...this.unwritten].map((key) => [key, this.memory.get(key) ?? '']));
    this.unwritten.clear();
    // The page says it is writing until the disk holds it all (what tools wait on).
    document.body.dataset.writing = 'true';
    const writing = this.shelf
      .write(batch, this.leaving)
      .then(
        (result) => {
          if (result === 'overtaken') {
            this.overtaken();
            return;
          }
          if (!this.unwritten.size) this.retry.gotThrough();
        },
        (error: unknown) => {
          // Tried again with whatever is newest by then.
          for (const key of batch.keys()) this.unwritten.add(key);
          this.retry.failed(error);
        },
      )
      .finally(() => {
        if (this.writing === writing) delete document.body.dataset.writing;
      });
    this.writing = writing;
  }

  private writeLocal(key: string, text: string): boolean {
    try {
      if (
        this.generation &&
        (Number(localStorage.getItem(GENERATION_KEY)) || 0) > this.generation
      ) {
        this.overtaken();
        return false;
      }
      localStorage.setItem(key, text);
    } catch (error) {
      this.retry.failed(error);
      return false;
    }
    if (key === SAVE_KEY) this.retry.gotThrough();
    return true;
  }

  private overtaken(): void {
    if (!this.writable) return;
    this.writable = false;
    this.reports.overtaken();
  }
}

// Asks the browser to keep the page's storage when it runs short of space. Nothing waits for
// the answer (a browser may ask the player, and answer only when they do), and a browser
// without the storage manager plays the same.
export function keepStorage(): void {
  if ('storage' in navigator && 'persist' in navigator.storage)
    navigator.storage
      .persist()
      .catch((error: unknown) => console.warn('Risveglio: persistent storage not granted:', error));
}

function localDate(now: Date): string {
  const two = (n: number) => String(n).padStart(2, '0');
  return `${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}`;
}

// The seed: the address's ?seed=, else `offered` (a game service's ticket), else a random one.
export function pageHost(storage: PageStorage, offered?: number): PageHost {
  const seed = Number(new URLSearchParams(location.search).get('seed'));
  return {
    read: (key) => storage.read(key),
    write: (key, text) => storage.write(key, text),
    seed:
      Number.isFinite(seed) && seed > 0 ? seed : (offered ?? Math.floor(Math.random() * 2 ** 52)),
    today: localDate(new Date()),
  };
}

// The page's own settings, apart from the game's save.
export const SPEED_KEY = 'risveglio.velocita';
