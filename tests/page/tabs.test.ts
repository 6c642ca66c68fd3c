// One tab plays at a time: the tabs' protocol over Web Locks and a channel between the tabs
// (Node's own BroadcastChannel; the locks a stand-in that keeps the browser's rules for one
// lock: ifAvailable, steal, abort, and release when the holder's promise settles).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { type Locks, OneTab } from '../../web/src/host/tabs';

interface Ask {
  tab: number;
  granted: (lock: Lock | null) => Promise<void> | undefined;
  done: (value: unknown) => void;
  refused: (error: DOMException) => void;
}

class Browser {
  private holder: Ask | null = null;
  private readonly queue: Ask[] = [];
  private readonly channels: BroadcastChannel[] = [];

  // A tab of this browser, with its own channel to the others.
  tab(tab: number, yielding: () => Promise<void>, lost: () => void, answers = true): OneTab {
    const channel = new BroadcastChannel('tabs');
    this.channels.push(channel);
    return new OneTab(yielding, lost, this.locks(tab), answers ? channel : null);
  }

  held(): number | undefined {
    return this.holder?.tab;
  }

  // The tab closes: its lock and its requests go.
  close(tab: number): void {
    this.queue.splice(0, this.queue.length, ...this.queue.filter((ask) => ask.tab !== tab));
    if (this.holder?.tab === tab) this.next();
  }

  end(): void {
    for (const channel of this.channels) channel.close();
  }

  private locks(tab: number): Locks {
    return {
      request: (_name, options, granted) =>
        new Promise((done, refused) => {
          const ask = { tab, granted, done, refused };
          if (options.steal) {
            this.holder?.refused(new DOMException('stolen', 'AbortError'));
            this.grant(ask);
          } else if (!this.holder) this.grant(ask);
          else if (options.ifAvailable) done(granted(null));
          else {
            this.queue.push(ask);
            options.signal?.addEventListener('abort', () => {
              this.queue.splice(this.queue.indexOf(ask), 1);
              refused(new DOMException('aborted', 'AbortError'));
            });
          }
        }),
    };
  }

  private grant(ask: Ask): void {
    this.holder = ask;
    void Promise.resolve(ask.granted({ name: 'lock', mode: 'exclusive' })).then((value) => {
      if (this.holder === ask) this.next();
      ask.done(value);
    });
  }

  private next(): void {
    this.holder = null;
    const ask = this.queue.shift();
    if (ask) this.grant(ask);
  }
}

const settled = () => new Promise((done) => setTimeout(done, 20));

test('the first tab plays at once; the next asks, and plays once the first closes', async () => {
  const browser = new Browser();
  const said: string[] = [];
  await browser
    .tab(
      1,
      async () => {},
      () => said.push('1 lost'),
    )
    .claim(() => said.push('1 asks'));
  assert.equal(browser.held(), 1);
  const second = browser.tab(
    2,
    async () => {},
    () => said.push('2 lost'),
  );
  const claimed = second.claim(() => said.push('2 asks'));
  await settled();
  assert.equal(browser.held(), 1);
  browser.close(1);
  await claimed;
  assert.equal(browser.held(), 2);
  assert.deepEqual(said, ['2 asks']);
  browser.end();
});

test('a tab taking the game over waits for the holder to save, then plays', async () => {
  const browser = new Browser();
  const said: string[] = [];
  const save = async () => {
    said.push('1 saves');
    await settled();
    said.push('1 saved');
  };
  await browser.tab(1, save, () => said.push('1 lost')).claim(() => {});
  await browser
    .tab(
      2,
      async () => {},
      () => said.push('2 lost'),
    )
    .claim((takeOver) => {
      said.push('2 takes over');
      takeOver();
    });
  assert.equal(browser.held(), 2);
  assert.deepEqual(said, ['2 takes over', '1 saves', '1 saved', '1 lost']);
  browser.end();
});

test('a holder that does not answer has the game taken from it after two seconds', async (t) => {
  t.mock.timers.enable({ apis: ['setTimeout'] });
  const browser = new Browser();
  const said: string[] = [];
  await browser
    .tab(
      1,
      async () => {},
      () => said.push('1 lost'),
      false,
    )
    .claim(() => {});
  const claimed = browser
    .tab(
      2,
      async () => {},
      () => said.push('2 lost'),
    )
    .claim((takeOver) => {
      takeOver();
    });
  await new Promise(setImmediate);
  t.mock.timers.tick(1999);
  await new Promise(setImmediate);
  assert.equal(browser.held(), 1);
  t.mock.timers.tick(1);
  await claimed;
  assert.equal(browser.held(), 2);
  await new Promise(setImmediate);
  assert.deepEqual(said, ['1 lost']);
  browser.end();
});

test('without Web Locks every tab plays', async () => {
  const asked: string[] = [];
  await new OneTab(
    async () => {},
    () => {},
    null,
    null,
  ).claim(() => asked.push('asked'));
  assert.deepEqual(asked, []);
});
