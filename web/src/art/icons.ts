// The interface's icons, drawn on a 24 by 24 grid in the colour of the text around them.

import { picture, s } from '../render/dom';

const line = {
  fill: 'none',
  stroke: 'currentColor',
  'stroke-width': 2,
  'stroke-linecap': 'round',
  'stroke-linejoin': 'round',
};
const p = (d: string, attrs = {}) => s('path', { d, ...line, ...attrs });
const filled = (d: string, fill = 'currentColor') => s('path', { d, fill });
const circle = (cx: number, cy: number, r: number, attrs: Record<string, string | number> = line) =>
  s('circle', { cx, cy, r, ...attrs });
const icon = (...parts: SVGElement[]) => picture('0 0 24 24', ...parts);

function factory(smoke: string, body: string): SVGElement {
  return icon(
    filled('M3 21V11l5 3v-3l5 3v-3l5 3V5h3v16z', body),
    circle(19, 3.5, 1.6, { fill: smoke }),
    circle(16.5, 1.8, 1.2, { fill: smoke }),
  );
}

function flag(left: string, right: string): SVGElement {
  return icon(
    s('rect', { x: 2, y: 5, width: 20, height: 14, rx: 2, fill: left }),
    s('path', { d: 'M22 5v14H2z', fill: right }),
    s('rect', {
      x: 2,
      y: 5,
      width: 20,
      height: 14,
      rx: 2,
      fill: 'none',
      stroke: '#fff',
      'stroke-width': 1.2,
    }),
  );
}

function speaker(on: boolean): SVGElement {
  return icon(
    filled('M3 9h4l5-4v14l-5-4H3z'),
    on ? p('M15.5 8.5a5 5 0 0 1 0 7M18 6a8.5 8.5 0 0 1 0 12') : p('M16 9l5 6M21 9l-5 6'),
  );
}

