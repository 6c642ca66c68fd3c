// A storage that refuses writes: told once, with why; tried again after the last refusal; the
// recovery told once.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Retry, type StorageTrouble } from '../../web/src/host/storage_trouble';

function retrying() {
  const told: string[] = [];
  let tries = 0;
  const retry = new Retry(
    { failed: (trouble) => told.push(trouble), recovered: () => told.push('recovered') },
    () => tries++,
  );
  return { retry, told, tries: () => tries };
}

test('the player hears why the browser refused, once until it takes a write again', (t) => {
  t.mock.method(console, 'warn', () => {});
  t.mock.timers.enable({ apis: ['setTimeout'] });
  const cases: [unknown, StorageTrouble][] = [
    [new DOMException('quota', 'QuotaExceededError'), 'full'],
    [new DOMException('quota', 'NS_ERROR_DOM_QUOTA_REACHED'), 'full'],
    [new DOMException('insecure', 'SecurityError'), 'blocked'],
    [new DOMException('state', 'InvalidStateError'), 'refused'],
    [new Error('disk'), 'refused'],
  ];
  for (const [error, trouble] of cases) {
    const { retry, told } = retrying();
    retry.failed(error);
    retry.failed(new DOMException('insecure', 'SecurityError'));
    retry.gotThrough();
    retry.gotThrough();
    retry.failed(error);
    assert.deepEqual(told, [trouble, 'recovered', trouble], String(error));
  }
});

test('a write that gets through with nothing refused tells nothing', () => {
  const { retry, told } = retrying();
  retry.gotThrough();
  assert.deepEqual(told, []);
});

test('the writes are tried again five seconds after the last refusal, until one gets through', (t) => {
  t.mock.method(console, 'warn', () => {});
  t.mock.timers.enable({ apis: ['setTimeout'] });
  const { retry, tries } = retrying();
  retry.failed(new Error('disk'));
  t.mock.timers.tick(3000);
  retry.failed(new Error('disk'));
  t.mock.timers.tick(4999);
  assert.equal(tries(), 0);
  t.mock.timers.tick(1);
  assert.equal(tries(), 1);
  // The try failed too: once more.
  retry.failed(new Error('disk'));
  t.mock.timers.tick(5000);
  assert.equal(tries(), 2);
  t.mock.timers.tick(60000);
  assert.equal(tries(), 2);
});
