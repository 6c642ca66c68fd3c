// Scene 1, the game screen: the top bar, the planet, the three sliding panels and their tabs,
// the event windows, the pop-ups and the guides.

import { atmosphere, city, factory, globe, onSurface } from '../art/planet';
import { Turning } from '../art/turning';
import { h } from '../render/dom';
import {
  dialog,
  icon,
  iconButton,
  labelButton,
  panel,
  pressButton,
  region,
  slot,
} from './controls';
import { announceWindow } from '../render/announce';
import { showRequirements } from './ambitions';
import { showTip } from './tips';
import { banner } from './banners';
import { toast, toastBand } from './toasts';
import { language, nameControl } from '../render/names';
import { type Word, word } from '../text/words';
import type { ChangeRecord, NodeState } from '../host/bridge';
import {
  type CaptionsOn,
  type ControlName,
  type DecisionCode,
  PORTRAIT_LAYERS,
  RANGES,
  type StatisticSlider,
  type TraitBadge,
} from '../generated/contract';
import { type Places, type SceneLayout, type Stage, type View, rangeOf } from '../render/stage';

// The decisions panel: each decision's code, its caption and its cost caption.
type DecisionCaption = CaptionsOn['SpostamentoSchedaDecisioni'];
const DECISIONS: [code: DecisionCode, caption: DecisionCaption, cost?: DecisionCaption][] = [
  ['DEBAR', 'DEBAR', 'SBAR'],
  ['DECOM', 'DECOM', 'SCOM'],
  ['DEVER', 'DEVER', 'SVER'],
  ['DECOR', 'DECOR', 'SCOR'],
  ['DEMOV', 'DEMOV', 'SMOV'],
  ['DELEG', 'DELEG', 'SGOV'],
  ['DEINQ', 'DEINQ'],
  ['DELIV', 'DELIV'],
  ['DEPOS', 'DESOC'],
  ['DELAV', 'DELAV'],
  ['DESPO', 'DESPO', 'SSPO'],
  ['DEIND', 'DENO', 'SNO'],
];

// The statistics, in the panel's order: each slider's caption and the captions of its two ends;
// their ranges are the game's.
type Caption = CaptionsOn['GameManager'];
const STATS: Record<StatisticSlider, [caption: Caption, ends?: [Caption, Caption]]> = {
  aria: ['aria'],
  acqua: ['acqua'],
  terra: ['terra'],
  compinq: ['compinq', ['compinqMin', 'compinqMax']],
  comppol: ['Comppol', ['comppolMin', 'comppolMax']],
  followers: ['followers', ['FollowMin', 'FollowMax']],
  bolla: ['Sfera', ['SferaMin', 'SferaMax']],
  industrialeEnergetico: ['industria', ['induMin', 'induMax']],
  fazioni: ['coalizioni', ['CoalizMin', 'CoalizMax']],
  sponsor: ['sponsor', ['SponMin', 'SponMax']],
};
// A table's rows in the order it is written, keyed by the generated names.
const rows = <K extends string, V>(table: Record<K, V>) => Object.entries(table) as [K, V][];
const statRows = rows(STATS);

// The trait legend: each caption and the badge beside it.
const LEGEND: Record<CaptionsOn['SchedaAmbizioni.PannelloTratti'], TraitBadge> = {
  Oratore: 'TRORAT',
  Influencer: 'TRINFLUE',
  Sopravvissuto: 'TRSOPRAV',
  Complottista: 'TRCOMPLOTTISTA',
  Venduto: 'TRVENDUTO',
  Meme: 'TRMEM',
  Spendaccione: 'TRSPENDAC',
  Beone: 'TRBEONE',
  IndagatoC: 'TRINDAGATOCORR',
  IndagatoV: 'TRINDAGATOVAN',
  Amico: 'TRAMICO',
  Marchiato: 'TRMARC',
  Politicante: 'TRPOL',
};

// Where the cities and the four industries stand: longitude, latitude.
const CITIES: [number, number][] = [
  [5, 25],
  [70, 0],
  [150, 30],
  [205, -5],
  [300, 10],
];
const INDUSTRIES: [number, number][] = [
  [25, 10],
  [130, 20],
  [220, 15],
  [320, -5],
];
const VIDEOS: [string, string][] = [
  ['soldi', 'soldi'],
  ['followers', 'followers'],
  ['sponsor', 'sponsor'],
];

