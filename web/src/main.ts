// The page: loads the game core, runs it on the display's clock, draws it, plays its music,
// and stands in for the phone's services.

import createRisveglio from '@wasm/risveglio.mjs';
import wasmUrl from '@wasm/risveglio.wasm?url';
import type { Achievements, ChangeRecord, Game, Module, Ranges } from './bridge';
import { type JournalData, type Names, gameStory } from './journal';
import { decisionCaption, gameLayout } from './layout_game';
import { titleLayout } from './layout_title';
import { Music } from './audio/music';
import { type Step, keepTime, tickOnDemand } from './clock';
import { listenToKeys } from './keys';
import { Layers } from './layers';
import { nameAll, nameControl } from './names';
import { Notices } from './notices';
import { exportSave, importSave } from './save_file';
import { Screens } from './screens';
import { Stage } from './stage';
import { OneTab } from './tabs';
import { ENDED_KEY, endingOf, readEnding, showEndedSave, tellEnding } from './ending';
import { toast } from './toasts';
import { offerUpdates } from './update';
import { PageStorage, SPEED_KEY, keepStorage, pageHost } from './storage';
import { fetchTexts, guessLanguage, installTexts, keepOtherLanguage, otherLanguage } from './texts';
import { Watchdog } from './watchdog';
import { type Language, PAGE_LANG, type Word, achievementName, word } from './words';
import './style.css';

