// What the player presses, slides and types: the game's controls go to the core, the page's own
// (speed, achievements, export and import, the daily challenge, the journal) are the page's,
// and a press that would lose something asks first.

import type { ControlName } from '../generated/contract';
import { exportSave, importSave, savedGame } from '../host/save_file';
import type { PageStorage } from '../host/storage';
import type { Watchdog } from '../host/watchdog';
import { listenToKeys } from '../render/keys';
import { toast } from '../screens/toasts';
import { otherLanguage } from '../text/texts';
import type { Frame } from './frame';
import type { Service } from './service';
import { MENU_LANGUAGE_KEY, type Session } from './session';
import type { Shell } from './shell';
import type { Speed } from './speed';
import type { Story } from './story';

const NEW_GAME: string[] = [
  'InizioPartita.NuovoGiocoFacile',
  'InizioPartita.NuovoGiocoDifficile',
] satisfies ControlName[];
const ANSWERS: string[] = [
  'Eventi.Scelta1',
  'Eventi.Scelta2',
  'Eventi.Scelta3',
] satisfies ControlName[];

export interface Parts {
  shell: Shell;
  watchdog: Watchdog;
  storage: PageStorage;
  frame: Frame;
  speed: Speed;
  story: Story;
  service: Service;
}

export function listenToPlayer(session: Session, parts: Parts): void {
  const { root } = parts.shell;
  root.addEventListener('click', pressing(session, parts));
  root.addEventListener('input', (event) =>
    parts.watchdog.run(() => {
      const input = event.target as HTMLInputElement;
      if (!input.dataset.slide) return;
      session.game.slide(input.dataset.slide, Number(input.value));
      parts.frame.pull();
    }),
  );
  // The intro plays out at once: its ticks run ahead, as fast as the game can run them, at the
  // game's own speed (the longest intro, ten seconds at 1x).
  const skipIntro = () => {
    if (!root.querySelector('[data-node="InizioPartita.Intro"]:not([hidden])')) return false;
    for (let step = 0; step < 40 && document.body.dataset.scene === '0'; step++) {
      session.game.advance(250);
      parts.frame.pull();
    }
    return true;
  };
  root.addEventListener('pointerdown', (event) =>
    parts.watchdog.run(() => {
      if ((event.target as Element).closest('[data-node="InizioPartita.Intro"]')) skipIntro();
    }),
  );
  listenToKeys(root, parts.shell.layers, () => parts.watchdog.run(skipIntro) ?? false);
}

function pressing(session: Session, parts: Parts): (event: MouseEvent) => void {
  const { game, module, host, online, texts } = session;
  const { shell, watchdog, storage, frame, speed, story, service } = parts;
  const { root, screens, notices, say } = shell;
  // An import over a saved game asks first, naming the game it replaces, which can be
  // exported before (it is also kept as the previous save).
  const confirmImport = (take: () => void) => {
    const replaced = savedGame(game.exportSave());
    if (!replaced) {
      take();
      return;
    }
    screens.ask(
      'importOver',
      'yesImport',
      'keepSave',
      take,
      `${say('day')} ${replaced.day}, ${replaced.date}.`,
      ['exportFirst', () => notices.tell(exportSave(game, host.today))],
    );
  };
  // The page's own controls, by their data-page.
  const pageActions = new Map<string, () => void>([
    ['speed', () => speed.step()],
    ['achievements', () => screens.achievements(session.achievements())],
    ['export', () => notices.tell(exportSave(game, host.today))],
    [
      'import',
      () =>
        importSave(game, texts, confirmImport, (news) =>
          watchdog.run(() => {
            // An imported game is one that goes on, whatever ended before it.
            if (news === 'imported') story.forget();
            frame.pull();
            notices.tell(news);
          }),
        ),
    ],
    [
      'daily',
      () =>
        // The challenge's seed is the page's from its next load: the page loads again with it,
        // once its ticket is on the disk.
        void online.takeDaily().then(async (taken) => {
          if (!taken) {
            notices.tell('dailyUnreachable');
            return;
          }
          await storage.written();
          location.hash = 'daily';
          location.reload();
        }),
    ],
    ['journal', () => story.journal()],
  ]);
  let switching = false;
  return (event) =>
    watchdog.run(() => {
      const target = (event.target as Element).closest<HTMLElement>('[data-press],[data-page]');
      if (!target || (target as HTMLButtonElement).disabled) return;
      const press = target.dataset.press as ControlName | undefined;
      // The language button waits for the other language's texts, and is pressed once they are
      // in; when they cannot be had, the player is told and the language stays.
      if (press === 'InizioPartita.Lingua' && !module.hasTexts(otherLanguage(screens.language))) {
        if (switching) return;
        switching = true;
        void texts(otherLanguage(screens.language)).then((ready) => {
          switching = false;
          if (ready) target.click();
          else notices.tell('noLanguage');
        });
        return;
      }
      const pageAction = target.dataset.page && pageActions.get(target.dataset.page);
      if (pageAction) {
        pageAction();
      } else if (
        press === 'InizioPartita.NuovoGioco' &&
        !root.querySelector<HTMLElement>('[data-node="InizioPartita.btn_Continua"]')?.hidden &&
        !target.dataset.asked
      ) {
        // A new game over a saved one would delete it: the page asks first.
        screens.ask('newOverSave', 'yesNew', 'keepSave', () => {
          target.dataset.asked = 'true';
          target.click();
          delete target.dataset.asked;
        });
      } else if (target.dataset.press) {
        // A new game clears the save, and with it the ended game the title spoke of.
        if (NEW_GAME.includes(target.dataset.press)) {
          story.forget();
          online.gameBegun(host.seed);
        }
        const answer = game.press(target.dataset.press, target.dataset.arg ?? '');
        if (answer) console.warn(answer);
        if (ANSWERS.includes(target.dataset.press)) service.tellShare();
      }
      const before = { board: frame.leaderboards, signedIn: frame.signedIn };
      frame.pull();
      if (press === 'InizioPartita.Lingua') storage.write(MENU_LANGUAGE_KEY, screens.language);
      // Signed out, the leaderboard's press only signs in, as the rules say: the page says so.
      if (
        press === 'AchievementManagement.ShowLeaderBoard' &&
        frame.leaderboards === before.board &&
        frame.signedIn &&
        !before.signedIn
      )
        toast(say('signedIn'), 'info');
    });
}
