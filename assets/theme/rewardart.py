"""Pictures of the reward windows: the gift centre's rows and icons, the login gift's day
cells and gifts, and the lottery's stage, glow, waves, fireworks and prize frame."""
from theme import goodsart
from theme import palette as p
from theme.picture import Picture
from theme.svg import at, disc, lifted, path, rect, text

GIFT = "pic/iphone/common/wGiftBagCentre"
LOGIN = "pic/iphone/common/wLoginGift"
LOTTERY = "pic/iphone/common/wLottery"
ITEMS = "pic/iphone/common/Items"

# The gift centre's entry icons: file -> (glyph, tone).
GIFT_ICONS = {"bag0.png": ("救", "red"), "bag1.png": ("机", "blue"), "bag2.png": ("签", "jade"),
              "bag3.png": ("务", "plum"), "bag4.png": ("贵", "gold")}
# The lottery's five prizes at the item pictures the window names: number -> (amount
# of gold, or None for the lottery card; the words on the ribbon).
REWARD_ITEMS = {6070: (100000, "10万"), 2062: (50000, "5万"), 2061: (20000, "2万"), 2060: (10000, "1万"),
                2071: (None, "抽奖卡")}


def _token(glyph, tone, side):
    c = side / 2
    body = lifted(disc(c, c - 1, c - 5, f"url(#{tone})", f'stroke="{p.GOLD}" stroke-width="3"'))
    body += disc(c, c - 1, c - 12, "none", 'stroke="#fff3cf" stroke-opacity=".5" stroke-width="1.5"')
    body += text(c, c - 1, glyph, side * .42, p.PAPER, p.BRUSH, weight=700)
    return body


def gift_icon(name):
    glyph, tone = GIFT_ICONS[name]
    return Picture(f"{GIFT}/{name}", 80, 80, _token(glyph, tone, 80))


def gift_box():
    """The server bags' own icon: a red box with a gold ribbon."""
    body = lifted(rect(12, 26, 56, 44, "url(#red)", 6, f'stroke="{p.GOLD}" stroke-width="2"'))
    body += rect(8, 18, 64, 14, "url(#red)", 4, f'stroke="{p.GOLD}" stroke-width="2"')
    body += rect(36, 18, 8, 52, "url(#gold)")
    body += path("M40 18C30 4 18 8 24 18M40 18C50 4 62 8 56 18", "none", f'stroke="{p.GOLD}" stroke-width="4"')
    return Picture(f"{GIFT}/giftbox.png", 80, 80, body)


def _coin(x, y, r):
    body = disc(x, y, r, "url(#gold)", 'stroke="#7a4e10" stroke-width="2"')
    body += rect(x - r * .28, y - r * .28, r * .56, r * .56, "none", 1, 'stroke="#7a4e10" stroke-width="2"')
    return body


def _prize_ribbon(words, side):
    w, h = side * .86, side * .26
    y = side - h - 3
    body = lifted(rect((side - w) / 2, y, w, h, "url(#red)", side * .08, f'stroke="{p.GOLD}" stroke-width="1.5"'))
    body += text(side / 2, y + h / 2, words, side * .19, p.PAPER, p.SANS, weight=700)
    return body


def _gold_prize(amount, side):
    """A heap of coins, higher for the bigger prizes."""
    places = {10000: ((.36, .52), (.64, .52)),
              20000: ((.3, .54), (.7, .54), (.5, .36)),
              50000: ((.3, .56), (.7, .56), (.4, .36), (.6, .36)),
              100000: ((.26, .58), (.5, .6), (.74, .58), (.38, .4), (.62, .4))}[amount]
    body = ""
    # The coins behind first, so that the front of the heap covers them.
    for x, y in sorted(places, key=lambda place: place[1]):
        body += lifted(_coin(side * x, side * y, side * .17))
    return body


