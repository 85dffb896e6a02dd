"""Pictures of the casino games: the slot machine's frame, chips, lamps, the pool, the rate
table, titles of the winning hands, banners, and the blackjack table."""
from theme import palette as p
from theme.picture import Picture
from theme.svg import at, disc, lifted, path, rect, text
from theme.widgets import SHADOW_ROOM

FOLDER = "pic/casino"
HANDS = ("无奖", "一对", "两对", "三条", "顺子", "同花", "葫芦", "四条", "同花顺", "皇家同花顺")
CHIP_TONES = ("#2f7fd0", "#c23b2e", "#6a3bb0")


def _cream(w, h, r=20):
    return lifted(rect(3, 2, w - 6, h - SHADOW_ROOM - 3, "url(#paper)", r, f'stroke="{p.GOLD}" stroke-width="3"'))


def _ribbon(cx, y, words, w=260, h=50, size=28):
    body = rect(cx - w / 2, y, w, h, "url(#red)", h / 2, f'stroke="{p.GOLD}" stroke-width="2.5"')
    return body + text(cx, y + h / 2, words, size, p.PAPER, p.BRUSH, weight=700)


def _well(x, y, w, h, r=14):
    """A dark inset where the cards run."""
    return (rect(x - 4, y - 4, w + 8, h + 8, "url(#gold)", r + 4, 'stroke="#7a4e10" stroke-width="1.5"')
            + rect(x, y, w, h, "url(#night)", r, 'stroke="#051419" stroke-width="2"'))


def _box(x, y, w, h, words, size=18):
    """A caption above a light value box, for a label that shows a number."""
    body = text(x + 8, y - 14, words, size, p.BROWN, anchor="start", weight=700)
    return body + rect(x, y, w, h, "#fffef8", h / 2, f'stroke="{p.GOLD}" stroke-width="2"')


# --- the lobby's slot machine ------------------------------------------------------------

def tiger_back(w, h, well, pool, rates, step=28, boxes_y=None):
    """The slot machine's panel: ribbon, the reel well, the bet and share boxes."""
    body = _cream(w, h)
    body += _ribbon(w / 2, -4, "扑克老虎机")
    body += _well(*well)
    boxes_y = h - 148 if boxes_y is None else boxes_y
    body += _box(26, boxes_y, 180, 40, "押注")
    body += _box(222, boxes_y, 150, 40, "彩池分享(%)")
    # The hand names of the rate table, beside the labels that show each rate.
    px, py, pw, ph = rates
    body += rect(px, py, pw, ph, "#fff7e0", 14, f'stroke="{p.GOLD}" stroke-width="2"')
    body += text(px + pw / 2, py + 16, "中奖倍率", 18, p.RED, weight=700)
    for index, (name_x, rows) in enumerate(((px + 10, (9, 8, 7, 6, 5)), (px + pw / 2 + 6, (4, 3, 2, 1, 0)))):
        for row, hand in enumerate(rows):
            y = py + 40 + row * step
            body += text(name_x, y, HANDS[hand], 16, p.INK, anchor="start", weight=700)
            body += text(name_x + pw / 2 - 22, y, "倍", 15, p.GREY_TEXT, anchor="end")
    px, py, pw, ph = pool
    body += rect(px, py, pw, ph, "url(#red)", 16, f'stroke="{p.GOLD}" stroke-width="3"')
    body += text(px + pw / 2, py + 20, "彩 池", 20, p.GOLD, p.BRUSH, weight=700)
    body += rect(px + 30, py + 40, pw - 60, 40, "#3a0e0a", 20, f'stroke="{p.GOLD}" stroke-opacity=".6"')
    return Picture(f"{FOLDER}/tiger_back_{int(w)}x{int(h)}.png", w, h, body)


def chip(value_words, tone_index, r=34):
    side = 2 * r + SHADOW_ROOM
    c = r + 1
    tone = CHIP_TONES[tone_index % len(CHIP_TONES)]
    body = disc(c, c, r, tone, 'stroke="#fff3cf" stroke-width="2"')
    for k in range(8):
        body += at(c, c, rect(-4, -r + 1, 8, 12, "#fff3cf", 2), turn=k * 45)
    body += disc(c, c, r * 0.62, "#fffdf5", f'stroke="{tone}" stroke-width="2"')
    body += text(c, c, value_words, 17 if len(value_words) < 3 else 15, tone, weight=700)
    return Picture(f"{FOLDER}/chip_{tone_index}_{r}.png", side, side, lifted(body))


