"""The poker slot game: the lobby's machine ("CommonBox"/"wTiger"), the table's small one
("CommonBox"/"wMiniTiger") and the two card sheets both draw from ("PKCard").

Reel geometry: a reel's bottom card rests at "ccpCardStart" y, below the roll's bottom
edge by less than one vertical interval, so the roll shows the top of the bottom card,
the whole middle card (the final one) and the bottom of the top card. The overlays that
the lobby window draws above the reels (shade, loss banner, ranking and help panels) are
placed relative to the back window, as the code reads them.
"""
from anim.keyframes import Animation, Key, Movement
from layout.controls import button, close_button, image, label, list_view, seal_button, window
from layout.model import Control, point
from theme import cards
from theme import casinoart as art
from theme import palette as p
from theme import widgets

BL = ("left", "bottom")
TL = ("left", "top")
WHITE = (251, 245, 230)
INK = (16, 36, 43)
GOLD = (255, 222, 120)

# --- the lobby machine: an 880 x 500 panel, 880 x 390 between the lobby's bars on the
# shortest screens, where the roll shows less of the cards above and below the middle row.
BACK_W = 880
HORZ, VERT, SPEED = 90, 120, 1800


class Geometry:
    def __init__(self, short):
        self.back_h = 390 if short else 500
        # x, y (bottom), w, h of the roll in the back window; the bottom card's corner at rest.
        self.roll = (34, 165, 460, 169) if short else (34, 181, 460, 231)
        self.card_start = (44, self.roll[1] - (91 if short else 60))
        self.well = (28, self.back_h - self.roll[1] - self.roll[3] - 8, 472, self.roll[3] + 16)
        self.pool = (524, 48, 330, 84) if short else (524, 56, 330, 96)
        self.rates = (524, 140, 330, 150) if short else (524, 166, 330, 176)
        self.rate_step = 24 if short else 28
        self.boxes_y = self.back_h - (128 if short else 148)
        self.ranking = (460, 330) if short else (460, 380)


G = Geometry(False)

# --- the table's machine: a 360 x 250 panel ----------------------------------------------
MINI_W, MINI_H = 360, 250
MINI_HORZ, MINI_VERT, MINI_SPEED = 50, 66, 1200
MINI_ROLL = (20, 77, 252, 126)
MINI_START = (24, MINI_ROLL[1] - 33)
MINI_WELL = (16, MINI_H - MINI_ROLL[1] - MINI_ROLL[3] - 4, 260, MINI_ROLL[3] + 8)

CHIPS = (("5千", 0), ("5万", 1), ("50万", 2))
HELP_LINES = ("选好押注后按“开始”，五张牌停下时组成的牌型决定奖励：",
              "奖励 = 押注 × 牌型倍率，同花顺以上还可分享彩池。")
MINI_HELP_LINES = ("用“+”“−”选择押注，按“开始”转动。", "五张牌的牌型决定奖励，押注越高奖励越多。")


def light_animation():
    roll_w, roll_h = 460, 169
    sweep = art.sweep(120, roll_h)
    travel = roll_w / 2 + 60
    play = Movement("play", 2400, loop=True, tracks={
        "sweep": [Key(0, x=-travel, opacity=0), Key(300, x=-travel + 60, opacity=160),
                  Key(1700, x=travel - 60, opacity=160), Key(2000, x=travel, opacity=0), Key(2400, x=travel, opacity=0)],
    })
    return Animation("aniTigerLight", (roll_w, roll_h), {"sweep": sweep}, [play])


def start_animation():
    ring = art.ring(54)
    play = Movement("play", 1000, loop=True, tracks={
        "ring": [Key(0, scale=.8, opacity=230), Key(1000, scale=1.35, opacity=0, ease="sineOut")],
    })
    return Animation("aniTigerStart", (120, 120), {"ring": ring}, [play])


def win_animation(name="aniTigerWin", size=(420, 300)):
    spark = art.spark()
    parts = {f"spark{k}": spark for k in range(6)}
    w, h = size
    places = ((-w / 2 + 30, h / 2 - 30), (w / 2 - 30, h / 2 - 40), (-w / 2 + 20, -h / 2 + 40),
              (w / 2 - 24, -h / 2 + 30), (0, h / 2 - 10), (0, -h / 2 + 14))
    tracks = {}
    for k, (x, y) in enumerate(places):
        start = k * 120
        tracks[f"spark{k}"] = [Key(0, x=x, y=y, scale=.2, opacity=0), Key(start, x=x, y=y, scale=.2, opacity=0),
                               Key(start + 300, x=x, y=y, scale=1.1, rotation=90, opacity=255, ease="sineOut"),
                               Key(start + 700, x=x, y=y, scale=.3, rotation=180, opacity=0), Key(1600, x=x, y=y, opacity=0)]
    return Animation(name, size, parts, [Movement("play", 1600, loop=True, tracks=tracks)])


ANIMATIONS = (light_animation, start_animation, win_animation,
              lambda: win_animation("aniBlackJackWin", (400, 260)))


def anim(name, pos):
    return {"name": name, "csbFile": f"pic/anim/{name}.anim", "pos": point(*pos)}


