#!/usr/bin/env python3
"""cli/english_texts.py refuses a translation file it cannot read completely: the build stops
with a line naming the problem, and no table is written, rather than an English user meeting
Japanese texts that were silently dropped.

Usage: english_texts_generator_test.py PATH/TO/english_texts.py
"""

import os
import subprocess
import sys
import tempfile

HEAD = '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="en">\n'
TAIL = '</TS>\n'


def context(name, *messages):
    return f"<context><name>{name}</name>{''.join(messages)}</context>\n"


def message(source, translation, kind=None, numerus=False):
    attribute = f' type="{kind}"' if kind else ""
    plural = ' numerus="yes"' if numerus else ""
    return (f"<message{plural}><source>{source}</source>"
            f"<translation{attribute}>{translation}</translation></message>")


GOOD = context("boltlen-calc/report", message("長さ", "Length"))

# (name, file text, contexts asked for, what the error line must name)
REFUSED = [
    ("truncated file", HEAD + GOOD[:-30], ["boltlen-calc/*"], "not well-formed"),
    ("unescaped ampersand", HEAD + context("boltlen-calc/report", message("a", "b & c")) + TAIL,
     ["boltlen-calc/*"], "not well-formed"),
    ("not a translation file", '<?xml version="1.0"?><html></html>', ["boltlen-calc/*"], "<html>"),
    ("empty English", HEAD + context("boltlen-calc/report", message("長さ", "")) + TAIL,
     ["boltlen-calc/*"], "no English"),
    ("new text without English",
     HEAD + context("boltlen-calc/report", message("長さ", "", "unfinished")) + TAIL,
     ["boltlen-calc/*"], "no English"),
    ("message without a source",
     HEAD + context("TappedHole", "<message><translation>x</translation></message>") + TAIL,
     ["TappedHole"], "<source>"),
    ("message without a translation",
     HEAD + context("TappedHole", "<message><source>鋼</source></message>") + TAIL,
     ["TappedHole"], "<translation>"),
    ("context without a name",
     HEAD + "<context>" + message("鋼", "steel") + "</context>" + TAIL, ["TappedHole"], "<name>"),
    ("plural forms",
     HEAD + context("TappedHole", '<message numerus="yes"><source>%n 枚</source><translation>'
                    '<numerusform>%n washer</numerusform></translation></message>') + TAIL,
     ["TappedHole"], "plural"),
    ("a control character in the source",
     HEAD + context("TappedHole", '<message><source>a<byte value="x1"/>b</source>'
                    '<translation>ab</translation></message>') + TAIL,
     ["TappedHole"], "<byte>"),
    ("the same text twice",
     HEAD + context("TappedHole", message("鋼", "steel"), message("鋼", "iron")) + TAIL,
     ["TappedHole"], "twice"),
    ("a context asked for is missing", HEAD + GOOD + TAIL, ["boltlen-calc/*", "TappedHole"],
     "TappedHole"),
    ("no context at all", HEAD + TAIL, ["boltlen-calc/*"], "boltlen-calc/*"),
]


def run(generator, text, contexts, folder):
    ts = os.path.join(folder, "in.ts")
    out = os.path.join(folder, "out.cpp")
    with open(ts, "w", encoding="utf-8") as file:
        file.write(text)
    if os.path.exists(out):
        os.remove(out)
    result = subprocess.run([sys.executable, generator, ts, out, *contexts],
                            capture_output=True, text=True)
    return result, os.path.exists(out)


def main():
    generator = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        for name, text, contexts, named in REFUSED:
            result, written = run(generator, text, contexts, folder)
            if result.returncode == 0:
                failures.append(f"{name}: accepted")
            if written:
                failures.append(f"{name}: a table was written")
            if named not in result.stderr or len(result.stderr.splitlines()) != 1:
                failures.append(f"{name}: the error does not name {named!r} in one line: "
                                f"{result.stderr!r}")
        # The same file, well-formed, goes through: the refusals above are for their faults.
        result, written = run(generator, HEAD + GOOD + TAIL, ["boltlen-calc/*"], folder)
        if result.returncode != 0 or not written:
            failures.append(f"a good file was refused: {result.stderr!r}")
    for failure in failures:
        print(failure, file=sys.stderr)
    print(f"{len(REFUSED)} faulty files refused" if not failures else "FAILED")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
