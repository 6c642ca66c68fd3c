// The game core compiled to WebAssembly (web/bridge/): its API, what it reports each frame, and
// the API made over the module's C interface (web/bridge/exports.cpp).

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

// The C interface: texts go in through the inbox as their address and length, and come out as
// the address of a span (the text's address and length); booleans cross as 0 or 1.
interface Exports {
  memory: WebAssembly.Memory;
  _initialize(): void;
  bridge_inbox(size: number): number;
  saved_language(host: number): number;
  install_texts(language: number, languageSize: number, file: number, fileSize: number): number;
  has_texts(language: number, size: number): number;
  game_new(host: number, seed: number, today: number, size: number): number;
  game_advance(game: number, milliseconds: number): number;
  game_set_speed(game: number, speed: number): void;
  game_speed(game: number): number;
  game_press(
    game: number,
    control: number,
    size: number,
    argument: number,
    argumentSize: number,
  ): number;
  game_has_control(game: number, control: number, size: number): number;
  game_slide(game: number, slider: number, size: number, value: number): number;
  game_set_aspect(game: number, aspect: number): void;
  game_set_today(game: number, today: number, size: number): void;
  game_take_frame(game: number): number;
  game_again(game: number): number;
  game_set_menu_language(game: number, language: number, size: number): void;
  game_finish_video(game: number, watched: number): void;
  game_flush(game: number): number;
  game_save(game: number): number;
  game_save_found(game: number): number;
  game_export_save(game: number): number;
  game_import_save(game: number, document: number, size: number): number;
  game_check_save(game: number, document: number, size: number): number;
  game_achievements(game: number): number;
  game_journal(game: number): number;
  game_record(game: number): number;
  game_seed_next_game(game: number, seed: number): void;
}

const encoder = new TextEncoder();
const decoder = new TextDecoder();

// The module's memory as the page reads and writes it; its views are made again once it grew.
class Wire {
  private bytes = new Uint8Array(0);
  private words = new DataView(new ArrayBuffer(0));
  // The page's storages the core was given, by the number it knows each by.
  private readonly hosts: PageHost[] = [];
  exports!: Exports;

  private heap(): Uint8Array {
    const { buffer } = this.exports.memory;
    if (this.bytes.buffer !== buffer) {
      this.bytes = new Uint8Array(buffer);
      this.words = new DataView(buffer);
    }
    return this.bytes;
  }

  // A text written into the inbox: its address and length.
  in(text: string): [number, number] {
    const bytes = encoder.encode(text);
    const at = this.exports.bridge_inbox(bytes.length);
    this.heap().set(bytes, at);
    return [at, bytes.length];
  }

  // Two texts written into the inbox one after the other: the address and length of each.
  inTwo(first: string, second: string | Uint8Array): [number, number, number, number] {
    const a = encoder.encode(first);
    const b = typeof second === 'string' ? encoder.encode(second) : second;
    const at = this.exports.bridge_inbox(a.length + b.length);
    const heap = this.heap();
    heap.set(a, at);
    heap.set(b, at + a.length);
    return [at, a.length, at + a.length, b.length];
  }

  text(address: number, size: number): string {
    return decoder.decode(this.heap().subarray(address, address + size));
  }

  // The text of the answer whose span is at `span`.
  out(span: number): string {
    this.heap();
    return this.text(this.words.getUint32(span, true), this.words.getUint32(span + 4, true));
  }

  host(page: PageHost): number {
    const known = this.hosts.indexOf(page);
    return known >= 0 ? known : this.hosts.push(page) - 1;
  }

  // The functions the module imports: the page's storage, and what the C library asks of its
  // surroundings.
  imports(): WebAssembly.Imports {
    return {
      page: {
        // The text kept under the key, written into the inbox: its length, or -1 for none.
        page_read: (host: number, key: number, size: number): number => {
          const text = this.hosts[host]!.read(this.text(key, size));
          if (typeof text !== 'string' || text === '') return -1;
          return this.in(text)[1];
        },
        page_write: (host: number, key: number, size: number, text: number, textSize: number) =>
          Number(this.hosts[host]!.write(this.text(key, size), this.text(text, textSize))),
      },
      env: { emscripten_notify_memory_growth: () => {} },
      wasi_snapshot_preview1: {
        // What an abort of the core ends in: it must not return.
        proc_exit: (code: number) => {
          throw new WebAssembly.RuntimeError(`the core stopped (${code})`);
        },
      },
    };
  }
}

