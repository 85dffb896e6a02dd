"""Playing cards for the casino games: one sheet of large faces and one of small ones.

A sheet holds four rows; row 3 - c holds the cards of colour c (0 diamonds, 1 clubs,
2 hearts, 3 spades), so spades are the top row. Columns run from the ace (0) through the
ten (9) to the king (12). The large sheet's last column holds four special faces, top
to bottom: the big joker, the small joker, the face-down card and the empty place.
"""
from theme import palette as p
from theme.picture import Picture
from theme.svg import at, path, rect, text

FOLDER = "pic/cards"
LARGE = (72, 100)
SMALL = (44, 60)
RANKS = ("A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K")
# Suit glyph paths in a 20 x 20 box, by colour number.
SUITS = (
    ("M10 0L19 10L10 20L1 10Z", "#c8281e"),                                         # diamonds
    ("M10 1a4.6 4.6 0 0 1 3.6 7.4a4.6 4.6 0 1 1-1.8 6.4L13 19H7l1.2-4.2a4.6 4.6 0 1 1-1.8-6.4"
     "A4.6 4.6 0 0 1 10 1Z", "#1b2328"),                                            # clubs
    ("M10 19C4 13 0 10 0 5.6A5 5 0 0 1 10 4a5 5 0 0 1 10 1.6C20 10 16 13 10 19Z", "#c8281e"),  # hearts
    ("M10 0C16 6 20 9 20 12.6a4.6 4.6 0 0 1-8.2 2.8L13 20H7l1.2-4.6A4.6 4.6 0 0 1 0 12.6C0 9 4 6 10 0Z",
     "#1b2328"),                                                                    # spades
)
ROWS = 4
COLUMNS = 14


def _suit(colour, x, y, scale):
    shape, fill = SUITS[colour]
    return at(x, y, path(shape, fill), scale)


def _face(w, h, rank, colour):
    """A white card with the rank in two corners and the suit in the middle."""
    fill = SUITS[colour][1]
    corner = max(14, round(h * 0.2))
    body = rect(1, 1, w - 2, h - 2, "#fffdf8", w * 0.1, 'stroke="#8a7a55" stroke-width="1.2"')
    body += text(w * 0.08 + corner * 0.3, corner * 0.62, rank, corner, fill, anchor="start", weight=700)
    big = w * 0.5 / 20
    body += _suit(colour, w / 2 - 10 * big, h * 0.55 - 10 * big, big)
    small = corner * 0.55 / 20
    body += _suit(colour, w * 0.08 + 1, corner * 1.2, small)
    return body


def _back(w, h):
    body = rect(1, 1, w - 2, h - 2, "url(#red)", w * 0.1, f'stroke="{p.GOLD}" stroke-width="2"')
    body += rect(w * 0.12, w * 0.12, w - w * 0.24, h - w * 0.24, "none", w * 0.06,
                 f'stroke="{p.GOLD}" stroke-opacity=".8" stroke-width="1.2"')
    step = w / 6
    lattice = "".join(f"M{x:.1f} {w * 0.16:.1f}L{x + h:.1f} {w * 0.16 + h:.1f}" for x in
                      [i * step - h for i in range(int((w + h) / step) + 2)])
    body += f'<clipPath id="in"><rect x="{w * .14}" y="{w * .14}" width="{w - w * .28}" height="{h - w * .28}"/></clipPath>'
    body += path(lattice, "none", f'stroke="{p.GOLD}" stroke-opacity=".35" stroke-width="1" clip-path="url(#in)"')
    body += text(w / 2, h / 2, "雀", w * 0.34, p.GOLD, p.BRUSH, weight=700)
    return body


def _joker(w, h, big):
    tone = "#c8281e" if big else "#1b2328"
    body = rect(1, 1, w - 2, h - 2, "#fffdf8", w * 0.1, 'stroke="#8a7a55" stroke-width="1.2"')
    body += text(w / 2, h * 0.3, "大王" if big else "小王", w * 0.26, tone, p.BRUSH, weight=700)
    body += path(f"M{w * .22} {h * .72}L{w * .3} {h * .5}L{w * .42} {h * .64}L{w * .5} {h * .46}L{w * .58} {h * .64}"
                 f"L{w * .7} {h * .5}L{w * .78} {h * .72}Z", tone)
    return body


def _empty(w, h):
    return rect(2, 2, w - 4, h - 4, "#0c3d37", w * 0.1, f'stroke="{p.GOLD}" stroke-opacity=".5" stroke-dasharray="4 3"')


def _sheet(name, size, columns, specials):
    w, h = size
    body = ""
    for row in range(ROWS):
        colour = ROWS - 1 - row
        for column in range(13):
            body += at(column * w, row * h, _face(w, h, RANKS[column], colour))
        if specials:
            body += at(13 * w, row * h, specials[row])
    return Picture(f"{FOLDER}/{name}.png", columns * w, ROWS * h, body)


def large_sheet():
    w, h = LARGE
    specials = (_joker(w, h, True), _joker(w, h, False), _back(w, h), _empty(w, h))
    return _sheet("faces_large", LARGE, COLUMNS, specials)


def small_sheet():
    return _sheet("faces_small", SMALL, 13, None)


def card_back():
    w, h = LARGE
    return Picture(f"{FOLDER}/back.png", w, h, _back(w, h))
