#!/usr/bin/env python3
"""Builds the game's text tables and screen captions from the data files, checking every row.

Usage: gen_tables.py DATA_DIR OUTPUT_CPP [--columns DIR] [--apart] [--page-words OUTPUT_TS]

DATA_DIR holds one folder per table (dizionario, discorsi, scelte, and interfaccia
for the captions of the two screens, and pagina for the page's own words, see
pagina.py) with any number of *.tsv files, read in
file-name order, and stessi_testi.txt, the keys whose English text is rightly the
same as the Italian one (for a caption, also an English text that is another
caption's Italian one). A row is
KEY<TAB>ITALIAN<TAB>ENGLISH; '#' starts a comment line; '\\n' is a line break and
'\\\\' a backslash inside a text; {amico} and {giorni} are filled in when the text is
shown, and so is {m:FORM|f:FORM}, the form that agrees with the player's sex ("Sono
famos{m:o|f:a}!"). Any fault stops the build with file:line: message, and the output is
written only when every row is sound.

--columns DIR also writes each language's texts as a file of their own (testi-ITA.bin,
testi-ENG.bin; see column_file), which text::InstallaLingua takes; --apart leaves the texts out
of the generated source (the web build: the page fetches the file of the language in use).
--page-words OUTPUT_TS writes the page's module of its words' keys (pagina.page_words_source).
"""

import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "codegen"))
from accordi import EXCEPTIONS_FILE, check_agreement, read_exceptions  # noqa: E402
from cpp_source import Faults, cpp_literal, write_source  # noqa: E402
from glossario import GLOSSARY_FILE, check_glossary, read_glossary  # noqa: E402
from lunghezze import check_lengths  # noqa: E402
import pagina  # noqa: E402

# Folder name -> name of the table in the game.
TABLES = {
    "dizionario": "Dizionario",
    "discorsi": "DiscorsiTraduzione",
    "scelte": "ScelteTraduzione",
    "interfaccia": "Interfaccia",
}

_FAMILY = r"(?:SOC|POL|COM|CAT|NOT|BAR|MAF|GIUPRO|GIU|DIB)"
# An event code; the bare family stands for the titles shared by a family's windows.
_CODE = r"(?:EV" + _FAMILY + r"(?:[1-9][0-9]?)?|DE[A-Z]{3})"

KEY_SHAPES = {
    # Phrase keys are free words; a final sign marks a gain or a loss.
    "dizionario": re.compile(r"[A-Za-z][A-Za-z0-9]*[+-]?"),
    # CODE_T, CODE_D, CODE_k, CODE_Dn, CODE_m_k, CODE_SCn_T/_D/_k, CODESCn_k, CODESCnB_T/_D/_k
    "discorsi": re.compile(
        _CODE
        + r"(?:_(?:[TD]|D[1-3]|[1-9]|[1-3]_[1-9]|SC[1-3]_(?:[TD]|[1-9]))"
        + r"|SC[1-3]_[1-9]|SC[1-3]B_(?:[TD]|[1-9]))"
    ),
    # CONTEXT_c.r, CONTEXT_k (CONTEXT: CODE, CODESCn, CODESCnB, CODESCn_m, CODE_m), CODE_FC_k
    "scelte": re.compile(
        _CODE + r"(?:(?:S?C[1-3]B?)?(?:_[1-9])?_[1-9](?:\.[1-3])?|_FC_[1-9])"
    ),
    # The caption's widget, Component.field; TraduzioneOccasionale.name for the words that
    # LinguaInterfaccia translates on demand.
    "interfaccia": re.compile(
        r"(?:LinguaInterfaccia|LinguaMenu)\.(?:TraduzioneOccasionale\.)?[A-Za-z][A-Za-z0-9_]*"
    ),
    pagina.FOLDER: pagina.KEY_SHAPE,
}
# Every table the checks read: the game's, and the page's words, which the game never looks up.
CHECKED_TABLES = {**TABLES, pagina.FOLDER: "the page's words"}

PLACEHOLDERS = {"amico", "giorni"}
# The forms of a text that agrees with the player's sex, each written once: {m:…|f:…}.
SEX_FORMS = ("m", "f")
# Captions, and the page's words, are written as they stand: nothing fills a placeholder or
# picks a form in them.
FIXED_TEXT_TABLES = {"interfaccia", pagina.FOLDER}

