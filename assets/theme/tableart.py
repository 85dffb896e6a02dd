"""Pictures of the table's effects and seat faces: dice, birds, the turn clock, the seat
face's plates and bubble, its small icons, crowns and rank badges.

The layout values that name them are built here too, so the table's own module can put
them into its sections ("dice", "timer", "outcardHint", "playerFace%d") without
repeating file names.
"""
from theme import palette as p
from theme.picture import Picture
from theme.svg import disc, lifted, path, rect, text

FOLDER = "pic/game/"
DIE = 40
ROLL_FRAMES = 12
TIMER = 76
PIPS = {
    1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
    4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
    6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)],
}
ICONS = {  # file: (glyph, tone)
    "zhuang.png": ("庄", p.RED), "niao.png": ("鸟", p.JADE), "banbanhu.png": ("板", p.BLUE),
    "queyise.png": ("缺", p.BLUE), "sixi.png": ("喜", p.RED), "liuliushun.png": ("六", p.BLUE),
    "pao.png": ("炮", p.RED),
}


def _die_face(x, y, points, turn=0):
    pips = "".join(disc(x + DIE / 2 + dx * 10, y + DIE / 2 + dy * 10, 4.2, p.RED if points in (1, 4) else p.INK)
                   for dx, dy in PIPS[points])
    body = rect(x + 2, y + 2, DIE - 4, DIE - 4, "url(#ivory)", 8, 'stroke="#b9ad8c" stroke-width="1.2"') + pips
    return f'<g transform="rotate({turn} {x + DIE / 2} {y + DIE / 2})">{body}</g>' if turn else body


def dice_strips():
    """The roll strip (twelve tumbling frames) and the two face strips, 6 at the top down to 1."""
    roll = "".join(_die_face(0, k * DIE, k % 6 + 1, turn=k * 30) for k in range(ROLL_FRAMES))
    faces = "".join(_die_face(0, (6 - points) * DIE, points) for points in range(6, 0, -1))
    return (Picture(f"{FOLDER}dice_roll.png", DIE, DIE * ROLL_FRAMES, roll),
            Picture(f"{FOLDER}dice_faces1.png", DIE, DIE * 6, faces),
            Picture(f"{FOLDER}dice_faces2.png", DIE, DIE * 6, faces))


def bird_frames():
    """The bird tile's frame and the two frames of a hit: the tile ringed in gold, pulsing."""
    w, h = 40, 54
    tile = rect(0, 4, w, h - 4, "url(#jade)", 6) + rect(0, 0, w, h - 5, "url(#ivory)", 6, 'stroke="#0b2f28" stroke-opacity=".45"')
    ring = lambda width, glow: rect(1, 1, w - 2, h - 7, "none", 6, f'stroke="{p.GOLD}" stroke-width="{width}" opacity="{glow}"')
    return (Picture(f"{FOLDER}bird_tile.png", w, h, tile),
            Picture(f"{FOLDER}bird_hit1.png", w, h, tile + ring(4, 1)),
            Picture(f"{FOLDER}bird_hit2.png", w, h, tile + ring(2, .6)))


def _timer(lit):
    """The clock's back; lit (0 to 3) glows on the side of that seat, 4 is neutral."""
    body = lifted(rect(4, 4, TIMER - 8, TIMER - 10, "url(#night)", 18, f'stroke="{p.GOLD}" stroke-opacity=".7" stroke-width="2"'))
    # The lights run along the back's edges, clear of the two digits, which the
    # clock draws low in its middle: my seat's light lies under the back.
    edges = {0: (14, TIMER - 5.5, TIMER - 28, 4), 1: (TIMER - 10, 14, 3, TIMER - 32),
             2: (14, 8, TIMER - 28, 4), 3: (7, 14, 3, TIMER - 32)}
    if lit in edges:
        x, y, w, h = edges[lit]
        body += rect(x, y, w, h, p.GOLD, 2.5)
    return Picture(f"{FOLDER}timer{lit}.png", TIMER, TIMER, body)


def timer_pictures():
    arrow = Picture(f"{FOLDER}timer_arrow.png", 26, 30, path("M2 2L24 15L2 28L8 15Z", p.GOLD))
    return [_timer(i) for i in range(5)], arrow


def icon(name):
    glyph, tone = ICONS[name]
    body = disc(14, 14, 13, tone, f'stroke="{p.GOLD}" stroke-width="1.5"') + text(14, 14, glyph, 16, p.PAPER, p.BRUSH, weight=700)
    return Picture(f"{FOLDER}{name}", 28, 28, body)


def crowns():
    """Leaderboard crowns: gold, silver, bronze and the plain one for places 4 to 50."""
    tones = ("#f0c869", "#d8dde0", "#d08a4c", "#8fb9a8")
    shape = "M3 22L6 8L13 15L18 4L23 15L30 8L33 22Z"
    return [Picture(f"{FOLDER}crown{i + 1}.png", 36, 26, path(shape, tone, 'stroke="#5a2d08" stroke-width="1.2"'))
            for i, tone in enumerate(tones)]


