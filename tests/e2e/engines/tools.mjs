// What the engines' drivers share: finding a browser Debian installed, and Playwright's key
// names ("Shift+Tab", "Enter", "a").
import { execFileSync } from 'node:child_process';

// The path of a program on PATH; a missing browser fails the run, it never skips it.
export function installed(program, name) {
  try {
    return execFileSync('sh', ['-c', `command -v ${program}`]).toString().trim();
  } catch {
    throw new Error(`${name} is not installed (no ${program} on PATH): run scripts/setup.sh`);
  }
}

export const keys = (combo) => (combo.length > 1 ? combo.split('+') : [combo]);

// Runs `stop` when the test process ends, also when it is told to stop (a test runner's
// timeout, Ctrl-C): what the tests started (a display, a driver, a sound server) never
// outlives them.
export function atExit(stop) {
  process.on('exit', stop);
}
for (const [signal, code] of [['SIGTERM', 143], ['SIGINT', 130]]) process.once(signal, () => process.exit(code));
