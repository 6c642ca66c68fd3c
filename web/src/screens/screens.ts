// The page's own screens, standing in for what a phone's services would show: the rewarded
// "video" (a few seconds of our own animation, skippable, paying only when watched to the
// end), the achievements and leaderboard of the local game service with the shared board
// beside it (online.ts fetches it), and the screen left when the game quits.

import type { Achievements } from '../host/bridge';
import type { Entry, Sent, SharedBoard } from '../host/online';
import { icon } from './controls';
import { h } from '../render/dom';
import { type JournalData, type Names, journalTabs } from './journal';
import { type Language, type Word, achievementName, word } from '../text/words';

const VIDEO_SECONDS = 5;

// The shared boards the leaderboard screen offers, by the service's names; the day's
// challenge is named by its date, asked of the service.
export const SHARED_BOARDS = [
  { name: 'days', label: 'boardDays' },
  { name: 'days-easy', label: 'boardEasy' },
  { name: 'days-hard', label: 'boardHard' },
  { name: 'daily', label: 'dailyChallenge' },
  { name: 'influencer', label: 'boardInfluencer' },
  { name: 'politician', label: 'boardPolitician' },
] as const satisfies readonly { name: string; label: Word }[];
export type SharedBoardName = (typeof SHARED_BOARDS)[number]['name'];

export interface SharedView {
  status: 'none' | 'offline' | 'online';
  board?: SharedBoard | null;
  sent?: Sent | null;
  player?: string | undefined;
  // The board shown, and what to do when the player picks another.
  shown?: SharedBoardName;
  pick?: (name: SharedBoardName) => void;
}

export class Screens {
  private videoShown = false;
  // The game's language, which the screens speak.
  language: Language = 'ITA';

  constructor(private readonly layer: HTMLElement) {}

  private open(cls: string, label: string, ...children: Node[]): HTMLElement {
    const screen = h(
      'div',
      { class: `screen ${cls}`, role: 'dialog', 'aria-label': label },
      ...children,
    );
    this.layer.append(screen);
    return screen;
  }

