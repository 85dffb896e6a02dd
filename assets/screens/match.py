"""The match windows, after the look's dialog: the lobby's match list of dark banners
between the chooser's bars; the match information on the cream panel, its start and
countdown, fees and sign-up at the left, the rounds (in a match room: the ranking) and the
prizes at the right; the waiting panel of a running match; the ranking, which slides in at
the table; the relive offer; and the red diploma.

Controls drawn inside another window are written in that window's points (see room.py).
"""
from layout.controls import button, check_box, close_button, image, label, rich_text, window
from layout.model import point
from theme import matchart, widgets
from theme import palette as p
from theme.picture import Picture
from theme.svg import rect, text

TOP_BAR = 92
BOTTOM_BAR = 92
LIST_W = 880
ROW_W, ROW_H = 860, 96
INK = (16, 36, 43)
PAPER = (251, 245, 230)
RED = (194, 59, 46)
GOLD_TEXT = (240, 200, 105)
LIGHT = (251, 245, 230)
GREY = (107, 111, 112)
PANEL_W = 900
LEFT_W = 380
RIGHT_W = 440
RANK_W = 360
# From one mini-game seal of the match information to the next.
SEAL_STEP = 52
# Windows that fit the screen stretch their own background by the fit rates (1 across,
# height / 540 up): such a picture is drawn for the base height.
BASE_H = 540


def colour(c):
    return "{%d,%d,%d}" % c


def nested(pos, size, **values):
    return {"pos": point(*pos), "size": point(*size), **values}


def text_item(pos, size, font_size, c, align=0):
    return nested(pos, size, fontsize=str(font_size), fontcolor=colour(c), color=colour(c), align=str(align))


def list_values(pos, size, row_h, columns=1, row_picture=None, **values):
    w, _ = size
    out = nested(pos, size, ItemHeight=str(row_h), columns=str(columns),
                 ScrollBar={"SCROLLORIENTATION": "0", "SCROLLBARSTYLE": "2", "SCROLLINTERVALMODE": "0"}, **values)
    if row_picture is not None:
        out["itemImgName"] = row_picture
    for index in range(columns):
        out[f"column{index}"] = {"Width": str(int(w / columns)), "HorzAlign": "0", "VertAlign": "1"}
    return out


def caption_button(words, tone, w, h, size=22):
    """A button picture with its caption drawn in, for rows that name one picture only."""
    face = widgets.button(tone, w, h)
    body = face.body + text(w / 2, (h - 4) / 2, words, size, p.caption_colour(tone), weight=700)
    slug = "".join(format(ord(c), "x") for c in words)
    return Picture(f"pic/match/btn_{tone}_{slug}_{int(w)}x{int(h)}_{size}.png", w, h, body)


def declare(ui):
    w, h = ui.screen.width, ui.screen.height
    declare_match_list(ui, ui.section("hall").section("matchlist"), w, h)
    box = ui.section("CommonBox")
    declare_match_info(box.section("wMatchInfo"), w, h, ui.dpad)
    declare_ranking(ui.section("wPlayerList"), w, h)
    declare_waiting(ui.section("roomMatch").section("wMatchWaiting"), w, h)
    declare_relive(ui.section("wRelive"), w, h)
    declare_diploma(ui.section("wDiploma"), w, h)


# --- the lobby's list --------------------------------------------------------------------------


def declare_match_list(ui, section, w, h):
    band = h - TOP_BAR - BOTTOM_BAR
    list_h = band - 16
    bottom = BOTTOM_BAR + 8
    section.value("pos", point(0, 0))
    section.value("size", point(w, bottom + list_h))
    section.value("list", list_values(((w - LIST_W) / 2, bottom), (LIST_W, list_h), ROW_H + 10))
    section.value("bar0", matchart.banner(-1, ROW_W, ROW_H))
    for kind in range(len(matchart.BAR_TONES)):
        ui.picture(matchart.banner(kind, ROW_W, ROW_H))
    section.value("bar1", "pic/match/bar_%d_" + f"{ROW_W}x{ROW_H}.png")
    section.value("matchName", text_item((120, 48), (470, 36), 26, LIGHT))
    section.value("matchState", text_item((120, 12), (470, 30), 20, GOLD_TEXT))
    section.value("btnEnterMatch", nested((ROW_W - 180, (ROW_H - 56) / 2), (150, 56),
                                          filename=caption_button("查看详情", "gold", 150, 56)))
    for kind, c in enumerate(((255, 236, 180), (200, 225, 255), (200, 255, 220), (240, 210, 255))):
        section.value(f"matchNameColor{kind}", colour(c))


