"""Pictures of the claim bar, the quick phrases, the gifts and the jackpot panel.

The claim buttons are the look's big seals ("碰", "胡", "过" beside the hand); the bar
and the choice boxes are night-glass panels with a gold rim, so they sit on the felt
like the turn clock.
"""
from theme import palette as p
from theme.picture import NineSlice, Picture
from theme.svg import disc, lifted, path, rect, text

FOLDER = "pic/game/"
SEAL_R = 36


def glass(w, h, r=16):
    """A dark glass panel with a thin gold rim, stretchable."""
    body = rect(2, 2, w - 4, h - 4, "url(#night)", r, f'stroke="{p.GOLD}" stroke-opacity=".75" stroke-width="2"')
    return NineSlice(Picture(f"{FOLDER}glass_{int(w)}x{int(h)}.png", w, h, body), (r + 4, r + 4, w - 2 * r - 8,
                                                                                   h - 2 * r - 8))


def button_mark(first):
    """The soft halo under a claim seal; the first (the likeliest choice) glows gold."""
    side = 2 * SEAL_R + 18
    c = side / 2
    colour = p.GOLD if first else "#8fd3c0"
    # A ring of light around the seal: clear in the middle, so the seal's glyph stays crisp.
    body = (f'<defs><radialGradient id="halo"><stop offset="78%" stop-color="{colour}" stop-opacity="0"/>'
            f'<stop offset="86%" stop-color="{colour}" stop-opacity=".7"/>'
            f'<stop offset="100%" stop-color="{colour}" stop-opacity="0"/></radialGradient></defs>'
            + disc(c, c, c, "url(#halo)"))
    name = "claim_mark_gold.png" if first else "claim_mark_jade.png"
    return Picture(f"{FOLDER}{name}", side, side, body)


def choice_box(w, h):
    """The frame of one way to make a claim: an ivory-edged tray the tiles lie in."""
    body = rect(2, 2, w - 4, h - 4, "#0f3a36", 10, f'stroke="{p.GOLD}" stroke-width="2"')
    return NineSlice(Picture(f"{FOLDER}choice_box_{int(w)}x{int(h)}.png", w, h, body), (14, 14, w - 28, h - 28))


def phrase_row(w, h):
    """The quick-phrase row: a paper strip with a jade edge."""
    body = rect(1, 1, w - 2, h - 2, "url(#paper)", 10, f'stroke="{p.JADE}" stroke-width="1.5"')
    return Picture(f"{FOLDER}phrase_row.png", w, h, body)


def phrase_line(w):
    body = rect(0, 0, w, 2, p.GOLD, 1, 'opacity=".6"')
    return Picture(f"{FOLDER}phrase_line_{int(w)}.png", w, 2, body)


# Gift icons by key: (glyph, fill, stem colour)
GIFTS = {
    "rose": ("玫", p.RED), "flower": ("花", p.RED), "kiss": ("吻", "#d94f8a"), "egg": ("蛋", "#b9ad8c"),
    "car": ("车", p.BLUE), "ring": ("戒", p.GOLD), "beer": ("酒", "#d89a2b"), "cake": ("糕", "#d89a2b"),
}


def gift_icon(key, glyph, colour, side=56):
    """A gift: a round badge with the gift's glyph, as on a gift card."""
    c = side / 2
    body = lifted(disc(c, c - 1, c - 6, colour, f'stroke="{p.GOLD}" stroke-width="2"')
                  + text(c, c - 1, glyph, side * 0.42, p.PAPER, p.BRUSH, weight=700))
    return Picture(f"pic/gift/{key}.png", side, side, body)


def all_gift_icons():
    icons = []
    for key, (glyph, colour) in GIFTS.items():
        shown = "玫" if key == "rose" else glyph
        icons.append(gift_icon(key, shown, colour))
        if key == "rose":
            icons.append(gift_icon("rose99", "99", colour))
            icons.append(gift_icon("rose999", "999", colour))
    return icons


def coin(side=24):
    c = side / 2
    body = disc(c, c, c - 1, "url(#gold)", 'stroke="#a86f1c" stroke-width="1.5"') + rect(c - 4, c - 4, 8, 8, "#a86f1c", 1)
    return Picture(f"{FOLDER}coin_{side}.png", side, side, body)


def pool_plate(w, h):
    """The jackpot plate: a red lacquer bar with a gold rim and a gold ingot at the left."""
    ingot = path(f"M14 {h * .62} L22 {h * .36} L42 {h * .36} L50 {h * .62} Z", "url(#gold)",
                 'stroke="#a86f1c" stroke-width="1.2"')
    body = lifted(rect(2, 2, w - 4, h - 8, "url(#red)", (h - 8) / 2, f'stroke="{p.GOLD}" stroke-width="2.5"') + ingot)
    return Picture(f"{FOLDER}pool_plate_{int(w)}x{int(h)}.png", w, h, body)