# The languages, in the order of a row's columns, by the code the game names them with.
LANGUAGES = ("ITA", "ENG")
# The first line of a language's file: the format, the language, the rows, the fingerprint of
# the keys (column_file), the size of the texts that follow and of the page's words after them.
COLUMN_FORMAT = "risveglio-testi 2"
# Rows whose Italian text the game looks up by (LinguaInterfaccia::TraduzioneOccasionale): it
# stays in the source whatever language is installed.
LOOKED_UP_BY_ITALIAN = "LinguaInterfaccia.TraduzioneOccasionale."

# The only entries that are present yet empty in both languages.
EMPTY_ENTRIES = {
    "discorsi": {
        "EVSOC14_1", "EVSOC14_2", "EVSOC14_3",
        "EVPOL12_SC2_3", "EVPOL12_SC3_3", "EVPOL13_SC2_3", "EVPOL13_SC3_3",
    },
}

SAME_TEXTS_FILE = "stessi_testi.txt"
# The keys whose texts are fixed word for word, which the editorial checks leave alone.
FIXED_TEXTS_FILE = "testi_fissi.txt"
# The windows whose option texts are told in the window's text, not written on buttons.
TOLD_WINDOWS_FILE = "racconti.txt"


def unescape(text, where, faults):
    """Turns the written escapes into characters; reports any other backslash or brace."""
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c == "\\":
            nxt = text[i + 1 : i + 2]
            if nxt == "n":
                out.append("\n")
            elif nxt == "\\":
                out.append("\\")
            else:
                faults.add(*where, f"unknown escape '\\{nxt}' (only \\n and \\\\)")
            i += 2
            continue
        if c == "{":
            end = text.find("}", i)
            name = text[i + 1 : end] if end >= 0 else None
            if name is not None and (":" in name or "|" in name):
                out.append("{" + sex_forms(name, where, faults) + "}")
                i = end + 1
                continue
            if name not in PLACEHOLDERS:
                shown = text[i : end + 1] if end >= 0 else text[i:]
                faults.add(
                    *where,
                    f"unknown placeholder '{shown}' (known: "
                    + ", ".join("{" + p + "}" for p in sorted(PLACEHOLDERS))
                    + ")",
                )
                out.append(shown)
                i = len(text) if end < 0 else end + 1
                continue
            out.append(text[i : end + 1])
            i = end + 1
            continue
        if c == "}":
            faults.add(*where, "a '}' outside a placeholder")
        out.append(c)
        i += 1
    return "".join(out)


def sex_forms(inside, where, faults):
    """Checks the forms between the braces of {m:…|f:…}; answers them with their escapes
    turned into characters."""
    shown = "{" + inside + "}"
    if "{" in inside:
        faults.add(*where, f"a '{{' inside the sex forms '{shown}'")
        return inside
    forms = {}
    written = []
    for form in inside.split("|"):
        name, colon, words = form.partition(":")
        if not colon or name not in SEX_FORMS:
            faults.add(
                *where,
                f"unknown sex form '{name if colon else form}' in '{shown}' (write "
                + "|".join(f + ":…" for f in SEX_FORMS)
                + ")",
            )
            return inside
        if name in forms:
            faults.add(*where, f"sex form '{name}' written twice in '{shown}'")
            return inside
        forms[name] = unescape(words, where, faults)
        if "|" in forms[name] or ":" in forms[name]:
            faults.add(*where, f"a '|' or ':' inside a form of '{shown}'")
        written.append(name + ":" + forms[name])
    for name in SEX_FORMS:
        if name not in forms:
            faults.add(*where, f"sex forms '{shown}' lack the '{name}' alternative")
    return "|".join(written)


def has_sex_forms(text):
    return re.search(r"\{[^{}]*:[^{}]*\}", text) is not None


def placeholders_of(text):
    return sorted(re.findall(r"\{(\w+)\}", text))