# --- match information -------------------------------------------------------------------------


def panel_height(h):
    # Between the bottom margin and the top bar, whose player and balance stay in sight. In a match room
    # the panel stands over the room's own panels, so it takes the whole height on every screen shape.
    return h - TOP_BAR - 28


def panel_bottom(h):
    return max(16, (h - TOP_BAR - 12 - panel_height(h)) / 2)


def declare_match_info(section, w, h, dpad):
    ph = panel_height(h)
    px, py = (w - PANEL_W) / 2, panel_bottom(h)
    section.value("pos", point(0, 0))
    section.value("size", point(w, h))
    section.value("filename", matchart.dim(w, BASE_H))
    section.value("bgtop", nested((px, py), (PANEL_W, ph), filename=widgets.panel(PANEL_W, ph), autosize="1"))
    ribbon = widgets.ribbon(240, 48)
    title = widgets.title("比赛详情")
    name = nested(((240 - title.width) / 2, (48 - title.height) / 2), (title.width, title.height), filename=title,
                  autosize="1")
    section.value("imgTitle", nested((px + (PANEL_W - 240) / 2, py + ph - 26), (240, 48), filename=ribbon, autosize="1",
                                     imgwname=name))
    close = widgets.close_button()
    section.value("btnClose", nested((px + PANEL_W - 30, py + ph - 30), (close.width, close.height), filename=close,
                                     filedown=widgets.close_button("pressed")))
    left_x = px + 30
    top = py + ph - 44
    info_h = 116
    section.value("wInfo", nested((left_x, top - info_h), (LEFT_W, info_h),
                                  filename=matchart.ivory_frame(LEFT_W, info_h, "info")))
    section.value("lbMatchTime", text_item((18, info_h - 46), (LEFT_W - 36, 32), 22, INK))
    section.value("imgLine1", nested((18, info_h - 56), (LEFT_W - 36, 2), filename=matchart.hairline(LEFT_W - 36)))
    section.value("lbMatchState", text_item((18, 16), (130, 32), 22, INK))
    section.value("lbMatchDownTime", text_item((150, 16), (LEFT_W - 170, 32), 24, RED))
    section.value("imgLine2", nested((18, 8), (LEFT_W - 36, 2), filename=matchart.hairline(LEFT_W - 36)))
    fee_top = top - info_h - 14
    fee_h = max(120, fee_top - (py + 110))
    section.value("lbFee", text_item((left_x, fee_top - 32), (LEFT_W, 32), 22, INK))
    section.value("lvMatchFee", list_values((0, -(fee_h - 36) - 4), (LEFT_W, fee_h - 36), 48,
                                            row_picture=matchart.row(LEFT_W, 44, "fee_row")))
    section.value("listCheckfile", widgets.check_box(True))
    section.value("listUncheckfile", widgets.check_box(False))
    section.value("listCheckroom", widgets.radio(True))
    section.value("listUncheckroom", widgets.radio(False))
    section.value("itemFocusFile", widgets.check_box(True))
    # The sign-up box between the mini-game seals at the left and the promotion seal at the right, clear of both.
    # The D-pad shows no seals: there it stands in the middle of the column.
    seal_w = widgets.seal("虎", "red", 22).width
    box_w = 160
    box_x = left_x + (SEAL_STEP + seal_w + LEFT_W - seal_w - box_w) / 2
    if dpad:
        box_x = left_x + (LEFT_W - box_w) / 2
    up = caption_button("报名参赛", "gold", box_w, 60, 24)
    down = caption_button("进入比赛", "jade", box_w, 60, 24)
    quit_up = caption_button("退出比赛", "slate", box_w, 60, 24)
    section.value("chkEnterfor", nested((box_x, py + 28), (box_w, 60), upfile=up, downfile=down))
    section.value("chkQuit", nested((box_x, py + 28), (box_w, 60), upfile=quit_up, downfile=quit_up))
    right_x = px + PANEL_W - 30 - RIGHT_W
    rounds_h = (ph - 90) / 2
    section.value("wMatchRooms", nested((right_x, top - rounds_h), (RIGHT_W, rounds_h),
                                        filename=matchart.ivory_frame(RIGHT_W, rounds_h, "rounds")))
    heading = matchart.section_title("比赛场次", RIGHT_W - 24, 34)
    section.value("imgMatchRoomsTitle", nested((12, rounds_h - 44), (RIGHT_W - 24, 34), filename=heading))
    # The rounds stand on dark bars, so that the open round's yellow reads.
    section.value("lvMatchRooms", list_values((12, 10), (RIGHT_W - 24, rounds_h - 60), 48,
                                              listLbFontSize="22",
                                              itemBar=nested((0, 0), (RIGHT_W - 24, 44),
                                                             filename=matchart.round_bar(RIGHT_W - 24, 44)),
                                              cbx=nested((10, 6), (32, 32)),
                                              imgSplitLine=nested((0, -4), (RIGHT_W - 40, 2),
                                                                  filename=matchart.hairline(RIGHT_W - 40)),
                                              lbRoomName=text_item((56, 6), (220, 32), 22, PAPER)))
    section.value("ccpType", point(300, 10))
    prize_top = top - rounds_h - 14
    prize_h = prize_top - (py + 24)
    section.value("box9JL", nested((right_x, py + 24), (RIGHT_W, prize_h),
                                   filename=matchart.ivory_frame(RIGHT_W, prize_h, "prizes")))
    prize_title = matchart.section_title("比赛奖励", RIGHT_W - 24, 34)
    section.value("bgrighttitle", nested((right_x + 12, prize_top - 44), (RIGHT_W - 24, 34), filename=prize_title))
    section.value("listJL", list_values((right_x + 12, py + 34), (RIGHT_W - 24, prize_h - 66), 36,
                                        wbg=nested((0, 0), (RIGHT_W - 24, 34)),
                                        number=text_item((8, 0), (130, 30), 20, RED),
                                        content=nested((138, 0), (RIGHT_W - 170, 30), fontsize="20", color=colour(INK)),
                                        cbx=nested((10, 7), (32, 32)),
                                        bmType=text_item((56, 6), (LEFT_W - 70, 34), 22, INK)))
    # The mini-games, shown when the casino offers them.
    for key, glyph, dx in (("btnTiger", "虎", 0), ("btnBlackJack", "21", SEAL_STEP)):
        seal = widgets.seal(glyph, "red", 22)
        section.value(key, nested((left_x + dx, py + 34), (seal.width, seal.height), filename=seal))
    promo = widgets.seal("惠", "red", 22)
    section.value("btnPromotion", nested((left_x + LEFT_W - promo.width, py + 34), (promo.width, promo.height),
                                         filename=promo))


