"""The treasure box: three chests on a dark veil, one of which the player opens for gold or
phone-card fragments, and the in-table box button with its games-left count."""
from layout.controls import close_button, image, window
from layout.model import Control, point
from theme import shareart, widgets

AMOUNTS = (5000, 10000, 20000, 50000, 1)


def declare(ui):
    w, h = ui.screen.width, ui.screen.height
    section = ui.section("CommonBox").section("wTreasureBox")
    section.value("pos", point(0, 0))
    section.value("size", point(w, h))
    for kind, amount in enumerate(AMOUNTS):
        section.value(f"gifttype{kind}", str(amount))
    section.value("numfont", "fonts/numFont.fnt")
    section.value("boBackDifferent", "0")
    bw, bh = 200, 230
    # A little below the middle, to leave the opened prize room to rise under the title.
    drop = 16
    boxes_y = (h - bh) / 2 - drop
    # The title just over the row of chests and the hint just under it, clear of
    # the lobby's bars, both held to the screen's middle as the chests are.
    title = widgets.ribbon_title("开宝箱", 220, 44, 26)
    section.add(image("imgTitle", title, at=(0, (title.height + bh) / 2 - drop + 56)))
    hint = shareart.words_picture("选一个宝箱打开吧", 22)
    section.add(image("imgHint", hint, at=(0, (hint.height - bh) / 2 - drop - 44)))
    section.add(window("imgTreasureBox", size=(1, 1), anchor=("left", "bottom")))
    section.add(window("imgLottery", size=(1, 1), anchor=("left", "bottom")))
    # At the top right corner of the row of chests.
    row_w = 3 * bw + 2 * 20
    close = widgets.close_button()
    section.add(close_button(anchor=("centre", "centre"),
                             at=(row_w / 2 + 22 - close.width / 2, bh / 2 - drop + 22 - close.height / 2)))
    shut = shareart.chest(False, 150, 130)
    opened = shareart.chest(True, 150, 130)
    first_x = (w - (3 * bw + 2 * 20)) / 2
    section.value("back", {
        "pos": point(first_x, boxes_y), "size": point(bw, bh), "filename": shareart.chest_stage(bw, bh),
        "cbxBox": {"pos": point((bw - 150) / 2, 20), "size": point(150, 130), "upfile": shut, "downfile": opened},
        "imgGiftFrame": {"pos": point((bw - 110) / 2, 70), "size": point(110, 110),
                         "filename": shareart.prize_frame(110), "autosize": "1"},
        "wShade": {"pos": point(0, 0), "size": point(bw, bh), "filename": shareart.shade(bw, bh)},
    })
    play(section.section("wTreasureBoxPlay"), w, h)
    ui.picture(shareart.gold_prize())
    ui.picture(shareart.box_light())
    ui.picture(shareart.phone_card_prize())


def play(box, w, h):
    shut = shareart.chest(False, 90, 78)
    opened = shareart.chest(True, 90, 78)
    box.value("posfalse", point(w - 130, 150))
    box.value("shadow", {"pos": point(0, 0), "size": point(110, 110), "filename": shareart.shade(110, 110)})
    box.value("wBack", {"pos": point(0, 0), "size": point(110, 110), "filename": shareart.shade(110, 110)})
    box.value("wBack1", {"pos": point(0, 0), "size": point(110, 24)})
    box.value("imgBoxLight", {"pos": point(10, 20), "size": point(90, 78)})
    for key in ("btnBBox", "btnBBoxfalse"):
        box.value(key, {"pos": point(10, 20), "size": point(90, 78), "filename": shut})
    box.value("strBtnBBoxOpenFileName", opened)
    box.value("strBtnBBoxCloseFileName", shut)
    box.value("imgGoldFrame", {"pos": point(0, -30), "size": point(110, 26), "filename": shareart.shade(110, 26)})
    box.value("imgGold", {"pos": point(4, -28), "size": point(22, 22), "filename": widgets.coin(11)})
    box.value("lbGold", {"pos": point(30, -30), "size": point(76, 26), "fontsize": "16", "fontcolor": "{240,200,105}",
                         "align": "2"})
    box.value("imgHint", {"pos": point(60, 80), "size": point(48, 30), "filename": shareart.hint_bubble(48, 30)})
    box.value("needCountFnt", "fonts/numFont.fnt")
    box.value("imgHint2", {"pos": point(60, 80), "size": point(48, 30), "filename": shareart.hint_bubble(48, 30)})
    box.value("wNoGiftHint", {
        "pos": point(-300, 20), "size": point(290, 90), "filename": shareart.hint_bubble(290, 90),
        "rtNoGiftHint": {"pos": point(12, 10), "size": point(266, 70), "fontsize": "16", "color": "{251,245,230}"},
        "wStyleB": {"pos": point(0, 0), "size": point(1, 1)},
    })
