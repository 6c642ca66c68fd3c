// The game core compiled to WebAssembly (web/bridge/): its API and what it reports each frame.

import type { Language } from './words';

export type Kind =
  | 'object' | 'label' | 'slider' | 'image' | 'button' | 'body'
  | 'animator' | 'material' | 'audio' | 'camera';

export type Rgba = [number, number, number, number];

export interface NodeState {
  id: number;
  name: string;
  kind: Kind;
  parent?: number;
  active?: boolean;
  text?: string;
  color?: Rgba;
  fontSize?: number;
  value?: number;
  picture?: string;
  tint?: Rgba;
  interactable?: boolean;
  material?: string;
  rotation?: [number, number, number];
  particle?: Rgba;
  trigger?: string;
  triggers?: number;
  bools?: Record<string, boolean>;
  track?: string;
  playing?: boolean;
  size?: number;
}

export interface Frame {
  scene: number;
  load: number;
  quit: boolean;
  video: boolean;
  language: Language;
  achievementScreens: number;
  leaderboardScreens: number;
  changes: { full: boolean; nodes: NodeState[]; gone: number[] };
}

export interface Achievements {
  achievements: { key: string; constant: string; unlocked: boolean }[];
  best: number;
}

// Each statistic slider's [min, max], by the slider's name.
export type Ranges = Record<string, [number, number]>;

export interface PageHost {
  read(key: string): string | null;
  write(key: string, text: string): boolean;
  seed: number;
  today: string;
}

export interface Game {
  advance(milliseconds: number): number;
  setSpeed(speed: number): void;
  speed(): number;
  press(control: string, argument: string): string;
  hasControl(control: string): boolean;
  slide(slider: string, value: number): string;
  setAspect(aspect: number): void;
  setToday(today: string): void;
  takeFrame(): string;
  takeLog(): string;
  finishVideo(watched: boolean): void;
  achievements(): string;
  ranges(): string;
}

export interface Module {
  Game: new (host: PageHost) => Game;
}
