// The game core compiled to WebAssembly (web/bridge/): its API and what it reports each frame.

import type { Kind } from '../generated/contract';
import type { Language } from '../text/words';

// The records of a frame and the kinds of object they name, as the bridge writes them.
export type { ChangeRecord, Kind } from '../generated/contract';

export type Rgba = [number, number, number, number];

// What an object of the scene is: its "new" record.
export interface NodeState {
  id: number;
  name: string;
  kind: Kind;
  parent: number;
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

export interface Achievements {
  achievements: { key: string; constant: string; unlocked: boolean }[];
  best: number;
}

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
  finishVideo(watched: boolean): void;
  // A new game of the same player, from the end of this one; empty when done, else why not.
  again(): string;
  setMenuLanguage(language: Language): void;
  achievements(): string;
  // The journal with its texts (journal.ts: JournalData), or null outside the game scene.
  journal(): string;
  // The game's record so far (one line of JSON), for the game service.
  record(): string;
  // The seed the next new game starts from (a game service's ticket).
  seedNextGame(seed: number): void;
  flush(): boolean;
  save(): boolean;
  exportSave(): string;
  // A language's code: the save's language, whose texts must be installed first.
  importSave(document: string): '' | 'later' | 'foreign' | Language;
  // What importSave would answer, taking nothing.
  checkSave(document: string): '' | 'later' | 'foreign' | Language;
  saveFound(): 'latest' | 'previous' | 'unreadable' | 'dropped' | 'later' | 'nothing';
}

export interface Module {
  Game: new (host: PageHost) => Game;
  // The language of the saved game, read without playing it; empty when none is saved.
  savedLanguage(host: PageHost): Language | '';
  // Takes a language's file of texts (texts.ts); empty when done, else why it was refused.
  installTexts(language: Language, file: Uint8Array): string;
  hasTexts(language: Language): boolean;
}
