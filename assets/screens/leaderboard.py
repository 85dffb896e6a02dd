"""The leaderboard: a full-screen veil with the cream panel, three tabs down its left
side (gold, yesterday's earnings, charm) over a dark inset, the ranking list on the
right with my own row first, the see-prize button under the tabs, and the prize window
with its three prize tables.

The rows, the prize tables and their rows are built by the code from nested
dictionaries: the row controls sit inside each list view's own dictionary, the prize
tables inside "prizeInfo".
"""
from config.settings import web
from layout.controls import button, close_button, image, label, window
from layout.model import Control, point
from screens import hallart
from theme import palette as p
from theme import widgets
from theme.picture import Picture
from theme.svg import disc, path, rect, text

FOLDER = "pic/leaderboard"
PANEL_W, PANEL_H = 800, 470
TAB_W, TAB_H = 150, 54
LIST_X, LIST_Y = 196, 22
LIST_W, LIST_H, ROW_H = 580, 396, 66
PRIZE_W, PRIZE_H = 620, 440
TABLE_W, TABLE_H = 560, 258
TABLE_Y = 86
# The column captions' bar, above the table.
CAPTION_Y, CAPTION_H = 348, 34
PRIZE_ROW_H = 56
TEXT_LIGHT = (251, 245, 230)
TEXT_GOLD = (240, 200, 105)
TEXT_DARK = (16, 36, 43)
RISE = (232, 86, 62)
FALL = (86, 196, 132)
TABS = (("cbTotalGoldRank", "财富榜"), ("cbYesterdayEarn", "昨日盈利"), ("cbCharm", "魅力榜"))

# The prize tables: each prize's rank text (after the top three), its description
# and its number, with the table's hint.
PRIZES = {
    "wkPrize": ("每周一结算上周财富榜，上榜玩家可在此领取奖励。",
                (("", "<C=$2E3BC2>50000</>手气", "1份"), ("", "<C=$2E3BC2>30000</>手气", "1份"),
                 ("", "<C=$2E3BC2>20000</>手气", "1份"), ("4-10名", "5000手气", "7份"),
                 ("11-50名", "1000手气", "40份"))),
    "winPrize": ("每日结算昨日盈利榜，上榜玩家可在此领取奖励。",
                 (("", "<C=$2E3BC2>20000</>手气", "1份"), ("", "<C=$2E3BC2>10000</>手气", "1份"),
                  ("", "<C=$2E3BC2>5000</>手气", "1份"), ("4-50名", "800手气", "47份"))),
    "charmPrize": ("每周一结算上周魅力榜，上榜玩家可在此领取奖励。",
                   (("", "<C=$2E3BC2>30</>爱心点", "1份"), ("", "<C=$2E3BC2>20</>爱心点", "1份"),
                    ("", "<C=$2E3BC2>10</>爱心点", "1份"), ("4-50名", "2爱心点", "47份"))),
}


def nested(pos, size, **values):
    return {"pos": point(*pos), "size": point(*size), **values}


def picture_values(pos, picture, **values):
    return nested(pos, (picture.width, picture.height), filename=picture, autosize="1", **values)


def text_values(pos, size, font_size, colour, align=0):
    return nested(pos, size, fontsize=str(font_size), fontcolor="{%d,%d,%d}" % colour, align=str(align))


# --- pictures -------------------------------------------------------------------------

def inset(w, h):
    body = rect(1, 1, w - 2, h - 2, "#0c2530", 14, f'fill-opacity=".92" stroke="{p.GOLD}" stroke-opacity=".35"')
    return Picture(f"{FOLDER}/inset_{w}x{h}.png", w, h, body)


def selection(w=TAB_W + 18, h=TAB_H):
    """A gold pointer that shows right of the chosen tab, under it."""
    body = path(f"M{TAB_W - 4} {h * .28}L{w - 2} {h / 2}L{TAB_W - 4} {h * .72}Z", "url(#gold)",
                'stroke="#9c6a17" stroke-width=".8"')
    return Picture(f"{FOLDER}/selected_{w}x{h}.png", w, h, body)