def read_table(folder, data_dir, faults):
    """Rows of one table as {key: (ita, eng, (path, line))}."""
    rows = {}
    table_dir = os.path.join(data_dir, folder)
    if not os.path.isdir(table_dir):
        return rows
    for name in sorted(os.listdir(table_dir)):
        if not name.endswith(".tsv"):
            continue
        path = os.path.join(table_dir, name)
        with open(path, "rb") as f:
            raw_lines = f.read().split(b"\n")
        if raw_lines and raw_lines[-1] == b"":
            raw_lines.pop()
        for number, raw in enumerate(raw_lines, start=1):
            where = (path, number)
            try:
                line = raw.decode("utf-8")
            except UnicodeDecodeError as e:
                faults.add(*where, f"not UTF-8 ({e.reason} at byte {e.start})")
                continue
            if "\r" in line:
                faults.add(*where, "carriage return (save the file with LF line ends)")
                continue
            if not line.strip() or line.startswith("#"):
                continue
            columns = line.split("\t")
            if len(columns) < 3:
                faults.add(*where, "missing language column (KEY<TAB>ITALIAN<TAB>ENGLISH)")
                continue
            if len(columns) > 3:
                faults.add(*where, "a tab inside a text, or a trailing tab")
                continue
            key, ita, eng = columns
            if not KEY_SHAPES[folder].fullmatch(key):
                faults.add(*where, f"key '{key}' does not fit the key grammar of {CHECKED_TABLES[folder]}")
                continue
            if key in rows:
                first = rows[key][2]
                faults.add(*where, f"key '{key}' already defined at {first[0]}:{first[1]}")
                continue
            ita = unescape(ita, where, faults)
            eng = unescape(eng, where, faults)
            if "\0" in ita + eng:
                faults.add(*where, f"key '{key}': a NUL character in a text")
            if not ita and not eng:
                if key not in EMPTY_ENTRIES.get(folder, set()):
                    faults.add(*where, f"key '{key}' has no text in either language")
            elif not ita or not eng:
                faults.add(*where, f"key '{key}' lacks its {'Italian' if not ita else 'English'} text")
            elif placeholders_of(ita) != placeholders_of(eng):
                faults.add(*where, f"key '{key}': Italian and English use different placeholders")
            elif folder in FIXED_TEXT_TABLES and placeholders_of(ita + eng):
                faults.add(*where, f"key '{key}': a caption takes no placeholder")
            elif folder in FIXED_TEXT_TABLES and has_sex_forms(ita + eng):
                faults.add(
                    *where,
                    f"key '{key}': a caption takes no sex forms (word it so it suits both)",
                )
            rows[key] = (ita, eng, where)
    return rows


def read_key_list(data_dir, name, faults):
    """A list of keys, one a line, '#' starting a comment: {key: (path, line)}. A line '-KEY'
    says that KEY is left out on purpose; a key both listed and left out, or written twice,
    is a contradiction that would let the list say one thing and do another."""
    path = os.path.join(data_dir, name)
    keys = {}
    left_out = {}
    if not os.path.exists(path):
        return keys
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, start=1):
            key = line.strip()
            if not key or key.startswith("#"):
                continue
            into = left_out if key.startswith("-") else keys
            key = key.lstrip("-").strip()
            if key in keys or key in left_out:
                first = (keys.get(key) or left_out.get(key))[1]
                faults.add(path, number, f"key '{key}' is already on line {first} of {name}")
                continue
            into[key] = (path, number)
    return keys


def check_same_texts(tables, same_texts, excused, faults):
    """`excused`: listed keys that another check found rightly sharing a text."""
    used = set(excused)
    for rows in tables.values():
        for key, (ita, eng, where) in rows.items():
            if ita and ita == eng:
                if key in same_texts:
                    used.add(key)
                else:
                    faults.add(
                        *where,
                        f"key '{key}': English equals Italian; translate it, or list the key "
                        f"in {SAME_TEXTS_FILE} if the text is rightly the same",
                    )
    # A listed key with no row yet is fine (its writer may not have reached it); one whose
    # texts now differ is a stale entry that would hide a future untranslated row.
    present = set().union(*tables.values())
    for key, where in same_texts.items():
        if key in present and key not in used:
            faults.add(*where, f"key '{key}' is listed but its two texts differ")


