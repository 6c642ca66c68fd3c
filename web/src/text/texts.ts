// The game's texts, one file per language beside the WebAssembly, which carries only their keys
// (src/text/gen_tables.py writes the files), and after them the page's own words in that
// language (words.ts): the page fetches the language in use as it starts, and the other one
// only when the player switches to it. Each file fetched is kept in a cache of the page's own,
// which the service worker carries over to its next build (vite.config.ts), so that an
// installed game switches language offline too.

import itaFile from '@wasm/testi-ITA.bin?url';
import engFile from '@wasm/testi-ENG.bin?url';
import type { Module } from '../host/bridge';
import { takeEarly } from '../host/early';
import { type Language, installWords } from './words';

const FILES: Record<Language, string> = { ITA: itaFile, ENG: engFile };
// The service worker's name for the same cache (vite.config.ts).
const CACHE = 'risveglio-testi';

export const otherLanguage = (language: Language): Language => (language === 'ENG' ? 'ITA' : 'ENG');

// The language of the saved game, or else of the title menu, read from the storage as the page
// opens: a guess at the file to fetch beside the WebAssembly (the game itself says which).
export function guessLanguage(read: (key: string) => string | null, menuKey: string): Language {
  const saved = /^"LINGUA" string "(ITA|ENG)"$/m.exec(read('risveglio.save') ?? '')?.[1];
  return (saved ?? read(menuKey)) === 'ENG' ? 'ENG' : 'ITA';
}

async function download(language: Language): Promise<Uint8Array> {
  const file = FILES[language];
  const early = takeEarly('texts', file);
  // Only the built page keeps them: the development server's files change under one name.
  const cache =
    import.meta.env.PROD && 'caches' in globalThis
      ? await caches.open(CACHE).catch(() => null)
      : null;
  const kept = early ? undefined : await cache?.match(file).catch(() => undefined);
  if (kept) return new Uint8Array(await kept.arrayBuffer());
  const response = await (early ?? fetch(file));
  if (!response.ok) throw new Error(`${file}: ${response.status} ${response.statusText}`);
  const bytes = new Uint8Array(await response.arrayBuffer());
  cache
    ?.put(file, new Response(bytes, { headers: { 'content-type': 'application/octet-stream' } }))
    .catch((error: unknown) =>
      console.warn('Risveglio: the texts could not be kept for offline play:', error),
    );
  return bytes;
}

// The page's words in a file of texts: what follows its first line and the game's texts, whose
// size is the line's last field but one.
function pageWords(bytes: Uint8Array): string {
  const decoder = new TextDecoder();
  const line = bytes.indexOf(10);
  const texts = Number(decoder.decode(bytes.subarray(0, line)).split(' ').at(-2));
  return decoder.decode(bytes.subarray(line + 1 + texts));
}

// The files on their way to the game core, each fetched once while it is awaited.
export class TextFiles {
  private readonly fetched = new Map<Language, Promise<Uint8Array>>();

  // The file of `language`, fetched (or read from the page's cache) once; a failure may be
  // tried again.
  fetch(language: Language): Promise<Uint8Array> {
    let bytes = this.fetched.get(language);
    if (!bytes) {
      bytes = download(language);
      this.fetched.set(language, bytes);
      bytes.catch(() => this.fetched.delete(language));
    }
    return bytes;
  }

  // Hands the texts of `language` to the game core, and its words to the page, once; rejects
  // when they cannot be had.
  async install(module: Module, language: Language): Promise<void> {
    if (module.hasTexts(language)) return;
    const bytes = await this.fetch(language);
    if (module.hasTexts(language)) return;
    // The words first: the core's texts once taken are not asked for again.
    installWords(language, pageWords(bytes));
    const refused = module.installTexts(language, bytes);
    if (refused) throw new Error(`the texts of ${language} (${FILES[language]}): ${refused}`);
    this.fetched.delete(language);
  }
}

// On a visit after the first (a service worker already runs the page), the service worker
// fetches the other language's file into the cache once the page is idle, so that a switch
// later works offline; offline, it tries again on the next visit.
export function keepOtherLanguage(inUse: () => Language): void {
  // Neither is there in every browser, nor the service workers outside a secure page.
  const worker = 'serviceWorker' in navigator ? navigator.serviceWorker.controller : null;
  if (!worker) return;
  const idle =
    'requestIdleCallback' in globalThis
      ? requestIdleCallback
      : (run: () => void) => setTimeout(run, 2000);
  idle(() => worker.postMessage({ keepTexts: otherLanguage(inUse()) }));
}
