"""The lobby's room-type chooser and its room list, after the look's lobby: the night
backdrop, a glass top bar with the four room kinds as tabs, the rooms as tall coloured
cards with their rate and entry limits, and the gold quick-start button at the bottom.

The chooser covers the screen; its pane, tab bar and content panel are read from the
chooser's own section and placed inside the pane, which lies at the screen's origin.
"""
from layout.controls import button, image, seal_button, window
from layout.model import point
from theme import roomart

TOP_BAR = 92
BOTTOM_BAR = 92
TAB_W, TAB_H, TAB_GAP = 178, 56, 14
TABS = (("cbOrdinary", "四人麻将"), ("cbOrdinary2", "二人麻将"), ("cbMatch", "比赛场"), ("cbEntertainment", "娱乐场"))
COLUMNS = 4
COLUMN_W = 218
CARD_W, CARD_H = roomart.CARD_W + 10, roomart.CARD_H + 10
ROW_H = CARD_H + 16
CARD_COUNT = 6
TEXT_LIGHT = (251, 245, 230)
GOLD_TEXT = (240, 200, 105)


def tab_values(index, words, bar_w):
    """A tab inside the tab bar, in the bar's own points."""
    left = (bar_w - (len(TABS) * TAB_W + (len(TABS) - 1) * TAB_GAP)) / 2
    return {"pos": point(left + index * (TAB_W + TAB_GAP), 0), "size": point(TAB_W, TAB_H),
            "upfile": roomart.tab(words, False), "downfile": roomart.tab(words, True)}


def item(x, y, w, h, size, colour, align=1):
    return {"pos": point(x, y), "size": point(w, h), "fontsize": str(size), "color": "{%d,%d,%d}" % colour,
            "align": str(align)}


def room_button():
    """How the room list dresses a card: name, rate and limits in the card's dark band."""
    inner = CARD_W - 30
    return {
        "filename": roomart.default_card(),
        "iconPath": "pic/room/card_%d.png",
        "defIconPath": roomart.default_card(),
        "name": item(15, 76, inner, 36, 30, TEXT_LIGHT),
        "rate": item(15, 48, inner, 26, 19, GOLD_TEXT),
        "limit": item(15, 24, inner, 24, 16, TEXT_LIGHT),
        "time": item(20, CARD_H - 44, 120, 24, 16, TEXT_LIGHT, align=0),
        "ratefont": "rate",
        "ccpHot": point(CARD_W - 58, CARD_H - 60),
        "hotRecommend": roomart.badge("荐", "gold"),
        "hotback": roomart.badge("热", "red"),
        "hotfile": roomart.badge("热", "red"),
        "ccpIcon": point(0, 0),
    }


def declare(ui):
    w, h = ui.screen.width, ui.screen.height
    hall = ui.section("hall")
    for index in range(CARD_COUNT):
        ui.picture(roomart.card(index))
    declare_chooser(hall.section("wChooseRoom"), w, h)
    declare_room_list(hall.section("roomlist"), w, h)


def declare_chooser(chooser, w, h):
    chooser.value("pos", point(0, 0))
    chooser.value("size", point(w, h))
    chooser.add(window("wBack", roomart.backdrop(w, h)))
    chooser.add(window("wContentBack", roomart.glass(w, TOP_BAR, 0, "bar"), anchor=("centre", "top")))
    bar_w = len(TABS) * (TAB_W + TAB_GAP) + 40
    chooser.add(window("wCheckBoxBar", size=(bar_w, TAB_H), anchor=("centre", "top"), at=(40, (TOP_BAR - TAB_H) / 2)))
    for index, (key, words) in enumerate(TABS):
        chooser.value(key, tab_values(index, words, bar_w))
    chooser.add(image("imgGameName", roomart.glass(w, BOTTOM_BAR, 0, "bar"), anchor=("centre", "bottom")))
    chooser.add(button("btnQuickstart", "gold", (224, 56), "快速开始", caption_size=27, anchor=("right", "bottom"),
                       at=(20, (BOTTOM_BAR - 56) / 2)))
    chooser.add(seal_button("btnReturn", "返", "slate", 24, anchor=("left", "top"), at=(18, (TOP_BAR - 58) / 2)))


def declare_room_list(rooms, w, h):
    """The list lies between the two bars, one row of cards high, more rooms scrolling; the
    window reaches up to the list's top only, so the tabs above it stay free to touch."""
    band = h - TOP_BAR - BOTTOM_BAR
    list_h = min(band - 8, ROW_H)
    list_bottom = BOTTOM_BAR + (band - list_h) / 2
    list_w = COLUMNS * COLUMN_W
    rooms.value("pos", point(0, 0))
    rooms.value("size", point(w, list_bottom + list_h))
    columns = [(COLUMN_W, 1, 1)] * COLUMNS
    values = {
        "pos": point((w - list_w) / 2, list_bottom),
        "size": point(list_w, list_h),
        "ItemHeight": str(ROW_H),
        "columns": str(COLUMNS),
        "ScrollBar": {"SCROLLORIENTATION": "0", "SCROLLBARSTYLE": "2", "SCROLLINTERVALMODE": "0"},
        "btnRoom": room_button(),
    }
    for index, (width, horz, vert) in enumerate(columns):
        values[f"column{index}"] = {"Width": str(width), "HorzAlign": str(horz), "VertAlign": str(vert)}
    rooms.value("list", values)
