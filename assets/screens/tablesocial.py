"""The table's quick phrases ("CommonBox"/"emotion"), gift list ("CommonBox"/"WGameGift")
and jackpot panel ("CommonBox"/"WJackPot").

The phrase panel opens above the emotion seal at the bottom left; the jackpot plate sits
under the table line at the top right, with its info card below it.
"""
from layout.controls import check_box, image, label, list_view, rich_text, seal_button, window
from layout.model import point
from theme import claimart, widgets

BL = ("left", "bottom")
TL = ("left", "top")
PANEL = (400, 360)
ROW = (340, 64)
CLASSES = ("问候", "催促", "夸奖", "调侃")
GIFT_ITEM = (84, 100)


def _emotion(box):
    emotion = box.section("emotion")
    back = emotion.add(window("wBack", widgets.panel(*PANEL), anchor=BL, at=(96, 150)))
    for index, words in enumerate(CLASSES):
        back.add(check_box(f"chkClass{index}", words, radio=True, anchor=TL, at=(24 + index * 92, 22)))
    back.add(list_view("list", (ROW[0] + 10, 250), ROW[1], [(ROW[0], 0, 1)], anchor=TL, at=(24, 74)))
    emotion.value("itemBack", claimart.phrase_row(301, 60).path)
    emotion.value("boSetItemColor", "1")
    emotion.value("itemColor", "{16,36,43}")
    emotion.value("itemBar", {"pos": point(0, 0), "size": point(*ROW)})
    emotion.value("label", {"pos": point(16, 12), "size": point(280, 36)})
    emotion.value("itemLine", {"pos": point(0, 0), "size": point(300, 2)})
    return [claimart.phrase_row(301, 60), claimart.phrase_line(300)]


def _gifts(box):
    gift = box.section("WGameGift")
    gift.add(list_view("listGift", (420, GIFT_ITEM[1]), GIFT_ITEM[0], [(GIFT_ITEM[0], 1, 1)] * 5, horizontal=True,
                       anchor=BL, at=(40, 16)))
    gift.add(seal_button("btnPrev", "‹", "slate", r=16, anchor=BL, at=(4, 48)))
    gift.add(seal_button("btnNext", "›", "slate", r=16, anchor=BL, at=(466, 48)))
    gift.value("itemGift", {"pos": point(0, 0), "size": point(*GIFT_ITEM),
                            "imgIcon": {"pos": point(14, 38), "size": point(56, 56)},
                            "imgGold": {"pos": point(8, 8), "size": point(24, 24), "filename": claimart.coin().path},
                            "lbPrice": {"pos": point(34, 6), "size": point(48, 28), "fontsize": "16",
                                        "fontcolor": "{240,200,105}", "align": "0"}})
    gift.value("strIconPath", "pic/gift/%s.png")
    notice = gift.section("WGameGiftNotice")
    notice.value("pos", point(0, 0))
    notice.value("size", point(10, 10))
    return claimart.all_gift_icons() + [claimart.coin()]


def _jackpot(box, height):
    pot = box.section("WJackPot")
    plate = claimart.pool_plate(236, 52)
    pot.add(window("btnBack", plate, anchor=("right", "top"), at=(84, 64)))
    pot.add(label("lbTotalGold", (150, 34), font_size=22, colour=(255, 236, 170), align=1, anchor=("right", "top"),
                  at=(112, 72)))
    pot.add(check_box("btnBet", anchor=("right", "top"), at=(270, 72)))
    pot.add(seal_button("btnInfo", "奖", "gold", r=20, anchor=("right", "top"), at=(30, 64)))
    pot.add(check_box("chAutoBet", "自动下注", anchor=("right", "top"), at=(84, 124)))
    info = pot.add(window("infoBack", size=(360, 130), anchor=("right", "top"), at=(20, 170)))
    card = info.add(window("wInfoBack", claimart.glass(360, 130).picture, anchor=BL, at=(0, 0)))
    card.add(label("lbHint", (320, 32), font_size=18, colour=(251, 245, 230), align=0, anchor=TL, at=(20, 18)))
    card.add(rich_text("lbWinMsg", (320, 60), font_size=18, colour=(240, 200, 105), anchor=TL, at=(20, 58)))
    return [plate]


def declare(ui):
    box = ui.section("CommonBox")
    pictures = _emotion(box) + _gifts(box) + _jackpot(box, ui.screen.height)
    for picture in pictures:
        ui.picture(picture)
