"""Pictures of the goods windows: item and goods icons, price plates, currency coins, the
received-item banner and its light, and the promotion's offer card."""
from theme import palette as p
from theme.picture import Picture
from theme.svg import at, disc, lifted, path, rect, text

GOODS = "pic/goods"
ITEMS = "pic/iphone/common/Items"

# Item pictures: number -> (glyph, tone). Number 0 is the stand-in for an unknown item.
ITEM_ICONS = {0: ("?", "slate"), 1: ("喇", "red"), 2: ("卡", "plum"), 3: ("宝", "gold"), 4: ("券", "jade"),
              5: ("勋", "blue"), 6: ("礼", "red"), 7: ("记", "slate")}
# Goods of the game-currency shop and the prizes, by picture number.
GOODS_ICONS = {0: ("?", "slate"), 1: ("喇", "red"), 2: ("卡", "plum"), 3: ("宝", "gold"), 4: ("记", "blue"),
               10: ("话", "jade"), 11: ("卡", "blue"), 12: ("偶", "red")}


def _token(glyph, tone, side):
    c = side / 2
    body = lifted(disc(c, c - 1, c - 5, f"url(#{tone})", f'stroke="{p.GOLD}" stroke-width="3"'))
    body += disc(c, c - 1, c - 12, "none", 'stroke="#fff3cf" stroke-opacity=".5" stroke-width="1.5"')
    body += text(c, c - 1, glyph, side * .42, p.PAPER, p.BRUSH, weight=700)
    return body


def item_icon(number):
    glyph, tone = ITEM_ICONS[number]
    return Picture(f"{ITEMS}/{number}.png", 80, 80, _token(glyph, tone, 80))


def goods_icon(number):
    glyph, tone = GOODS_ICONS[number]
    return Picture(f"{GOODS}/{number}.png", 80, 80, _token(glyph, tone, 80))


def icon_back(side=92):
    body = rect(2, 2, side - 4, side - 4, "#fff8e6", 16, f'stroke="{p.GOLD}" stroke-width="2"')
    return Picture(f"{GOODS}/iconback_{side}.png", side, side, body)


def goods_row(w, h):
    body = lifted(rect(3, 2, w - 6, h - 7, "url(#ivory)", 14, f'stroke="{p.GOLD}" stroke-opacity=".8" stroke-width="1.5"'))
    return Picture(f"{GOODS}/row_{int(w)}x{int(h)}.png", w, h, body)


def cell(w, h, lit):
    stroke = f'stroke="{p.GOLD}" stroke-width="{3 if lit else 1.5}"'
    fill = "url(#gold)" if lit else "url(#ivory)"
    body = lifted(rect(3, 2, w - 6, h - 7, fill, 14, stroke))
    return Picture(f"{GOODS}/cell_{'lit' if lit else 'plain'}_{int(w)}x{int(h)}.png", w, h, body)


def offer_panel(w, h, plate):
    """The cream dialog with a night plate where the offer's bright words are read."""
    px, py, pw, ph = plate
    body = lifted(rect(3, 2, w - 6, h - 8, "url(#paper)", 20, f'stroke="{p.GOLD}" stroke-width="3"'))
    body += rect(px, py, pw, ph, "#123c44", 12, f'stroke="{p.GOLD}" stroke-opacity=".6"')
    return Picture(f"{GOODS}/offer_panel_{int(w)}x{int(h)}.png", w, h, body)


def select_frame(w, h):
    """The gold outline laid over a chosen goods card; the card shows through."""
    body = rect(2, 2, w - 4, h - 4, "none", 14, f'stroke="{p.GOLD}" stroke-width="4"')
    return Picture(f"{GOODS}/select_{int(w)}x{int(h)}.png", w, h, body)


def price_plate(w, h):
    body = rect(1, 1, w - 2, h - 2, "#3b1d06", h / 2 - 1, f'fill-opacity=".85" stroke="{p.GOLD}" stroke-width="1.2"')
    return Picture(f"{GOODS}/price_{int(w)}x{int(h)}.png", w, h, body)


