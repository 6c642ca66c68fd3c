#!/usr/bin/env python3
"""The text-table build refuses every malformed row with file:line: message."""

import os
import subprocess
import sys
import tempfile
import unittest

GENERATOR = os.path.join(os.path.dirname(__file__), "..", "..", "src", "text", "gen_tables.py")


def build(files, options=()):
    """Runs the generator, with `options`, on a data folder made of {relative path: content}."""
    with tempfile.TemporaryDirectory() as data:
        for folder in ("dizionario", "discorsi", "scelte"):
            os.makedirs(os.path.join(data, folder))
        for path, content in files.items():
            os.makedirs(os.path.dirname(os.path.join(data, path)), exist_ok=True)
            with open(os.path.join(data, path), "wb") as f:
                f.write(content.encode("utf-8") if isinstance(content, str) else content)
        output = os.path.join(data, "out.cpp")
        run = subprocess.run(
            [sys.executable, GENERATOR, data, output, *options], capture_output=True, text=True
        )
        generated = None
        if os.path.exists(output):
            with open(output, encoding="ascii") as f:
                generated = f.read()
        return run.returncode, run.stderr.replace(data + os.sep, ""), generated


GLOSSARY = (
    "# term, Italian, variants, English, variants\n"
    "terra\tterra\t-\tground\tland, soil status\n"
    "followers\tfollowers\tfollower, seguaci\tfollowers\t-\n"
)


