"""The more-games window: a veil over the lobby with the cream panel, its ribbon title and
close seal, and the service's other games in two columns of dark cards, each with its
icon, name, description, package size, reward hint and a download or open button.

The cards are built by the code from the list's nested "wBar" dictionary; the icons come
from the configuration's icon folder, shipped here.
"""
from config.settings import web
from layout.controls import close_button, image, window
from layout.model import Control, point
from screens import hallart
from theme import palette as p
from theme import widgets
from theme.picture import Picture
from theme.svg import disc, path, rect, text

ICON_FOLDER = "pic/othergame/"
PANEL_W, PANEL_H = 780, 400
LIST_W, LIST_H = 720, 300
COLUMNS, ROW_H = 2, 116
CELL_W, CELL_H = 350, 108
ICON = 76
TEXT_LIGHT = (251, 245, 230)
TEXT_GOLD = (240, 200, 105)
TEXT_SOFT = (190, 214, 210)
# Filled with the signed fields and their digest.
LOAD_GIFT = "moregames/gift?fields=%s&auth=%s"
# The games the practice service lists: picture file, tone, glyph.
ICONS = (("ddz.png", "red", "斗"), ("xq.png", "jade", "弈"), ("by.png", "blue", "渔"), ("wq.png", "plum", "棋"))


def nested(pos, size, **values):
    return {"pos": point(*pos), "size": point(*size), **values}


def text_values(pos, size, font_size, colour, align=0):
    return nested(pos, size, fontsize=str(font_size), fontcolor="{%d,%d,%d}" % colour, align=str(align))


def cell_back(w=CELL_W, h=CELL_H):
    body = rect(1, 1, w - 2, h - 2, "#0c2f38", 14, f'fill-opacity=".96" stroke="{p.GOLD}" stroke-opacity=".45"')
    return Picture(f"pic/othergame/cell_{w}x{h}.png", w, h, body)


def icon(file, tone, glyph, side=ICON):
    body = (rect(2, 2, side - 4, side - 4, f"url(#{tone})", 18, f'stroke="{p.GOLD}" stroke-width="2"')
            + disc(side / 2, side / 2, side * .32, p.PAPER, 'opacity=".15"')
            + text(side / 2, side / 2, glyph, side * .48, p.PAPER, p.BRUSH, weight=700))
    return Picture(ICON_FOLDER + file, side, side, body)


def default_icon(side=ICON):
    body = (rect(2, 2, side - 4, side - 4, "url(#slate)", 18, f'stroke="{p.GOLD}" stroke-width="2"')
            + path(f"M{side * .3} {side * .62}L{side / 2} {side * .34}L{side * .7} {side * .62}Z", p.GOLD))
    return Picture(ICON_FOLDER + "default.png", side, side, body)


def recommend_badge(w=44, h=24):
    body = rect(1, 1, w - 2, h - 2, "url(#red)", h / 2 - 1, f'stroke="{p.GOLD}"') + text(w / 2, h / 2, "推荐", 14,
                                                                                              p.PAPER, weight=700)
    return Picture(ICON_FOLDER + "recommend.png", w, h, body)


def small_button(tone, words):
    w, h = 92, 44
    return {"filename": widgets.button(tone, w, h), "filedown": widgets.button(tone, w, h, "pressed"),
            "filelabel": widgets.caption(words, tone, 20)}


def bar_values():
    x = 16 + ICON + 14
    return nested((0, 0), (CELL_W, CELL_H), filename=cell_back(),
                  icon=nested((16, (CELL_H - ICON) / 2), (ICON, ICON)),
                  recommend=nested((6, CELL_H - 30), (44, 24)),
                  name=text_values((x, 66), (150, 30), 20, TEXT_LIGHT),
                  desc=nested((x, 28), (136, 38), fontsize="15", color="{%d,%d,%d}" % TEXT_SOFT, textWidth="136"),
                  lbPackegeSize=text_values((x, 6), (110, 24), 14, TEXT_SOFT),
                  btnDownload=nested((CELL_W - 104, 54), (92, 44), **small_button("jade", "下载")),
                  btnOpen=nested((CELL_W - 104, 54), (92, 44), **small_button("gold", "打开")),
                  lbDownloadHint=text_values((CELL_W - 138, 16), (132, 24), 14, TEXT_GOLD, 1))


def declare(ui):
    w, h = ui.screen.width, ui.screen.height
    games = ui.section("hall").section("gamelist")
    games.value("pos", point(0, 0))
    games.value("size", point(w, h))
    games.value("gameConfigUrl", web("moregames/details"))
    games.value("loadGiftUrl", web(LOAD_GIFT))
    games.value("icon", {"size": point(ICON, ICON), "pos": point(16, (CELL_H - ICON) / 2)})
    back = games.add(window("wBack", hallart.dim(), size=(w, h), anchor=("left", "bottom")))
    back.add(window("content", widgets.panel(PANEL_W, PANEL_H)))
    back.add(image("imgTitle", widgets.ribbon_title("更多游戏", 220, 48, 28), at=(0, PANEL_H / 2 - 6)))
    back.add(close_button("btnClose", anchor=("centre", "centre"), at=(PANEL_W / 2 - 14, PANEL_H / 2 - 16)))
    values = {"ItemHeight": str(ROW_H), "columns": str(COLUMNS),
              "ScrollBar": {"SCROLLORIENTATION": "0", "SCROLLBARSTYLE": "2", "SCROLLINTERVALMODE": "0"},
              "wBar": bar_values()}
    for index in range(COLUMNS):
        values[f"column{index}"] = {"Width": str(LIST_W // COLUMNS), "HorzAlign": "1", "VertAlign": "1"}
    back.add(Control("list", (LIST_W, LIST_H), (0, -14), ("centre", "centre"), values))
    for file, tone, glyph in ICONS:
        ui.picture(icon(file, tone, glyph))
    ui.picture(default_icon())
    ui.picture(recommend_badge())