function gameClass(wire: Wire): new (host: PageHost) => Game {
  const core = wire.exports;
  return class implements Game {
    private readonly game: number;
    constructor(host: PageHost) {
      this.game = core.game_new(wire.host(host), host.seed, ...wire.in(host.today));
    }
    advance(milliseconds: number): number {
      return core.game_advance(this.game, milliseconds);
    }
    setSpeed(speed: number): void {
      core.game_set_speed(this.game, speed);
    }
    speed(): number {
      return core.game_speed(this.game);
    }
    press(control: string, argument: string): string {
      const [name, size, value, valueSize] = wire.inTwo(control, argument);
      return wire.out(core.game_press(this.game, name, size, value, valueSize));
    }
    hasControl(control: string): boolean {
      return core.game_has_control(this.game, ...wire.in(control)) !== 0;
    }
    slide(slider: string, value: number): string {
      return wire.out(core.game_slide(this.game, ...wire.in(slider), value));
    }
    setAspect(aspect: number): void {
      core.game_set_aspect(this.game, aspect);
    }
    setToday(today: string): void {
      core.game_set_today(this.game, ...wire.in(today));
    }
    takeFrame(): string {
      return wire.out(core.game_take_frame(this.game));
    }
    finishVideo(watched: boolean): void {
      core.game_finish_video(this.game, Number(watched));
    }
    again(): string {
      return wire.out(core.game_again(this.game));
    }
    setMenuLanguage(language: Language): void {
      core.game_set_menu_language(this.game, ...wire.in(language));
    }
    achievements(): string {
      return wire.out(core.game_achievements(this.game));
    }
    journal(): string {
      return wire.out(core.game_journal(this.game));
    }
    record(): string {
      return wire.out(core.game_record(this.game));
    }
    seedNextGame(seed: number): void {
      core.game_seed_next_game(this.game, seed);
    }
    flush(): boolean {
      return core.game_flush(this.game) !== 0;
    }
    save(): boolean {
      return core.game_save(this.game) !== 0;
    }
    exportSave(): string {
      return wire.out(core.game_export_save(this.game));
    }
    importSave(document: string): '' | 'later' | 'foreign' | Language {
      const answer = core.game_import_save(this.game, ...wire.in(document));
      return wire.out(answer) as '' | 'later' | 'foreign' | Language;
    }
    checkSave(document: string): '' | 'later' | 'foreign' | Language {
      const answer = core.game_check_save(this.game, ...wire.in(document));
      return wire.out(answer) as '' | 'later' | 'foreign' | Language;
    }
    saveFound(): 'latest' | 'previous' | 'unreadable' | 'dropped' | 'later' | 'nothing' {
      return wire.out(core.game_save_found(this.game)) as ReturnType<Game['saveFound']>;
    }
  };
}

async function instantiate(
  source: WebAssembly.Module | Response | BufferSource,
  imports: WebAssembly.Imports,
): Promise<WebAssembly.Instance> {
  if (source instanceof WebAssembly.Module) return WebAssembly.instantiate(source, imports);
  if (!(source instanceof Response))
    return (await WebAssembly.instantiate(source, imports)).instance;
  if (!source.ok) throw new Error(`the game's WebAssembly did not load: ${source.status}`);
  // Compiled while it downloads; a server that does not call it application/wasm gets it
  // compiled once it is all in.
  try {
    return (await WebAssembly.instantiateStreaming(source.clone(), imports)).instance;
  } catch {
    return (await WebAssembly.instantiate(await source.arrayBuffer(), imports)).instance;
  }
}

// The game core from its WebAssembly module (risveglio.wasm): compiled already, as fetched, or
// its bytes.
export async function loadCore(
  wasm: WebAssembly.Module | Response | PromiseLike<WebAssembly.Module | Response> | BufferSource,
): Promise<Module> {
  const wire = new Wire();
  const source = 'then' in wasm ? await wasm : wasm;
  const instance = await instantiate(source, wire.imports());
  wire.exports = instance.exports as unknown as Exports;
  const core = wire.exports;
  core._initialize();
  return {
    Game: gameClass(wire),
    savedLanguage: (host) => wire.out(core.saved_language(wire.host(host))) as Language | '',
    installTexts: (language, file) => wire.out(core.install_texts(...wire.inTwo(language, file))),
    hasTexts: (language) => core.has_texts(...wire.in(language)) !== 0,
  };
}
