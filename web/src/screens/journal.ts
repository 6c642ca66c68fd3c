// The game's journal on the page: what happened, newest first, each answer with what it changed
// as signed numbers in the game's colours; charts of the world over the days (our own SVG, the
// value of a day under the pointer, a tap or the arrow keys); and the story of a game at its
// end. The game sends codes and numbers with its texts in its language now (web_game.h).

import { HISTORY, type HistorySeries } from '../generated/contract';
import { h, s } from '../render/dom';
import { shareStory } from './share';
import { type Language, type Word, fieldName, word } from '../text/words';

export interface JournalEntry {
  day: number;
  kind:
    | 'event'
    | 'answer'
    | 'decision'
    | 'trait'
    | 'ambition'
    | 'achievement'
    | 'ending'
    | 'video'
    | 'bounds';
  code: string;
  choice?: number;
  gained?: boolean;
  // A decision its requirements refused.
  refused?: boolean;
  effects?: Record<string, number>;
  title?: string;
  answer?: string;
  name?: string;
}

export interface JournalData {
  day: number;
  over: boolean;
  older: number;
  entries: JournalEntry[];
  turningPoints: JournalEntry[];
  achievements: string[];
  history: Record<string, number[]>;
  // The closing text the ending's window showed; empty unless an ending event ended the game.
  closing: string;
}

// What the page names for the journal beyond the game's texts: a decision's caption and an
// achievement's service constant.
export interface Names {
  decision(code: string): string;
  achievement(key: string): string;
}

// The series charted, in this order, each drawn on the range the game keeps it within (none:
// from the lowest to the highest value of the game).
const SERIES: HistorySeries[] = ['aria', 'acqua', 'terra', 'Toxic', 'bolla', 'followers', 'denaro'];

// A change for the better is green, for the worse red, as the game's pop-ups say it; toxicity
// and money lost read the other way round from the rest.
function better(field: string, change: number): boolean {
  return field === 'Toxic' ? change < 0 : change > 0;
}

function signed(change: number): string {
  const rounded = Math.round(change * 100) / 100;
  return `${rounded > 0 ? '+' : ''}${rounded}`;
}

// The names of the traits a game has met, by code, from its journal's trait entries.
export type TraitNames = Record<string, string>;
export const traitNames = (entries: JournalEntry[]): TraitNames =>
  Object.fromEntries(
    entries
      .filter((entry) => entry.kind === 'trait' && entry.name)
      .map((entry) => [entry.code, entry.name!]),
  );

// A change of a statistic in the game's colours; a trait's counter, by the trait's name.
export function effectList(
  effects: Record<string, number> | undefined,
  language: Language,
  traits: TraitNames = {},
): HTMLElement | null {
  const name = (field: string) => fieldName(field, language) ?? traits[field] ?? null;
  const shown = Object.entries(effects ?? {}).flatMap(([field, change]) => {
    const label = name(field);
    return label && Math.round(change * 100) !== 0 ? [{ field, change, label }] : [];
  });
  if (!shown.length) return null;
  const kind = (field: string, change: number) =>
    field in traits && !fieldName(field, language)
      ? 'trait'
      : better(field, change)
        ? 'good'
        : 'bad';
  return h(
    'ul',
    { class: 'effects' },
    ...shown.map(({ field, change, label }) =>
      h(
        'li',
        { class: `effect ${kind(field, change)}` },
        h('span', { class: 'effect-name' }, label),
        ' ',
        h('span', { class: 'effect-value' }, signed(change)),
      ),
    ),
  );
}

// One game day's happening: a title, then its lines (answers, traits, achievements).
interface Happening {
  day: number;
  title: string;
  lines: HTMLElement[];
}

function line(
  cls: string,
  text: string,
  effects?: Record<string, number>,
  language: Language = 'ITA',
  traits: TraitNames = {},
): HTMLElement {
  return h(
    'div',
    { class: `happening-line ${cls}` },
    h('span', { class: 'line-text' }, text),
    effectList(effects, language, traits),
  );
}