  private closeButton(screen: HTMLElement, then?: () => void): HTMLElement {
    const button = h(
      'button',
      { type: 'button', class: 'btn round close', 'aria-label': word('close', this.language) },
      icon('chiudi'),
    );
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
      word('video', this.language),
      h(
        'div',
        { class: 'video-film' },
        h('div', { class: 'video-sun' }),
        h('div', { class: 'turbine' }, h('div', { class: 'blades' })),
        h('div', { class: 'turbine second' }, h('div', { class: 'blades' })),
        h('div', { class: 'video-hills' }),
      ),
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
      word('achievements', this.language),
      h(
        'div',
        { class: 'list-head' },
        icon('trofeo'),
        h(
          'span',
          {},
          `${data.achievements.filter((a) => a.unlocked).length} / ${data.achievements.length}`,
        ),
      ),
      h(
        'ul',
        // A list that scrolls is reached by keyboard too.
        { class: 'list', tabindex: 0, 'aria-label': word('achievements', this.language) },
        ...data.achievements.map((a) =>
          h(
            'li',
            { class: a.unlocked ? 'unlocked' : 'locked', 'data-key': a.key },
            icon(a.unlocked ? 'trofeo' : 'lucchetto'),
            h('span', {}, achievementName(a.constant, this.language)),
            h(
              'span',
              { class: 'visually-hidden' },
              `, ${word(a.unlocked ? 'unlocked' : 'locked', this.language)}`,
            ),
          ),
        ),
      ),
    );
    screen.prepend(this.closeButton(screen));
  }

  // The local service's best; the shared board's part is filled in by `shared` once it comes.
  leaderboard(data: Achievements): HTMLElement {
    const title = word('leaderboard', this.language);
    const screen = this.open(
      'list-screen leaderboard-screen',
      title,
      h('div', { class: 'list-head' }, icon('podio'), h('span', {}, title)),
      h(
        'div',
        { class: 'best' },
        icon('calendario'),
        h('span', { class: 'best-score' }, String(data.best)),
      ),
      // A board that scrolls is reached by keyboard too.
      h('section', { class: 'shared-board', 'aria-live': 'polite', tabindex: 0 }),
    );
    screen.prepend(this.closeButton(screen));
    return screen;
  }

  // The shared board on an open leaderboard screen: the player's place, the top, the
  // neighbours, what became of the last game sent; or why there is none.
  shared(screen: HTMLElement, view: SharedView): void {
    const section = screen.querySelector('.shared-board');
    if (!section) return;
    const say = (name: Word) => word(name, this.language);
    const rows = (entries: Entry[], mine?: string) =>
      h(
        'ol',
        { class: 'board' },
        ...entries.map((e) =>
          h(
            'li',
            { class: e.player === mine ? 'mine' : '', value: String(e.rank) },
            h('span', { class: 'rank' }, `${e.rank}.`),
            h('span', { class: 'days' }, String(e.days)),
          ),
        ),
      );
    const parts: Node[] = [h('h3', {}, say('sharedBoard'))];
    const pick = view.pick;
    if (pick && view.status === 'online')
      parts.push(
        h(
          'div',
          { class: 'board-picks', role: 'group', 'aria-label': say('sharedBoard') },
          ...SHARED_BOARDS.map(({ name, label }) => {
            const button = h(
              'button',
              {
                type: 'button',
                class: 'btn board-pick',
                'data-board': name,
                'aria-pressed': String(name === (view.shown ?? 'days')),
              },
              say(label),
            );
            button.addEventListener('click', () => pick(name));
            return button;
          }),
        ),
      );
    if (view.status !== 'online')
      parts.push(
        h(
          'p',
          { class: 'service-status' },
          say(view.status === 'none' ? 'serviceNone' : 'serviceOffline'),
        ),
      );
    const sent = view.sent;
    if (sent) {
      const text =
        sent.state === 'checking'
          ? say('sentChecking')
          : sent.state === 'ranked'
            ? `${say('sentRanked')} ${sent.days} · ${sent.rank}.`
            : `${say('sentRefused')} ${sent.error}`;
      parts.push(h('p', { class: `sent sent-${sent.state}` }, text));
    }
    const board = view.board;
    if (board) {
      if (board.me)
        parts.push(
          h(
            'p',
            { class: 'my-place' },
            `${say('myPlace')}: ${board.me.rank} / ${board.size} · ${board.me.days}`,
          ),
        );
      parts.push(rows(board.top, view.player));
      if (board.around?.length) parts.push(rows(board.around, view.player));
    }
    // A board picked by keyboard keeps the focus on its button, drawn anew.
    const focused = (document.activeElement as HTMLElement | null)?.dataset.board;
    section.replaceChildren(...parts);
    if (focused) section.querySelector<HTMLElement>(`[data-board="${focused}"]`)?.focus();
  }

  // The game's journal, one tap from the game screen.
  journal(data: JournalData, names: Names): void {
    const title = word('journal', this.language);
    const screen = this.open(
      'list-screen journal-screen',
      title,
      h('h2', { class: 'list-head' }, icon('diario'), h('span', {}, title)),
      journalTabs(data, names, this.language),
    );
    screen.prepend(this.closeButton(screen));
  }

  // A question with two answers; "no" is also what Escape says. `detail` follows the question;
  // `first` is something to do before answering, which leaves the question open.
  ask(
    question: Word,
    yes: Word,
    no: Word,
    then: () => void,
    detail = '',
    first?: [Word, () => void],
  ): void {
    const said = `${word(question, this.language)}${detail && ` ${detail}`}`;
    const text = h('p', { class: 'ask-text' }, said);
    const answer = (name: Word, cls: string, escape: boolean, after?: () => void) => {
      const button = h(
        'button',
        { type: 'button', class: `btn menu-item ${cls}`, 'data-escape': escape },
        word(name, this.language),
      );
      button.addEventListener('click', () => {
        screen.remove();
        after?.();
      });
      return button;
    };
    const answers = h(
      'div',
      { class: 'ask-answers' },
      answer(no, '', true),
      answer(yes, 'primary', false, then),
    );
    if (first) {
      const button = h(
        'button',
        { type: 'button', class: 'btn menu-item ask-first' },
        word(first[0], this.language),
      );
      button.addEventListener('click', first[1]);
      answers.prepend(button);
    }
    const screen = this.open('ask-screen', said, text, answers);
  }

  goodbye(): void {
    if (this.layer.querySelector('.goodbye')) return;
    const again = word('playAgain', this.language);
    const button = h(
      'button',
      { type: 'button', class: 'btn round big-round', 'aria-label': again },
      icon('PausaSprite'),
    );
    button.addEventListener('click', () => location.reload());
    this.open('goodbye', again, h('div', { class: 'sun' }), button);
  }
}
