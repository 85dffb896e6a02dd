"""Tile frames for every seat and kind, and the face sheet the tiles cut their faces from.

A frame is the tile's body without its face; the client draws the face into the frame's
face rectangle. Face cells are square so that the client's scaling, which swaps the two
scales for the side seats, fills a rectangle of either shape exactly: each face is drawn
stretched across the cell and comes out true once fitted into its rectangle.
"""
from theme.palette import BLUE, BRUSH, INK, JADE, RED
from theme.picture import Picture
from theme.svg import rect, text
from theme.tiles import EDGE, face

FOLDER = "pic/tiles/"
CELL = 68
FACE_BOX = (48, 68)
HONOURS = "东南西北中发白"
HONOUR_COLOURS = (INK, INK, INK, INK, RED, JADE, BLUE)


def _honour(number):
    if number == 7:
        return rect(-17, -25, 34, 50, "none", 3, f'stroke="{BLUE}" stroke-width="3.5"')
    return text(0, 0, HONOURS[number - 1], 40, HONOUR_COLOURS[number - 1], BRUSH, weight=700)


def _cell(column, row):
    point = row + 1
    body = _honour(point) if column == 3 else face(column * 10 + point)
    stretch = CELL / FACE_BOX[0]
    return (f'<g transform="translate({column * CELL + CELL / 2} {row * CELL + CELL / 2}) '
            f'scale({stretch} 1)">{body}</g>')


def face_sheet():
    """Four columns (characters, bamboos, dots, the two-player honours), nine rows."""
    body = "".join(_cell(column, row) for column in range(4) for row in range(9) if column < 3 or row < 7)
    return Picture(f"{FOLDER}faces.png", CELL * 4, CELL * 9, body)


def _upright(w, h, back_top, thickness):
    """Face-up body seen from the front: a jade rim above and a darker edge below."""
    body = rect(0, 0, w, h, "url(#jade)", 5, EDGE)
    body += rect(1, back_top, w - 2, h - back_top - 1, "#cfc7ad", 5)
    body += rect(1, back_top, w - 2, h - back_top - thickness, "url(#ivory)", 5, EDGE)
    return body


def _back(w, h):
    return rect(0, 0, w, h, "url(#jade)", 5, EDGE) + rect(3, 3, w - 6, h * .35, "#ffffff", 4, 'opacity=".18"')


def frame(name, w, h, face_rect=None, back=False, thickness=5, back_top=0):
    """A frame picture and its face rectangle (points from the picture's top left)."""
    body = _back(w, h) if back else _upright(w, h, back_top, thickness)
    return Picture(f"{FOLDER}{name}_{w}x{h}.png", w, h, body), face_rect


def rect_text(face_rect):
    x, y, w, h = face_rect
    return f"{{{{{x},{y}}},{{{w},{h}}}}}"