function happenings(data: JournalData, names: Names, language: Language): Happening[] {
  const say = (name: Word) => word(name, language);
  const all: Happening[] = [];
  let current: Happening | null = null;
  const begin = (day: number, title: string) => {
    current = { day, title, lines: [] };
    all.push(current);
    return current;
  };
  const within = (day: number) => (current && current.day === day ? current : begin(day, ''));
  const traits = traitNames(data.entries);
  for (const entry of data.entries) {
    switch (entry.kind) {
      case 'event': {
        const happening = begin(entry.day, entry.title || entry.code);
        if (effectList(entry.effects, language, traits))
          happening.lines.push(line('outcome', '', entry.effects, language, traits));
        break;
      }
      case 'decision': {
        const happening = begin(entry.day, entry.title || names.decision(entry.code));
        if (entry.refused) happening.lines.push(line('decided bad', say('decisionRefused')));
        else if (effectList(entry.effects, language, traits))
          happening.lines.push(line('decided', '', entry.effects, language, traits));
        break;
      }
      case 'answer': {
        const happening = within(entry.day);
        if (!happening.title) happening.title = entry.title || entry.code;
        happening.lines.push(
          line('answer', entry.answer || `${entry.choice}`, entry.effects, language, traits),
        );
        if (!effectList(entry.effects, language, traits))
          happening.lines.at(-1)!.append(h('span', { class: 'effect-none' }, say('noChange')));
        break;
      }
      case 'video':
        within(entry.day).lines.push(
          line('video', say('videoReward'), entry.effects, language, traits),
        );
        break;
      case 'bounds':
        within(entry.day).lines.push(
          line('bounds', say('bounds'), entry.effects, language, traits),
        );
        break;
      case 'trait':
        within(entry.day).lines.push(
          line(
            entry.gained ? 'trait good' : 'trait bad',
            `${say(entry.gained ? 'traitGained' : 'traitLost')}: ${entry.name || entry.code}`,
          ),
        );
        break;
      case 'ambition':
        within(entry.day).lines.push(
          line('ambition good', `${say('ambitionTaken')}: ${names.decision(entry.code)}`),
        );
        break;
      case 'achievement':
        within(entry.day).lines.push(
          line('achievement good', `${say('achievement')}: ${names.achievement(entry.code)}`),
        );
        break;
      case 'ending':
        begin(entry.day, say('ended')).lines.push(line('ending bad', endingText(entry, language)));
        break;
    }
  }
  return all;
}

function endingText(entry: JournalEntry, language: Language): string {
  return entry.code === 'Toxic'
    ? word('endToxic', language)
    : `${word('endEvent', language)} ${entry.title || entry.code}`;
}

// The journal's list, newest first.
export function journalList(data: JournalData, names: Names, language: Language): HTMLElement {
  const list = happenings(data, names, language).reverse();
  if (!list.length) return h('p', { class: 'journal-empty' }, word('nothingYet', language));
  return h(
    'ol',
    { class: 'journal-list', reversed: true },
    ...list.map((happening) =>
      h(
        'li',
        { class: 'happening' },
        h(
          'h3',
          { class: 'happening-title' },
          h('span', { class: 'happening-day' }, `${word('day', language)} ${happening.day}`),
          ' ',
          happening.title,
        ),
        ...happening.lines,
      ),
    ),
    data.older
      ? h('li', { class: 'happening older' }, `${data.older} ${word('older', language)}`)
      : null,
  );
}

const WIDTH = 300,
  HEIGHT = 90,
  PAD = 4;