export const icons: Record<string, () => SVGElement> = {
  PlaySprite: () =>
    icon(
      s('rect', { x: 6, y: 5, width: 4, height: 14, rx: 1, fill: 'currentColor' }),
      s('rect', { x: 14, y: 5, width: 4, height: 14, rx: 1, fill: 'currentColor' }),
    ),
  PausaSprite: () => icon(filled('M7 4.5v15l12-7.5z')),
  SiAudio: () => speaker(true),
  NoAudio: () => speaker(false),
  ItaEng: () => flag('#1f8a4c', '#c8102e'),
  EngIta: () => flag('#012169', '#c8102e'),
  IndustriaNo: () => factory('#4a4a4a', '#b3541e'),
  IndustriaMezzo: () => factory('#9a9a9a', '#c9a227'),
  IndustriaSi: () => factory('#ffffff', '#3fae5a'),
  'BarraAltaScript.Teschio': () =>
    icon(
      filled(
        'M12 2.5c-5 0-8.5 3.4-8.5 8 0 2.7 1.3 4.6 3 5.7V20h11v-3.8c1.7-1.1 3-3 3-5.7 0-4.6-3.5-8-8.5-8z',
      ),
      circle(8.6, 11, 2.1, { fill: '#1b2233' }),
      circle(15.4, 11, 2.1, { fill: '#1b2233' }),
      filled('M12 13.5l1.3 2.5h-2.6z', '#1b2233'),
      p('M10 20v-2.5M14 20v-2.5', { stroke: '#1b2233', 'stroke-width': 1.2 }),
    ),
  calendario: () =>
    icon(
      s('rect', { x: 3, y: 5, width: 18, height: 16, rx: 2, ...line }),
      p('M3 10h18M8 3v4M16 3v4'),
      filled('M7 13h3v3H7z'),
    ),
  moneta: () =>
    icon(
      circle(12, 12, 9),
      p(
        'M14.8 8.6c-.6-.8-1.6-1.2-2.8-1.2-1.6 0-2.8.8-2.8 2.1 0 2.9 5.8 1.6 5.8 4.6 0 1.3-1.3 2.3-3 2.3-1.3 0-2.4-.5-3-1.4M12 5.5v2M12 16.5v2',
      ),
    ),
  trofeo: () =>
    icon(
      p(
        'M7 4h10v4a5 5 0 0 1-10 0zM7 6H4a3 3 0 0 0 3 4M17 6h3a3 3 0 0 1-3 4M12 13v4M8 20h8M9.5 17h5',
      ),
    ),
  podio: () =>
    icon(
      p('M3 20h18M4 20v-6h5v6M9.5 20V9h5v11M15 20v-8h5v8'),
      filled('M12 3.2l.9 1.9 2 .3-1.5 1.4.4 2-1.8-1-1.8 1 .4-2-1.5-1.4 2-.3z'),
    ),
  casa: () => icon(p('M3 11l9-7 9 7M5 9.5V20h5v-6h4v6h5V9.5')),
  esci: () => icon(p('M14 4h5a1 1 0 0 1 1 1v14a1 1 0 0 1-1 1h-5M10 8l-4 4 4 4M6 12h10')),
  chiudi: () => icon(p('M6 6l12 12M18 6L6 18')),
  lucchetto: () => icon(p('M8 11V8a4 4 0 0 1 8 0v3M6 11h12v9H6zM12 15v2')),
  apri: () => icon(p('M4 7h16M4 12h16M4 17h16')),
  diario: () =>
    icon(p('M5 4h11a3 3 0 0 1 3 3v13H8a3 3 0 0 1-3-3zM5 17a3 3 0 0 1 3-3h11M9 8h6M9 11h4')),
  guida: () =>
    icon(
      circle(12, 12, 9),
      p('M9.5 9.3a2.6 2.6 0 0 1 5 .9c0 1.8-2.5 2.3-2.5 4'),
      circle(12, 17.3, 0.6, { fill: 'currentColor', stroke: 'currentColor' }),
    ),
  decisioni: () =>
    icon(p('M9 4h6M10 4v4l-5 9a2 2 0 0 0 1.8 3h10.4a2 2 0 0 0 1.8-3l-5-9V4'), p('M7.5 14h9')),
  personaggio: () => icon(circle(12, 8, 4), p('M4 21c.8-4.5 4-7 8-7s7.2 2.5 8 7')),
  tratti: () => icon(filled('M12 2.8l2.6 5.6 6 .7-4.5 4.1 1.2 6-5.3-3-5.3 3 1.2-6L3.4 9.1l6-.7z')),
  pianeta: () =>
    icon(
      circle(12, 12, 9),
      p('M5 8.5c3 1 4-1 6 .5s0 4 3 4.5 3-2 5.5-1M6 17c2-1.5 4-.5 5-2s3-1 4 .5'),
    ),
  velocita: () => icon(filled('M3 6l8 6-8 6zM12 6l8 6-8 6z')),
  video: () =>
    icon(
      s('rect', { x: 2.5, y: 5, width: 19, height: 14, rx: 3, ...line }),
      filled('M10 9v6l5-3z'),
    ),
  soldi: () =>
    icon(
      s('rect', { x: 2.5, y: 6, width: 19, height: 12, rx: 2, ...line }),
      circle(12, 12, 2.8),
      p('M6 9.5v5M18 9.5v5'),
    ),
  followers: () =>
    icon(
      circle(9, 8, 3.2),
      p('M3 20c.5-3.6 2.8-6 6-6s5.5 2.4 6 6'),
      circle(17, 9, 2.4),
      p('M16 14c2.6 0 4.4 2 4.8 5'),
    ),
  sponsor: () =>
    icon(filled('M12 3l2.5 5.4 5.9.6-4.4 4 1.2 5.8L12 16l-5.2 2.8L8 13 3.6 9l5.9-.6z')),
  maschio: () => icon(circle(10, 14, 5.5), p('M14 10l6-6M15.5 4H20v4.5')),
  femmina: () => icon(circle(12, 9, 5.5), p('M12 14.5V22M8.5 18.5h7')),
  relax: () => icon(p('M12 21c-4-2.5-8-6-8-11a5 5 0 0 1 8-3 5 5 0 0 1 8 3c0 5-4 8.5-8 11z')),
  guerra: () => icon(p('M5 19L19 5M15 5h4v4M5 5l14 14M9 19H5v-4')),
  'GameManager.Movimento': () =>
    icon(filled('M5 3h2v18H5z'), filled('M7 4c4-2 6 2 12 0v9c-6 2-8-2-12 0z', '#3fae5a')),
  'GameManager.Governo': () =>
    icon(
      filled('M12 2.5L2.5 8h19z'),
      filled('M4 9.5h16V11H4zM5.5 12h2v6h-2zM11 12h2v6h-2zM16.5 12h2v6h-2zM3 19h18v2H3z'),
    ),
  AMBINFLUENCER: () =>
    icon(
      s('rect', { x: 6.5, y: 2.5, width: 11, height: 19, rx: 2.5, ...line }),
      filled(
        'M12 15.5c-2-1.4-3.5-2.7-3.5-4.4a1.9 1.9 0 0 1 3.5-1 1.9 1.9 0 0 1 3.5 1c0 1.7-1.5 3-3.5 4.4z',
        '#ff5c8a',
      ),
    ),
  AMBPOLITICO: () =>
    icon(
      filled('M12 3.5L3 8h18z'),
      filled(
        'M4.5 9.5h15V11h-15zM6 12h2.5v6H6zM10.8 12h2.4v6h-2.4zM15.5 12H18v6h-2.5zM3.5 19h17v2h-17z',
        '#e9c46a',
      ),
    ),
};
