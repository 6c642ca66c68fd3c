// What a screen reader says for the controls and parts that show only a picture: a name in the
// game's language for each icon button (by the control it calls), whether a toggle is on (by
// the picture it shows), and a name for each landmark and panel (by its scene object).

import type { ControlName, NodeName } from '../generated/contract';
import { type Language, type Word, word } from '../text/words';

// Icon buttons by control, or by control and argument ("control arg"), or by the page's own
// name for a button ("page:…").
const CONTROLS: Record<string, Word> = {
  'InizioPartita.Lingua': 'language',
  'AudioManagerIntro.Suono': 'music',
  'AudioManager.AbilitaDisabilitaAudio': 'music',
  'Eventi.PausaStart': 'pause',
  'SpostamentoSchedaDecisioni.ApriChiudi': 'decisions',
  'SpostamentoSchedaPersonaggio.ApriChiudi': 'character',
  'SpostamentoSchede.ApriChiudi': 'menu',
  'GameManager.GuidaDecisioni': 'guide',
  'GameManager.GuidaPersonaggio': 'guide',
  'AchievementManagement.ShowAchievement': 'achievements',
  'AchievementManagement.ShowLeaderBoard': 'leaderboardButton',
  'GameManager.Menu': 'mainMenu',
  'GameManager.Exit': 'quit',
  'Ads.ShowRewardVideo soldi': 'videoMoney',
  'Ads.ShowRewardVideo followers': 'videoFollowers',
  'Ads.ShowRewardVideo sponsor': 'videoSponsor',
  'SchedaAmbizioni.AppariScompari': 'ambition',
  'Eventi.Decisione AMINF': 'influencer',
  'Eventi.Decisione AMPOL': 'politician',
  'InizioPartita.AvanzamentoAMenu 5': 'man',
  'InizioPartita.AvanzamentoAMenu 15': 'woman',
  'page:achievements': 'achievements',
  'page:speed': 'speed',
  'page:journal': 'journal',
} satisfies Partial<Record<ControlName | `${ControlName} ${string}` | `page:${string}`, Word>>;

// The ambition button once an ambition is taken, by its picture: named for the career.
const CAREERS: Record<string, Word> = { AMBINFLUENCER: 'influencer', AMBPOLITICO: 'politician' };

// Toggles: pressed while the button shows this picture.
const PRESSED_BY: Record<string, string> = {
  'Eventi.PausaStart': 'PausaSprite',
  'AudioManagerIntro.Suono': 'SiAudio',
  'AudioManager.AbilitaDisabilitaAudio': 'SiAudio',
} satisfies Partial<Record<ControlName, string>>;

// Landmarks and dialogs by scene object (or by the page's own name for a part).
const PARTS: Record<string, Word> = {
  SpostamentoSchedaDecisioni: 'decisions',
  SpostamentoSchedaPersonaggio: 'character',
  SpostamentoSchede: 'menu',
  'GameManager.manualePersonaggio': 'guide',
  'GameManager.manualeDecisioni': 'guide',
  'InizioPartita.manuale': 'guide',
  'InizioPartita.Sesso': 'character',
  'InizioPartita.difficolta': 'difficulty',
  'Eventi.SchedaAmbizione': 'ambition',
  'SchedaAmbizioni.PannelloTratti': 'character',
  'Cittadine.dettaglio': 'details',
  'part:topbar': 'topBar',
  'part:world': 'planet',
  'part:tabs': 'tabs',
} satisfies Partial<Record<NodeName | `part:${string}`, Word>>;

// Pictures that say something, by scene object (the page's own name them in `data-says`).
const PICTURES: Record<string, Word> = {
  'BarraAltaScript.Teschio': 'toxicity',
  'BarraAltaScript.StatusIndustrie': 'industry',
} satisfies Partial<Record<NodeName, Word>>;

function set(el: Element, attribute: string, value: string | null): void {
  if (value === null) {
    if (el.hasAttribute(attribute)) el.removeAttribute(attribute);
  } else if (el.getAttribute(attribute) !== value) {
    el.setAttribute(attribute, value);
  }
}

// The language the names are in: the game's, as the page last heard it, kept on the document.
export const language = (): Language =>
  document.documentElement.dataset.language === 'ENG' ? 'ENG' : 'ITA';

// One control: its name (unless its caption says it), and for a toggle whether it is on.
export function nameControl(el: HTMLElement, inUse: Language = language()): void {
  const control = el.dataset.press ?? `page:${el.dataset.page}`;
  const known = el.classList.contains('close')
    ? 'close'
    : (CONTROLS[`${control} ${el.dataset.arg}`] ?? CONTROLS[control]);
  if (!known) return;
  if (el.querySelector('.caption')?.textContent.trim()) {
    set(el, 'aria-label', null);
    return;
  }
  let name = word(known, inUse);
  if (control === 'page:speed') name += ` ${el.textContent}`;
  const career =
    control === 'SchedaAmbizioni.AppariScompari' ? CAREERS[el.dataset.picture ?? ''] : undefined;
  if (career) name += `: ${word(career, inUse)}`;
  set(el, 'aria-label', name);
  const pressedBy = PRESSED_BY[control];
  if (pressedBy) set(el, 'aria-pressed', String(el.dataset.picture === pressedBy));
}

function namePicture(el: HTMLElement, name: Word, language: Language): void {
  set(el, 'role', 'img');
  set(el, 'aria-label', word(name, language));
}

// Every control and part inside `root`, as after a scene is built or the language changes.
export function nameAll(root: HTMLElement, language: Language): void {
  document.documentElement.dataset.language = language;
  for (const el of root.querySelectorAll<HTMLElement>('[data-press],[data-page]'))
    nameControl(el, language);
  for (const el of root.querySelectorAll<HTMLElement>('[data-node],[data-part]')) {
    const part = PARTS[el.dataset.node ?? `part:${el.dataset.part}`];
    if (part) set(el, 'aria-label', word(part, language));
    const picture = PICTURES[el.dataset.node ?? ''];
    if (picture) namePicture(el, picture, language);
  }
  for (const el of root.querySelectorAll<HTMLElement>('[data-says]'))
    namePicture(el, el.dataset.says as Word, language);
  for (const el of root.querySelectorAll<HTMLElement>('[data-word]')) {
    const text = word(el.dataset.word as Word, language);
    if (el.textContent !== text) el.textContent = text;
  }
}
