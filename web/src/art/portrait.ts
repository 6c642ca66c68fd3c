// The character's portrait: every part is a layer on the same 100 by 120 frame, so the game
// can swap face, shirt, hair and beard and show the accessories of the traits held.

import { picture, s } from '../render/dom';

const SKIN = '#e9b98f',
  SKIN_SHADE = '#cf9a70',
  INK = '#2b2118';
const frame = (...parts: (SVGElement | false | null)[]) => picture('0 0 100 120', ...parts);
const path = (d: string, fill: string, extra: Record<string, string | number> = {}) =>
  s('path', { d, fill, ...extra });
const stroke = (d: string, colour: string, width = 2) =>
  s('path', {
    d,
    fill: 'none',
    stroke: colour,
    'stroke-width': width,
    'stroke-linecap': 'round',
    'stroke-linejoin': 'round',
  });

function face(female: boolean): SVGElement {
  return frame(
    path('M43 66h14v16H43z', SKIN_SHADE),
    s('ellipse', { cx: 28.5, cy: 50, rx: 3.5, ry: 5.5, fill: SKIN_SHADE }),
    s('ellipse', { cx: 71.5, cy: 50, rx: 3.5, ry: 5.5, fill: SKIN_SHADE }),
    s('ellipse', { cx: 50, cy: 48, rx: female ? 20 : 21.5, ry: female ? 24 : 25, fill: SKIN }),
    s('ellipse', { cx: 42, cy: 48, rx: 2.2, ry: female ? 2.8 : 2.4, fill: INK }),
    s('ellipse', { cx: 58, cy: 48, rx: 2.2, ry: female ? 2.8 : 2.4, fill: INK }),
    stroke(
      female ? 'M38 42.5q4-2.5 8 0M54 42.5q4-2.5 8 0' : 'M37.5 42q4.5-2 9 0M53.5 42q4.5-2 9 0',
      INK,
      female ? 1.3 : 2,
    ),
    stroke('M50 51v6.5h-2.5', SKIN_SHADE, 1.6),
    female
      ? path('M44 63.5q6 4.5 12 0q-6 1.5-12 0z', '#c2476b')
      : stroke('M44.5 64q5.5 3 11 0', '#8a4a3a', 1.8),
    female && s('circle', { cx: 38, cy: 57, r: 3, fill: '#f0a0a0', opacity: 0.5 }),
    female && s('circle', { cx: 62, cy: 57, r: 3, fill: '#f0a0a0', opacity: 0.5 }),
  );
}

function shirt(colour: string, collar: 'v' | 'round', print?: SVGElement): SVGElement {
  return frame(
    path('M14 120c1-21 9-33 29-38l7 6 7-6c20 5 28 17 29 38z', colour),
    collar === 'v'
      ? path('M43 82l7 12 7-12-7 6z', SKIN_SHADE)
      : path('M42 82q8 8 16 0l-1 3q-7 6-14 0z', 'rgba(0,0,0,.25)'),
    print ?? null,
  );
}

const hair = (colour: string, d: string) => frame(path(d, colour));

