// The renderer: one element per object of the loaded scene, kept up to date from the changes
// the game reports each frame. Where an object's element goes and what it looks like is the
// scene's layout (layout_title.ts, layout_game.ts); an object the layout does not know still
// shows, inside its parent, in the plain look of its kind.

import type { Frame, NodeState, Ranges, Rgba } from './bridge';
import { h } from './dom';
import { art } from './art/index';

export interface Place {
  // The slot the element goes into; by default its parent's element, else the scene's own.
  slot?: string;
  cls?: string;
  // Pressing the element calls this control, with this argument.
  press?: string;
  arg?: string;
  // A slider the player moves (else a gauge, whose range the game gives).
  input?: { min: number; max: number; step: number };
  // The element itself, with slots inside for the objects that go in it.
  build?: (state: NodeState) => HTMLElement;
  // The picture drawn while the object names none.
  icon?: string;
  // Anything beyond the plain look, after every change of the object.
  update?: (view: View, stage: Stage) => void;
}

export interface SceneLayout {
  skeleton: () => HTMLElement;
  places: Record<string, Place>;
}

export interface View {
  el: HTMLElement;
  state: NodeState;
  place: Place;
  caption?: HTMLElement;
  pictureBox?: HTMLElement;
  shownPicture?: string;
}

const WHITE = '1,1,1,1';

function css(c: Rgba): string {
  return `rgba(${Math.round(c[0] * 255)},${Math.round(c[1] * 255)},${Math.round(c[2] * 255)},${c[3]})`;
}

// A copy's objects share their template's place: "X(Clone).testo" is placed as "X.testo".
function placeName(name: string): string {
  return name.replace('(Clone)', '');
}

export class Stage {
  readonly views = new Map<number, View>();
  readonly byName = new Map<string, View>();
  readonly materials = new Map<string, Rgba>();
  private readonly animators = new Map<number, NodeState>();
  private slots = new Map<string, HTMLElement>();
  private layout: SceneLayout | null = null;
  private sceneRoot: HTMLElement | null = null;

  constructor(
    private readonly root: HTMLElement,
    private readonly layouts: Record<number, SceneLayout>,
    private readonly onAudio: (state: NodeState) => void,
    private readonly ranges: Ranges,
  ) {}

  apply(frame: Frame): void {
    const { changes } = frame;
    if (changes.full) this.reset(frame.scene);
    for (const state of changes.nodes) this.update(state);
    for (const id of changes.gone) this.remove(id);
  }

  private reset(scene: number): void {
    this.views.clear();
    this.byName.clear();
    this.materials.clear();
    this.animators.clear();
    this.slots.clear();
    this.layout = this.layouts[scene] ?? null;
    this.sceneRoot = this.layout ? this.layout.skeleton() : h('div');
    this.sceneRoot.classList.add('scene', `scene-${scene}`);
    this.registerSlots(this.sceneRoot);
    this.root.replaceChildren(this.sceneRoot);
    document.body.dataset.scene = String(scene);
  }

  private registerSlots(el: HTMLElement): void {
    if (el.dataset.slot) this.slots.set(el.dataset.slot, el);
    for (const inner of el.querySelectorAll<HTMLElement>('[data-slot]'))
      this.slots.set(inner.dataset.slot!, inner);
  }

  private update(state: NodeState): void {
    switch (state.kind) {
      case 'animator':
        return this.animate(state);
      case 'material':
        this.materials.set(state.name, state.color!);
        for (const view of this.views.values())
          if (view.state.kind === 'body') view.place.update?.(view, this);
        return;
      case 'audio':
        return this.onAudio(state);
      case 'camera':
        return;
    }
    let view = this.views.get(state.id);
    if (!view) view = this.create(state);
    const before = view.state;
    view.state = state;
    this.paint(view, before);
  }

