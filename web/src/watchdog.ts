// Keeps the page alive through failures: a frame or a handler that throws is logged and the
// game goes on. A failure it cannot go on from (the WebAssembly core trapped, so its state is
// not to be trusted, or every frame failing for a second) stops the loop and calls `fatal`.

const FAILING_FRAMES = 60;

export class Watchdog {
  private failures = 0;
  stopped = false;

  constructor(private readonly fatal: (error: unknown) => void) {}

  run(work: () => void): void {
    if (this.stopped) return;
    try {
      work();
      this.failures = 0;
    } catch (error) {
      if (this.failures === 0) console.error('Risveglio: a frame failed, the game goes on:', error);
      if (error instanceof WebAssembly.RuntimeError || ++this.failures >= FAILING_FRAMES) this.stop(error);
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
}
