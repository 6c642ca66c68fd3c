// The game's four tracks as data: chords by bar, a bass and an arpeggio on every eighth, and a
// melody (MIDI notes, 0 for a rest) one note per eighth, looping.

export interface Track {
  bpm: number;
  chords: number[][];
  bass: number[]; // per eighth of the bar: 1 plays the chord's root an octave down
  arpeggio: number[]; // per eighth: index into the chord, -1 for a rest
  melody: number[];
  lead: OscillatorType;
  pad: OscillatorType;
  volume: number;
}

const C = [60, 64, 67, 71],
  Am = [57, 60, 64, 67],
  F = [53, 57, 60, 64],
  G = [55, 59, 62, 65];
const Em = [52, 55, 59, 62],
  D = [50, 54, 57, 62],
  Dm = [50, 53, 57, 60],
  E = [52, 56, 59, 62];
const Bb = [58, 62, 65, 69],
  Gm = [55, 58, 62, 65],
  A = [57, 61, 64, 67];

export const tracks: Record<string, Track> = {
  // The title menu: a slow dawn.
  MusicaMenu: {
    bpm: 76,
    chords: [C, Am, F, G],
    bass: [1, 0, 0, 0, 1, 0, 0, 0],
    arpeggio: [0, 1, 2, 3, 2, 1, 0, -1],
    melody: [
      76, 0, 74, 0, 72, 0, 0, 0, 72, 0, 71, 0, 69, 0, 0, 0, 69, 0, 72, 0, 76, 0, 77, 0, 74, 0, 0, 0,
      0, 0, 0, 0,
    ],
    lead: 'sine',
    pad: 'triangle',
    volume: 0.5,
  },
  // A day like any other: light and hopeful.
  MusicaNormal: {
    bpm: 100,
    chords: [G, D, Em, C],
    bass: [1, 0, 1, 0, 1, 0, 1, 0],
    arpeggio: [0, 2, 1, 2, 3, 2, 1, 2],
    melody: [
      79, 0, 78, 79, 81, 0, 79, 0, 78, 0, 76, 0, 74, 0, 0, 0, 76, 0, 79, 0, 83, 0, 81, 79, 76, 0,
      74, 0, 72, 0, 0, 0,
    ],
    lead: 'triangle',
    pad: 'sine',
    volume: 0.45,
  },
  // The planet in danger: a driving minor pulse.
  MusicaTensione: {
    bpm: 126,
    chords: [Am, F, Dm, E],
    bass: [1, 1, 1, 1, 1, 1, 1, 1],
    arpeggio: [0, -1, 1, -1, 2, 3, 2, 1],
    melody: [
      69, 0, 0, 72, 71, 0, 69, 0, 68, 0, 0, 0, 64, 0, 0, 0, 65, 0, 0, 69, 68, 0, 65, 0, 64, 0, 0, 0,
      0, 0, 0, 0,
    ],
    lead: 'sawtooth',
    pad: 'square',
    volume: 0.3,
  },
  // The end: slow and falling.
  MusicaGameOver: {
    bpm: 58,
    chords: [Dm, Bb, Gm, A],
    bass: [1, 0, 0, 0, 0, 0, 0, 0],
    arpeggio: [0, -1, 1, -1, 2, -1, 1, -1],
    melody: [
      74, 0, 0, 0, 72, 0, 70, 0, 69, 0, 0, 0, 0, 0, 0, 0, 67, 0, 65, 0, 64, 0, 0, 0, 61, 0, 0, 0, 0,
      0, 0, 0,
    ],
    lead: 'sine',
    pad: 'triangle',
    volume: 0.45,
  },
};
