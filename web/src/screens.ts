// The page's own screens, standing in for what a phone's services would show: the rewarded
// "video" (a few seconds of our own animation, skippable, paying only when watched to the
// end), the achievements and leaderboard of the local game service, and the screen left when
// the game quits. None of them reaches a network.

import type { Achievements } from './bridge';
import { icon } from './controls';
import { h } from './dom';

const VIDEO_SECONDS = 5;

// The service entries by constant, with the names the game gives them.
const TITLES: Record<string, string> = {
  achievement_il_novizio: 'Il novizio',
  achievement_un_anno_di_salvezza: 'Un anno di salvezza',
  achievement_il_demone_della_natura: 'Il demone della natura',
  achievement_il_milione_verde: 'Il milione verde',
  achievement_mandato_completo: 'Mandato completo',
  achievement_amico_degli_elementi: 'Amico degli elementi',
  achievement_la_valle_verde: 'La valle verde',
  achievement_terra_arida: 'Terra arida',
  achievement_acqua_putrida: 'Acqua putrida',
  achievement_aria_infuocata: 'Aria infuocata',
  achievement_un_cuore_civico: 'Un cuore civico',
  achievement_chi_trova_un_amico: 'Chi trova un amico',
  achievement_una_bottiglia_di_troppo: 'Una bottiglia di troppo',
  achievement_shhh__loro_ci_ascoltano: 'Shhh, loro ci ascoltano',
  achievement_chi__senza_peccato_forse__povero: 'Chi è senza peccato (forse) è povero',
  achievement_quella_vetrina_non_mi_piaceva: 'Quella vetrina non mi piaceva',
  achievement_qualcuno_che_ti_faccia_sentire_importante: 'Qualcuno che ti faccia sentire importante',
  achievement_non__facile_essere_un_meme: 'Non è facile essere un meme',
  achievement_alito_fresco: 'Alito fresco',
  achievement_il_redivivo: 'Il redivivo',
  achievement_chi_pi_spende_meno_decide: 'Chi più spende meno decide',
  achievement_ogni_uomo_ha_il_suo_prezzo: 'Ogni uomo ha il suo prezzo',
  achievement_la_strada_illuminata: 'La strada illuminata',
  achievement_muoviamoci_insieme: 'Muoviamoci insieme',
  achievement_da_oggi_comando_io: 'Da oggi comando io',
  achievement_oggi_disegno_io: 'Oggi disegno io',
  achievement_pensiero_collettivo: 'Pensiero collettivo',
  achievement_grande_potere_grande_responsabilit: 'Grande potere, grande responsabilità',
  achievement_star_del_pianeta: 'Star del pianeta',
  achievement_la_giusta_politica: 'La giusta politica',
};

export class Screens {
  private videoShown = false;

  constructor(private readonly layer: HTMLElement) {}

  private open(cls: string, ...children: Node[]): HTMLElement {
    const screen = h('div', { class: `screen ${cls}`, role: 'dialog' }, ...children);
    this.layer.append(screen);
    return screen;
  }

  private closeButton(screen: HTMLElement, then?: () => void): HTMLElement {
    const button = h('button', { type: 'button', class: 'btn round close', 'aria-label': 'Close' }, icon('chiudi'));
    button.addEventListener('click', () => {
      screen.remove();
      then?.();
    });
    return button;
  }

  // Shown while the video service says a video is on; `finish` tells whether it was watched.
  video(showing: boolean, finish: (watched: boolean) => void): void {
    if (showing === this.videoShown) return;
    this.videoShown = showing;
    if (!showing) return;
    const ring = h('div', { class: 'video-ring' });
    ring.style.animationDuration = `${VIDEO_SECONDS}s`;
    const screen = this.open(
      'video-screen',
      h('div', { class: 'video-film' }, h('div', { class: 'video-sun' }), h('div', { class: 'turbine' }, h('div', { class: 'blades' })), h('div', { class: 'turbine second' }, h('div', { class: 'blades' })), h('div', { class: 'video-hills' })),
      ring,
    );
    let done = false;
    const end = (watched: boolean) => {
      if (done) return;
      done = true;
      screen.remove();
      finish(watched);
    };
    screen.prepend(this.closeButton(screen, () => end(false)));
    setTimeout(() => end(true), VIDEO_SECONDS * 1000);
  }

  achievements(data: Achievements): void {
    const screen = this.open(
      'list-screen achievements-screen',
      h('div', { class: 'list-head' }, icon('trofeo'), h('span', {}, `${data.achievements.filter((a) => a.unlocked).length} / ${data.achievements.length}`)),
      h(
        'ul',
        { class: 'list' },
        ...data.achievements.map((a) =>
          h('li', { class: a.unlocked ? 'unlocked' : 'locked', 'data-key': a.key }, icon(a.unlocked ? 'trofeo' : 'chiudi'), h('span', {}, TITLES[a.constant] ?? a.constant)),
        ),
      ),
    );
    screen.prepend(this.closeButton(screen));
  }

  leaderboard(data: Achievements): void {
    const screen = this.open(
      'list-screen leaderboard-screen',
      h('div', { class: 'list-head' }, icon('podio'), h('span', {}, 'Giorni per cambiare')),
      h('div', { class: 'best' }, icon('calendario'), h('span', { class: 'best-score' }, String(data.best))),
    );
    screen.prepend(this.closeButton(screen));
  }

  goodbye(): void {
    if (this.layer.querySelector('.goodbye')) return;
    const again = h('button', { type: 'button', class: 'btn round big-round' }, icon('PausaSprite'));
    again.addEventListener('click', () => location.reload());
    this.open('goodbye', h('div', { class: 'sun' }), again);
  }
}