def lobby_back():
    return art.tiger_back(BACK_W, G.back_h, G.well, G.pool, G.rates, G.rate_step, G.boxes_y)


def declare_cards(ui):
    section = ui.section("PKCard")
    section.value("TigerPKCardfilename", cards.large_sheet())
    section.value("MiniPKCardfilename", cards.small_sheet())


def declare_lobby(ui):
    global G
    w, h = ui.screen.width, ui.screen.height
    # One panel for every height: it fits between the lobby's bars on the shortest screens.
    G = Geometry(True)
    BACK_H, ROLL = G.back_h, G.roll
    tiger = ui.section("CommonBox").section("wTiger")
    tiger.value("pos", point(0, 0))
    tiger.value("size", point(w, h))
    tiger.value("filename", art.dim(w, h, 0, 0.55))
    back = tiger.add(window("wBack", lobby_back()))
    back.add(close_button(at=(-12, -12)))
    for k in range(6):
        x = 40 + k * 44 if k < 3 else BACK_W - 40 - (k - 2) * 44 - 24
        back.add(image(f"imgTopLight{k}", art.lamp(), anchor=TL, at=(x, 14)))
    for k, (words, tone) in enumerate(CHIPS):
        back.add(button(f"btnBet{k}", "gold", (73, 73), anchor=BL, at=(24 + k * 84, 14),
                        filename=art.chip(words, tone), filedown=art.chip(words, tone)))
    back.add(button("btnReset", "slate", (110, 52), "重置", anchor=BL, at=(282, 24)))
    back.add(button("btnStart", "red", (190, 72), "开 始", caption_size=30, anchor=BL, at=(560, 18)))
    # Both seals inside the panel's rim, clear of each other and of the start button.
    back.add(seal_button("btnHelp", "?", "jade", 24, anchor=BL, at=(756, 28)))
    back.add(seal_button("btnPaiHang", "榜", "blue", 24, anchor=BL, at=(814, 28)))
    back.add(image("imgHintBet", art.hint_bubble("请先押注"), anchor=BL, at=(400, 26)))
    back.add(label("lbBetGold", (164, 36), font_size=22, colour=INK, anchor=TL, at=(34, G.boxes_y + 2)))
    back.add(label("lbCurGetJCBL", (134, 36), font_size=22, colour=INK, anchor=TL, at=(230, G.boxes_y + 2)))
    px, py, pw, ph = G.pool
    pool = back.add(Control("wLotteryPool", (pw, ph), (px, py), TL, {}, None))
    pool.add(image("imgLotteryPoolLight0", art.lamp(), anchor=("left", "centre"), at=(4, -16)))
    pool.add(image("imgLotteryPoolLight1", art.lamp(), anchor=("right", "centre"), at=(4, -16)))
    pool.add(label("lbLotteryPoolGold", (pw - 70, 36), font_size=24, colour=GOLD, anchor=TL, at=(35, 42)))
    declare_rate_labels(tiger)
    tiger.value("ccpCardStart", point(*G.card_start))
    tiger.value("ccpRoll", point(ROLL[0], ROLL[1]))
    tiger.value("sizeRoll", point(ROLL[2], ROLL[3]))
    tiger.value("horzCardInterval", str(HORZ))
    tiger.value("vertCardInterval", str(VERT))
    tiger.value("speed", str(SPEED))
    tiger.value("winType", art.win_titles(240, 64, "win_titles"))
    tiger.value("highLight", "pic/casino/chip_glow%d.png")
    for tone in range(3):
        ui.picture(art.chip_glow(tone))
    tiger.value("aniLight", anim("aniTigerLight", (ROLL[0] + ROLL[2] / 2, ROLL[1] + ROLL[3] / 2)))
    tiger.value("aniStart", anim("aniTigerStart", (95, 36)))
    tiger.value("aniWin", anim("aniTigerWin", (BACK_W / 2, BACK_H / 2)))
    declare_overlays(tiger, back)


def declare_rate_labels(tiger):
    """The rate table and its labels live in the "ZJStep" sub-dictionary; the table is a
    child of the back window, so its place is written relative to the back window."""
    rates = tiger.section("ZJStep")
    px, py, pw, ph = G.rates
    table = rates.add(Control("wZJStepRate", (pw, ph), (px, G.back_h - py - ph), BL, {}, None))
    for column, rows in enumerate(((9, 8, 7, 6, 5), (4, 3, 2, 1, 0))):
        for row, hand in enumerate(rows):
            x = column * (pw / 2) + pw / 2 - 76
            table.add(label(f"ZJStep{hand}", (44, 24), font_size=16, colour=(194, 59, 46), align=2,
                            anchor=TL, at=(x, 28 + row * G.rate_step)))


