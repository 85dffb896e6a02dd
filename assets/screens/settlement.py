"""The end-of-hand settlement ("balance" of the table sections), both faces.

The window covers the screen. The four-seat face stacks, from the bottom: the buttons,
the service fee, the shape names and the fan totals, the winning tiles (placed by the
client from (300, 225)), the seat rows and the title. The two-player face keeps the same
buttons and tile band, with the winner on the left and the fan items above the tiles.
"""
from layout.controls import button, image, label, list_view, window
from layout.model import Control, point
from theme import settlementart as art
from theme import widgets
from theme.picture import Picture

ROWS = 4
ROW = (660, 44)
ROW_GAP = 3
PANEL = (724, 200)
PANEL_BOTTOM = 276
PLATE_BOTTOM = 114             # the plate under the panel ends over the service fee
BUTTON_Y = 18
SCORE_FONT = "fonts/scoreFont.fnt"
WHITE_FONT = "fonts/whiteFont.fnt"
GOLD_FONT = "fonts/numFont.fnt"
# The two-player face: the top of its totals, the height of a fan item's row,
# the room kept for the winning tiles under the items and those tiles' height.
TOTALS_TOP = 190
ITEM_ROW = 30
WIN_TILES_ROOM = 120
WIN_TILE_H = 50
PAPER = (251, 245, 230)
GOLD = (240, 200, 105)
BROWN = (118, 78, 37)
NAME_PICTURE_Y = 176
TITLE_Y = PANEL_BOTTOM + PANEL[1] + 4
BAND = (860, 60)
DRAWN_PICTURE_Y = 40           # the drawn-hand picture, up from the middle
DRAWN_CONTINUE_Y = 120         # where the client puts the drawn hand's Continue
BUTTON_GAP = 30
# The totals line: the two captions and their figures, as the win face spaces them.
TOTALS = (("img_Heji", 0, 8), ("totalfanfnt", 62, 0), ("img_Beilv", 150, 8), ("totalratefnt", 212, 0))
TOTALS_SEEN_WIDTH = 226        # from the first caption to the rate's last digit


def font_label(key, size, font, at, anchor=("left", "bottom"), align=1):
    return Control(key, size, at, anchor, {"fontname": font, "align": str(align)})


def declare(ui):
    for scene in ("game", "gameMatch", "gameERMJ"):
        _declare_balance(ui, ui.section(scene).section("balance"), four_seats=scene != "gameERMJ")
    for row, (value, names) in enumerate(_fan_rows()):
        for code, words in enumerate(names):
            ui.picture(_renamed(art.fan_item_picture(words), f"{art.FOLDER}ermj_{row}_{code}.png"))


def _renamed(picture, path):
    return Picture(path, picture.width, picture.height, picture.body)


def _declare_balance(ui, balance, four_seats):
    width, height = ui.screen.width, ui.screen.height
    balance.value("pos", point(0, 0))
    balance.value("size", point(width, height))
    balance.value("filename", _veil(width, height) if four_seats else art.shade(width, height))
    for picture in (art.bird(False), art.bird(True)):
        ui.picture(picture)
    _title_band(balance)
    _buttons(balance)
    _seat_panel(balance)
    _title(balance)
    _totals(balance)
    balance.add(image("imgLiuju", art.drawn_hand(), at=(0, DRAWN_PICTURE_Y)))
    _drawn_face(balance)
    balance.add(label("lServiceFee", (420, 26), font_size=16, colour=PAPER, anchor=("centre", "bottom"), at=(0, 84)))
    balance.value("starSound", "sound/star")
    balance.value("share", {"QQ": {"title": "麻将大赢家", "summary": "我在麻将中一局赢了%d，快来挑战我吧！",
                                   "imgUrl": "${webBase}files/share.png", "targetUrl": "${webBase}"}})
    balance.value("huName", {"filename": art.name_sheet(), "pos": point(300, NAME_PICTURE_Y),
                             "size": point(art.NAME_SHEET_WIDTH, art.NAME_ROW_HEIGHT)})
    balance.value("balanceERMJ", _two_player(ui))


def _veil(width, height):
    """The four-seat veil: one solid plate under the seat panel holds the winning tiles,
    the shape names and the totals, so that the table's tiles do not show through
    among them."""
    x = (width - PANEL[0]) / 2
    top = PANEL_BOTTOM - 4
    return art.shade_with_plate(width, height, (x, height - top, PANEL[0], top - PLATE_BOTTOM))