def bar(kind, w=LIST_W, h=ROW_H - 4):
    fills = {"normal": ("#0c2f38", ".95", ".25"), "top": ("#4a3312", ".95", ".6"), "myself": ("#134e3a", ".95", ".7")}
    colour, opacity, rim = fills[kind]
    body = rect(1, 1, w - 2, h - 2, colour, 10, f'fill-opacity="{opacity}" stroke="{p.GOLD}" stroke-opacity="{rim}"')
    return Picture(f"{FOLDER}/bar_{kind}_{w}x{h}.png", w, h, body)


def medal(rank, side=48):
    tones = {1: ("#ffe9a6", "#dfa238"), 2: ("#f2f4f5", "#a9b3b8"), 3: ("#f2c49a", "#b06a33")}
    top, bottom = tones[rank]
    c = side / 2
    body = (path(f"M{c - 10} {c + 8}L{c - 16} {side - 2}L{c - 4} {side - 8}L{c} {c + 10}Z", p.RED)
            + path(f"M{c + 10} {c + 8}L{c + 16} {side - 2}L{c + 4} {side - 8}L{c} {c + 10}Z", p.RED)
            + f'<defs><linearGradient id="m{rank}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>'
            + disc(c, c - 4, 16, f"url(#m{rank})", 'stroke="#7a4e10" stroke-width="1.2"')
            + text(c, c - 4, str(rank), 20, p.BROWN, weight=700))
    return Picture(f"{FOLDER}/medal{rank}.png", side, side, body)


def star(side=40):
    c = side / 2
    points = " ".join(f"{c + (c - 1) * dx:.1f},{c + (c - 1) * dy:.1f}" for dx, dy in
                      ((0, -1), (.18, -.18), (1, 0), (.18, .18), (0, 1), (-.18, .18), (-1, 0), (-.18, -.18)))
    body = f'<polygon points="{points}" fill="#fff6d0"/>' + disc(c, c, c * .22, "#ffffff")
    return Picture(f"{FOLDER}/star.png", side, side, body)


def change_arrow(kind, w=18, h=20):
    if kind == "rise":
        body = path(f"M{w / 2} 2L{w - 2} {h - 4}H2Z", "#e8563e")
    elif kind == "fall":
        body = path(f"M{w / 2} {h - 2}L{w - 2} 4H2Z", "#56c484")
    else:
        body = rect(2, h / 2 - 2, w - 4, 4, p.GOLD, 2)
    return Picture(f"{FOLDER}/change_{kind}.png", w, h, body)


def crown(level, w=34, h=26):
    """The weekly-gold decoration: gold, silver and bronze for the top three, jade after."""
    fills = {1: "url(#gold)", 2: "#d9dee1", 3: "#d79a66", 4: "url(#jade)"}
    body = path(f"M3 {h - 4}L5 7L{w * .3} 15L{w / 2} 3L{w * .7} 15L{w - 5} 7L{w - 3} {h - 4}Z", fills[level],
                'stroke="#7a4e10" stroke-width="1"')
    return Picture(f"{FOLDER}/crown{level}.png", w, h, body)


def head_back(side=52):
    body = rect(1, 1, side - 2, side - 2, "#0c2530", 12, f'stroke="{p.GOLD}" stroke-width="2"')
    return Picture(f"{FOLDER}/headback_{side}.png", side, side, body)


def gold_frame(w=150, h=36):
    body = rect(1, 1, w - 2, h - 2, "#04181c", h / 2 - 1, f'fill-opacity=".85" stroke="{p.GOLD}" stroke-opacity=".55"')
    return Picture(f"{FOLDER}/goldframe_{w}x{h}.png", w, h, body)


def heart(side=24):
    body = path("M12 21C5 15 2 11 2 7.5C2 4.5 4.3 2.5 7 2.5C9 2.5 11 3.8 12 5.5C13 3.8 15 2.5 17 2.5"
                "C19.7 2.5 22 4.5 22 7.5C22 11 19 15 12 21Z", "url(#red)", f'stroke="{p.GOLD}" stroke-width=".8"')
    return Picture(f"{FOLDER}/heart.png", side, side, body)


