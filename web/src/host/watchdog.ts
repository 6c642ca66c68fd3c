// Keeps the page alive through failures: a frame or a handler that throws is logged and the
// game goes on. A failure it cannot go on from (the WebAssembly core trapped, so its state is
// not to be trusted, or more than half of the last 60 frames failing, good ones between them
// or not) stops the loop and calls `fatal`.

const WINDOW = 60;

export class Watchdog {
  // The outcome of the last WINDOW runs, true for a failure, oldest first.
  private readonly recent: boolean[] = [];
  private failures = 0;
  stopped = false;

  constructor(private readonly fatal: (error: unknown) => void) {}

  // The work's result; undefined when it failed or the loop is stopped.
  run<T>(work: () => T): T | undefined {
    if (this.stopped) return undefined;
    try {
      const result = work();
      this.count(false);
      return result;
    } catch (error) {
      // The first of a run of failures is logged.
      if (!this.recent.at(-1)) console.error('Risveglio: a frame failed, the game goes on:', error);
      this.count(true);
      if (error instanceof WebAssembly.RuntimeError || this.failures > WINDOW / 2) this.stop(error);
      return undefined;
    }
  }

  // Stops the loop for good, nothing having failed (the game went to another tab).
  halt(): void {
    this.stopped = true;
  }

  stop(error: unknown): void {
    if (this.stopped) return;
    this.stopped = true;
    console.error('Risveglio: the game cannot go on:', error);
    this.fatal(error);
  }

  private count(failed: boolean): void {
    this.recent.push(failed);
    if (failed) this.failures++;
    if (this.recent.length > WINDOW && this.recent.shift()) this.failures--;
  }
}
