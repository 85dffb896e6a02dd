"""Where the table's tiles go: the sections "MJCard" (four seats) and "MJCardERMJ" (two players).

Seat 0 is the player at the bottom, 1 the right, 2 the top, 3 the left. Hands run along the
screen's edges (bottom and top rows anchored to those edges, side columns centred), the
discards sit in rows around the centre, and each seat's show slot has a corner of its own,
so no two kinds of tile share a place at any of the three design heights. A meld group m
covers hand slots 3m to 3m+2; its fourth tile rests on the middle one.

Where three rows of discards would run under the jackpot (the four-seat table on the 16:9
screen), the discards are a little smaller and the top and bottom seats lay them in two
long rows; the side seats' columns move out to the cloth's rim to make room.
"""
from layout.model import number, point
from screens import table, tablesocial
from theme import tileframes as tf

WIDTH = 960
MARGIN = 10
HAND_SLOTS, OUT_SLOTS = 16, 23
DRAWN_SLOT, DRAWN_GAP = 14, 12  # the tile just drawn stands apart from the hand
# Two players: rows of two blocks of seven discards, this far apart for the
# turn clock (76 wide) and its arrows, at most this far from the middle.
BLOCK, CLOCK_GAP, TWO_PLAYER_GAP = 7, 84, 30
JACKPOT_CLEARANCE = 4
TOP_HAND_SHIFT = 46
# The discards start this far above and below the middle, clear of the turn
# clock (76 high); the side seats' columns end this far right of the middle.
CLOCK_CLEARANCE = 38
SIDE_EDGE = 786
ROWS, COMPACT_ROWS = 3, 2


def _points(positions):
    return {str(i): point(x, y) for i, (x, y) in enumerate(positions)}


def _frame_entry(picture, face_rect, positions):
    entry = {"file": picture.path[len(tf.FOLDER):], "faceRect": tf.rect_text(face_rect)}
    entry.update(_points(positions))
    return entry


def _slot_offsets(step):
    return [i * step + (DRAWN_GAP if i >= DRAWN_SLOT else 0) for i in range(HAND_SLOTS)]


def _melds(hand_positions, lift):
    """Meld slot 4m+k over hand slot 3m+k; the fourth tile rests on the middle one."""
    out = []
    for m in range(4):
        for k in range(4):
            x, y = hand_positions[min(3 * m + (1 if k == 3 else k), HAND_SLOTS - 1)]
            out.append((x + lift[0], y + lift[1]) if k == 3 else (x, y))
    return out


def _rows(count, per_row):
    """(row, column) of each discard slot, rows of per_row."""
    return [divmod(i, per_row) for i in range(count)]


def three_rows_fit(height):
    """Whether the top seat's three rows of discards end under the jackpot."""
    jackpot_bottom = height - tablesocial.POT_TOP - tablesocial.POT[1]
    return height / 2 + CLOCK_CLEARANCE + ROWS * 44 + JACKPOT_CLEARANCE <= jackpot_bottom


def _discard_frame(tag, upright, compact):
    if upright:
        if compact:
            return tf.frame(f"{tag}_out", 28, 38, (3, 3, 22, 30), thickness=4)
        return tf.frame(f"{tag}_out", 32, 44, (3, 3, 26, 35), thickness=5)
    if compact:
        return tf.frame(f"{tag}_out", 38, 28, (3, 2, 32, 22), thickness=4)
    return tf.frame(f"{tag}_out", 44, 32, (4, 3, 36, 25), thickness=4)


