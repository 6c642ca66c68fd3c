// The page's side of the settings store: one storage value per document. The browser may
// refuse storage (a private window, a blocked site, a full quota): the game then plays on, the
// player is told once, and the save is tried again until it gets through.

import type { PageHost } from './bridge';

const RETRY_SECONDS = 5;

// Why a storage call failed, in the words the player is told.
export type StorageTrouble = 'full' | 'blocked' | 'refused';

function trouble(error: unknown): StorageTrouble {
  const name = error instanceof DOMException ? error.name : '';
  if (name === 'QuotaExceededError' || name === 'NS_ERROR_DOM_QUOTA_REACHED') return 'full';
  if (name === 'SecurityError') return 'blocked';
  return 'refused';
}

export interface StorageReports {
  failed(trouble: StorageTrouble): void;
  recovered(): void;
  // Asked RETRY_SECONDS after a failure: write what is still pending.
  retry(): void;
}

export class PageStorage {
  private failing = false;
  private retryTimer = 0;
  // Whether this tab may write: it plays the game, and the game is sound.
  writable = true;

  constructor(private readonly reports: StorageReports) {}

  read(key: string): string | null {
    try {
      return localStorage.getItem(key);
    } catch (error) {
      // What is there is unknown, so nothing is written over it.
      this.writable = false;
      this.failed(error);
      return null;
    }
  }

  write(key: string, text: string): boolean {
    if (!this.writable) return false;
    try {
      localStorage.setItem(key, text);
    } catch (error) {
      this.failed(error);
      return false;
    }
    if (this.failing) {
      this.failing = false;
      this.reports.recovered();
    }
    return true;
  }

  private failed(error: unknown): void {
    if (!this.failing) {
      this.failing = true;
      console.warn('Risveglio: the browser refused its storage:', error);
      this.reports.failed(trouble(error));
    }
    clearTimeout(this.retryTimer);
    this.retryTimer = window.setTimeout(() => this.writable && this.reports.retry(), RETRY_SECONDS * 1000);
  }
}

// Asks the browser to keep the page's storage when it runs short of space. Nothing waits for
// the answer (a browser may ask the player, and answer only when they do), and a browser
// without the storage manager plays the same.
export function keepStorage(): void {
  navigator.storage?.persist?.().catch((error: unknown) => console.warn('Risveglio: persistent storage not granted:', error));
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
    seed: Number.isFinite(seed) && seed > 0 ? seed : offered ?? Math.floor(Math.random() * 2 ** 52),
    today: localDate(new Date()),
  };
}

// The page's own settings, apart from the game's save.
export const SPEED_KEY = 'risveglio.velocita';
