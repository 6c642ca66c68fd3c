"""The page's own words (data/pagina): what the browser page says besides the game's captions.

They are checked with the game's texts and reach the page the same way: each language's words
follow the game's texts in that language's file (see gen_tables.column_file), so the page
downloads the language in use only. The page's module (page_words_source) gives the compiler
the keys as a type, the keys of the file's words in their order there (the page's code names
most of them already, so they cost it less than the file), and the words of avvio.tsv in both
languages: the page says them before a language's file arrives, or when it cannot arrive, so
they stay out of the file.
"""

import json
import re

FOLDER = "pagina"
# A word of the page (camelCase), an achievement by its service entry, a statistic by the
# game's field (campo.FIELD).
KEY_SHAPE = re.compile(r"[a-z][A-Za-z]*|achievement_[a-z_]+|campo\.[A-Za-z]+")
# The words the page says before, or without, a language's file.
INLINE_FILE = "avvio.tsv"
# The keys the page names in its code: its words, not the achievements' or the fields' names,
# which it looks up by what the game hands it.
_WORD = re.compile(r"[a-z][A-Za-z]*")


def _sorted(rows):
    return sorted(rows, key=lambda k: k.encode("utf-8"))


def is_inline(row):
    return row[2][0].endswith("/" + INLINE_FILE)


def _in_file(rows):
    return [k for k in _sorted(rows) if not is_inline(rows[k])]


def section(rows, language_column):
    """A language's words, as the file carries them after the game's texts: each in the order
    of the module's FILE_KEYS, ended by a NUL."""
    return b"".join(rows[k][language_column].encode("utf-8") + b"\0" for k in _in_file(rows))


def page_words_source(rows):
    """The page's module of the keys' type and the words it carries itself."""
    words = [k for k in _sorted(rows) if _WORD.fullmatch(k)]
    inline = [k for k in words if is_inline(rows[k])]
    lines = [
        "// Written by src/text/gen_tables.py from src/text/data/pagina: edit the data, not this file.",
        "",
        "export type Word =",
        *(f"  | '{k}'" for k in words),
        ";",
        "",
        "// The keys of the words in a language's file, in their order there.",
        "export const FILE_KEYS: readonly string[] = [",
        *(f"  '{k}'," for k in _in_file(rows)),
        "];",
        "",
        "// Said before the language's file arrives, or when it cannot (the page fails to start).",
        "export const INLINE_WORDS: Partial<Record<Word, readonly [string, string]>> = {",
        *(f"  {k}: [{json.dumps(rows[k][0], ensure_ascii=False)}, "
          f"{json.dumps(rows[k][1], ensure_ascii=False)}]," for k in inline),
        "};",
        "",
    ]
    return "\n".join(lines)
