// Scene 0, the title menu: where each of its objects goes and how it looks.

import { globe } from '../art/planet';
import { Turning } from '../art/turning';
import { h } from '../render/dom';
import { dialog, icon, panel, pressButton, slot } from './controls';
import { nameControl } from '../render/names';
import type { ControlName } from '../generated/contract';
import type { SceneLayout } from '../render/stage';
import type { Word } from '../text/words';

function skeleton(): HTMLElement {
  const still = new Turning(-0.1);
  const planet = globe(still);
  still.hold(30);
  return h(
    'main',
    { class: 'title-screen' },
    h(
      'div',
      { class: 'dawn' },
      h('div', { class: 'sun' }),
      h('div', { class: 'title-planet' }, planet),
    ),
    h('h1', { class: 'logo' }, 'Risveglio'),
    h(
      'div',
      { class: 'menu' },
      slot('continua'),
      h('p', { class: 'ended-save', hidden: true }),
      pressButton('InizioPartita.NuovoGioco', undefined, 'menu-item', slot('nuova')),
      pressButton('InizioPartita.Manuale', undefined, 'menu-item', slot('guida')),
      pressButton('InizioPartita.Exit', undefined, 'menu-item', slot('esci')),
      h(
        'div',
        { class: 'save-file' },
        saveFileButton('export', 'exportSave'),
        saveFileButton('import', 'importSave'),
      ),
      // Shown when the page has a game service: the day's challenge, one seed for everyone.
      h(
        'button',
        { type: 'button', class: 'btn small daily', 'data-page': 'daily', hidden: true },
        h('span', { 'data-word': 'dailyChallenge' }),
      ),
    ),
    h(
      'div',
      { class: 'corner' },
      slot('corner'),
      h(
        'button',
        { type: 'button', class: 'btn round', 'data-page': 'achievements' },
        icon('trofeo'),
      ),
    ),
    slot('versione'),
    slot('overlays'),
    slot('misc'),
  );
}

// The saved game carried to and from a file: the page's own buttons, captioned in the game's language.
const saveFileButton = (page: string, caption: Word) =>
  h(
    'button',
    { type: 'button', class: 'btn small', 'data-page': page },
    h('span', { 'data-word': caption }),
  );

const close = (control: ControlName) =>
  pressButton(control, undefined, 'round close', icon('chiudi'));

export const titleLayout: SceneLayout = {
  skeleton,
  places: {
    'InizioPartita.Sfondo': { slot: 'overlays', cls: 'curtain' },
    'InizioPartita.Versione': { slot: 'versione', cls: 'version' },
    'InizioPartita.btn_Continua': {
      slot: 'continua',
      press: 'InizioPartita.Continua',
      cls: 'btn menu-item primary',
    },
    'InizioPartita.bottoneLingua': { slot: 'corner', press: 'InizioPartita.Lingua', cls: 'round' },
    'AudioManagerIntro.bottoneaudio': {
      slot: 'corner',
      press: 'AudioManagerIntro.Suono',
      cls: 'round',
      update: (view) => nameControl(view.el),
    },
    'InizioPartita.caricamento': { slot: 'overlays', cls: 'loading' },
    'InizioPartita.manuale': {
      slot: 'overlays',
      build: dialog(panel('sheet guide', [close('Manuale.Chiudi')])),
    },
    'InizioPartita.Sesso': {
      slot: 'overlays',
      build: dialog(
        panel(
          'sheet choice',
          [close('InizioPartita.EsciDaSesso')],
          h(
            'div',
            { class: 'pair' },
            pressButton(
              'InizioPartita.AvanzamentoAMenu',
              '5',
              'big',
              icon('maschio'),
              face('faccia_maschio', 'magliaUomo', 'capelli2'),
            ),
            pressButton(
              'InizioPartita.AvanzamentoAMenu',
              '15',
              'big',
              icon('femmina'),
              face('faccia_femmina', 'magliaDonna', 'acconciatura2'),
            ),
          ),
        ),
      ),
    },
    'InizioPartita.difficolta': {
      slot: 'overlays',
      build: dialog(
        panel(
          'sheet choice',
          [close('InizioPartita.EsciDaDifficolta')],
          h(
            'div',
            { class: 'pair' },
            pressButton(
              'InizioPartita.NuovoGiocoFacile',
              undefined,
              'big',
              icon('relax'),
              slot('relax', 'mode'),
            ),
            pressButton(
              'InizioPartita.NuovoGiocoDifficile',
              undefined,
              'big',
              icon('guerra'),
              slot('guerra', 'mode'),
            ),
          ),
        ),
      ),
    },
    // The intro says it can be skipped; a tap or a key skips it (main.ts, keys.ts).
    'InizioPartita.Intro': {
      slot: 'overlays',
      build: () =>
        h('div', { class: 'intro' }, h('p', { class: 'skip-hint', 'data-word': 'tapToSkip' })),
    },
    'LinguaMenu.Nuova': { slot: 'nuova' },
    'LinguaMenu.Manuale': { slot: 'guida' },
    'LinguaMenu.esci': { slot: 'esci' },
    'LinguaMenu.Sesso': { cls: 'heading' },
    'LinguaMenu.Storia': { cls: 'story' },
    'LinguaMenu.info': { cls: 'hint' },
    'LinguaMenu.Relax': { slot: 'relax', cls: 'mode-name' },
    'LinguaMenu.spiegaRelax': { slot: 'relax' },
    'LinguaMenu.Guerra': { slot: 'guerra', cls: 'mode-name' },
    'LinguaMenu.spiegaGuerra': { slot: 'guerra' },
    'LinguaMenu.Denaro': { build: guideLine('moneta') },
    'LinguaMenu.Calendario': { build: guideLine('calendario') },
    'LinguaMenu.Industrie': { build: guideLine('IndustriaMezzo') },
    'LinguaMenu.Statistiche': { build: guideLine('personaggio') },
    'LinguaMenu.Decisioni': { build: guideLine('decisioni') },
    'LinguaMenu.Obiettivi': { build: guideLine('apri') },
    ...Object.fromEntries(
      [1, 2, 3, 4, 5, 6, 7].map((n) => [`LinguaMenu.pezzo${n}`, { cls: `piece piece${n}` }]),
    ),
  },
};

// A portrait of the two characters to choose from, made of the game's portrait parts.
function face(...parts: string[]): HTMLElement {
  return h('span', { class: 'face' }, ...parts.map((part) => icon(part, 'layer')));
}

function guideLine(iconName: string): () => HTMLElement {
  return () => h('div', { class: 'guide-line' }, icon(iconName), h('span', { class: 'caption' }));
}
