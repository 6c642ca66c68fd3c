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
