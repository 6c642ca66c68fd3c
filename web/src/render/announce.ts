// What a screen reader hears without moving focus: news, politely (a new event's title and
// text, each pop-up), and the end of the game, at once. The two regions sit beside the game
// and the page's screens, so nothing open ever makes them inert.

import { h } from './dom';

// The last few lines stay in a region, so a reader that comes late still finds them.
const KEPT = 3;

function region(urgent: boolean): HTMLElement {
  const live = urgent ? 'assertive' : 'polite';
  const frame = document.getElementById('frame')!;
  const found = frame.querySelector<HTMLElement>(`:scope > [data-live="${live}"]`);
  if (found) return found;
  const el = h('div', {
    class: 'visually-hidden',
    role: urgent ? 'alert' : 'log',
    'aria-live': live,
    'data-live': live,
  });
  frame.append(el);
  return el;
}

export function announce(text: string, urgent = false): void {
  const line = text.trim();
  if (!line) return;
  const el = region(urgent);
  el.append(h('p', {}, line));
  while (el.childElementCount > KEPT) el.firstElementChild!.remove();
}

// A window's title and text, once the frame that opened or refilled it has written them all.
const pending = new Set<HTMLElement>();
export function announceWindow(el: HTMLElement): void {
  if (pending.has(el)) return;
  pending.add(el);
  queueMicrotask(() => {
    pending.delete(el);
    if (el.hidden) return;
    const part = (cls: string) => el.querySelector(cls)?.textContent ?? '';
    announce(`${part('.window-title')}. ${part('.window-text')}`);
  });
}
