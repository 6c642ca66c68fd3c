// The offline app, and a new version of it: once a newer build has been downloaded and has
// taken over, the page offers to reload into it, rather than leaving it for a later visit.

import { h } from '../render/dom';
import type { Word } from '../text/words';

export function offerUpdates(frame: HTMLElement, say: (word: Word) => string): void {
  // A first visit installs the app: there is nothing newer to offer then.
  const hadVersion = Boolean(navigator.serviceWorker.controller);
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (!hadVersion || frame.querySelector('.update-offer')) return;
    const reload = h('button', { type: 'button', class: 'btn pill primary' }, say('reload'));
    const later = h(
      'button',
      { type: 'button', class: 'btn round close', 'aria-label': say('close') },
      '✕',
    );
    const offer = h(
      'div',
      { class: 'update-offer', role: 'status' },
      h('span', {}, say('newVersion')),
      reload,
      later,
    );
    reload.addEventListener('click', () => location.reload());
    later.addEventListener('click', () => offer.remove());
    frame.append(offer);
  });
  void navigator.serviceWorker.register('./sw.js');
}
