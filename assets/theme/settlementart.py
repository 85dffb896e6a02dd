"""Pictures of the end-of-hand settlement and of the table's own windows."""
from theme import palette as p
from theme.picture import NineSlice, Picture
from theme.svg import disc, lifted, path, rect, text, text_width

FOLDER = "pic/game/balance/"
TABLE = "pic/game/tablewin/"

# The shapes of a four-seat win, one per row of the name sheet, in sheet order.
HU_NAMES = ("自摸", "接炮", "平胡", "碰碰胡", "将将胡", "清一色", "全求人", "七小对", "豪华七对", "超豪华七对",
            "杠上开花", "双杠开花", "杠上炮", "双杠上炮", "海底捞月", "海底炮", "抢杠胡", "天胡", "地胡")
NAME_ROW_HEIGHT = 30
NAME_SIZE = 20
NAME_SHEET_WIDTH = 112


def shade(w, h):
    """The dark veil the settlement lays over the table."""
    body = rect(0, 0, w, h, "#04161b", 0, 'opacity=".78"')
    return Picture(f"{FOLDER}shade_{int(w)}x{int(h)}.png", w, h, body)


def shade_with_plate(w, h, plate):
    """The veil with one solid glass plate at (x, y, w, h), y from the top."""
    x, y, pw, ph = plate
    body = rect(0, 0, w, h, "#04161b", 0, 'opacity=".78"')
    body += rect(x + 1, y + 1, pw - 2, ph - 2, "url(#night)", 14, f'stroke="{p.GOLD}" stroke-opacity=".55" stroke-width="1.5"')
    return Picture(f"{FOLDER}shade_plate_{int(w)}x{int(h)}_{int(x)}_{int(y)}_{int(pw)}x{int(ph)}.png", w, h, body)


def glass(w, h):
    """A dark glass panel with a faint gold rim, stretchable between its corners."""
    body = rect(1, 1, w - 2, h - 2, "url(#night)", 14, f'fill-opacity=".92" stroke="{p.GOLD}" stroke-opacity=".55" stroke-width="1.5"')
    return NineSlice(Picture(f"{FOLDER}glass_{int(w)}x{int(h)}.png", w, h, body), (18, 18, w - 36, h - 36))


def glass_plate(w, h):
    """The same glass at one size, for panels that never stretch."""
    body = rect(1, 1, w - 2, h - 2, "url(#night)", 14, f'fill-opacity=".92" stroke="{p.GOLD}" stroke-opacity=".55" stroke-width="1.5"')
    return Picture(f"{FOLDER}plate_{int(w)}x{int(h)}.png", w, h, body)


def screen_with_plate(w, h, plate):
    """A picture of the whole screen, clear but for one solid glass plate at
    (x, y, w, h), y from the top."""
    x, y, pw, ph = plate
    body = rect(x + 1, y + 1, pw - 2, ph - 2, "url(#night)", 14, f'stroke="{p.GOLD}" stroke-opacity=".55" stroke-width="1.5"')
    return Picture(f"{FOLDER}screen_plate_{int(w)}x{int(h)}_{int(x)}_{int(y)}_{int(pw)}x{int(ph)}.png", w, h, body)


def title_band(w, h):
    """The settlement's top line: solid night with a gold rim, so the table under it
    cannot be read through."""
    body = lifted(rect(2, 2, w - 4, h - 7, "url(#night)", 18, f'stroke="{p.GOLD}" stroke-opacity=".7" stroke-width="2"'))
    body += rect(24, h - 10, w - 48, 1.5, p.GOLD, 0, 'opacity=".35"')
    return Picture(f"{FOLDER}title_band_{int(w)}x{int(h)}.png", w, h, body)


def caption_pair(first, second, gap, size):
    """Two captions on one picture, the second `gap` points right of the first."""
    w, h = int(gap + text_width(second, size) + 8), int(size * 1.5)
    body = (text(4, h / 2, first, size, p.GOLD, anchor="start", weight=700)
            + text(4 + gap, h / 2, second, size, p.GOLD, anchor="start", weight=700))
    return Picture(f"{FOLDER}pair_{_slug(first)}_{_slug(second)}.png", w, h, body)


def seat_row(w, h, winner):
    """A seat's row: the name on a dark plate at the left, the figures on paper."""
    plate = "url(#red)" if winner else "url(#slate)"
    paper = "url(#gold)" if winner else "url(#paper)"
    body = (rect(1, 1, w - 2, h - 2, paper, 10, f'stroke="{p.GOLD}" stroke-width="1.2"')
            + rect(1, 1, 236, h - 2, plate, 10))
    return Picture(f"{FOLDER}row_{'win' if winner else 'other'}_{int(w)}x{int(h)}.png", w, h, body)


def row_light(w, h, won):
    colour = p.GOLD if won else "#9fb4b8"
    body = rect(1, 1, w - 2, h - 2, "none", 10, f'stroke="{colour}" stroke-width="3"')
    return Picture(f"{FOLDER}row_light_{'won' if won else 'lost'}_{int(w)}x{int(h)}.png", w, h, body)


