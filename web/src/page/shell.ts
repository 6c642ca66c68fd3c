// The page's fixed parts (index.html) and what speaks on them: the game's element, the layer of
// the page's own screens above it, the notices, and the page's words in the language in use.

import { Layers } from '../render/layers';
import { Notices } from '../screens/notices';
import { Screens } from '../screens/screens';
import { type Word, word } from '../text/words';

export class Shell {
  readonly root = document.getElementById('app')!;
  readonly layer = document.getElementById('screens')!;
  readonly frame = document.getElementById('frame')!;
  readonly screens = new Screens(this.layer);
  readonly layers = new Layers(this.root, this.layer);
  readonly say = (name: Word): string => word(name, this.screens.language);
  readonly notices = new Notices(this.frame, [this.root, this.layer], this.say);
}
