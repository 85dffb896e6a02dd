"""The lobby: the night backdrop with its moon (the carousel's disc), a glass top bar
(avatar, name, the two balances with their pay buttons, the online count, share, promotion
and the menu), four big cards in the middle (four-seat rooms, two-player rooms, matches,
casino), a glass bottom bar (shop, bag, leaderboard, gifts, activities, exchange, feedback,
more games) with the quick-start button, the marquee under the top bar, the leave popup
and the phone-binding panel.

Controls the code places inside another control are declared as that control's children
or, where the code reads them from a sub-dictionary, as nested values.
"""
from layout.controls import button, close_button, image, label, rich_text, seal_button, window
from config.settings import web
from layout.model import Control, point
from screens import hallart as art
from theme import widgets

TOP_H, BOTTOM_H = art.TOP_H, art.BOTTOM_H
CARD_W, CARD_H = art.card("ordinary").width, art.card("ordinary").height
CARD_XS = {"btnOrdinary": 52, "btnOrdinary2": 270, "btnMatch": 488, "btnEntertainment": 706}
PILL_W, PILL_H = 176, 36
GOLD_X, SILVER_X, PILL_TOP = 230, 430, 22
ITEM_Y, ITEM_STEP, ITEM_FIRST = 7, 80, 8
QUICK = (224, 56)
MARQUEE_W, MARQUEE_H, MARQUEE_TOP = 520, 34, TOP_H + 8
TEXT_LIGHT = (251, 245, 230)
TEXT_GOLD = (240, 200, 105)
TEXT_DARK = (16, 36, 43)
TEXT_SOFT = (190, 214, 210)
LEAVE_HINT = "确定要离开大厅，返回登录页面吗？"
BIND_HINT = "绑定手机后可以用手机号码找回密码；验证码五分钟内有效。"


def anim(name, pos):
    return {"name": name, "csbFile": art.anim_file(name), "pos": point(*pos)}


def nested(pos, size, **values):
    """A sub-dictionary the code reads by key, placed inside its parent in points."""
    return {"pos": point(*pos), "size": point(*size), **values}


def nested_button(pos, tone, size, caption, caption_size=20):
    w, h = size
    return nested(pos, size, filename=widgets.button(tone, w, h), filedown=widgets.button(tone, w, h, "pressed"),
                  filelabel=widgets.caption(caption, tone, caption_size))


def picture_button(key, picture, pressed=None, at=(0, 0), anchor=("left", "bottom"), **values):
    values = {"filename": picture, **({"filedown": pressed} if pressed else {}), **values}
    return Control(key, (picture.width, picture.height), at, anchor, values)


def declare(ui):
    w, h = ui.screen.width, ui.screen.height
    hall = ui.section("hall")
    hall.value("bgm", "sound/bgm_hall.ogg")
    hall.value("boNoCircular", "0")
    hall.value("boAutoEnterRoomList", "0")
    hall.value("boHasFrame", "1")
    hall.value("ShopUpDown", "0")
    hall.value("leaveHint", LEAVE_HINT)
    hall.add(window("back", art.backdrop(), size=(w, h), anchor=("left", "bottom")))
    # A wisp of cloud under the moon, in the content layer over the backdrop.
    hall.add(image("imgright1", art.cloud(), anchor=("right", "top"), at=(10, 190)))
    declare_top_bar(ui, hall)
    declare_bottom_bar(ui, hall)
    declare_content(hall, h)
    declare_carousel(hall)
    # The match list, the casino list and the more-games window have modules of their own.
    declare_leave_popup(hall, w, h)
    declare_bind_panel(ui.section("hall").section("wBindPhone"), w, h)
    declare_marquee(ui.section("Marquee"), w, h)
    # The game's name in the brush face, left of the marquee.
    hall.add(image("imgGameTitle", widgets.title("青竹麻将", 20), anchor=("left", "top"), at=(56, MARQUEE_TOP + 1)))
    # Under the chooser, a veil over the lobby while the chooser opens.
    hall.add(window("wChooseRoomBack", art.dim(), size=(w, h), anchor=("left", "bottom")))


