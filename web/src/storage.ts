// The page's side of the settings store: one storage value per document. The browser may
// refuse storage (a private window, a full quota); the game then plays on without saving.

import type { PageHost } from './bridge';

export function read(key: string): string | null {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

export function write(key: string, text: string): boolean {
  try {
    localStorage.setItem(key, text);
    return true;
  } catch {
    return false;
  }
}

function localDate(now: Date): string {
  const two = (n: number) => String(n).padStart(2, '0');
  return `${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}`;
}

export function pageHost(): PageHost {
  const seed = Number(new URLSearchParams(location.search).get('seed'));
  return {
    read,
    write,
    seed: Number.isFinite(seed) && seed > 0 ? seed : Math.floor(Math.random() * 2 ** 52),
    today: localDate(new Date()),
  };
}

// The page's own settings, apart from the game's save.
export const SPEED_KEY = 'risveglio.velocita';