const SPEEDS = [1, 2, 4];
const MENU_LANGUAGE_KEY = 'risveglio.lingua';
const NEW_GAME = ['InizioPartita.NuovoGiocoFacile', 'InizioPartita.NuovoGiocoDifficile'];
// What the player is told of the saved game the page started from.
const FOUND: Partial<Record<ReturnType<Game['saveFound']>, (notices: Notices) => void>> = {
  previous: (notices) => notices.tell('previousSave'),
  unreadable: (notices) => notices.tell('unreadableSave'),
  later: (notices) => notices.warn('laterSave'),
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
const tabs = new OneTab(keep, () => {
  storage.writable = false;
  watchdog.halt();
  notices.ask('lost', 'lost', 'reload', () => location.reload());
});
const storage = new PageStorage({
  failed: (trouble) => notices.warn('saveFailed', trouble),
  recovered: () => {
    notices.clearWarning();
    notices.tell('saveRecovered');
  },
  retry: () => watchdog.run(() => running?.flush()),
});

async function start(): Promise<void> {
  // The texts of the language the game is likely in come beside the WebAssembly.
  fetchTexts(guessLanguage((key) => storage.read(key), MENU_LANGUAGE_KEY)).catch(() => {});
  const module = (await createRisveglio({ locateFile: () => wasmUrl })) as Module;
  const page = pageHost(storage);
  const saved = module.savedLanguage(page);
  screens.language = saved || 'ITA';
  // With no saved game the title menu comes up in the language it was left in (see pull).
  await installTexts(module, saved || (storage.read(MENU_LANGUAGE_KEY) === 'ENG' ? 'ENG' : 'ITA'));
  const texts = (language: Language) => installTexts(module, language).then(() => true, (error: unknown) => {
    console.warn('Risveglio: no texts of the other language:', error);
    return false;
  });
  // The game is read from the storage only once this tab has it, after any other saved it.
  await tabs.claim((takeOver) => notices.ask('elsewhere', 'elsewhere', 'playHere', takeOver));
  const game = new module.Game(page);
  running = game;
  const music = new Music();
  const stage = new Stage(root, { 0: titleLayout, 1: gameLayout }, (audio) => {
    music.follow(audio.track ?? '', audio.playing ?? false);
    document.body.dataset.track = audio.track;
    document.body.dataset.playing = String(audio.playing);
  }, JSON.parse(game.ranges()) as Ranges);
  const seen = { achievements: 0, leaderboard: 0 };
  const achievements = () => JSON.parse(game.achievements()) as Achievements;
  const journal = () => JSON.parse(game.journal()) as JournalData | null;
  const names: Names = {
    decision: (code) => decisionCaption(stage, code) ?? (code === 'AMINF' ? say('influencer') : code === 'AMPOL' ? say('politician') : code),
    achievement: (key) => achievementName(achievements().achievements.find((a) => a.key === key)?.constant ?? key, screens.language),
  };
  // A new game of the same player from the end of this one: the title menu's own buttons.
  const again = (data: JournalData) => watchdog.run(() => {
    game.press('GameManager.Menu', '');
    pull();
    game.press('InizioPartita.NuovoGioco', '');
    game.press('InizioPartita.AvanzamentoAMenu', String(data.sex));
    game.press(data.difficulty === 2 ? 'InizioPartita.NuovoGiocoDifficile' : 'InizioPartita.NuovoGiocoFacile', '');
    pull();
  });

  const setSpeed = (speed: number) => {
    game.setSpeed(speed);
    stage.speed = game.speed();
    storage.write(SPEED_KEY, String(speed));
    for (const el of root.querySelectorAll<HTMLElement>('.speed-value')) {
      el.textContent = `×${speed}`;
      nameControl(el.closest('[data-page="speed"]')!);
    }
  };

  // The host's own records (the object -1) are the page's; the others go to the stage.
  let redrawn = false, spoken = false;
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
        if (record[2] > seen.leaderboard) screens.leaderboard(achievements());
        seen.leaderboard = record[2];
        break;
      case 'quit':
        if (record[2]) screens.goodbye();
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
    // The page's own controls in a new scene, and their captions in a new language.
    if (redrawn) setSpeed(game.speed());
    if (redrawn || spoken) {
      nameAll(root, screens.language);
      showEndedSave(root, readEnding(storage.read(ENDED_KEY)), screens.language);
    }
    const title = redrawn && document.body.dataset.scene === '0';
    redrawn = spoken = false;
    // The menu's language, picked before any game was saved, is kept for the next visit: the
    // page presses the menu's own language button for it.
    const chosen = title ? storage.read(MENU_LANGUAGE_KEY) : null;
    if (chosen && chosen !== screens.language && root.querySelector<HTMLElement>('[data-node="InizioPartita.btn_Continua"]')?.hidden) {
      game.press('InizioPartita.Lingua', '');
      pull();
    }
    return records.some((record) => record[1] !== 'rotation');
  };

  const fit = () => game.setAspect(root.clientWidth / Math.max(1, root.clientHeight));
  addEventListener('resize', fit);
  fit();

  let switching = false;
  root.addEventListener('click', (event) => watchdog.run(() => {
    const target = (event.target as Element).closest<HTMLElement>('[data-press],[data-page]');
    if (!target || (target as HTMLButtonElement).disabled) return;
    // The language button waits for the other language's texts, and is pressed once they are
    // in; when they cannot be had, the player is told and the language stays.
    if (target.dataset.press === 'InizioPartita.Lingua' && !module.hasTexts(otherLanguage(screens.language))) {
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
      setSpeed(SPEEDS[(SPEEDS.indexOf(game.speed()) + 1) % SPEEDS.length]);
    } else if (target.dataset.page === 'achievements') {
      screens.achievements(achievements());
    } else if (target.dataset.page === 'export') {
      notices.tell(exportSave(game, page.today));
    } else if (target.dataset.page === 'import') {
      importSave(game, texts, (news) => watchdog.run(() => {
        pull();
        notices.tell(news);
      }));
    } else if (target.dataset.page === 'journal') {
      const data = journal();
      if (data) screens.journal(data, names);
    } else if (target.dataset.press === 'InizioPartita.NuovoGioco' && !root.querySelector<HTMLElement>('[data-node="InizioPartita.btn_Continua"]')?.hidden && !target.dataset.asked) {
      // A new game over a saved one would delete it: the page asks first.
      screens.ask('newOverSave', 'yesNew', 'keepSave', () => {
        target.dataset.asked = 'true';
        target.click();
        delete target.dataset.asked;
      });
    } else if (target.dataset.press) {
      // A new game clears the save, and with it the ended game the title spoke of.
      if (NEW_GAME.includes(target.dataset.press)) storage.write(ENDED_KEY, '');
      const answer = game.press(target.dataset.press, target.dataset.arg ?? '');
      if (answer) console.warn(answer);
    }
    const before = seen.leaderboard;
    pull();
    if (target.dataset.press === 'InizioPartita.Lingua') storage.write(MENU_LANGUAGE_KEY, screens.language);
    // Signed out, the leaderboard's press only signs in: the page presses it once more, and says so.
    if (target.dataset.press === 'AchievementManagement.ShowLeaderBoard' && seen.leaderboard === before) {
      game.press(target.dataset.press, '');
      pull();
      if (seen.leaderboard > before) toast(say('signedIn'), 'info');
    }
  }));
  // The end menu says how the game ended, and tells its story under its ways out.
  root.addEventListener('risveglio-ended', (event) => watchdog.run(() => {
    const data = journal();
    const menu = event.target as HTMLElement;
    if (!data) return;
    const ending = endingOf(menu, data.day);
    tellEnding(ending, screens.language);
    storage.write(ENDED_KEY, JSON.stringify(ending));
    menu.querySelector('.game-story')?.remove();
    menu.append(gameStory(data, names, screens.language, () => again(data)));
  }));
  root.addEventListener('input', (event) => watchdog.run(() => {
    const input = event.target as HTMLInputElement;
    if (!input.dataset.slide) return;
    game.slide(input.dataset.slide, Number(input.value));
    pull();
  }));

  // The intro plays out at once: its ticks run ahead, as fast as the game can run them.
  const skipIntro = () => {
    if (!root.querySelector('[data-node="InizioPartita.Intro"]:not([hidden])')) return false;
    const speed = game.speed();
    game.setSpeed(8);
    for (let step = 0; step < 20 && document.body.dataset.scene === '0'; step++) {
      game.advance(250);
      pull();
    }
    game.setSpeed(speed);
    return true;
  };
  root.addEventListener('pointerdown', (event) => watchdog.run(() => {
    if ((event.target as Element).closest('[data-node="InizioPartita.Intro"]')) skipIntro();
  }));
  listenToKeys(root, layers, () => {
    let skipped = false;
    watchdog.run(() => (skipped = skipIntro()));
    return skipped;
  });

  game.setSpeed(Number(storage.read(SPEED_KEY)) || 1);
  pull();
  FOUND[game.saveFound()]?.(notices);
  // Saved whenever the page may go away: hidden (another app, another tab) or closed. Even
  // after the loop stopped, what the core holds is the game's latest.
  document.addEventListener('visibilitychange', () => document.visibilityState === 'hidden' && keep());
  addEventListener('pagehide', keep);
  keepStorage();
  const step: Step = (elapsed) => {
    game.advance(elapsed);
    return !pull() && stage.clockStopped;
  };
  keepTime(watchdog, step);
  document.body.dataset.ready = 'true';
  root.removeAttribute('aria-busy');
  performance.mark('risveglio-interactive');
  // A later visit keeps the other language for offline play (the first has no service worker yet).
  keepOtherLanguage(() => screens.language);
  // Tools (the end-to-end tests, a tester's console) reach the game with ?debug, and run its
  // clock ahead with risveglio.tick(ms): a test waits for game days, not for seconds.
  if (debug) Object.assign(window, { risveglio: { game, stage, music, tick: tickOnDemand(watchdog, step) } });

  if (import.meta.env.PROD && 'serviceWorker' in navigator) offerUpdates(document.getElementById('frame')!, say);
}

start().catch((error) => watchdog.stop(error));