def declare_top_bar(ui, hall):
    # The D-pad hides the second balance's pill, a button the remote does not
    # reach; its coin and amount then stand on a pill drawn into the bar.
    top_bar = art.bar_with_pill(960, TOP_H, (SILVER_X, PILL_TOP), (PILL_W, PILL_H)) if ui.dpad else art.bar(
        960, TOP_H, "bottom")
    top = hall.add(window("bgAccCenter", top_bar, anchor=("left", "top")))
    top.add(image("headFrame", art.avatar_frame(66), anchor=("left", "top"), at=(15, 7)))
    head = top.add(picture_button("headbg", widgets.avatar("jade", False, 60), anchor=("left", "top"), at=(18, 10)))
    head.add(Control("headPic", (60, 60), (0, 0), ("left", "bottom"), {}))
    top.add(image("accCenterSign", art.sign(), anchor=("left", "top"), at=(66, 54)))
    top.add(image("imgtxtname", art.name_plate(), anchor=("left", "top"), at=(86, PILL_TOP)))
    top.add(label("nikename", (140, 30), font_size=20, colour=TEXT_LIGHT, align=0, anchor=("left", "top"),
                  at=(94, PILL_TOP + 3)))
    for caption, pay, icon, amount, x, coin in (("imgtxtgold", "btnPay", "imggoldIcon", "lbGold", GOLD_X, widgets.coin()),
                                                ("imgtxtSilver", "btnPay2", "imgSilverIcon", "lbSilver", SILVER_X,
                                                 art.jade_coin())):
        pill = top.add(picture_button(caption, art.pill(PILL_W, PILL_H), anchor=("left", "top"), at=(x, PILL_TOP)))
        pill.add(seal_button(pay, "+", "jade", 14, anchor=("right", "centre"), at=(-4, 0)))
        top.add(image(icon, coin, anchor=("left", "top"), at=(x + 7, PILL_TOP + 6)))
        top.add(label(amount, (100, 30), font_size=20, colour=TEXT_GOLD, anchor=("left", "top"), at=(x + 36, PILL_TOP + 3)))
    # The top-up light turns behind the gold pay button, in the background window.
    hall.add(image("lightCZ", art.rays(80), anchor=("left", "top"), at=(GOLD_X + PILL_W - 38 + 4 + 19 - 40, 0)))
    # The promotion light turns behind its seal; the code centres it on the button.
    # It turns about the seal, 40 points below the top: its corners must stay on the screen.
    top.add(image("imgLightPromotion", art.rays(54), anchor=("left", "top"), at=(831, 13)))
    top.add(seal_button("btnShare", "享", "slate", 21, anchor=("left", "top"), at=(774, 14)))
    top.add(seal_button("btnPromotion", "惠", "red", 21, anchor=("left", "top"), at=(832, 14)))
    menu_up, menu_down = widgets.seal("≡", "slate", 21), widgets.seal("≡", "gold", 21)
    top.add(Control("cbOpenCtrlPnl", (menu_up.width, menu_up.height), (890, 14), ("left", "top"),
                    {"upfile": menu_up, "downfile": menu_down}))
    menu = art.menu_back(150, 184)
    rows = {"btnNotice": (122, "公告"), "btnSet": (70, "设置"), "relogin": (18, "退出")}
    # The panel hangs below the top bar over the room cards, so it lies in the background window, above them.
    hall.add(window("wCtrlPnl", menu, anchor=("right", "top"), at=(6, TOP_H - 2),
                    **{key: nested_button((12, y), "slate", (126, 44), words) for key, (y, words) in rows.items()}))
    top.add(button("relogin2", "slate", (110, 44), "返回", caption_size=20, anchor=("left", "top"), at=(18, 18)))
    online = ui.section("hall").section("online")
    online.value("url", web("online?game=%d"))
    online.add(label("lbOnlineNumber", (150, 30), font_size=16, colour=TEXT_SOFT, align=0, anchor=("left", "top"),
                     at=(622, PILL_TOP + 3)))