class Faults(unittest.TestCase):
    CASES = [
        # (files, expected message)
        ({"dizionario/a.tsv": "ciao\tCiao\n"}, "dizionario/a.tsv:1: missing language column"),
        ({"dizionario/a.tsv": "ciao\tCi\tao\tHi\n"}, "dizionario/a.tsv:1: a tab inside a text"),
        ({"dizionario/a.tsv": "ciao\tCiao\tHi\t\n"}, "dizionario/a.tsv:1: a tab inside a text"),
        (
            {"dizionario/a.tsv": "# c\nciao\tCiao\tHi\n", "dizionario/b.tsv": "\nciao\tSalve\tHello\n"},
            "dizionario/b.tsv:2: key 'ciao' already defined at ",
        ),
        ({"discorsi/a.tsv": "EVSOC3-T\tx\ty\n"}, "does not fit the key grammar of DiscorsiTraduzione"),
        ({"discorsi/a.tsv": "EVSOC3_1.1\tx\ty\n"}, "does not fit the key grammar"),
        ({"discorsi/a.tsv": "EVSOC3_SC4_T\tx\ty\n"}, "does not fit the key grammar"),
        ({"scelte/a.tsv": "EVSOC3_T\tx\ty\n"}, "does not fit the key grammar of ScelteTraduzione"),
        ({"scelte/a.tsv": "EVSOC3_1.4\tx\ty\n"}, "does not fit the key grammar"),
        ({"dizionario/a.tsv": "Finito\t{giorno}\t{giorno}\n"}, "unknown placeholder '{giorno}'"),
        ({"dizionario/a.tsv": "graffa\ta}\tb\n"}, "a '}' outside a placeholder"),
        ({"dizionario/a.tsv": "Finito\t{giorni} giorni\tdays\n"}, "use different placeholders"),
        ({"dizionario/a.tsv": "barra\ta\\tb\tc\n"}, "unknown escape '\\t'"),
        ({"dizionario/a.tsv": "nul\ta\0b\tc\n"}, "key 'nul': a NUL character in a text"),
        ({"dizionario/a.tsv": "ciao\tCiao\t\n"}, "key 'ciao' lacks its English text"),
        ({"discorsi/a.tsv": "EVSOC3_1\t\t\n"}, "key 'EVSOC3_1' has no text in either language"),
        ({"dizionario/a.tsv": "ciao\tCiao\tCiao\n"}, "dizionario/a.tsv:1: key 'ciao': English equals Italian"),
        (
            {"dizionario/a.tsv": "ciao\tCiao\tHi\n", "stessi_testi.txt": "ciao\n"},
            "stessi_testi.txt:1: key 'ciao' is listed but its two texts differ",
        ),
        ({"dizionario/a.tsv": b"ciao\tCiao\tH\xe9\n"}, "dizionario/a.tsv:1: not UTF-8"),
        ({"dizionario/a.tsv": "ciao\tCiao\tHi\r\n"}, "dizionario/a.tsv:1: carriage return"),
        ({"frasi/a.tsv": "ciao\tCiao\tHi\n"}, "frasi: unknown table folder"),
        ({"interfaccia/a.tsv": "Nuova\tNUOVA\tNEW\n"}, "does not fit the key grammar of Interfaccia"),
        (
            {"interfaccia/a.tsv": "LinguaMenu.Nuova\t{amico}\t{amico}\n"},
            "interfaccia/a.tsv:1: key 'LinguaMenu.Nuova': a caption takes no placeholder",
        ),
        (
            {"interfaccia/a.tsv": "LinguaMenu.Nuova\tNUOVA\tNEW\n"
             "LinguaMenu.Continua\tCONTINUA\tNUOVA\n"},
            "interfaccia/a.tsv:2: key 'LinguaMenu.Continua': English equals the Italian of "
            "'LinguaMenu.Nuova' (interfaccia/a.tsv:1)",
        ),
        ({"scelte/a.tsv": "EVBAR1_1.1\tVivo{m:|x:a}\tAlive\n"}, "scelte/a.tsv:1: unknown sex form 'x'"),
        ({"scelte/a.tsv": "EVBAR1_1.1\tViv{o|a}\tAlive\n"}, "scelte/a.tsv:1: unknown sex form 'o'"),
        ({"scelte/a.tsv": "EVBAR1_1.1\tViv{m:o}\tAlive\n"}, "'{m:o}' lack the 'f' alternative"),
        ({"scelte/a.tsv": "EVBAR1_1.1\tViv{f:a}\tAlive\n"}, "lack the 'm' alternative"),
        ({"scelte/a.tsv": "EVBAR1_1.1\tViv{m:o|m:a}\tAlive\n"}, "sex form 'm' written twice"),
        ({"scelte/a.tsv": "EVBAR1_1.1\tViv{m:{amico}|f:a}\tAlive\n"}, "a '{' inside the sex forms"),
        (
            {"interfaccia/a.tsv": "LinguaMenu.Nuova\tNuov{m:o|f:a}\tNew\n"},
            "interfaccia/a.tsv:1: key 'LinguaMenu.Nuova': a caption takes no sex forms",
        ),
        (
            {"interfaccia/a.tsv": "LinguaMenu.esci\tEsci\tEsci\n"},
            "key 'LinguaMenu.esci': English equals Italian",
        ),
        # Buttons and titles that would not fit a phone; sex forms count at their longer, a
        # friend at the longest name.
        (
            {"discorsi/a.tsv": "EVSOC3_1\t" + "a" * 45 + "\tb\n"},
            "discorsi/a.tsv:1: key 'EVSOC3_1': the Italian label has 45 characters, over the 44",
        ),
        ({"discorsi/a.tsv": "EVPOL9_2_1\ta\t" + "b" * 45 + "\n"}, "the English label has 45"),
        ({"scelte/a.tsv": "EVBAR1_1.1\t" + "a" * 40 + "{m:o|f:aaaaa}\tb\n"}, "label has 45"),
        ({"discorsi/a.tsv": "EVBAR2_1\t" + "a" * 38 + "{amico}\tb {amico}\n"}, "label has 45"),
        ({"discorsi/a.tsv": "EVSOC3_SC1_T\t" + "a" * 47 + "\tb\n"}, "the Italian title has 47 characters, over the 46"),
        (
            {"dizionario/a.tsv": "ciao\tCiao\tHi\n", "testi_fissi.txt": "# c\nciao\nEVSOC3_T\n"},
            "testi_fissi.txt:3: key 'EVSOC3_T' is listed as fixed but no table holds it",
        ),
        (
            {"discorsi/a.tsv": "EVCAT1_1\ta\tb\n", "racconti.txt": "EVCAT1\nEVCAT9\n"},
            "racconti.txt:2: window 'EVCAT9' is listed as told but has no option text",
        ),
        # Words off the glossary, whatever their capitals; a malformed glossary row.
        (
            {"discorsi/a.tsv": "EVSOC3_D\tterra\tAir and Land\n", "glossario.tsv": GLOSSARY},
            "discorsi/a.tsv:1: key 'EVSOC3_D': the English 'Land' is off the glossary; "
            "terra is 'ground' (glossario.tsv:2)",
        ),
        (
            {"scelte/a.tsv": "EVBAR1_1.1\tNuovi seguaci\tNew followers\n", "glossario.tsv": GLOSSARY},
            "key 'EVBAR1_1.1': the Italian 'seguaci' is off the glossary; followers is 'followers'",
        ),
        ({"glossario.tsv": "terra\tterra\t-\tground\n"}, "glossario.tsv:1: a glossary row is TERM"),
        ({"glossario.tsv": "terra\tterra\t-\tground\tGround\n"}, "'Ground' cannot be a variant"),
        ({"glossario.tsv": GLOSSARY + GLOSSARY}, "glossario.tsv:5: term 'terra' already in the glossary"),
        # The page's words take the same checks, and nothing fills a placeholder in them.
        (
            {"pagina/a.tsv": "ground\tTerra\tLand\n", "glossario.tsv": GLOSSARY},
            "pagina/a.tsv:1: key 'ground': the English 'Land' is off the glossary; terra is 'ground'",
        ),
        ({"pagina/a.tsv": "ended\tFine {giorni}\tEnd {giorni}\n"}, "key 'ended': a caption takes no placeholder"),
        ({"pagina/a.tsv": "Ended\tFine\tEnd\n"}, "does not fit the key grammar of the page's words"),
        ({"pagina/a.tsv": "video\tVideo\tVideo\n"}, "pagina/a.tsv:1: key 'video': English equals Italian"),
        # A key list that says two things of one key.
        (
            {"dizionario/a.tsv": "ciao\tCiao\tHi\n", "testi_fissi.txt": "-ciao\n# c\nciao\n"},
            "testi_fissi.txt:3: key 'ciao' is already on line 1 of testi_fissi.txt",
        ),
        (
            {"dizionario/a.tsv": "ciao\tCiao\tHi\n", "testi_fissi.txt": "ciao\nciao\n"},
            "testi_fissi.txt:2: key 'ciao' is already on line 1",
        ),
        # The masculine alone where a text speaks of the player, even a fixed one; the player's
        # own line that starts with it; an exception that excuses nothing.
        (
            {"dizionario/a.tsv": "serio\tMa sei serio?\tAre you serious?\n", "testi_fissi.txt": "serio\n"},
            "dizionario/a.tsv:1: key 'serio': 'serio' speaks of the player in the masculine only",
        ),
        (
            {"dizionario/a.tsv": "TRINDAC-\tNon sei più indagato\tNo longer\n"},
            "key 'TRINDAC-': 'indagato' speaks of the player",
        ),
        (
            {"scelte/a.tsv": "EVPOL9_1_1.2\tPulito come l'acqua\tClean\n"},
            "key 'EVPOL9_1_1.2': 'Pulito' speaks of the player",
        ),
        (
            {"scelte/a.tsv": "EVCAT1_1.1\tPovero mare\tPoor sea\n", "accordi.tsv": "EVCAT1_1.1\tmare\tthe sea\n"},
            "accordi.tsv:1: exception 'EVCAT1_1.1' 'mare' excuses nothing",
        ),
    ]

    def test_every_fault_stops_the_build_with_its_place(self):
        for files, message in self.CASES:
            with self.subTest(message=message):
                code, errors, generated = build(files)
                self.assertEqual(code, 1)
                self.assertIn(message, errors)
                self.assertIsNone(generated)