def prize_row(w=TABLE_W, h=PRIZE_ROW_H - 4):
    body = rect(1, 1, w - 2, h - 2, "#fffdf7", 10, f'stroke="{p.GOLD}" stroke-opacity=".6"')
    return Picture(f"{FOLDER}/prizerow_{w}x{h}.png", w, h, body)


def tab_values(words):
    return {"upfile": widgets.tab(TAB_W, TAB_H, False), "downfile": widgets.tab(TAB_W, TAB_H, True),
            "fileUplabel": widgets.caption(words, "slate", 22), "fileDownlabel": widgets.caption(words, "gold", 22)}


# --- the window ------------------------------------------------------------------------

def row_template(value_icon):
    return {
        "imgSplitLine": nested((14, 0), (LIST_W - 28, 2), filename=widgets.separator(LIST_W - 28), autosize="1"),
        "lbRank": text_values((8, 15), (62, 32), 22, TEXT_GOLD, 1),
        "wHeadPicBack": picture_values((82, 5), head_back(), imgHeadPic=nested((3, 3), (46, 46), autosize="0",
                                                                                stretch="1")),
        "lbNikeName": text_values((148, 15), (190, 32), 20, TEXT_LIGHT),
        "myNameColor": "{%d,%d,%d}" % TEXT_GOLD,
        "imgGoldFrame": picture_values((346, 13), gold_frame(), imgGoldType=picture_values((7, 6), value_icon),
                                       lbGold=text_values((34, 2), (110, 32), 19, TEXT_GOLD)),
        "imgRankChange": picture_values((508, 21), change_arrow("rise")),
        "lbRankChange": text_values((528, 15), (46, 32), 18, TEXT_LIGHT),
    }


def list_values(value_icon):
    values = {"ItemHeight": str(ROW_H), "columns": "1",
              "ScrollBar": {"SCROLLORIENTATION": "0", "SCROLLBARSTYLE": "0", "SCROLLINTERVALMODE": "0"},
              "column0": {"Width": str(LIST_W), "HorzAlign": "0", "VertAlign": "1"}}
    values.update(row_template(value_icon))
    return values


def declare(ui):
    w, h = ui.screen.width, ui.screen.height
    box = ui.section("CommonBox")
    box.value("boHasLeaderboard", "1")
    box.value("LeaderboardDisplay", "1")
    section = box.section("wLeaderboard")
    dim = hallart.dim()
    section.value("pos", point(0, 0))
    section.value("size", point(w, h))
    for key, value in (("filename9", dim.picture), ("imgRect", dim.image_rect()), ("inRect", dim.inner_rect())):
        section.value(key, value)
    section.value("queryAddr", web("leaderboard"))
    section.value("pickAddr", web("leaderboard/pick"))
    for switch in ("tdgold", "wingold", "charm"):
        section.value(switch, "1")
    declare_values(section)
    back = section.add(window("wBack", widgets.panel(PANEL_W, PANEL_H)))
    back.add(window("wleft1", inset(176, PANEL_H - 44), anchor=("left", "bottom"), at=(12, 22)))
    back.add(image("imgSelected", selection(), anchor=("left", "top"), at=(20, 40)))
    for index, (key, words) in enumerate(TABS):
        back.add(Control(key, (TAB_W, TAB_H), (24, 40 + index * 70), ("left", "top"), tab_values(words)))
    back.add(button("btnSeePrize", "jade", (150, 50), "查看奖励", caption_size=20, anchor=("left", "bottom"),
                    at=(24, 40)))
    for key, icon in (("lvTotalGold", widgets.coin()), ("lvYesterdayEarn", widgets.coin()), ("lvCharm", heart())):
        back.add(Control(key, (LIST_W, LIST_H), (LIST_X, LIST_Y), ("left", "bottom"), list_values(icon)))
    section.add(image("wndName", widgets.ribbon_title("排行榜", 220, 48, 28), at=(0, PANEL_H / 2 - 6)))
    section.add(close_button("btnClose", anchor=("centre", "centre"), at=(PANEL_W / 2 - 14, PANEL_H / 2 - 16)))
    # The pay button: placed by the code in my own row when I am not ranked.
    section.add(button("btnPay", "gold", (100, 44), "去充值", caption_size=20, anchor=("left", "bottom"),
                       at=(470, 9)))
    declare_prizes(section, w, h)
    for level in (1, 2, 3, 4):
        ui.picture(crown(level))