def _buttons(balance):
    anchor = ("centre", "bottom")
    balance.add(button("btnReturn", "slate", (150, 52), "返回", anchor=anchor, at=(-280, BUTTON_Y)))
    balance.add(button("btnChongZ", "red", (160, 52), "充值", anchor=anchor, at=(-90, BUTTON_Y)))
    balance.add(button("btnHigher", "jade", (160, 52), "去高级场", anchor=anchor, at=(-90, BUTTON_Y)))
    cont = balance.add(button("btnContinue", "gold", (170, 56), "继续", caption_size=24, anchor=anchor,
                              at=(120, BUTTON_Y)))
    timer = cont.add(window("wTimerBack", art.timer_back(), anchor=("right", "top"), at=(-12, -12)))
    timer.add(font_label("lbTimer", (30, 24), WHITE_FONT, at=(4, 2)))
    balance.add(button("btnShare", "blue", (150, 52), "分享", anchor=anchor, at=(310, BUTTON_Y)))
    balance.add(button("btnLiujuContinue", "gold", (170, 56), "继续", caption_size=24, anchor=anchor, at=(0, 120)))


def _seat_panel(balance):
    back = balance.add(window("wBack", art.glass_plate(*PANEL), anchor=("centre", "bottom"), at=(0, PANEL_BOTTOM)))
    top = PANEL[1] - 8 - ROW[1]
    row = back.add(window("itemback", art.seat_row(*ROW, False), anchor=("left", "bottom"), at=(52, top)))
    balance.value("itembackfile0", art.seat_row(*ROW, True))
    balance.value("itembackfile1", art.seat_row(*ROW, False))
    balance.value("chkWinnerFile0", widgets.radio(False))
    balance.value("chkWinnerFile1", widgets.radio(True))
    balance.value("chkWinnerPos", point(12, 0))
    # The highlights of my own row are placed on it by the client.
    back.add(image("itemlight0", art.row_light(*ROW, False), anchor=("left", "bottom"), at=(52, top)))
    back.add(image("itemlight1", art.row_light(*ROW, True), anchor=("left", "bottom"), at=(52, top)))
    left = ("left", "bottom")
    row.add(image("img_Zhuang", art.badge("庄", "red"), anchor=left, at=(6, 6)))
    row.add(label("lbName", (186, 28), font_size=20, colour=PAPER, align=0, anchor=left, at=(42, 8)))
    birds = art.bird(False), art.bird(True)
    row.add(image("imgzbird", birds[1], anchor=left, at=(248, 8)))
    balance.value("zbirdfile", f"{art.FOLDER}bird%d.png")
    balance.value("zbirdpos0", point(248, 8))
    balance.value("zbirdpos1", point(278, 8))
    row.add(label("lbfanname", (56, 28), font_size=18, colour=BROWN, align=2, anchor=left, at=(312, 8)))
    row.add(label("lbfannum", (44, 28), font_size=20, colour=BROWN, align=0, anchor=left, at=(370, 8)))
    row.add(label("lbpiaoname", (36, 28), font_size=18, colour=BROWN, align=2, anchor=left, at=(416, 8)))
    row.add(label("lbpiaonum", (64, 28), font_size=20, colour=BROWN, align=0, anchor=left, at=(454, 8)))
    row.add(font_label("numfnt", (132, 30), SCORE_FONT, at=(520, 0), align=2))


def _title_band(balance):
    """The top line's own plate: the stars, the title and my outcome read on it, and
    nothing of the table shows through it."""
    balance.add(image("imgTitleBand", art.title_band(*BAND), anchor=("centre", "bottom"), at=(0, TITLE_Y - 2)))


