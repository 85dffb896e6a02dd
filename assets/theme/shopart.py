"""Pictures of the money shop: gold packs, the prepaid card, pay channel icons, the goods
card and its price plate, the balance plates of the shop centre."""
from theme import palette as p
from theme.picture import Picture
from theme.svg import disc, lifted, path, rect, text

SHOP = "pic/shop"
GOODS = "pic/shop/goods"
ICON = 96


def _coin(cx, cy, r):
    return (disc(cx, cy + 2, r, "#9c6a17") + disc(cx, cy, r, "url(#gold)", 'stroke="#9c6a17" stroke-width="1.2"')
            + rect(cx - r * .3, cy - r * .3, r * .6, r * .6, "#7a4e10", r * .08))


def gold_pack(level):
    """A pile of gold coins that grows with the pack: one to five stacks."""
    body = disc(ICON / 2, ICON / 2, ICON / 2 - 4, "url(#glow)")
    stacks = [(48, 0)] if level == 1 else [(24 + i * (48 / (level - 1)), i % 2) for i in range(level)]
    for index, (x, lift) in enumerate(stacks):
        height = 3 + index % 3 + lift
        for layer in range(height):
            body += _coin(x, 76 - layer * 7, 13)
    body += path("M16 86Q48 94 80 86", "none", f'stroke="{p.GOLD}" stroke-opacity=".6" stroke-width="2"')
    return Picture(f"{GOODS}/gold{level}.png", ICON, ICON, body)


def prepaid_card():
    body = lifted(rect(8, 22, 80, 52, "url(#jade)", 8, f'stroke="{p.GOLD}" stroke-width="2"'))
    body += rect(8, 34, 80, 10, p.INK, 0, 'opacity=".55"')
    body += text(48, 58, "墨竹卡", 16, p.PAPER, p.BRUSH, weight=700)
    body += rect(60, 64, 20, 5, p.GOLD, 2)
    return Picture(f"{GOODS}/zebCard.png", ICON, ICON, body)


def channel_icon(name, glyph, tone):
    """A pay channel's icon in the chooser: a seal with its glyph."""
    body = lifted(rect(4, 4, 56, 56, f"url(#{tone})", 14, f'stroke="{p.GOLD}" stroke-width="2"'))
    body += text(32, 32, glyph, 30, p.caption_colour(tone), p.BRUSH, weight=700)
    return Picture(f"{SHOP}/channel_{name}.png", 64, 66, body)


def default_channel_icon():
    body = lifted(rect(4, 4, 56, 56, "url(#slate)", 14, f'stroke="{p.GOLD}" stroke-width="2"'))
    body += text(32, 32, "付", 30, p.PAPER, p.BRUSH, weight=700)
    return Picture("pic/iphone/common/BagShop/zhifu.png", 64, 66, body)


def goods_card(w, h):
    """The paper card of one goods group, with a gold rim and a soft spot for the picture."""
    body = lifted(rect(3, 2, w - 6, h - 8, "url(#paper)", 16, f'stroke="{p.GOLD}" stroke-width="2.5"'))
    body += disc(w / 2, 70, 52, "#f0e3c4")
    return Picture(f"{SHOP}/card_{int(w)}x{int(h)}.png", w, h, body)


def price_plate(w, h):
    body = rect(1, 1, w - 2, h - 2, "url(#red)", (h - 2) / 2, f'stroke="{p.GOLD}" stroke-width="1.5"')
    return Picture(f"{SHOP}/price_{int(w)}x{int(h)}.png", w, h, body)


def balance_plate(w, h):
    """A dark rounded plate for one balance, as in the look's top bar."""
    body = rect(1, 1, w - 2, h - 2, "#04181c", h / 2 - 1, f'fill-opacity=".55" stroke="{p.GOLD}" stroke-opacity=".35"')
    return Picture(f"{SHOP}/balance_{int(w)}x{int(h)}.png", w, h, body)


def currency_icon(glyph, tone):
    body = disc(14, 14, 12, f"url(#{tone})", 'stroke="#9c6a17" stroke-width="1"')
    body += text(14, 14, glyph, 14, p.caption_colour(tone), p.BRUSH, weight=700)
    return Picture(f"{SHOP}/currency_{tone}.png", 28, 28, body)


def shop_row(w, h):
    """The band under one row of goods cards: a faint gold line on the night glass."""
    body = rect(0, h - 3, w, 1.5, p.GOLD, 0, 'opacity=".25"')
    return Picture(f"{SHOP}/row_{int(w)}x{int(h)}.png", w, h, body)


def content_back(w, h):
    body = rect(1, 1, w - 2, h - 2, "#062229", 14, f'fill-opacity=".88" stroke="{p.GOLD}" stroke-opacity=".35"')
    return Picture(f"{SHOP}/content_{int(w)}x{int(h)}.png", w, h, body)


def night_panel(w, h):
    """The shop centre's frame: the night glass of the lobby with a gold rim."""
    body = lifted(rect(3, 2, w - 6, h - 8, "url(#night)", 22, f'stroke="{p.GOLD}" stroke-width="3"'))
    return Picture(f"{SHOP}/centre_{int(w)}x{int(h)}.png", w, h, body)


def carrier_title(words):
    w, h = 220, 46
    body = (rect(1.5, 1.5, w - 3, h - 3, "url(#red)", (h - 3) / 2, f'stroke="{p.GOLD}" stroke-width="2"')
            + text(w / 2, h / 2, words, 24, p.PAPER, p.BRUSH, weight=700))
    slug = "".join(f"u{ord(ch):x}" for ch in words)
    return Picture(f"{SHOP}/carrier_{slug}.png", w, h, body)


def channel_cell(w, h):
    """A channel's cell in the chooser: a lighter paper tile."""
    body = rect(2, 2, w - 4, h - 4, "#fffdf7", 12, f'stroke="{p.GOLD}" stroke-width="1.5"')
    return Picture(f"{SHOP}/cell_{int(w)}x{int(h)}.png", w, h, body)


def field_form(words, field_x, field_w, field_h, row, last_w):
    """A form's field names on the left and the frames of their fields on the right."""
    w, h = field_x + field_w + 4, row * len(words)
    body = ""
    for index, word in enumerate(words):
        y = index * row
        width = last_w if index == len(words) - 1 else field_w
        body += text(field_x - 14, y + field_h / 2, word, 18, p.INK, anchor="end", weight=700)
        body += rect(field_x + 1, y + 1, width - 2, field_h - 2, "#fffdf7", 8, 'stroke="#51707a" stroke-width="1.5"')
    return Picture(f"{SHOP}/form_{len(words)}_{int(w)}x{int(h)}.png", w, h, body)
