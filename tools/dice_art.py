"""The party table's dice: whole dice as the testbed draws them, and the face crops the reader seeks.

A die is a square-cornered box: a one-pixel outline around a face of one colour. Each face
template is a crop of the die centred on it, and the pips lie wholly inside that crop, so a die
is redrawn exactly by filling the box and painting the template at its offset.
"""

from math import cos, pi, sin

from canvas import Canvas

WHITE = (255, 255, 255)


class DieStyle:
    def __init__(self, name, box, face, outline, pip, pip_radius):
        self.name = name
        self.width, self.height = box
        self.face = face
        self.outline = outline
        self.pip = pip
        self.pip_radius = pip_radius

    def blank(self, face=None):
        c = Canvas(self.width, self.height, self.outline)
        c.rect(1, 1, self.width - 2, self.height - 2, face or self.face)
        return c

    def crop_origin(self, w, h):
        return (self.width - w) // 2, (self.height - h) // 2


PARTY_ROLLING = DieStyle("party rolling", (31, 23), (250, 250, 246), (70, 70, 70), (28, 28, 28), 2.3)
PARTY_HELD = DieStyle("party held", (30, 29), (255, 236, 156), (150, 110, 20), (28, 28, 28), 2.3)
# The variant set is sought with a tolerance of 110: its faces and pips differ by more than twice
# that in red, so that no colour on the table can pass for both a face and a pip.
VARIANT_ROLLING = DieStyle("variant rolling", (27, 25), (255, 226, 168), (120, 84, 44), (30, 12, 0), 2.3)
VARIANT_HELD = DieStyle("variant held", (26, 27), (255, 206, 128), (120, 84, 44), (30, 12, 0), 2.3)
WILD_FACE = (30, 70, 200)

# (value, rolling id, rolling size, held id, held size) in the reader's search order.
PARTY_SET = (
    (6, 171, (27, 17), 182, (25, 24)),
    (5, 174, (23, 19), 180, (24, 22)),
    (4, 172, (24, 19), 178, (26, 24)),
    (3, 175, (25, 17), 179, (23, 23)),
    (2, 176, (26, 19), 181, (24, 25)),
    (1, 173, (22, 19), 177, (26, 22)),
    (99, 183, (18, 15), 184, (20, 19)),
)
VARIANT_SET = (
    (6, 194, (21, 16), 198, (19, 20)),
    (5, 191, (22, 21), 201, (19, 20)),
    (4, 192, (23, 17), 202, (20, 20)),
    (3, 195, (23, 17), 199, (22, 23)),
    (2, 190, (23, 19), 200, (21, 20)),
    (1, 193, (17, 17), 197, (21, 19)),
)


def _pip_spots(value, w, h, margin):
    """Whole-pixel pip centres in crop coordinates, on a 3 x 3 grid inside the crop."""
    left, right = margin, w - 1 - margin
    top, bottom = margin, h - 1 - margin
    mx, my = (w - 1) // 2, (h - 1) // 2
    if value == 6 and w > h:
        return [(x, y) for y in (top, bottom) for x in (left, mx, right)]
    grid = {
        1: [(mx, my)],
        2: [(left, top), (right, bottom)],
        3: [(left, top), (mx, my), (right, bottom)],
        4: [(left, top), (right, top), (left, bottom), (right, bottom)],
        5: [(left, top), (right, top), (mx, my), (left, bottom), (right, bottom)],
        6: [(left, top), (right, top), (left, my), (right, my), (left, bottom), (right, bottom)],
    }
    return grid[value]


def die(style, value, crop):
    """The whole die, and the origin of its face crop in it."""
    w, h = crop
    ox, oy = style.crop_origin(w, h)
    if value == 99:
        c = style.blank(WILD_FACE)
        _star(c, ox + (w - 1) / 2, oy + (h - 1) / 2 + 0.5, min(w, h) / 2 - 1.0, min(w, h) / 5, WHITE)
    else:
        c = style.blank()
        # Pip centres stand 4 pixels inside the crop, 3 on the small crops so six pips keep apart.
        margin = 3 if min(w, h) < 20 else 4
        for x, y in _pip_spots(value, w, h, margin):
            c.disc(ox + x, oy + y, style.pip_radius, style.pip)
    return c, (ox, oy)


def _star(c, cx, cy, outer, inner, colour):
    points = []
    for k in range(10):
        r = outer if k % 2 == 0 else inner
        a = -pi / 2 + k * pi / 5
        points.append((cx + r * cos(a), cy + r * sin(a)))
    c.polygon(points, colour)


def face_template(style, value, crop):
    c, (ox, oy) = die(style, value, crop)
    return c.crop(ox, oy, crop[0], crop[1])


def _what(style, value):
    if value == 99:
        return f"{style.name} wild die: white star on blue"
    colours = "tan face, brown pips" if style in (VARIANT_ROLLING, VARIANT_HELD) else (
        "yellow face, black pips" if style is PARTY_HELD else "white face, black pips")
    return f"{style.name} die showing {value}: {colours}"


def dice_templates():
    out = []
    for dice_set, rolling, held, prefix in ((PARTY_SET, PARTY_ROLLING, PARTY_HELD, "die"),
                                            (VARIANT_SET, VARIANT_ROLLING, VARIANT_HELD, "tan_die")):
        for value, rid, rsize, hid, hsize in dice_set:
            face = "wild" if value == 99 else str(value)
            out.append((rid, face_template(rolling, value, rsize), f"{prefix}_{face}",
                        _what(rolling, value)))
            out.append((hid, face_template(held, value, hsize), f"{prefix}_{face}_held",
                        _what(held, value)))
    return out
