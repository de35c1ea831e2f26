"""Pixel fonts of the text recogniser's glyph table.

Digits are drawn from strokes: bars across the top, middle and bottom (th rows thick) and
upright strokes on the left and right (tv columns wide), with the outer corners rounded off.
Where the middle bar stands is a design choice that the table fitting may move by a row or
two; it changes how many rows hold two strokes. Letters are drawn by hand.

A glyph is a list of strings, '#' for ink, all of one width, without empty border columns.
"""


def _grid(w, h):
    return [["."] * w for _ in range(h)]


def _fill(g, x1, y1, x2, y2):
    for y in range(max(0, y1), min(len(g) - 1, y2) + 1):
        for x in range(max(0, x1), min(len(g[0]) - 1, x2) + 1):
            g[y][x] = "#"


def _rows(g):
    return ["".join(r) for r in g]


SEGMENTS = {
    "0": "abcdef", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd",
    "6": "afgedc", "7": "abc", "8": "abcdefg", "9": "abcdfg",
}


# Free ends of bars that curl back by a pixel or two: (digit, "top" or "bottom", side).
HOOKS = {"2": [("top", 0)], "3": [("top", 0), ("bottom", 0)], "5": [("bottom", 0)],
         "6": [("top", 1)], "9": [("bottom", 0)]}


def digit(ch, w, h, th=2, tv=1, mid=None, hook=1):
    """A stroke digit w wide and h high; mid is the middle bar's first row (default: centred);
    the free ends of its top and bottom bars curl back hook pixels."""
    m = (h - th) // 2 if mid is None else mid
    g = _grid(w, h)
    segs = SEGMENTS[ch]
    right, bottom = w - tv, h - th
    parts = {
        "a": (0, 0, w - 1, th - 1), "d": (0, bottom, w - 1, h - 1), "g": (0, m, w - 1, m + th - 1),
        "f": (0, 0, tv - 1, m + th - 1), "e": (0, m, tv - 1, h - 1),
        "b": (right, 0, w - 1, m + th - 1), "c": (right, m, w - 1, h - 1),
    }
    for s in segs:
        _fill(g, *parts[s])
    # Round the outer corners where a bar meets an upright stroke.
    for end, side in HOOKS.get(ch, []):
        x1 = 0 if side == 0 else w - tv
        if end == "top":
            _fill(g, x1, th, x1 + tv - 1, th + hook - 1)
        else:
            _fill(g, x1, h - th - hook, x1 + tv - 1, h - th - 1)
    for (x, y), bar, upright in (((0, 0), "a", "f"), ((w - 1, 0), "a", "b"),
                                 ((0, h - 1), "d", "e"), ((w - 1, h - 1), "d", "c")):
        if bar in segs and upright in segs:
            g[y][x] = "."
    return _rows(g)


def one(w, h, tv, flag):
    """A one: an upright stem tv wide right of the middle, a flag of flag pixels running down to
    the left from its top, a foot bar across the whole width."""
    g = _grid(w, h)
    stem = w // 2
    _fill(g, stem, 0, stem + tv - 1, h - 1)
    for i in range(1, flag + 1):
        _fill(g, stem - i, i, stem - i, i)
    _fill(g, 0, h - 1, w - 1, h - 1)
    return _rows(g)


def seven(w, h, th, tv):
    """A seven whose stroke, tv wide, leans from the top bar's right end down to the middle."""
    g = _grid(w, h)
    _fill(g, 0, 0, w - 1, th - 1)
    rows = h - th
    for i in range(rows):
        x = (w - tv) - round(i * (w - tv) / 2 / max(1, rows - 1))
        _fill(g, x, th + i, x + tv - 1, th + i)
    return _rows(g)


def cross(size):
    """An x-shaped mark."""
    g = _grid(size, size)
    for i in range(size):
        g[i][i] = "#"
        g[i][size - 1 - i] = "#"
    return _rows(g)


CAPS_10 = {
    "T": ["#######", "#######"] + ["...#..."] * 8,
    "O": ["..###..", ".##.##.", "##...##", "##...##", "##...##", "##...##", "##...##", "##...##",
          ".##.##.", "..###.."],
    "K": ["#....##", "#...##.", "#..##..", "#.##...", "###....", "###....", "#.##...", "#..##..",
          "#...##.", "#....##"],
    "E": ["######", "######", "#.....", "#.....", "#####.", "#####.", "#.....", "#.....", "######",
          "######"],
    "N": ["#.....#", "##....#", "###...#", "#.##..#", "#..##.#", "#...###", "#....##", "#.....#",
          "#.....#", "#.....#"],
    "S": [".######", "#######", "##.....", "##.....", "######.", ".######", ".....##", ".....##",
          "#######", "######."],
}

# Lower case of the result font: x-height 11, ascenders to 15 rows.
SMALL = {
    "t": ["..##....", "..##....", "..##....", "########", "########", "..##....", "..##....",
          "..##....", "..##....", "..##....", "..##....", "..##....", "..##..##", "...####."],
    "o": ["..#####..", ".#######.", "###...###", "##.....##", "##.....##", "##.....##", "##.....##",
          "##.....##", "###...###", ".#######.", "..#####.."],
    "k": ["##......", "##......", "##......", "##......", "##....##", "##...##.", "##..##..",
          "##.##...", "####....", "#####...", "##.##...", "##..##..", "##...##.", "##....##",
          "##.....#"],
    "e": ["..#####..", ".#######.", "##.....##", "##.....##", "#########", "#########", "##.......",
          "##.......", "##.....##", ".#######.", "..#####.."],
    "n": ["##.####..", "#######..", "###...##.", "##.....##", "##.....##", "##.....##", "##.....##",
          "##.....##", "##.....##", "##.....##", "##.....##"],
    "s": ["..######.", ".########", "##.......", "##.......", ".######..", "..######.", ".......##",
          ".......##", "##.....##", "########.", ".######.."],
}
