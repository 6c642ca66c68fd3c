// The renderer: one element per object of the loaded scene, kept up to date from the records
// of what changed that the game reports each frame. A record is applied as it comes, and only
// where the page does not show that value already, so an element is written only when what it
// shows changes. Where an object's element goes and what it looks like is the scene's layout
// (layout_title.ts, layout_game.ts); an object the layout does not know still shows, inside its
// parent, in the plain look of its kind.

import type { ChangeRecord, Kind, NodeState, Rgba } from '../host/bridge';
import { h } from './dom';
import { art } from '../art/index';
import {
  type ControlName,
  type NodeName,
  RANGES,
  type StatisticSlider,
} from '../generated/contract';

export interface Place {
  // The slot the element goes into; by default its parent's element, else the scene's own.
  slot?: string;
  cls?: string;
  // Pressing the element calls this control, with this argument.
  press?: ControlName;
  arg?: string;
  // A slider the player moves (else a gauge, whose range the game gives).
  input?: { min: number; max: number; step: number };
  // The element itself, with slots inside for the objects that go in it.
  build?: (state: NodeState) => HTMLElement;
  // The picture drawn while the object names none.
  icon?: string;
  // Anything beyond the plain look, after a change of the object's `property` (a body hears
  // "material" also when its material's colour changes).
  update?: (view: View, stage: Stage, property: ChangeRecord[1]) => void;
}

// Where each object of a scene goes, by the names the core gives them (a name the core does not
// have does not compile).
export type Places = Partial<Record<NodeName, Place>>;

export interface SceneLayout {
  skeleton: () => HTMLElement;
  places: Places;
  // Whether the game's clock stands still (paused, or a window waiting for an answer).
  clockStopped?: (stage: Stage) => boolean;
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

// A statistic's range by its slider's name ("GameManager.aria"); none for any other slider.
export function rangeOf(name: string): readonly [number, number] | undefined {
  const slider = name.replace(/^GameManager\./, '');
  return Object.hasOwn(RANGES, slider) ? RANGES[slider as StatisticSlider] : undefined;
}

function css(c: Rgba): string {
  return `rgba(${Math.round(c[0] * 255)},${Math.round(c[1] * 255)},${Math.round(c[2] * 255)},${c[3]})`;
}

// A copy's objects share their template's place: "X(Clone).testo" is placed as "X.testo".
function placeName(name: string): string {
  return name.replace('(Clone)', '');
}

// The state of an element the page has just made, before any record: what needs no write.
const FRESH: Partial<NodeState> = {
  active: true,
  text: '',
  color: [1, 1, 1, 1],
  interactable: true,
};
const DRAWN: Kind[] = ['object', 'label', 'slider', 'image', 'button', 'body'];

export class Stage {
  readonly views = new Map<number, View>();
  readonly byName = new Map<string, View>();
  readonly materials = new Map<string, Rgba>();
  // The objects of the scene without an element: animators, materials, music sources, cameras.
  private readonly others = new Map<number, NodeState>();
  private readonly sounding = new Set<NodeState>();
  // The game's speed, as the page last set it.
  speed = 1;
  private slots = new Map<string, HTMLElement>();
  private layout: SceneLayout | null = null;
  private sceneRoot: HTMLElement | null = null;

  constructor(
    private readonly root: HTMLElement,
    private readonly layouts: Record<number, SceneLayout>,
    private readonly onAudio: (state: NodeState) => void,
  ) {}

  get clockStopped(): boolean {
    return this.layout?.clockStopped?.(this) ?? false;
  }

  // A new scene: the records of each of its objects follow.
  reset(scene: number): void {
    this.views.clear();
    this.byName.clear();
    this.materials.clear();
    this.others.clear();
    this.slots.clear();
    this.layout = this.layouts[scene] ?? null;
    this.sceneRoot = this.layout ? this.layout.skeleton() : h('div');
    this.sceneRoot.classList.add('scene', `scene-${scene}`);
    this.registerSlots(this.sceneRoot);
    this.root.replaceChildren(this.sceneRoot);
    document.body.dataset.scene = String(scene);
  }

  // The records of one frame about the scene's objects, in order (the host's own are not the
  // stage's).
  apply(records: ChangeRecord[]): void {
    for (const record of records) {
      const [id, property] = record;
      if (property === 'new') {
        const state: NodeState = { id, name: record[2], kind: record[3], parent: record[4] };
        if (DRAWN.includes(state.kind)) this.create(state);
        else this.others.set(id, state);
        continue;
      }
      if (property === 'gone') {
        this.remove(id);
        continue;
      }
      const view = this.views.get(id);
      if (view) {
        this.paint(view, record);
        continue;
      }
      const other = this.others.get(id);
      if (other?.kind === 'animator') this.animate(other, record);
      else if (other?.kind === 'material' && property === 'color')
        this.recolour(other, record.slice(2) as Rgba);
      else if (other?.kind === 'audio') this.listen(other, record);
    }
    for (const audio of this.sounding) this.onAudio(audio);
    this.sounding.clear();
  }

