// The game this tab plays, once it holds it: the core loaded with the texts of its language,
// the page's host for it, the game service, and what the game tells of itself.

import wasmUrl from '@wasm/risveglio.wasm?url';
import { type Achievements, type Game, type Module, type PageHost, loadCore } from '../host/bridge';
import { takeEarlyCore } from '../host/early';
import { OnlineService } from '../host/online';
import { pageHost } from '../host/storage';
import type { JournalData } from '../screens/journal';
import { TextFiles, guessLanguage } from '../text/texts';
import type { Language } from '../text/words';
import type { Keeper } from './keeper';
import type { Shell } from './shell';

export const MENU_LANGUAGE_KEY = 'risveglio.lingua';

export interface Session {
  module: Module;
  game: Game;
  host: PageHost;
  online: OnlineService;
  // Installs a language's texts; false when they cannot be had.
  texts: (language: Language) => Promise<boolean>;
  achievements: () => Achievements;
  journal: () => JournalData | null;
}

export async function openSession(shell: Shell, keeper: Keeper): Promise<Session> {
  const { storage, tabs } = keeper;
  const loading = loadCore(takeEarlyCore(wasmUrl) ?? fetch(wasmUrl));
  await storage.open();
  // The texts of the language the game is likely in come beside the WebAssembly.
  const files = new TextFiles();
  files.fetch(guessLanguage((key) => storage.read(key), MENU_LANGUAGE_KEY)).catch(() => {});
  const module = await loading;
  const online = new OnlineService(__RISVEGLIO_SERVICE__, storage);
  // A new game plays on the seed of the ticket kept for it, so the service can rank it as
  // played on its ticket.
  const host = pageHost(storage, online.ticketSeed());
  const saved = module.savedLanguage(host);
  shell.screens.language = saved || 'ITA';
  // With no saved game the title menu comes up in the language it was left in (see Dressing).
  await files.install(module, saved || (storage.read(MENU_LANGUAGE_KEY) === 'ENG' ? 'ENG' : 'ITA'));
  // A storage that failed as it opened is told now that its words are here.
  shell.notices.relabel();
  const texts = (language: Language) =>
    files.install(module, language).then(
      () => true,
      (error: unknown) => {
        console.warn('Risveglio: no texts of the other language:', error);
        return false;
      },
    );
  // The game is read from the storage only once this tab has it, after any other saved it.
  await tabs.claim((takeOver) => shell.notices.ask('elsewhere', 'elsewhere', 'playHere', takeOver));
  shell.notices.dismiss('elsewhere');
  await storage.claim();
  const game = new module.Game(host);
  keeper.hold(game);
  return {
    module,
    game,
    host,
    online,
    texts,
    achievements: () => JSON.parse(game.achievements()) as Achievements,
    journal: () => JSON.parse(game.journal()) as JournalData | null,
  };
}
