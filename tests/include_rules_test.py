#!/usr/bin/env python3
"""Fails when a file includes a header from a floor it may not stand on.

Usage: include_rules_test.py SOURCE_ROOT

Each folder may include its own headers and those of the folders below it; nothing includes the
command line but the command line, and the order list includes nothing of the main window.
"""

import pathlib
import re
import sys

# The folders a folder's files may include from, besides itself; first match wins.
ALLOWED = [
    ("calc/", []),
    ("rows/", ["calc/"]),
    ("cli/", ["rows/", "calc/"]),
    ("ui/toolkit/", []),
    ("ui/splash/", ["ui/toolkit/"]),
    ("ui/order/", ["ui/toolkit/", "rows/", "calc/"]),
    ("ui/main/", ["ui/toolkit/", "rows/", "calc/"]),
    ("app/", ["ui/", "rows/", "calc/"]),
]
# Our own folders, as an include names them; anything else is a library or a sibling file.
OURS = ("calc/", "rows/", "cli/", "ui/", "app/", "assets/", "tests/", "bench/")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def rule_of(relative):
    for folder, below in ALLOWED:
        if relative.startswith(folder):
            return folder, below
    return None


def problems(root):
    found = []
    for path in sorted(root.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        relative = path.relative_to(root).as_posix()
        rule = rule_of(relative)
        if rule is None:
            continue
        folder, below = rule
        for header in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if not header.startswith(OURS) or header.startswith(folder):
                continue
            if not any(header.startswith(allowed) for allowed in below):
                found.append(f"{relative}: includes {header}")
    return found


def main():
    root = pathlib.Path(sys.argv[1])
    # A rule that matches no file checks nothing: the folders must be where the table says.
    missing = [folder for folder, _ in ALLOWED if not (root / folder).is_dir()]
    found = [f"no folder {folder}" for folder in missing] + problems(root)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
