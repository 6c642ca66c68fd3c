// The installed app's shortcuts (the web manifest's "continue" and "new game"): the page opens
// on the title menu and presses the menu's own button for the player, as their tap would.

const BUTTONS: Record<string, string> = {
  continue: '[data-node="InizioPartita.btn_Continua"]:not([hidden])',
  new: '[data-press="InizioPartita.NuovoGioco"]',
};

export function followShortcut(root: HTMLElement): void {
  const wanted = new URLSearchParams(location.search).get('shortcut');
  const selector = wanted ? BUTTONS[wanted] : undefined;
  if (selector) root.querySelector<HTMLElement>(selector)?.click();
}
