// The music, synthesised with WebAudio: it follows the scene's music source (its track and
// whether it plays). Browsers let sound start only after the player has touched the page, so
// a source that plays before that starts at the first touch: the first event that every
// engine counts as the player's own (a touch's pointerdown does not count on WebKit), and
// then only once the audio context is really running (its resume is asynchronous, and a
// phone call may suspend it again later). The notes are scheduled a while ahead on the audio
// clock, so that the page wakes for them only a few times a second; those not begun yet are
// taken back at once when the music stops or changes track.

import { tracks, type Track } from './tracks';

const LOOKAHEAD_S = 1.5;
const WAKE_MS = 500;
const UNLOCKING = ['pointerup', 'touchend', 'click', 'keydown'];

function frequency(note: number): number {
  return 440 * 2 ** ((note - 69) / 12);
}

export class Music {
  private context: AudioContext | null = null;
  private master: GainNode | null = null;
  private track: Track | null = null;
  private trackName = '';
  private playing = false;
  private step = 0;
  private nextTime = 0;
  private timer: number | undefined;
  // The notes scheduled, in the order they begin: when, and the gain that carries each.
  private readonly ahead: { at: number; gain: GainNode }[] = [];

  constructor() {
    const unlock = () => {
      this.ensureContext();
      if (this.context && this.context.state !== 'running')
        void this.context.resume().then(
          () => this.apply(),
          () => {},
        );
    };
    for (const type of UNLOCKING) addEventListener(type, unlock, { capture: true });
  }

  follow(trackName: string, playing: boolean): void {
    const restart = trackName !== this.trackName || (playing && !this.playing);
    this.trackName = trackName;
    this.track = tracks[trackName] ?? null;
    this.playing = playing;
    if (restart) {
      // A new track begins where the old one's sounded notes end.
      const from = this.takeBack();
      if (from !== undefined) this.nextTime = from;
      this.step = 0;
    }
    this.apply();
  }

  private ensureContext(): void {
    if (this.context || typeof AudioContext === 'undefined') return;
    this.context = new AudioContext();
    this.context.addEventListener('statechange', () => this.apply());
    this.master = this.context.createGain();
    this.master.gain.value = 0.18;
    this.master.connect(this.context.destination);
  }

  // Starts or stops the scheduler; a track changed while it runs goes on from its first step.
  private apply(): void {
    if (!this.playing || !this.track || this.context?.state !== 'running') {
      clearInterval(this.timer);
      this.timer = undefined;
      this.takeBack();
      return;
    }
    if (this.timer !== undefined) {
      this.schedule();
      return;
    }
    this.nextTime = this.context.currentTime + 0.05;
    this.timer = setInterval(() => this.schedule(), WAKE_MS);
    this.schedule();
  }

  // Silences the notes scheduled that have not begun; returns when the first of them was to.
  private takeBack(): number | undefined {
    const now = this.context?.currentTime ?? 0;
    const coming = this.ahead.splice(0).filter((note) => note.at > now);
    for (const note of coming) note.gain.disconnect();
    return coming[0]?.at;
  }

  private schedule(): void {
    const context = this.context!,
      track = this.track!;
    const eighth = 30 / track.bpm;
    const begun = this.ahead.findIndex((note) => note.at > context.currentTime);
    this.ahead.splice(0, begun < 0 ? this.ahead.length : begun);
    while (this.nextTime < context.currentTime + LOOKAHEAD_S) {
      const inBar = this.step % 8;
      const chord = track.chords[Math.floor(this.step / 8) % track.chords.length] ?? [];
      const root = chord[0];
      if (track.bass[inBar] && root !== undefined)
        this.note(root - 12, this.nextTime, eighth * 1.8, 'triangle', track.volume);
      // A rest (-1) finds no tone in the chord.
      const tone = chord[track.arpeggio[inBar] ?? -1];
      if (tone !== undefined)
        this.note(tone, this.nextTime, eighth * 0.9, track.pad, track.volume * 0.35);
      const melody = track.melody[this.step % track.melody.length];
      if (melody) this.note(melody, this.nextTime, eighth * 1.6, track.lead, track.volume * 0.55);
      this.nextTime += eighth;
      this.step++;
    }
  }

  private note(
    note: number,
    at: number,
    length: number,
    wave: OscillatorType,
    volume: number,
  ): void {
    const context = this.context!;
    const osc = context.createOscillator();
    const gain = context.createGain();
    osc.type = wave;
    osc.frequency.value = frequency(note);
    gain.gain.setValueAtTime(0, at);
    gain.gain.linearRampToValueAtTime(volume, at + 0.02);
    gain.gain.exponentialRampToValueAtTime(0.001, at + length);
    osc.connect(gain).connect(this.master!);
    osc.start(at);
    osc.stop(at + length + 0.05);
    this.ahead.push({ at, gain });
  }
}
