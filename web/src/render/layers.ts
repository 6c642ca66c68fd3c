// What the player can reach: only what is on top and visible. The open layers (sliding panels,
// the insets inside them, the game's windows and sheets, the title's overlays, the page's own
// screens) are found from the page itself after each change; everything beside the top layer
// is made inert, a closed panel always is, and focus moves into a layer when it opens and back
// to where it was when it closes. Nothing is written when nothing changed.

export type LayerKind = 'panel' | 'inset' | 'modal';

export interface Layer {
  el: HTMLElement;
  kind: LayerKind;
}

interface Opened extends Layer {
  returnTo: HTMLElement | null;
}

const FOCUSABLE =
  'button:not([disabled]), input:not([disabled]), [href], [tabindex]:not([tabindex="-1"])';
// The panels' sliding: off screen unless their animator says they are out.
const PANELS = '.panels > .panel.side';
const OPEN_PANEL = '[data-on-click="true"]';

function shown(el: Element): boolean {
  return !(el as HTMLElement).hidden && !el.closest('[hidden]');
}

// The open layers, bottom first.
export function openLayers(app: HTMLElement, screens: HTMLElement): Layer[] {
  const layers: Layer[] = [];
  for (const panel of app.querySelectorAll<HTMLElement>(`${PANELS}${OPEN_PANEL}`)) {
    layers.push({ el: panel, kind: 'panel' });
    for (const inset of panel.querySelectorAll<HTMLElement>('.inset'))
      if (shown(inset)) layers.push({ el: inset, kind: 'inset' });
  }
  for (const el of app.querySelectorAll<HTMLElement>('.windows > *, [data-slot="overlays"] > *'))
    if (shown(el)) layers.push({ el, kind: 'modal' });
  for (const el of screens.children) layers.push({ el: el as HTMLElement, kind: 'modal' });
  return layers;
}

export function focusables(el: HTMLElement): HTMLElement[] {
  return [...el.querySelectorAll<HTMLElement>(FOCUSABLE)].filter(
    (e) => shown(e) && !e.closest('[inert]'),
  );
}

// Where focus goes in a layer that opens: the first answer of a window, else its first control,
// else the layer itself.
function entry(el: HTMLElement): HTMLElement {
  const first =
    el.querySelector<HTMLElement>('[data-autofocus]:not([disabled])') ??
    focusables(el).find((e) => e.matches('.answer')) ??
    focusables(el)[0];
  if (first) return first;
  if (!el.hasAttribute('tabindex')) el.setAttribute('tabindex', '-1');
  return el;
}

export class Layers {
  private stack: Opened[] = [];
  private inert = new Set<Element>();
  // The last control to take focus: a control that hides itself as it opens a layer (a panel's
  // tab) has already lost focus when the layer is seen open.
  private lastFocused: HTMLElement | null = null;

  constructor(
    private readonly app: HTMLElement,
    private readonly screens: HTMLElement,
  ) {
    // Two observers: one target watched twice by the same observer keeps only the last options.
    document.addEventListener('focusin', (event) => {
      if (event.target instanceof HTMLElement) this.lastFocused = event.target;
    });
    const refresh = () => this.refresh();
    new MutationObserver(refresh).observe(app, {
      subtree: true,
      attributes: true,
      attributeFilter: ['hidden', 'data-on-click'],
    });
    const added = new MutationObserver(refresh);
    added.observe(app, { childList: true });
    added.observe(screens, { childList: true });
  }

  top(): Layer | undefined {
    return this.stack.at(-1);
  }

  refresh(): void {
    const layers = openLayers(this.app, this.screens);
    // Layers that closed give focus back to where it was before them.
    let returnTo: HTMLElement | null = null;
    let closed = false;
    while (this.stack.length && !layers.some((l) => l.el === this.stack.at(-1)!.el)) {
      returnTo = this.stack.pop()!.returnTo;
      closed = true;
    }
    // Drop any layer still listed below a closed one (a panel closed under a window).
    this.stack = this.stack.filter((o) => layers.some((l) => l.el === o.el));
    let opened: HTMLElement | null = null;
    for (const layer of layers) {
      if (this.stack.some((o) => o.el === layer.el)) continue;
      // A window that follows another in the same moment returns where the first would have.
      const from = closed ? returnTo : this.lastFocused;
      this.stack.push({ ...layer, returnTo: from && !layer.el.contains(from) ? from : null });
      opened = layer.el;
    }
    this.applyInert();
    if (opened) entry(this.stack.at(-1)!.el).focus({ preventScroll: true });
    else if (closed) this.restore(returnTo);
  }

  private restore(to: HTMLElement | null): void {
    const top = this.top()?.el ?? this.app;
    if (to && to.isConnected && shown(to) && !to.closest('[inert]') && top.contains(to)) {
      to.focus({ preventScroll: true });
      return;
    }
    const active = document.activeElement as HTMLElement | null;
    if (
      active &&
      active !== document.body &&
      top.contains(active) &&
      shown(active) &&
      !active.closest('[inert]')
    )
      return;
    if (this.top()) entry(this.top()!.el).focus({ preventScroll: true });
    else active?.blur();
  }

  private applyInert(): void {
    const want = new Set<Element>(this.app.querySelectorAll(`${PANELS}:not(${OPEN_PANEL})`));
    const top = this.top();
    if (top) {
      // Everything beside the path from the top layer up to the game or the page's screens, but
      // what stays reachable with it: the top bar beside a panel, the panel's own head beside an
      // inset; and the game under a screen of the page. What the page says (notices, news) is
      // outside both and never inert.
      for (
        let el: HTMLElement = top.el;
        el !== this.app && el !== this.screens && el.parentElement;
        el = el.parentElement
      )
        for (const sibling of el.parentElement.children)
          if (sibling !== el && !this.keeps(top, sibling)) want.add(sibling);
      if (this.screens.contains(top.el)) want.add(this.app);
    }
    for (const el of this.inert) if (!want.has(el)) el.removeAttribute('inert');
    for (const el of want)
      if (!this.inert.has(el) || !el.hasAttribute('inert')) el.setAttribute('inert', '');
    this.inert = want;
  }

  private keeps(top: Layer, el: Element): boolean {
    // The page's heading, where a screen reader starts from, holds nothing to press.
    if (el.matches('h1')) return true;
    if (top.kind === 'panel') return el.matches('.topbar');
    if (top.kind === 'inset') return el.matches('.topbar, .panel-head');
    return false;
  }

  // Tab and shift-Tab stay inside the top layer.
  wrapTab(event: KeyboardEvent): void {
    const top = this.top();
    if (!top) return;
    const inside = focusables(top.el);
    if (!inside.length) {
      event.preventDefault();
      return;
    }
    const at = inside.indexOf(document.activeElement as HTMLElement);
    const next = event.shiftKey
      ? at <= 0
        ? inside.length - 1
        : at - 1
      : at === -1 || at === inside.length - 1
        ? 0
        : at + 1;
    event.preventDefault();
    inside[next]?.focus({ preventScroll: true });
  }
}