# --- ranking -----------------------------------------------------------------------------------


def ranking_rows(width, watch):
    row_h = 40
    heading_words = {"itemBg": nested((0, 0), (width, row_h - 2), filename=matchart.row(width, row_h - 2, "rank_row")),
                     "txt1": text_item((6, 4), (70, 30), 20, INK, 1),
                     "txt2": text_item((80, 4), (width - 190, 30), 20, INK, 0),
                     "txt3": text_item((width - 106, 4), (100, 30), 20, RED, 2),
                     "imgLine": nested((4, 0), (width - 8, 2), filename=matchart.hairline(width - 8))}
    if watch:
        heading_words["btnLookOn"] = nested((width - 110, 2), (100, 36), filename=caption_button("观战", "jade", 100, 36, 18))
    return heading_words


def declare_ranking(section, w, h):
    # In a match room the ranking fills the rounds' place on the match panel.
    ph = panel_height(h)
    px, py = (w - PANEL_W) / 2, panel_bottom(h)
    right_x = px + PANEL_W - 30 - RIGHT_W
    top = py + ph - 44
    rounds_h = (ph - 90) / 2
    section.value("pos", point(right_x, top - rounds_h))
    section.value("size", point(RIGHT_W, rounds_h))
    section.value("firstColor", colour((194, 59, 46)))
    tab_w = 120
    for index, (key, words) in enumerate((("cbxOrd", "排名"), ("cbxTable", "观战"))):
        section.value(key, nested((12 + index * (tab_w + 8), rounds_h - 42), (tab_w, 36),
                                  upfile=caption_button(words, "slate", tab_w, 36, 18),
                                  downfile=caption_button(words, "gold", tab_w, 36, 18)))
    section.value("ordTitle", nested((12 + 2 * (tab_w + 8), rounds_h - 42), (RIGHT_W - 24 - 2 * (tab_w + 8), 36),
                                     filename=matchart.heading(("名次", "昵称", "积分"), RIGHT_W - 24 - 2 * (tab_w + 8), 36, 16)))
    section.value("tableTitle", nested((12 + 2 * (tab_w + 8), rounds_h - 42), (RIGHT_W - 24 - 2 * (tab_w + 8), 36),
                                       filename=matchart.heading(("桌号", "状态"), RIGHT_W - 24 - 2 * (tab_w + 8), 36, 16)))
    section.value("lvInRoom", list_values((12, 8), (RIGHT_W - 24, rounds_h - 58), 40))
    section.value("listItemInRoom", ranking_rows(RIGHT_W - 24, True))
    # At the table it stands alone at the right edge, the list under a heading. The window
    # keeps its room width there, so it stands that far in and its parts stand in the right
    # part of it.
    th = h - 60
    inset = RIGHT_W - RANK_W
    section.value("ccpPlayScene", point(w - RIGHT_W - 10, 25))
    section.value("lvPlayers", list_values((inset + 12, 12), (RANK_W - 24, th - 100), 40))
    section.value("lvTables", list_values((inset + 12, 12), (RANK_W - 24, th - 100), 40))
    section.value("listItem", ranking_rows(RANK_W - 24, True))
    section.value("lbMyOrd", text_item((inset + 12, th - 80), (RANK_W - 24, 30), 20, LIGHT, 1))
    section.value("imgSplit", nested((inset + 12, th - 88), (RANK_W - 24, 2), filename=matchart.hairline(RANK_W - 24)))