def chip_glow(tone_index, r=34):
    side = 2 * r + SHADOW_ROOM
    c = r + 1
    body = disc(c, c, r + 1, CHIP_TONES[tone_index % len(CHIP_TONES)], 'opacity=".55"')
    body += disc(c, c, r * 0.8, "#fff3c4", 'opacity=".7"')
    return Picture(f"{FOLDER}/chip_glow{tone_index}.png", side, side, body)


def lamp(on=True, r=10):
    side = 2 * r + 4
    c = side / 2
    body = disc(c, c, r, "#fff3c4" if on else "#6b4a12", 'stroke="#9c6a17" stroke-width="1.5"')
    body += disc(c - r * .3, c - r * .3, r * .35, "#ffffff", 'opacity=".8"')
    return Picture(f"{FOLDER}/lamp_{r}.png", side, side, body)


def hint_bubble(words, w=150, h=46):
    body = rect(1, 1, w - 2, h - 12, "url(#gold)", 12, 'stroke="#9c6a17" stroke-width="1.5"')
    body += path(f"M{w / 2 - 9} {h - 12}L{w / 2} {h - 1}L{w / 2 + 9} {h - 12}Z", "#dfa238")
    body += text(w / 2, (h - 12) / 2, words, 18, p.BROWN, weight=700)
    return Picture(f"{FOLDER}/hint_{_slug(words)}_{w}.png", w, h, body)


def shade(w, h):
    body = (f'<linearGradient id="gloss" x2="0" y2="1"><stop stop-color="#ffffff" stop-opacity=".28"/>'
            f'<stop offset=".28" stop-color="#ffffff" stop-opacity="0"/><stop offset=".72" stop-color="#000000" '
            f'stop-opacity="0"/><stop offset="1" stop-color="#000000" stop-opacity=".45"/></linearGradient>')
    body += rect(0, 0, w, h, "url(#gloss)", 10)
    return Picture(f"{FOLDER}/shade_{int(w)}x{int(h)}.png", w, h, body)


def win_titles(piece_w, piece_h, name):
    """Nine titles in a 3 x 3 sheet: row r, column c names win type 9 - 3r - c."""
    body = ""
    size = piece_h * 0.62
    for row in range(3):
        for column in range(3):
            hand = HANDS[9 - 3 * row - column]
            x, y = column * piece_w, row * piece_h
            body += rect(x + 3, y + 3, piece_w - 6, piece_h - 6, "url(#red)", piece_h / 2 - 3,
                         f'stroke="{p.GOLD}" stroke-width="2"')
            body += text(x + piece_w / 2, y + piece_h / 2, hand, size * (0.8 if len(hand) > 3 else 1), "#ffe9a6",
                         p.BRUSH, weight=700)
    return Picture(f"{FOLDER}/{name}.png", 3 * piece_w, 3 * piece_h, body)


def _slug(words):
    return "".join(f"{ord(ch):x}" for ch in words)


def banner(words, w=320, h=96, tone="slate"):
    inner = h - SHADOW_ROOM - 8
    body = lifted(rect(4, 4, w - 8, inner, f"url(#{tone})", min(22, inner / 2), f'stroke="{p.GOLD}" stroke-width="3"'))
    body += text(w / 2, 4 + inner / 2, words, min(40, inner * 0.62), p.PAPER, p.BRUSH, weight=700)
    return Picture(f"{FOLDER}/banner_{tone}_{int(w)}x{int(h)}_{_slug(words)}.png", w, h, body)


def dim(w, h, r=20, opacity=0.72):
    return Picture(f"{FOLDER}/dim_{int(w)}x{int(h)}_{r}.png", w, h, rect(0, 0, w, h, "#04141a", r, f'opacity="{opacity}"'))


def win_panel(w, h, words):
    body = _cream(w, h)
    body += _ribbon(w / 2, -4, words, 220, 46, 26)
    return Picture(f"{FOLDER}/win_panel_{int(w)}x{int(h)}.png", w, h, body)


def gold_pile(w=120, h=80):
    body = ""
    for k, (x, y) in enumerate(((30, 52), (60, 56), (90, 52), (45, 34), (75, 34), (60, 18))):
        body += disc(x, y, 20, "url(#gold)", 'stroke="#9c6a17" stroke-width="1.5"')
        body += rect(x - 6, y - 6, 12, 12, "#7a4e10")
    return Picture(f"{FOLDER}/gold_pile.png", w, h, lifted(body))


