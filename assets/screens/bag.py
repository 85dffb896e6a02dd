"""The bag: a cream panel listing the player's items in two columns (picture, name, count,
description, use button), with the buy and customer-service buttons; and the received-item
popup: a night banner that slides in with the item, and the keepsake box."""
from layout.controls import button, close_button, image, label, list_view, rich_text, window
from layout.model import TOUCH, point
from theme import goodsart, widgets

PANEL_W = 860
CELL_W, CELL_H = 380, 128
INK = (16, 36, 43)
BROWN = (90, 45, 8)


def declare(ui):
    w, h = ui.screen.width, ui.screen.height
    boxes = ui.section("CommonBox")
    declare_bag(boxes.section("bag"), w, h, ui.dpad)
    declare_popup(boxes.section("WGetTheProps"), w, h)
    for number in goodsart.ITEM_ICONS:
        ui.picture(goodsart.item_icon(number))


def declare_bag(bag, w, h, dpad):
    bag.value("pos", point(0, 0))
    bag.value("size", point(w, h))
    ph = h - 60
    back = bag.add(window("wBack", widgets.panel(PANEL_W, ph)))
    bar = back.add(window("titlebar", widgets.ribbon(200, 46), anchor=("centre", "top"), at=(0, -22)))
    bar.add(image("wndName", widgets.title("背包")))
    back.add(close_button(at=(-12, -12)))
    lw, lh = PANEL_W - 60, ph - 140
    back.add(window("content", goodsart.content_back(lw, lh), anchor=("centre", "top"), at=(0, 44)))
    back.add(list_view("lvItems", (lw - 20, lh - 16), CELL_H, [((lw - 20) / 2, 1, 1), ((lw - 20) / 2, 1, 1)],
                       anchor=("centre", "top"), at=(0, 52), itemImgName=""))
    back.add(button("btnBuy", "gold", (170, 52), "购买道具", anchor=("right", "bottom"), at=(40, 26), only=TOUCH))
    back.add(button("btnTefu", "slate", (170, 52), "联系客服", anchor=("left", "bottom"), at=(40, 26), only=TOUCH))
    bag.value("itemPicfile", "pic/iphone/common/Items/%d.png")
    use = widgets.button("jade", 110, 46)
    plain = goodsart.cell(CELL_W, CELL_H - 8, False)
    bag.value("itemObj", {
        "wBar": {"pos": point(0, 4), "size": point(CELL_W, CELL_H - 8), "filename": plain},
        "wBarHighlight": {"pos": point(0, 4), "size": point(CELL_W, CELL_H - 8),
                          "filename": goodsart.cell(CELL_W, CELL_H - 8, True)},
        "iconImage": {"pos": point(14, 26), "size": point(80, 80)},
        "itemname": {"pos": point(106, 78), "size": point(170, 30), "fontsize": "21", "fontcolor": "{%d,%d,%d}" % INK,
                     "align": "0"},
        "num": {"pos": point(106, 48), "size": point(270, 26), "fontsize": "16", "fontcolor": "{194,59,46}",
                "align": "0"},
        "desc": {"pos": point(106, 14), "size": point(270, 30), "fontsize": "15", "color": "{%d,%d,%d}" % BROWN},
        "btnUse": {"pos": point(CELL_W - 124, 64), "size": point(110, 46), "filename": use,
                   "filedown": widgets.button("jade", 110, 46, "pressed"), "filelabel": widgets.caption("使用", "jade")},
    })


def declare_popup(popup, w, h):
    popup.value("pos", point(0, 0))
    popup.value("size", point(w, h))
    bw, bh = 520, 140
    banner = goodsart.banner(bw, bh)
    popup.value("imgBg", {"pos": point((w - bw) / 2, h / 2 - 40), "size": point(bw, bh), "filename": banner,
                          "autosize": "1"})
    popup.value("imgLinght", {"pos": point(0, 0), "size": point(140, 24), "filename": goodsart.light(),
                              "autosize": "1"})
    got = goodsart.you_got()
    popup.value("imgYouget", {"pos": point((w - got.width) / 2, h / 2 + 90), "size": point(got.width, got.height),
                              "filename": got, "autosize": "1"})
    popup.value("lbName", {"pos": point(190, 62), "size": point(300, 34), "fontsize": "26",
                           "fontcolor": "{240,200,105}", "align": "0"})
    popup.value("lbNumber", {"pos": point(190, 26), "size": point(200, 30), "fontsize": "22",
                             "fontcolor": "{251,245,230}", "align": "0"})
    popup.value("itemPotin", point((w - bw) / 2 + 60, h / 2 - 20))
    pw, ph = 440, 240
    popup.value("wPromptBox", {
        "pos": point((w - pw) / 2, (h - ph) / 2), "size": point(pw, ph), "filename": widgets.panel(pw, ph),
        "wMiddle": {"pos": point(30, 70), "size": point(pw - 60, 90), "filename": goodsart.content_back(pw - 60, 90)},
        "btnCloseBox": {"pos": point(pw - 36, ph - 36), "size": point(44, 44), "filename": widgets.close_button(),
                        "filedown": widgets.close_button("pressed")},
        "imgTitleInBox": {"pos": point((pw - 180) / 2, ph - 24), "size": point(180, 46),
                          "filename": widgets.ribbon(180, 46)},
        "imgValueInBox": {"pos": point((pw - 120) / 2, ph - 18), "size": point(120, 36),
                          "filename": widgets.title("珍藏"), "autosize": "1"},
        "imgIconInBox": {"pos": point((pw - 80) / 2, 170), "size": point(80, 80),
                         "filename": goodsart.item_icon(5), "autosize": "1"},
        "lbNameInBox": {"pos": point(40, 100), "size": point(pw - 80, 30), "fontsize": "20",
                        "fontcolor": "{%d,%d,%d}" % INK, "align": "1"},
    })
