// Each frame of the core on the page: the stage applies the change records, and the host's own
// (the object -1) are the page's: a new scene or language, the page's screens the game opens,
// the pop-ups, the week's decision. A new scene or language then dresses the page's own
// controls and names.

import type { NodeName } from '../generated/contract';
import type { ChangeRecord } from '../host/bridge';
import type { Step } from '../host/pace';
import type { PageStorage } from '../host/storage';
import { nameAll } from '../render/names';
import type { Stage } from '../render/stage';
import { banner } from '../screens/banners';
import { ENDED_KEY, readEnding, showEndedSave } from '../screens/ending';
import { type Week, showWeek } from '../screens/layout_game';
import { type Toast, popupKind, toast, toasts } from '../screens/toasts';
import { PAGE_LANG, achievementName } from '../text/words';
import type { Service } from './service';
import { MENU_LANGUAGE_KEY, type Session } from './session';
import type { Shell } from './shell';
import type { Speed } from './speed';

// The game's own sheets that are full screens beside the page's: the two guides.
const GUIDES: NodeName[] = ['GameManager.manualePersonaggio', 'GameManager.manualeDecisioni'];

export class Frame {
  // Whether the player is signed in to the leaderboard, and how often its screen was asked for.
  signedIn = false;
  leaderboards = 0;
  private achievementScreens = 0;
  private unlocks = -1;
  private unlocked = new Set<string>();
  private redrawn = false;
  private spoken = false;
  private week: Week = { spent: false, opens: '' };
  private weekMoved = false;
  private readonly popups: Toast[] = [];

  constructor(
    private readonly session: Session,
    private readonly shell: Shell,
    private readonly stage: Stage,
    private readonly storage: PageStorage,
    private readonly speed: Speed,
    private readonly service: Service,
    private readonly debug: boolean,
  ) {}

  // Runs the game on by `elapsed` and draws it; whether the clock may rest. While one of the
  // page's full screens or the game's guides is open, the game's clock stands still: nothing
  // happens beneath what the player reads.
  readonly step: Step = (elapsed) => {
    const holding =
      this.shell.layer.childElementCount > 0 ||
      GUIDES.some((name) => this.stage.byName.get(name)?.state.active === true);
    this.session.game.advance(holding ? 0 : elapsed);
    return !this.pull() && (holding || this.stage.clockStopped);
  };

  // Applies what changed; says whether anything did but the turning, which moves by itself.
  readonly pull = (): boolean => {
    const { game } = this.session;
    const { root, screens } = this.shell;
    const text = game.takeFrame();
    if (text === '[]') return false;
    const records = JSON.parse(text) as ChangeRecord[];
    for (const record of records) if (record[0] === -1) this.host(record);
    this.stage.apply(records);
    // What this frame asked to be told shows together, once the screen it speaks of is drawn.
    toasts(this.popups.splice(0));
    if (this.weekMoved || this.redrawn || this.spoken) showWeek(root, this.week);
    this.weekMoved = false;
    // The page's own controls in a new scene, and their captions in a new language.
    if (this.redrawn) this.speed.show();
    if (this.redrawn && this.service.configured)
      for (const el of root.querySelectorAll<HTMLElement>('[data-page="daily"]')) el.hidden = false;
    if (this.redrawn || this.spoken) {
      nameAll(root, screens.language);
      showEndedSave(root, readEnding(this.storage.read(ENDED_KEY)), screens.language);
    }
    const title = this.redrawn && document.body.dataset.scene === '0';
    this.redrawn = this.spoken = false;
    // The menu's language, picked before any game was saved, is kept for the next visit.
    const chosen = title ? this.storage.read(MENU_LANGUAGE_KEY) : null;
    if (
      (chosen === 'ITA' || chosen === 'ENG') &&
      chosen !== screens.language &&
      !this.session.module.savedLanguage(this.session.host)
    ) {
      game.setMenuLanguage(chosen);
      this.pull();
    }
    return records.some((record) => record[1] !== 'rotation');
  };

  private host(record: ChangeRecord): void {
    const { game, achievements } = this.session;
    const { screens, notices, say } = this.shell;
    switch (record[1]) {
      case 'scene':
        this.stage.reset(record[2]);
        this.redrawn = true;
        break;
      case 'language':
        screens.language = record[2];
        document.documentElement.lang = PAGE_LANG[screens.language];
        notices.relabel();
        this.spoken = true;
        break;
      case 'video':
        screens.video(record[2], (watched) => {
          game.finishVideo(watched);
          if (!watched) toast(say('videoSkipped'), 'info');
        });
        break;
      case 'achievementScreens':
        if (record[2] > this.achievementScreens) screens.achievements(achievements());
        this.achievementScreens = record[2];
        break;
      case 'leaderboardScreens':
        if (record[2] > this.leaderboards) this.service.shared(screens.leaderboard(achievements()));
        this.leaderboards = record[2];
        break;
      case 'unlocks':
        // Each achievement unlocked now gets a banner; those of earlier games do not.
        if (this.unlocks >= 0 && record[2] > this.unlocks) {
          for (const a of achievements().achievements.filter(
            (a) => a.unlocked && !this.unlocked.has(a.key),
          ))
            banner(
              this.shell.root.querySelector('.game-screen'),
              `${say('achievementUnlocked')}: ${achievementName(a.constant, screens.language)}`,
            );
        }
        this.unlocks = record[2];
        this.unlocked = new Set(
          achievements()
            .achievements.filter((a) => a.unlocked)
            .map((a) => a.key),
        );
        break;
      case 'quit':
        if (record[2]) screens.goodbye();
        break;
      case 'signedIn':
        this.signedIn = record[2];
        break;
      case 'week':
        this.week = { spent: record[2], opens: record[3] };
        this.weekMoved = true;
        break;
      case 'popup':
        this.popups.push([record[3], popupKind(record[2])]);
        break;
      case 'log':
        if (this.debug) console.debug(record[2]);
        break;
    }
  }
}