class SoundRows(unittest.TestCase):
    def test_the_glossary_passes_whole_words_in_their_language_and_fixed_texts(self):
        code, errors, _ = build(
            {
                "discorsi/a.tsv": "EVSOC3_D\tLand\tA landslide on the ground\n"
                "EVSOC3_T\tLa terra\tArid land\n",
                "scelte/a.tsv": "EVBAR1_1.1\tNuovi followers\tNew followers\n",
                "testi_fissi.txt": "EVSOC3_T\n",
                "glossario.tsv": GLOSSARY,
            }
        )
        self.assertEqual((code, errors), (0, ""))

    def test_both_forms_or_a_listed_exception_pass_the_agreement_check(self):
        code, errors, _ = build(
            {
                "dizionario/a.tsv": "serio\tMa sei {m:serio|f:seria}?\tAre you serious?\n"
                "vuoto\tResti fuori tutto il giorno\tYou stay out\n",
                "scelte/a.tsv": "EVCAT1_1.1\tPovero mare\tPoor sea\n"
                "EVBAR1_1.1\t{m:Pulito|f:Pulita} come l'acqua\tClean\n",
                "accordi.tsv": "# c\nEVCAT1_1.1\tPovero\tsaid of the sea\n",
            }
        )
        self.assertEqual((code, errors), (0, ""))

    def test_long_texts_pass_where_no_button_or_title_shows_them(self):
        ita, eng = "a" * 60, "b" * 60
        code, errors, _ = build(
            {
                "discorsi/a.tsv": f"EVCAT1_1\t{ita}\t{eng}\nEVSOC3_2\t{ita}\t{eng}\n"
                f"EVSOC3_D\t{ita}\t{eng}\nEVBAR3SC1_1\t{ita}\t{eng}\n"
                f"EVSOC3_1\t{'a' * 37}{{amico}}\t{'b' * 37}{{amico}}\nEVSOC3_T\t{'a' * 46}\tb\n",
                "scelte/a.tsv": f"DECOMSC1_2\t{ita}\t{eng}\nEVSOC14_FC_1\t{ita}\t{eng}\n"
                f"EVBAR1_1.1\t{'a' * 39}{{m:o|f:aaaaa}}\tb\n",
                "racconti.txt": "EVCAT1\n",
                "testi_fissi.txt": "EVSOC3_2\n",
            }
        )
        self.assertEqual((code, errors), (0, ""))

    def test_the_pages_words_follow_each_languages_texts_and_their_keys_make_its_type(self):
        with tempfile.TemporaryDirectory() as out:
            code, errors, _ = build(
                {
                    "dizionario/a.tsv": "ciao\tCiao\tHi\n",
                    "pagina/parole.tsv": "close\tChiudi\tClose\ncampo.aria\tAria\tAir\n",
                    "pagina/avvio.tsv": "broken\tSi è rotto\tIt \"broke\"\n",
                },
                ["--columns", out, "--page-words", os.path.join(out, "words.ts")],
            )
            self.assertEqual((code, errors), (0, ""))
            with open(os.path.join(out, "testi-ITA.bin"), "rb") as f:
                header, body = f.read().split(b"\n", 1)
            with open(os.path.join(out, "words.ts"), encoding="utf-8") as f:
                module = f.read()
        *_, texts, page = header.split(b" ")
        self.assertEqual(body[: int(texts)], b"Ciao\0")
        # The words said before the file arrives are the page's own, not the file's.
        self.assertEqual(body[int(texts) :], b"Aria\0Chiudi\0")
        self.assertEqual(len(body), int(texts) + int(page))
        self.assertIn("FILE_KEYS: readonly string[] = [\n  'campo.aria',\n  'close',\n];", module)
        self.assertIn("export type Word =\n  | 'broken'\n  | 'close'\n;", module)
        self.assertIn('broken: ["Si è rotto", "It \\"broke\\""]', module)

    def test_accepted_rows_compile_to_sorted_escaped_literals(self):
        code, errors, generated = build(
            {
                "dizionario/a.tsv": "# phrases\n\nzeta\tÈ \\\\ \"su\"\\nriga\tUp\n"
                "Finito\tDurata {giorni}\tLasted {giorni}\nsponsor\tSponsor\tSponsor\n",
                "discorsi/a.tsv": "EVSOC14_2\t\t\nEVBAR_SC3_T\ta\tb\nEVPOL9_2_3\ta\tb\n"
                "DELIV_D3\ta\tb\nEVPOL5SC3B_T\ta\tb\nEVBAR4SC3_3\ta\tb\n",
                "scelte/a.tsv": "EVPOL3SC3_2_1.3\ta\tb\nEVSOC14_FC_6\ta\tb\nEVSOC2C3_2\ta\tb\n"
                "EVMAF2SC1_4.3\ta\tb\nDECOMSC1_2\ta\tb\nEVPOL5SC3B_2.2\ta\tb\n"
                "EVMAF2SC3_3.1\tSono famos{f:a|m:o}, {m:solo\\n|f:}{amico}!\tI'm famous, {amico}!\n",
                "interfaccia/a.tsv": "LinguaMenu.Relax\tRelax\tRelax\n"
                "LinguaMenu.Pausa\tPausa\tRelax\nLinguaMenu.Nuova\tNUOVA\tNEW\n",
                "stessi_testi.txt": "sponsor\nDELIV_T\nLinguaMenu.Relax\nLinguaMenu.Pausa\n",
            }
        )
        self.assertEqual((code, errors), (0, ""))
        self.assertIn('{"zeta", "\\303\\210 \\\\ \\"su\\"\\nriga", "Up"}', generated)
        self.assertLess(generated.index('"Finito"'), generated.index('"sponsor"'))
        self.assertLess(generated.index('"sponsor"'), generated.index('"zeta"'))
        self.assertIn('{"EVSOC14_2", "", ""}', generated)
        self.assertIn('{"LinguaMenu.Nuova", "NUOVA", "NEW"}', generated)
        self.assertIn('"Sono famos{f:a|m:o}, {m:solo\\n|f:}{amico}!"', generated)


if __name__ == "__main__":
    unittest.main()
