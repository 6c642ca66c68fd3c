// The planet: a globe turning about its vertical axis, its surface in one of five looks (the
// game's materials), lands and cities drawn at a longitude and latitude and projected on the
// visible face, and an atmosphere whose colour the game sets.

import { picture, s } from '../dom';

const R = 100;
// Lands as blobs: longitude, latitude (degrees), and size.
const LANDS: [number, number, number, number][] = [
  [0, 30, 26, 16], [20, 10, 18, 22], [-15, 45, 18, 10], [60, -20, 24, 18], [75, 5, 16, 14],
  [140, 35, 30, 16], [165, 15, 18, 14], [120, -25, 20, 12], [200, -10, 22, 24], [215, 20, 14, 12],
  [260, 40, 26, 14], [290, -30, 22, 14], [320, 5, 16, 20], [340, 50, 14, 8],
];
const CLOUDS: [number, number, number][] = [
  [10, 20, 30], [80, -35, 26], [150, 50, 34], [230, 0, 28], [300, 30, 24], [190, -45, 22],
];

export interface Projected {
  x: number;
  y: number;
  depth: number;  // 1 facing us, 0 at the edge, below 0 behind
}

export function project(longitude: number, latitude: number, turn: number): Projected {
  const lon = ((longitude + turn) * Math.PI) / 180;
  const lat = (latitude * Math.PI) / 180;
  return { x: R * Math.cos(lat) * Math.sin(lon), y: -R * Math.sin(lat), depth: Math.cos(lat) * Math.cos(lon) };
}

function placeBlob(el: SVGElement, longitude: number, latitude: number, w: number, h: number, turn: number): void {
  const { x, y, depth } = project(longitude, latitude, turn);
  if (depth <= -0.05) {
    el.setAttribute('display', 'none');
    return;
  }
  el.removeAttribute('display');
  const squeeze = Math.max(0.05, depth);
  el.setAttribute('transform', `translate(${x.toFixed(1)} ${y.toFixed(1)}) scale(${(squeeze * w).toFixed(2)} ${h})`);
}

export function globe(): SVGElement {
  const lands = LANDS.map(() => s('ellipse', { rx: 1, ry: 1, class: 'land' }));
  const svg = picture(
    '-110 -110 220 220',
    s('defs', {},
      s('radialGradient', { id: 'globe-shade', cx: '35%', cy: '30%', r: '75%' },
        s('stop', { offset: 0, 'stop-color': '#fff', 'stop-opacity': 0.25 }),
        s('stop', { offset: 0.55, 'stop-color': '#000', 'stop-opacity': 0 }),
        s('stop', { offset: 1, 'stop-color': '#000', 'stop-opacity': 0.55 })),
      s('clipPath', { id: 'globe-clip' }, s('circle', { r: R }))),
    s('circle', { r: R, class: 'ocean' }),
    s('g', { 'clip-path': 'url(#globe-clip)' }, ...lands, s('circle', { r: R, class: 'scorch' })),
    s('circle', { r: R, fill: 'url(#globe-shade)' }),
  );
  svg.classList.add('globe');
  (svg as unknown as { lands: SVGElement[] }).lands = lands;
  return svg;
}

export function turnGlobe(svg: SVGElement, turn: number): void {
  const lands = (svg as unknown as { lands: SVGElement[] }).lands;
  LANDS.forEach(([lon, lat, w, h], i) => placeBlob(lands[i], lon, lat, w, h, turn));
}

export function atmosphere(): SVGElement {
  const clouds = CLOUDS.map(() => s('ellipse', { rx: 1, ry: 1, class: 'cloud' }));
  const svg = picture(
    '-110 -110 220 220',
    s('circle', { r: 107, class: 'halo' }),
    s('g', { 'clip-path': 'url(#globe-clip)' }, ...clouds),
  );
  svg.classList.add('atmosphere');
  (svg as unknown as { clouds: SVGElement[] }).clouds = clouds;
  return svg;
}

export function turnAtmosphere(svg: SVGElement, turn: number): void {
  const clouds = (svg as unknown as { clouds: SVGElement[] }).clouds;
  CLOUDS.forEach(([lon, lat, w], i) => placeBlob(clouds[i], lon, lat, w, 6, turn));
}

// Where a thing standing on the surface shows, in percent of the planet's box; hidden behind.
export function placeOnGlobe(el: HTMLElement, longitude: number, latitude: number, turn: number): void {
  const { x, y, depth } = project(longitude, latitude, turn);
  el.style.visibility = depth > 0.1 ? '' : 'hidden';
  el.style.left = `${50 + (x / 220) * 100}%`;
  el.style.top = `${50 + (y / 220) * 100}%`;
  el.style.transform = `translate(-50%, -100%) scale(${Math.max(0.2, depth).toFixed(2)}, 1)`;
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
