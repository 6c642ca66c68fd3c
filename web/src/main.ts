// The page: loads the game core, runs it on the display's clock, draws it, plays its music,
// and stands in for the phone's services. Its parts (page/) are put together here.

import type { Game } from './host/bridge';
import { keepTime } from './host/clock';
import { tickOnDemand } from './host/pace';
import { followShortcut } from './host/shortcuts';
import { offerUpdates } from './host/update';
import { Music } from './audio/music';
import { Stage } from './render/stage';
import { gameLayout } from './screens/layout_game';
import { titleLayout } from './screens/layout_title';
import { keepOtherLanguage } from './text/texts';
import type { Word } from './text/words';
import { Frame } from './page/frame';
import { Keeper } from './page/keeper';
import { listenToPlayer } from './page/presses';
import { Service } from './page/service';
import { type Session, openSession } from './page/session';
import { Shell } from './page/shell';
import { Speed } from './page/speed';
import { Story } from './page/story';
import './style.css';

// What the player is told of the saved game the page started from.
const FOUND: Partial<Record<ReturnType<Game['saveFound']>, Word>> = {
  previous: 'previousSave',
  unreadable: 'unreadableSave',
  dropped: 'droppedSave',
};
const debug = new URLSearchParams(location.search).has('debug');

async function play(shell: Shell, keeper: Keeper): Promise<void> {
  const session = await openSession(shell, keeper);
  const { game } = session;
  const { root } = shell;
  const { watchdog, storage } = keeper;
  const music = new Music();
  const stage = new Stage(root, { 0: titleLayout, 1: gameLayout }, (audio) => {
    music.follow(audio.track ?? '', audio.playing ?? false);
    document.body.dataset.track = audio.track;
    document.body.dataset.playing = String(audio.playing);
  });
  const speed = new Speed(session, stage, storage, root);
  const service = new Service(session, shell, storage);
  const story = new Story(session, shell, storage, stage);
  const frame = new Frame(session, shell, stage, storage, speed, service, debug);

  const fit = () => game.setAspect(root.clientWidth / Math.max(1, root.clientHeight));
  addEventListener('resize', fit);
  fit();
  listenToPlayer(session, { shell, watchdog, storage, frame, speed, story, service });
  story.listenToEndings(watchdog, service, frame.pull);

  speed.restore();
  frame.pull();
  tellWhatWasFound(session, shell, keeper);
  keeper.saveOnLeaving();
  keepTime(watchdog, frame.step);
  document.body.dataset.ready = 'true';
  root.removeAttribute('aria-busy');
  followShortcut(root);
  performance.mark('risveglio-interactive');
  // A later visit keeps the other language for offline play (the first has no service worker yet).
  keepOtherLanguage(() => shell.screens.language);
  // Tools (the end-to-end tests, a tester's console) reach the game with ?debug, and run its
  // clock ahead with risveglio.tick(ms): a test waits for game days, not for seconds.
  if (debug)
    Object.assign(window, {
      risveglio: { game, stage, music, tick: tickOnDemand(watchdog, frame.step) },
    });
  service.connect(watchdog);
  if (import.meta.env.PROD && 'serviceWorker' in navigator) offerUpdates(shell.frame, shell.say);
}

// What the page found of a saved game, and how safely it keeps one.
function tellWhatWasFound(session: Session, { notices }: Shell, { storage }: Keeper): void {
  const found = session.game.saveFound();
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
}

function start(): void {
  const shell = new Shell();
  const keeper = new Keeper(shell.notices);
  play(shell, keeper).catch((error: unknown) => keeper.watchdog.stop(error));
}

start();
