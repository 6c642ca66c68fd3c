"""The glossary check: one word for each of the game's terms in each language.

The glossary (data/glossario.tsv) gives, for each term, the word the texts use in Italian and
in English and the variants to avoid. A variant found in a text, as a whole word and whatever
its capitals, stops the build; the texts the game fixes word for word are left as they are.
"""

import re

GLOSSARY_FILE = "glossario.tsv"
NONE = "-"


class Variant:
    def __init__(self, words, term, language, word, where):
        self.words, self.term, self.language, self.word, self.where = words, term, language, word, where
        self.pattern = re.compile(r"(?<!\w)" + re.escape(words) + r"(?!\w)", re.IGNORECASE)


def read_glossary(path, faults):
    """The variants to avoid, from rows TERM<TAB>ITALIAN<TAB>VARIANTS<TAB>ENGLISH<TAB>VARIANTS;
    variants are comma-separated, '-' for none."""
    variants = []
    terms = {}
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
    except FileNotFoundError:
        return variants
    for number, line in enumerate(lines, start=1):
        where = (path, number)
        if not line.strip() or line.startswith("#"):
            continue
        columns = line.split("\t")
        if len(columns) != 5 or not all(c.strip() for c in columns):
            faults.add(*where, "a glossary row is TERM<TAB>ITALIAN<TAB>VARIANTS<TAB>ENGLISH<TAB>VARIANTS")
            continue
        term, ita, ita_variants, eng, eng_variants = columns
        if term in terms:
            faults.add(*where, f"term '{term}' already in the glossary at line {terms[term]}")
            continue
        terms[term] = number
        for language, word, listed in (("ITA", ita, ita_variants), ("ENG", eng, eng_variants)):
            if listed == NONE:
                continue
            for words in (v.strip() for v in listed.split(",")):
                if not words or words.lower() == word.lower():
                    faults.add(*where, f"term '{term}': '{words}' cannot be a variant of '{word}'")
                    continue
                variants.append(Variant(words, term, language, word, where))
    return variants


def check_glossary(tables, variants, fixed_keys, faults):
    for rows in tables.values():
        for key, (ita, eng, where) in rows.items():
            if key in fixed_keys:
                continue
            texts = {"ITA": ita, "ENG": eng}
            for v in variants:
                found = v.pattern.search(texts[v.language])
                if found:
                    language = "Italian" if v.language == "ITA" else "English"
                    faults.add(
                        *where,
                        f"key '{key}': the {language} '{found.group(0)}' is off the glossary; "
                        f"{v.term} is '{v.word}' ({v.where[0]}:{v.where[1]})",
                    )
