"""The table's quick phrases ("CommonBox"/"emotion"), gift list ("CommonBox"/"WGameGift")
and jackpot panel ("CommonBox"/"WJackPot").

The phrase panel opens above the emotion seal at the bottom left; the jackpot plate sits
under the table line at the top right, with its info card below it.
"""
from layout.controls import check_box, image, label, list_view, rich_text, seal_button, window
from layout.model import Control, point
from theme import claimart, widgets

BL = ("left", "bottom")
TL = ("left", "top")
PANEL = (380, 300)
TAB = (82, 40)
EMOTION_AT = (170, 100)
ROW = (340, 64)
CLASSES = ("问候", "催促", "夸奖", "调侃")
GIFT_ITEM = (84, 100)
GIFT_STRIP = (500, 120)
POT = (230, 48)
POT_TOP = 98
# The auto-bet switch stands right of the plate, the two a little right of the
# middle: clear of the table line, the left seat's discards, the top seat's
# discards, the bonus pool and the control panel.
SWITCH_WIDTH = 126
POT_SHIFT = -25
INFO = (430, 130)


def _labelled_box(key, words, at, anchor):
    """A check box with its caption to its right."""
    box = check_box(key, words, anchor=anchor, at=at)
    caption = widgets.caption(words, "slate", 18)
    side = box.size[0]
    box.values["posUpLabel"] = box.values["posDownLabel"] = point(side + 6, (side - caption.height) / 2)
    return box


def _class_tab(key, words, at):
    """A class of phrases: a tab that stays down while its list shows."""
    w, h = TAB
    off, on = widgets.caption(words, "slate", 18), widgets.caption(words, "gold", 18)
    spot = point((w - off.width) / 2, (h - off.height) / 2)
    values = {"upfile": widgets.tab(w, h, False), "downfile": widgets.tab(w, h, True), "fileUplabel": off,
              "fileDownlabel": on, "posUpLabel": spot, "posDownLabel": spot}
    return Control(key, TAB, at, TL, values)


def _emotion(box, height):
    emotion = box.section("emotion")
    # The panel opens above the emotion seal, right of the left seats' faces.
    emotion.value("pos", point(*EMOTION_AT))
    emotion.value("size", point(*PANEL))
    back = emotion.add(window("wBack", widgets.panel(*PANEL), anchor=BL, at=(0, 0)))
    for index, words in enumerate(CLASSES):
        back.add(_class_tab(f"chkClass{index}", words, at=(20 + index * 86, 20)))
    # The phrases' rows are 301 wide: the list is centred on them.
    back.add(list_view("list", (320, PANEL[1] - 92), ROW[1], [(ROW[0], 0, 1)], anchor=TL, at=(38, 76)))
    emotion.value("itemBack", claimart.phrase_row(100, 100).path)
    emotion.value("boSetItemColor", "1")
    emotion.value("itemColor", "{16,36,43}")
    emotion.value("itemBar", {"pos": point(0, 0), "size": point(*ROW)})
    emotion.value("label", {"pos": point(16, 12), "size": point(280, 36), "fontsize": "20"})
    emotion.value("itemLine", {"pos": point(0, 0), "size": point(300, 2), "filename": claimart.phrase_line(300)})
    return [claimart.phrase_row(100, 100), claimart.phrase_line(300)]


def _gifts(box):
    gift = box.section("WGameGift")
    gift.value("pos", point(20, 20))
    gift.value("size", point(*GIFT_STRIP))
    # The strip's parts are placed inside the gift window, which sits inside the info pop-up.
    strip = gift.add(window("wGiftStrip", size=GIFT_STRIP, anchor=BL, at=(20, 20)))
    # A sideways list: each of its items is one gift, side by side, so an
    # item has one cell (with more, a row's gifts would share one place). A
    # sideways list's column runs across it: the cell spans the list's height.
    strip.add(list_view("listGift", (420, GIFT_ITEM[1]), GIFT_ITEM[0], [(GIFT_ITEM[1], 1, 1)], horizontal=True,
                        anchor=BL, at=(40, 10)))
    strip.add(seal_button("btnPrev", "‹", "slate", r=16, anchor=BL, at=(0, 42)))
    strip.add(seal_button("btnNext", "›", "slate", r=16, anchor=("right", "bottom"), at=(0, 42)))
    gift.value("itemGift", {"pos": point(0, 0), "size": point(*GIFT_ITEM),
                            "imgIcon": {"pos": point(14, 38), "size": point(56, 56)},
                            "imgGold": {"pos": point(8, 8), "size": point(24, 24), "filename": claimart.coin()},
                            "lbPrice": {"pos": point(34, 6), "size": point(48, 28), "fontsize": "16",
                                        "fontcolor": "{240,200,105}", "align": "0"}})
    gift.value("strIconPath", "pic/gift/%s.png")
    notice = gift.section("WGameGiftNotice")
    notice.value("pos", point(0, 0))
    notice.value("size", point(10, 10))
    return claimart.all_gift_icons() + [claimart.coin()]


def jackpot_left():
    """x of the jackpot plate's left edge."""
    return 960 / 2 - POT[0] / 2 + POT_SHIFT


def _jackpot(box, height):
    pot = box.section("WJackPot")
    plate = claimart.pool_plate(*POT)
    # Under the table line, in the middle (the table's own bonus pool holds the top
    # left); the plate is the panel's own picture and its parts are placed inside it.
    x, y = jackpot_left(), height - POT_TOP - POT[1]
    pot.value("pos", point(x, y))
    pot.value("size", point(*POT))
    pot.value("filename", plate)
    area = pot.add(window("wPot", size=POT, anchor=("centre", "top"), at=(POT_SHIFT, POT_TOP)))
    area.add(label("lbTotalGold", (96, 32), font_size=20, colour=(255, 236, 170), align=1, anchor=("left", "centre"),
                   at=(46, 2)))
    # The bet mark: a gold "注" while this hand carries a bet, grey when it does not.
    bet_on, bet_off = widgets.seal("注", "gold", 14), widgets.seal("注", "gold", 14, "disabled")
    area.add(Control("btnBet", (bet_on.width, bet_on.height), (46, 2), ("right", "centre"),
                     {"upfile": bet_on, "downfile": bet_off}))
    area.add(seal_button("btnInfo", "奖", "gold", r=16, anchor=("right", "centre"), at=(4, 2)))
    area.add(_labelled_box("chAutoBet", "自动下注", at=(POT[0] + 8, 8), anchor=("left", "bottom")))
    info = area.add(window("infoBack", size=INFO, anchor=("left", "bottom"), at=(0, -INFO[1] - 8)))
    info.add(window("wInfoBack", claimart.glass(*INFO).picture, anchor=BL, at=(0, 0)))
    info.add(label("lbHint", (INFO[0] - 40, 32), font_size=18, colour=(251, 245, 230), align=0, anchor=TL,
                   at=(20, 16)))
    info.add(rich_text("lbWinMsg", (INFO[0] - 40, 60), font_size=18, colour=(240, 200, 105), anchor=TL, at=(20, 56)))
    return [plate]


def declare(ui):
    box = ui.section("CommonBox")
    pictures = _emotion(box, ui.screen.height) + _gifts(box) + _jackpot(box, ui.screen.height)
    for picture in pictures:
        ui.picture(picture)