// How far the game turns the globe and its atmosphere in a tick; the cities turn with the globe.
// Made anew with each game screen.
let globeTurn = new Turning(-0.1);
let airTurn = new Turning(-0.08);

// While the scene's first frame is applied: what it shows was there before (a saved game's
// traits), not gained now.
let arriving = false;

function skeleton(): HTMLElement {
  arriving = true;
  queueMicrotask(() => (arriving = false));
  globeTurn = new Turning(-0.1);
  airTurn = new Turning(-0.08);
  const screen = h(
    'main',
    { class: 'game-screen' },
    h('h1', { class: 'visually-hidden' }, 'Risveglio'),
    part(slot('topbar', 'topbar'), 'topbar', 'region'),
    coreMeters(),
    part(slot('world', 'world'), 'world', 'region'),
    part(withJournal(slot('tabs', 'tabs')), 'tabs', 'navigation'),
    slot('panels', 'panels'),
    slot('windows', 'windows'),
    slot('popups', 'popups'),
    toastBand(),
    slot('misc', 'misc'),
  );
  screen.addEventListener('click', explainSpentWeek);
  screen.addEventListener('click', tipOnOpening);
  return screen;
}

// The state of the planet always in sight: air, water and ground beside the top bar's toxicity,
// each a copy of the character panel's bar (showStat).
const CORE: [slider: StatisticSlider, name: Word][] = [
  ['aria', 'air'],
  ['acqua', 'water'],
  ['terra', 'ground'],
];
function coreMeters(): HTMLElement {
  return h(
    'div',
    { class: 'core-meters' },
    ...CORE.map(([slider, name]) =>
      h(
        'div',
        { class: 'core', 'data-core': slider },
        h('span', { class: 'core-name', id: `core-${slider}`, 'data-word': name }),
        h(
          'div',
          {
            class: 'gauge',
            role: 'meter',
            'aria-labelledby': `core-${slider}`,
            'aria-valuemin': 0,
            'aria-valuemax': RANGES[slider][1],
            'aria-valuenow': 0,
          },
          h('div', { class: 'fill' }),
        ),
      ),
    ),
  );
}

// The decisions and the ambitions explained the first time their panel opens.
function tipOnOpening(event: Event): void {
  const pressed = (event.target as Element).closest<HTMLElement>('[data-press]')?.dataset.press;
  const screen = event.currentTarget as HTMLElement;
  const panel =
    pressed === 'SpostamentoSchedaDecisioni.ApriChiudi'
      ? screen.querySelector('.decisions')
      : pressed === 'SchedaAmbizioni.AppariScompari'
        ? screen.querySelector('.ambitions')
        : null;
  if (panel)
    showTip(
      pressed === 'SchedaAmbizioni.AppariScompari' ? 'ambition' : 'decision',
      panel,
      panel.querySelector('.panel-head')?.nextElementSibling ?? null,
    );
}

// The journal's tab, the page's own, before the scene's tabs.
function withJournal(tabs: HTMLElement): HTMLElement {
  tabs.append(
    h(
      'button',
      { type: 'button', class: 'btn tab journal-button', 'data-page': 'journal' },
      icon('diario'),
    ),
  );
  return tabs;
}

// A decision's caption, as the decisions panel shows it now.
export function decisionCaption(stage: Stage, code: string): string | undefined {
  const caption = DECISIONS.find(([decision]) => decision === code)?.[1];
  return caption ? stage.byName.get(`LinguaInterfaccia.${caption}`)?.state.text : undefined;
}

// A landmark of the screen, named in the game's language (names.ts).
function part(el: HTMLElement, name: string, role: string): HTMLElement {
  el.dataset.part = name;
  el.setAttribute('role', role);
  return el;
}

const close = (control: ControlName) =>
  pressButton(control, undefined, 'round close', icon('chiudi'));
// A number beside the picture of what it counts, the picture named for it (names.ts).
const chip = (iconName: string, name: Word) => () => {
  const picture = icon(iconName);
  picture.dataset.says = name;
  return h('div', { class: 'chip' }, picture, h('span', { class: 'caption' }));
};
const guide = (control: ControlName) => pressButton(control, undefined, 'round', icon('guida'));

