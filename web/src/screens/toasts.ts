// The pop-ups as the player reads them: the game's info pop-ups and the page's own one-line
// reasons, in a band at the foot of the game screen that the windows and panels keep clear of
// (the band's height is the screen's --toasts). What one press or one step of the clock asks
// for shows at once, together; a few show at a time, and newer ones make the oldest give way
// rather than wait their turn, so that the band tells what just happened at any speed. More
// than fit at once are grouped under one "+N" that opens the journal. Each is read out as it
// shows and goes after ten seconds. Once the game is over the band falls silent.

import { announce } from '../render/announce';
import { h } from '../render/dom';
import { language } from '../render/names';
import { word } from '../text/words';
import { POPUP_KINDS, type PopupKind } from '../generated/contract';

export type ToastKind = 'bad' | 'warn' | 'good' | 'info';
export type Toast = [text: string, kind: ToastKind];

// The game's kinds of pop-up, by the number its record gives; any other number shows green.
const TOAST_KINDS: Record<PopupKind, ToastKind> = { Rosso: 'bad', Giallo: 'warn', Verde: 'good' };
const byNumber = new Map(
  (Object.keys(POPUP_KINDS) as PopupKind[]).map((name) => [POPUP_KINDS[name], TOAST_KINDS[name]]),
);
export const popupKind = (kind: number): ToastKind => byNumber.get(kind as never) ?? 'good';

const SECONDS = 10;
const SHOWN = 3;

// The band of the screen now on, if it has one: a new scene brings a new band.
const band = () => document.querySelector<HTMLElement>('.toasts');

export function toastBand(): HTMLElement {
  const el = h('div', { class: 'toasts' });
  new ResizeObserver(() => {
    const height = `${el.offsetHeight}px`;
    const screen = el.parentElement;
    if (screen && screen.style.getPropertyValue('--toasts') !== height)
      screen.style.setProperty('--toasts', height);
  }).observe(el);
  return el;
}

export function toast(text: string, kind: ToastKind): void {
  toasts([[text, kind]]);
}

// Shows these together, now, and makes room for them.
export function toasts(batch: Toast[]): void {
  const here = band();
  const shown = batch.filter(([text]) => text.trim());
  if (!here || here.dataset.silent || !shown.length) return;
  const fits = shown.length > SHOWN ? shown.slice(0, SHOWN - 1) : shown;
  const els: HTMLElement[] = fits.map(([text, kind]) => h('p', { class: `toast ${kind}` }, text));
  if (fits.length < shown.length) {
    const more = `+${shown.length - fits.length} ${word('moreInJournal', language())}`;
    els.push(
      h('button', { type: 'button', class: 'btn toast more', 'data-page': 'journal' }, more),
    );
  }
  here.append(...els);
  while (here.childElementCount > SHOWN) here.firstElementChild!.remove();
  announce(shown.map(([text]) => text.replace(/\n/g, ', ')).join('. '));
  setTimeout(() => els.forEach((el) => el.remove()), SECONDS * 1000);
}

// The end screen is up: what was still showing goes, and nothing more comes.
export function silenceToasts(): void {
  const here = band();
  if (!here) return;
  here.replaceChildren();
  here.dataset.silent = 'true';
}
