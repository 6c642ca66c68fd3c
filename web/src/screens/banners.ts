// A short banner at the top of the game screen for what the player earned: an achievement
// unlocked, a trait gained. It shows for a few seconds, is read out, and covers nothing the
// player presses (taps go through it).

import { announce } from '../render/announce';
import { h } from '../render/dom';

const SECONDS = 4;

export function banner(screen: Element | null, text: string): void {
  if (!screen) return;
  const el = h('p', { class: 'banner' }, text);
  const band =
    screen.querySelector('.banners') ?? screen.appendChild(h('div', { class: 'banners' }));
  band.append(el);
  announce(text);
  setTimeout(() => el.remove(), SECONDS * 1000);
}