def _lottery_card_prize(side):
    """A lottery card, a little turned, as the card badge beside the count."""
    card = lifted(rect(-side * .2, -side * .28, side * .4, side * .56, "url(#blue)", 6,
                       f'stroke="{p.GOLD}" stroke-width="2.5"'))
    card += text(0, 0, "抽", side * .26, p.PAPER, p.BRUSH, weight=700)
    return at(side * .5, side * .4, card, 1, -10)


def reward_item(number):
    amount, words = REWARD_ITEMS[number]
    side = 80
    body = _lottery_card_prize(side) if amount is None else _gold_prize(amount, side)
    body += _prize_ribbon(words, side)
    return Picture(f"{ITEMS}/{number}.png", side, side, body)


def row_back(w, h, tone):
    """A gift centre row: ivory, a warmer ivory for alternate rows, gold when focused."""
    fill = {"plain": "url(#ivory)", "alt": "url(#paper)", "lit": "url(#gold)"}[tone]
    width = 3 if tone == "lit" else 1.5
    body = lifted(rect(3, 2, w - 6, h - 7, fill, 14, f'stroke="{p.GOLD}" stroke-width="{width}"'))
    return Picture(f"{GIFT}/row_{tone}_{int(w)}x{int(h)}.png", w, h, body)


def icon_ring(side=92):
    body = disc(side / 2, side / 2, side / 2 - 3, "#fff8e6", f'stroke="{p.GOLD}" stroke-width="2"')
    return Picture(f"{GIFT}/iconring_{side}.png", side, side, body)


def day_cell(collected, w=132, h=168):
    """A login day: warm paper to come, dimmed jade once collected."""
    fill = "url(#slate)" if collected else "url(#paper)"
    body = lifted(rect(3, 2, w - 6, h - 7, fill, 16, f'stroke="{p.GOLD}" stroke-width="2.5"'))
    body += rect(14, h - 44, w - 28, 2, p.GOLD, 1, 'fill-opacity=".6"')
    return Picture(f"{LOGIN}/imgDay{0 if collected else 1}.png", w, h, body)


def gold_gift(large):
    """Coins: a small pile, or a tall one for the big gifts."""
    body = ""
    piles = 5 if large else 3
    for index in range(piles):
        y = 60 - index * 9
        body += disc(40, y, 22, "url(#gold)", 'stroke="#7a4e10" stroke-width="2"')
        body += text(40, y + 1, "福", 18, "#7a4e10", p.BRUSH, weight=700)
    return Picture(f"{LOGIN}/giftimg{1 if large else 0}.png", 80, 84, body)


def check_mark():
    body = disc(24, 24, 21, p.JADE, f'stroke="{p.PAPER}" stroke-width="3"')
    body += path("M12 25L21 33L37 15", "none", f'stroke="{p.PAPER}" stroke-width="5" stroke-linecap="round"')
    return Picture(f"{LOGIN}/checked.png", 48, 48, body)


def stage(w, h):
    """The lottery's felt: night blue with a gold rim."""
    body = lifted(rect(3, 2, w - 6, h - 7, "url(#night)", 20, f'stroke="{p.GOLD}" stroke-width="3"'))
    return Picture(f"{LOTTERY}/stage_{int(w)}x{int(h)}.png", w, h, body)


def glow():
    body = f'<radialGradient id="g"><stop offset="0" stop-color="#fff3cf"/><stop offset="1" stop-color="#f0c869" stop-opacity="0"/></radialGradient>'
    body += disc(40, 40, 40, "url(#g)")
    return Picture(f"{LOTTERY}/glow.png", 80, 80, body)


def wave():
    body = disc(40, 40, 36, "none", f'stroke="{p.GOLD}" stroke-width="4" stroke-opacity=".8"')
    return Picture(f"{LOTTERY}/wave.png", 80, 80, body)


def firework(frame):
    """Frame 0 to 8 of a burst: rays that open and fade."""
    spread = 8 + frame * 5
    fade = max(0.15, 1 - frame / 9)
    colours = ("#f0c869", "#e5604a", "#4f8fd6")
    body = ""
    for ray in range(12):
        colour = colours[ray % 3]
        body += at(40, 40, rect(-2, spread - 6, 4, 10, colour, 2, f'fill-opacity="{fade:.2f}"'), 1, ray * 30)
    return Picture(f"{LOTTERY}/firework{frame}.png", 80, 80, body)