def declare_values(section):
    section.value("normalBarFilename", bar("normal"))
    section.value("topThreeBarFilename", bar("top"))
    section.value("myselfBarFilename", bar("myself"))
    section.value("riseFilename", change_arrow("rise"))
    section.value("fallFilename", change_arrow("fall"))
    section.value("noChangeFilename", change_arrow("same"))
    section.value("riseColor", "{%d,%d,%d}" % RISE)
    section.value("fallColor", "{%d,%d,%d}" % FALL)
    section.value("blinkStarFilename", star())
    section.value("ccpBlinkStar", point(8, 18))
    section.value("sizeBlinkStar", point(36, 28))
    section.value("ccpRotateStar", point(44, 46))
    section.value("decorateFilename", f"{FOLDER}/crown%d.png")
    section.value("sFocusBarFilename", bar("myself"))
    for rank in (1, 2, 3):
        section.value(f"No{rank}", picture_values((14, 7), medal(rank)))


def prize_panel(w=PRIZE_W, h=PRIZE_H, bar_y=CAPTION_Y):
    """The prize window's panel with the slate bar its column captions sit on."""
    top = h - bar_y - CAPTION_H
    body = widgets.panel(w, h).body + rect(30, top, TABLE_W, CAPTION_H, "url(#slate)", 10)
    return Picture(f"{FOLDER}/prizepanel_{w}x{h}.png", w, h, body)


def declare_prizes(section, w, h):
    dim = hallart.dim()
    info = section.section("prizeInfo")
    info.add(window("wPrizeTable", dim, size=(w, h), anchor=("left", "bottom")))
    info.value("wPrizeTableBack", nested(((w - PRIZE_W) / 2, (h - PRIZE_H) / 2), (PRIZE_W, PRIZE_H),
                                         filename=prize_panel()))
    info.value("imgTableTitle", picture_values(((PRIZE_W - 220) / 2, PRIZE_H - 26),
                                               widgets.ribbon_title("奖励说明", 220, 46, 26)))
    reward = widgets.button("gold", 180, 52)
    info.value("btnReceiveAwards", nested(((PRIZE_W - 180) / 2, 22), (180, 52), filename=reward,
                                          filedown=widgets.button("gold", 180, 52, "pressed"),
                                          filelabel=widgets.caption("领取奖励", "gold", 22)))
    for key, x, width in (("tfTitle1", 30, 110), ("tfTitle2", 170, 220), ("tfTitle3", 420, 150)):
        info.value(key, text_values((x, CAPTION_Y + 2), (width, 30), 18, TEXT_LIGHT, 1))
    info.value("lbHint", text_values((0, 0), (TABLE_W, 28), 16, (120, 84, 30), 1))
    row = {"rank": nested((28, 4), (44, 44), autosize="0", stretch="1"), "topRankFile": f"{FOLDER}/medal%d.png",
           "desc": nested((140, 0), (230, PRIZE_ROW_H), fontsize="18", color="{%d,%d,%d}" % TEXT_DARK,
                          textWidth="230"),
           "number": nested((400, 0), (140, PRIZE_ROW_H), fontsize="18", color="{%d,%d,%d}" % TEXT_DARK)}
    normal = dict(row, rank=text_values((0, 10), (110, 32), 18, TEXT_DARK, 1))
    info.value("lvPrize", nested((0, 30), (TABLE_W, TABLE_H - 30), ItemHeight=str(PRIZE_ROW_H), columns="1",
                                 itemBack=prize_row(), itemTop=row, itemNormal=normal,
                                 column0={"Width": str(TABLE_W), "HorzAlign": "0", "VertAlign": "1"}))
    for key, (hint, prizes) in PRIZES.items():
        values = {"hint": hint}
        for index, (rank, desc, number) in enumerate(prizes, start=1):
            values[f"prize{index}"] = {"rank": rank, "desc": desc, "number": number}
        info.value(key, nested((30, TABLE_Y), (TABLE_W, TABLE_H), **values))
