#!/usr/bin/env python3
"""The deployment settings build refuses every malformed line with file:line: message."""

import os
import subprocess
import sys
import tempfile
import unittest

GENERATOR = os.path.join(
    os.path.dirname(__file__), "..", "..", "src", "services", "data", "embed_settings.py"
)


def build(content):
    """Runs the generator on one settings file; gives its exit code, messages and output."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "servizio.ini")
        with open(path, "w", encoding="utf-8") as f:
            f.write(content)
        output = os.path.join(folder, "out.cpp")
        run = subprocess.run(
            [sys.executable, GENERATOR, output, "kServizio=" + path],
            capture_output=True,
            text=True,
        )
        generated = None
        if os.path.exists(output):
            with open(output, encoding="utf-8") as f:
                generated = f.read()
        return run.returncode, run.stderr.replace(folder + os.sep, ""), generated


class Faults(unittest.TestCase):
    CASES = [
        ("id = 1\nnot a setting\n", "servizio.ini:2: expected 'name = value'"),
        ("id =\n", "servizio.ini:1: expected 'name = value'"),
        ("id = # only a comment\n", "servizio.ini:1: expected 'name = value'"),
        ("= 1\n", "servizio.ini:1: expected 'name = value'"),
        ("due parole = 1\n", "servizio.ini:1: expected 'name = value'"),
        ("id = 1\n\nid = 2\n", "servizio.ini:3: 'id' already set on line 1"),
    ]

    def test_each_fault_stops_the_build_with_its_line(self):
        for content, message in self.CASES:
            with self.subTest(content=content):
                code, errors, generated = build(content)
                self.assertEqual(code, 1)
                self.assertIn(message, errors)
                self.assertIsNone(generated)


class Accepted(unittest.TestCase):
    def test_each_setting_goes_in_trimmed_and_in_name_order(self):
        code, errors, generated = build('# note\n\n  zeta = a"b\\c  # why\r\nalfa=1\n')
        self.assertEqual((code, errors), (0, ""))
        self.assertIn('    {"alfa", "1"},\n    {"zeta", "a\\"b\\\\c"},\n};', generated)
        self.assertIn("extern const Impostazioni kServizio{kServizioRighe};", generated)

    def test_a_file_of_comments_gives_no_settings(self):
        code, errors, generated = build("# nothing yet\n\n")
        self.assertEqual((code, errors), (0, ""))
        self.assertIn("extern const Impostazioni kServizio{};", generated)


if __name__ == "__main__":
    unittest.main()