def name_sheet():
    """Every shape's written name, one row each, left aligned."""
    body = ""
    for row, words in enumerate(HU_NAMES):
        y = row * NAME_ROW_HEIGHT + NAME_ROW_HEIGHT / 2
        body += text(2, y, words, NAME_SIZE, p.GOLD, p.BRUSH, anchor="start", weight=700,
                     more='stroke="#3a1f05" stroke-width=".8"')
    return Picture(f"{FOLDER}hu_names.png", NAME_SHEET_WIDTH, NAME_ROW_HEIGHT * len(HU_NAMES), body)


def banner(words, tone, size=30):
    """A title ribbon with its words, for the win and loss titles."""
    w = int(text_width(words, size) + 90)
    h = int(size * 1.9)
    rim = p.GOLD if tone != "slate" else "#9fb4b8"
    body = lifted(rect(2, 2, w - 4, h - 8, f"url(#{tone})", (h - 8) / 2, f'stroke="{rim}" stroke-width="2.5"'))
    body += text(w / 2, (h - 6) / 2, words, size, p.PAPER, p.BRUSH, weight=700)
    return Picture(f"{FOLDER}banner_{tone}_{_slug(words)}.png", w, h, body)


def words(words, size=20, colour=p.PAPER, tag="w"):
    w, h = int(text_width(words, size) + 8), int(size * 1.5)
    body = text(w / 2, h / 2, words, size, colour, weight=700)
    return Picture(f"{FOLDER}{tag}_{_slug(words)}_{size}.png", w, h, body)


def glow(side):
    body = disc(side / 2, side / 2, side / 2, "url(#glow)")
    return Picture(f"{FOLDER}glow_{int(side)}.png", side, side, body)


def star(lit):
    shape = "M20 2L25 15L39 15L28 24L32 38L20 30L8 38L12 24L1 15L15 15Z"
    fill = "url(#gold)" if lit else "#52646a"
    body = path(shape, fill, f'stroke="{p.BROWN if lit else "#2a3a3f"}" stroke-width="1.4"')
    return Picture(f"{FOLDER}star_{'on' if lit else 'off'}.png", 40, 40, body)


def badge(glyph, tone, r=15):
    side = 2 * r + 2
    body = disc(side / 2, side / 2, r, f"url(#{tone})", f'stroke="{p.GOLD}" stroke-width="1.5"')
    body += text(side / 2, side / 2, glyph, r * 1.15, p.PAPER, p.BRUSH, weight=700)
    return Picture(f"{FOLDER}badge_{_slug(glyph)}_{tone}_{r}.png", side, side, body)


def bird(lit):
    """A bird caught for a seat: a small jade bird on an ivory coin."""
    body = disc(14, 14, 13, "url(#ivory)", f'stroke="{p.GOLD}" stroke-width="1.4"')
    colour = p.JADE if lit else "#8d9a9c"
    body += path("M6 16C9 10 14 9 18 11L23 8L21 13C21 18 15 21 9 19Z", colour)
    body += disc(19, 11, 1.3, p.RED)
    return Picture(f"{FOLDER}bird{1 if lit else 0}.png", 28, 28, body)


def drawn_hand():
    body = lifted(rect(2, 2, 236, 86, "url(#slate)", 20, f'stroke="{p.GOLD}" stroke-width="2.5"'))
    body += text(120, 45, "流 局", 44, p.GOLD, p.BRUSH, weight=700)
    return Picture(f"{FOLDER}drawn.png", 240, 92, body)


def timer_back():
    body = disc(19, 19, 17, "#0c2530", f'stroke="{p.GOLD}" stroke-width="2"')
    return Picture(f"{FOLDER}timer_back.png", 38, 38, body)


def item_back(winner):
    tone = "red" if winner else "slate"
    w, h = 120, 64
    body = rect(1, 1, w - 2, h - 2, f"url(#{tone})", 16, f'stroke="{p.GOLD}" stroke-width="2"')
    return NineSlice(Picture(f"{FOLDER}item_back_{tone}.png", w, h, body), (20, 20, w - 40, h - 40))


def fan_item_picture(words):
    """The highest fan item's name, large, in the brush face."""
    w, h = int(text_width(words, 34) + 12), 50
    body = text(w / 2, h / 2, words, 34, p.GOLD, p.BRUSH, weight=700, more='stroke="#3a1f05" stroke-width="1"')
    return Picture(f"{FOLDER}fan_{_slug(words)}.png", w, h, body)


def avatar_frame(side=76):
    body = rect(2, 2, side - 4, side - 4, "none", 12, f'stroke="{p.GOLD}" stroke-width="3"')
    return Picture(f"{FOLDER}avatar_frame_{side}.png", side, side, body)


# --- the table's windows --------------------------------------------------------------------

