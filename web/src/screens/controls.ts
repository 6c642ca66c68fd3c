// Small builders shared by the two scenes' layouts.

import { art } from '../art/index';
import { h, slot } from '../render/dom';
import type { ControlName } from '../generated/contract';

export function icon(name: string, cls = 'pic'): HTMLElement {
  const el = h('span', { class: cls });
  const drawn = art(name);
  if (drawn) el.append(drawn);
  return el;
}

// A control of the scene that no object of the scene stands for (the event window's choices,
// the decisions): a plain button calling it.
export function pressButton(
  control: ControlName,
  arg: string | undefined,
  cls: string,
  ...children: (Node | string)[]
): HTMLButtonElement {
  return h(
    'button',
    { type: 'button', class: `btn ${cls}`, 'data-press': control, 'data-arg': arg },
    ...children,
  );
}

// A scene object's button with a fixed icon beside its caption.
export function iconButton(iconName: string, cls = ''): () => HTMLElement {
  return () =>
    h(
      'button',
      { type: 'button', class: `btn ${cls}` },
      icon(iconName),
      h('span', { class: 'caption' }),
    );
}

// A scene label that acts as a button.
export function labelButton(cls = '', iconName?: string): () => HTMLElement {
  return () =>
    h(
      'button',
      { type: 'button', class: `btn ${cls}` },
      iconName ? icon(iconName) : '',
      h('span', { class: 'caption' }),
    );
}

// A panel or window: a box whose scene children go in after a header of controls.
export function panel(
  cls: string,
  header: HTMLElement[] = [],
  ...inside: HTMLElement[]
): () => HTMLElement {
  return () =>
    h(
      'div',
      { class: `panel ${cls}` },
      header.length ? h('div', { class: 'panel-head' }, ...header) : '',
      ...inside,
    );
}

// A panel that stands over the screen: a modal dialog, named after its scene object (names.ts).
export function dialog(build: () => HTMLElement): () => HTMLElement {
  return withRole(build, { role: 'dialog', 'aria-modal': 'true' });
}

// A part of the screen the player moves to: a named region (names.ts).
export function region(build: () => HTMLElement): () => HTMLElement {
  return withRole(build, { role: 'region' });
}

function withRole(build: () => HTMLElement, attrs: Record<string, string>): () => HTMLElement {
  return () => {
    const el = build();
    for (const [name, value] of Object.entries(attrs)) el.setAttribute(name, value);
    return el;
  };
}

export { slot };