  private registerSlots(el: HTMLElement): void {
    if (el.dataset.slot) this.slots.set(el.dataset.slot, el);
    for (const inner of el.querySelectorAll<HTMLElement>('[data-slot]'))
      this.slots.set(inner.dataset.slot!, inner);
  }

  private create(state: NodeState): View {
    const known = this.layout?.places[placeName(state.name) as NodeName];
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
    const view: View = { el, state: { ...state, ...FRESH }, place };
    if (state.kind === 'button' || state.kind === 'image') {
      view.pictureBox = el.querySelector<HTMLElement>('.pic') ?? el;
    }
    const caption = el.querySelector<HTMLElement>('.caption');
    if (caption && (state.kind === 'button' || state.kind === 'label')) view.caption = caption;
    this.registerSlots(el);
    const parentView = this.views.get(state.parent);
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
          return h('input', {
            type: 'range',
            min,
            max,
            step,
            'data-slide': state.name,
            class: 'slider',
          });
        }
        return h('div', { class: 'gauge' }, h('div', { class: 'fill' }));
      case 'button':
        return h(
          'button',
          { type: 'button', class: 'btn' },
          h('span', { class: 'pic' }),
          h('span', { class: 'caption' }),
        );
      case 'image':
        return h('div', { class: 'image' });
      default:
        return h('div', { class: state.kind });
    }
  }

  // A music source's track or playing changed: the page's music hears it once per frame.
  private listen(audio: NodeState, record: ChangeRecord): void {
    if (record[1] === 'track' && audio.track !== record[2]) audio.track = record[2];
    else if (record[1] === 'playing' && audio.playing !== record[2]) audio.playing = record[2];
    else return;
    this.sounding.add(audio);
  }

  private recolour(material: NodeState, colour: Rgba): void {
    if (String(colour) === String(material.color)) return;
    material.color = colour;
    this.materials.set(material.name, colour);
    for (const view of this.views.values())
      if (view.state.kind === 'body') view.place.update?.(view, this, 'material');
  }

  // One record about an object with an element: nothing is written when the value is the one
  // shown already.
  private paint(view: View, record: ChangeRecord): void {
    const { el, state } = view;
    const property = record[1];
    switch (property) {
      case 'active':
        if (state.active === record[2]) return;
        state.active = record[2];
        el.hidden = !state.active;
        break;
      case 'text': {
        if (state.text === record[2]) return;
        state.text = record[2];
        const target = view.caption ?? (state.kind === 'button' ? undefined : el);
        if (target) target.textContent = state.text;
        break;
      }
      case 'color':
      case 'tint':
      case 'particle': {
        const colour = record.slice(2) as Rgba;
        if (String(colour) === String(state[property])) return;
        if (property === 'color') el.style.color = String(colour) === WHITE ? '' : css(colour);
        state[property] = colour;
        break;
      }
      case 'value':
        if (state.value === record[2]) return;
        state.value = record[2];
        if (el instanceof HTMLInputElement) {
          el.value = String(state.value);
        } else if (state.kind === 'slider') {
          const [min, max] = rangeOf(state.name) ?? [0, 1];
          const share = Math.max(0, Math.min(1, (state.value - min) / (max - min)));
          (el.firstElementChild as HTMLElement).style.width = `${share * 100}%`;
          el.dataset.value = String(state.value);
        }
        break;
      case 'picture': {
        state.picture = record[2];
        if (state.picture === view.shownPicture || !view.pictureBox) return;
        view.shownPicture = state.picture;
        el.dataset.picture = state.picture;
        const drawn = art(state.picture || view.place.icon || placeName(state.name));
        // A name we draw nothing for keeps the element's own icon.
        if (drawn) view.pictureBox.replaceChildren(drawn);
        break;
      }
      case 'interactable':
        if (state.interactable === record[2]) return;
        state.interactable = record[2];
        if (el instanceof HTMLButtonElement) el.disabled = !state.interactable;
        break;
      case 'rotation': {
        const rotation = record.slice(2) as [number, number, number];
        if (String(rotation) === String(state.rotation)) return;
        state.rotation = rotation;
        break;
      }
      case 'material':
        if (state.material === record[2]) return;
        state.material = record[2];
        break;
      case 'fontSize':
        if (state.fontSize === record[2]) return;
        state.fontSize = record[2];
        break;
      default:
        return;
    }
    view.place.update?.(view, this, property);
  }

  // An animator drives the element of the object it is named after ("X.animator" moves "X"):
  // its booleans become data attributes, and each trigger restarts a class's animation.
  private animate(animator: NodeState, record: ChangeRecord): void {
    const target = this.byName.get(animator.name.replace(/\.animator$/, ''))?.el;
    if (record[1] === 'bools') {
      if (!target) return;
      const before = animator.bools ?? {};
      animator.bools = record[2];
      for (const [name, value] of Object.entries(record[2]))
        if (before[name] !== value) target.dataset[`on${name}`] = String(value);
    } else if (record[1] === 'trigger') {
      const fired = record[3] > (animator.triggers ?? 0);
      animator.trigger = record[2];
      animator.triggers = record[3];
      if (!target || !fired || !record[2]) return;
      const cls = `trig-${record[2]}`;
      target.classList.remove(cls);
      target.getBoundingClientRect(); // a layout between restarts the animation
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