# --- waiting panel -----------------------------------------------------------------------------


def declare_waiting(section, w, h):
    pw, ph = 560, 330
    section.value("pos", point(0, 0))
    section.value("size", point(w, h))
    section.value("wBack0", nested((0, 0), (w, h), filename=matchart.dim(w, h)))
    section.value("wBack1", nested(((w - pw) / 2, (h - ph) / 2), (pw, ph), filename=widgets.panel(pw, ph)))
    title = widgets.ribbon_title("等待下一轮", 240, 48, 26)
    section.value("imgTitle", nested(((w - 240) / 2, (h + ph) / 2 - 26), (240, 48), filename=title, autosize="1"))
    section.value("ltMacthName", text_item((30, ph - 80), (pw - 60, 36), 26, RED, 1))
    rows = (("Time", ph - 124), ("Rule", ph - 162), ("Integral", ph - 200), ("Rank", ph - 238))
    for name, y in rows:
        section.value(f"ltConstMacth{name}", text_item((40, y), (200, 32), 22, INK, 2))
        section.value(f"ltMacth{name}", text_item((250, y), (pw - 290, 32), 22, INK, 0))
    glass = matchart.hourglass()
    section.value("imgWaiting", nested(((w - pw) / 2 + 30, (h - ph) / 2 + ph - 100), (glass.width, glass.height),
                                       filename=glass, autosize="1"))
    section.value("imgAniWaiting", nested(((w - 90) / 2, (h - ph) / 2 + 58), (90, 24), filename=matchart.dots(0),
                                          autosize="1"))
    for frame in range(3):
        section.value(f"imgAni{frame}", matchart.dots(frame))
    section.value("ltTip", text_item(((w - pw) / 2 + 20, (h - ph) / 2 + 18), (pw - 40, 32), 18, GREY, 1))


