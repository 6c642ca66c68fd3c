// The page's own words in the game's two languages: what its screens say (the game's captions
// come from the game itself), the achievements' names by service entry and the statistics'
// names by field. They are rows of the game's text tables (src/text/data/pagina), checked with
// its texts; each language's arrive in that language's file of texts (texts.ts), and the
// page's compiler knows their keys (generated/words.ts).

import { FILE_KEYS, INLINE_WORDS, type Word } from '../generated/words';

export type { Word };
export type Language = 'ITA' | 'ENG';

// The `lang` of the page for each language.
export const PAGE_LANG: Record<Language, string> = { ITA: 'it', ENG: 'en' };

const installed = new Map<Language, Map<string, string>>();

const column = (language: Language) => (language === 'ENG' ? 1 : 0);

// Takes the words of `language` as its file of texts carries them: each ended by a NUL, in the
// order of FILE_KEYS; throws on a count that does not fit.
export function installWords(language: Language, file: string): void {
  const words = file.split('\0');
  if (words.pop() !== '' || words.length !== FILE_KEYS.length)
    throw new Error(`${words.length} words of the page, not ${FILE_KEYS.length}`);
  installed.set(language, new Map(FILE_KEYS.map((key, at) => [key, words[at] ?? ''])));
}

// Before its file arrives a language has only the words the page carries itself; any other is
// empty until then.
export function word(name: Word, language: Language): string {
  return installed.get(language)?.get(name) ?? INLINE_WORDS[name]?.[column(language)] ?? '';
}

// Null for a field the page does not show (flags, trait counters).
export function fieldName(field: string, language: Language): string | null {
  return installed.get(language)?.get(`campo.${field}`) ?? null;
}

// An entry the table lacks shows its service constant.
export function achievementName(constant: string, language: Language): string {
  return installed.get(language)?.get(constant) ?? constant;
}
