// Parts of a body that turn with the game (the lands on the globe, the clouds, the cities): each
// moves by a compositor animation over one whole turn, so the page writes nothing while they
// move. The game's own angle, heard whenever it changes, only corrects the animations when they
// drift from it (a slow tab, a change of speed); the title screen holds them still instead.
// While the page's clock rests (the game's clock stands still) the animations stand too, and
// twice a second the bodies take the game's angle as the resting clock last heard it, all at once:
// the body turns as the game turns it, and the compositor draws two frames a second, not sixty.

// What a part shows at a turn of the body (degrees): where it stands and whether it shows.
export type Pose = (turn: number) => { transform: string; shown: boolean };

const TICK_MS = 1000 / 60;
const lessMotion = matchMedia('(prefers-reduced-motion: reduce)');
// Transform keyframes per turn: between two, a part moves on a straight line, at most a few
// hundredths of a pixel off its circle.
const STEPS = 120;

// The turning animations among the page's, for the resting clock; whether it rests is on the
// page's body (clock.ts).
const TURNING = 'turning';
const resting = () => document.body.hasAttribute('data-resting');
// While resting, how often the bodies move (one frame drawn for all of them), and the bodies
// with an angle heard since they last moved.
const RESTING_MOVE_MS = 500;
const waiting = new Set<Turning>();
let restingMoves: ReturnType<typeof setInterval> | undefined;

function moveWaiting(): void {
  for (const turning of waiting) turning.move();
  waiting.clear();
}

// Every turning part on the page stands, or moves on, with the clock.
export function restTurnings(rest: boolean): void {
  clearInterval(restingMoves);
  restingMoves = rest ? setInterval(moveWaiting, RESTING_MOVE_MS) : undefined;
  if (!rest) moveWaiting();
  for (const animation of document.getAnimations()) {
    if (animation.id !== TURNING) continue;
    if (rest) animation.pause();
    else animation.play();
  }
}

export class Turning {
  private readonly parts: [el: HTMLElement, pose: Pose][] = [];
  private animations: Animation[] = [];
  private speed = 1;
  private held = false;
  // The animations' time the game last asked for while resting, not yet shown.
  private wanted = 0;
  // One whole turn in the animations' time: at speed 1, the real time the game takes for it.
  private readonly periodMs: number;

  // `degreesPerTick`: how far the game turns the body in one tick (negative: the game's sense).
  constructor(private readonly degreesPerTick: number) {
    this.periodMs = (360 / Math.abs(degreesPerTick)) * TICK_MS;
  }

  // Shows the angle last asked for while resting.
  move(): void {
    for (const animation of this.animations) animation.currentTime = this.wanted;
  }

  // A part made after the others already move joins them where they are.
  add(el: HTMLElement, pose: Pose): void {
    this.parts.push([el, pose]);
    const first = this.animations[0];
    if (first) this.animate(el, pose, Number(first.currentTime ?? 0));
  }

  // Still at one turn, written once.
  hold(turn: number): void {
    for (const [el, pose] of this.parts) {
      const { transform, shown } = pose(turn);
      el.style.transform = transform;
      if (!shown) el.style.opacity = '0';
    }
  }

  // The game's angle now, at this speed of the game. A reader who asked for less motion sees
  // the body still, as it stood when first heard.
  follow(turn: number, speed: number): void {
    if (lessMotion.matches) {
      if (!this.held) this.hold(turn);
      this.held = true;
      return;
    }
    if (!this.animations.length)
      for (const [el, pose] of this.parts) this.animate(el, pose, this.timeAt(turn));
    if (speed !== this.speed) {
      this.speed = speed;
      for (const animation of this.animations) animation.playbackRate = speed;
    }
    const want = this.timeAt(turn);
    if (resting()) {
      this.wanted = want;
      waiting.add(this);
      return;
    }
    const now = Number(this.animations[0]?.currentTime ?? 0);
    const off = Math.abs(
      ((((want - now) % this.periodMs) + this.periodMs * 1.5) % this.periodMs) - this.periodMs / 2,
    );
    // Each page frame runs a whole number of ticks, so the game is up to `speed` ticks behind.
    if (off > (speed + 1) * TICK_MS)
      for (const animation of this.animations) animation.currentTime = want;
  }

  // The animations' time at which a part shows the body turned by `turn`.
  private timeAt(turn: number): number {
    const ticks = turn / this.degreesPerTick;
    const period = this.periodMs / TICK_MS;
    return (((ticks % period) + period) % period) * TICK_MS;
  }

  private animate(el: HTMLElement, pose: Pose, time: number): void {
    const timing = { duration: this.periodMs, iterations: Infinity };
    const turnAt = (share: number) =>
      share * (360 / Math.abs(this.degreesPerTick)) * this.degreesPerTick;
    const moves = Array.from({ length: STEPS + 1 }, (_, i) => ({
      offset: i / STEPS,
      transform: pose(turnAt(i / STEPS)).transform,
    }));
    const made = [el.animate(moves, timing)];
    // Showing or not changes between two ticks: sampled tick by tick, held between changes.
    const ticks = Math.round(this.periodMs / TICK_MS);
    const shows: Keyframe[] = [];
    let last: boolean | undefined;
    for (let tick = 0; tick <= ticks; tick++) {
      const { shown } = pose(turnAt(tick / ticks));
      if (shown === last && tick < ticks) continue;
      shows.push({ offset: tick / ticks, opacity: shown ? 1 : 0, easing: 'steps(1, end)' });
      last = shown;
    }
    if (shows.length > 2) made.push(el.animate(shows, timing));
    else if (!last) el.style.opacity = '0';
    for (const animation of made) {
      animation.id = TURNING;
      animation.currentTime = time;
      animation.playbackRate = this.speed;
      if (resting()) animation.pause();
      this.animations.push(animation);
    }
  }
}
