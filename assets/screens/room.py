"""The room scene, where the player waits to be seated: the lobby's night backdrop, a glass
top bar with the player, the room's name and rate, the waiting table seen from above with
its three empty chairs, the hostess with the tips, the queue scene of two houses and a
runner, and the gold ready button with the room's hint above it.

"roomMatch" is the same scene for match rooms, with the description panel at the right
holding the match caption and its clock.

Some entries are read from one section but drawn inside another window: the table's
chairs sit in the background window, the match caption in the description panel and the
clock in the caption. Those are written in their drawing parent's points.
"""
from layout.controls import image, label, seal_button, window
from layout.model import point
from theme import roomart, widgets

TOP_BAR = 92
TABLE_W, TABLE_H = 320, 230
TABLE_LEFT = 70
SEAT = 76
QUEUE_W, QUEUE_H = 220, 62
ROAD_W, ROAD_H = 460, 110
LOADING_W, LOADING_H = 480, 172
DESC_W = 420
PRIZE_ROW = 26
ROAD_BOTTOM = 118
TEXT_LIGHT = (251, 245, 230)
PANEL_X, PANEL_H = 90, 64
RANK_W, RANK_H = 200, 34
GOLD_TEXT = (240, 200, 105)


def table_values(w, h):
    """The table and its chairs; the chairs are drawn in the background window."""
    band_bottom, band_top = 130, h - TOP_BAR - 16
    y = band_bottom + (band_top - band_bottom - TABLE_H) / 2
    x = TABLE_LEFT
    cx, cy = x + TABLE_W / 2, y + TABLE_H / 2

    def seat(key, sx, sy, tone):
        return {"pos": point(sx - SEAT / 2, sy - SEAT / 2), "size": point(SEAT, SEAT), "autosize": "1",
                "filename": roomart.empty_seat(tone)}

    state = roomart.state_mark()
    return {
        "pos": point(x, y), "size": point(TABLE_W, TABLE_H), "filename": roomart.table_top(TABLE_W, TABLE_H),
        "nextp": seat("nextp", x + TABLE_W + 4, cy, "blue"),
        "frontp": seat("frontp", cx, y + TABLE_H + 4, "red"),
        "towordsp": seat("towordsp", x - 4, cy, "plum"),
        "imgstate": {"pos": point(cx - state.width / 2, cy - 70), "size": point(state.width, state.height),
                     "autosize": "1", "filename": state},
    }


def player_panel():
    panel = window("wPlayerPanel", size=(300, PANEL_H), anchor=("left", "top"), at=(PANEL_X, (TOP_BAR - PANEL_H) / 2))
    panel.add(image("imgHead", widgets.avatar("jade", False), anchor=("left", "centre")))
    panel.add(label("lbNickName", (220, 28), font_size=21, colour=TEXT_LIGHT, align=0, anchor=("left", "top"),
                    at=(70, 2)))
    panel.add(image("imgMoney", widgets.coin(), anchor=("left", "bottom"), at=(70, 6)))
    panel.add(label("lbMoney", (200, 26), font_size=18, colour=GOLD_TEXT, align=0, anchor=("left", "bottom"),
                    at=(98, 4)))
    return panel


def queue_box():
    up = roomart.queue_button("准备", "gold", QUEUE_W, QUEUE_H)
    down = roomart.queue_button("取消准备", "slate", QUEUE_W, QUEUE_H)
    return window("chkQueue", size=(QUEUE_W, QUEUE_H), anchor=("centre", "bottom"), at=(0, 22), upfile=up, downfile=down)


def declare(ui):
    for name in ("room", "roomMatch"):
        declare_room(ui.section(name), ui.screen.width, ui.screen.height, name == "roomMatch")