def coin(glyph, tone, side=30):
    c = side / 2
    body = disc(c, c, c - 2, f"url(#{tone})", 'stroke="#7a4e10" stroke-width="1.5"')
    body += text(c, c, glyph, side * .5, p.PAPER if tone != "gold" else p.BROWN, weight=700)
    return Picture(f"{GOODS}/coin_{tone}_{side}.png", side, side, body)


def balance_plate(w, h):
    body = rect(1, 1, w - 2, h - 2, "#0b2f36", h / 2 - 1, f'fill-opacity=".9" stroke="{p.GOLD}" stroke-width="1.5"')
    return Picture(f"{GOODS}/plate_{int(w)}x{int(h)}.png", w, h, body)


def tab_bar(w, h):
    body = rect(0, 0, w, h, "#0b2f36", 12, 'fill-opacity=".25"')
    return Picture(f"{GOODS}/tabbar_{int(w)}x{int(h)}.png", w, h, body)


def content_back(w, h):
    body = rect(1, 1, w - 2, h - 2, "#e9dcbc", 16, f'fill-opacity=".6" stroke="{p.GOLD}" stroke-opacity=".5"')
    return Picture(f"{GOODS}/content_{int(w)}x{int(h)}.png", w, h, body)


def banner(w, h):
    """The received-item banner: a night ribbon with gold rims."""
    body = lifted(rect(4, 4, w - 8, h - 12, "url(#night)", h / 2 - 6, f'stroke="{p.GOLD}" stroke-width="3"'))
    body += rect(18, 14, w - 36, 2, p.GOLD, 1, 'opacity=".5"') + rect(18, h - 24, w - 36, 2, p.GOLD, 1, 'opacity=".5"')
    return Picture(f"{GOODS}/banner_{int(w)}x{int(h)}.png", w, h, body)


def light(w=140, h=24):
    body = ('<defs><radialGradient id="streak"><stop offset="0" stop-color="#fff7d6"/>'
            '<stop offset="1" stop-color="#fff7d6" stop-opacity="0"/></radialGradient></defs>')
    body += f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2}" ry="{h / 2}" fill="url(#streak)"/>'
    return Picture(f"{GOODS}/light_{w}x{h}.png", w, h, body)


def you_got(words="恭喜获得"):
    w, h = 220, 56
    body = lifted(rect(2, 2, w - 4, h - 8, "url(#red)", (h - 8) / 2, f'stroke="{p.GOLD}" stroke-width="2"'))
    body += text(w / 2, (h - 6) / 2, words, 28, p.PAPER, p.BRUSH, weight=700)
    return Picture(f"{GOODS}/yougot.png", w, h, body)


def offer_card(w, h, words=""):
    body = lifted(rect(3, 2, w - 6, h - 7, "url(#red)", 18, f'stroke="{p.GOLD}" stroke-width="3"'))
    body += rect(16, 14, w - 32, h - 35, "#fffaf0", 12, 'fill-opacity=".12"')
    if words:
        body += text(w / 2, 40, words, 30, p.GOLD, p.BRUSH, weight=700)
    return Picture(f"{GOODS}/offer_{int(w)}x{int(h)}{'_' + _slug(words) if words else ''}.png", w, h, body)


def _slug(words):
    return "".join(f"u{ord(ch):x}" for ch in words)


def offer_words(w, h):
    """The fixed words of the promotion's card; the three figures are drawn over them."""
    body = ""
    for index, (words, unit) in enumerate((("特惠价", "元"), ("价值", "元"), ("获得", "手气"))):
        body += text(20, 30 + index * 56, words, 24, p.GOLD, anchor="start", weight=700)
        body += text(w - 20, 30 + index * 56, unit, 22, p.PAPER, anchor="end", weight=700)
    return Picture(f"{GOODS}/offerwords_{int(w)}x{int(h)}.png", w, h, body)


def quick_channel(words, tone="blue"):
    w, h = 150, 48
    face = rect(1, 1, w - 2, h - 6, f"url(#{tone})", (h - 6) / 2, 'stroke="#fff3cf" stroke-opacity=".7"')
    body = lifted(face) + text(w / 2, (h - 6) / 2, words, 20, p.PAPER, weight=700)
    return Picture(f"{GOODS}/qp_{tone}_{w}x{h}.png", w, h, body)