def rank_badges():
    tones = ("gold", "slate", "red", "jade")
    names = ("rank1.png", "rank2.png", "rank3.png", "rank.png")
    return [Picture(f"{FOLDER}{name}", 44, 44, disc(22, 22, 20, f"url(#{tone})", f'stroke="{p.PAPER}" stroke-width="2"')
                    + (text(22, 22, str(i + 1), 22, p.PAPER, weight=700) if i < 3 else ""))
            for i, (tone, name) in enumerate(zip(tones, names))]


def face_plates():
    """The seat face's avatar rim, its name and gold plates, the chat bubble, the
    total-fan back and the ting flag."""
    rim = Picture(f"{FOLDER}face_rim.png", 72, 72, rect(2, 2, 68, 68, "none", 12, f'stroke="{p.GOLD}" stroke-width="3"'))
    plate = Picture(f"{FOLDER}face_plate.png", 100, 48, rect(0, 0, 100, 48, "#0c2530", 10, 'opacity=".78"'))
    bubble = Picture(f"{FOLDER}chat_bubble.png", 160, 44, rect(1, 1, 158, 36, "url(#paper)", 12, f'stroke="{p.GOLD}"')
                     + path("M20 36L28 44L34 36Z", "#f0e3c4"))
    fan = Picture(f"{FOLDER}total_fan.png", 70, 30, rect(0, 0, 70, 30, "url(#red)", 15))
    ting = Picture(f"{FOLDER}ting_flag.png", 32, 32, disc(16, 16, 15, "url(#blue)") + text(16, 16, "听", 18, p.PAPER, p.BRUSH, weight=700))
    return [rim, plate, bubble, fan, ting]


def all_pictures():
    rim_and_plates = face_plates()
    timers, arrow = timer_pictures()
    return ([*dice_strips(), *bird_frames(), *timers, arrow, *crowns(), *rank_badges(), *rim_and_plates]
            + [icon(name) for name in ICONS] + [hint_hand(), hint_text(), *medals()])


def dice_values(centre_x, centre_y):
    """The "dice" dictionary: each seat's dice roll from its side towards the centre."""
    roll, one, two = dice_strips()
    values = {"file0": roll, "file1": one, "file2": two, "dice0Frames": ROLL_FRAMES}
    starts = {0: (0, -160), 1: (200, 0), 2: (0, 140), 3: (-240, 0)}
    for seat, (dx, dy) in starts.items():
        values[f"startPos{seat}"] = f"{{{int(centre_x + dx)},{int(centre_y + dy)}}}"
        values[f"endPos{seat}"] = f"{{{int(centre_x - 30)},{int(centre_y - 10)}}}"
    return values


def timer_values():
    """The "timer" dictionary's pictures and arrow (its place belongs to the table)."""
    return {"timerfile": f"{FOLDER}timer%d.png", "arrow": f"{FOLDER}timer_arrow.png", "arrowRadius": 6}


HINT_HAND = (46, 58)
HINT_TEXT = (300, 44)


def hint_hand():
    """The first-discard hint's hand: a finger pointing up, the way a tile is pushed out."""
    w, h = HINT_HAND
    skin, rim = "url(#ivory)", f'stroke="{p.BROWN}" stroke-width="1.6" stroke-linejoin="round"'
    finger = rect(17, 2, 12, 32, skin, 6, rim)
    palm = rect(9, 24, 30, 30, skin, 9, rim)
    thumb = rect(3, 30, 12, 18, skin, 6, f'{rim} transform="rotate(-24 9 39)"')
    knuckles = "".join(rect(x, 22, 8, 12, skin, 4, rim) for x in (29, 35))
    return Picture(f"{FOLDER}hint_hand.png", w, h, lifted(palm + knuckles + thumb + finger))


def hint_text():
    """The words beside the hand, on a dark plate so they read over the felt."""
    w, h = HINT_TEXT
    body = rect(1, 1, w - 2, h - 2, "#0c2530", 14, f'opacity=".86" stroke="{p.GOLD}" stroke-opacity=".7"')
    body += text(w / 2, h / 2, "向上拖出或再点一次出牌", 18, p.PAPER, weight=700)
    return Picture(f"{FOLDER}hint_text.png", w, h, body)


def outcard_hint_values(x, y):
    """The "outcardHint" dictionary: the text starts at (x, y) and the hand rises on its left."""
    return {"pos": f"{{{int(x)},{int(y)}}}", "imgHand": hint_hand(), "imgText": hint_text()}


MEDALS = {5: ("#f0c869", "金"), 6: ("#d8dde0", "银"), 7: ("#d08a4c", "铜")}


def medals():
    """The player's medal pictures, numbered as the player-info pop-up asks for them:
    8 − medal, so gold (3) is 5, silver 6 and bronze 7."""
    pictures = []
    for number, (tone, glyph) in MEDALS.items():
        ribbon = path("M9 0L15 14L21 14L27 0Z", p.RED)
        body = ribbon + disc(18, 22, 13, tone, f'stroke="{p.BROWN}" stroke-width="1.5"')
        body += text(18, 22, glyph, 15, p.BROWN, p.BRUSH, weight=700)
        pictures.append(Picture(f"{FOLDER}medal{number}.png", 36, 36, body))
    return pictures