def stake_button(stake, state="normal"):
    """A piao stake button: a gold plaque naming its multiple, with room for the amount."""
    w, h = 170, 150
    fill = "url(#gold-down)" if state == "pressed" else "url(#gold)"
    body = lifted(rect(3, 2, w - 6, h - 8, fill, 22, 'stroke="#fff3cf" stroke-opacity=".8" stroke-width="2"'))
    # The amount is written by the client into the dark slot, from left of the centre.
    body += rect(40, 36, w - 58, 50, "#5a2d08", 12, 'fill-opacity=".85"')
    body += text(w / 2, 112, f"飘 ×{stake}", 28, p.BROWN, p.BRUSH, weight=700)
    return Picture(f"{TABLE}piao{stake}_{state}.png", w, h, body)


def pool_panel():
    # Wide enough for the largest pool, eight digits, between the seal and the question button.
    w, h = 210, 46
    body = lifted(rect(2, 2, w - 4, h - 7, "url(#night)", 19, f'stroke="{p.GOLD}" stroke-width="2"'))
    body += disc(22, 20, 15, "url(#gold)") + text(22, 20, "奖", 16, p.BROWN, p.BRUSH, weight=700)
    return Picture(f"{TABLE}pool.png", w, h, body)


def rules_panel():
    w, h = 360, 230
    body = lifted(rect(3, 2, w - 6, h - 8, "url(#paper)", 18, f'stroke="{p.GOLD}" stroke-width="3"'))
    return Picture(f"{TABLE}pool_rules.png", w, h, body)


def rules_text():
    lines = ("每局从服务费中抽取部分注入奖池。", "胡出清一色、七小对等大牌，", "即可按牌型分得奖池奖金。", "奖池满一百万时全桌播报。")
    body = "".join(text(4, 16 + i * 34, line, 18, p.INK, anchor="start") for i, line in enumerate(lines))
    return Picture(f"{TABLE}pool_rules_text.png", 320, 34 * len(lines), body)


def announcement():
    w, h = 420, 76
    body = lifted(rect(2, 2, w - 4, h - 8, "url(#red)", 30, f'stroke="{p.GOLD}" stroke-width="2.5"'))
    body += text(110, 34, "奖池已达", 24, p.PAPER, p.BRUSH, weight=700)
    body += text(350, 34, "万", 24, p.PAPER, p.BRUSH, weight=700)
    return Picture(f"{TABLE}pool_news.png", w, h, body)


def control_strip(w, h):
    body = lifted(rect(2, 2, w - 4, h - 8, "url(#night)", 18, f'stroke="{p.GOLD}" stroke-opacity=".7" stroke-width="1.5"'))
    return Picture(f"{TABLE}ctrl_{int(w)}x{int(h)}.png", w, h, body)


def auto_back(w, h):
    body = rect(0, 0, w, h, "#04161b", 0, 'opacity=".55"')
    body += rect(0, h - 150, w, 150, "url(#night)", 0, 'opacity=".95"')
    body += rect(0, h - 151, w, 2, p.GOLD, 0, 'opacity=".8"')
    return Picture(f"{TABLE}auto_back_{int(w)}x{int(h)}.png", w, h, body)


def relax_hint():
    w, h = 430, 70
    body = text(w / 2, 22, "托管中，系统正在为您出牌", 26, p.GOLD, p.BRUSH, weight=700)
    body += text(w / 2, 54, "点“取消托管”即可亲自出牌", 18, p.PAPER)
    return Picture(f"{TABLE}relax_hint.png", w, h, body)


def robot():
    """The helper who plays for the player: a round jade robot head with a tile."""
    w, h = 130, 130
    body = disc(65, 70, 50, "url(#jade)", f'stroke="{p.GOLD}" stroke-width="3"')
    body += rect(35, 52, 60, 30, "url(#ivory)", 12) + disc(52, 67, 6, p.INK) + disc(78, 67, 6, p.INK)
    body += rect(61, 8, 8, 16, p.GOLD, 3) + disc(65, 8, 7, p.RED)
    body += path("M48 94Q65 104 82 94", "none", f'stroke="{p.PAPER}" stroke-width="4" stroke-linecap="round"')
    return Picture(f"{TABLE}robot.png", w, h, body)


def signal(kind):
    """The network icon: bars for mobile data, arcs for WiFi."""
    if kind == "3g":
        body = "".join(rect(3 + i * 7, 22 - i * 5, 5, 6 + i * 5, p.PAPER, 1.5) for i in range(4))
    else:
        body = (path("M4 12Q16 1 28 12", "none", f'stroke="{p.PAPER}" stroke-width="3" stroke-linecap="round"')
                + path("M9 17Q16 10 23 17", "none", f'stroke="{p.PAPER}" stroke-width="3" stroke-linecap="round"')
                + disc(16, 23, 3, p.PAPER))
    return Picture(f"{TABLE}net_{kind}.png", 32, 30, body)


def battery(full):
    if not full:
        body = rect(1, 4, 38, 20, "none", 4, f'stroke="{p.PAPER}" stroke-width="2"') + rect(40, 10, 3, 8, p.PAPER, 1)
        return Picture(f"{TABLE}battery_back.png", 44, 28, body)
    return Picture(f"{TABLE}battery_level.png", 32, 14, rect(0, 0, 32, 14, "url(#jade)", 2))


def _slug(words):
    return "_".join(f"{ord(ch):x}" for ch in words if not ch.isspace())