def declare_overlays(tiger, back):
    w, h = BACK_W, G.back_h
    ROLL = G.roll
    # Drawn above the reels: placed relative to the back window.
    back.add(image("imgShade", art.shade(ROLL[2], ROLL[3]), anchor=BL, at=(ROLL[0], ROLL[1])))
    # The loss banner lies across the bottom row, so the hand in the middle row stays in view.
    back.add(image("imgLost", art.banner("未中奖", 300, 42), anchor=BL, at=(ROLL[0] + (ROLL[2] - 300) / 2, ROLL[1] - 10)))
    rw, rh = G.ranking
    ranking = back.add(window("wPaiHangBack", art.plain_panel(f"tiger_ranking_{rh}", rw, rh, "今日排行"),
                              anchor=("centre", "centre")))
    # Whole rows only, so no line shows cut at the list's lower edge.
    row_h = 30
    list_h = (rh - 80) // row_h * row_h
    ranking.add(list_view("lvPaiHang", (rw - 40, list_h), row_h, ((50, 1, 1), (130, 1, 1), (110, 1, 1), (120, 1, 1)),
                          anchor=("centre", "bottom"), at=(0, 24)))
    helper = back.add(window("wHelpBack", art.text_panel("tiger_help", 600, 300, "玩法说明", HELP_LINES),
                             anchor=("centre", "centre")))
    helper.add(label("lbHelpHint0", (540, 30), font_size=17, colour=INK, align=0, anchor=TL, at=(28, 146)))
    helper.add(label("lbHelpHint1", (540, 30), font_size=17, colour=INK, align=0, anchor=TL, at=(28, 196)))
    # The win overlay covers the back window; the code puts it there.
    win_back = back.add(window("wWinBack", art.dim(w, h)))
    info = win_back.add(window("wWinInfo", art.win_panel(420, 300, "恭喜中奖")))
    info.add(image("imgWinType", art.banner("中奖", 240, 64, "red"), anchor=("centre", "top"), at=(0, 50)))
    info.add(image("imgWinGold", art.gold_pile(), anchor=("left", "centre"), at=(40, -10)))
    info.add(label("lbWinNum", (220, 50), font_size=40, colour=(194, 59, 46), align=0, anchor=("left", "centre"),
                   at=(170, -10)))
    info.add(button("btnShare", "gold", (150, 52), "分享", anchor=("centre", "bottom"), at=(0, 22)))
    tiger.add(window("wHelp", size=(w, h), anchor=BL, at=(0, 0)))
    tiger.add(window("wPaiHang", size=(w, h), anchor=BL, at=(0, 0)))
    tiger.add(image("imgWaiting", widgets.spinner(64),
                    at=(ROLL[0] + ROLL[2] / 2 - BACK_W / 2, ROLL[1] + ROLL[3] / 2 - G.back_h / 2)))


def declare_mini(ui):
    w, h = ui.screen.width, ui.screen.height
    mini = ui.section("CommonBox").section("wMiniTiger")
    mini.value("pos", point(0, 0))
    mini.value("size", point(w, h))
    back = mini.add(window("wBack", art.mini_back(MINI_W, MINI_H, MINI_WELL), anchor=BL, at=(300, 160)))
    back.add(close_button(at=(-10, -10)))
    back.add(seal_button("btnBetIncrease", "+", "gold", 16, anchor=TL, at=(MINI_W - 58, 52)))
    back.add(label("lbBetGold", (70, 26), font_size=16, colour=INK, anchor=TL, at=(MINI_W - 76, 92)))
    back.add(seal_button("btnBetDecrease", "−", "gold", 16, anchor=TL, at=(MINI_W - 58, 124)))
    pool = back.add(window("wLotteryPool", art.pill(190, 34), anchor=BL, at=(14, 14)))
    pool.add(label("lbLotteryPoolGold", (176, 28), font_size=16, colour=GOLD, anchor=("centre", "centre")))
    back.add(seal_button("btnHelp", "?", "jade", 16, anchor=BL, at=(212, 14)))
    back.add(button("btnStart", "red", (92, 44), "开始", caption_size=20, anchor=BL, at=(256, 10)))
    result = back.add(window("wResultBack", art.pill(MINI_W - 20, 80, "red"), anchor=BL, at=(10, 4)))
    result.add(image("imgWin", art.banner("中奖", 160, 42, "red"), anchor=("left", "top"), at=(0, 4)))
    result.add(label("lbWinNum", (140, 26), font_size=20, colour=GOLD, anchor=("left", "bottom"), at=(0, 6)))
    result.add(image("imgLost", art.banner("未中奖", 200, 52), anchor=("centre", "centre")))
    back.add(window("wHelpBack", art.text_panel("mini_help", 340, 150, "玩法", MINI_HELP_LINES, 15),
                             anchor=("centre", "centre"), at=(0, 20)))
    mini.add(window("wHelp", size=(w, h), anchor=BL, at=(0, 0)))
    mini.value("ccpCardStart", point(*MINI_START))
    mini.value("ccpRoll", point(MINI_ROLL[0], MINI_ROLL[1]))
    mini.value("sizeRoll", point(MINI_ROLL[2], MINI_ROLL[3]))
    mini.value("horzCardInterval", str(MINI_HORZ))
    mini.value("vertCardInterval", str(MINI_VERT))
    mini.value("speed", str(MINI_SPEED))
    mini.value("winType", art.win_titles(160, 42, "win_titles_small"))


def declare(ui):
    declare_cards(ui)
    declare_lobby(ui)
    declare_mini(ui)
