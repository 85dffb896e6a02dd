"""The pay channel chooser: the cream panel with the goods group's name on its ribbon and
one cell per pay channel that sells it (icon, description, price); and the brand prepaid
card's panel, which the chooser shows in place of the channels.

The chooser covers the screen, so a touch beside the panel closes it. The card panel lies
on the chooser itself, in screen points.
"""
from layout.controls import button, close_button, image, label, list_view, rich_text, window
from layout.model import point
from theme import shopart, widgets

PANEL_W, PANEL_H = 800, 340
LIST_W, CELL_W, CELL_H = 744, 186, 176
INK = (16, 36, 43)
PAPER = (251, 245, 230)
# The pay channels of the practice build and their icons.
CHANNEL_ICONS = (("practice", "练", "jade"), ("practicekit", "包", "blue"), ("CMCC", "移", "red"),
                 ("38zeb", "卡", "gold"))


def cell_values():
    """A channel cell, in the cell's points; the chooser centres the parts in wider cells."""
    return {
        "cbChannel": {"pos": point(0, 0), "size": point(CELL_W, CELL_H),
                      "filename": shopart.channel_cell(CELL_W - 8, CELL_H)},
        "icon": {"pos": point((CELL_W - 64) / 2, CELL_H - 78), "size": point(64, 66)},
        "rtDesc": {"pos": point(10, 44), "size": point(CELL_W - 20, 46), "fontsize": "15", "color": "{90,45,8}"},
        "lbPrice": {"pos": point(0, 12), "size": point(CELL_W, 28), "fontsize": "22", "fontcolor": "{194,59,46}",
                    "align": "1"},
    }


def declare(ui):
    w, h = ui.screen.width, ui.screen.height
    boxes = ui.section("CommonBox")
    chooser = boxes.section("WPayChannel")
    chooser.value("pos", point(0, 0))
    chooser.value("size", point(w, h))
    back = chooser.add(window("wBack", widgets.panel(PANEL_W, PANEL_H)))
    ribbon = back.add(window("titleBack", widgets.ribbon(260, 46), anchor=("centre", "top"), at=(0, -22)))
    ribbon.add(label("titleName", (240, 40), font_size=24, colour=PAPER))
    back.add(close_button(at=(-12, -12)))
    holder = back.add(window("wGoodsName", size=(LIST_W, 36), anchor=("centre", "top"), at=(0, 40)))
    holder.add(label("lbGoodsName", (LIST_W, 36), font_size=20, colour=INK))
    columns = [(CELL_W, 1, 1)] * 4
    back.add(list_view("lvCbChannels", (LIST_W, CELL_H + 8), CELL_H + 8, columns, anchor=("centre", "top"),
                       at=(0, 96), itemImgName="", **cell_values()))
    for name, glyph, tone in CHANNEL_ICONS:
        ui.picture(shopart.channel_icon(name, glyph, tone))
    ui.picture(shopart.default_channel_icon())
    declare_card(boxes.section("shop").section("zebCard"))


def declare_card(card):
    panel = card.add(window("wSplitLine", size=(PANEL_W - 60, PANEL_H - 96), at=(0, -28)))
    field_w, field_h = 380, 46
    for index, (frame, edit) in enumerate((("imgInput", "edCardNo"), ("imgInput2", "edCardPswd"))):
        y = 10 + index * (field_h + 16)
        panel.add(window(frame, widgets.edit_frame(), size=(field_w, field_h), anchor=("centre", "top"), at=(0, y)))
        panel.add(label(edit, (field_w - 24, field_h - 8), font_size=20, colour=INK, anchor=("centre", "top"),
                        at=(0, y + 4), align=0))
    panel.add(rich_text("rtCardDesc", (field_w + 60, 30), font_size=16, anchor=("centre", "top"), at=(0, 132)))
    panel.add(button("btnOk", "gold", (170, 50), "确认充值", anchor=("centre", "bottom"), at=(0, 0)))
