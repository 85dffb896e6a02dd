"""The casino list under the chooser's casino tab: the service's entries as cards in the
room list's grid, each named in its dark band, with the hot and recommended badges.

The entry pictures come from the service; the list reads its address from "xmlurl".
"""
from config.settings import web
from layout.model import point
from screens import chooseroom
from theme import roomart

TEXT_LIGHT = (251, 245, 230)


def name_setup():
    """The entry's name in the card's top band (a room card keeps its own name below)."""
    return {"pos": point(15, chooseroom.CARD_H - 58), "size": point(chooseroom.CARD_W - 20, 40), "fontsize": "26",
            "color": "{%d,%d,%d}" % TEXT_LIGHT, "align": "1"}


def declare(ui):
    w, h = ui.screen.width, ui.screen.height
    casino = ui.section("hall").section("entertainmentlist")
    band = h - chooseroom.TOP_BAR - chooseroom.BOTTOM_BAR
    list_h = min(band - 8, chooseroom.ROW_H)
    list_bottom = chooseroom.BOTTOM_BAR + (band - list_h) / 2
    list_w = chooseroom.SHOWN_ROOMS * chooseroom.COLUMN_W
    casino.value("pos", point(0, 0))
    casino.value("size", point(w, list_bottom + list_h))
    casino.value("xmlurl", web("casino/list"))
    # A strip of cards one high that scrolls sideways, as the room list: each entry
    # is one item, and across a sideways list the one column is as high as the strip.
    values = {
        "pos": point((w - list_w) / 2, list_bottom),
        "size": point(list_w, list_h),
        "ItemHeight": str(chooseroom.COLUMN_W),
        "columns": "1",
        "ScrollBar": {"SCROLLORIENTATION": "1", "SCROLLBARSTYLE": "2", "SCROLLINTERVALMODE": "0"},
        "btnCasino": {
            "name": name_setup(),
            "hotback": roomart.badge("热", "red"),
            "hotRecommend": roomart.badge("荐", "gold"),
            # The badges sit on the top-left corner, clear of the name.
            "ccpHot": point(-6, chooseroom.CARD_H - 46),
        },
        "column0": {"Width": str(int(list_h)), "HorzAlign": "1", "VertAlign": "1"},
    }
    casino.value("list", values)