// One series over the days: a line, a marker on the chosen day and its value in words.
function chart(
  field: string,
  range: readonly [number, number] | null,
  days: number[],
  values: number[],
  language: Language,
): HTMLElement {
  const name = fieldName(field, language) ?? field;
  const [low, high] = range ?? [Math.min(...values), Math.max(...values)];
  const span = high - low || 1;
  const first = days[0] ?? 0,
    last = days.at(-1) ?? 0;
  const x = (day: number) => PAD + ((day - first) / (last - first || 1)) * (WIDTH - 2 * PAD);
  const y = (value: number) =>
    HEIGHT - PAD - ((Math.min(high, Math.max(low, value)) - low) / span) * (HEIGHT - 2 * PAD);
  const points = days
    .map((day, i) => `${x(day).toFixed(1)},${y(values[i] ?? 0).toFixed(1)}`)
    .join(' ');
  const marker = s('circle', {
    r: 3.5,
    class: 'chart-marker',
    cx: x(last),
    cy: y(values.at(-1) ?? 0),
  });
  const guide = s('line', {
    class: 'chart-guide',
    x1: x(last),
    x2: x(last),
    y1: PAD,
    y2: HEIGHT - PAD,
  });
  const svg = s(
    'svg',
    {
      viewBox: `0 0 ${WIDTH} ${HEIGHT}`,
      class: 'chart-plot',
      'aria-hidden': 'true',
      preserveAspectRatio: 'none',
    },
    s('rect', { x: 0, y: 0, width: WIDTH, height: HEIGHT, class: 'chart-back' }),
    s('polyline', { points, class: `chart-line line-${field}` }),
    guide,
    marker,
  );
  const readout = h('span', { class: 'chart-value' });
  const id = `chart-${field}`;
  const slider = h(
    'div',
    {
      class: 'chart-box',
      role: 'slider',
      tabindex: 0,
      'aria-labelledby': id,
      'aria-valuemin': 0,
      'aria-valuemax': Math.max(0, days.length - 1),
    },
    svg,
  );
  const choose = (i: number) => {
    const at = Math.max(0, Math.min(days.length - 1, i));
    const day = days[at] ?? 0,
      value = values[at] ?? 0;
    // As the panel's bar shows it: within the range, whole.
    const shown = Math.round(range ? Math.max(range[0], Math.min(range[1], value)) : value);
    const text = `${word('day', language)} ${day}: ${shown}`;
    readout.textContent = text;
    slider.setAttribute('aria-valuenow', String(at));
    slider.setAttribute('aria-valuetext', text);
    slider.dataset.at = String(at);
    for (const [el, attrs] of [
      [marker, { cx: x(day), cy: y(value) }],
      [guide, { x1: x(day), x2: x(day) }],
    ] as const)
      for (const [attr, v] of Object.entries(attrs)) el.setAttribute(attr, String(v));
  };
  const nearest = (event: PointerEvent) => {
    const box = slider.getBoundingClientRect();
    const day = first + ((event.clientX - box.left) / Math.max(1, box.width)) * (last - first);
    const distance = (i: number) => Math.abs((days[i] ?? Infinity) - day);
    let best = 0;
    for (let i = 1; i < days.length; i++) if (distance(i) < distance(best)) best = i;
    choose(best);
  };
  slider.addEventListener('pointermove', nearest);
  slider.addEventListener('pointerdown', nearest);
  slider.addEventListener('keydown', (event) => {
    const at = Number(slider.dataset.at);
    const step = {
      ArrowLeft: -1,
      ArrowDown: -1,
      ArrowRight: 1,
      ArrowUp: 1,
      Home: -days.length,
      End: days.length,
    }[event.key];
    if (step === undefined) return;
    event.preventDefault();
    event.stopPropagation();
    choose(at + step);
  });
  choose(days.length - 1);
  return h(
    'figure',
    { class: 'chart' },
    h('figcaption', { class: 'chart-head' }, h('span', { id, class: 'chart-name' }, name), readout),
    slider,
  );
}

export function journalCharts(history: Record<string, number[]>, language: Language): HTMLElement {
  const days = history.day ?? [];
  return h(
    'div',
    { class: 'charts' },
    ...SERIES.flatMap((field) => {
      const values = history[field];
      return values?.length === days.length && days.length > 0
        ? [chart(field, HISTORY[field], days, values, language)]
        : [];
    }),
  );
}

