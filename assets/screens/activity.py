"""The activity centre: a cream panel with its ribbon, a list of activity cards (picture,
name, time, description and a join button, or a greyed "ended" one) and the stay-tuned
picture when the service lists none.
"""
from config.settings import web
from layout.controls import close_button, image, label, list_view, window
from layout.model import point
from theme import goodsart, shareart, widgets

INK = (16, 36, 43)
BROWN = (90, 45, 8)
PANEL_W = 880
ROW_H = 168
# Filled with the channel code, the game id and the carrier index.
ACTIVITY_LIST = "activity/list?channel=%s&game=%d&carrier=%d"
# Filled with the character id and the login digest; the activity's page follows.
ACTIVITY_PAGE = "activity/page?id=%d&sign=%s&to="


def declare(ui):
    w, h = ui.screen.width, ui.screen.height
    section = ui.section("CommonBox").section("wActivity")
    section.value("pos", point(0, 0))
    section.value("size", point(w, h))
    section.value("xmlurl", web(ACTIVITY_LIST))
    section.value("loginurl", web(ACTIVITY_PAGE))
    ph = min(h - 80, 540)
    back = section.add(window("back", widgets.panel(PANEL_W, ph)))
    top = back.add(window("wintop", widgets.ribbon(220, 46), anchor=("centre", "top"), at=(0, -22)))
    top.add(image("windowName", widgets.title("活动中心")))
    back.add(close_button(at=(-12, -12)))
    cw, ch = PANEL_W - 60, ph - 70
    back.add(window("midBack", goodsart.content_back(cw, ch), anchor=("centre", "bottom"), at=(0, 24)))
    lw, lh = cw - 20, ch - 20
    activities = list_view("list", (lw, lh), ROW_H, [(lw, 1, 1)], anchor=("centre", "bottom"), at=(0, 34))
    activities.values["itemImgName"] = ""
    activities.values["wBar"] = card(lw, False)
    activities.values["wBarHighlight"] = card(lw, True)
    back.add(activities)
    back.add(label("lbhint", (400, 32), font_size=22, colour=BROWN))
    back.add(image("imgStayTuned", shareart.words_picture("精彩活动 敬请期待", 34, "#5a2d08")))


def card(lw, lit):
    cw, chh = lw - 8, ROW_H - 10
    join = widgets.button("red", 130, 52)
    over = widgets.button("slate", 130, 52, "disabled")
    picture_side = chh - 24
    text_x = picture_side + 36
    return {
        "pos": point(4, 5), "size": point(cw, chh), "filename": goodsart.cell(int(cw), int(chh), lit),
        "iconBack": {"pos": point(12, 12), "size": point(picture_side, picture_side),
                     "filename": goodsart.icon_back(int(picture_side)),
                     "imgIcon": {"pos": point(6, 6), "size": point(picture_side - 12, picture_side - 12),
                                 "autosize": "0", "stretch": "1"}},
        "nameBack": {"pos": point(text_x, chh - 46), "size": point(cw - text_x - 170, 34),
                     "lbitemname": {"pos": point(0, 0), "size": point(cw - text_x - 170, 34), "fontsize": "24",
                                    "fontcolor": "{%d,%d,%d}" % INK, "align": "0"}},
        "timeBack": {"pos": point(text_x, chh - 76), "size": point(cw - text_x - 170, 26),
                     "lbTime": {"pos": point(0, 0), "size": point(cw - text_x - 170, 26), "fontsize": "16",
                                "fontcolor": "{194,59,46}", "align": "0"},
                     "lbTimeOver": {"pos": point(0, 0), "size": point(cw - text_x - 170, 26), "fontsize": "16",
                                    "fontcolor": "{120,120,120}", "align": "0"}},
        "lbDetails": {"pos": point(text_x, 14), "size": point(cw - text_x - 170, chh - 96), "fontsize": "18",
                      "color": "{%d,%d,%d}" % BROWN},
        "btnActivity": {"pos": point(cw - 150, (chh - 52) / 2), "size": point(130, 52), "filename": join,
                        "filedown": widgets.button("red", 130, 52, "pressed"),
                        "filelabel": widgets.caption("去参加", "red")},
        "btnActivityOver": {"pos": point(cw - 150, (chh - 52) / 2), "size": point(130, 52), "filename": over,
                            "filelabel": widgets.caption("已结束", "disabled")},
    }
