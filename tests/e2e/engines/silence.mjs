// The browsers' sound output during the tests: a PulseAudio server of the tests' own whose only
// output is a null sink, running at the pace of a real sound card. Firefox's audio contexts
// never start on a machine without a sound device; with it every engine plays the same on any
// machine, and the tests are never heard. Stopped when the test process ends.
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { atExit, installed } from './tools.mjs';

let started;

// The environment a browser needs to play into the null sink.
export function silentOutput() {
  started ??= start();
  return started;
}

async function start() {
  const pulseaudio = installed('pulseaudio', 'PulseAudio (Debian package pulseaudio)');
  const home = mkdtempSync(join(tmpdir(), 'risveglio-sound-'));
  const socket = join(home, 'socket');
  const server = spawn(pulseaudio, [
    '--daemonize=no', '--use-pid-file=no', '--exit-idle-time=-1', '-n',
    '-L', 'module-null-sink', '-L', `module-native-protocol-unix socket=${socket} auth-anonymous=1`,
  ], { env: { ...process.env, HOME: home, XDG_RUNTIME_DIR: home, XDG_CONFIG_HOME: home }, stdio: 'ignore' });
  let ended = false;
  server.on('exit', () => (ended = true));
  server.unref();
  atExit(() => {
    if (!ended) server.kill();
    rmSync(home, { recursive: true, force: true });
  });
  for (const end = Date.now() + 10000; !existsSync(socket); ) {
    if (ended || Date.now() > end) throw new Error('PulseAudio did not start its null sink');
    await new Promise((next) => setTimeout(next, 20));
  }
  return { PULSE_SERVER: `unix:${socket}` };
}