def text_panel(name, w, h, title_words, lines, size=18):
    """A cream panel with a title and lines of text drawn into it."""
    body = _cream(w, h)
    body += _ribbon(w / 2, -4, title_words, 200, 44, 24)
    for index, line in enumerate(lines):
        body += text(28, 66 + index * (size + 14), line, size, p.INK, anchor="start")
    return Picture(f"{FOLDER}/{name}.png", w, h, body)


def plain_panel(name, w, h, title_words):
    body = _cream(w, h)
    body += _ribbon(w / 2, -4, title_words, 200, 44, 24)
    return Picture(f"{FOLDER}/{name}.png", w, h, body)


def spark():
    star = path("M20 0L24 16L40 20L24 24L20 40L16 24L0 20L16 16Z", "#fff3c4")
    return Picture(f"{FOLDER}/spark.png", 40, 40, star + disc(20, 20, 4, "#ffffff"))


def ring(r=60):
    side = 2 * r + 4
    c = side / 2
    return Picture(f"{FOLDER}/ring_{r}.png", side, side,
                   disc(c, c, r, "none", f'stroke="{p.GOLD}" stroke-width="5" opacity=".9"'))


def sweep(w, h):
    body = (f'<linearGradient id="sweep" x2="1" y2="0"><stop stop-color="#fff3c4" stop-opacity="0"/>'
            f'<stop offset=".5" stop-color="#fff3c4" stop-opacity=".8"/><stop offset="1" stop-color="#fff3c4" '
            f'stop-opacity="0"/></linearGradient>')
    body += rect(0, 0, w, h, "url(#sweep)", 0)
    return Picture(f"{FOLDER}/sweep_{int(w)}x{int(h)}.png", w, h, body)


# --- the table's small slot machine ----------------------------------------------------------

def mini_back(w, h, well):
    body = _cream(w, h, 16)
    body += _well(*well, r=10)
    body += text(w - 38, 40, "押注", 15, p.BROWN, weight=700)
    return Picture(f"{FOLDER}/mini_back_{int(w)}x{int(h)}.png", w, h, body)


def pill(w, h, tone="night"):
    return Picture(f"{FOLDER}/pill_{tone}_{int(w)}x{int(h)}.png", w, h,
                   rect(1, 1, w - 2, h - 2, f"url(#{tone})", h / 2 - 1, f'stroke="{p.GOLD}" stroke-width="1.5"'))


# --- blackjack ----------------------------------------------------------------------------

def felt_back(w, h, deck, felt_h):
    body = _cream(w, h)
    body += rect(24, 40, w - 48, felt_h, "url(#felt)", 90, f'stroke="{p.GOLD}" stroke-width="4"')
    body += _ribbon(w / 2, -4, "黑杰克", 220, 50, 30)
    body += text(w - 70, 40 + felt_h - 20, "庄家17点以上停牌 · 黑杰克赔1.5倍", 16, "#cfe9dc", anchor="end")
    dx, dy = deck
    for k in range(4):
        body += rect(dx - 36 + k * 2, dy - 50 - k * 2, 72, 100, "url(#red)", 7, f'stroke="{p.GOLD}" stroke-width="1.5"')
    body += _box(26, h - 142, 190, 40, "押注")
    return Picture(f"{FOLDER}/felt_back_{int(w)}x{int(h)}.png", w, h, body)


def badge(words, w=150, h=50, tone="gold"):
    body = rect(2, 2, w - 4, h - 4, f"url(#{tone})", h / 2 - 2, 'stroke="#fff3cf" stroke-width="2"')
    colour = p.BROWN if tone == "gold" else p.PAPER
    body += text(w / 2, h / 2, words, 24, colour, p.BRUSH, weight=700)
    return Picture(f"{FOLDER}/badge_{tone}_{int(w)}x{int(h)}_{_slug(words)}.png", w, h, body)


def point_badge(words, w=150, h=44):
    """A hand's name with room on its right for the points label."""
    body = rect(2, 2, w - 4, h - 4, "url(#slate)", h / 2 - 2, 'stroke="#fff3cf" stroke-width="2"')
    body += rect(w - 66, 6, 60, h - 12, "#10242b", (h - 12) / 2)
    body += text(18, h / 2, words, 22, p.PAPER, p.BRUSH, anchor="start", weight=700)
    return Picture(f"{FOLDER}/point_badge_{_slug(words)}_{int(w)}.png", w, h, body)
