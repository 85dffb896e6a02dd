"""The prize exchange: love points for prizes, drawn inside the shop centre's content window
(the centre draws the title and the close button). The balance, three tabs (exchange, my
prizes, guide), the prize grid and the guide list, the service line, and the confirmation
box and the delivery form drawn above it all.
"""
from config.settings import web
from layout.controls import image, label, list_view, rich_text, window
from layout.model import Control, point
from screens import shopcentre
from theme import goodsart, roomart, shopart, widgets

TAB_W, TAB_H = 130, 44
TABS = (("cbExchange", "兑换奖品"), ("cbMyPrize", "我的奖品"), ("cbExchangeGuide", "如何获得"))
TOP = 60  # the tabs and the balance
FOOTER = 36  # the service line
CELL_H = 132
GUIDE_H = 84
INK = (16, 36, 43)
BROWN = (90, 45, 8)
PAPER = (251, 245, 230)
# Filled with the character id, the digest of the login and the page to go to.
PRIZE_PAGE = "prizes?chr=%d&sign=%s&to=%s"


def declare(ui):
    h = ui.screen.height
    cw, ch = shopcentre.content_size(h)
    box = (cw, ch)
    section = ui.section("CommonBox").section("exchange")
    section.value("pos", point(0, 0))
    section.value("size", point(cw, ch))
    back = section.add(window("wBack", size=box, anchor=("left", "bottom")))
    plate = (240, 42)
    frame = section.add(window("wExchangNumFrame", goodsart.balance_plate(*plate),
                               **shopcentre.inside_content(h, plate, ("right", "top"), (20, 10))))
    frame.add(image("imgCoupon", goodsart.coin("券", "red"), anchor=("left", "centre"), at=(8, 0)))
    frame.add(label("lbCoupon", (180, 30), font_size=20, colour=(240, 200, 105), align=0, anchor=("left", "centre"),
                    at=(48, 0)))
    for index, (key, words) in enumerate(TABS):
        back.add(Control(key, (TAB_W, TAB_H), (16 + index * (TAB_W + 10), 10), ("left", "top"),
                         {"upfile": roomart.tab(words, False, TAB_W, TAB_H),
                          "downfile": roomart.tab(words, True, TAB_W, TAB_H)}))
    lw, lh = cw - 32, ch - TOP - FOOTER
    # The cells lie on the centre's own dark content, as the money shop's cards do.
    lists = back.add(window("wListBack", size=(lw, lh), anchor=("centre", "top"), at=(0, TOP)))
    cell_w = (lw - 20) / 2
    lists.add(list_view("listExchange", (lw - 20, lh - 12), CELL_H, [(cell_w, 1, 1), (cell_w, 1, 1)]))
    lists.add(list_view("listGuide", (lw - 20, lh - 12), GUIDE_H, [(lw - 20, 1, 1)]))
    cells(lists, lw - 20, cell_w)
    tel = goodsart.coin("☎", "jade", 28)
    section.add(image("imgTel", tel, **shopcentre.inside_content(h, (tel.width, tel.height), ("left", "bottom"), (24, 4))))
    section.add(rich_text("rtService", (600, 26), font_size=16, colour=PAPER,
                          **shopcentre.inside_content(h, (600, 26), ("left", "bottom"), (60, 5))))
    section.value("strIconPath", "pic/goods/%d.png")
    section.value("Url", web(PRIZE_PAGE))
    section.value("tourl", "mine")
    notice(section.section("WExchangeNotice"), cw, ch)
    order_form(section.section("wOrder"), cw, ch)


def cells(lists, lw, cell_w):
    plain = goodsart.cell(cell_w - 8, CELL_H - 8, False)
    exchange = widgets.button("red", 120, 44)
    lists.values["itemExchange"] = ({
        "pos": point(4, 4), "size": point(cell_w - 8, CELL_H - 8), "filename": plain,
        "imgIcon": {"pos": point(14, 22), "size": point(80, 80)},
        "lbName": {"pos": point(104, 86), "size": point(cell_w - 120, 30), "fontsize": "21", "fontcolor": "{%d,%d,%d}" % INK,
                   "align": "0"},
        "lbConstDescrible": {"pos": point(104, 58), "size": point(60, 24), "fontsize": "16",
                             "fontcolor": "{%d,%d,%d}" % BROWN, "align": "0", "caption": "简介:"},
        "rtDescrible": {"pos": point(154, 58), "size": point(cell_w - 170, 24), "fontsize": "16",
                        "color": "{%d,%d,%d}" % BROWN},
        "lbPrice": {"pos": point(104, 16), "size": point(150, 28), "fontsize": "19",
                    "fontcolor": "{194,59,46}", "align": "0"},
        "btnExchange": {"pos": point(cell_w - 144, 8), "size": point(120, 44), "filename": exchange,
                        "filedown": widgets.button("red", 120, 44, "pressed"),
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
        "imgTitle": {"pos": point((bw - 180) / 2, bh - 24), "size": point(180, 46), "filename": widgets.ribbon_title("兑换确认", 180, 46)},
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


def order_form(form, w, h):
    """The delivery form of a prize order: name, phone and address over their frames."""
    bw, bh = 540, 300
    field_x, field_w, field_h, row = 120, 360, 40, 50
    form.value("pos", point(0, 0))
    form.value("size", point(w, h))
    frames = shopart.field_form(("姓名", "手机", "地址"), field_x, field_w, field_h, row, last_w=field_w)
    form_x, form_y = 30, 86
    fields = {}
    for index, key in enumerate(("edName", "edPhone", "edAddress")):
        y = form_y + (2 - index) * row + (row - field_h)
        fields[key] = {"pos": point(form_x + field_x + 10, y + 2), "size": point(field_w - 20, field_h - 8),
                       "fontsize": "20", "fontcolor": "{%d,%d,%d}" % INK}
    ok = widgets.button("gold", 170, 50)
    form.value("wBack", {
        "pos": point((w - bw) / 2, (h - bh) / 2), "size": point(bw, bh), "filename": widgets.panel(bw, bh),
        "imgTitle": {"pos": point((bw - 200) / 2, bh - 24), "size": point(200, 46), "filename": widgets.ribbon_title("收货信息", 200, 46)},
        "lbPrize": {"pos": point(30, bh - 64), "size": point(bw - 60, 28), "fontsize": "20",
                    "fontcolor": "{%d,%d,%d}" % INK, "align": "1"},
        "imgForm": {"pos": point(form_x, form_y), "size": point(frames.width, frames.height), "filename": frames},
        **fields,
        "lbHint": {"pos": point(30, 62), "size": point(bw - 60, 22), "fontsize": "16", "fontcolor": "{194,59,46}",
                   "align": "1"},
        "btnOk": {"pos": point((bw - 170) / 2, 10), "size": point(170, 50), "filename": ok,
                  "filedown": widgets.button("gold", 170, 50, "pressed"), "filelabel": widgets.caption("提交订单", "gold")},
        "btnClose": {"pos": point(bw - 36, bh - 36), "size": point(44, 44), "filename": widgets.close_button(),
                     "filedown": widgets.close_button("pressed")},
    })
