"""The prize exchange: love points for prizes. A cream panel with the balance, three tabs
(exchange, my prizes, guide), the prize grid and the guide list, the service line, and the
confirmation box drawn above it all.
"""
from config.settings import web
from layout.controls import close_button, image, label, list_view, rich_text, window
from layout.model import Control, point
from theme import goodsart, roomart, widgets

PANEL_W = 880
TAB_W, TAB_H = 150, 50
TABS = (("cbExchange", "兑换奖品"), ("cbMyPrize", "我的奖品"), ("cbExchangeGuide", "如何获得"))
CELL_W, CELL_H = 396, 132
GUIDE_H = 84
INK = (16, 36, 43)
BROWN = (90, 45, 8)
# Filled with the character id, the digest of the login and the page to go to.
PRIZE_PAGE = "prizes?chr=%d&sign=%s&to=%s"


def declare(ui):
    w, h = ui.screen.width, ui.screen.height
    section = ui.section("CommonBox").section("exchange")
    section.value("pos", point(0, 0))
    section.value("size", point(w, h))
    ph = h - 60
    top = (h - ph) / 2
    back = section.add(window("wBack", widgets.panel(PANEL_W, ph)))
    section.add(window("wTitleBack", widgets.ribbon(220, 46), anchor=("centre", "top"), at=(0, top - 22)))
    section.add(image("imgTitle", widgets.title("礼券兑换"), anchor=("centre", "top"), at=(0, top - 18)))
    section.add(close_button(at=((w - PANEL_W) / 2 - 12, top - 12)))
    frame = section.add(window("wExchangNumFrame", goodsart.balance_plate(240, 42), anchor=("right", "top"),
                               at=((w - PANEL_W) / 2 + 30, top + 40)))
    frame.add(image("imgCoupon", goodsart.coin("券", "red"), anchor=("left", "centre"), at=(8, 0)))
    frame.add(label("lbCoupon", (180, 30), font_size=20, colour=(240, 200, 105), align=0, anchor=("left", "centre"),
                    at=(48, 0)))
    for index, (key, words) in enumerate(TABS):
        back.add(Control(key, (TAB_W, TAB_H), (30 + index * (TAB_W + 12), 36), ("left", "top"),
                         {"upfile": roomart.tab(words, False, TAB_W, TAB_H),
                          "downfile": roomart.tab(words, True, TAB_W, TAB_H)}))
    lw, lh = PANEL_W - 60, ph - 170
    lists = back.add(window("wListBack", goodsart.content_back(lw, lh), anchor=("centre", "top"), at=(0, 100)))
    lists.add(list_view("listExchange", (lw - 20, lh - 16), CELL_H, [(CELL_W, 1, 1), (CELL_W, 1, 1)]))
    lists.add(list_view("listGuide", (lw - 20, lh - 16), GUIDE_H, [(lw - 20, 1, 1)]))
    cells(lists, lw - 20)
    section.add(image("imgTel", goodsart.coin("☎", "jade", 32), anchor=("left", "bottom"),
                      at=((w - PANEL_W) / 2 + 40, top + 22)))
    section.add(rich_text("rtService", (600, 30), font_size=18, colour=BROWN, anchor=("left", "bottom"),
                          at=((w - PANEL_W) / 2 + 84, top + 22)))
    section.value("strIconPath", "pic/goods/%d.png")
    section.value("Url", web(PRIZE_PAGE))
    section.value("tourl", "mine")
    notice(section.section("WExchangeNotice"), w, h)


def cells(lists, lw):
    plain = goodsart.cell(CELL_W - 8, CELL_H - 8, False)
    exchange = widgets.button("red", 120, 48)
    lists.values["itemExchange"] = ({
        "pos": point(4, 4), "size": point(CELL_W - 8, CELL_H - 8), "filename": plain,
        "imgIcon": {"pos": point(14, 22), "size": point(80, 80)},
        "lbName": {"pos": point(104, 80), "size": point(280, 30), "fontsize": "21", "fontcolor": "{%d,%d,%d}" % INK,
                   "align": "0"},
        "lbConstDescrible": {"pos": point(104, 52), "size": point(60, 24), "fontsize": "16",
                             "fontcolor": "{%d,%d,%d}" % BROWN, "align": "0", "caption": "简介:"},
        "rtDescrible": {"pos": point(154, 52), "size": point(230, 24), "fontsize": "16",
                        "color": "{%d,%d,%d}" % BROWN},
        "lbPrice": {"pos": point(104, 16), "size": point(150, 28), "fontsize": "19",
                    "fontcolor": "{194,59,46}", "align": "0"},
        "btnExchange": {"pos": point(CELL_W - 144, 10), "size": point(120, 48), "filename": exchange,
                        "filedown": widgets.button("red", 120, 48, "pressed"),
                        "filelabel": widgets.caption("兑换", "red")},
    })
    lists.values["itemGuide"] = ({
        "pos": point(4, 4), "size": point(lw - 8, GUIDE_H - 8), "filename": goodsart.cell(lw - 8, GUIDE_H - 8, False),
        "rtFirst": {"pos": point(20, 40), "size": point(lw - 48, 28), "fontsize": "20", "color": "{%d,%d,%d}" % INK},
        "rtSecond": {"pos": point(20, 10), "size": point(lw - 48, 26), "fontsize": "16",
                     "color": "{%d,%d,%d}" % BROWN},
    })


def notice(box, w, h):
    bw, bh = 460, 280
    box.value("pos", point(0, 0))
    box.value("size", point(w, h))
    ok = widgets.button("gold", 160, 52)
    buy = widgets.button("jade", 160, 52)
    box.value("wBack", {
        "pos": point((w - bw) / 2, (h - bh) / 2), "size": point(bw, bh), "filename": widgets.panel(bw, bh),
        "imgTitle": {"pos": point((bw - 180) / 2, bh - 24), "size": point(180, 46), "filename": widgets.ribbon(180, 46)},
        "btnClose": {"pos": point(bw - 36, bh - 36), "size": point(44, 44), "filename": widgets.close_button(),
                     "filedown": widgets.close_button("pressed")},
        "rtMsg": {"pos": point(40, 110), "size": point(bw - 80, 100), "fontsize": "20", "color": "{%d,%d,%d}" % INK},
        "lbTips": {"pos": point(40, 82), "size": point(bw - 80, 24), "fontsize": "16",
                   "fontcolor": "{%d,%d,%d}" % BROWN, "align": "1"},
        "btnOk": {"pos": point((bw - 160) / 2, 22), "size": point(160, 52), "filename": ok,
                  "filedown": widgets.button("gold", 160, 52, "pressed"), "filelabel": widgets.caption("确定兑换", "gold")},
        "btnBuy": {"pos": point((bw - 160) / 2, 22), "size": point(160, 52), "filename": buy,
                   "filedown": widgets.button("jade", 160, 52, "pressed"), "filelabel": widgets.caption("去赚礼券", "jade")},
        "strMsg0": "兑换@需要#礼券，确定兑换吗？",
        "strMsg1": "您的礼券只有#，兑换@还差&礼券。",
        "strTips": "兑换的实物奖品请在“我的奖品”中查看",
    })