function decisionsPanel(): HTMLElement {
  return panel(
    'side decisions',
    [
      guide('GameManager.GuidaDecisioni'),
      slot('dec-money', 'money'),
      close('SpostamentoSchedaDecisioni.ApriChiudi'),
    ],
    slot('dec-next', 'next'),
    h('p', { class: 'week' }),
    h(
      'div',
      { class: 'decision-list week-gated' },
      ...DECISIONS.map(([code, caption, cost]) =>
        pressButton(
          'Eventi.Decisione',
          code,
          'decision',
          slot(`dec-${caption}`, 'name'),
          cost ? slot(`cost-${cost}`, 'cost') : '',
        ),
      ),
    ),
    h(
      'div',
      { class: 'videos' },
      ...VIDEOS.map(([kind, iconName]) =>
        pressButton(
          'Ads.ShowRewardVideo',
          kind,
          'round video-button',
          icon('video'),
          icon(iconName),
        ),
      ),
    ),
  )();
}

function characterPanel(): HTMLElement {
  return panel(
    'side character',
    [
      guide('GameManager.GuidaPersonaggio'),
      slot('tratti-button'),
      close('SpostamentoSchedaPersonaggio.ApriChiudi'),
    ],
    h(
      'div',
      { class: 'identity' },
      slot('portrait', 'portrait'),
      h('div', { class: 'identity-side' }, slot('ambition'), slot('traits', 'traits')),
    ),
    slot('stats'),
    slot('character-overlays'),
  )();
}

function menuPanel(): HTMLElement {
  return panel(
    'side menu-panel',
    [slot('menu-close')],
    h(
      'div',
      { class: 'detail' },
      slot('detail-title'),
      slot('detail-slider'),
      h('div', { class: 'detail-steps' }, slot('detail-steps')),
      slot('detail-caption'),
    ),
    h(
      'div',
      { class: 'menu-buttons' },
      slot('menu-audio'),
      pressButton('AchievementManagement.ShowAchievement', undefined, 'round', icon('trofeo')),
      pressButton('AchievementManagement.ShowLeaderBoard', undefined, 'round', icon('podio')),
      h(
        'button',
        { type: 'button', class: 'btn round speed', 'data-page': 'speed' },
        icon('velocita'),
        h('span', { class: 'speed-value' }),
      ),
      pressButton('GameManager.Menu', undefined, 'round', icon('casa')),
      slot('menu-exit'),
    ),
  )();
}

function statsBlock(): HTMLElement {
  return h(
    'div',
    { class: 'stats' },
    ...statRows.map(([slider, [caption, ends]]) =>
      h(
        'div',
        { class: `stat stat-${slider}` },
        h(
          'div',
          { class: 'stat-head' },
          h('div', { 'data-slot': `caption-${caption}`, class: 'stat-name', id: `stat-${slider}` }),
          h('span', { class: 'stat-value', 'aria-hidden': 'true' }),
        ),
        h(
          'div',
          { class: 'stat-bar' },
          ends ? slot(`end-${ends[0]}`, 'end') : '',
          slot(`gauge-${slider}`, 'gauge-box'),
          ends ? slot(`end-${ends[1]}`, 'end') : '',
        ),
      ),
    ),
  );
}

function eventWindow(single: boolean): () => HTMLElement {
  const id = single ? 'window-single' : 'window-multiple';
  return () =>
    h(
      'div',
      {
        class: `window ${single ? 'single' : 'multiple'}`,
        role: 'dialog',
        'aria-modal': 'true',
        'aria-labelledby': `${id}-title`,
        'aria-describedby': `${id}-text`,
      },
      h('div', { class: 'pic backdrop-box' }),
      h(
        'div',
        { class: 'window-body' },
        h('div', {
          'data-slot': single ? 'unico-titolo' : 'multiplo-titolo',
          class: 'window-title',
          id: `${id}-title`,
        }),
        // Focusable, as a text that scrolls must be for the keyboard.
        h('div', {
          'data-slot': single ? 'unico-descrizione' : 'multiplo-descrizione',
          class: 'window-text',
          id: `${id}-text`,
          tabindex: 0,
        }),
        h(
          'div',
          { class: 'answers' },
          ...(single
            ? [pressButton('Eventi.SceltaSola', undefined, 'answer', slot('scelta-unica'))]
            : ([1, 2, 3] as const).map((n) =>
                pressButton(`Eventi.Scelta${n}`, undefined, 'answer', slot(`scelta${n}`)),
              )),
        ),
      ),
    );
}

