"""Blackjack ("CommonBox"/"wBlackJack"): a felt table on an 880 x 500 panel, the dealer's
hand above the player's, the deck on the right. Cards fly from "ccpDeal" to the first
spot of each hand ("ccpCardStartJQ", "ccpCardStartMyself"), 35 points apart."""
from layout.controls import button, close_button, image, label, seal_button, window
from layout.model import point
from theme import cards
from theme import casinoart as art

BL = ("left", "bottom")
TL = ("left", "top")
CENTRE = ("centre", "centre")
INK = (16, 36, 43)
WHITE = (251, 245, 230)
BACK_W = 880
CARD_SCALE = 0.7
CARD_H = cards.LARGE[1] * CARD_SCALE


class Geometry:
    """The tall panel, or a shorter one between the lobby's bars on the shortest screens."""

    def __init__(self, short):
        self.back_h = 390 if short else 500
        self.felt_h = self.back_h - (190 if short else 180)
        felt_bottom = self.back_h - 40 - self.felt_h      # the felt's lower edge, from the bottom
        self.my_spot = (330, felt_bottom + 12)
        self.dealer_spot = (330, self.back_h - 80 - CARD_H)
        self.deck = (760, 40 + self.felt_h / 2)           # SVG centre of the drawn deck
CHIPS = (("5千", 0), ("5万", 1), ("50万", 2))
HELP_LINES = ("押注后按“发牌”，庄家与你各得两张牌，庄家一张暗牌。",
              "“要牌”再拿一张，“停牌”由庄家补牌到17点以上。",
              "点数更接近21点者胜，超过21点为爆牌。",
              "两张牌即21点为黑杰克，赢得1.5倍押注。",
              "2至10按面值，J、Q、K为10点，A为1点或11点。")


def declare(ui):
    w, h = ui.screen.width, ui.screen.height
    # One panel for every height: it fits between the lobby's bars on the shortest screens.
    g = Geometry(True)
    BACK_H, DECK, DEALER_SPOT, MY_SPOT = g.back_h, g.deck, g.dealer_spot, g.my_spot
    jack = ui.section("CommonBox").section("wBlackJack")
    jack.value("pos", point(0, 0))
    jack.value("size", point(w, h))
    jack.value("filename", art.dim(w, h, 0, 0.55))
    back = jack.add(window("wBack", art.felt_back(BACK_W, BACK_H, DECK, g.felt_h)))
    back.add(close_button(at=(-12, -12)))
    back.add(seal_button("btnHelp", "?", "jade", 24, anchor=TL, at=(36, 18)))
    for k, (words, tone) in enumerate(CHIPS):
        back.add(button(f"btnBet{k}", "gold", (73, 73), anchor=BL, at=(24 + k * 84, 14),
                        filename=art.chip(words, tone), filedown=art.chip(words, tone)))
    back.add(button("btnStart", "red", (190, 72), "发 牌", caption_size=30, anchor=BL, at=(640, 18)))
    back.add(button("btnHit", "jade", (150, 60), "要牌", caption_size=26, anchor=BL, at=(480, 22)))
    back.add(button("btnStand", "red", (150, 60), "停牌", caption_size=26, anchor=BL, at=(660, 22)))
    # Beside the bet caption, its arrow on the bet field.
    back.add(image("imgHintBet", art.hint_bubble("请先押注"), anchor=BL, at=(76, 150)))
    bet = back.add(window("wBetBack", size=(190, 40), anchor=TL, at=(26, BACK_H - 142)))
    bet.add(label("lbBetGold", (180, 36), font_size=22, colour=INK, anchor=CENTRE))
    for key, label_key, spot, words in (("wPointBackJQ", "lbPointJQ", DEALER_SPOT, "庄家"),
                                        ("wPointBackMyself", "lbPointMyself", MY_SPOT, "玩家")):
        badge = back.add(window(key, art.point_badge(words, 150, 44), anchor=BL,
                                at=(spot[0] - 170, spot[1] + 13)))
        badge.add(label(label_key, (56, 30), font_size=22, colour=(255, 222, 120), anchor=("right", "centre"),
                        at=(12, 0)))
    jack.value("ccpDeal", point(DECK[0] - 25, BACK_H - DECK[1] - CARD_H / 2))
    jack.value("ccpCardStartJQ", point(*DEALER_SPOT))
    jack.value("ccpCardStartMyself", point(*MY_SPOT))
    jack.value("cardBack", cards.card_back())
    jack.value("cardBackScale", str(CARD_SCALE))
    jack.value("maxBetGold", "1000000")
    # On the window itself, over the table.
    jack.add(window("wHelp", art.text_panel("blackjack_help", 600, 300, "玩法说明", HELP_LINES, 17)))
    win = jack.add(window("wWinBack", art.win_panel(400, 260, "你赢了")))
    win.add(image("imgWinGold", art.gold_pile(), anchor=("left", "centre"), at=(36, 6)))
    win.add(label("lbWinGold", (200, 50), font_size=40, colour=(194, 59, 46), align=0, anchor=("left", "centre"),
                  at=(166, 6)))
    win.add(button("btnShare", "gold", (150, 52), "分享", anchor=("centre", "bottom"), at=(0, 22)))
    jack.value("aniWin", {"name": "aniBlackJackWin", "csbFile": "pic/anim/aniBlackJackWin.anim",
                          "pos": point(200, 130)})
    mark_x = DEALER_SPOT[0] + 150 - BACK_W / 2 + 75
    # The loss and tie banners sit below the felt, where the chips wait, so both hands stay in view.
    below = -(BACK_H / 2 - 75)
    jack.add(window("wLost", art.banner("这局输了", 320, 96, "slate"), at=(0, below)))
    jack.add(window("wTie", art.banner("平  局", 320, 96, "blue"), at=(0, below)))
    # The marks stand beside each hand; the window is centred like the back window.
    jack.add(image("imgBlackJackJQ", art.badge("黑杰克!", 150, 50, "gold"),
                   at=(mark_x, DEALER_SPOT[1] + CARD_H / 2 - BACK_H / 2)))
    jack.add(image("imgBlackJackMyself", art.badge("黑杰克!", 150, 50, "gold"),
                   at=(mark_x, MY_SPOT[1] + CARD_H / 2 - BACK_H / 2)))
