"""The text recogniser's glyph table: four sets of run-length coded glyphs, and text rendering.

A record is the glyph's rows, each as the lengths of its alternating paper and ink runs from the
left (the glyph framed by one empty column on either side) followed by 0, and then the
character's code in place of the end mark: -9999 for '0', -1 to -9 for the other digits, minus
the character code for anything else. A set is its id, its threshold and 0, then its records,
then the end mark 2000.

The table's size and the place of each set are fixed; within a set, the fonts leave a few free
choices (where a digit's middle bar stands, how long a one's flag is, one row more or less), and
`fit` takes, among all choices, the one closest to the plain design that fills the set exactly.
"""

from canvas import Canvas
from glyph_fonts import CAPS_10, HOOKS, SMALL, cross, digit, one, seven

END_MARK = 2000
THRESHOLD = 75

# Rows of the two records whose values are fixed, as run lengths.
SEVEN_13 = [[1, 7, 1]] * 2 + [[7, 1, 1], [6, 1, 2], [5, 2, 2], [5, 1, 3], [5, 1, 3], [4, 1, 4],
                              [4, 1, 4], [4, 1, 4], [3, 1, 5], [3, 1, 5], [3, 1, 5]]
PLUS_13 = [[6, 1, 6]] * 4 + [[1, 11, 1]] * 2 + [[6, 1, 6]] * 4


def char_code(ch):
    if ch == "0":
        return -9999
    if ch.isdigit():
        return -int(ch)
    return -ord(ch)


def runs_to_glyph(runs):
    """Rows of runs (paper first) back to glyph strings without the empty border columns."""
    rows = []
    for row in runs:
        text, ink = "", False
        for n in row:
            text += ("#" if ink else ".") * n
            ink = not ink
        rows.append(text[1:-1])
    return rows


def encode(glyph):
    """Run-length code of a glyph framed by one empty column on each side, without the char code."""
    code = []
    for row in glyph:
        framed = "." + row + "."
        run, ink = 0, False
        for px in framed:
            if (px == "#") != ink:
                code.append(run)
                run, ink = 0, not ink
            run += 1
        code.append(run)
        code.append(0)
    return code


def weight(glyph):
    """Half the code's length without its char code: rows plus ink runs."""
    return len(encode(glyph)) // 2


def _digit_choices(ch, w, heights, th, tv):
    """The plain digit first, then the variants the fitting may take, with their distance from it."""
    out = []
    for h in heights:
        extra = heights.index(h)
        if ch == "1":
            stem = w // 2
            for flag in range(stem, 0, -1):
                out.append((extra + stem - flag, one(w, h, tv, flag)))
        elif ch == "7":
            out.append((extra, seven(w, h, th, tv)))
        else:
            centre = (h - th) // 2
            shifts = (0, -1, 1, -2, 2) if ch in "469" else (0,)
            hooks = (1, 2, 0) if ch in HOOKS else (0,)
            for shift in shifts:
                for hook in hooks:
                    cost = extra + abs(shift) + hooks.index(hook)
                    out.append((cost, digit(ch, w, h, th, tv, centre + shift, hook)))
    return out


def _font(chars, w, heights, th, tv):
    return [(ch, _digit_choices(ch, w, heights, th, tv)) for ch in chars.split()]


def _fixed(ch, runs):
    glyph = runs_to_glyph(runs)
    assert encode(glyph) == [v for row in runs for v in row + [0]]
    return [(ch, [(0, glyph)])]


def set_specs():
    """(set id, first index, record count, entries); an entry is (character, [(cost, glyph), ...])."""
    return [
        (2001, 0, 45,
         _fixed("7", SEVEN_13)
         + _font("1 0 5 3 8 6 2 4 9", 7, [13], 2, 1)
         + _font("5", 8, [13], 2, 2) + _font("1", 6, [13], 2, 2) + _font("1", 5, [13], 2, 1)
         + _font("2 6 3 5 7", 8, [13], 2, 2) + _font("1", 4, [13], 2, 2) + _font("9 8 0 4", 8, [13], 2, 2)
         + _font("7 5 9 1 6 3 8 0 4", 5, [9], 1, 1) + _font("6 4 2", 6, [9], 1, 1)
         + _font("7 0 1", 6, [10], 1, 1) + _font("1 2 9 8", 7, [10], 1, 2)
         + _font("9 4 3", 6, [10], 1, 1)),
        (2004, 2379, 16,
         _font("1 5 2 8 3 0 9 7 6 4", 6, [10], 2, 2)
         + [("m", [(0, CAPS_10[c])]) for c in "TOKENS"]),
        (2005, 3147, 16,
         _fixed("m", PLUS_13)
         + _font("1 8 2", 9, [17, 16], 2, 2) + _font("1", 7, [17, 16], 2, 2)
         + _font("3 5 9 0 7", 9, [17, 16], 2, 2) + _font("5 2 3 4", 11, [17, 16], 2, 2)
         + _font("4 6", 9, [17, 16], 2, 2)),
        (2006, 4371, 18,
         [(c, [(0, SMALL[c])]) for c in "tokens"]
         + [("x", [(0, cross(11))]), ("x", [(0, cross(12))])]
         + _font("2 0", 10, [15], 2, 2) + _font("1", 7, [15], 2, 2)
         + _font("6 5 9 4 3 8 7", 10, [15], 2, 2)),
    ]


