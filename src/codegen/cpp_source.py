"""What the build's generators of C++ sources share: the faults they find in their data, the
string literals they write, and how they write their output.
"""

import os
import sys


class Faults:
    """The faults found in the data, each as file:line: message (file: message without a line)."""

    def __init__(self):
        self.lines = []

    def add(self, path, line, message):
        self.lines.append(f"{path}:{line}: {message}" if line else f"{path}: {message}")

    def report(self):
        """Prints the faults on standard error; true when there was any, so the build stops."""
        for line in self.lines:
            print(line, file=sys.stderr)
        return bool(self.lines)


def cpp_literal(text):
    """An ASCII C++ string literal of `text`: other bytes become three-digit octal escapes, so the
    source reads the same whatever encoding the compiler assumes."""
    out = ['"']
    for byte in text.encode("utf-8"):
        c = chr(byte)
        if c == '"':
            out.append('\\"')
        elif c == "\\":
            out.append("\\\\")
        elif c == "\n":
            out.append("\\n")
        elif 0x20 <= byte < 0x7F:
            out.append(c)
        else:
            out.append(f"\\{byte:03o}")
    out.append('"')
    return "".join(out)


def write_source(path, text):
    """Writes the generated source beside its place and renames it there, so an interrupted
    build never leaves half a source that looks up to date."""
    temporary = path + ".tmp"
    with open(temporary, "w", encoding="ascii", newline="\n") as f:
        f.write(text)
    os.replace(temporary, path)