// Two tabs over the journal: what happened, and the charts.
export function journalTabs(data: JournalData, names: Names, language: Language): HTMLElement {
  const panels: [Word, () => HTMLElement][] = [
    ['happened', () => journalList(data, names, language)],
    ['charts', () => journalCharts(data.history, language)],
  ];
  const tabs = h('div', { class: 'journal-tabs', role: 'tablist' });
  const body = h('div', { class: 'journal-body', role: 'tabpanel', tabindex: 0 });
  const show = (index: number) => {
    const panel = panels[index];
    if (!panel) return;
    body.replaceChildren(panel[1]());
    body.setAttribute('aria-labelledby', `journal-tab-${index}`);
    tabs
      .querySelectorAll('button')
      .forEach((tab, i) => tab.setAttribute('aria-selected', String(i === index)));
  };
  panels.forEach(([name], index) => {
    const tab = h(
      'button',
      {
        type: 'button',
        role: 'tab',
        class: 'btn pill journal-tab',
        id: `journal-tab-${index}`,
        'data-tab': name,
      },
      word(name, language),
    );
    tab.addEventListener('click', () => show(index));
    tabs.append(tab);
  });
  show(0);
  return h('div', { class: 'journal' }, tabs, body);
}

// The story of a game at its end: how it ended (the ending's own closing text first), how
// long, the score, the whole game charted, the answers that moved the world most and the
// achievements of this game; it can be shared as a short text and a picture.
export function gameStory(
  data: JournalData,
  names: Names,
  language: Language,
  newGame: () => void,
  tell: (news: Word) => void,
): HTMLElement {
  const say = (name: Word) => word(name, language);
  const ending = [...data.entries].reverse().find((entry) => entry.kind === 'ending');
  const button = h(
    'button',
    { type: 'button', class: 'btn menu-item primary new-game', 'data-autofocus': true },
    say('newGame'),
  );
  button.addEventListener('click', newGame);
  const how = data.closing || (ending ? endingText(ending, language) : say('ended'));
  const share = h('button', { type: 'button', class: 'btn menu-item share' }, say('share'));
  share.addEventListener(
    'click',
    () =>
      void shareStory(`${say('shareLine')} ${data.day}. ${how}`, data.history, language).then(
        (news) => news && tell(news),
      ),
  );
  const traits = traitNames(data.entries);
  // The turning points come in the order the game met them.
  const turning = data.turningPoints.map((entry) =>
    h(
      'li',
      { class: 'turning-point' },
      h('span', { class: 'happening-day' }, `${say('day')} ${entry.day}`),
      ' ',
      h(
        'span',
        { class: 'line-text' },
        [entry.title, entry.answer].filter(Boolean).join(': ') || names.decision(entry.code),
      ),
      effectList(entry.effects, language, traits),
    ),
  );
  return h(
    'div',
    { class: 'game-story' },
    h('h2', { class: 'story-title' }, say('story')),
    h('p', { class: 'story-ending' }, how),
    h(
      'dl',
      { class: 'story-numbers' },
      h(
        'div',
        {},
        h('dt', {}, say('daysLasted')),
        h('dd', { class: 'story-days' }, String(data.day)),
      ),
      h('div', {}, h('dt', {}, say('score')), h('dd', { class: 'story-score' }, String(data.day))),
    ),
    button,
    share,
    journalCharts(data.history, language),
    h('h3', {}, say('turningPoints')),
    turning.length ? h('ol', { class: 'turning-points' }, ...turning) : h('p', {}, say('none')),
    h('h3', {}, say('earned')),
    data.achievements.length
      ? h(
          'ul',
          { class: 'story-achievements' },
          ...data.achievements.map((key) => h('li', { 'data-key': key }, names.achievement(key))),
        )
      : h('p', {}, say('none')),
  );
}