def light(w=60, h=120):
    body = f'<linearGradient id="l" x1="0" x2="1"><stop offset="0" stop-color="#fff" stop-opacity="0"/><stop offset=".5" stop-color="#fff" stop-opacity=".8"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>'
    body += path(f"M{w * .3} 0H{w}L{w * .7} {h}H0Z", "url(#l)")
    return Picture(f"{LOTTERY}/light.png", w, h, body)


def prize_frame(side=120):
    body = lifted(rect(4, 4, side - 8, side - 8, "url(#ivory)", 18, f'stroke="{p.GOLD}" stroke-width="4"'))
    return Picture(f"{LOTTERY}/prizeframe.png", side, side, body)


def shade(w, h):
    return Picture(f"{LOTTERY}/shade_{int(w)}x{int(h)}.png", w, h, rect(0, 0, w, h, "#000", 20, 'fill-opacity=".55"'))


def ticker_bar(w, h):
    return Picture(f"{LOTTERY}/bar_{int(w)}x{int(h)}.png", w, h, rect(0, 0, w, h, "#06161c", h / 2, 'fill-opacity=".7"'))


def prize_table(w, h):
    """The five prizes in a row on a paper strip: three aces to three tens."""
    body = rect(1, 1, w - 2, h - 2, "url(#paper)", 12, f'stroke="{p.GOLD}" stroke-width="1.5"')
    ranks = ("A", "K", "Q", "J", "十")
    step = w / 5
    for index, rank in enumerate(ranks):
        x = step * index + step / 2
        body += text(x, h * 0.34, f"{rank}{rank}{rank}", 18, p.RED, weight=700)
        body += text(x, h * 0.74, ("10万", "5万", "2万", "1万", "抽奖卡")[index], 16, p.INK)
    return Picture(f"{LOTTERY}/prizes_{int(w)}x{int(h)}.png", w, h, body)


def card_badge():
    """The lottery card beside its count."""
    body = lifted(rect(6, 4, 44, 60, "url(#blue)", 6, f'stroke="{p.GOLD}" stroke-width="2"'))
    body += text(28, 34, "抽", 24, p.PAPER, p.BRUSH, weight=700)
    return Picture(f"{LOTTERY}/card.png", 56, 70, body)


def congratulation():
    body = text(150, 34, "恭喜中奖", 44, p.GOLD, p.BRUSH, weight=700, more=f'stroke="{p.RED}" stroke-width="1.5"')
    return Picture(f"{LOTTERY}/congratulation.png", 300, 64, body)


def item_icon(number):
    if number in REWARD_ITEMS:
        return reward_item(number)
    return goodsart.item_icon(number)


def today_ring(w=148, h=184):
    """The glow that runs round today's cell: a soft gold rim, clear inside."""
    body = ('<filter id="soft" x="-20%" y="-20%" width="140%" height="140%">'
            '<feGaussianBlur stdDeviation="3"/></filter>')
    body += rect(8, 8, w - 16, h - 16, "none", 18, f'stroke="{p.GOLD}" stroke-width="7" filter="url(#soft)"')
    body += rect(8, 8, w - 16, h - 16, "none", 18, 'stroke="#fff3cf" stroke-width="2"')
    return Picture(f"{LOGIN}/todayring.png", w, h, body)


def today_spark(side=30):
    c = side / 2
    star = path(f"M{c} 0L{c * 1.25} {c * .75}L{side} {c}L{c * 1.25} {c * 1.25}L{c} {side}L{c * .75} {c * 1.25}"
                f"L0 {c}L{c * .75} {c * .75}Z", "#fff3c4")
    return Picture(f"{LOGIN}/todayspark.png", side, side, star + disc(c, c, 2, "#ffffff"))