// The end of the game and the two ways out, named in words; the story of the game goes under
// them (journal.ts).
function endMenu(): HTMLElement {
  const way = (control: ControlName, iconName: string, name: Word) =>
    h(
      'div',
      { class: 'way' },
      pressButton(
        control,
        undefined,
        'round big-round',
        icon(iconName),
        h('span', { class: 'caption visually-hidden', 'data-word': name }),
      ),
      h('span', { 'aria-hidden': 'true', 'data-word': name }),
    );
  return h(
    'div',
    {
      class: 'game-over',
      role: 'dialog',
      'aria-modal': 'true',
      'aria-labelledby': 'game-over-title',
    },
    icon('BarraAltaScript.Teschio', 'pic skull'),
    h('h2', { id: 'game-over-title', 'data-word': 'gameOver' }),
    h(
      'div',
      { class: 'pair' },
      way('GameManager.Menu', 'casa', 'mainMenu'),
      way('GameManager.Exit', 'esci', 'quit'),
    ),
  );
}

// This week's decision, as the game gates it: whether it is spent, and the day
// ("dd/MM/yyyy") the next one opens.
export interface Week {
  spent: boolean;
  opens: string;
}

// A spent week, said before the player presses: the decisions panel's line, and the decision
// and ambition buttons that do nothing until the next decision date (the rules' own gate).
export function showWeek(root: HTMLElement, week: Week): void {
  const screen = root.querySelector('.game-screen');
  if (!screen) return;
  const { spent, opens: date } = week;
  const line = spent ? `${word('weekSpent', language())} ${date}` : word('weekOpen', language());
  const said = screen.querySelector('.week');
  if (said && said.textContent !== line) said.textContent = line;
  for (const gated of screen.querySelectorAll<HTMLElement>('.week-gated')) {
    if (gated.dataset.spent !== String(spent)) gated.dataset.spent = String(spent);
    if (gated.dataset.opens !== date) gated.dataset.opens = date;
  }
}

// A decision pressed in a spent week does nothing, as the rules say; the page says why.
function explainSpentWeek(event: Event): void {
  const gated = (event.target as Element).closest<HTMLElement>('.week-gated');
  if (
    gated?.dataset.spent === 'true' &&
    (event.target as Element).closest('[data-press="Eventi.Decisione"]')
  )
    toast(`${word('weekReason', language())} ${gated.dataset.opens}`, 'info');
}

// The end menu waits for the ending's window: its closing text is read, and its OK pressed,
// first. Then the page says how the game ended, aloud too, and tells its story.
function showEnd(stage: Stage): void {
  const menu = stage.byName.get('Eventi.MenuFinale');
  if (!menu) return;
  const shown =
    menu.state.active === true && stage.byName.get('Eventi.EventoSingolo')?.state.active !== true;
  if (menu.el.hidden !== !shown) menu.el.hidden = !shown;
  if (!shown || menu.el.dataset.told) return;
  menu.el.dataset.told = 'true';
  menu.el.dispatchEvent(new CustomEvent('risveglio-ended', { bubbles: true }));
}

// A window that opens, or is filled anew while open, is read out: its title and its text.
function tellWindow(view: View): void {
  const win = view.el.closest<HTMLElement>('.window');
  if (!win || win.hidden) return;
  announceWindow(win);
  const body = win.querySelector('.window-body');
  if (body) showTip('event', body, body.querySelector('.answers'));
}

// A trait gained is told by a banner with its name, and explained in the character panel the
// first time.
function traitGained(view: View, stage: Stage, property: ChangeRecord[1]): void {
  const panel = view.el.closest('.character');
  const { active, picture } = view.state;
  // A slot shows a trait once it is on and has its badge, in either order.
  if (
    (property !== 'active' && property !== 'picture') ||
    !active ||
    !picture ||
    view.el.dataset.told === picture ||
    !panel
  )
    return;
  view.el.dataset.told = picture;
  showTip('trait', panel, panel.querySelector('.identity'));
  if (arriving) return;
  const caption = rows(LEGEND).find(([, badge]) => badge === picture)?.[0];
  const name =
    (caption && stage.byName.get(`LinguaInterfaccia.${caption}`)?.state.text?.split(':')[0]) || '';
  banner(
    view.el.closest('.game-screen'),
    `${word('traitGained', language())}${name ? `: ${name}` : ''}`,
  );
}

