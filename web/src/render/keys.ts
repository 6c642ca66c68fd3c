// The game by keyboard: 1, 2 and 3 answer the event window, Enter presses the single window's
// button, Space toggles the pause, Escape closes the open panel, guide or screen (never an
// event), and Tab stays inside what is open. Any of Enter, Space or Escape skips the intro.
// Each key presses the button a pointer would, so the game hears no difference.

import type { NodeName } from '../generated/contract';
import type { Layers } from './layers';

function press(el: HTMLElement | null | undefined): boolean {
  if (!el || (el as HTMLButtonElement).disabled || el.closest('[hidden],[inert]')) return false;
  el.click();
  return true;
}

export function listenToKeys(app: HTMLElement, layers: Layers, skipIntro: () => boolean): void {
  const inTop = (selector: string) => layers.top()?.el.querySelector<HTMLElement>(selector);
  const handle = (event: KeyboardEvent): boolean => {
    if (event.ctrlKey || event.metaKey || event.altKey) return false;
    const top = layers.top();
    const node = top?.el.dataset.node as NodeName | undefined;
    if (event.key === 'Tab') {
      layers.wrapTab(event);
      return false;
    }
    if (node === 'InizioPartita.Intro' && ['Enter', ' ', 'Escape'].includes(event.key))
      return skipIntro();
    if (node === 'Eventi.Evento' && ['1', '2', '3'].includes(event.key))
      return press(inTop(`[data-press="Eventi.Scelta${event.key}"]`));
    if (node === 'Eventi.EventoSingolo' && event.key === 'Enter')
      return press(inTop('[data-press="Eventi.SceltaSola"]'));
    if (event.key === 'Escape')
      return press(
        top?.el.querySelector<HTMLElement>(
          ':scope > .panel-head .close, :scope > .close, :scope [data-escape]',
        ),
      );
    // The pause belongs to the game screen with no window over it.
    if (event.key === ' ' && (!top || top.kind !== 'modal'))
      return press(app.querySelector<HTMLElement>('[data-press="Eventi.PausaStart"]'));
    return false;
  };
  let swallowed: string | null = null;
  document.addEventListener('keydown', (event) => {
    if (event.repeat && event.key === ' ') {
      event.preventDefault();
      return;
    }
    if (handle(event)) {
      event.preventDefault();
      swallowed = event.key;
    }
  });
  // A key that pressed a button must not press the focused one too when it is let go.
  document.addEventListener('keyup', (event) => {
    if (event.key !== swallowed) return;
    swallowed = null;
    event.preventDefault();
  });
}
