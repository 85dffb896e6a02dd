"""Tile faces and tile bodies, drawn about their own origin as in the look."""
from theme.palette import BLUE, BRUSH, INK, JADE, PAPER, RED
from theme.svg import at, disc, rect, text

EDGE = 'stroke="#0b2f28" stroke-opacity=".45" stroke-width=".8"'
CHARACTERS = "一二三四伍六七八九"


def _dot(x, y, r, colour):
    return disc(x, y, r, colour) + disc(x, y, r * .68, PAPER) + disc(x, y, r * .46, colour) + disc(x, y, r * .14, PAPER)


def _stick(x, y, h, colour, turn=0):
    knots = "".join(rect(-3.8, k - 1.4, 7.6, 2.8, colour, 1.4) for k in (-h / 2 + 1.4, 0, h / 2 - 1.4))
    return at(x, y, rect(-2.6, -h / 2, 5.2, h, colour, 2) + knots + rect(-.5, -h / 2 + 3, 1, h - 6, PAPER), turn=turn)


def _grid(xs, ys, colours):
    return [(x, y, colours[(row * len(xs) + column) % len(colours)])
            for row, y in enumerate(ys) for column, x in enumerate(xs)]


DOTS = {
    1: (20, [(0, 0, JADE)]), 2: (12, _grid([0], [-15, 15], [JADE, BLUE])),
    3: (9.5, [(-13, -21, BLUE), (0, 0, RED), (13, 21, JADE)]),
    4: (9.5, _grid([-11, 11], [-15, 15], [BLUE, JADE, JADE, BLUE])),
    5: (8.5, _grid([-13, 13], [-20, 20], [BLUE, JADE, JADE, BLUE]) + [(0, 0, RED)]),
    6: (8.5, _grid([-10, 10], [-22, 4, 22], [JADE] * 2 + [RED] * 4)),
    7: (7, [(-14, -25, JADE), (0, -18, JADE), (14, -11, JADE)] + _grid([-9, 9], [8, 24], [RED])),
    8: (7.4, _grid([-9, 9], [-24, -8, 8, 24], [BLUE])),
    9: (7, _grid([-15, 0, 15], [-21, 0, 21], [BLUE] * 3 + [RED] * 3 + [JADE] * 3)),
}
STICKS = {
    2: (27, _grid([0], [-16, 16], [JADE])), 3: (27, [(0, -16, JADE)] + _grid([-12, 12], [16], [JADE])),
    4: (27, _grid([-11, 11], [-16, 16], [JADE])), 5: (27, _grid([-15, 15], [-16, 16], [JADE]) + [(0, 0, RED)]),
    6: (27, _grid([-15, 0, 15], [-16, 16], [JADE])), 7: (19, [(0, -22, RED)] + _grid([-15, 0, 15], [0, 22], [JADE])),
    9: (19, _grid([-15, 0, 15], [-22, 0, 22], [JADE, RED, JADE])),
}
BIRD = (f'<path d="M-2 6Q-20 20-17 31Q-7 25 1 12ZM1 9Q-6 24-2 32Q5 24 5 11Z" fill="{BLUE}"/>'
        f'<path d="M6-24Q17-23 14-10Q20 8 3 14Q-14 14-11-1Q-8-9 1-12Q-2-22 6-24Z" fill="{JADE}"/>'
        f'<path d="M5-6Q-9-4-8 8Q6 9 5-6Z" fill="{PAPER}" opacity=".7"/>'
        f'<path d="M14-20L22-17L14-14ZM5-24L-1-32L8-27L10-32L11-23Z" fill="{RED}"/>' + disc(9, -18, 1.7, PAPER))


def face(tile):
    """The face of a tile byte (suit x 10 + point: 0 characters, 1 bamboo, 2 dots) in a 48 x 68 box."""
    suit, point = divmod(tile, 10)
    if suit == 0:
        return (text(0, -17, CHARACTERS[point - 1], 32, INK, BRUSH, weight=700)
                + text(0, 15, "萬", 35, RED, BRUSH, weight=700))
    if suit == 2:
        radius, dots = DOTS[point]
        return "".join(_dot(x, y, radius, colour) for x, y, colour in dots) + (_dot(0, 0, 8, RED) if point == 1 else "")
    if point == 1:
        return BIRD
    if point == 8:
        return "".join(_stick(x, y, 26, JADE, lean * side) for y, side in ((-16, 1), (16, -1))
                       for x, lean in ((-17, 0), (-6, 28), (6, -28), (17, 0)))
    height, sticks = STICKS[point]
    return "".join(_stick(x, y, height, colour) for x, y, colour in sticks)


def standing(x, y, tile):
    """A tile standing in a hand: jade back showing above an ivory face, 60 x 92."""
    return at(x, y, rect(0, 0, 60, 30, "url(#jade)", 7, EDGE) + rect(0, 6, 60, 30, "#d9d1b8", 6)
              + rect(0, 12, 60, 80, "url(#ivory)", 7, EDGE) + at(30, 53, face(tile)))


def lying(x, y, tile, turn=0, scale=.5):
    """A discarded tile lying face up."""
    w, h = (80, 60) if turn in (90, 270) else (60, 80)
    return at(x, y, rect(0, 16, w, h, "url(#jade)", 7, EDGE) + rect(0, 9, w, h, "#cfc7ad", 7)
              + rect(0, 0, w, h, "url(#ivory)", 7, EDGE) + at(w / 2, h / 2, face(tile), turn=turn), scale)
