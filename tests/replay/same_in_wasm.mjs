// A game's record replayed natively and in the WebAssembly build (under Node) gives the same
// game: the same answer and the same world state after every game day. The native replay_days
// plays the games and replays them; the WebAssembly one replays them.
//   node same_in_wasm.mjs NATIVE_REPLAY_DAYS WASM_REPLAY_DAYS_JS
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const [native, wasm] = process.argv.slice(2);
const games = [
  { seed: 77, frames: 120000 },
  { seed: 2027, frames: 60000 },
];
const work = mkdtempSync(join(tmpdir(), 'risveglio-replay-'));
let failed = false;
try {
  for (const { seed, frames } of games) {
    const record = join(work, `${seed}.json`);
    writeFileSync(record, execFileSync(native, ['play', String(seed), String(frames)]));
    const here = execFileSync(native, [record], { encoding: 'utf8' }).split('\n');
    const there = execFileSync('node', [wasm, record], { encoding: 'utf8' }).split('\n');
    const differs = here.findIndex((line, i) => line !== there[i]);
    if (differs >= 0 || here.length !== there.length) {
      failed = true;
      const day = differs >= 0 ? differs : Math.min(here.length, there.length);
      console.error(`replay of seed ${seed}: native and WebAssembly differ ` +
        (day === 0 ? 'in the answer' : `from day ${day}`) + `:\n  ${here[day]}\n  ${there[day]}`);
    } else {
      console.log(`replay of seed ${seed}: ${here.length - 2} days the same natively and in ` +
        `WebAssembly, ${here[0]}`);
    }
  }
} finally {
  rmSync(work, { recursive: true, force: true });
}
process.exit(failed ? 1 : 0);
