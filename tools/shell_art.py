"""The main dialog's artwork: skin, picture buttons, marker tiles and icons."""

from canvas import Canvas, ico_bytes
from pixelfont import draw_centred

FRAME_TOP = (52, 66, 96)
FRAME_BOTTOM = (28, 36, 56)
BEZEL = (18, 22, 34)
DISPLAY_TOP = (250, 166, 60)
DISPLAY_BOTTOM = (236, 118, 12)
BAND = (238, 230, 208)
BAND_EDGE = (150, 140, 116)
RECESS = (22, 28, 44)
WHITE = (255, 255, 255)
RED = (224, 0, 0)

SKIN_W, SKIN_H = 227, 328

# (caption, normal, hover, pressed, disabled, colour scheme)
BUTTON_SETS = (
    ("Autoplay", 150, 151, 152, 164, "blue"),
    ("Stop", 153, 154, 155, 159, "red"),
    ("Play Hint", 144, 145, 146, 162, "blue"),
    ("Show Hint", 147, 148, 149, 163, "blue"),
    ("Collapse", 138, 139, 140, 160, "blue"),
    ("Expand", 141, 142, 143, 161, "blue"),
)

# Face gradients (top, bottom), caption colour and edge colour per scheme and state.
_FACES = {
    ("blue", "normal"): ((104, 150, 220), (38, 78, 158), WHITE, (14, 30, 70)),
    ("blue", "hover"): ((150, 192, 246), (66, 114, 200), (255, 236, 112), (14, 30, 70)),
    ("blue", "pressed"): ((30, 58, 124), (74, 116, 196), WHITE, (8, 18, 44)),
    ("red", "normal"): ((228, 104, 92), (160, 30, 24), WHITE, (70, 10, 8)),
    ("red", "hover"): ((248, 150, 136), (200, 56, 44), (255, 236, 112), (70, 10, 8)),
    ("red", "pressed"): ((126, 22, 16), (200, 70, 60), WHITE, (44, 6, 4)),
    ("any", "disabled"): ((196, 196, 196), (150, 150, 150), (104, 104, 104), (96, 96, 96)),
}


def skin():
    """227 x 328: orange display area on top, status band below it, buttons' recess, bottom strip."""
    c = Canvas(SKIN_W, SKIN_H)
    c.round_rect(0, 0, SKIN_W - 1, SKIN_H - 1, FRAME_TOP, 0, FRAME_BOTTOM)
    c.rect(0, 0, SKIN_W - 1, 0, (92, 108, 140))
    # Display area: the panel's background is taken from (8, 11) on.
    c.round_rect(5, 8, 221, 187, BEZEL, 4)
    c.round_rect(8, 11, 218, 184, DISPLAY_TOP, 0, DISPLAY_BOTTOM)
    c.rect(8, 11, 218, 11, (255, 200, 120))
    # Status band behind the Games, Best and Tokens texts.
    c.round_rect(12, 188, 224, 223, BAND_EDGE, 3)
    c.round_rect(13, 189, 223, 222, BAND, 3)
    c.rect(117, 190, 117, 204, BAND_EDGE)
    # Recess behind the four picture buttons.
    c.round_rect(10, 230, 216, 304, RECESS, 4)
    # Bottom strip behind the activity line and the clock.
    c.round_rect(4, 306, 224, 326, BAND_EDGE, 3)
    c.round_rect(5, 307, 223, 325, BAND, 3)
    c.rect(160, 308, 160, 324, BAND_EDGE)
    return c


def button(caption, state, scheme):
    top, bottom, ink, edge = _FACES[("any", "disabled") if state == "disabled" else (scheme, state)]
    c = Canvas(92, 31, RECESS)
    c.round_rect(0, 0, 91, 30, edge, 5)
    c.round_rect(1, 1, 90, 29, top, 4, bottom)
    shift = 1 if state == "pressed" else 0
    if state != "disabled":
        draw_centred(c, 1 + shift, 2 + shift, 90 + shift, 29 + shift, caption, edge, bold=True)
    draw_centred(c, shift, 1 + shift, 89 + shift, 28 + shift, caption, ink, bold=True)
    return c


