"""The screen templates: pieces of the game's art that the screen reader searches for.

Every template is drawn whole, including its background pixels, so that the testbed can paint
it as it stands and the reader finds it there; the notes for the testbed name the colours to
draw around each one.
"""

from math import atan2, hypot, pi

from canvas import Canvas
from dice_art import dice_templates
from pixelfont import GLYPHS, draw_centred, draw_text

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
INK = (24, 24, 24)

# Colours the readers test for next to or instead of templates.
FACE_MARKER = (222, 219, 198)
CENTRE_PIP = (15, 16, 5)

# A 5-row capital font for the narrowest label.
_SMALL_CAPS = {
    "T": "##### ..#.. ..#.. ..#.. ..#..",
    "O": ".###. #...# #...# #...# .###.",
    "U": "#...# #...# #...# #...# .###.",
    "R": "####. #...# ####. #..#. #...#",
}


def _plate(w, h, top, bottom, edge, radius=4, back=None):
    """A rounded button plate shaded from top to bottom, with a one-pixel edge."""
    c = Canvas(w, h, back if back is not None else edge)
    c.round_rect(0, 0, w - 1, h - 1, edge, radius)
    c.round_rect(1, 1, w - 2, h - 2, top, max(0, radius - 1), bottom)
    return c


def _badge(size, ring, fill, back):
    """A disc of fill colour inside a ring, on a square of the back colour."""
    c = Canvas(size, size, back)
    centre = (size - 1) / 2
    c.disc(centre, centre, size / 2 - 0.3, ring)
    c.disc(centre, centre, size / 2 - 1.8, fill)
    return c


# ---- End-of-game result markers: tall ribbons in gold, silver and bronze -----------------------

def _ribbon(w, h, fill, edge, stripe, stripe_rows):
    c = Canvas(w, h, edge)
    c.rect(1, 0, w - 2, h - 1, fill)
    for row in stripe_rows:
        c.rect(1, row, w - 2, row + 1, stripe)
    c.rect(2, 0, 2, h - 1, tuple(min(255, v + 40) for v in fill))
    return c


def result_markers():
    return [
        (998, _ribbon(7, 23, (250, 200, 30), (70, 30, 0), (200, 20, 20), (4, 11, 18)),
         "result_first", "end-of-game marker, first place: gold ribbon with red bands"),
        (997, _ribbon(6, 25, (200, 206, 216), (50, 50, 64), (30, 60, 200), (5, 12, 19)),
         "result_second", "end-of-game marker, second place: silver ribbon with blue bands"),
        (996, _ribbon(7, 25, (206, 128, 50), (64, 30, 8), (20, 120, 40), (5, 12, 19)),
         "result_third", "end-of-game marker, third place: bronze ribbon with green bands"),
    ]


# ---- Anchor emblems of the screen kinds ---------------------------------------------------------

def home_icon():
    c = Canvas(23, 23, (236, 236, 236))
    c.round_rect(0, 0, 22, 22, (40, 90, 170), 4)
    c.polygon([(11.5, 3), (20, 11), (3, 11)], WHITE)
    c.rect(6, 11, 16, 18, WHITE)
    c.rect(10, 14, 12, 18, (40, 90, 170))
    return c


def lobby_emblem():
    """23 x 23: a round table with four chairs, white on purple."""
    c = Canvas(23, 23, (60, 20, 90))
    c.round_rect(0, 0, 22, 22, (112, 48, 168), 4)
    c.disc(11, 11, 5, WHITE)
    for x, y in ((11, 2), (11, 20), (2, 11), (20, 11)):
        c.rect(x - 1, y - 1, x + 1, y + 1, (250, 220, 120))
    return c


def trophy_emblem():
    c = _badge(17, (110, 10, 20), (170, 30, 40), (236, 236, 236))
    gold = (252, 206, 40)
    c.rect(5, 4, 11, 8, gold)
    c.rect(6, 9, 10, 9, gold)
    c.rect(7, 10, 9, 11, gold)
    c.rect(5, 12, 11, 12, gold)
    c.set(4, 5, gold)
    c.set(12, 5, gold)
    return c


