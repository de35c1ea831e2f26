#!/usr/bin/env python3
"""Writes the program's bitmaps, icons, resource script, resource table and glyph table.

Run from anywhere: python3 tools/gen_art.py. The output is a pure function of this code, so a
second run rewrites the same bytes; the files are committed and the build never runs this.

python3 tools/gen_art.py --render SET TEXT FILE.bmp draws a text in the glyphs of a glyph-table
set (2006: white on black, the others black on white), as the game shows its results.
"""

import argparse
import os
import sys

import glyph_table
import screen_art
import shell_art

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "res")

HEADER = "Written by tools/gen_art.py; change the generator and run it again instead of editing."


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data.encode() if isinstance(data, str) else data)


def collect():
    """(id, type, path under res/, bytes, width, height, what it shows), sorted by id."""
    items = []
    for rid, canvas, name, what in shell_art.bitmaps() + screen_art.bitmaps():
        items.append((rid, "BITMAP", f"bitmaps/{rid}_{name}", canvas.bmp_bytes(), canvas.width,
                      canvas.height, what))
    for rid, data, name, what in shell_art.icons():
        items.append((rid, "ICON", f"icons/{rid}_{name}", data, 32, 32, what))
    items.sort()
    ids = [item[0] for item in items]
    duplicates = sorted({rid for rid in ids if ids.count(rid) > 1})
    if duplicates:
        sys.exit(f"resource ids used twice: {duplicates}")
    return items


def resource_script(items):
    lines = [f"// {HEADER}", "// Ids are plain numbers so that no header is needed.", ""]
    for rid, kind, path, *_ in items:
        lines.append(f'{rid:<4} {kind:<6} "{path}"')
    return "\n".join(lines) + "\n"


def readme(items):
    lines = [
        "# Resources",
        "",
        HEADER.replace("tools/gen_art.py", "`tools/gen_art.py`") + " "
        "`Art.rc` lists every bitmap and icon below under its id; CMake builds it into the object "
        "library `art`, which every executable that needs the pictures links.",
        "",
        "| id | size | what the picture shows |",
        "|---|---|---|",
    ]
    for rid, kind, _, _, width, height, what in items:
        size = "16 x 16 and 32 x 32 icon" if kind == "ICON" else f"{width} x {height}"
        lines.append(f"| {rid} | {size} | {what} |")
    return "\n".join(lines) + "\n"


def render(set_id, text, path):
    _, sets = glyph_table.build()
    colours = {} if set_id == 2006 else {"ink": (0, 0, 0), "paper": (255, 255, 255)}
    write(path, glyph_table.render(sets, set_id, text, **colours).bmp_bytes())


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--render", nargs=3, metavar=("SET", "TEXT", "FILE"))
    args = parser.parse_args()
    if args.render:
        set_id, text, path = args.render
        render(int(set_id), text, os.path.abspath(path))
        return
    items = collect()
    for _, _, path, data, *_ in items:
        write(os.path.join(RES, path), data)
    write(os.path.join(RES, "Art.rc"), resource_script(items))
    write(os.path.join(RES, "README.md"), readme(items))
    table, _ = glyph_table.build()
    header, body = glyph_table.cpp_sources(table, HEADER)
    write(os.path.join(ROOT, "screen", "GlyphTable.h"), header)
    write(os.path.join(ROOT, "screen", "GlyphTable.cpp"), body)
    print(f"{len(items)} resources and a glyph table of {len(table)} values written")


if __name__ == "__main__":
    main()