def declare_room(room, w, h, match):
    room.value("isFitScreen", "1")
    room.value("boHideWaitHint", "0")
    room.add(window("back", roomart.backdrop(w, h)))
    room.add(window("desk", roomart.glass(w, TOP_BAR, 0, "bar"), anchor=("centre", "top")))
    room.value("mjtable", table_values(w, h))
    room.add(player_panel())
    # The match rank sits at the bar's right end; it is read into the player panel, in the panel's points.
    badge = roomart.glass(RANK_W, RANK_H, 14, "rank")
    room.value("imgRank", {"pos": point(w - 30 - RANK_W - PANEL_X, (PANEL_H - RANK_H) / 2),
                           "size": point(RANK_W, RANK_H), "filename": badge,
                           "lbRank": {"pos": point(0, 0), "size": point(RANK_W, RANK_H)}})
    room.value("lbRank", {"pos": point(0, 0), "size": point(RANK_W, RANK_H), "fontsize": "18",
                          "fontcolor": "{%d,%d,%d}" % GOLD_TEXT, "align": "1"})
    room.add(seal_button("btnReturn", "返", "slate", 24, anchor=("left", "top"), at=(18, (TOP_BAR - 58) / 2)))
    # The plaque behind the room's name and rate; a match room's description panel takes its place.
    room.add(window("wtop", roomart.glass(300, 78, 16, "plaque"), anchor=("centre", "top"), at=(80, 7)))
    room.add(label("lbRoomName", (280, 34), font_size=26, colour=GOLD_TEXT, anchor=("centre", "top"), at=(80, 14)))
    room.add(label("lbRoomRate", (280, 26), font_size=18, colour=TEXT_LIGHT, anchor=("centre", "top"), at=(80, 54)))
    # A match room shows its description panel in the same place instead.
    loading_back = None if match else roomart.side_panel(LOADING_W, LOADING_H)
    loading = room.add(window("wLoadingBack", loading_back, size=(LOADING_W, LOADING_H), anchor=("right", "top"),
                              at=(30, TOP_BAR + 18)))
    loading.add(image("imgLoadingGirl", roomart.loading_figure(), anchor=("left", "centre"), at=(8, 0)))
    room.add(label("lbTips", (300, 40), font_size=18, colour=TEXT_LIGHT, anchor=("right", "top"),
                   at=(40, TOP_BAR + 18 + (LOADING_H - 40) / 2)))
    room.add(window("wRoomAnimation", size=(ROAD_W, ROAD_H), anchor=("right", "bottom"), at=(40, ROAD_BOTTOM),
                    **queue_scene()))
    room.add(queue_box())
    room.add(label("lbRoomHint", (640, 30), font_size=20, colour=TEXT_LIGHT, anchor=("centre", "bottom"), at=(0, 90)))
    room.add(image("ccpQueueRoom", roomart.queue_button("准备", "gold", QUEUE_W, QUEUE_H), anchor=("centre", "bottom"),
                   at=(0, 22)))
    room.add(image("ccpHintRoom", widgets.separator(2), anchor=("centre", "bottom"), at=(-320, 90)))
    # The description panel reaches down to just above the queue scene.
    desc_h = h - TOP_BAR - 18 - (ROAD_BOTTOM + ROAD_H) - 12
    room.add(window("imgDesc", size=(DESC_W, desc_h), anchor=("right", "top"), at=(30, TOP_BAR + 18),
                    **desc_parts(desc_h)))
    room.value("lbMatchState", {"pos": point(24, desc_h - 110), "size": point(DESC_W - 48, 30), "fontsize": "20",
                                "fontcolor": "{%d,%d,%d}" % TEXT_LIGHT, "align": "0"})
    room.value("lbMatchDownTime", {"pos": point(150, 0), "size": point(DESC_W - 200, 30), "fontsize": "22",
                                   "fontcolor": "{%d,%d,%d}" % GOLD_TEXT, "align": "0"})
    # The room name's place beside the description panel: the label's left end, so that its text stays
    # centred where the name otherwise stands.
    room.add(image("ccpRoomName", widgets.separator(2), anchor=("centre", "top"), at=(80 - 140 + 1, 48)))
    room.add(image("ccpTips", widgets.separator(2), anchor=("right", "top"), at=(40, TOP_BAR + 18 + LOADING_H / 2)))


def placed(picture, x=0, y=0):
    return {"pos": point(x, y), "size": point(picture.width, picture.height), "autosize": "1", "filename": picture}


def desc_parts(desc_h):
    """The description panel reads its parts from its own section, in its own points."""
    title = roomart.prize_title()
    list_top = desc_h - 120
    list_h = max(1, int((list_top - 16) // PRIZE_ROW)) * PRIZE_ROW
    return {"bg": placed(roomart.side_panel(DESC_W, desc_h)),
            "box9right": {"pos": point(0, 0), "size": point(DESC_W, desc_h)},
            "imgArticle": placed(title, (DESC_W - title.width) / 2, desc_h - title.height - 14),
            # The prize lines, one a row, under the match caption: whole rows only, so that
            # no line is cut at the panel's foot.
            "listJL": {"pos": point(16, list_top - list_h), "size": point(DESC_W - 32, list_h),
                       "ItemHeight": str(PRIZE_ROW), "columns": "1", "fontsize": "18",
                       "column0": {"Width": str(DESC_W - 32), "HorzAlign": "0", "VertAlign": "1"}}}


def queue_scene():
    """The queue scene's road, houses and runner, in the scene's own points."""
    road = roomart.road(ROAD_W, ROAD_H)
    values = {"imgbg": {"pos": point(0, 0), "size": point(ROAD_W, ROAD_H), "autosize": "1", "filename": road}}
    lit, dark = roomart.house(True), roomart.house(False)
    for key, picture in (("imghouse1", lit), ("imghouse2", dark)):
        values[key] = {"pos": point(ROAD_W - lit.width - 14, 12), "size": point(lit.width, lit.height),
                       "autosize": "1", "filename": picture}
    values["animationSize"] = point(roomart.RUNNER_W, roomart.RUNNER_H)
    values["imgrun"] = {"pos": point(40, 12 + roomart.RUNNER_H / 2), "filename": roomart.runner()}
    return values
