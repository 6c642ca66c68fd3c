// Building the page's elements in code. Texts always go in as text nodes, never as markup.

type Attrs = Record<string, string | number | boolean | undefined>;
type Child = Node | string | null | undefined | false;

export function h<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  attrs: Attrs = {},
  ...children: Child[]
): HTMLElementTagNameMap[K] {
  const el = document.createElement(tag);
  for (const [name, value] of Object.entries(attrs)) {
    if (value === undefined || value === false) continue;
    el.setAttribute(name, value === true ? '' : String(value));
  }
  for (const child of children) if (child) el.append(child);
  return el;
}

const SVG_NS = 'http://www.w3.org/2000/svg';

export function s(
  tag: string,
  attrs: Attrs = {},
  ...children: (SVGElement | null | false)[]
): SVGElement {
  const el = document.createElementNS(SVG_NS, tag);
  for (const [name, value] of Object.entries(attrs))
    if (value !== undefined && value !== false) el.setAttribute(name, String(value));
  for (const child of children) if (child) el.append(child);
  return el;
}

// A picture: an svg element with the given view box and parts.
export function picture(viewBox: string, ...parts: (SVGElement | null | false)[]): SVGElement {
  return s('svg', { viewBox, xmlns: SVG_NS, 'aria-hidden': 'true' }, ...parts);
}

// A slot: where the element of a scene object goes when the scene makes it.
export function slot(name: string, cls = ''): HTMLElement {
  return h('div', { 'data-slot': name, class: cls || undefined });
}
