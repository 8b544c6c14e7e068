#!/usr/bin/env python3
"""Writes the command line's table of English texts from translations/boltlen_en.ts.

Usage: english_texts.py TS_FILE OUTPUT_CPP CONTEXT...

Each CONTEXT names a context of the .ts to take, or ends in '*' for every context starting with
the rest ("boltlen-calc/*"). The command line reads no Qt at run time, so its English is
compiled in. A file that does not read as expected stops the build instead of leaving texts
out: an English user would otherwise meet the Japanese original without anyone noticing. The
output is written only when the whole file has been read.
"""

import fnmatch
import os
import sys
import xml.etree.ElementTree as ElementTree


class TsError(Exception):
    pass


def only_child(element, tag, where):
    children = element.findall(tag)
    if len(children) != 1:
        raise TsError(f"{where}: expected one <{tag}>, found {len(children)}")
    return children[0]


def english_texts(ts_path, patterns):
    """[(context, source, english)] of the contexts the patterns name, in the file's order."""
    try:
        root = ElementTree.parse(ts_path).getroot()
    except ElementTree.ParseError as error:
        raise TsError(f"not well-formed XML: {error}") from None
    if root.tag != "TS":
        raise TsError(f"the root element is <{root.tag}>, not <TS>")

    texts = []
    seen = set()
    matched = set()
    for context in root.iter("context"):
        name = only_child(context, "name", "a <context>").text or ""
        if not name:
            raise TsError("a <context> has an empty <name>")
        wanted = [p for p in patterns if fnmatch.fnmatchcase(name, p)]
        if not wanted:
            continue
        matched.update(wanted)
        for message in context.findall("message"):
            where = f"context {name!r}"
            source_element = only_child(message, "source", where)
            source = source_element.text or ""
            if len(source_element):
                raise TsError(f"{where}: the source holds <{source_element[0].tag}>, not text")
            where = f"context {name!r}, source {source!r}"
            if message.get("numerus") == "yes":
                raise TsError(f"{where}: plural forms are not supported on the command line")
            translation = only_child(message, "translation", where)
            kind = translation.get("type")
            if kind in ("vanished", "obsolete"):
                continue  # no longer in the sources
            if len(translation):
                raise TsError(f"{where}: the translation holds <{translation[0].tag}>, not text")
            english = translation.text or ""
            if not english:
                raise TsError(f"{where}: no English yet; write it into the .ts")
            if (name, source) in seen:
                raise TsError(f"{where}: appears twice")
            seen.add((name, source))
            texts.append((name, source, english))
    for pattern in patterns:
        if pattern not in matched:
            raise TsError(f"no context matches {pattern!r}")
    return texts


def cpp_literal(text):
    """A C++ string_view literal of the text's UTF-8, one piece per line of the text."""
    pieces = []
    piece = bytearray()
    for byte in text.encode("utf-8"):
        if byte == ord("\\"):
            piece += b"\\\\"
        elif byte == ord('"'):
            piece += b'\\"'
        elif byte == ord("?") and piece.endswith(b"?"):
            piece += b"\\?"  # "??=" would read as a trigraph to a compiler that still knows them
        elif byte == ord("\n"):
            piece += b"\\n"
            pieces.append(bytes(piece))
            piece = bytearray()
        elif 0x20 <= byte < 0x7F or byte >= 0x80:
            piece.append(byte)
        else:
            piece += b"\\%03o" % byte  # octal: never runs into the characters after it
    if piece or not pieces:
        pieces.append(bytes(piece))
    return "\n      ".join('"' + p.decode("utf-8") + '"' for p in pieces) + "sv"


def table_source(texts):
    rows = "".join(
        f"    {{{cpp_literal(c)},\n     {cpp_literal(s)},\n     {cpp_literal(e)}}},\n"
        for c, s, e in texts)
    return f"""// Written by rows/english_texts.py from translations/boltlen_en.ts at build time.
#include <array>

#include "rows/english_texts.h"

namespace rows {{
namespace {{

using namespace std::string_view_literals;

constexpr std::array<EnglishEntry, {len(texts)}> kTexts{{{{
{rows}}}}};

}}  // namespace

const std::span<const EnglishEntry> kEnglishTexts(kTexts);

}}  // namespace rows
"""


def main(argv):
    if len(argv) < 4:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    ts_path, output, patterns = argv[1], argv[2], argv[3:]
    try:
        texts = english_texts(ts_path, patterns)
    except (TsError, OSError) as error:
        print(f"{ts_path}: {error}", file=sys.stderr)
        return 1
    scratch = output + ".new"
    with open(scratch, "w", encoding="utf-8", newline="\n") as file:
        file.write(table_source(texts))
    os.replace(scratch, output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
