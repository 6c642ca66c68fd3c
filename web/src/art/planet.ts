// The planet: a globe turning about its vertical axis, its surface in one of five looks (the
// game's materials), lands and cities drawn at a longitude and latitude and projected on the
// visible face, and an atmosphere whose colour the game sets.

import { h, picture, s } from '../render/dom';
import type { Pose, Turning } from './turning';

const R = 100;
// Lands as blobs: longitude, latitude (degrees), and size.
const LANDS: [number, number, number, number][] = [
  [0, 30, 26, 16],
  [20, 10, 18, 22],
  [-15, 45, 18, 10],
  [60, -20, 24, 18],
  [75, 5, 16, 14],
  [140, 35, 30, 16],
  [165, 15, 18, 14],
  [120, -25, 20, 12],
  [200, -10, 22, 24],
  [215, 20, 14, 12],
  [260, 40, 26, 14],
  [290, -30, 22, 14],
  [320, 5, 16, 20],
  [340, 50, 14, 8],
];
const CLOUDS: [number, number, number][] = [
  [10, 20, 30],
  [80, -35, 26],
  [150, 50, 34],
  [230, 0, 28],
  [300, 30, 24],
  [190, -45, 22],
];

export interface Projected {
  x: number;
  y: number;
  depth: number; // 1 facing us, 0 at the edge, below 0 behind
}

export function project(longitude: number, latitude: number, turn: number): Projected {
  const lon = ((longitude + turn) * Math.PI) / 180;
  const lat = (latitude * Math.PI) / 180;
  return {
    x: R * Math.cos(lat) * Math.sin(lon),
    y: -R * Math.sin(lat),
    depth: Math.cos(lat) * Math.cos(lon),
  };
}

// The planet's box is 220 units across; the globe's disc, where lands and clouds are clipped,
// 200 (the box inset by 10 on each side).
const DISC = 2 * R;

// A blob (a land, a cloud) of half-width w and half-height h on the disc: squeezed towards the
// edge, gone once a little behind it.
function blob(longitude: number, latitude: number, w: number, h: number): Pose {
  return (turn) => {
    const { x, y, depth } = project(longitude, latitude, turn);
    const squeeze = Math.max(0.05, depth);
    return {
      transform: `translate(${(x / (2 * w)) * 100}%, ${(y / (2 * h)) * 100}%) scale(${squeeze}, 1)`,
      shown: depth > -0.05,
    };
  };
}

// The blobs' layer: a disc that clips them, each blob an element of its own size.
function disc(
  cls: string,
  turning: Turning,
  blobs: [number, number, number, number][],
): HTMLElement {
  const layer = h('div', { class: `disc ${cls}` });
  for (const [lon, lat, w, hh] of blobs) {
    const el = h('div', { class: cls === 'lands' ? 'land' : 'cloud' });
    el.style.cssText = `width:${(200 * w) / DISC}%;height:${(200 * hh) / DISC}%;left:${50 - (100 * w) / DISC}%;top:${50 - (100 * hh) / DISC}%`;
    turning.add(el, blob(lon, lat, w, hh));
    layer.append(el);
  }
  return layer;
}

// The globe: the ocean, the lands turning on it, then the scorch of its look and its shade. Its
// look is a class, `look-…`, beside `globe`.
export function globe(turning: Turning): HTMLElement {
  return h(
    'div',
    { class: 'globe' },
    picture('-110 -110 220 220', s('circle', { r: R, class: 'ocean' })),
    disc('lands', turning, LANDS),
    picture(
      '-110 -110 220 220',
      s(
        'defs',
        {},
        s(
          'radialGradient',
          { id: 'globe-shade', cx: '35%', cy: '30%', r: '75%' },
          s('stop', { offset: 0, 'stop-color': '#fff', 'stop-opacity': 0.25 }),
          s('stop', { offset: 0.55, 'stop-color': '#000', 'stop-opacity': 0 }),
          s('stop', { offset: 1, 'stop-color': '#000', 'stop-opacity': 0.55 }),
        ),
      ),
      s('circle', { r: R, class: 'scorch' }),
      s('circle', { r: R, fill: 'url(#globe-shade)' }),
    ),
  );
}

// The atmosphere: a halo and clouds drifting on the disc, in the colour `--air`.
export function atmosphere(turning: Turning): HTMLElement {
  return h(
    'div',
    { class: 'atmosphere' },
    picture(
      '-110 -110 220 220',
      // A soft ring from just inside the globe's edge to a little past it.
      s(
        'defs',
        {},
        s(
          'radialGradient',
          { id: 'halo-glow', class: 'halo-glow', r: '50%' },
          s('stop', { offset: 0.86, 'stop-opacity': 0 }),
          s('stop', { offset: 0.945, 'stop-opacity': 1 }),
          s('stop', { offset: 1, 'stop-opacity': 0 }),
        ),
      ),
      s('circle', { r: 113, class: 'halo', fill: 'url(#halo-glow)' }),
    ),
    disc(
      'clouds',
      turning,
      CLOUDS.map(([lon, lat, w]) => [lon, lat, w, 6]),
    ),
  );
}

// A thing standing on the surface (a city, an industry): it stands on the centre of its orbit,
// a point (a hundredth of the planet's box, so that it moves in percent of its own size) that
// follows the point of the surface; squeezed towards the edge, gone once near it.
export function onSurface(
  longitude: number,
  latitude: number,
  turning: Turning,
  thing: HTMLElement,
): HTMLElement {
  const orbit = h('div', { class: 'orbit' }, thing);
  turning.add(orbit, (turn) => {
    const { x, y, depth } = project(longitude, latitude, turn);
    return {
      transform: `translate(${(x / 220) * 10000}%, ${(y / 220) * 10000}%) scale(${Math.max(0.2, depth)}, 1)`,
      shown: depth > 0.1,
    };
  });
  return orbit;
}

export function city(): SVGElement {
  return picture(
    '0 0 24 16',
    s('rect', { x: 1, y: 6, width: 5, height: 10, fill: '#cfd8dc' }),
    s('rect', { x: 7, y: 2, width: 5, height: 14, fill: '#eceff1' }),
    s('rect', { x: 13, y: 8, width: 4, height: 8, fill: '#b0bec5' }),
    s('rect', { x: 18, y: 4, width: 5, height: 12, fill: '#dfe6e9' }),
    s('path', { d: 'M8 4h3M8 7h3M8 10h3M19 6h3M19 9h3', stroke: '#ffe082', 'stroke-width': 1 }),
  );
}

export function factory(): SVGElement {
  return picture(
    '0 0 24 16',
    s('path', { d: 'M1 16V8l5 3V8l5 3V8l5 3V3h3v13z', fill: '#8d6e63' }),
    s('rect', { x: 17, y: 0.5, width: 2.5, height: 3, fill: '#6d4c41' }),
  );
}