def bubble_emblem():
    c = _badge(17, (0, 90, 100), (0, 150, 160), (236, 236, 236))
    c.round_rect(3, 4, 13, 10, WHITE, 2)
    c.polygon([(5, 10), (9, 10), (5, 14)], WHITE)
    c.rect(5, 7, 5, 7, (0, 150, 160))
    c.rect(8, 7, 8, 7, (0, 150, 160))
    c.rect(11, 7, 11, 7, (0, 150, 160))
    return c


def warning_emblem():
    c = Canvas(17, 17, (40, 40, 48))
    c.polygon([(8.5, 1), (16.5, 16), (0.5, 16)], (252, 196, 0))
    c.rect(8, 5, 8, 11, INK)
    c.rect(8, 13, 8, 14, INK)
    return c


def board_corner():
    """19 x 19: the carved top-left corner of the single-player board, a brass stud at its joint."""
    c = Canvas(19, 19, (18, 84, 52))
    wood, dark = (140, 82, 36), (84, 44, 16)
    c.rect(0, 0, 18, 6, wood)
    c.rect(0, 0, 6, 18, wood)
    c.rect(0, 6, 18, 6, dark)
    c.rect(6, 6, 6, 18, dark)
    c.disc(3, 3, 2.2, (232, 196, 90))
    return c


def play_logo(size, fill, ring):
    c = _badge(size, ring, fill, (236, 236, 236))
    k = size / 19
    c.polygon([(7 * k, 5 * k), (14.5 * k, 9.5 * k), (7 * k, 14 * k)], WHITE)
    return c


def variant_emblem():
    c = Canvas(19, 19, (236, 236, 236))
    c.round_rect(0, 0, 18, 18, (30, 30, 30), 3)
    for i, colour in enumerate(((220, 40, 40), (40, 170, 60), (40, 90, 220))):
        c.rect(2 + 5 * i, 2, 5 + 5 * i, 16, colour)
    return c


def party_emblem():
    """19 x 19: the party table's corner badge, a white five-pip die on a maroon disc."""
    c = _badge(19, (70, 6, 18), (128, 16, 32), (22, 96, 54))
    c.round_rect(4, 4, 14, 14, WHITE, 2)
    for x, y in ((6, 6), (11, 6), (6, 11), (11, 11)):
        c.rect(x, y, x + 1, y + 1, (128, 16, 32))
    c.disc(9, 9, 1.2, (128, 16, 32))
    return c


def chat_icon(fill):
    c = Canvas(13, 13, (22, 96, 54))
    c.round_rect(0, 0, 12, 9, fill, 3)
    c.polygon([(2, 9), (6, 9), (2, 12.5)], fill)
    for x in (3, 6, 9):
        c.set(x, 5, WHITE)
    return c


def speaker_icon(on):
    c = Canvas(17, 17, (22, 96, 54))
    c.round_rect(0, 0, 16, 16, (30, 30, 36), 3)
    c.rect(3, 6, 5, 10, WHITE)
    c.polygon([(5, 6), (9, 2.5), (9, 14.5), (5, 11)], WHITE)
    if on:
        for x, top, bottom in ((11, 6, 10), (13, 4, 12)):
            c.rect(x, top, x, bottom, (120, 220, 120))
    else:
        for d in range(5):
            c.set(10 + d, 6 + d, (240, 80, 80))
            c.set(14 - d, 6 + d, (240, 80, 80))
    return c


def gear_icon():
    c = Canvas(15, 15, (22, 96, 54))
    for y in range(15):
        for x in range(15):
            r = hypot(x - 7, y - 7)
            tooth = int((atan2(y - 7, x - 7) + pi) / (pi / 8)) % 2 == 0
            if r <= 5.0 or (r <= 7.3 and tooth):
                c.set(x, y, (200, 200, 210))
            if r <= 2.0:
                c.set(x, y, (22, 96, 54))
    return c


def back_cap(hover):
    """12 x 27: the rounded left end of a back button, a white arrow on teal."""
    fill = (40, 170, 170) if hover else (20, 120, 124)
    c = Canvas(12, 27, (236, 236, 236))
    c.round_rect(0, 0, 21, 26, (8, 60, 64), 6)
    c.round_rect(1, 1, 20, 25, fill, 5)
    c.polygon([(3, 13.5), (9, 8), (9, 19)], WHITE)
    return c