// The globe's look follows its material; its lands, and the cities on it, follow its turn.
function updateGlobe(view: View, stage: Stage, property: ChangeRecord[1]): void {
  if (property === 'material') {
    const look = `globe look-${(view.state.material || 'Terra.materiale').replace('Terra.', '')}`;
    const el = view.el.firstElementChild as HTMLElement;
    if (el.className !== look) el.className = look;
  } else if (property === 'rotation') {
    globeTurn.follow(view.state.rotation?.[1] ?? 0, stage.speed);
  }
}

function updateAtmosphere(view: View, stage: Stage, property: ChangeRecord[1]): void {
  if (property === 'material') {
    const colour = stage.materials.get(view.state.material || 'Smog.materiale');
    if (!colour) return;
    const [r, g, b, a] = colour.map((c, i) =>
      i < 3 ? Math.round(Math.max(0, Math.min(1, c)) * 255) : Math.max(0, Math.min(1, c)),
    );
    const air = `rgba(${r},${g},${b},${a})`;
    if (view.el.style.getPropertyValue('--air') !== air) view.el.style.setProperty('--air', air);
  } else if (property === 'rotation') {
    airTurn.follow(view.state.rotation?.[1] ?? 0, stage.speed);
  }
}

function updateSmoke(view: View, _stage: Stage, property: ChangeRecord[1]): void {
  const c = view.state.particle;
  if (property === 'particle' && c)
    view.el.style.setProperty(
      '--smoke',
      `rgb(${c
        .slice(0, 3)
        .map((v) => Math.round(v * 255))
        .join(',')})`,
    );
}

function onGlobe(lon: number, lat: number, ...children: Node[]): HTMLElement {
  return onSurface(lon, lat, globeTurn, h('div', { class: 'on-globe' }, ...children));
}

function industry(lon: number, lat: number): () => HTMLElement {
  return () => {
    const el = onGlobe(
      lon,
      lat,
      factory(),
      h('span', { class: 'puff' }),
      h('span', { class: 'puff' }),
      h('span', { class: 'puff' }),
    );
    el.firstElementChild!.classList.add('industry');
    return el;
  };
}