def _title(balance):
    y = TITLE_Y
    anchor = ("centre", "bottom")
    balance.add(image("imgLight", art.glow(64), anchor=anchor, at=(0, y - 30)))
    balance.add(image("balanceLightAction", art.glow(90), anchor=anchor, at=(0, y - 45)))
    balance.add(window("wTitleWin", art.banner("恭喜胜利", "red", 26), anchor=anchor, at=(0, y)))
    balance.add(window("wTitleLost", art.banner("再接再厉", "slate", 26), anchor=anchor, at=(0, y)))
    balance.add(image("balanceLogoWin", art.badge("胜", "red", 22), anchor=anchor, at=(135, y + 2)))
    balance.add(image("balanceLogoLost", art.badge("负", "slate", 22), anchor=anchor, at=(135, y + 2)))
    balance.add(image("balanceLogoeye", art.star(True), anchor=anchor, at=(160, y + 20)))
    left = ("left", "bottom")
    balance.add(image("imgStar", art.star(True), anchor=left, at=(130, y + 4)))
    balance.add(image("img_YouWin", art.words("本局赢得", 20, "#f0c869", "win"), anchor=left, at=(640, y + 10)))
    balance.add(image("img_YouLost", art.words("本局输掉", 20, "#c8d4d6", "lost"), anchor=left, at=(640, y + 10)))
    balance.add(font_label("winnerGold", (150, 30), SCORE_FONT, at=(740, y + 8), align=0))


def _totals_parts():
    return {"img_Heji": art.words("总番", 20, "#f0c869", "sum"), "img_Beilv": art.words("倍率", 20, "#f0c869", "rate")}


def _totals(balance):
    # One line right of the middle, under the winner's fan names, clear of the
    # right seat's face and hand.
    left = ("left", "bottom")
    pictures = _totals_parts()
    for key, dx, dy in TOTALS:
        at = (580 + dx, 142 + dy)
        if key in pictures:
            balance.add(image(key, pictures[key], anchor=left, at=at))
        else:
            balance.add(font_label(key, (80, 30), SCORE_FONT, at=at, align=0))


def _drawn_face(balance):
    """Where a drawn hand puts what it shares with the win and loss faces: the totals
    line centred under the drawn picture, Return and the money button either side of
    the one Continue, all off my hand. The client reads only each place."""
    face = balance.section("liujuFace")
    pictures = _totals_parts()
    x0 = (960 - TOTALS_SEEN_WIDTH) / 2
    # The line's captions stand 14 points under the drawn picture.
    caption_top = DRAWN_PICTURE_Y - art.drawn_hand().height / 2 - 14
    for key, dx, dy in TOTALS:
        size = (pictures[key].width, pictures[key].height) if key in pictures else (80, 30)
        face.add(Control(key, size, (x0 + dx, caption_top - 30 - 8 + dy + size[1] / 2), ("left", "centre")))
    # Continue is 170 wide and 56 high; the two buttons beside it are 52 high.
    y = DRAWN_CONTINUE_Y + 2
    face.add(Control("btnReturn", (150, 52), (-(85 + BUTTON_GAP + 75), y), ("centre", "bottom")))
    for key in ("btnChongZ", "btnHigher"):
        face.add(Control(key, (160, 52), (85 + BUTTON_GAP + 80, y), ("centre", "bottom")))


