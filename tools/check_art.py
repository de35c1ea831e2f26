#!/usr/bin/env python3
"""Checks that the screen templates keep apart: no template is found, within the tolerance its
search uses, on another piece of screen art, and each die is read as its own face once.

Slow (pure Python, a minute or two); run it after changing the art: python3 tools/check_art.py
"""

import sys

import dice_art
import screen_art
from canvas import Canvas

# Tolerance of each template's search, and groups of templates that stand for one another.
TOLERANCE = {
    998: 35, 997: 35, 996: 35, 994: 0, 237: 0, 232: 0, 226: 10, 216: 10, 213: 10, 229: 10, 236: 10,
    235: 10, 210: 10, 157: 25, 167: 25, 169: 25, 205: 25, 206: 25, 204: 0, 230: 5, 231: 5,
    166: 25, 995: 25, 243: 25, 244: 25, 241: 25, 242: 25, 238: 25, 239: 25, 233: 25, 234: 25,
    227: 25, 228: 25, 214: 25, 215: 25, 211: 25, 212: 25, 188: 25, 170: 0, 203: 25, 187: 15,
    225: 25, 207: 15, 224: 25, 185: 15, 186: 15, 217: 25, 218: 25, 222: 25, 189: 15, 223: 25,
    196: 15, 988: 25,
}
FUZZY = {988: 15}
SIBLINGS = [
    {998, 997, 996}, {213, 229, 236, 235}, {167, 169}, {205, 206}, {230, 231}, {243, 244},
    {241, 242}, {238, 239}, {233, 234}, {227, 228}, {214, 215}, {211, 212}, {185, 186},
    {217, 218, 222},
]
BACKGROUNDS = [(255, 255, 255), (0, 0, 0), (22, 96, 54), (236, 236, 236), (120, 120, 120)]


def find(scene, tpl, tol, fuzzy_percent=0):
    """Top-left corners of every window of the scene within tol of the template."""
    allowed = tpl.width * tpl.height * fuzzy_percent // 100
    hits = []
    for y in range(scene.height - tpl.height + 1):
        for x in range(scene.width - tpl.width + 1):
            misses = 0
            for ty in range(tpl.height):
                srow, trow = scene.px[y + ty], tpl.px[ty]
                for tx in range(tpl.width):
                    a, b = srow[x + tx], trow[tx]
                    if abs(a[0] - b[0]) > tol or abs(a[1] - b[1]) > tol or abs(a[2] - b[2]) > tol:
                        misses += 1
                        if misses > allowed:
                            break
                if misses > allowed:
                    break
            if misses <= allowed:
                hits.append((x, y))
    return hits


def on_background(art, colour, pad):
    scene = Canvas(art.width + 2 * pad, art.height + 2 * pad, colour)
    scene.blit(art, pad, pad)
    return scene


def related(a, b):
    return a == b or any(a in group and b in group for group in SIBLINGS)


def check_templates(problems):
    art = {rid: canvas for rid, canvas, *_ in screen_art.anchors() + screen_art.detectors()}
    dice = [dice_art.die(style, value, size)[0]
            for dice_set, rolling, held in ((dice_art.PARTY_SET, dice_art.PARTY_ROLLING, dice_art.PARTY_HELD),
                                            (dice_art.VARIANT_SET, dice_art.VARIANT_ROLLING,
                                             dice_art.VARIANT_HELD))
            for value, _, rsize, _, hsize in dice_set
            for style, size in ((rolling, rsize), (held, hsize))]
    elements = list(art.items()) + [(None, d) for d in dice]
    for rid, tol in TOLERANCE.items():
        tpl = art[rid]
        for colour in BACKGROUNDS:
            for other, canvas in elements:
                if other is not None and related(rid, other):
                    continue
                pad = max(tpl.width, tpl.height)
                if find(on_background(canvas, colour, pad), tpl, tol, FUZZY.get(rid, 0)):
                    problems.append(f"{rid} is found on {other or 'a die'} over {colour}")


def check_dice_against_art(problems):
    """Face templates are sought only in the dice areas, but art shown there must not read as a die."""
    art = screen_art.anchors() + screen_art.detectors()
    for dice_set, tol in ((dice_art.PARTY_SET, 15), (dice_art.VARIANT_SET, 110)):
        for value, rid, _, hid, _ in dice_set:
            for tid in (rid, hid):
                tpl = next(c for i, c, *_ in dice_art.dice_templates() if i == tid)
                for other, canvas, *_ in art:
                    for colour in BACKGROUNDS:
                        if find(on_background(canvas, colour, max(tpl.width, tpl.height)), tpl, tol):
                            problems.append(f"die {tid} is found on {other} over {colour}")


def check_dice(problems):
    for dice_set, styles in ((dice_art.PARTY_SET, (dice_art.PARTY_ROLLING, dice_art.PARTY_HELD)),
                             (dice_art.VARIANT_SET, (dice_art.VARIANT_ROLLING, dice_art.VARIANT_HELD))):
        tol = 15 if dice_set is dice_art.PARTY_SET else 110
        for area, style in enumerate(styles):
            templates = [(row[0], dice_art.face_template(style, row[0], row[2 + 2 * area]))
                         for row in dice_set]
            for value, _, rsize, _, hsize in dice_set:
                die, (ox, oy) = dice_art.die(style, value, (rsize, hsize)[area])
                scene = on_background(die, (22, 96, 54), 12)
                first = next(((v, find(scene, t, tol)) for v, t in templates if find(scene, t, tol)), None)
                if first is None or first[0] != value or first[1] != [(ox + 12, oy + 12)]:
                    problems.append(f"{style.name} {value} reads as {first}")
                    continue
                x, y = first[1][0]
                tpl = dict(templates)[value]
                cx, cy = x + tpl.width // 2, y + tpl.height // 2
                scene.frame(cx - 2, cy - 2, cx + 2, cy + 2, (0, 255, 0))
                for v, t in templates:
                    if find(scene, t, tol):
                        problems.append(f"{style.name} {value} still reads as {v} once framed")


def main():
    problems = []
    check_dice(problems)
    check_templates(problems)
    check_dice_against_art(problems)
    for line in problems:
        print(line)
    print("ok" if not problems else f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