def anchors():
    return result_markers() + [
        (988, home_icon(), "home_icon", "home icon near the page's right edge: white house on blue"),
        (994, lobby_emblem(), "lobby_emblem", "lobby screen emblem: round table and four chairs on purple"),
        (237, trophy_emblem(), "trophy_emblem", "single-player end screen emblem: gold cup on red disc"),
        (232, bubble_emblem(), "bubble_emblem", "message screen emblem: speech bubble on teal disc"),
        (226, warning_emblem(), "warning_emblem", "notice screen emblem: yellow warning triangle"),
        (216, board_corner(), "board_corner", "single-player board corner: wooden frame, brass stud"),
        (213, play_logo(19, (30, 140, 220), (10, 70, 130)), "play_logo", "Play screen logo: white "
         "triangle on blue disc"),
        (229, play_logo(19, (60, 180, 250), (10, 70, 130)), "play_logo_lit", "Play screen logo, lit"),
        (236, play_logo(15, (30, 140, 220), (10, 70, 130)), "play_logo_small", "Play screen logo, small"),
        (235, play_logo(15, (60, 180, 250), (10, 70, 130)), "play_logo_small_lit",
         "Play screen logo, small and lit"),
        (210, variant_emblem(), "variant_emblem", "variant choice emblem: red, green and blue bars"),
        (157, party_emblem(), "party_emblem", "party table badge: white die on maroon disc"),
        (167, chat_icon((240, 140, 20)), "chat_orange", "party table chat icon, orange"),
        (169, chat_icon((30, 170, 220)), "chat_blue", "party table chat icon, blue"),
        (205, speaker_icon(True), "sound_on", "party table sound switch, on"),
        (206, speaker_icon(False), "sound_off", "party table sound switch, off"),
        (204, gear_icon(), "gear", "party table settings gear"),
        (230, back_cap(False), "back_cap", "left end of the back button: white arrow on teal"),
        (231, back_cap(True), "back_cap_lit", "left end of the back button, lit"),
    ]


# ---- Buttons, labels and marks of the state detectors -------------------------------------------

def start_button():
    c = _plate(100, 22, (96, 200, 80), (30, 120, 30), (10, 60, 10))
    draw_centred(c, 1, 1, 99, 21, "Start Game", (10, 60, 10), bold=True)
    draw_centred(c, 0, 0, 98, 20, "Start Game", WHITE, bold=True)
    return c


def enter_icon():
    """33 x 28: an arrow going through a door, the icon of the lobby's button."""
    c = _plate(33, 28, (250, 180, 60), (220, 120, 10), (110, 50, 0), 5, back=(236, 236, 236))
    c.rect(19, 5, 26, 22, (110, 50, 0))
    c.rect(20, 6, 25, 21, (255, 240, 200))
    c.rect(6, 12, 16, 15, WHITE)
    c.polygon([(15, 8), (22, 13.5), (15, 19)], WHITE)
    return c


def tour_label(hover):
    ink, paper = ((255, 255, 255), (20, 30, 80)) if hover else ((20, 30, 80), (250, 236, 180))
    c = Canvas(23, 6, paper)
    for i, ch in enumerate("TOUR"):
        c.mask(_SMALL_CAPS[ch].split(), 6 * i, 0, ink)
    c.rect(0, 5, 22, 5, (200, 40, 40))
    return c


def classic_icon(hover):
    c = Canvas(14, 13, (250, 236, 180) if not hover else (20, 30, 80))
    c.round_rect(0, 0, 13, 12, (60, 20, 20), 2)
    c.round_rect(1, 1, 12, 11, WHITE, 2)
    for x, y in ((3, 3), (9, 3), (6, 5), (3, 8), (9, 8)):
        c.rect(x, y, x + 1, y + 1, (200, 20, 20))
    return c