class Frames:
    """The pictures of one seat: each kind's frame and face rectangle."""

    def __init__(self, seat, compact=False):
        side = seat in (1, 3)
        tag = f"s{seat}"
        if seat == 0:
            self.hand = tf.frame(f"{tag}_hand", 50, 78, (5, 14, 40, 58), back_top=8, thickness=6)
            self.hand_back = tf.frame(f"{tag}_handback", 50, 78, back=True)
            self.down = tf.frame(f"{tag}_down", 50, 70, (5, 4, 40, 58), thickness=7)
        elif not side:
            self.hand = tf.frame(f"{tag}_hand", 36, 54, (4, 4, 28, 40), thickness=8)
            self.hand_back = tf.frame(f"{tag}_handback", 36, 54, back=True)
            self.down = tf.frame(f"{tag}_down", 36, 50, (4, 4, 28, 39), thickness=6)
        else:
            self.hand = tf.frame(f"{tag}_hand", 42, 28, (4, 2, 34, 21), thickness=4)
            self.hand_back = tf.frame(f"{tag}_handback", 30, 28, back=True)
            self.down = tf.frame(f"{tag}_down", 42, 28, (4, 2, 34, 21), thickness=4)
        self.out = _discard_frame(tag, not side, compact)
        self.meld = self.down
        self.meld_back = tf.frame(f"{tag}_meldback", int(self.down[0].width), int(self.down[0].height), back=True)
        self.hit = tf.frame("hit", 64, 90, (6, 6, 52, 76), thickness=7)

    def pictures(self):
        return [self.hand[0], self.hand_back[0], self.down[0], self.meld_back[0], self.out[0], self.hit[0]]


def _side_columns(out_w):
    """x of the side seats' three columns of discards, the right seat's from the middle
    out; the last ends at the edge (mirrored for the left seat)."""
    first = SIDE_EDGE - 3 * out_w - 2 * 2
    return [first + c * (out_w + 2) for c in range(3)]