def declare_bottom_bar(ui, hall):
    bottom = hall.add(window("bgdown", art.bar(960, BOTTOM_H, "top"), anchor=("left", "bottom")))
    items = (("btnShop", "商", "商城"), ("btnBag", "包", "背包"), ("btnLeaderboard", "榜", "排行"),
             ("btnGift", "礼", "礼包"), ("btnActivity", "活", "活动"), ("btnExchange", "兑", "兑换"),
             ("btnFeedback", "馈", "反馈"), ("btnGame", "游", "更多"))
    # The light turns about the shop seal; small enough that its corners stay on the screen.
    shop_light = art.rays(64)
    bottom.add(image("lightdownshop", shop_light, anchor=("left", "bottom"), at=(ITEM_FIRST + 38 - 32, ITEM_Y + 50 - 32)))
    for index, (key, glyph, words) in enumerate(items):
        bottom.add(picture_button(key, art.seal_item(glyph, words), art.seal_item(glyph, words, "pressed"),
                                  at=(ITEM_FIRST + index * ITEM_STEP, ITEM_Y)))
    quick = bottom.add(button("btnquickstart", "gold", QUICK, "快速开始", caption_size=27, anchor=("right", "bottom"),
                              at=(20, 18)))
    quick.add(image("quickstartLight", art.button_glow(*QUICK)))
    hall.value("mlQuickstart", {"pos": point(0, 0), "contentFilename": widgets.button("gold", *QUICK),
                                "sparkFilename": art.spark_band(44, QUICK[1]), "highlight": "1", "moveType": "0",
                                "moveTime": "1.2", "interval": "1.8"})
    hall.value("aniQuickstart", anim("hallQuickTwinkle", (QUICK[0] / 2, QUICK[1] / 2)))
    if ui.dpad:
        declare_dpad_buttons(hall, bottom, items)
    hall.value("aniShop", anim("hallSealGlow", (38, 50)))


def declare_dpad_buttons(hall, bottom, items):
    """What the D-pad lobby adds: the help entry, in the exchange's place (the remote hides the
    exchange), the light behind a focused button, and the close button the menu key clicks."""
    slot = [key for key, _, _ in items].index("btnExchange")
    bottom.add(picture_button("btnHallHelp", art.seal_item("帮", "帮助"), art.seal_item("帮", "帮助", "pressed"),
                              at=(ITEM_FIRST + slot * ITEM_STEP, ITEM_Y)))
    hall.value("aniButtonOnTV", anim("hallButtonFocus", (ITEM_FIRST + 38, ITEM_Y + 39)))
    # In the top bar's right corner, where the touch build keeps its menu.
    hall.add(seal_button("btnHallCloseTv", "退", "slate", 21, anchor=("right", "top"), at=(70 - 48, 14)))


