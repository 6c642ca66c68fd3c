// How a game ended, said aloud as the end menu opens: the ending's closing text, or the planet
// lost to toxicity; the days it lasted and the score sent to the leaderboard. The title screen
// remembers it, so it can say that the saved game is one that has ended.

import { announce } from '../render/announce';
import type { Language } from '../text/words';
import { word } from '../text/words';

export const ENDED_KEY = 'risveglio.finita';
// The game's day counter is a 32-bit integer.
const MOST_DAYS = 2 ** 31 - 1;

export interface Ending {
  days: number;
  // The ending's closing text; empty when toxicity ended the game.
  closing: string;
}

// Said at once: the end, what ended it, the days it lasted and the score sent (the days).
export function tellEnding(ending: Ending, language: Language): void {
  const how = ending.closing || word('endToxic', language);
  announce(
    `${word('gameOver', language)}. ${how} ${word('daysLasted', language)}: ${ending.days}. ${word('score', language)}: ${ending.days}.`,
    true,
  );
}

// The ending stored, when it is one a game could have had: a stored value may be anything.
export function readEnding(text: string | null): Ending | null {
  try {
    const ending = JSON.parse(text ?? 'null') as Partial<Ending> | null;
    const { days, closing } = ending ?? {};
    return Number.isInteger(days) && days! >= 0 && days! <= MOST_DAYS && typeof closing === 'string'
      ? { days: days!, closing }
      : null;
  } catch {
    return null;
  }
}

// The title screen's line under CONTINUA, while the saved game is one that has ended.
export function showEndedSave(
  screen: HTMLElement,
  ending: Ending | null,
  language: Language,
): void {
  const line = screen.querySelector<HTMLElement>('.ended-save');
  const continues = screen.querySelector<HTMLElement>('[data-node="InizioPartita.btn_Continua"]');
  if (!line || !continues) return;
  line.hidden = !ending || continues.hidden;
  line.textContent = ending ? `${word('endedSave', language)} ${ending.days}` : '';
  if (ending) continues.setAttribute('aria-describedby', 'ended-save');
  line.id = 'ended-save';
}
