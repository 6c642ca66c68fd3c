// The twelve backgrounds of the event windows: small scenes in flat colour, drawn behind the
// window's text (which keeps a dark veil of its own to stay readable).

import { s } from '../render/dom';

type Part = SVGElement;
const rect = (x: number, y: number, w: number, h: number, fill: string, extra = {}) =>
  s('rect', { x, y, width: w, height: h, fill, ...extra });
const path = (d: string, fill: string, extra = {}) => s('path', { d, fill, ...extra });
const circle = (cx: number, cy: number, r: number, fill: string, extra = {}) =>
  s('circle', { cx, cy, r, fill, ...extra });
const sky = (top: string, bottom: string, id: string) => [
  s(
    'defs',
    {},
    s(
      'linearGradient',
      { id, x1: 0, y1: 0, x2: 0, y2: 1 },
      s('stop', { offset: 0, 'stop-color': top }),
      s('stop', { offset: 1, 'stop-color': bottom }),
    ),
  ),
  rect(0, 0, 160, 100, `url(#${id})`),
];
const scene = (...parts: Part[]) =>
  s(
    'svg',
    {
      viewBox: '0 0 160 100',
      preserveAspectRatio: 'xMidYMid slice',
      'aria-hidden': 'true',
      class: 'backdrop',
    },
    ...parts,
  );

function repeat(count: number, make: (i: number) => Part): Part[] {
  return Array.from({ length: count }, (_, i) => make(i));
}