# --- relive ------------------------------------------------------------------------------------


def declare_relive(section, w, h):
    pw, ph = 560, 380
    bx, by = (w - pw) / 2, (h - ph) / 2
    section.value("pos", point(0, 0))
    section.value("size", point(w, h))
    section.value("filename", matchart.dim(w, h))
    section.value("wBack", nested((bx, by), (pw, ph), filename=widgets.panel(pw, ph)))
    section.value("imgTitle", nested(((w - 220) / 2, by + ph - 26), (220, 48),
                                     filename=widgets.ribbon_title("复活", 220, 48, 28), autosize="1"))
    token = matchart.relive_token(80)
    section.value("imgRelivePrice", nested((bx + 36, by + ph - 130), (80, 80), filename=token, autosize="1"))
    section.value("Msg", nested((bx + 130, by + ph - 150), (pw - 160, 110), fontsize="22", color=colour(INK)))
    # The hint in the panel's ink, its numbers in red (colours are written blue, green, red).
    section.value("sReliveHint", "<C=$2b2410>您还可以复活</><C=$2e3bc2>%d</><C=$2b2410>次，复活后可继续比赛。\n请于</>"
                                 "<TIME=-%d C=$2e3bc2><C=$2b2410>内复活！</>")
    section.value("lvFeeItem", list_values((40, 96), (pw - 80, ph - 250), 48,
                                           row_picture=matchart.row(pw - 80, 44, "relive_row")))
    section.value("cbxFileUp", widgets.check_box(False))
    section.value("cbxFileDown", widgets.check_box(True))
    section.value("cbxFileFocus", widgets.check_box(True))
    section.value("lfFeeItem", text_item((44, 6), (pw - 140, 34), 22, (90, 45, 8)))
    section.value("btnCancel", nested((60, 26), (180, 56), filename=caption_button("放弃", "slate", 180, 56, 24),
                                      filedown=widgets.button("slate", 180, 56, "pressed")))
    section.value("btnOk", nested((bx + pw - 240, by + 26), (180, 56), filename=caption_button("复活", "gold", 180, 56, 24),
                                  filedown=widgets.button("gold", 180, 56, "pressed")))


# --- diploma -----------------------------------------------------------------------------------


def declare_diploma(section, w, h):
    pw, ph = 620, 440
    section.value("pos", point((w - pw) / 2, (h - ph) / 2))
    section.value("size", point(pw, ph))
    section.value("filename", matchart.certificate(pw, ph))
    close = widgets.close_button()
    section.value("btnCancel", nested((pw - 46, ph - 46), (close.width, close.height), filename=close,
                                      filedown=widgets.close_button("pressed")))
    # The award's lines stand in the middle of the certificate, between its title and its buttons.
    section.value("Msg", nested((60, 140), (pw - 120, 150), fontsize="28", color=colour(INK)))
    section.value("btnShareAndPick", nested(((pw - 200) / 2, 44), (200, 56),
                                            filename=caption_button("分享领奖", "red", 200, 56, 24)))
    section.value("btnShare", nested(((pw - 200) / 2, 44), (200, 56), filename=caption_button("分享", "gold", 200, 56, 24)))
    # Both mini-games at the left: the certificate's seal holds the bottom right corner.
    for key, glyph, x in (("btnTiger", "虎", 50), ("btnBlackJack", "21", 104)):
        seal = widgets.seal(glyph, "jade", 22)
        section.value(key, nested((x, 48), (seal.width, seal.height), filename=seal))
