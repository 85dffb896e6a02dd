"""The player-info pop-up of the table ("playerInfo" of "game", "gameMatch" and "gameERMJ").

A dark card opened beside a seat face: the nickname and home town on top, the win rate,
match points, level, gold and charm in two columns under their captions, the medal with
its words, and at the bottom the gift strip ("CommonBox"/"WGameGift", placed 20 points in
from the card's corner) with a line telling what touching a gift does. The table moves
the card next to the face, so only its size counts here; every part is placed from the
card's bottom-left corner.
"""
from layout.controls import image, label, window
from layout.model import point
from theme import palette as p
from theme import tableart
from theme.picture import Picture
from theme.svg import rect, text

CARD = (540, 390)
LEFT, RIGHT = 24, 290          # x of the two columns' captions
VALUE_GAP = 58                 # from a caption to its value
ROWS = (CARD[1] - 92, CARD[1] - 126, CARD[1] - 160)
MEDAL_ROW = CARD[1] - 200
TIPS_Y = 146
PAPER = (251, 245, 230)
GOLD = (240, 200, 105)
BL = ("left", "bottom")
CAPTIONS = (("胜率", LEFT, 0), ("积分", RIGHT, 0), ("等级", LEFT, 1), ("金币", RIGHT, 1), ("魅力", LEFT, 2))
FOLDER = "pic/game/"


def card():
    """The card with its captions drawn in; the values are the pop-up's labels."""
    w, h = CARD
    body = rect(1, 1, w - 2, h - 2, "url(#night)", 16, f'stroke="{p.GOLD}" stroke-opacity=".8" stroke-width="2"')
    body += rect(16, 58, w - 32, 1.5, p.GOLD, 0, 'opacity=".45"')
    for words, x, row in CAPTIONS:
        # The picture's origin is its top-left corner; the rows count from the bottom.
        y = h - ROWS[row] - 14
        body += text(x, y, words, 16, p.GOLD, anchor="start", weight=700)
    return Picture(f"{FOLDER}player_info_{w}x{h}.png", w, h, body)


def tips():
    words = "点选一件礼物，送给这位玩家"
    body = text(170, 12, words, 15, "#c8d4d6")
    return Picture(f"{FOLDER}player_info_tips.png", 340, 24, body)


def _value(key, x, y, width, size=18, colour=PAPER, align=0):
    return label(key, (width, 28), font_size=size, colour=colour, align=align, anchor=BL, at=(x, y))


def _declare(ui, section):
    w, h = CARD
    section.value("pos", point(0, 0))
    section.value("size", point(w, h))
    section.add(window("wBack", card(), anchor=BL, at=(0, 0)))
    section.add(_value("lbNikeName", LEFT, h - 46, 300, size=22))
    section.add(_value("lbNativeName", 330, h - 46, w - 330 - LEFT, size=16, colour=(200, 212, 214), align=2))
    values = {"lbWinPercent": (LEFT, 0), "lbMatchPoint": (RIGHT, 0), "lbLevel": (LEFT, 1), "lbGold": (RIGHT, 1),
              "lbCharm": (LEFT, 2)}
    for key, (x, row) in values.items():
        section.add(_value(key, x + VALUE_GAP, ROWS[row], 190 if x == LEFT else w - x - VALUE_GAP - LEFT))
    medal = tableart.medals()[0]
    section.value("wBuff", {
        "sBuffFile": f"{FOLDER}medal%d.png",
        "imgBuff": {"pos": point(LEFT, MEDAL_ROW - 4), "size": point(medal.width, medal.height), "autosize": "1",
                    "filename": medal},
        "lbBuffDes": {"pos": point(LEFT + 46, MEDAL_ROW), "size": point(w - 2 * LEFT - 46, 28), "fontsize": "16",
                      "fontcolor": "{%d,%d,%d}" % GOLD, "align": "0"},
    })
    section.add(image("imgTips", tips(), anchor=BL, at=((w - 340) / 2, TIPS_Y)))


def declare(ui):
    for scene in ("game", "gameMatch", "gameERMJ"):
        _declare(ui, ui.section(scene).section("playerInfo"))
    for picture in tableart.medals():
        ui.picture(picture)