def arrow_tile():
    """23 x 23: a red arrow pointing down in rows 0 to 14, its tip at the middle of row 14."""
    c = Canvas(23, 23)
    c.rect(7, 0, 15, 3, RED)
    for row in range(4, 15):
        half = 14 - row
        c.rect(11 - half, row, 11 + half, row, RED)
    c.rect(0, 4, 22, 4, RED)
    return c


def frame_tile():
    """20 x 20: a red square frame two pixels wide."""
    c = Canvas(20, 20)
    c.frame(0, 0, 19, 19, RED, 2)
    return c


def _icon_die(size):
    c = Canvas(size, size, WHITE)
    k = size / 16
    c.round_rect(0, 0, size - 1, size - 1, (120, 30, 10), round(3 * k))
    c.round_rect(1, 1, size - 2, size - 2, (246, 140, 30), round(3 * k))
    pip = (252, 252, 246)
    if size == 16:
        for x, y in ((3, 3), (11, 3), (7, 7), (3, 11), (11, 11)):
            c.rect(x, y, x + 1, y + 1, pip)
    else:
        for x, y in ((8.5, 8.5), (22.5, 8.5), (15.5, 15.5), (8.5, 22.5), (22.5, 22.5)):
            c.disc(x, y, 2.6, pip)
    return c


def _icon_play(size):
    c = Canvas(size, size, WHITE)
    k = size / 16
    c.polygon([(3 * k, 1.5 * k), (14 * k, 8 * k), (3 * k, 14.5 * k)], (20, 96, 30))
    c.polygon([(4.2 * k, 3.6 * k), (12 * k, 8 * k), (4.2 * k, 12.4 * k)], (60, 190, 70))
    return c


def _icon_browse(size):
    c = Canvas(size, size, WHITE)
    k = size / 16
    dark, face, lid = (140, 96, 10), (250, 204, 72), (255, 226, 130)
    c.rect(round(1 * k), round(3 * k), round(6 * k), round(5 * k), dark)
    c.rect(round(1 * k), round(5 * k), round(14 * k), round(13 * k), dark)
    c.rect(round(2 * k), round(6 * k), round(13 * k) - 1, round(12 * k), face)
    c.rect(round(2 * k), round(4 * k), round(5 * k), round(5 * k), lid)
    dot = (40, 40, 40)
    for x in (5, 8, 11):
        c.rect(round(x * k) - 1, round(10 * k) - 1, round(x * k) + round(k) - 2, round(10 * k) + round(k) - 2, dot)
    return c


def bitmaps():
    """(id, canvas, file name, what it shows) for the skin, the buttons and the tiles."""
    out = [(156, skin(), "skin.bmp", "main dialog skin: orange display area, status band, "
            "button recess, bottom strip")]
    for caption, *ids, scheme in BUTTON_SETS:
        for state, rid in zip(("normal", "hover", "pressed", "disabled"), ids):
            name = caption.lower().replace(" ", "")
            out.append((rid, button(caption, state, scheme), f"btn_{name}_{state}.bmp",
                        f'"{caption}" button, {state}'))
    out.append((158, arrow_tile(), "tile_arrow.bmp", "red arrow pointing down on white (hint marker)"))
    out.append((165, frame_tile(), "tile_frame.bmp", "red square frame on white (hint marker)"))
    return out


def icons():
    """(id, .ico bytes, file name, what it shows)."""
    makers = (
        (128, _icon_die, "app.ico", "application icon: an orange die"),
        (133, _icon_play, "play.ico", "play-sound button: a green play triangle"),
        (134, _icon_browse, "browse.ico", "browse button: a yellow folder"),
    )
    return [(rid, ico_bytes([make(16), make(32)], WHITE), name, what) for rid, make, name, what in makers]
