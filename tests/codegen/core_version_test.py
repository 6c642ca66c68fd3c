#!/usr/bin/env python3
"""The core version changes with any change to the rules' sources, and only with them: the same
sources checked out elsewhere give the same version (the native and the web builds must agree)."""

import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "src", "codegen"))
from core_version import core_version  # noqa: E402

FILES = {"core/eventi.cpp": b"int giorno = 1;\n", "text/data/eventi.tsv": b"EVSOC7\t1\t2\n"}


def tree(folder, files):
    for name, contents in files.items():
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(contents)


class CoreVersion(unittest.TestCase):
    def version(self, files, project="0.1.0"):
        folder = tempfile.mkdtemp()
        try:
            tree(folder, files)
            return core_version(folder, project, list(files))
        finally:
            shutil.rmtree(folder)

    def test_the_same_sources_give_the_same_version_wherever_they_are(self):
        self.assertEqual(self.version(FILES), self.version(dict(reversed(FILES.items()))))
        self.assertRegex(self.version(FILES), r"^0\.1\.0\+[0-9a-f]{12}$")

    def test_any_change_to_the_rules_gives_another_version(self):
        base = self.version(FILES)
        changes = {
            "a table's number": {**FILES, "text/data/eventi.tsv": b"EVSOC7\t1\t3\n"},
            "the code": {**FILES, "core/eventi.cpp": b"int giorno = 2;\n"},
            "a file renamed": {"core/eventi2.cpp": FILES["core/eventi.cpp"],
                               "text/data/eventi.tsv": FILES["text/data/eventi.tsv"]},
            "a file added": {**FILES, "core/nuovo.h": b""},
        }
        for what, files in changes.items():
            with self.subTest(what):
                self.assertNotEqual(self.version(files), base)
        self.assertNotEqual(self.version(FILES, "0.2.0"), base)


if __name__ == "__main__":
    unittest.main()