def declare_content(hall, h):
    """The content panel reads its controls from its own dictionary: all nested, in panel points."""
    content_h = h - TOP_H - BOTTOM_H
    # The cards stand in the middle of the room between the bars on every height.
    y = round((content_h - CARD_H) / 2)
    centre = (CARD_W / 2, CARD_H / 2)
    shadow = art.shadow(900, 40)
    values = {"imgInverted": nested((30, y - 22), (shadow.width, shadow.height), filename=shadow, autosize="1")}
    # No card for the game-type-1 server ("btnBRNN", read as optional): the configuration names no server of
    # that type, so such a card would open nothing.
    files = {"btnOrdinary": art.card("ordinary"), "btnOrdinary2": art.card("ordinary2"),
             "btnMatch": art.card("match"), "btnEntertainment": art.card("casino")}
    for key, picture in files.items():
        x = CARD_XS[key]
        values[key] = nested((x, y), (picture.width, picture.height), filename=picture)
    values["btnOrdinary"]["pos1"] = point(CARD_XS["btnOrdinary"], y)
    values["btnMatch"]["pos1"] = point(CARD_XS["btnMatch"], y)
    values["btnMatch"]["fileBtnMatch1"] = art.card("match", wide=True)
    activity = widgets.seal("活", "gold", 20)
    values["btnActivity"] = nested((960 - 20 - activity.width, content_h - 10 - activity.height),
                                   (activity.width, activity.height), filename=activity)

    def card_centre(key):
        return (CARD_XS[key] + centre[0], y + centre[1])

    for key, name, button_key in (("aniOrdinaryCheck", "hallCheckOrdinary", "btnOrdinary"),
                                  ("aniMatchCheck", "hallCheckMatch", "btnMatch"),
                                  ("aniEntertainmentCheck", "hallCheckCasino", "btnEntertainment")):
        values[key] = anim(name, card_centre(button_key))
        if key != "aniEntertainmentCheck":
            values[key]["pos1"] = point(*card_centre(button_key))
    values["aniOrdinary"] = anim("hallTwinkle", (CARD_W / 2, CARD_H * .62))
    for key in ("aniHuanL", "aniJingJ", "aniYuL"):
        values[key] = anim("hallCardGlow", centre)
    values["aniBtnCheck"] = anim("hallCheckShared", centre)
    hall.add(window("hallContent", size=(960, content_h), anchor=("left", "bottom"), at=(0, BOTTOM_H), **values))


def declare_carousel(hall):
    size = (220, 170)
    disc_side = 150
    titles = {"btnMatchTitle": "比赛场", "btnOrdinaryTitle": "四人麻将", "btnMoreGameTitle": "更多游戏",
              "btnEntertainmentTitle": "娱乐场"}
    disc = nested((140, 126), (disc_side, disc_side), pointTop=point(75, 120), pointDown=point(75, 30),
                  imgCircular=nested((0, 0), (disc_side, disc_side), filename=art.moon_glow(disc_side), autosize="1"),
                  imgGameName=nested((38, 38), (74, 74), filename=art.moon(74), autosize="1"))
    for key, words in titles.items():
        disc[key] = nested((0, 0), (150, 40), filename=widgets.ribbon_title(words, 150, 40, 22))
    listing = nested((0, 0), size, pos1=point(35, 116), pos2=point(35, 66), pos3=point(35, 16), btnPos=point(35, 126),
                     btn1=nested_button((35, 116), "red", (150, 44), "比赛场"),
                     btn2=nested_button((35, 66), "jade", (150, 44), "四人麻将"),
                     btn3=nested_button((35, 16), "blue", (150, 44), "娱乐场"))
    down, up = art.arrow(False), art.arrow(True)
    hall.add(window("hallCircular", size=size, anchor=("right", "top"), at=(20, TOP_H + 4), circular=disc,
                    btnList=listing, imgUp=nested((188, 128), (up.width, up.height), filename=up),
                    imgDown=nested((188, 128), (down.width, down.height), filename=down)))


def declare_leave_popup(hall, w, h):
    pw, ph = 460, 286
    title = widgets.ribbon_title("提示", 180, 46, 26)
    back = nested(((w - pw) / 2, (h - ph) / 2), (pw, ph), filename=widgets.panel(pw, ph),
                  imgMiniGameHint=nested(((pw - 180) / 2, ph - 24), (180, 46), filename=title, autosize="1"),
                  lbLeaveHint=nested((40, 120), (380, 70), fontsize="22", color="{%d,%d,%d}" % TEXT_DARK),
                  btnDontLeave=nested_button((50, 30), "slate", (160, 52), "再玩一会", 22),
                  btnDontLeaveAndPlayMiniGame=nested_button((50, 30), "jade", (160, 52), "玩小游戏", 22),
                  btnLeave=nested_button((pw - 210, 30), "gold", (160, 52), "离开", 22))
    dim = art.dim()
    hall.add(window("wLeaveHint", dim, size=(w, h), anchor=("left", "bottom"), leaveHint=LEAVE_HINT,
                    wLeaveHintBack=back))


