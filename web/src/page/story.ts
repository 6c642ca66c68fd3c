// The game's story: the journal's screen, and the end menu that says how the game ended and
// tells its story under its ways out, with "a new game like this one" among them. The ended
// game is kept for the title to speak of until another game starts.

import type { PageStorage } from '../host/storage';
import type { Watchdog } from '../host/watchdog';
import type { Stage } from '../render/stage';
import { ENDED_KEY, tellEnding } from '../screens/ending';
import { type Names, gameStory } from '../screens/journal';
import { decisionCaption } from '../screens/layout_game';
import { silenceToasts, toast } from '../screens/toasts';
import { achievementName } from '../text/words';
import type { Service } from './service';
import type { Session } from './session';
import type { Shell } from './shell';

export class Story {
  private readonly names: Names;

  constructor(
    private readonly session: Session,
    private readonly shell: Shell,
    private readonly storage: PageStorage,
    stage: Stage,
  ) {
    const { say, screens } = shell;
    this.names = {
      decision: (code) =>
        decisionCaption(stage, code) ??
        (code === 'AMINF' ? say('influencer') : code === 'AMPOL' ? say('politician') : code),
      achievement: (key) =>
        achievementName(
          session.achievements().achievements.find((a) => a.key === key)?.constant ?? key,
          screens.language,
        ),
    };
  }

  // Every way a game starts clears the ended game the title spoke of.
  readonly forget = (): void => {
    this.storage.write(ENDED_KEY, '');
  };

  journal(): void {
    const data = this.session.journal();
    if (data) this.shell.screens.journal(data, this.names);
  }

  // `pull` draws what a new game like this one changed.
  listenToEndings(watchdog: Watchdog, service: Service, pull: () => void): void {
    const { game } = this.session;
    const { root, screens, say } = this.shell;
    // A new game of the same player from the end of this one, as the title menu starts one.
    const again = () =>
      watchdog.run(() => {
        this.forget();
        const answer = game.again();
        if (answer) console.warn(answer);
        pull();
      });
    root.addEventListener('risveglio-ended', (event) =>
      watchdog.run(() => {
        const data = this.session.journal();
        const menu = event.target as HTMLElement;
        if (!data) return;
        silenceToasts();
        const ending = { days: data.day, closing: data.closing };
        tellEnding(ending, screens.language);
        this.storage.write(ENDED_KEY, JSON.stringify(ending));
        service.sendUnlocks();
        this.session.online.ended(game.record());
        menu.querySelector('.game-story')?.remove();
        menu.append(
          gameStory(data, this.names, screens.language, again, (news) => toast(say(news), 'info')),
        );
      }),
    );
  }
}
