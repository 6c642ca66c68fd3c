// The tips of a first game: a short note, inside what it explains, the first time the player
// meets an event, the decisions, a trait and the ambitions. Its OK puts it away for good: the
// browser's storage remembers the tips read (without storage, each tip shows once per visit).

import { h } from '../render/dom';
import { language } from '../render/names';
import { type Word, word } from '../text/words';

export type Tip = 'event' | 'decision' | 'trait' | 'ambition';

const KEY = 'risveglio.tips';
const TEXTS: Record<Tip, Word> = {
  event: 'tipEvent',
  decision: 'tipDecision',
  trait: 'tipTrait',
  ambition: 'tipAmbition',
};
const readThisVisit = new Set<string>();

function read(): Set<string> {
  try {
    for (const tip of (localStorage.getItem(KEY) ?? '').split(' ')) if (tip) readThisVisit.add(tip);
  } catch {
    // Unreadable storage: the tips read in this visit stand alone.
  }
  return readThisVisit;
}

function markRead(tip: Tip): void {
  const seen = read();
  seen.add(tip);
  try {
    localStorage.setItem(KEY, [...seen].join(' '));
  } catch {
    // Not kept: the tip may show again on a later visit.
  }
}

// The tip, placed first inside `where` (before `before`, if given), unless it was read.
export function showTip(which: Tip, where: Element, before: Element | null = null): void {
  if (read().has(which) || where.querySelector(`.tip[data-tip="${which}"]`)) return;
  const ok = h('button', { type: 'button', class: 'btn pill primary' }, 'OK');
  const note = h(
    'div',
    { class: 'tip', 'data-tip': which },
    h('p', { class: 'tip-text' }, word(TEXTS[which], language())),
    ok,
  );
  ok.addEventListener('click', () => {
    note.remove();
    markRead(which);
  });
  where.insertBefore(note, before ?? where.firstChild);
}