const places: Places = {
  // Top bar.
  BarraAltaScript: {
    slot: 'topbar',
    build: () =>
      h('div', { class: 'bar' }, slot('bar-left', 'bar-left'), slot('bar-right', 'bar-right')),
  },
  // Each number of the bar is read with what it counts.
  'BarraAltaScript.data': { slot: 'bar-left', build: chip('calendario', 'date') },
  'BarraAltaScript.soldi': { slot: 'bar-left', build: chip('moneta', 'money') },
  'BarraAltaScript.Teschio': { slot: 'bar-right', cls: 'bar-icon' },
  'BarraAltaScript.status': { slot: 'bar-right', cls: 'toxic' },
  'BarraAltaScript.StatusIndustrie': { slot: 'bar-right', cls: 'bar-icon' },
  'Eventi.btn_pausa': {
    slot: 'bar-right',
    press: 'Eventi.PausaStart',
    cls: 'round pause',
    update: (view) => nameControl(view.el),
  },
  // The scene's pause text is empty: the page says it in words.
  'Eventi.TxtPausa': {
    slot: 'world',
    cls: 'paused',
    build: () =>
      h(
        'div',
        { class: 'label' },
        h('span', { class: 'caption' }),
        h('span', { 'data-word': 'paused' }),
      ),
  },

  // The planet.
  SpostaPianeta: { slot: 'world', cls: 'planet-group' },
  Terra: { build: () => h('div', { class: 'body-globe' }, globe(globeTurn)), update: updateGlobe },
  Smog: {
    build: () => h('div', { class: 'body-air' }, atmosphere(airTurn)),
    update: updateAtmosphere,
  },
  Cittadine: {
    build: () =>
      h('div', { class: 'cities' }, ...CITIES.map(([lon, lat]) => onGlobe(lon, lat, city()))),
  },
  'Cittadine.IndustrieObject': { cls: 'industries' },
  ...Object.fromEntries(
    INDUSTRIES.map(([lon, lat], i) => [
      `Cittadine.industria${i + 1}`,
      { build: industry(lon, lat), update: updateSmoke },
    ]),
  ),

  // Tabs and panels.
  'SpostamentoSchedaDecisioni.btn_decisioni': {
    slot: 'tabs',
    press: 'SpostamentoSchedaDecisioni.ApriChiudi',
    build: iconButton('decisioni', 'tab'),
    icon: 'decisioni',
  },
  'SpostamentoSchedaPersonaggio.btn_decisioni': {
    slot: 'tabs',
    press: 'SpostamentoSchedaPersonaggio.ApriChiudi',
    build: iconButton('personaggio', 'tab'),
    icon: 'personaggio',
  },
  'SpostamentoSchede.btn1': {
    slot: 'tabs',
    press: 'SpostamentoSchede.ApriChiudi',
    build: iconButton('apri', 'tab'),
    icon: 'apri',
  },
  'SpostamentoSchede.btn2': {
    slot: 'menu-close',
    press: 'SpostamentoSchede.ApriChiudi',
    build: iconButton('chiudi', 'round close'),
    icon: 'chiudi',
  },
  SpostamentoSchedaDecisioni: { slot: 'panels', build: region(decisionsPanel) },
  SpostamentoSchedaPersonaggio: { slot: 'panels', build: region(characterPanel) },
  SpostamentoSchede: { slot: 'panels', build: region(menuPanel) },

  // Decisions panel.
  'GameManager.denaro': { slot: 'dec-money', build: chip('moneta', 'money') },
  'GameManager.prossimadecisione': { slot: 'dec-next' },
  ...Object.fromEntries(
    DECISIONS.map(([, caption]) => [`LinguaInterfaccia.${caption}`, { slot: `dec-${caption}` }]),
  ),
  ...Object.fromEntries(
    DECISIONS.filter(([, , cost]) => cost).map(([, , cost]) => [
      `LinguaInterfaccia.${cost}`,
      { slot: `cost-${cost}` },
    ]),
  ),

  // Character panel.
  Stilista: { slot: 'portrait', cls: 'portrait-frame' },
  // Its caption empties once an ambition is taken: then it is named by the page.
  'Eventi.Ambizione': {
    slot: 'ambition',
    press: 'SchedaAmbizioni.AppariScompari',
    cls: 'ambition-button',
    update: (view) => nameControl(view.el),
  },
  'LinguaInterfaccia.Tratti': {
    slot: 'tratti-button',
    press: 'SchedaAmbizioni.TrattiVisibili',
    build: labelButton('pill', 'tratti'),
  },
  GameManager: { slot: 'stats', build: statsBlock },
  ...Object.fromEntries(
    Array.from({ length: 13 }, (_, i) => [
      `GameManager.tratto${i + 1}`,
      { slot: 'traits', cls: 'trait', update: traitGained },
    ]),
  ),
  'GameManager.Movimento': { slot: 'traits', cls: 'trait badge' },
  'GameManager.Governo': { slot: 'traits', cls: 'trait badge' },
  'Eventi.SchedaAmbizione': {
    slot: 'character-overlays',
    build: panel(
      'inset ambitions',
      [close('SchedaAmbizioni.AppariScompari')],
      slot('amb-title'),
      h(
        'div',
        { class: 'pair week-gated' },
        h(
          'div',
          { class: 'option' },
          slot('amb-inf'),
          h('span', { class: 'option-name', 'data-word': 'influencer' }),
          slot('req-inf', 'requirement'),
          icon('TRINFLUE', 'pic req-badge'),
          h('p', { class: 'progress', 'data-option': 'influencer' }),
        ),
        h(
          'div',
          { class: 'option' },
          slot('amb-pol'),
          h('span', { class: 'option-name', 'data-word': 'politician' }),
          slot('req-pol', 'requirement'),
          icon('TRPOL', 'pic req-badge'),
          h('p', { class: 'progress', 'data-option': 'politician' }),
        ),
      ),
    ),
    update: (view, stage) => showRequirements(view.el, stage),
  },
  'LinguaInterfaccia.Ambizione_titolo': { slot: 'amb-title', cls: 'heading' },
  'SchedaAmbizioni.ambizioneinfluencer': {
    slot: 'amb-inf',
    press: 'Eventi.Decisione',
    arg: 'AMINF',
    cls: 'big',
    icon: 'AMBINFLUENCER',
  },
  'SchedaAmbizioni.ambizionepolitico': {
    slot: 'amb-pol',
    press: 'Eventi.Decisione',
    arg: 'AMPOL',
    cls: 'big',
    icon: 'AMBPOLITICO',
  },
  'LinguaInterfaccia.RequisitoInfluencer': { slot: 'req-inf' },
  'LinguaInterfaccia.Requisito_politicante': { slot: 'req-pol' },
  'SchedaAmbizioni.PannelloTratti': {
    slot: 'character-overlays',
    build: panel('inset legend', [
      pressButton('SchedaAmbizioni.TrattiVisibili', undefined, 'round close', icon('chiudi')),
    ]),
  },
  ...Object.fromEntries(
    rows(LEGEND).map(([caption, badge]) => [
      `LinguaInterfaccia.${caption}`,
      {
        build: () =>
          h('div', { class: 'legend-line' }, icon(badge), h('span', { class: 'caption' })),
      },
    ]),
  ),

  // Menu and details panel.
  'LinguaInterfaccia.Dettagli': { slot: 'detail-title', cls: 'heading' },
  'Cittadine.dettaglio': { slot: 'detail-slider', input: { min: 0, max: 2, step: 1 } },
  'LinguaInterfaccia.bassi': { slot: 'detail-steps' },
  'LinguaInterfaccia.medi': { slot: 'detail-steps' },
  'LinguaInterfaccia.alti': { slot: 'detail-steps' },
  'Cittadine.dettagli': { slot: 'detail-caption', cls: 'hint' },
  'AudioManager.bottoneaudio': {
    slot: 'menu-audio',
    press: 'AudioManager.AbilitaDisabilitaAudio',
    cls: 'round',
    update: (view) => nameControl(view.el),
  },
  'LinguaInterfaccia.Esci': {
    slot: 'menu-exit',
    press: 'GameManager.Exit',
    build: labelButton('pill', 'esci'),
  },

  // Windows.
  'Eventi.Evento': { slot: 'windows', build: eventWindow(false), update: tellWindow },
  'Eventi.TitoloMultiplo': { slot: 'multiplo-titolo', update: tellWindow },
  'Eventi.DescrizioneMultipla': { slot: 'multiplo-descrizione' },
  'Eventi.TestoScelta1': { slot: 'scelta1' },
  'Eventi.TestoScelta2': { slot: 'scelta2' },
  'Eventi.TestoScelta3': { slot: 'scelta3' },
  'Eventi.EventoSingolo': {
    slot: 'windows',
    build: eventWindow(true),
    update: (view, stage) => {
      tellWindow(view);
      showEnd(stage);
    },
  },
  'Eventi.TitoloUnico': { slot: 'unico-titolo', update: tellWindow },
  'Eventi.DescrizioneUnica': { slot: 'unico-descrizione' },
  'Eventi.TestoSceltaUnica': { slot: 'scelta-unica' },
  'Eventi.MenuFinale': {
    slot: 'windows',
    build: endMenu,
    update: (_, stage, property) => property === 'active' && showEnd(stage),
  },
  'GameManager.manualePersonaggio': {
    slot: 'windows',
    build: dialog(panel('sheet guide', [close('GameManager.GuidaPersonaggio')])),
  },
  'GameManager.manualeDecisioni': {
    slot: 'windows',
    build: dialog(panel('sheet guide', [close('GameManager.GuidaDecisioni')])),
  },
  FInestraInfo: { slot: 'popups', build: () => h('div', { class: 'info-window' }) },
  'FInestraInfo.posPanel': {
    build: () => h('div', { class: 'info-panel good' }, slot('info-pos')),
  },
  'FInestraInfo.negPanel': { build: () => h('div', { class: 'info-panel bad' }, slot('info-neg')) },
  'FInestraInfo.pos': { slot: 'info-pos' },
  'FInestraInfo.neg': { slot: 'info-neg' },
  'Eventi.informazioni': { slot: 'popups', cls: 'popup' },
  // The game's pop-ups are told in the band of toasts, each as it was asked for (main.ts).
  'Eventi.informazioni.testo': { cls: 'popup-text' },
  'Ads.PubblicitaLavoro': { slot: 'popups', build: () => h('div', { class: 'ad' }, icon('soldi')) },
  'Ads.PubblicitaFollowers': {
    slot: 'popups',
    build: () => h('div', { class: 'ad' }, icon('followers')),
  },
  'Ads.PubblicitaSponsor': {
    slot: 'popups',
    build: () => h('div', { class: 'ad' }, icon('sponsor')),
  },
};

