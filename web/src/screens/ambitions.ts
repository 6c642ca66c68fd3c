// What each ambition asks for, in words and with how far the player has come: the ambition
// needs its trait, and the rules give the trait for a number the character panel already shows
// (the followers above which a live makes an influencer; the political competence that makes a
// politician). Written under each option of the ambitions panel.

import {
  INFLUENCER_FOLLOWERS,
  POLITICIAN_COMPPOL,
  RANGES,
  type StatisticSlider,
  type TraitBadge,
} from '../generated/contract';
import type { Stage } from '../render/stage';
import { language } from '../render/names';
import { type Word, word } from '../text/words';

interface Requirement {
  option: string;
  // The trait's badge, as a trait slot of the character panel shows it once gained.
  badge: TraitBadge;
  stat: StatisticSlider;
  goal: number;
  wants: Word;
  how: Word;
}

const REQUIREMENTS: Requirement[] = [
  {
    option: 'influencer',
    badge: 'TRINFLUE',
    stat: 'followers',
    goal: INFLUENCER_FOLLOWERS,
    wants: 'needsInfluencer',
    how: 'influencerHow',
  },
  {
    option: 'politician',
    badge: 'TRPOL',
    stat: 'comppol',
    goal: POLITICIAN_COMPPOL,
    wants: 'needsPolitician',
    how: 'politicianHow',
  },
];

// A whole number with its thousands apart ("5 200"), as the game's numbers read.
const grouped = (n: number) => String(Math.round(n)).replace(/\B(?=(\d{3})+(?!\d))/g, '\u00a0');

function traitHeld(stage: Stage, badge: TraitBadge): boolean {
  for (let slot = 1; slot <= 13; slot++) {
    const view = stage.byName.get(`GameManager.tratto${slot}`);
    if (view?.state.active && view.state.picture === badge) return true;
  }
  return false;
}

// The lines under the options, written again whenever a number they show may have moved.
export function showRequirements(root: Element, stage: Stage): void {
  for (const { option, badge, stat, goal, wants, how } of REQUIREMENTS) {
    const el = root.querySelector(`.progress[data-option="${option}"]`);
    if (!el) continue;
    const [min] = RANGES[stat];
    const now = Math.max(
      min,
      Math.min(goal, stage.byName.get(`GameManager.${stat}`)?.state.value ?? 0),
    );
    const line = traitHeld(stage, badge)
      ? word('requirementMet', language())
      : `${word(wants, language())}: ${grouped(now)} / ${grouped(goal)} ${word(how, language())}`;
    if (el.textContent !== line) el.textContent = line;
  }
}