export const backgrounds: Record<string, () => SVGElement> = {
  SfondoBar: () =>
    scene(
      ...sky('#3b1f12', '#1a0e08', 'bar'),
      ...['#6b8e23', '#8b0000', '#daa520', '#2f4f4f', '#6b8e23', '#8b0000', '#daa520'].map(
        (colour, i) => rect(14 + i * 19, 22, 6, 18, colour, { rx: 2 }),
      ),
      rect(0, 42, 160, 4, '#5a3a22'),
      ...repeat(3, (i) => circle(35 + i * 45, 14, 5, '#ffd27a', { opacity: 0.8 })),
      rect(0, 62, 160, 38, '#4a2a16'),
      rect(0, 60, 160, 5, '#7a4a26'),
      path('M40 46h12v14H40zM52 49h4a3 3 0 0 1 0 8h-4', '#f2c14e', { opacity: 0.9 }),
      path('M100 44h8l-1 16h-6z', '#9bd1e5', { opacity: 0.7 }),
    ),
  SfondoPolitica: () =>
    scene(
      ...sky('#28406e', '#121e36', 'pol'),
      path('M30 40L80 18l50 22z', '#d9d4c7'),
      rect(30, 40, 100, 5, '#c9c3b4'),
      ...repeat(6, (i) => rect(36 + i * 17, 46, 7, 32, '#e8e3d6')),
      rect(26, 78, 108, 6, '#c9c3b4'),
      rect(0, 84, 160, 16, '#1d2a44'),
      path('M78 6v12M78 6l10 3-10 3', '#c0392b', { stroke: '#ddd', 'stroke-width': 0.6 }),
    ),
  SfondoSocial: () =>
    scene(
      ...sky('#5b2a86', '#1c1240', 'soc'),
      rect(58, 14, 44, 76, '#111', { rx: 7 }),
      rect(62, 22, 36, 60, '#2b7de9', { rx: 2 }),
      ...repeat(4, (i) =>
        rect(66, 27 + i * 13, i % 2 ? 20 : 28, 8, '#fff', { rx: 4, opacity: 0.85 }),
      ),
      ...repeat(6, (i) =>
        path(
          `M${20 + (i % 3) * 14} ${30 + i * 10}c-3-2-5-4-5-6a2.6 2.6 0 0 1 5-1.4 2.6 2.6 0 0 1 5 1.4c0 2-2 4-5 6z`,
          '#ff5c8a',
          { opacity: 0.7 },
        ),
      ),
      ...repeat(5, (i) => circle(118 + (i % 2) * 16, 22 + i * 14, 5, '#ffd166', { opacity: 0.6 })),
    ),
  SfondoTV: () =>
    scene(
      ...sky('#102a43', '#06121f', 'tv'),
      rect(30, 14, 100, 62, '#222', { rx: 6 }),
      rect(36, 20, 88, 50, '#3a7bd5', { rx: 3 }),
      circle(64, 40, 8, '#f2d0a4'),
      path('M52 70c0-10 6-16 12-16s12 6 12 16z', '#c0392b'),
      rect(84, 32, 30, 4, '#fff', { opacity: 0.8 }),
      rect(84, 40, 24, 4, '#fff', { opacity: 0.6 }),
      rect(36, 62, 88, 8, '#c0392b'),
      path('M70 76l-8 12M90 76l8 12', 'none', { stroke: '#333', 'stroke-width': 3 }),
    ),
  SfondoIniziativa: () =>
    scene(
      ...sky('#7ec8e3', '#d8f3dc', 'ini'),
      circle(130, 20, 10, '#ffd166'),
      path('M0 70q40-14 80 0t80 0v30H0z', '#52b788'),
      path('M0 82q40-10 80 0t80 0v18H0z', '#2d6a4f'),
      ...repeat(5, (i) =>
        s(
          'g',
          { transform: `translate(${18 + i * 30} ${52 + (i % 2) * 8})` },
          rect(-1.5, 10, 3, 10, '#6b4226'),
          circle(0, 6, 8, '#40916c'),
        ),
      ),
    ),
  SfondoCatastrofe: () =>
    scene(
      ...sky('#2b0f0f', '#5a1a0a', 'cat'),
      ...repeat(6, (i) => rect(10 + i * 25, 40 + (i % 3) * 8, 16, 60, '#1a1010')),
      ...repeat(8, (i) =>
        path(`M${8 + i * 20} 100q6-26 10-40q4 14 10 40z`, i % 2 ? '#ff7b00' : '#ffb703', {
          opacity: 0.85,
        }),
      ),
      path('M0 86q20-8 40 0t40 0 40 0 40 0v14H0z', '#1d4e89', { opacity: 0.8 }),
      ...repeat(5, (i) => circle(30 + i * 28, 20 + (i % 2) * 6, 12, '#3a2a2a', { opacity: 0.6 })),
    ),
  SfondoEsito: () =>
    scene(
      ...sky('#f4a261', '#264653', 'esi'),
      circle(80, 78, 30, '#ffd166', { opacity: 0.9 }),
      ...repeat(9, (i) =>
        path(
          `M80 78L${80 + 70 * Math.cos(Math.PI * (1 + i / 8))} ${78 + 70 * Math.sin(Math.PI * (1 + i / 8))}`,
          'none',
          { stroke: '#ffe8a3', 'stroke-width': 1.5, opacity: 0.5 },
        ),
      ),
      path('M0 80q80-30 160 0v20H0z', '#2a9d8f'),
    ),
  sfondoMafia: () =>
    scene(
      ...sky('#111', '#2a2a2a', 'maf'),
      rect(0, 0, 40, 100, '#1c1c1c'),
      rect(120, 0, 40, 100, '#1c1c1c'),
      path('M70 10h20l14 90H56z', '#f5e6a8', { opacity: 0.12 }),
      circle(80, 8, 3, '#f5e6a8'),
      path('M66 62h28l-3-5H69z', '#0a0a0a'),
      path('M70 57q10-9 20 0z', '#0a0a0a'),
      path('M64 100V76q16-10 32 0v24z', '#0a0a0a'),
      circle(80, 68, 7, '#0a0a0a'),
    ),
  SfondoGiustizia: () =>
    scene(
      ...sky('#3d2b1f', '#1b130d', 'giu'),
      rect(78, 18, 4, 60, '#c9a227'),
      rect(50, 22, 60, 3, '#c9a227'),
      path('M40 50l12-24 12 24z', 'none', { stroke: '#c9a227', 'stroke-width': 1.2 }),
      path('M96 50l12-24 12 24z', 'none', { stroke: '#c9a227', 'stroke-width': 1.2 }),
      path('M38 50h28a14 6 0 0 1-28 0zM94 50h28a14 6 0 0 1-28 0z', '#c9a227'),
      rect(60, 78, 40, 6, '#c9a227'),
      rect(0, 86, 160, 14, '#2a1c12'),
    ),
  SfondoNotizie: () =>
    scene(
      rect(0, 0, 160, 100, '#d8d2c4'),
      rect(10, 8, 140, 14, '#222'),
      ...repeat(3, (i) => rect(10 + i * 48, 28, 44, 40, '#b8b0a0')),
      ...repeat(12, (i) => rect(10 + (i % 3) * 48, 72 + Math.floor(i / 3) * 6, 40, 2.5, '#888')),
    ),
  SfondoSponsor: () =>
    scene(
      ...sky('#0b3954', '#087e8b', 'spo'),
      rect(24, 16, 112, 54, '#fff', { rx: 4 }),
      path('M80 24l6 13 14 1.5-10.5 9.5 3 14L80 55l-12.5 7 3-14L60 38.5 74 37z', '#f4a261'),
      rect(50, 70, 6, 30, '#444'),
      rect(104, 70, 6, 30, '#444'),
      ...repeat(10, (i) => circle(10 + i * 16, 92 + (i % 2) * 3, 4, '#0a2436')),
    ),
  SfondoCompetenza: () =>
    scene(
      ...sky('#1b4332', '#081c15', 'com'),
      ...['#e76f51', '#2a9d8f', '#e9c46a', '#f4a261', '#264653', '#8ab17d'].map((colour, i) =>
        rect(14 + i * 12, 40 - (i % 3) * 6, 10, 50 + (i % 3) * 6, colour),
      ),
      path('M112 40h12v16l12 26a4 4 0 0 1-4 6h-28a4 4 0 0 1-4-6l12-26z', '#b7e4c7', {
        opacity: 0.85,
      }),
      path('M104 74h36l4 8a4 4 0 0 1-4 6h-36a4 4 0 0 1-4-6z', '#52b788'),
      ...repeat(4, (i) =>
        circle(118 + (i % 2) * 6, 30 - i * 6, 2 + i * 0.5, '#b7e4c7', { opacity: 0.6 }),
      ),
    ),
};