def check_crossed_captions(rows, same_texts, faults):
    """A caption's English text that is some other caption's Italian one was left in the
    wrong column (a listed key may rightly share it)."""
    excused = set()
    italian = {}
    for key, (ita, _, where) in rows.items():
        italian.setdefault(ita, (key, where))
    for key, (ita, eng, where) in rows.items():
        other = italian.get(eng)
        if not other or other[0] == key:
            continue
        if key in same_texts:
            excused.add(key)
        else:
            faults.add(
                *where,
                f"key '{key}': English equals the Italian of '{other[0]}' "
                f"({other[1][0]}:{other[1][1]}); translate it, or list the key in "
                f"{SAME_TEXTS_FILE} if the text is rightly the same",
            )
    return excused


def check_listed_keys(tables, fixed_keys, told_windows, faults):
    """A fixed key with no row, or a told window with no option text, is a slip of the pen
    that would quietly exempt nothing."""
    present = set().union(*tables.values())
    for key, where in fixed_keys.items():
        if key not in present:
            faults.add(*where, f"key '{key}' is listed as fixed but no table holds it")
    for window, where in told_windows.items():
        if not any(key.startswith(window + "_") for key in tables["discorsi"]):
            faults.add(*where, f"window '{window}' is listed as told but has no option text")


def ordered_rows(tables):
    """Every row as (folder, key, ita, eng), in the order of the generated arrays: the tables in
    TABLES order, each sorted by key (byte order)."""
    for folder in TABLES:
        rows = tables[folder]
        for key in sorted(rows, key=lambda k: k.encode("utf-8")):
            ita, eng, _ = rows[key]
            yield folder, key, ita, eng


def key_fingerprint(tables):
    """FNV-1a (32 bits) of every key in row order, each followed by a NUL: a language's file
    fits only the build whose keys it was written for."""
    value = 0x811C9DC5
    for _, key, _, _ in ordered_rows(tables):
        for byte in key.encode("utf-8") + b"\0":
            value = ((value ^ byte) * 0x01000193) & 0xFFFFFFFF
    return value


def column_file(tables, page_words, language):
    """A language's texts: the line "risveglio-testi 2 LANG ROWS FINGERPRINT BYTES PAGE" (the
    fingerprint as 8 hex digits), then each row's text in row order, each ended by a NUL, then
    the page's words (PAGE bytes, pagina.section), which the game leaves to the page."""
    column = 2 + LANGUAGES.index(language)
    body = b"".join(row[column].encode("utf-8") + b"\0" for row in ordered_rows(tables))
    page = pagina.section(page_words, LANGUAGES.index(language))
    rows = sum(len(t) for t in tables.values())
    header = (
        f"{COLUMN_FORMAT} {language} {rows} {key_fingerprint(tables):08x} {len(body)} {len(page)}\n"
    )
    return header.encode("ascii") + body + page