def fit(entries, target):
    """One glyph per entry, the weights summing to target, at the least total cost (earliest on ties)."""
    best = {0: (0, [])}
    for _, choices in entries:
        step = {}
        for total, (cost, picks) in best.items():
            for index, (extra, glyph) in enumerate(choices):
                key = total + weight(glyph)
                candidate = (cost + extra, picks + [index])
                if key not in step or candidate[0] < step[key][0]:
                    step[key] = candidate
        best = step
    if target not in best:
        raise ValueError(f"no choice of glyphs weighs {target}; reachable {min(best)}..{max(best)}")
    return [choices[i][1] for (_, choices), i in zip(entries, best[target][1])]


def score(glyph, record):
    """The recogniser's likeness of two glyphs laid on one another at their top-left corners, in
    percent: shared ink over the larger ink count."""
    ink = lambda g: {(x, y) for y, row in enumerate(g) for x, px in enumerate(row) if px == "#"}
    a, b = ink(glyph), ink(record)
    return int(len(a & b) / max(len(a), len(b), 1) * 100)


def _check_set(set_id, records):
    """Each record must be one glyph to the reader (ink in its first and last rows, none of its
    columns empty) and, drawn as it stands, read as its own character."""
    for ch, glyph in records:
        assert "#" in glyph[0] and "#" in glyph[-1], f"set {set_id}: {ch} has an empty edge row"
        assert all(any(row[x] == "#" for row in glyph) for x in range(len(glyph[0]))), \
            f"set {set_id}: {ch} has an empty column"
        best, result = 0, "."
        for other_ch, other in records:
            s = score(glyph, other)
            if s >= THRESHOLD and s > best:
                best, result = s, other_ch
        assert result == ch, f"set {set_id}: a {ch} reads as {result}"


def build():
    """The whole table as a list of ints, and each set's records as (char, glyph) for rendering."""
    specs = set_specs()
    table, sets = [], {}
    ends = [first for _, first, _, _ in specs[1:]] + [5579]
    for (set_id, first, count, entries), end in zip(specs, ends):
        assert len(table) == first and len(entries) == count, set_id
        # Header, end mark and one char code per record; the rest is twice the weights.
        target = (end - first - 4 - count) // 2
        glyphs = fit(entries, target)
        table += [set_id, THRESHOLD, 0]
        for (ch, _), glyph in zip(entries, glyphs):
            table += encode(glyph) + [char_code(ch)]
        table.append(END_MARK)
        sets[set_id] = [(ch, glyph) for (ch, _), glyph in zip(entries, glyphs)]
        _check_set(set_id, sets[set_id])
        assert len(table) == end, (set_id, len(table), end)
    return table, sets


def render(sets, set_id, text, ink=(255, 255, 255), paper=(0, 0, 0), margin=2):
    """The text in a set's glyphs: glyphs stand on one baseline, two empty columns apart (each
    glyph keeps the empty column on either side that its record holds), a space is four columns.
    The first record of a character is used."""
    first = {}
    for ch, glyph in sets[set_id]:
        first.setdefault(ch, glyph)
    glyphs = [first[ch] if ch != " " else None for ch in text]
    height = max(len(g) for g in glyphs if g)
    width = sum(len(g[0]) + 2 if g else 4 for g in glyphs)
    c = Canvas(width + 2 * margin, height + 2 * margin, paper)
    x = margin
    for g in glyphs:
        if g is None:
            x += 4
            continue
        c.mask(g, x + 1, margin + height - len(g), ink)
        x += len(g[0]) + 2
    return c


def cpp_sources(table, header_note):
    per_line = 20
    lines = [", ".join(str(v) for v in table[i:i + per_line]) for i in range(0, len(table), per_line)]
    header = f"""#pragma once
// {header_note}

// The text recogniser's glyph table: four sets (ids 2001, 2004, 2005, 2006), each its id, its
// threshold in percent and 0, then run-length coded glyph records each ending in its character
// code, then the end mark 2000.
constexpr int kGlyphTableSize = {len(table)};
extern const int g_nGlyphTable[kGlyphTableSize];
"""
    body = f"""// {header_note}
#include "screen/GlyphTable.h"

const int g_nGlyphTable[kGlyphTableSize] = {{
""" + "".join(f"    {line},\n" for line in lines) + "};\n"
    return header, body