  private create(state: NodeState): View {
    const known = this.layout?.places[placeName(state.name)];
    const place = known ?? {};
    const el = place.build ? place.build(state) : this.plain(state, place);
    el.dataset.node = state.name;
    if (place.cls) el.classList.add(...place.cls.split(' '));
    el.classList.add(`k-${state.kind}`);
    if (!known) el.classList.add('unplaced');
    if (place.press) {
      el.dataset.press = place.press;
      if (place.arg !== undefined) el.dataset.arg = place.arg;
    }
    const view: View = { el, state: { id: state.id, name: state.name, kind: state.kind }, place };
    if (state.kind === 'button' || state.kind === 'image') {
      view.pictureBox = el.querySelector<HTMLElement>('.pic') ?? el;
    }
    if (state.kind === 'button' || state.kind === 'label')
      view.caption = el.querySelector<HTMLElement>('.caption') ?? undefined;
    this.registerSlots(el);
    const parentView = state.parent !== undefined ? this.views.get(state.parent) : undefined;
    const target =
      (place.slot && this.slots.get(place.slot)) ||
      parentView?.el ||
      this.slots.get('misc') ||
      this.sceneRoot!;
    target.append(el);
    this.views.set(state.id, view);
    this.byName.set(state.name, view);
    return view;
  }

  // The plain look of a kind.
  private plain(state: NodeState, place: Place): HTMLElement {
    switch (state.kind) {
      case 'label':
        return h('div', { class: 'label' });
      case 'slider':
        if (place.input) {
          const { min, max, step } = place.input;
          return h('input', { type: 'range', min, max, step, 'data-slide': state.name, class: 'slider' });
        }
        return h('div', { class: 'gauge' }, h('div', { class: 'fill' }));
      case 'button':
        return h('button', { type: 'button', class: 'btn' }, h('span', { class: 'pic' }), h('span', { class: 'caption' }));
      case 'image':
        return h('div', { class: 'image' });
      default:
        return h('div', { class: state.kind });
    }
  }

  private paint(view: View, before: NodeState): void {
    const { el, state } = view;
    if (state.active !== before.active) el.hidden = !state.active;
    const textTarget = view.caption ?? (state.kind === 'button' ? undefined : el);
    if (state.text !== undefined && state.text !== before.text && textTarget) textTarget.textContent = state.text;
    if (state.color && String(state.color) !== String(before.color))
      el.style.color = String(state.color) === WHITE ? '' : css(state.color);
    if (state.kind === 'slider' && state.value !== before.value) {
      if (el instanceof HTMLInputElement) {
        el.value = String(state.value);
      } else {
        const [min, max] = this.ranges[state.name] ?? [0, 1];
        const share = Math.max(0, Math.min(1, ((state.value ?? 0) - min) / (max - min)));
        (el.firstElementChild as HTMLElement).style.width = `${share * 100}%`;
        el.dataset.value = String(state.value);
      }
    }
    if (state.picture !== undefined && state.picture !== view.shownPicture && view.pictureBox) {
      view.shownPicture = state.picture;
      el.dataset.picture = state.picture;
      const drawn = art(state.picture || view.place.icon || placeName(state.name));
      // A name we draw nothing for keeps the element's own icon.
      if (drawn) view.pictureBox.replaceChildren(drawn);
    }
    if (state.kind === 'button' && state.interactable !== before.interactable && el instanceof HTMLButtonElement)
      el.disabled = !state.interactable;
    view.place.update?.(view, this);
  }

  // An animator drives the element of the object it is named after ("X.animator" moves "X"):
  // its booleans become data attributes, and each trigger restarts a class's animation.
  private animate(state: NodeState): void {
    const before = this.animators.get(state.id);
    this.animators.set(state.id, state);
    const target = this.byName.get(state.name.replace(/\.animator$/, ''))?.el;
    if (!target) return;
    for (const [name, value] of Object.entries(state.bools ?? {})) target.dataset[`on${name}`] = String(value);
    if (state.trigger && (state.triggers ?? 0) > (before?.triggers ?? 0)) {
      const cls = `trig-${state.trigger}`;
      target.classList.remove(cls);
      void target.offsetWidth;  // restarts the animation
      target.classList.add(cls);
    }
  }

  private remove(id: number): void {
    const view = this.views.get(id);
    if (!view) return;
    view.el.remove();
    this.views.delete(id);
    if (this.byName.get(view.state.name) === view) this.byName.delete(view.state.name);
  }
}
