"""The lobby's room-type chooser and its room list, after the look's lobby: the night
backdrop, a glass top bar with the four room kinds as tabs, the rooms as tall coloured
cards with their rate and entry limits, and the gold quick-start button at the bottom.

The chooser covers the screen; its pane, tab bar and content panel are read from the
chooser's own section and placed inside the pane, which lies at the screen's origin.
"""
from anim.keyframes import Animation, Key, Movement
from layout.controls import button, image, seal_button, window
from layout.model import point
from theme import palette as p
from theme import roomart, widgets
from theme.picture import Picture
from theme.svg import rect

TOP_BAR = 92
BOTTOM_BAR = 92
TAB_W, TAB_H, TAB_GAP = 178, 56, 14
TABS = (("cbOrdinary", "四人麻将"), ("cbOrdinary2", "二人麻将"), ("cbMatch", "比赛场"), ("cbEntertainment", "娱乐场"))
SHOWN_ROOMS = 4
COLUMN_W = 218
CARD_W, CARD_H = roomart.CARD_W + 10, roomart.CARD_H + 10
ROW_H = CARD_H + 16
CARD_COUNT = 6
TEXT_LIGHT = (251, 245, 230)
GOLD_TEXT = (240, 200, 105)
SIDE_W, SIDE_H = 40, 150
ARROW_R = 15
QUICK = (224, 56)


def focus_rim():
    """A gold rim around a room card, for the D-pad's focus."""
    w, h = CARD_W + 14, CARD_H + 14
    body = rect(4, 4, w - 8, h - 8, "none", 22, f'stroke="{p.GOLD}" stroke-width="5" filter="url(#soft)"')
    body += rect(6, 6, w - 12, h - 12, "none", 21, 'stroke="#fff3c4" stroke-width="2"')
    return Picture(f"{roomart.ROOM}/focus_rim_{w}x{h}.png", w, h, body)


def room_focus():
    """The focused room card's rim breathes."""
    play = Movement("breathe", 1400, loop=True, tracks={
        "rim": [Key(0, opacity=120), Key(700, scale=1.02, opacity=255, ease="sineInOut"),
                Key(1400, opacity=120, ease="sineInOut")]})
    return Animation("roomFocus", (CARD_W + 14, CARD_H + 14), {"rim": focus_rim()}, [play])


ANIMATIONS = (room_focus,)


def anim(name, pos):
    return {"name": name, "csbFile": f"pic/anim/{name}.anim", "pos": point(*pos)}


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
        "imgRate": item(26, 50, 22, 22, 19, GOLD_TEXT),
        "sImgRateFilename": roomart.rate_coin(),
        "limit": item(15, 24, inner, 24, 16, TEXT_LIGHT),
        "time": item(20, CARD_H - 44, 120, 24, 16, TEXT_LIGHT, align=0),
        "ratefont": "rate",
        "ccpHot": point(CARD_W - 58, CARD_H - 60),
        "hotRecommend": roomart.badge("荐", "gold"),
        "hotback": roomart.badge("热", "red"),
        "hotfile": roomart.badge("热", "red"),
        "ccpIcon": point(0, 0),
        "roomFlagPath": "pic/room/flag_%d.png",
        "ccpRoomFlag": point(14, CARD_H - 128),
    }


def declare(ui):
    w, h = ui.screen.width, ui.screen.height
    hall = ui.section("hall")
    for index in range(CARD_COUNT):
        ui.picture(roomart.card(index))
    for index in roomart.FLAGS:
        ui.picture(roomart.flag(index))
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
    chooser.add(button("btnQuickstart", "gold", QUICK, "快速开始", caption_size=27, anchor=("right", "bottom"),
                       at=(20, (BOTTOM_BAR - QUICK[1]) / 2)))
    chooser.value("aniQuickstart", anim("hallQuickTwinkle", (QUICK[0] / 2, QUICK[1] / 2)))
    chooser.add(seal_button("btnReturn", "返", "slate", 24, anchor=("left", "top"), at=(18, (TOP_BAR - 58) / 2)))
    # The scroll arrows stand at both ends of the strip of rooms, which lies centred
    # between the bars; each arrow sits in the middle of its glass picture.
    side = roomart.glass(SIDE_W, SIDE_H, 12, "side")
    chooser.add(image("imgListLeft", side, anchor=("left", "centre"), at=(2, 0)))
    chooser.add(image("mgListright", side, anchor=("right", "centre"), at=(2, 0)))
    for key, glyph in (("btnGoLeft", "◀"), ("btnGoRight", "▶")):
        normal = widgets.seal(glyph, "slate", ARROW_R)
        chooser.value(key, {"pos": point((SIDE_W - normal.width) / 2, (SIDE_H - normal.height) / 2),
                            "size": point(normal.width, normal.height), "filename": normal,
                            "filedown": widgets.seal(glyph, "slate", ARROW_R, "pressed")})


def declare_room_list(rooms, w, h):
    """The list lies between the two bars, a strip of cards one high that scrolls sideways
    (by a finger or the chooser's arrows); the window reaches up to the list's top only, so
    the tabs above it stay free to touch."""
    band = h - TOP_BAR - BOTTOM_BAR
    list_h = min(band - 8, ROW_H)
    list_bottom = BOTTOM_BAR + (band - list_h) / 2
    list_w = SHOWN_ROOMS * COLUMN_W
    rooms.value("pos", point(0, 0))
    rooms.value("size", point(w, list_bottom + list_h))
    # Each room is one item of the strip; across a sideways list a column's width is
    # its height, so the one column is as high as the strip and centres the card.
    columns = [(list_h, 1, 1)]
    values = {
        "pos": point((w - list_w) / 2, list_bottom),
        "size": point(list_w, list_h),
        "ItemHeight": str(COLUMN_W),
        "columns": str(len(columns)),
        "ScrollBar": {"SCROLLORIENTATION": "1", "SCROLLBARSTYLE": "2", "SCROLLINTERVALMODE": "0"},
        "btnRoom": room_button(),
    }
    for index, (width, horz, vert) in enumerate(columns):
        values[f"column{index}"] = {"Width": str(width), "HorzAlign": str(horz), "VertAlign": str(vert)}
    rooms.value("list", values)
    rooms.value("aniRoom", anim("roomFocus", (CARD_W / 2, CARD_H / 2)))
