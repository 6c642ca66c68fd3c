// The checks on a save file the player picks, and the day and date read from a save.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { checkFile, savedGame } from '../../web/src/host/save_file';
import type { Language } from '../../web/src/text/words';

test('a save shows its day and date as the top bar does', () => {
  const save = (...lines: string[]) => ['"LINGUA" string "ITA"', ...lines].join('\n');
  for (const [document, shown] of [
    [save('"GIORNO" int 12', '"DataAttuale" string "2031-04-07"'), { day: 12, date: '07/04/2031' }],
    [save('"DataAttuale" string "2031-04-07"', '"GIORNO" int -3'), { day: -3, date: '07/04/2031' }],
    [save('"GIORNO" int 12'), null],
    [save('"DataAttuale" string "2031-04-07"'), null],
    [save('"GIORNO" int 12', ' "DataAttuale" string "2031-04-07"'), null],
    ['', null],
  ] as const)
    assert.deepEqual(savedGame(document), shown, document);
});

// The game's checks as the core answers them: by the file's first line.
const game = {
  asked: [] as string[],
  installed: new Set<Language>(['ITA']),
  checkSave(text: string) {
    this.asked.push(text);
    const language = text === 'english save' ? 'ENG' : 'ITA';
    if (!this.installed.has(language)) return language;
    return text === 'newer save' ? 'later' : text.endsWith('save') ? '' : 'foreign';
  },
};

test("a file is checked by the game, a save in the other language once that language's texts are in", async () => {
  const other = async (language: Language) => {
    game.installed.add(language);
    return true;
  };
  const none = async () => false;
  for (const [text, texts, answer, asked] of [
    ['italian save', none, '', 1],
    ['newer save', none, 'later', 1],
    ['a photo', none, 'foreign', 1],
    ['', none, 'foreign', 0],
    ['english save', none, 'ENG', 1],
    ['english save', other, '', 2],
  ] as const) {
    game.asked = [];
    game.installed = new Set(['ITA']);
    const checked = await checkFile(new Blob([text]), game, texts);
    assert.deepEqual(checked, { answer, text }, text);
    assert.equal(game.asked.length, asked, text);
  }
});

test('a file larger than any save is not read at all', async () => {
  game.asked = [];
  const large = new Blob([new Uint8Array(2.5 * 1024 * 1024 + 1).fill(65)]);
  assert.deepEqual(await checkFile(large, game, async () => true), { answer: 'foreign', text: '' });
  assert.deepEqual(game.asked, []);
  const largest = new Blob([new Uint8Array(2.5 * 1024 * 1024 - 4).fill(65), 'save']);
  assert.equal((await checkFile(largest, game, async () => true)).answer, '');
});
