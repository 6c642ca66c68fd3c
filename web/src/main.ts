// The page: loads the game core, runs it on the display's clock, draws it, plays its music,
// and stands in for the phone's services.

import wasmUrl from '@wasm/risveglio.wasm?url';
import { type Achievements, type ChangeRecord, type Game, loadCore } from './host/bridge';
import { type JournalData, type Names, gameStory } from './screens/journal';
import { type Week, decisionCaption, gameLayout, showWeek } from './screens/layout_game';
import { titleLayout } from './screens/layout_title';
import { Music } from './audio/music';
import { keepTime } from './host/clock';
import { type Step, tickOnDemand } from './host/pace';
import { listenToKeys } from './render/keys';
import { Layers } from './render/layers';
import { nameAll, nameControl } from './render/names';
import { Notices } from './screens/notices';
import { exportSave, importSave, savedGame } from './host/save_file';
import { Screens } from './screens/screens';
import { Stage } from './render/stage';
import { OneTab } from './host/tabs';
import { ENDED_KEY, readEnding, showEndedSave, tellEnding } from './screens/ending';
import { type Toast, popupKind, silenceToasts, toast, toasts } from './screens/toasts';
import { offerUpdates } from './host/update';
import { OnlineService } from './host/online';
import { PageStorage, SPEED_KEY, keepStorage, pageHost } from './host/storage';
import {
  fetchTexts,
  guessLanguage,
  installTexts,
  keepOtherLanguage,
  otherLanguage,
} from './text/texts';
import { Watchdog } from './host/watchdog';
import { type Language, PAGE_LANG, type Word, achievementName, word } from './text/words';
import { followShortcut } from './host/shortcuts';
import { banner } from './screens/banners';
import './style.css';

const SPEEDS = [1, 2, 4];
// A speed the button does not offer (an older page's, a stored value gone wrong) reads as 1.
const offered = (speed: number) => (SPEEDS.includes(speed) ? speed : 1);
// The game's own sheets that are full screens beside the page's: the two guides.
const GUIDES = ['GameManager.manualePersonaggio', 'GameManager.manualeDecisioni'];
const MENU_LANGUAGE_KEY = 'risveglio.lingua';
const NEW_GAME = ['InizioPartita.NuovoGiocoFacile', 'InizioPartita.NuovoGiocoDifficile'];
const ANSWERS = ['Eventi.Scelta1', 'Eventi.Scelta2', 'Eventi.Scelta3'];
// The achievements whose unlock went to the game service's outbox.
const UNLOCKS_SENT_KEY = 'risveglio.servizio.sbloccati';
const ONLINE_EVERY_MS = 5000;
// What the player is told of the saved game the page started from.
const FOUND: Partial<Record<ReturnType<Game['saveFound']>, Word>> = {
  previous: 'previousSave',
  unreadable: 'unreadableSave',
  dropped: 'droppedSave',
};
const debug = new URLSearchParams(location.search).has('debug');

const root = document.getElementById('app')!;
const layer = document.getElementById('screens')!;
const screens = new Screens(layer);
const layers = new Layers(root, layer);
const say = (name: Word) => word(name, screens.language);
const notices = new Notices(document.getElementById('frame')!, [root, layer], say);
const watchdog = new Watchdog((error) => {
  // A core that trapped may hold half a change: nothing of it goes to the save.
  if (error instanceof WebAssembly.RuntimeError) storage.writable = false;
  notices.ask('broken', 'broken', 'reload', () => location.reload());
});
let running: Game | null = null;
// Saves what the game holds now; a failure is logged, never thrown at the browser.
const keep = () => {
  try {
    running?.save();
  } catch (error) {
    console.error('Risveglio: the game could not be saved:', error);
  }
};
// This tab no longer plays: another took the game over.
const lost = () => {
  storage.writable = false;
  watchdog.halt();
  notices.ask('lost', 'lost', 'reload', () => location.reload());
};
// The game stops at the save it hands over: the next tab goes on from there.
const tabs = new OneTab(() => {
  keep();
  watchdog.halt();
  return storage.written();
}, lost);
const storage = new PageStorage({
  failed: (trouble) => notices.warn('saveFailed', trouble),
  recovered: () => {
    notices.clearWarning();
    notices.tell('saveRecovered');
  },
  overtaken: lost,
  retry: () => watchdog.run(() => running?.flush()),
});

