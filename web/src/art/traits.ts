// The trait badges of the character's slots, and the portrait's accessories drawn from them.

import { picture, s } from '../render/dom';
import type { TraitBadge } from '../generated/contract';

const white = {
  fill: 'none',
  stroke: '#fff',
  'stroke-width': 2,
  'stroke-linecap': 'round',
  'stroke-linejoin': 'round',
};
const p = (d: string) => s('path', { d, ...white });
const f = (d: string, fill = '#fff') => s('path', { d, fill });

function badge(colour: string, ...glyph: SVGElement[]): SVGElement {
  return picture(
    '0 0 32 32',
    s('circle', { cx: 16, cy: 16, r: 15, fill: colour }),
    s('circle', {
      cx: 16,
      cy: 16,
      r: 13.5,
      fill: 'none',
      stroke: 'rgba(255,255,255,.35)',
      'stroke-width': 1,
    }),
    s('g', { transform: 'translate(4 4)' }, ...glyph),
  );
}

// The glyphs on a 24 grid.
const glyphs = {
  oratore: () => [
    s('rect', { x: 9, y: 3, width: 6, height: 10, rx: 3, fill: '#fff' }),
    p('M6 11a6 6 0 0 0 12 0M12 17v4M8.5 21h7'),
  ],
  influencer: () => [
    s('rect', { x: 7, y: 3, width: 10, height: 18, rx: 2.2, ...white }),
    f(
      'M12 15c-1.8-1.3-3.1-2.4-3.1-3.9a1.7 1.7 0 0 1 3.1-.9 1.7 1.7 0 0 1 3.1.9c0 1.5-1.3 2.6-3.1 3.9z',
    ),
  ],
  sopravvissuto: () => [
    f(
      'M12 20.5C7 17 3.5 13.6 3.5 9.6A4.5 4.5 0 0 1 12 7.1a4.5 4.5 0 0 1 8.5 2.5c0 4-3.5 7.4-8.5 10.9z',
    ),
    s('rect', {
      x: 7,
      y: 9.5,
      width: 10,
      height: 3.5,
      rx: 1,
      fill: '#e8d5b5',
      transform: 'rotate(-30 12 11)',
    }),
  ],
  complottista: () => [
    p('M12 3L2.5 20h19z'),
    s('ellipse', { cx: 12, cy: 14, rx: 4.2, ry: 2.6, ...white }),
    s('circle', { cx: 12, cy: 14, r: 1.3, fill: '#fff' }),
  ],
  venduto: () => [
    p('M3 12l9-9h8v8l-9 9z'),
    s('circle', { cx: 16, cy: 8, r: 1.6, fill: '#fff' }),
    p('M10 12.5c-.5-.9-1.3-1.3-2.1-1 .9.4 1.9 1.3 1.4 2.4-.6 1-2 .7-2.5-.2'),
  ],
  meme: () => [
    s('circle', { cx: 12, cy: 12, r: 9, ...white }),
    p('M7 14c1.2 2.7 8.8 2.7 10 0z'),
    p('M7.5 9.5l2 1-2 1M16.5 9.5l-2 1 2 1'),
  ],
  spendaccione: () => [
    p('M5 8h14l-1.3 12.5H6.3zM9 8V6a3 3 0 0 1 6 0v2'),
    p('M12 11v7M10.3 12.6c.4-.8 3.4-.8 3.4.6 0 1.6-3.4.9-3.4 2.6 0 1.3 3 1.3 3.5.4'),
  ],
  beone: () => [
    p('M5 7h10v13H5zM15 10h2.5a2 2 0 0 1 2 2v3a2 2 0 0 1-2 2H15'),
    f('M5 7c0-2.5 2-3 3-2 1-1.8 4-1.6 4.5.3 1.8-.6 3 .5 2.5 1.7z'),
    p('M8.5 11v6M11.5 11v6'),
  ],
  corrotto: () => [
    s('circle', { cx: 7.5, cy: 15, r: 4, ...white }),
    s('circle', { cx: 16.5, cy: 15, r: 4, ...white }),
    p('M11.5 15h1M7.5 11V8M16.5 11V8'),
    f('M12 2.5l1.6 3h-3.2z'),
  ],
  vandalo: () => [
    s('rect', { x: 7, y: 8, width: 8, height: 13, rx: 1.5, ...white }),
    p('M9 8V5.5h4V8M13 4h1.5'),
    f('M17 3.5h1.6v1.6H17zM19.5 5.5h1.5V7h-1.5zM17.5 7h1.2v1.2h-1.2z'),
  ],
  amico: () => [
    p('M2.5 11l4-4 3.5 2 3-1.5 4 1 4.5 3.5M4.5 13l5 5.5c.8.8 2 .8 2.6 0l5.5-6'),
    p('M10 16l1.5-1.5M12.5 17.5l1.5-1.5'),
  ],
  marchiato: () => [
    s('circle', { cx: 12, cy: 12, r: 8.5, ...white }),
    s('circle', { cx: 12, cy: 12, r: 4.5, ...white }),
    s('circle', { cx: 12, cy: 12, r: 1.5, fill: '#fff' }),
  ],
  politicante: () => [
    f(
      'M12 2.5l2.3 2.3h3.2v3.2l2.3 2.3-2.3 2.3v3.2h-3.2L12 18.1l-2.3-2.3H6.5v-3.2L4.2 10.3l2.3-2.3V4.8h3.2z',
    ),
    s('circle', { cx: 12, cy: 10.3, r: 3, fill: '#2a4d9c' }),
    f('M9 17l-2 5 2.5-1 1.3 2 1.2-5zM15 17l2 5-2.5-1-1.3 2-1.2-5z'),
  ],
} satisfies Record<string, () => SVGElement[]>;

// Each badge's glyph and colour.
const slots: Record<TraitBadge, [glyph: keyof typeof glyphs, colour: string]> = {
  TRORAT: ['oratore', '#3d7dd8'],
  TRINFLUE: ['influencer', '#d8407a'],
  TRSOPRAV: ['sopravvissuto', '#2f9e6a'],
  TRCOMPLOTTISTA: ['complottista', '#6c4ab6'],
  TRVENDUTO: ['venduto', '#b36b1f'],
  TRMEM: ['meme', '#e0a21b'],
  TRSPENDAC: ['spendaccione', '#c0392b'],
  TRBEONE: ['beone', '#a86b2d'],
  TRINDAGATOCORR: ['corrotto', '#56606e'],
  TRINDAGATOVAN: ['vandalo', '#8e44ad'],
  TRAMICO: ['amico', '#1f9bb0'],
  TRMARC: ['marchiato', '#7f1d1d'],
  TRPOL: ['politicante', '#2a4d9c'],
};

export const traitBadges: Record<string, () => SVGElement> = Object.fromEntries(
  Object.entries(slots).map(([name, [glyph, colour]]) => [
    name,
    () => badge(colour, ...glyphs[glyph]()),
  ]),
);
