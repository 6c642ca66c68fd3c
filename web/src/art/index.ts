// Every picture the game names, drawn by us. An unknown name draws nothing.

import { backgrounds } from './backgrounds';
import { icons } from './icons';
import { portraitParts } from './portrait';
import { traitBadges } from './traits';

const all: Record<string, () => SVGElement> = {
  ...icons,
  ...traitBadges,
  ...portraitParts,
  ...backgrounds,
};

export function art(name: string): SVGElement | null {
  const draw = all[name];
  return draw ? draw() : null;
}