// A statistic's bar: a meter with the game's range for screen readers, its number beside it.
function meter(slider: string): (state: NodeState) => HTMLElement {
  return () =>
    h(
      'div',
      { class: 'gauge', role: 'meter', 'aria-labelledby': `stat-${slider}` },
      h('div', { class: 'fill' }),
    );
}

function showStat(view: View, stage: Stage): void {
  const [min, max] = rangeOf(view.state.name) ?? [0, 100];
  // The number beside the bar is the bar's: within the game's range, whole.
  const value = Math.round(Math.max(min, Math.min(max, view.state.value ?? 0)));
  for (const [name, number] of [
    ['aria-valuemin', min],
    ['aria-valuemax', max],
    ['aria-valuenow', value],
  ] as const)
    if (view.el.getAttribute(name) !== String(number)) view.el.setAttribute(name, String(number));
  const number = view.el.closest('.stat')?.querySelector('.stat-value');
  if (number && number.textContent !== String(value)) number.textContent = String(value);
  const screen = view.el.closest('.game-screen');
  const core = screen?.querySelector<HTMLElement>(
    `[data-core="${view.state.name.replace('GameManager.', '')}"] .gauge`,
  );
  if (core) {
    const fill = core.firstElementChild as HTMLElement;
    const width = `${((value - min) / (max - min || 1)) * 100}%`;
    if (fill.style.width !== width) fill.style.width = width;
    if (core.getAttribute('aria-valuenow') !== String(value))
      core.setAttribute('aria-valuenow', String(value));
  }
  if (
    screen &&
    (view.state.name === 'GameManager.followers' || view.state.name === 'GameManager.comppol')
  )
    showRequirements(screen, stage);
}

