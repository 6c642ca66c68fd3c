"""The agreement check: an Italian text that speaks of the player takes the forms of both sexes.

A word with a masculine ending after a verb that speaks of the player ("sei", "resti", "sono",
"mi sento", with "più", "troppo", "già" and the like between them), or at the head of one of
the player's own lines (the choice table), must be written {m:…|f:…}, so that a woman does
not read "Sei indagato". The exceptions (data/accordi.tsv) name the key and the word that
speaks of someone or something else.
"""

import re

EXCEPTIONS_FILE = "accordi.tsv"
# The masculine endings of the adjectives and participles that would speak of the player.
MASCULINE_ENDINGS = ("ato", "ito", "uto", "oso", "ero", "ivo", "rio")
_VERB = re.compile(
    r"(?<!\w)(?:sei|sono|sarai|sarò|eri|ero|sembri|sembro|resti|resto|diventi|divento|"
    r"mi sento|ti senti)\s+"
    r"(?:(?:più|troppo|già|così|molto|ancora|proprio|davvero|stato|sempre|tanto|poi|un po')\s+)*"
    r"(\w+)",
    re.IGNORECASE,
)
_HEAD = re.compile(r"^[«\"]?(\w+)")
# The player's own lines.
PLAYER_TABLES = {"scelte"}
_SEX_FORMS = re.compile(r"\{[^{}]*:[^{}]*\}")


def read_exceptions(path, faults):
    """{(key, word): (path, line)} from rows KEY<TAB>WORD<TAB>WHY."""
    exceptions = {}
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
    except FileNotFoundError:
        return exceptions
    for number, line in enumerate(lines, start=1):
        if not line.strip() or line.startswith("#"):
            continue
        columns = line.split("\t")
        if len(columns) != 3 or not all(c.strip() for c in columns):
            faults.add(path, number, "an agreement exception is KEY<TAB>WORD<TAB>WHY")
            continue
        exceptions[(columns[0], columns[1])] = (path, number)
    return exceptions


def masculine_words(folder, ita):
    """The watched words of an Italian text, its sex forms left out."""
    text = _SEX_FORMS.sub("", ita)
    words = [m.group(1) for m in _VERB.finditer(text)]
    if folder in PLAYER_TABLES:
        head = _HEAD.match(text)
        if head:
            words.append(head.group(1))
    return [w for w in words if w.lower().endswith(MASCULINE_ENDINGS)]


def check_agreement(tables, exceptions, faults):
    used = set()
    for folder, rows in tables.items():
        for key, (ita, _, where) in rows.items():
            for word in masculine_words(folder, ita):
                if (key, word) in exceptions:
                    used.add((key, word))
                    continue
                faults.add(
                    *where,
                    f"key '{key}': '{word}' speaks of the player in the masculine only; write "
                    f"{{m:{word}|f:…}}, or list the key and the word in {EXCEPTIONS_FILE} with "
                    "the reason",
                )
    for exception, where in exceptions.items():
        if exception not in used:
            faults.add(*where, f"exception '{exception[0]}' '{exception[1]}' excuses nothing")
