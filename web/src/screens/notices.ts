// What the page itself tells the player, in the game's language: a line at the top of the
// screen that screen readers announce (a failure as an alert, news as a status), and a
// question that stops the game until it is answered with its one button (the page broke, the
// game is in another tab).

import { h } from '../render/dom';
import type { Word } from '../text/words';

const NEWS_SECONDS = 8;

export class Notices {
  private readonly alert: HTMLElement;
  private readonly status: HTMLElement;
  private warning: Word[] = [];
  private news: Word[] = [];
  private newsTimer = 0;

  constructor(
    private readonly frame: HTMLElement,
    private readonly covered: HTMLElement[],
    private readonly say: (word: Word) => string,
  ) {
    this.alert = h('p', { class: 'notice bad', role: 'alert' });
    this.status = h('p', { class: 'notice', role: 'status' });
    frame.append(h('div', { class: 'notices' }, this.alert, this.status));
  }

  // Stays until cleared: something the player should know while it lasts.
  warn(...words: Word[]): void {
    this.warning = words;
    this.relabel();
  }

  clearWarning(): void {
    this.warn();
  }

  // Passing news, gone after a few seconds.
  tell(...words: Word[]): void {
    this.news = words;
    this.relabel();
    clearTimeout(this.newsTimer);
    this.newsTimer = window.setTimeout(() => {
      this.news = [];
      this.relabel();
    }, NEWS_SECONDS * 1000);
  }

  // Says it all again in the game's language, after it changed.
  relabel(): void {
    this.alert.textContent = this.warning.map(this.say).join(' ');
    this.status.textContent = this.news.map(this.say).join(' ');
  }

  // Takes the question `cls` away unanswered (what it asked about came to pass by itself).
  dismiss(cls: string): void {
    if (!this.frame.querySelector(`.question.${cls}`)) return;
    this.frame.querySelector('.question')?.remove();
    for (const el of this.covered) el.inert = false;
  }

  // Covers the game (the elements `covered`) until the button is pressed; the game behind it takes no input.
  ask(cls: string, text: Word, answer: Word, then: () => void): void {
    this.frame.querySelector('.question')?.remove();
    const message = h('p', { class: 'question-text', id: `question-${cls}` }, this.say(text));
    const button = h(
      'button',
      { type: 'button', class: 'btn menu-item primary' },
      this.say(answer),
    );
    const question = h(
      'div',
      {
        class: `question ${cls}`,
        role: 'alertdialog',
        'aria-modal': 'true',
        'aria-describedby': message.id,
      },
      message,
      button,
    );
    button.addEventListener('click', () => {
      question.remove();
      for (const el of this.covered) el.inert = false;
      then();
    });
    for (const el of this.covered) el.inert = true;
    this.frame.append(question);
    button.focus();
  }
}