def _seat_positions(seat, height, two_player, frames):
    """Hand, laid-down, meld and discard positions and the show slot of one seat."""
    mid = height / 2
    hand_w, hand_h = frames.hand[0].width, frames.hand[0].height
    out_w, out_h = frames.out[0].width, frames.out[0].height
    # The rows hold all the discards; the last row also takes the discards
    # past the table's end, so it is kept one tile wider.
    rows = ROWS if two_player or three_rows_fit(height) else COMPACT_ROWS
    per_row = -(-OUT_SLOTS // rows) if rows == COMPACT_ROWS else 8
    widest = per_row + 1
    # Clear of the turn clock in the middle; the rows then end inside the
    # cloth's rim.
    gap = CLOCK_CLEARANCE
    if two_player and seat in (0, 2):
        hand, down, melds, _, _ = _seat_positions(seat, height, False, frames)
        return hand, down, melds, _two_player_discards(seat, height, out_w, out_h), _two_player_show(seat, height)
    if seat == 0:
        step = hand_w
        x0 = (WIDTH - (HAND_SLOTS * step + DRAWN_GAP)) / 2
        hand = [(x0 + dx, MARGIN) for dx in _slot_offsets(step)]
        down = hand
        melds = _melds(hand, (0, 10))
        left = (WIDTH - widest * out_w) / 2
        outs = [(left + c * out_w, mid - gap - out_h - r * out_h) for r, c in _rows(OUT_SLOTS, per_row)]
        show = (790, 100)
    elif seat == 2:
        step = hand_w
        x0 = (WIDTH - (HAND_SLOTS * step + DRAWN_GAP)) / 2
        top = height - MARGIN - hand_h
        # Moved right so that the tile just drawn stays clear of the bonus
        # pool at the top left.
        hand = [(WIDTH - x0 - step - dx + TOP_HAND_SHIFT, top) for dx in _slot_offsets(step)]
        down = [(x, top + hand_h - frames.down[0].height) for x, _ in hand]
        # A kong's fourth tile stands up off the row, clear of the table line.
        melds = _melds(down, (0, 8))
        right = (WIDTH + widest * out_w) / 2 - out_w
        outs = [(right - c * out_w, mid + gap + r * out_h) for r, c in _rows(OUT_SLOTS, per_row)]
        # Every band is taken by faces, so the top seat's tile shows over the
        # right end of its own hand, which it rises out of.
        show = (700, height - 94)
    else:
        step = 30
        span = HAND_SLOTS * step + DRAWN_GAP
        y0 = mid - span / 2
        if seat == 1:
            x = WIDTH - MARGIN - frames.down[0].width
            hand = [(WIDTH - MARGIN - hand_w, y0 + dy) for dy in _slot_offsets(step)]
            down = [(x, y0 + dy) for dy in _slot_offsets(step)]
            # Out towards the edge, clear of the seals beside the hand.
            melds = _melds(down, (8, 0))
            column_x = _side_columns(out_w)
            # On a short screen the columns start above the ting seal under them.
            ting_top = table.TING_AT[1] + table.TING_SIDE + JACKPOT_CLEARANCE
            start = max(mid - 144, ting_top)
            outs = [(column_x[r], start + c * out_h) for r, c in _rows(OUT_SLOTS, 8)]
            # Over the far end of its own hand, clear of the faces in the band.
            show = (WIDTH - 64, height - 116)
        else:
            hand = [(MARGIN, y0 + (span - step) - dy) for dy in _slot_offsets(step)]
            down = [(MARGIN, y) for _, y in hand]
            # Out towards the edge, clear of the faces beside the hand.
            melds = _melds(down, (-8, 0))
            column_x = [WIDTH - x - out_w for x in _side_columns(out_w)]
            outs = [(column_x[r], mid + 144 - out_h - c * out_h) for r, c in _rows(OUT_SLOTS, 8)]
            show = (0, 24)
    return hand, down, melds, outs, show


def _two_player_row_x(column, out_w, from_right):
    """x of a two-player discard: each row is two blocks of seven with the turn
    clock and its arrows between them, read left to right for me and right to
    left for the player opposite."""
    left = WIDTH / 2 - CLOCK_GAP / 2 - BLOCK * out_w
    right = WIDTH / 2 + CLOCK_GAP / 2
    if from_right:
        column = 2 * BLOCK - 1 - column
    block, place = divmod(column, BLOCK)
    return (left if block == 0 else right) + place * out_w


def _two_player_discards(seat, height, out_w, out_h):
    """My rows run down from the middle, the other player's up from it, both
    clear of the jackpot under the table line."""
    mid = height / 2
    ceiling = height - tablesocial.POT_TOP - tablesocial.POT[1] - JACKPOT_CLEARANCE
    gap = min(TWO_PLAYER_GAP, ceiling - mid - 2 * out_h)
    outs = []
    for r, c in _rows(OUT_SLOTS, 2 * BLOCK):
        x = _two_player_row_x(c, out_w, from_right=seat == 2)
        y = mid - gap - out_h - r * out_h if seat == 0 else mid + gap + r * out_h
        outs.append((x, y))
    return outs


def _two_player_show(seat, height):
    """My tile shows right of my hand; the other player's just under its own
    hand, between the jackpot and its face."""
    return (790, 100) if seat == 0 else (700, height - tablesocial.POT_TOP - 50)


def _seat_section(seat, height, two_player):
    frames = Frames(seat, compact=not two_player and not three_rows_fit(height))
    hand, down, melds, outs, show = _seat_positions(seat, height, two_player, frames)
    hit = _frame_entry(frames.hit[0], frames.hit[1], [])
    hit["showPos"] = point(*show)
    return {
        "handCard": _frame_entry(frames.hand[0], frames.hand[1], hand),
        "handBack": frames.hand_back[0].path[len(tf.FOLDER):],
        "downCard": _frame_entry(frames.down[0], frames.down[1], down),
        "CPG": _frame_entry(frames.meld[0], frames.meld[1], melds),
        "cpgBack": frames.meld_back[0].path[len(tf.FOLDER):],
        "outCard": _frame_entry(frames.out[0], frames.out[1], outs),
        "hitCard": hit,
    }, frames.pictures()


def _declare_section(ui, name, two_player):
    section = ui.section(name)
    section.value("path", tf.FOLDER)
    section.value("moveCardHeight", number(30))
    sheet = tf.face_sheet()
    section.value("face", sheet.path[len(tf.FOLDER):])
    ui.picture(sheet)
    for seat in range(4):
        entry, pictures = _seat_section(seat, ui.screen.height, two_player)
        section.value(f"seatCard{seat}", entry)
        for picture in pictures:
            ui.picture(picture)


def declare(ui):
    _declare_section(ui, "MJCard", two_player=False)
    _declare_section(ui, "MJCardERMJ", two_player=True)