def replay_icon(hover):
    """26 x 15: the play-again button's clockwise circular arrow."""
    c = _plate(26, 15, (90, 150, 240) if hover else (50, 110, 210), (20, 60, 150), (8, 28, 80), 4,
               back=(236, 236, 236))
    for y in range(15):
        for x in range(26):
            r = hypot(x - 12.5, y - 7)
            if 3.0 <= r <= 5.4 and not (x > 12.5 and y < 7):
                c.set(x, y, WHITE)
    c.polygon([(12.5, -0.5), (17.5, 3.5), (12.5, 7.5)], WHITE)
    return c


def next_label(hover):
    c = _plate(31, 13, (170, 110, 230) if hover else (130, 70, 200), (80, 30, 150), (40, 10, 80), 3,
               back=(236, 236, 236))
    draw_centred(c, 0, 0, 30, 12, "Next", WHITE)
    return c


def back_icon(width):
    c = Canvas(width, 21, (236, 236, 236))
    c.disc((width - 1) / 2, 10, 10, (160, 70, 0))
    c.disc((width - 1) / 2, 10, 8.5, (250, 140, 20))
    m = (width - 1) / 2
    c.polygon([(m - 6, 10), (m, 4), (m, 16)], WHITE)
    c.rect(int(m), 8, int(m + 6), 12, WHITE)
    return c


def play_button(hover):
    top, bottom = ((255, 190, 90), (236, 120, 20)) if hover else ((250, 160, 50), (200, 90, 0))
    c = _plate(139, 34, top, bottom, (110, 40, 0), 6)
    c.polygon([(44, 9), (56, 17), (44, 25)], WHITE)
    draw_text(c, 62, 13, "Play", (110, 40, 0), bold=True)
    draw_text(c, 61, 12, "Play", WHITE, bold=True)
    return c


def bolt_icon(hover):
    c = Canvas(14, 14, (120, 10, 10) if not hover else (180, 30, 30))
    c.polygon([(8, 0.5), (2.5, 8), (6.5, 8), (5, 13.5), (11.5, 5.5), (7.5, 5.5), (9.5, 0.5)],
              (255, 220, 40))
    return c


def ok_button():
    c = _plate(26, 15, (110, 200, 90), (40, 130, 40), (12, 60, 12), 3)
    draw_centred(c, 0, 0, 25, 14, "OK", WHITE)
    return c


def ok_label():
    c = Canvas(19, 10, (212, 208, 200))
    draw_text(c, 3, 1, "OK", BLACK, bold=True)
    c.rect(0, 9, 18, 9, (128, 128, 128))
    return c