def _two_player(ui):
    """The two-player face as one dictionary: its controls are placed on the whole screen."""
    from layout.model import Ui, resolve

    face = Ui(ui.screen)
    section = face.section("balanceERMJ")
    width, height = ui.screen.width, ui.screen.height
    # One glass plate behind the fan items, the winning tiles and the totals,
    # between the winner's panel and the other player's face; the table under
    # the shade cannot be read through it.
    plate_top = 138
    plate = (240, plate_top, 558, height - plate_top - 132)
    section.add(window("wBack", art.screen_with_plate(width, height, plate), size=(width, height),
                       anchor=("left", "bottom")))
    section.add(window("wWinInfo", size=(width, height), anchor=("left", "bottom")))
    top = ("centre", "top")
    section.add(window("imgWin", art.banner("胜利", "red", 26), anchor=top, at=(0, 8)))
    section.add(window("imgLost", art.banner("惜败", "slate", 26), anchor=top, at=(0, 8)))
    for key, winner in (("wMaxHuTypeBackWin", True), ("wMaxHuTypeBackLost", False)):
        section.add(window(key, art.item_back(winner), size=(120, 64), anchor=top, at=(90, 66)))
    section.add(Control("imgMaxHuTypeERMJ", (100, 50), (0, 0), ("left", "bottom"), {"autosize": "1"}))
    section.value("sFileHuType", f"{art.FOLDER}ermj_%d_%d.png")
    section.value("sFilePingHu", art.fan_item_picture("平胡"))
    # The fan items hang from the plate's top, four rows at most (fewer on the
    # shortest screen); the winning tiles stand in the middle of the room left
    # between them and the totals, so no empty band opens on a tall screen.
    list_top = height - 66 - 64 - 12
    rows = min(list_top - TOTALS_TOP - WIN_TILES_ROOM, 4 * ITEM_ROW)
    list_bottom = list_top - rows
    tiles_y = (TOTALS_TOP + list_bottom - WIN_TILE_H) / 2
    section.value("winCardsPos", point(250, round(tiles_y)))
    # Two columns that end left of the other player's face at the top right.
    section.add(list_view("lvHuType", (540, rows), ITEM_ROW, [(270, 0, 1), (270, 0, 1)], anchor=("left", "bottom"),
                          at=(260, list_bottom), lbHuTypeName={"pos": point(14, 1), "size": point(176, 28), "fontsize": "20",
                                                        "fontcolor": "{251,245,230}", "align": "0"},
                          lbHuTimes={"pos": point(184, 1), "size": point(70, 28), "fontsize": "20",
                                     "fontcolor": "{240,200,105}", "align": "2"},
                          cell={"size": point(270, 30)}))
    left = ("left", "bottom")
    # One caption picture for the fan and the multiplier, with room for both figures.
    section.add(image("imgBalanceInfo", art.caption_pair("番数", "倍数", 170, 22), anchor=left, at=(262, 156)))
    section.add(font_label("lbHuFan", (70, 34), SCORE_FONT, at=(322, 150), align=0))
    section.add(font_label("lbTimes", (2, 2), SCORE_FONT, at=(522, 147), align=1))
    section.add(image("imgFan", art.words("总番", 22, "#f0c869", "sum"), anchor=left, at=(620, 156)))
    section.add(font_label("lbFan", (2, 2), GOLD_FONT, at=(720, 140), align=1))
    section.value("sFntFan0", SCORE_FONT)
    section.value("sFntFan1", GOLD_FONT)
    info = section.add(window("wPlayerInfo", art.glass_plate(210, height - 180), anchor=left, at=(22, 96)))
    info.add(image("imgAvatarFrame", art.avatar_frame(), anchor=("centre", "top"), at=(0, 24)))
    info.add(Control("imgPlayerAvatar", (64, 64), (0, 30), ("centre", "top"), {"autosize": "0", "stretch": "1"}))
    info.add(label("lbPlayerName", (190, 28), font_size=20, colour=PAPER, anchor=("centre", "top"), at=(0, 112)))
    info.add(font_label("lbGoldWin", (190, 32), SCORE_FONT, at=(10, 60)))
    anchor = ("centre", "bottom")
    section.add(button("btnReturn", "slate", (150, 52), "返回", anchor=anchor, at=(-280, BUTTON_Y)))
    section.add(button("btnContinue", "gold", (170, 56), "继续", caption_size=24, anchor=anchor, at=(120, BUTTON_Y)))
    resolved = resolve(face)
    for picture in resolved.pictures:
        ui.picture(picture)
    return resolved.tree["balanceERMJ"]


def _fan_rows():
    return [(1, ("自摸", "二五八将", "报听", "连六", "坎张", "明杠", "单钓将", "一般高", "边张", "幺九头", "幺九刻",
                 "老少副", "喜相逢")),
            (2, ("四归一", "平胡", "断幺", "双暗刻", "暗杠", "门前清", "双同刻")),
            (4, ("立直", "不求人", "胡绝张", "双明杠", "全带幺")),
            (6, ("碰碰胡", "双暗杠", "全求人", "双色三步高", "双箭刻")),
            (8, ("妙手回春", "海底捞月", "杠上开花", "抢杠胡", "花龙", "双色三同顺", "双色三节高")),
            (12, ("大于五", "小于五", "三凤刻")),
            (16, ("清龙", "一色三步高", "三暗刻", "天听", "全带五", "双色双龙会")),
            (24, ("七对", "清一色", "一色三同顺", "一色三节高", "全双刻", "全大", "全中", "全小")),
            (32, ("一色四步高", "三杠", "混幺九")),
            (48, ("一色四同顺", "一色四节高")),
            (64, ("四暗刻", "一色双龙会", "小四喜", "小三元", "字一色")),
            (88, ("九莲宝灯", "四杠", "连七对", "百万石", "百筒阵", "天胡", "地胡", "人胡", "大四喜", "大三元"))]
