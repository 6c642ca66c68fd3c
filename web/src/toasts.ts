// The pop-ups as the player reads them: the game's info pop-ups and the page's own one-line
// reasons, each shown for its full time in real seconds whatever the game's speed, a few at a
// time (the rest wait their turn; a reason for the press just made never waits), in a band at the foot of the game screen that the windows
// and panels keep clear of (the band's height is the screen's --toasts). Each is read out as
// it shows.

import { announce } from './announce';
import { h } from './dom';

export type ToastKind = 'bad' | 'warn' | 'good' | 'info';

const SECONDS = 10;
const SHOWN = 3;
const waiting: [string, ToastKind][] = [];
let band: HTMLElement | null = null;
let showing = 0;

// The band of the screen now on: a new scene brings a new band, and forgets the old queue.
export function toastBand(): HTMLElement {
  const el = h('div', { class: 'toasts' });
  band = el;
  waiting.length = 0;
  showing = 0;
  new ResizeObserver(() => {
    const height = `${el.offsetHeight}px`;
    const screen = el.parentElement;
    if (screen && screen.style.getPropertyValue('--toasts') !== height) screen.style.setProperty('--toasts', height);
  }).observe(el);
  return el;
}

export function toast(text: string, kind: ToastKind): void {
  if (!text.trim() || !band) return;
  if (kind === 'info') return show(text, kind);
  waiting.push([text, kind]);
  next();
}

function next(): void {
  if (showing >= SHOWN || !waiting.length) return;
  const [text, kind] = waiting.shift()!;
  show(text, kind);
}

function show(text: string, kind: ToastKind): void {
  const here = band;
  if (!here?.isConnected) return;
  const el = h('p', { class: `toast ${kind}` }, text);
  here.append(el);
  showing++;
  announce(text);
  setTimeout(() => {
    el.remove();
    if (band !== here) return;
    showing--;
    next();
  }, SECONDS * 1000);
}