async function start(): Promise<void> {
  const loading = loadCore(fetch(wasmUrl));
  await storage.open();
  // The texts of the language the game is likely in come beside the WebAssembly.
  fetchTexts(guessLanguage((key) => storage.read(key), MENU_LANGUAGE_KEY)).catch(() => {});
  const module = await loading;
  const online = new OnlineService(__RISVEGLIO_SERVICE__, storage);
  // A new game plays on the seed of the ticket kept for it, so the service can rank it as
  // played on its ticket.
  const page = pageHost(storage, online.ticketSeed());
  const saved = module.savedLanguage(page);
  screens.language = saved || 'ITA';
  // With no saved game the title menu comes up in the language it was left in (see pull).
  await installTexts(module, saved || (storage.read(MENU_LANGUAGE_KEY) === 'ENG' ? 'ENG' : 'ITA'));
  // A storage that failed as it opened is told now that its words are here.
  notices.relabel();
  const texts = (language: Language) =>
    installTexts(module, language).then(
      () => true,
      (error: unknown) => {
        console.warn('Risveglio: no texts of the other language:', error);
        return false;
      },
    );
  // The game is read from the storage only once this tab has it, after any other saved it.
  await tabs.claim((takeOver) => notices.ask('elsewhere', 'elsewhere', 'playHere', takeOver));
  notices.dismiss('elsewhere');
  await storage.claim();
  const game = new module.Game(page);
  running = game;
  const music = new Music();
  const stage = new Stage(root, { 0: titleLayout, 1: gameLayout }, (audio) => {
    music.follow(audio.track ?? '', audio.playing ?? false);
    document.body.dataset.track = audio.track;
    document.body.dataset.playing = String(audio.playing);
  });
  const seen = { achievements: 0, leaderboard: 0, unlocks: -1, unlocked: new Set<string>() };
  const achievements = () => JSON.parse(game.achievements()) as Achievements;
  const journal = () => JSON.parse(game.journal()) as JournalData | null;
  const names: Names = {
    decision: (code) =>
      decisionCaption(stage, code) ??
      (code === 'AMINF' ? say('influencer') : code === 'AMPOL' ? say('politician') : code),
    achievement: (key) =>
      achievementName(
        achievements().achievements.find((a) => a.key === key)?.constant ?? key,
        screens.language,
      ),
  };
  // Every way a game starts clears the ended game the title spoke of.
  const forgetEnding = () => storage.write(ENDED_KEY, '');
  // A new game of the same player from the end of this one, as the title menu starts one.
  const again = () =>
    watchdog.run(() => {
      forgetEnding();
      const answer = game.again();
      if (answer) console.warn(answer);
      pull();
    });
  // While one of the page's full screens or the game's guides is open, the game's clock
  // stands still: nothing happens beneath what the player reads.
  const held = () =>
    layer.childElementCount > 0 ||
    GUIDES.some((name) => stage.byName.get(name)?.state.active === true);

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
      ['exportFirst', () => notices.tell(exportSave(game, page.today))],
    );
  };

  const setSpeed = (wanted: number) => {
    const speed = offered(wanted);
    game.setSpeed(speed);
    stage.speed = game.speed();
    storage.write(SPEED_KEY, String(speed));
    for (const el of root.querySelectorAll<HTMLElement>('.speed-value')) {
      el.textContent = `×${speed}`;
      nameControl(el.closest('[data-page="speed"]')!);
    }
  };

  // The shared board beside the local one, once the service answers (or says it cannot).
  const showShared = (screen: HTMLElement) => {
    if (!online.configured) {
      screens.shared(screen, { status: 'none' });
      return;
    }
    void online.board('days').then((board) =>
      screens.shared(screen, {
        status: board ? 'online' : 'offline',
        board,
        sent: online.sent(),
        player: online.player(),
      }),
    );
  };
  // Unlocks go to the service's outbox as the game makes them, each once.
  const sendUnlocks = () => {
    if (!online.configured) return;
    const sent = new Set(JSON.parse(storage.read(UNLOCKS_SENT_KEY) ?? '[]') as string[]);
    const fresh = achievements().achievements.filter((a) => a.unlocked && !sent.has(a.constant));
    for (const a of fresh) {
      const id = __RISVEGLIO_ACHIEVEMENT_IDS__[a.constant];
      if (id) online.unlock(id);
      sent.add(a.constant);
    }
    if (fresh.length) storage.write(UNLOCKS_SENT_KEY, JSON.stringify([...sent]));
  };
  // After an answer: what share of the verified games chose the same, from the kept copy.
  const tellShare = () => {
    const last = journal()?.entries.at(-1);
    const share =
      last?.kind === 'answer' && last.choice ? online.shareOf(last.code, last.choice) : null;
    if (share !== null) toast(`${share} % ${say('chosenLikeYou')}`, 'info');
  };

  // The host's own records (the object -1) are the page's; the others go to the stage.
  let redrawn = false,
    spoken = false,
    signedIn = false;
  let week: Week = { spent: false, opens: '' },
    weekMoved = false;
  const popups: Toast[] = [];
  const host = (record: ChangeRecord) => {
    switch (record[1]) {
      case 'scene':
        stage.reset(record[2]);
        redrawn = true;
        break;
      case 'language':
        screens.language = record[2];
        document.documentElement.lang = PAGE_LANG[screens.language];
        notices.relabel();
        spoken = true;
        break;
      case 'video':
        screens.video(record[2], (watched) => {
          game.finishVideo(watched);
          if (!watched) toast(say('videoSkipped'), 'info');
        });
        break;
      case 'achievementScreens':
        if (record[2] > seen.achievements) screens.achievements(achievements());
        seen.achievements = record[2];
        break;
      case 'leaderboardScreens':
        if (record[2] > seen.leaderboard) showShared(screens.leaderboard(achievements()));
        seen.leaderboard = record[2];
        break;
      case 'unlocks':
        // Each achievement unlocked now gets a banner; those of earlier games do not.
        if (seen.unlocks >= 0 && record[2] > seen.unlocks) {
          for (const a of achievements().achievements.filter(
            (a) => a.unlocked && !seen.unlocked.has(a.key),
          ))
            banner(
              root.querySelector('.game-screen'),
              `${say('achievementUnlocked')}: ${achievementName(a.constant, screens.language)}`,
            );
        }
        seen.unlocks = record[2];
        seen.unlocked = new Set(
          achievements()
            .achievements.filter((a) => a.unlocked)
            .map((a) => a.key),
        );
        break;
      case 'quit':
        if (record[2]) screens.goodbye();
        break;
      case 'signedIn':
        signedIn = record[2];
        break;
      case 'week':
        week = { spent: record[2], opens: record[3] };
        weekMoved = true;
        break;
      case 'popup':
        popups.push([record[3], popupKind(record[2])]);
        break;
      case 'log':
        if (debug) console.debug(record[2]);
        break;
    }
  };
  // Applies what changed; says whether anything did but the turning, which moves by itself.
  const pull = (): boolean => {
    const text = game.takeFrame();
    if (text === '[]') return false;
    const records = JSON.parse(text) as ChangeRecord[];
    for (const record of records) if (record[0] === -1) host(record);
    stage.apply(records);
    // What this frame asked to be told shows together, once the screen it speaks of is drawn.
    toasts(popups.splice(0));
    if (weekMoved || redrawn || spoken) showWeek(root, week);
    weekMoved = false;
    // The page's own controls in a new scene, and their captions in a new language.
    if (redrawn) setSpeed(game.speed());
    if (redrawn && online.configured)
      for (const el of root.querySelectorAll<HTMLElement>('[data-page="daily"]')) el.hidden = false;
    if (redrawn || spoken) {
      nameAll(root, screens.language);
      showEndedSave(root, readEnding(storage.read(ENDED_KEY)), screens.language);
    }
    const title = redrawn && document.body.dataset.scene === '0';
    redrawn = spoken = false;
    // The menu's language, picked before any game was saved, is kept for the next visit.
    const chosen = title ? storage.read(MENU_LANGUAGE_KEY) : null;
    if (
      (chosen === 'ITA' || chosen === 'ENG') &&
      chosen !== screens.language &&
      !module.savedLanguage(page)
    ) {
      game.setMenuLanguage(chosen);
      pull();
    }
    return records.some((record) => record[1] !== 'rotation');
  };

  const fit = () => game.setAspect(root.clientWidth / Math.max(1, root.clientHeight));
  addEventListener('resize', fit);
  fit();

  let switching = false;
  root.addEventListener('click', (event) =>
    watchdog.run(() => {
      const target = (event.target as Element).closest<HTMLElement>('[data-press],[data-page]');
      if (!target || (target as HTMLButtonElement).disabled) return;
      // The language button waits for the other language's texts, and is pressed once they are
      // in; when they cannot be had, the player is told and the language stays.
      if (
        target.dataset.press === 'InizioPartita.Lingua' &&
        !module.hasTexts(otherLanguage(screens.language))
      ) {
        if (switching) return;
        switching = true;
        void texts(otherLanguage(screens.language)).then((ready) => {
          switching = false;
          if (ready) target.click();
          else notices.tell('noLanguage');
        });
        return;
      }
      if (target.dataset.page === 'speed') {
        setSpeed(SPEEDS[(SPEEDS.indexOf(game.speed()) + 1) % SPEEDS.length] ?? 1);
      } else if (target.dataset.page === 'achievements') {
        screens.achievements(achievements());
      } else if (target.dataset.page === 'export') {
        notices.tell(exportSave(game, page.today));
      } else if (target.dataset.page === 'import') {
        importSave(game, texts, confirmImport, (news) =>
          watchdog.run(() => {
            // An imported game is one that goes on, whatever ended before it.
            if (news === 'imported') forgetEnding();
            pull();
            notices.tell(news);
          }),
        );
      } else if (target.dataset.page === 'daily') {
        // The challenge's seed is the page's from its next load: the page loads again with it.
        void online.takeDaily().then((taken) => {
          if (!taken) {
            notices.tell('dailyUnreachable');
            return;
          }
          location.hash = 'daily';
          location.reload();
        });
      } else if (target.dataset.page === 'journal') {
        const data = journal();
        if (data) screens.journal(data, names);
      } else if (
        target.dataset.press === 'InizioPartita.NuovoGioco' &&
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
          forgetEnding();
          online.gameBegun(page.seed);
        }
        const answer = game.press(target.dataset.press, target.dataset.arg ?? '');
        if (answer) console.warn(answer);
        if (online.configured && ANSWERS.includes(target.dataset.press)) tellShare();
      }
      const before = { board: seen.leaderboard, signedIn };
      pull();
      if (target.dataset.press === 'InizioPartita.Lingua')
        storage.write(MENU_LANGUAGE_KEY, screens.language);
      // Signed out, the leaderboard's press only signs in, as the rules say: the page says so.
      if (
        target.dataset.press === 'AchievementManagement.ShowLeaderBoard' &&
        seen.leaderboard === before.board &&
        signedIn &&
        !before.signedIn
      )
        toast(say('signedIn'), 'info');
    }),
  );
  // The end menu says how the game ended, and tells its story under its ways out.
  root.addEventListener('risveglio-ended', (event) =>
    watchdog.run(() => {
      const data = journal();
      const menu = event.target as HTMLElement;
      if (!data) return;
      silenceToasts();
      const ending = { days: data.day, closing: data.closing };
      tellEnding(ending, screens.language);
      storage.write(ENDED_KEY, JSON.stringify(ending));
      sendUnlocks();
      online.ended(game.record());
      menu.querySelector('.game-story')?.remove();
      menu.append(
        gameStory(data, names, screens.language, again, (news) => toast(say(news), 'info')),
      );
    }),
  );
  root.addEventListener('input', (event) =>
    watchdog.run(() => {
      const input = event.target as HTMLInputElement;
      if (!input.dataset.slide) return;
      game.slide(input.dataset.slide, Number(input.value));
      pull();
    }),
  );

  // The intro plays out at once: its ticks run ahead, as fast as the game can run them, at the
  // game's own speed (the longest intro, ten seconds at 1x).
  const skipIntro = () => {
    if (!root.querySelector('[data-node="InizioPartita.Intro"]:not([hidden])')) return false;
    for (let step = 0; step < 40 && document.body.dataset.scene === '0'; step++) {
      game.advance(250);
      pull();
    }
    return true;
  };
  root.addEventListener('pointerdown', (event) =>
    watchdog.run(() => {
      if ((event.target as Element).closest('[data-node="InizioPartita.Intro"]')) skipIntro();
    }),
  );
  listenToKeys(root, layers, () => watchdog.run(skipIntro) ?? false);

  game.setSpeed(offered(Number(storage.read(SPEED_KEY))));
  pull();
  const found = game.saveFound();
  if (found === 'later') notices.warn('laterSave');
  const news = [
    FOUND[found],
    storage.fragile && storage.writable ? 'fragileSave' : undefined,
  ].filter((said): said is Word => said !== undefined);
  if (news.length) notices.tell(...news);
  if (location.hash === '#daily') {
    history.replaceState(null, '', location.pathname + location.search);
    notices.tell('dailyReady');
  }
  // Saved whenever the page may go away: hidden (another app, another tab) or closed. Even
  // after the loop stopped, what the core holds is the game's latest.
  document.addEventListener(
    'visibilitychange',
    () => document.visibilityState === 'hidden' && keep(),
  );
  addEventListener('pagehide', keep);
  keepStorage();
  const step: Step = (elapsed) => {
    const holding = held();
    game.advance(holding ? 0 : elapsed);
    return !pull() && (holding || stage.clockStopped);
  };
  keepTime(watchdog, step);
  document.body.dataset.ready = 'true';
  root.removeAttribute('aria-busy');
  followShortcut(root);
  performance.mark('risveglio-interactive');
  // A later visit keeps the other language for offline play (the first has no service worker yet).
  keepOtherLanguage(() => screens.language);
  // Tools (the end-to-end tests, a tester's console) reach the game with ?debug, and run its
  // clock ahead with risveglio.tick(ms): a test waits for game days, not for seconds.
  if (debug)
    Object.assign(window, {
      risveglio: { game, stage, music, tick: tickOnDemand(watchdog, step) },
    });

  // The game service: what waits is sent now and every few seconds, and when the network is back.
  if (online.configured) {
    const sendAll = () =>
      watchdog.run(() => {
        sendUnlocks();
        void online.flush();
        void online.refreshChoices();
      });
    void online.takeTicket();
    sendAll();
    setInterval(sendAll, ONLINE_EVERY_MS);
    addEventListener('online', sendAll);
  }

  if (import.meta.env.PROD && 'serviceWorker' in navigator)
    offerUpdates(document.getElementById('frame')!, say);
}

start().catch((error: unknown) => watchdog.stop(error));
