// The WebAssembly core's and the bridge's work for one page frame, timed frame by frame under
// Node (a browser page's clock is too coarse for microseconds): the ticks a frame runs, the
// frame's records taken as text and parsed, as the page does before it applies them. The game
// is the page's: a new game from the title menu, paused, then running at x1 and x4.
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { loadCore } from './core.mjs';

const here = import.meta.dirname;
export const wasmDir = resolve(
  process.env.RISVEGLIO_WASM_DIR ?? join(here, '../../build/web/web/bridge'),
);
const FRAME_MS = 1000 / 60;

async function newGame() {
  const module = await loadCore(readFileSync(join(wasmDir, 'risveglio.wasm')));
  // The game's texts, as the page installs them before the game starts (src/text/texts.ts).
  const refused = module.installTexts('ITA', readFileSync(join(wasmDir, 'testi-ITA.bin')));
  if (refused) throw new Error(`testi-ITA.bin: ${refused}`);
  const store = new Map();
  const game = new module.Game({
    read: (key) => store.get(key) ?? null,
    write: (key, text) => (store.set(key, text), true),
    seed: 3,
    today: '2026-12-24',
  });
  const frame = () => {
    game.advance(FRAME_MS);
    return JSON.parse(game.takeFrame());
  };
  frame();
  for (const [control, arg] of [
    ['InizioPartita.NuovoGioco', ''],
    ['InizioPartita.AvanzamentoAMenu', '5'],
    ['InizioPartita.NuovoGiocoFacile', ''],
  ]) {
    game.press(control, arg);
    frame();
  }
  // The event windows, by id, and the choice that closes each.
  const windows = new Map();
  const answer = (records) => {
    for (const r of records) {
      if (r[1] === 'new' && r[2] === 'Eventi.Evento') windows.set(r[0], 'Eventi.Scelta1');
      if (r[1] === 'new' && r[2] === 'Eventi.EventoSingolo') windows.set(r[0], 'Eventi.SceltaSola');
      if (r[1] === 'active' && r[2] && windows.has(r[0])) game.press(windows.get(r[0]), '');
    }
  };
  for (let i = 0; i < 6000; i++) {
    const records = frame();
    answer(records);
    if (records.some((r) => r[0] === -1 && r[1] === 'scene' && r[2] === 1)) break;
  }
  return { game, frame, answer };
}

// Microseconds of each of `count` frames, sorted; what a frame reports is answered untimed.
function time(frame, answer, count) {
  const spans = [];
  for (let i = 0; i < count; i++) {
    const start = process.hrtime.bigint();
    const records = frame();
    spans.push(Number(process.hrtime.bigint() - start) / 1000);
    answer(records);
  }
  return spans.sort((a, b) => a - b);
}

export async function bridgeCost(frames = 3600) {
  const { game, frame, answer } = await newGame();
  game.press('Eventi.PausaStart', '');
  time(frame, answer, 600); // warm
  const paused = time(frame, answer, frames);
  game.press('Eventi.PausaStart', '');
  const running = time(frame, answer, frames);
  game.setSpeed(4);
  const fast = time(frame, answer, frames);
  return { paused, 'running x1': running, 'running x4': fast };
}
