// A paused game left open costs the page nothing but the turning planet, which the compositor
// moves: over 300 frames no write to the page leaves a value as it was, and no style write
// touches anything but a transform or an opacity (the budget script counts the layouts).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { browser, control, newGame, node, phone, scene, session, site } from './harness.mjs';

// Not layout: what the compositor moves by itself.
const MOVES = new Set(['transform', 'opacity', 'translate', 'rotate', 'scale']);

session();

// Every style property the page writes while `window.watching` is set, through the setters of
// CSSStyleDeclaration and its setProperty, with the value it had.
function recordStyleWrites() {
  window.styleWrites = [];
  const proto = CSSStyleDeclaration.prototype;
  const note = (style, name, value) => window.watching && window.styleWrites.push({ name, value: String(value), was: style.getPropertyValue(name) });
  const setProperty = proto.setProperty;
  proto.setProperty = function (name, value, priority) {
    note(this, name, value);
    return setProperty.call(this, name, value, priority);
  };
  for (const name of Object.getOwnPropertyNames(proto)) {
    const d = Object.getOwnPropertyDescriptor(proto, name);
    if (!d.set || name === 'cssText') continue;
    const css = name.replace(/[A-Z]/g, (c) => `-${c.toLowerCase()}`);
    Object.defineProperty(proto, name, { ...d, set(value) { note(this, css, value); d.set.call(this, value); } });
  }
}

// What the page wrote over `frames` frames: the writes that left a value as it was, and the
// style properties written.
async function watch(page, frames) {
  return page.evaluate((count) => new Promise((done) => {
    const records = [];
    const observer = new MutationObserver((list) => records.push(...list));
    observer.observe(document.documentElement, { subtree: true, attributes: true, attributeOldValue: true, childList: true, characterData: true, characterDataOldValue: true });
    window.watching = true;
    let left = count;
    const tick = () => {
      if (--left > 0) return requestAnimationFrame(tick);
      window.watching = false;
      records.push(...observer.takeRecords());
      observer.disconnect();
      // The value after a record: the old value of the next record of the same thing, or now.
      const nexts = new Map();
      const unchanged = [];
      for (let i = records.length - 1; i >= 0; i--) {
        const r = records[i];
        const what = r.type === 'attributes' ? `${r.attributeName}` : r.type;
        const key = [r.target, what];
        const found = [...nexts.keys()].find(([t, w]) => t === r.target && w === what);
        const now = found ? nexts.get(found) : r.type === 'attributes' ? r.target.getAttribute(r.attributeName) : r.target.textContent;
        if (found) nexts.delete(found);
        nexts.set(key, r.oldValue);
        const label = `${r.target.dataset?.node ?? r.target.parentElement?.dataset?.node ?? r.target.nodeName} ${what}`;
        if (r.type === 'childList') {
          const gone = [...r.removedNodes].map((n) => n.textContent).join('');
          const made = [...r.addedNodes].map((n) => n.textContent).join('');
          if (r.removedNodes.length && gone === made) unchanged.push(label);
        } else if (r.oldValue === now) {
          unchanged.push(label);
        }
      }
      done({ writes: records.length, unchanged, styles: window.styleWrites.splice(0) });
    };
    requestAnimationFrame(tick);
  }), frames);
}

test('a paused game writes nothing that changes nothing, and no style that lays the page out', async () => {
  const { context, page } = await phone(browser);
  await page.addInitScript(recordStyleWrites);
  await page.goto(`${site.url}?seed=3`);
  await scene(page, 0);
  await newGame(page);
  await page.click(control('Eventi.PausaStart'));
  await page.waitForSelector(`${node('Eventi.btn_pausa')}[data-picture="PausaSprite"]`, { timeout: 5000 });
  const { unchanged, styles } = await watch(page, 300);
  assert.deepEqual(unchanged, [], 'writes that leave the value as it was');
  assert.deepEqual(styles.filter((w) => w.value === w.was).map((w) => w.name), [], 'style writes of the value already there');
  assert.deepEqual(styles.filter((w) => !MOVES.has(w.name)).map((w) => w.name), [], 'style writes that lay the page out');
  assert.deepEqual(page.errors, []);
  await context.close();
});