// The help lines of the two guides, each beside the icon of what it explains.
type Help = CaptionsOn['GameManager.manualePersonaggio' | 'GameManager.manualeDecisioni'];
const HELP: Record<Help, string> = {
  SpiegStat: 'personaggio',
  SpiegaTratti: 'tratti',
  SpiegaAmb: 'AMBINFLUENCER',
  SpiegaStatus: 'pianeta',
  SpiegaRitratto: 'faccia_maschio',
  SpiegaDenaro: 'moneta',
  SpiegaTempo: 'calendario',
  SpiegaIndustrie: 'IndustriaMezzo',
  SpiegaToxic: 'BarraAltaScript.Teschio',
  SpiegaPross: 'calendario',
  SpiegaDecis: 'decisioni',
  SpiegaCosto: 'moneta',
  SpiegaSponsor: 'sponsor',
  SpiegaLavoro: 'soldi',
  SpiegaFollowers: 'followers',
  SpiegaSoldi2: 'moneta',
  SpiegaTempo2: 'calendario',
  SpiegaIndustria2: 'IndustriaMezzo',
  SpiegaToxic2: 'BarraAltaScript.Teschio',
};
// The portrait's layers, one on top of the other in the order the scene makes them.
for (const part of PORTRAIT_LAYERS) places[`Stilista.${part}`] = { cls: 'layer' };
for (const [slider, [caption, ends]] of statRows) {
  places[`GameManager.${slider}`] = {
    slot: `gauge-${slider}`,
    build: meter(slider),
    update: showStat,
  };
  places[`LinguaInterfaccia.${caption}`] = { slot: `caption-${caption}` };
  for (const end of ends ?? []) places[`LinguaInterfaccia.${end}`] = { slot: `end-${end}` };
}
for (const [caption, iconName] of rows(HELP))
  places[`LinguaInterfaccia.${caption}`] = {
    build: () => h('div', { class: 'guide-line' }, icon(iconName), h('span', { class: 'caption' })),
  };

// The scene's pause text shows whenever the game's clock stands still, and the end menu once
// the game is over.
const clockStopped = (stage: Stage) =>
  ['Eventi.TxtPausa', 'Eventi.MenuFinale'].some(
    (name) => stage.byName.get(name)?.state.active === true,
  );

export const gameLayout: SceneLayout = { skeleton, places, clockStopped };