export const portraitParts: Record<string, () => SVGElement> = {
  faccia_maschio: () => face(false),
  faccia_femmina: () => face(true),
  magliaUomo: () => shirt('#3a6ea5', 'v'),
  magliaDonna: () => shirt('#c0507a', 'round'),
  maglia_normale: () => shirt('#5a7d4f', 'round'),
  complottista: () =>
    shirt(
      '#3b3b46',
      'round',
      s(
        'g',
        {},
        path('M50 96l-9 15h18z', 'none', { stroke: '#d8d02b', 'stroke-width': 2 }),
        s('circle', { cx: 50, cy: 105, r: 2.4, fill: '#d8d02b' }),
      ),
    ),
  // Men: short back and sides to a full mop; a hair value up to 5 is bald (no hair object).
  capelli: () =>
    hair(
      '#3b2a1e',
      'M28 44c-1-14 9-22 22-22s23 8 22 22c-3-6-8-10-12-10-6 3-14 3-20 0-4 0-9 4-12 10z',
    ),
  capelli2: () =>
    hair(
      '#7a4a22',
      'M27 48c-3-18 8-28 23-28 16 0 26 10 23 28-2-8-5-13-8-15-4 4-26 4-30 0-3 2-6 7-8 15z',
    ),
  capelli3: () =>
    hair(
      '#1c1c1c',
      'M27 46c-4-10 0-22 10-25 1-4 6-4 8-1 3-4 9-4 11 0 3-3 8-1 8 3 9 4 12 14 9 23-3-7-7-10-11-11-7 4-17 4-24 0-4 1-8 4-11 11z',
    ),
  capelli4: () =>
    hair(
      '#b8892f',
      'M26 52c-4-22 6-33 24-33s28 11 24 33c-1-9-4-15-7-18l-2 6-4-7-3 6-4-7-4 7-3-6-4 7-2-6c-3 3-6 9-7 18z',
    ),
  testa: () =>
    hair(
      '#4a3020',
      'M28 44c-1-14 9-22 22-22s23 8 22 22c-2-6-6-10-11-11-8 3-14 3-22 0-5 1-9 5-11 11z',
    ),
  // Women: a short bob to long hair falling on the shoulders.
  acconciatura1: () =>
    hair(
      '#2e1d14',
      'M26 58c-4-24 6-37 24-37s28 13 24 37c-2 0-3-2-3-4 0-12-4-19-10-22-8 5-20 5-30 8-2 4-2 12-2 14 0 2-1 4-3 4z',
    ),
  acconciatura2: () =>
    hair(
      '#8b4513',
      'M24 80c-6-8-2-20-1-32 1-17 11-27 27-27s26 10 27 27c1 12 5 24-1 32-3-9-4-19-5-28-1-7-5-14-9-17-9 6-19 6-28 6-4 3-6 9-6 15 0 8-1 15-4 24z',
    ),
  acconciatura3: () =>
    hair(
      '#d4a84a',
      'M25 62c-5-26 5-41 25-41s30 15 25 41c-3-3-3-9-4-14-8-1-14-6-17-12-5 6-14 11-25 12-1 5-1 11-4 14z',
    ),
  acconciatura4: () =>
    frame(
      path(
        'M28 54c-4-22 5-33 22-33s26 11 22 33c-3-8-6-14-10-16-7 3-17 3-24 0-4 2-7 8-10 16z',
        '#a0281e',
      ),
      s('circle', { cx: 50, cy: 17, r: 8, fill: '#a0281e' }),
    ),
  acconciatura5: () =>
    hair(
      '#1a1a2e',
      'M22 96c-5-14-1-30 0-46 1-19 12-29 28-29s27 10 28 29c1 16 5 32 0 46-3-14-5-30-6-42-1-8-4-14-8-17-7 5-21 5-28 0-4 3-7 9-8 17-1 12-3 28-6 42z',
    ),
  testaDonna: () =>
    hair(
      '#5a3422',
      'M25 70c-5-26 4-49 25-49s30 23 25 49c-3-5-4-13-4-20-1-8-5-14-10-17-8 5-14 5-22 0-5 3-9 9-10 17 0 7-1 15-4 20z',
    ),
  barba: () =>
    frame(
      path(
        'M29 52c0 14 9 24 21 24s21-10 21-24c-3 6-6 9-10 9-3-2-7-3-11-3s-8 1-11 3c-4 0-7-3-10-9zM44 62q6-3 12 0q-6 3-12 0z',
        '#4a3020',
      ),
    ),
  // The accessories of the traits.
  oratore: () =>
    frame(
      s('rect', { x: 12, y: 86, width: 9, height: 14, rx: 4.5, fill: '#333' }),
      stroke('M16.5 100v14', '#555', 3),
      s('rect', { x: 12.5, y: 87, width: 8, height: 5, rx: 2, fill: '#888' }),
    ),
  amico: () =>
    frame(
      stroke('M28 100q10 6 20 0', '#1f9bb0', 3),
      s('circle', { cx: 33, cy: 103, r: 2, fill: '#f4d03f' }),
      s('circle', { cx: 43, cy: 103, r: 2, fill: '#e74c3c' }),
    ),
  beone: () =>
    frame(
      s('circle', { cx: 50, cy: 57, r: 3.6, fill: '#d9534f' }),
      s('circle', { cx: 38, cy: 57, r: 3.5, fill: '#e57373', opacity: 0.6 }),
      s('circle', { cx: 62, cy: 57, r: 3.5, fill: '#e57373', opacity: 0.6 }),
    ),
  corrotto: () =>
    frame(
      path('M74 96q-4-6 2-8h8q6 2 2 8l4 14q-10 5-20 0z', '#c9a227'),
      stroke('M83 100c-1-1.5-6-1.5-6 1 0 3 6 2 6 5 0 2.5-5 2.5-6.5 1M80 97v14', '#5b4500', 1.6),
    ),
  vandalo: () =>
    frame(
      path('M58 98q4-5 8-1 5-2 6 3 4 2 1 6-1 5-6 3-4 3-7-1-5 0-4-5z', '#8e44ad'),
      s('circle', { cx: 76, cy: 96, r: 1.5, fill: '#8e44ad' }),
      s('circle', { cx: 62, cy: 112, r: 1.2, fill: '#8e44ad' }),
    ),
  influencer: () =>
    frame(
      s('rect', { x: 76, y: 84, width: 12, height: 22, rx: 2.5, fill: '#222' }),
      s('rect', { x: 77.5, y: 86.5, width: 9, height: 16, rx: 1, fill: '#6ec6ff' }),
      path(
        'M82 97c-1.6-1.1-2.8-2.1-2.8-3.4a1.5 1.5 0 0 1 2.8-.8 1.5 1.5 0 0 1 2.8.8c0 1.3-1.2 2.3-2.8 3.4z',
        '#ff5c8a',
      ),
    ),
  marchiato: () => frame(stroke('M60 54l5 5M65 54l-5 5', '#7f1d1d', 2.2)),
  Meme: () =>
    frame(
      path('M34 44h32v3l-2 6h-10l-2-5h-4l-2 5H36l-2-6z', '#111'),
      path('M37 45h4v2h-4zM55 45h4v2h-4z', '#fff'),
    ),
  politicante: () => frame(path('M47 86h6l3 5-4 3 2 18-4 4-4-4 2-18-4-3z', '#2a4d9c')),
  sopravvissuto: () =>
    frame(
      s('rect', {
        x: 52,
        y: 27,
        width: 16,
        height: 6,
        rx: 2,
        fill: '#f1ddc0',
        transform: 'rotate(-20 60 30)',
      }),
      stroke('M56 30l2 1M60 29l2 1M64 28l2 1', '#c9b08e', 1),
    ),
  spendaccione: () =>
    frame(
      stroke('M38 84q12 14 24 0', '#f1c40f', 2.5),
      s('circle', { cx: 50, cy: 92, r: 3, fill: '#f1c40f' }),
    ),
  venduto: () =>
    frame(stroke('M71 54l4 10', '#999', 1), path('M71 64l10-1 4 6-10 6-5-5z', '#e0b04a')),
};