def finish_strip():
    """15 x 5: the chequered finish strip under a player who has ended the game."""
    c = Canvas(15, 5, WHITE)
    for y in range(5):
        for x in range(15):
            if (x // 2 + y) % 2 == 0:
                c.set(x, y, (20, 20, 20))
    return c


def roll_mark(size, digit, fill, ring):
    c = _badge(size, ring, fill, (22, 96, 54))
    rows = GLYPHS[digit]
    c.mask(rows, (size - len(rows[0])) // 2, (size - 7) // 2, WHITE)
    return c


def roll_art(hover):
    c = Canvas(11, 11, (30, 60, 140) if not hover else (70, 110, 200))
    c.round_rect(1, 1, 9, 9, WHITE, 1)
    c.rect(3, 3, 4, 4, INK)
    c.rect(6, 6, 7, 7, INK)
    return c


_SOLO_DIGITS = {
    "1": ["..#..", ".##..", "#.#..", "..#..", "..#..", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"],
    "2": [".##.", "#..#", "...#", "...#", "..#.", "..#.", ".#..", ".#..", "#...", "#...", "####"],
    "3": ["###.", "...#", "...#", "..#.", ".##.", "...#", "...#", "...#", "###."],
}


def solo_mark(digit):
    rows = _SOLO_DIGITS[digit]
    c = Canvas(len(rows[0]), len(rows), (120, 20, 16))
    c.mask(rows, 0, 0, (255, 214, 60))
    return c


def solo_roll(w, h, fill):
    c = Canvas(w, h, (30, 110, 40))
    c.round_rect(0, 0, w - 1, h - 1, (8, 50, 12), 2)
    c.round_rect(1, 1, w - 2, h - 2, fill, 2)
    c.round_rect(2, 2, w - 3, w - 3, WHITE, 1)
    c.rect(w // 2 - 1, (w - 1) // 2 - 1, w // 2, (w - 1) // 2, INK)
    c.polygon([(w / 2 - 3.5, w - 1), (w / 2 + 3.5, w - 1), (w / 2, h - 1.5)], WHITE)
    return c


def variant_marker():
    c = Canvas(11, 11, (120, 84, 44))
    c.rect(1, 1, 9, 9, (255, 226, 168))
    c.mask(["..###", ".#...", "#....", "#....", "#....", ".#...", "..###"], 3, 2, (30, 12, 0))
    return c


def solid(w, h, colour):
    return Canvas(w, h, colour)


def detectors():
    return [
        (166, start_button(), "start_game", "Start Game button"),
        (995, enter_icon(), "enter_icon", "lobby button icon: arrow into a door, orange plate"),
        (243, tour_label(False), "tour_label", "Tournament button label TOUR, navy on cream"),
        (244, tour_label(True), "tour_label_lit", "Tournament button label TOUR, lit"),
        (241, classic_icon(False), "classic_icon", "Classic button icon: white die, red pips"),
        (242, classic_icon(True), "classic_icon_lit", "Classic button icon, lit"),
        (238, replay_icon(False), "replay_icon", "play-again button: white circular arrow on blue"),
        (239, replay_icon(True), "replay_icon_lit", "play-again button, lit"),
        (233, next_label(False), "next_label", "Next button label on purple"),
        (234, next_label(True), "next_label_lit", "Next button label, lit"),
        (227, back_icon(21), "return_icon", "return button icon: white arrow on orange disc"),
        (228, back_icon(22), "return_icon_wide", "return button icon, wide"),
        (214, play_button(False), "play_button", "Play button"),
        (215, play_button(True), "play_button_lit", "Play button, lit"),
        (211, bolt_icon(False), "challenge_icon", "Challenge button icon: yellow bolt on dark red"),
        (212, bolt_icon(True), "challenge_icon_lit", "Challenge button icon, lit"),
        (188, ok_button(), "ok_button", "OK button"),
        (170, ok_label(), "ok_label", "OK label of a message box: black on grey"),
        (203, finish_strip(), "finish_strip", "chequered finish strip of a player who has ended"),
        (189, roll_mark(13, "1", (30, 150, 60), (10, 70, 25)), "roll_mark_1",
         "roll mark showing 1: white 1 on green disc"),
        (207, roll_mark(13, "2", (220, 140, 0), (110, 60, 0)), "roll_mark_2",
         "roll mark showing 2: white 2 on amber disc"),
        (187, roll_mark(11, "3", (210, 30, 30), (110, 10, 10)), "roll_mark_3",
         "roll mark showing 3: white 3 on red disc"),
        (185, roll_art(False), "roll_art", "roll button art: die on blue"),
        (186, roll_art(True), "roll_art_lit", "roll button art, lit"),
        (223, solo_mark("1"), "solo_roll_1", "single-player roll lamp 1: yellow 1 on dark red"),
        (224, solo_mark("2"), "solo_roll_2", "single-player roll lamp 2: yellow 2 on dark red"),
        (225, solo_mark("3"), "solo_roll_3", "single-player roll lamp 3: yellow 3 on dark red"),
        (217, solo_roll(13, 16, (60, 180, 70)), "solo_roll_button", "single-player roll button: "
         "die and arrow on green"),
        (218, solo_roll(13, 16, (110, 220, 110)), "solo_roll_button_lit", "single-player roll button, lit"),
        (222, solo_roll(11, 14, (60, 180, 70)), "solo_roll_button_small",
         "single-player roll button, small"),
        (196, variant_marker(), "variant_marker", "Classic room marker: brown C on tan"),
        (219, solid(5, 5, FACE_MARKER), "face_patch", "single-player die face colour, solid"),
        (220, solid(4, 3, CENTRE_PIP), "centre_pip_wide", "single-player centre pip, wide, solid"),
        (221, solid(3, 4, CENTRE_PIP), "centre_pip_tall", "single-player centre pip, tall, solid"),
    ]


def bitmaps():
    return anchors() + detectors() + dice_templates()