def render(tables, apart):
    lines = [
        "// Generated by src/text/gen_tables.py from src/text/data: edit the data, not this file.",
        '#include "text/colonne.h"',
        "",
        "namespace text {",
        "namespace {",
        "",
        "// Each array is sorted by key (byte order) for binary search.",
    ]
    if apart:
        lines.append("// The texts come from each language's file (InstallaLingua). The keys are one")
        lines.append("// string, each ended by a NUL, in row order: the rows take theirs on first use,")
        lines.append("// so the download carries no address and length per row.")
        lines.append('constexpr char kChiavi[] = ""')
        lines += [f"    {cpp_literal(key + chr(0))}" for _, key, _, _ in ordered_rows(tables)]
        lines[-1] += ";"
        lines.append("")
    for folder, table in TABLES.items():
        rows = tables[folder]
        lines.append(f"Voce k{table}[] = {{")
        for key in sorted(rows, key=lambda k: k.encode("utf-8")):
            ita, eng, _ = rows[key]
            if apart:
                kept = key.startswith(LOOKED_UP_BY_ITALIAN)
                lines.append(f"    {{{{}}, {cpp_literal(ita)}, {{}}}}," if kept else "    {},")
            else:
                lines.append(f"    {{{cpp_literal(key)}, {cpp_literal(ita)}, {cpp_literal(eng)}}},")
        if not rows:
            lines.append('    {"", "", ""},  // no data yet: an empty key matches no lookup')
        lines.append("};")
        lines.append("")
    lines += [
        "std::span<Voce> Righe(Tabella tabella) {",
        "  switch (tabella) {",
    ]
    for folder, table in TABLES.items():
        span = f"k{table}" if tables[folder] else f"std::span<Voce>(k{table}, 0)"
        lines.append(f"    case Tabella::{table}:")
        lines.append(f"      return {span};")
    lines += [
        "  }",
        "  return {};",
        "}",
        "",
        "}  // namespace",
        "",
        f"const bool kTestiCompilati = {'false' if apart else 'true'};",
        f"const std::uint32_t kImprontaChiavi = 0x{key_fingerprint(tables):08x};",
        "",
        "std::span<Voce> VociDaScrivere(Tabella tabella) {",
    ]
    if apart:
        order = ", ".join(f"Tabella::{table}" for table in TABLES.values())
        lines += [
            "  static const bool conChiavi = [] {",
            "    const char* chiave = kChiavi;",
            f"    for (const Tabella ordine : {{{order}}}) {{",
            "      for (Voce& voce : Righe(ordine)) {",
            "        voce.chiave = chiave;",
            "        chiave += voce.chiave.size() + 1;",
            "      }",
            "    }",
            "    return true;",
            "  }();",
            "  (void)conChiavi;",
        ]
    lines += [
        "  return Righe(tabella);",
        "}",
        "",
        "std::span<const Voce> Voci(Tabella tabella) {",
        "  return VociDaScrivere(tabella);",
        "}",
        "",
        "}  // namespace text",
        "",
    ]
    return "\n".join(lines)


def write_file(path, data):
    """Writes beside its place and renames it there, as write_source does (under a name of this
    run's: two builds write the page's module at once)."""
    temporary = f"{path}.{os.getpid()}.tmp"
    with open(temporary, "wb") as f:
        f.write(data)
    os.replace(temporary, path)


def main(argv):
    args = argv[1:]
    apart = "--apart" in args
    args = [a for a in args if a != "--apart"]
    options = {}
    for option in ("--columns", "--page-words"):
        if option in args[:-1]:
            at = args.index(option)
            options[option] = args[at + 1]
            del args[at : at + 2]
    columns_dir = options.get("--columns")
    if len(args) != 2 or (apart and columns_dir is None):
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    data_dir, output = args
    faults = Faults()
    for name in sorted(os.listdir(data_dir)):
        if os.path.isdir(os.path.join(data_dir, name)) and name not in CHECKED_TABLES:
            faults.add(os.path.join(data_dir, name), 0, "unknown table folder")
    checked = {folder: read_table(folder, data_dir, faults) for folder in CHECKED_TABLES}
    tables = {folder: checked[folder] for folder in TABLES}
    same_texts = read_key_list(data_dir, SAME_TEXTS_FILE, faults)
    fixed_keys = read_key_list(data_dir, FIXED_TEXTS_FILE, faults)
    told_windows = read_key_list(data_dir, TOLD_WINDOWS_FILE, faults)
    check_listed_keys(checked, fixed_keys, told_windows, faults)
    check_lengths(checked, told_windows, fixed_keys, faults)
    glossary = read_glossary(os.path.join(data_dir, GLOSSARY_FILE), faults)
    check_glossary(checked, glossary, fixed_keys, faults)
    check_agreement(checked, read_exceptions(os.path.join(data_dir, EXCEPTIONS_FILE), faults), faults)
    excused = set()
    for folder in FIXED_TEXT_TABLES:
        excused |= check_crossed_captions(checked[folder], same_texts, faults)
    check_same_texts(checked, same_texts, excused, faults)
    if faults.report():
        return 1
    if columns_dir is not None:
        os.makedirs(columns_dir, exist_ok=True)
        for language in LANGUAGES:
            write_file(
                os.path.join(columns_dir, f"testi-{language}.bin"),
                column_file(tables, checked[pagina.FOLDER], language),
            )
    if "--page-words" in options:
        page_words = options["--page-words"]
        os.makedirs(os.path.dirname(page_words), exist_ok=True)
        write_file(page_words, pagina.page_words_source(checked[pagina.FOLDER]).encode("utf-8"))
    write_source(output, render(tables, apart))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