def declare_bind_panel(bind, w, h):
    dim = art.dim()
    bind.value("pos", point(0, 0))
    bind.value("size", point(w, h))
    for key, value in (("filename9", dim.picture), ("imgRect", dim.image_rect()), ("inRect", dim.inner_rect())):
        bind.value(key, value)
    bind.value("strhint", BIND_HINT)
    pw, ph = 680, 400
    back = bind.add(window("wback", widgets.panel(pw, ph)))
    back.add(window("wtop", widgets.ribbon(220, 46), anchor=("centre", "top"), at=(0, -22)))
    back.add(window("winName", widgets.title("绑定手机"), anchor=("centre", "top"), at=(0, -19)))
    back.add(window("wmiddle", widgets.edit_frame(620, 196), size=(620, 196), anchor=("centre", "top"), at=(0, 58)))
    back.add(window("wbottom", widgets.separator(600), anchor=("centre", "bottom"), at=(0, 80)))
    back.add(window("wpattern", art.pattern(), anchor=("left", "top"), at=(15, 10)))
    back.add(close_button("btnclose", at=(-12, -12)))
    back.add(button("btnok", "gold", (180, 52), "确定绑定", anchor=("centre", "bottom"), at=(0, 20)))
    field = (300, 44)
    edit = {"fontsize": "22", "fontcolor": "{%d,%d,%d}" % TEXT_DARK}
    frame = widgets.edit_frame(*field)
    for key, words, top in (("titleAcc", "账号", 74), ("titlePhone", "手机号码", 134), ("titleAuthCode", "验证码", 194)):
        values = {}
        if key != "titleAcc":
            values = {"boxBack": nested((130, 0), field, filename9=frame.picture, imgRect=frame.image_rect(),
                                        inRect=frame.inner_rect()),
                      "edBox": nested((140, 4), (280, 36), **edit)}
        back.add(window(key, art.field_label(words), anchor=("left", "top"), at=(40, top), **values))
    back.add(label("lbaccount", (300, 36), font_size=22, colour=TEXT_DARK, align=0, anchor=("left", "top"),
                   at=(170, 78)))
    code = back.add(button("btnAuthCode", "slate", (150, 44), anchor=("left", "top"), at=(486, 134)))
    code.values["lbauthcode"] = nested((0, 8), (150, 28), fontsize="18", fontcolor="{%d,%d,%d}" % TEXT_LIGHT,
                                       align="0")
    back.add(rich_text("lbhint", (600, 26), font_size=16, colour=TEXT_DARK, anchor=("left", "top"), at=(40, 262)))
    back.add(label("lbophint", (600, 28), font_size=18, colour=(194, 59, 46), align=0, anchor=("left", "top"),
                   at=(40, 290)))


def declare_marquee(section, w, h):
    x = (w - MARQUEE_W) / 2
    y = h - MARQUEE_TOP - MARQUEE_H
    section.add(image("imgNewsBg", art.marquee_strip(MARQUEE_W, MARQUEE_H), anchor=("centre", "top"),
                      at=(0, MARQUEE_TOP)))
    section.add(image("imgHorn", art.horn(), anchor=("left", "top"), at=(x + 8, MARQUEE_TOP + 2)))
    section.value("ccpBanner", point(x + 42, y))
    section.value("sizeBanner", point(MARQUEE_W - 58, MARQUEE_H))
    section.value("ccpzi", point(x + MARQUEE_W - 18, y + 8))
