// The saved game as a file the player keeps, to carry it to another browser or device: the
// game's own save document, exported as it is and imported back once the game has checked it.

import type { Game } from './bridge';
import { h } from '../render/dom';
import type { Language, Word } from '../text/words';

// The largest save the game reads (2.5 MiB): a larger file is something else, and is not read at all.
const LARGEST_BYTES = 2.5 * 1024 * 1024;
type Answer = ReturnType<Game['checkSave']>;

const IMPORTED: Record<Answer, Word> = {
  '': 'imported',
  later: 'importLater',
  foreign: 'importForeign',
  ITA: 'noLanguage',
  ENG: 'noLanguage',
};

// Downloads the saved game as a file named for `today`; what to tell the player.
export function exportSave(game: Game, today: string): Word {
  const text = game.exportSave();
  if (!text) return 'nothingToExport';
  const link = h('a', {
    href: URL.createObjectURL(new Blob([text], { type: 'text/plain' })),
    download: `risveglio-${today}.salvataggio`,
  });
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  return 'exported';
}

// The day and date of the game a save document holds, as the top bar shows them.
export function savedGame(document: string): { day: number; date: string } | null {
  const day = document.match(/^"GIORNO" int (-?\d+)$/m)?.[1];
  const date = document.match(/^"DataAttuale" string "(\d+)-(\d+)-(\d+)"$/m);
  return day && date ? { day: Number(day), date: `${date[3]}/${date[2]}/${date[1]}` } : null;
}

// What the game answers on a file the player picked ('' when it would take it), with its text.
// A save in the language not in use waits for `texts` to install that language's texts (false
// when they cannot be had: it is not imported then).
export async function checkFile(
  file: Blob,
  game: Pick<Game, 'checkSave'>,
  texts: (language: Language) => Promise<boolean>,
): Promise<{ answer: Answer; text: string }> {
  const text = file.size <= LARGEST_BYTES ? await file.text() : '';
  const answer = text ? game.checkSave(text) : 'foreign';
  if ((answer === 'ITA' || answer === 'ENG') && (await texts(answer)))
    return { answer: game.checkSave(text), text };
  return { answer, text };
}

// Asks the player for a file and hands it to the game once `confirm` calls `take` (the page
// asks before a saved game is replaced); `done` hears what to tell the player.
export function importSave(
  game: Game,
  texts: (language: Language) => Promise<boolean>,
  confirm: (take: () => void) => void,
  done: (news: Word) => void,
): void {
  const input = h('input', { type: 'file', accept: '.salvataggio,text/plain' });
  const take = async (file: File) => {
    const { answer, text } = await checkFile(file, game, texts);
    if (answer) done(IMPORTED[answer]);
    else confirm(() => done(IMPORTED[game.importSave(text)]));
  };
  input.addEventListener('change', () => {
    const file = input.files?.[0];
    if (file) void take(file);
  });
  input.click();
}
