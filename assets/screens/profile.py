"""The personal centre: a cream panel with two tabs (the player's record and the bank),
the avatar picker, the password dialog and the change-account dialog over it.

The panes, dialogs and templates are dictionaries of their own ("wBaseInfo", "wBank",
"wPicModi", "wPsdModi", "wChangeAccount"); what lies inside them is placed in their own
points, from their lower-left corner. Every pane has the same size on all three heights,
so what is inside keeps its place. The address formats are written by webaddresses.py.
"""
from layout.controls import button, check_box, close_button, image, label, list_view, rich_text, seal_button, window
from layout.model import Control, nine_slice_values, place, point
from theme import palette as p
from theme import widgets
from theme.picture import NineSlice, Picture
from config.settings import web
from theme.svg import disc, rect, text

# Filled with the kind, account, new nickname and digest.
NICKNAME = "profile/nickname?kind=%d&account=%s&nickname=%s&auth=%s"
# Filled with the kind, account id, platform, new sex, nonce and digest.
SEX = "profile/sex?kind=%d&id=%d&platform=%d&sex=%d&nonce=%s&auth=%s"
# Filled with the kind, account id, platform, old and new password, nonce and digest.
PASSWORD = "profile/password?kind=%d&id=%d&platform=%d&old=%s&new=%s&nonce=%s&auth=%s"
# Filled with the operation, account, second-level password, currency kind, direction,
# amount and digest.
BANK = "bank?op=%s&account=%s&password=%s&kind=%s&direction=%s&amount=%s&auth=%s"

PANEL_W, PANEL_H = 760, 460
PANEL_DROP = 10  # the panel sits a little below the middle, under its ribbon
TAB_W, TAB_H = 140, 48
ROW_H = 48
ROW_TOP = PANEL_H - 140
CAPTION_W, CAPTION_H = 80, 30
BACK_W = 190
COLUMN_A, COLUMN_B = 160, 470
INK = (16, 36, 43)
GOLD_TEXT = (122, 78, 16)
PAPER_TEXT = (251, 245, 230)
RED_TEXT = (194, 59, 46)
FIELD_H = 40


def inside(section, box, control):
    """Places a control inside a box of its own points, from the box's lower-left corner."""
    x, y = place(box, control.size, control.anchor, control.offset)
    control.anchor, control.offset = ("left", "bottom"), (x, y)
    return section.add(control)


def lower_left(ui, w, h, drop=PANEL_DROP):
    return point((ui.screen.width - w) / 2, (ui.screen.height - h) / 2 - drop)


def box_values(sub, ui, w, h, picture=None, drop=PANEL_DROP):
    sub.value("pos", lower_left(ui, w, h, drop))
    sub.value("size", point(w, h))
    if picture is not None:
        sub.value("filename", picture)


def words_picture(name, words, w, h, size=20, colour=p.INK, anchor="start"):
    x = 4 if anchor == "start" else w / 2
    body = text(x, h / 2, words, size, colour, anchor=anchor, weight=700)
    return Picture(f"pic/profile/{name}.png", w, h, body)


def value_back(w=BACK_W, h=CAPTION_H):
    """The dark field a value is written on, stretchable between its rounded ends."""
    # Opaque, so that the stretched pieces meet without a seam.
    body = rect(0, 0, w, h, "#1b4248", 12)
    frame = NineSlice(Picture(f"pic/profile/valueback_{w}x{h}.png", w, h, body), (14, 10, w - 28, h - 20))
    return nine_slice_values(frame)


def tab_box(key, words, x):
    values = {"upfile": widgets.tab(TAB_W, TAB_H, False), "downfile": widgets.tab(TAB_W, TAB_H, True),
              "fileUplabel": widgets.caption(words, "slate", 20), "fileDownlabel": widgets.caption(words, "gold", 20)}
    return Control(key, (TAB_W, TAB_H), (x, 0), ("left", "bottom"), values)


def combo(key, w, h, items, colour=INK):
    """A closed combo box with its drop button and the list that opens under it."""
    frame = widgets.list_back()
    cap = h - 6
    list_h = 40 * items + 12
    values = {
        "button": {"pos": point(w - cap - 3, 3), "size": point(cap, cap),
                   "filename": widgets.seal("▾", "slate", cap // 2 - 2),
                   "filedown": widgets.seal("▾", "slate", cap // 2 - 2, "pressed")},
        "list": {"pos": point(0, -list_h), "size": point(w, list_h),
                 "back": {"filename": frame.picture, "imgRect": frame.image_rect(), "inRect": frame.inner_rect(),
                          "fontcolor": str(PAPER_TEXT[0] | PAPER_TEXT[1] << 8 | PAPER_TEXT[2] << 16)}},
        "txtCurrent": {"pos": point(10, 0), "size": point(w - cap - 14, h), "fontsize": "18",
                       "fontcolor": "{%d,%d,%d}" % colour},
    }
    return Control(key, (w, h), (0, 0), ("left", "bottom"), {"filename": widgets.combo_box(w, h), **values})


def edit(key, w, h=FIELD_H, colour=INK, size=20):
    return Control(key, (w, h), (0, 0), ("left", "bottom"), {"fontsize": str(size), "fontcolor": "{%d,%d,%d}" % colour})


def at_place(control, x, y):
    control.anchor, control.offset = ("left", "bottom"), (x, y)
    return control


def head_frame(side=76):
    c = side / 2
    body = disc(c, c, c - 3, "none", f'stroke="{p.GOLD}" stroke-width="4"') + disc(c, c, c - 7, "none",
                                                                                  'stroke="#fff3cf" stroke-width="1.5"')
    return Picture(f"pic/profile/headframe_{side}.png", side, side, body)


def light(side=140):
    c = side / 2
    rays = ""
    for index in range(8):
        angle = index * 45
        rays += (f'<path d="M{c} {c}L{c - 9} 2L{c + 9} 2Z" fill="#f6dd8d" opacity=".45" '
                 f'transform="rotate({angle} {c} {c})"/>')
    return Picture(f"pic/profile/light_{side}.png", side, side, rays)


def vault(w=190, h=180, loaded=True):
    door = (rect(10, 14, w - 20, h - 28, "url(#slate)", 18, f'stroke="{p.GOLD}" stroke-width="3"')
            + disc(w / 2, h / 2, 42, "url(#gold)", 'stroke="#9c6a17" stroke-width="2"')
            + disc(w / 2, h / 2, 16, "#5a2d08"))
    for dy in (-1, 1):
        door += rect(18, h / 2 + dy * 40 - 6, 12, 12, p.GOLD, 3)
    words = "银行" if loaded else "查询中…"
    door += text(w / 2, h - 36, words, 18, p.PAPER, weight=700)
    return Picture(f"pic/profile/vault_{'open' if loaded else 'busy'}.png", w, h, door)


def tick(side=26):
    c = side / 2
    body = disc(c, c, c - 1, "url(#jade)", f'stroke="{p.GOLD}" stroke-width="1.5"') + (
        f'<path d="M{side * .27} {side * .52}L{side * .44} {side * .7}L{side * .74} {side * .34}" fill="none" '
        f'stroke="#fff" stroke-width="{side * .12:.1f}" stroke-linecap="round" stroke-linejoin="round"/>')
    return Picture(f"pic/profile/tick_{side}.png", side, side, body)


def avatar_cell(side=84):
    body = rect(2, 2, side - 4, side - 4, "#fffdf7", 14, f'stroke="{p.GOLD}" stroke-width="2"')
    return Picture(f"pic/profile/avatarcell_{side}.png", side, side, body)


def field(x, y, w, h=CAPTION_H):
    """A dark value field drawn into the pane, at (x, y) from its lower-left corner."""
    return rect(x, PANEL_H - y - h, w, h, "#0d3a40", 12, 'fill-opacity=".85"')


def declare_row(base, key_image, words, x, y, back_w, value_key):
    inside(base, (PANEL_W, PANEL_H),
           image(key_image, words_picture(f"cap_{key_image}", words + "：", CAPTION_W, CAPTION_H, 18),
                 anchor=("left", "bottom"), at=(x, y)))
    back_x = x + CAPTION_W - 8
    if value_key:
        inside(base, (PANEL_W, PANEL_H), label(value_key, (back_w - 18, CAPTION_H), font_size=18, colour=PAPER_TEXT,
                                               align=0, anchor=("left", "bottom"), at=(back_x + 10, y + 2)))
    return back_x


def base_pane(ui, section):
    base = section.section("wBaseInfo")
    box = (PANEL_W, PANEL_H)
    fields = ""
    for column, rows in ((COLUMN_A, (BACK_W, BACK_W, 120, BACK_W, 120)), (COLUMN_B, (177, 177, 120, 120, BACK_W))):
        for index, width in enumerate(rows):
            fields += field(column + CAPTION_W - 8, ROW_TOP - index * ROW_H + 2, width)
    panel = widgets.panel(PANEL_W, PANEL_H)
    box_values(base, ui, PANEL_W, PANEL_H, Picture("pic/profile/base_pane.png", PANEL_W, PANEL_H, panel.body + fields))
    base.value("boHasFrame", "1")
    # The value fields are part of the pane's picture; the row backs only
    # keep their places.
    base.value("boxBack0", {"pos": point(0, 0), "size": point(BACK_W, CAPTION_H)})
    head_x, head_y = 52, ROW_TOP - 60
    inside(base, box, at_place(Control("imgLight", (140, 140), (0, 0), values={"autosize": "1", "filename": light()}),
                               head_x + 28 - 70, head_y + 28 - 70))
    inside(base, box, at_place(Control("imgAvater", (56, 56), (0, 0), values={"filename": widgets.avatar("jade", False)}),
                               head_x, head_y))
    inside(base, box, image("imgHeadPicFrame", head_frame(), anchor=("left", "bottom"), at=(head_x - 10, head_y - 10)))
    inside(base, box, button("btnopenbox", "slate", (120, 42), "更换头像", caption_size=18, anchor=("left", "bottom"),
                             at=(20, head_y - 70)))
    rows_a = (("imgAccount", "账号", "account", BACK_W), ("imgNikeName", "昵称", "nickname", BACK_W),
              ("imgSex", "性别", None, 120), ("imgNative", "地区", "native", BACK_W))
    for index, (key, words, value, width) in enumerate(rows_a):
        y = ROW_TOP - index * ROW_H
        back_x = declare_row(base, key, words, COLUMN_A, y, width, value)
        if key == "imgNikeName":
            inside(base, box, at_place(edit("ednickname", BACK_W - 16, CAPTION_H, PAPER_TEXT, 18), back_x + 8, y + 2))
            inside(base, box, seal_button("btnEdit", "改", "jade", 15, anchor=("left", "bottom"),
                                          at=(back_x + BACK_W + 4, y)))
        if key == "imgSex":
            inside(base, box, at_place(combo("sexCmbBox", 120, CAPTION_H + 4, 2, PAPER_TEXT), back_x, y))
    pay_y = ROW_TOP - 4 * ROW_H
    pay = base.section("PayPoint")
    pay.value("PayPointUrl", web("paypoints"))
    back_x = COLUMN_A + CAPTION_W - 8
    inside(base, box, image("imgPayPoint", words_picture("cap_imgPayPoint", "积分：", CAPTION_W, CAPTION_H, 18),
                            anchor=("left", "bottom"), at=(COLUMN_A, pay_y)))
    inside(pay, box, label("lbPayPoint", (100, CAPTION_H), font_size=18, colour=PAPER_TEXT, align=0,
                           anchor=("left", "bottom"), at=(back_x + 10, pay_y + 2)))
    inside(pay, box, button("btnPayPoint", "gold", (70, 34), "查看", caption_size=16, anchor=("left", "bottom"),
                            at=(back_x + 126, pay_y - 2)))
    rows_b = (("imgGold", "手气", "gold", 177), ("imgSilver", "墨竹点", "silver", 177), ("imgLevel", "等级", "level", 120),
              ("imgExp", "经验", "exp", 120), ("imgWinRate", "胜率", "winRate", BACK_W))
    for index, (key, words, value, width) in enumerate(rows_b):
        y = ROW_TOP - index * ROW_H
        back_x = declare_row(base, key, words, COLUMN_B, y, width, value)
        if key in ("imgGold", "imgSilver"):
            shop = "btnBuy" if key == "imgGold" else "btnPay"
            inside(base, box, seal_button(shop, "+", "jade", 14, anchor=("left", "bottom"),
                                          at=(back_x + width + 2, y - 1)))
    bottom = 26
    inside(base, box, button("btnPsdModi", "slate", (170, 50), "修改密码", anchor=("centre", "bottom"),
                             at=(-110, bottom)))
    inside(base, box, button("btnChangeAccount", "gold", (170, 50), "切换账号", anchor=("centre", "bottom"),
                             at=(110, bottom)))


def bank_pane(ui, section):
    bank = section.section("wBank")
    box = (PANEL_W, PANEL_H)
    box_values(bank, ui, PANEL_W, PANEL_H, widgets.panel(PANEL_W, PANEL_H))
    bank.value("url", web(BANK))
    inside(bank, box, image("ATM", vault(), anchor=("left", "top"), at=(40, 110)))
    inside(bank, box, image("ATMCap", vault(loaded=False), anchor=("left", "top"), at=(40, 110)))
    info_w, info_h = 430, 96
    info_x, info_y = 270, 250
    info = Picture("pic/profile/bankinfo.png", info_w, info_h,
                   rect(1, 1, info_w - 2, info_h - 2, "#0d3a40", 14, f'fill-opacity=".85" stroke="{p.GOLD}"')
                   + text(56, 26, "银行手气：", 18, p.GOLD, anchor="start", weight=700)
                   + text(56, 70, "银行墨竹点：", 18, p.GOLD, anchor="start", weight=700))
    inside(bank, box, at_place(window("wBankInfoBack", info), info_x, info_y))
    inside(bank, box, at_place(Control("imgGold", (26, 26), (0, 0), values={"filename": widgets.coin(12)}),
                               info_x + 18, info_y + 57))
    inside(bank, box, at_place(Control("imgSilver", (30, 30), (0, 0),
                                       values={"filename": widgets.seal("墨", "jade", 12)}), info_x + 16, info_y + 11))
    inside(bank, box, label("rtBankGold", (200, 30), font_size=20, colour=PAPER_TEXT, align=0,
                            anchor=("left", "bottom"), at=(info_x + 170, info_y + 55)))
    inside(bank, box, label("rtBankSilver", (200, 30), font_size=20, colour=PAPER_TEXT, align=0,
                            anchor=("left", "bottom"), at=(info_x + 170, info_y + 11)))
    rows = (("takeGold", "手气", "edBankGold", "edBoxBg1"), ("takeSilver", "墨竹点", "edBankSilver", "edBoxBg2"),
            ("imgPswd2", "二级密码", "edPswd2", "edBoxBg3"))
    field_x, field_w = 370, 300
    for index, (caption_key, words, field, frame) in enumerate(rows):
        y = info_y - 56 - index * 50
        inside(bank, box, image(caption_key, words_picture(f"cap_{caption_key}", words + "：", 96, 34, 18, anchor="start"),
                                anchor=("left", "bottom"), at=(field_x - 100, y + 3)))
        inside(bank, box, image(frame, widgets.edit_frame(field_w, FIELD_H).picture, anchor=("left", "bottom"),
                                at=(field_x, y)))
        inside(bank, box, at_place(edit(field, field_w - 20), field_x + 10, y))
    saving = words_picture("cap_saveGold", "存入：", 96, 34, 18)
    inside(bank, box, image("saveGold", saving, anchor=("left", "bottom"), at=(field_x - 100, info_y - 53)))
    inside(bank, box, image("saveSilver", words_picture("cap_saveSilver", "存入：", 96, 34, 18),
                            anchor=("left", "bottom"), at=(field_x - 100, info_y - 103)))
    inside(bank, box, rich_text("rtPswd2Desc", (PANEL_W - 80, 28), font_size=22, colour=(107, 111, 112),
                                anchor=("left", "bottom"), at=(40, 64)))
    inside(bank, box, button("btnBankSave", "gold", (170, 52), "存入", anchor=("centre", "bottom"), at=(-110, 8)))
    inside(bank, box, button("btnBankLoad", "jade", (170, 52), "取出", anchor=("centre", "bottom"), at=(110, 8)))


def avatar_picker(ui, section):
    w, h = 520, 330
    box = (w, h)
    picker = section.section("wPicModi")
    # Lower than the centre's own panel, so that the two ribbons do not meet.
    box_values(picker, ui, w, h, widgets.panel(w, h), drop=40)
    inside(picker, box, at_place(window("wback", widgets.ribbon_title("选择头像", 220, 46)), (w - 220) / 2, h - 28))
    tab_w = 110
    for index, (key, words) in enumerate((("chkBoy", "男生"), ("chkGirl", "女生"))):
        values = {"upfile": widgets.tab(tab_w, 44, False), "downfile": widgets.tab(tab_w, 44, True),
                  "fileUplabel": widgets.caption(words, "slate", 20), "fileDownlabel": widgets.caption(words, "gold", 20)}
        inside(picker, box, Control(key, (tab_w, 44), (30 + index * (tab_w + 10), h - 92), ("left", "bottom"), values))
    cell = 96
    lv = list_view("lvHeadList", (4 * cell, cell + 12), cell, [(cell, 1, 1)] * 4, anchor=("centre", "bottom"),
                   at=(0, 96))
    lv.values["itemImgName"] = ""
    inside(picker, box, lv)
    picker.value("imgAvatarBg", {"pos": point(0, 0), "size": point(84, 84), "filename": avatar_cell()})
    picker.value("imgAvatar", {"pos": point(14, 14), "size": point(56, 56), "autosize": "1"})
    picker.value("checkedflag", {"pos": point(36, 36), "size": point(26, 26), "autosize": "1", "filename": tick()})
    inside(picker, box, button("btnok", "gold", (170, 52), "确定", anchor=("centre", "bottom"), at=(0, 28)))
    inside(picker, box, close_button("btnclose", at=(-12, -12)))


def fields_picture(name, w, rows, caption_w):
    """Captions and field frames of a dialog, drawn as one picture."""
    h = len(rows) * 56
    body = ""
    for index, words in enumerate(rows):
        top = index * 56 + 6
        if words:
            body += text(caption_w - 10, top + FIELD_H / 2, words, 18, p.INK, anchor="end", weight=700)
        body += rect(caption_w + 1, top + 1, w - caption_w - 2, FIELD_H - 2, "#fffdf7", 8,
                     'stroke="#51707a" stroke-width="1.5"')
    return Picture(f"pic/profile/{name}.png", w, h, body)


def password_dialog(ui, section):
    w, h = 460, 400
    dialog = section.section("wPsdModi")
    dialog.value("url", web(PASSWORD))
    dialog.value("urlsex", web(SEX))
    dialog.value("urlnikename", web(NICKNAME))
    dialog.value("pos", point(0, 0))
    dialog.value("size", point(ui.screen.width, ui.screen.height))
    body = dialog.section("wback")
    box_values(body, ui, w, h, widgets.panel(w, h), drop=30)
    box = (w, h)
    inside(body, box, at_place(window("winName", widgets.ribbon_title("修改密码", 220, 46)), (w - 220) / 2, h - 28))
    inside(body, box, close_button("btnclose", at=(-12, -12)))
    edits = body.section("editBack")
    caption_w, edit_w, edit_h = 90, 400, 3 * 56
    edits.value("pos", point((w - edit_w) / 2, h - 66 - edit_h))
    edits.value("size", point(edit_w, edit_h))
    edits.value("filename", fields_picture("password_fields", edit_w, ("原密码", "新密码", "确认"), caption_w))
    for index, key in enumerate(("edOldPsd", "edNewPsd", "edNewPsd2")):
        y = edit_h - index * 56 - 6 - FIELD_H
        inside(edits, (edit_w, edit_h), at_place(edit(key, edit_w - caption_w - 20), caption_w + 10, y))
    inside(body, box, label("lbhint", (250, 26), font_size=16, colour=(107, 111, 112), align=0,
                            anchor=("left", "bottom"), at=(30 + caption_w, 126)))
    inside(body, box, label("lbhint2", (100, 26), font_size=16, colour=(107, 111, 112), align=2,
                            anchor=("left", "bottom"), at=(w - 130, 126)))
    inside(body, box, label("lbpsdhint", (400, 28), font_size=18, colour=RED_TEXT, align=1,
                            anchor=("centre", "bottom"), at=(0, 90)))
    inside(body, box, button("btnok", "gold", (170, 52), "确定修改", anchor=("centre", "bottom"), at=(0, 26)))


def change_account(ui, section):
    w, h = 460, 380
    box = (w, h)
    dialog = section.section("wChangeAccount")
    box_values(dialog, ui, w, h, widgets.panel(w, h), drop=30)
    inside(dialog, box, at_place(window("changeAccountTitleBack", widgets.ribbon(220, 46)), (w - 220) / 2, h - 28))
    title = widgets.title("切换账号")
    inside(dialog, box, at_place(image("changeAccountTitle", title), (w - title.width) / 2, h - 28 + (46 - title.height) / 2))
    inside(dialog, box, close_button("btnCloseChangeAccount", at=(-12, -12)))
    field_x, field_w = 50, w - 100
    top = h - 130
    back = fields_picture("account_fields", field_w, ("", ""), 0)
    # The picture's first frame lies on the account row, its second on the password row.
    inside(dialog, box, at_place(window("changeAccountEditBack", back), field_x, top - 66))
    inside(dialog, box, at_place(combo("cmbidtypes", 110, FIELD_H - 6, 2), field_x + 4, top + 3))
    inside(dialog, box, at_place(edit("edtAccount", field_w - 130), field_x + 122, top))
    inside(dialog, box, at_place(edit("edtPwd", field_w - 20), field_x + 10, top - 56))
    inside(dialog, box, check_box("chkAutoLogin", anchor=("left", "bottom"), at=(field_x, top - 110)))
    inside(dialog, box, image("imgAutoLogin", words_picture("cap_autologin", "自动登录", 100, 32, 18),
                              anchor=("left", "bottom"), at=(field_x + 40, top - 110)))
    inside(dialog, box, image("imgHint", words_picture("hint_account", "请输入账号和密码", 220, 28, 18, p.RED, "middle"),
                              anchor=("centre", "bottom"), at=(0, 92)))
    inside(dialog, box, button("btnLogin", "gold", (200, 54), "登录", anchor=("centre", "bottom"), at=(0, 28)))


def declare(ui):
    w, h = ui.screen.width, ui.screen.height
    section = ui.section("CommonBox").section("myInfoBar")
    section.value("pos", point(0, 0))
    section.value("size", point(w, h))
    top = PANEL_H / 2 - PANEL_DROP
    section.add(image("titlename", widgets.ribbon_title("个人中心", 240, 46), at=(0, top)))
    section.add(image("titlehelp", widgets.ribbon_title("帮助", 240, 46), at=(0, top)))
    section.add(close_button("btnClose", anchor=("centre", "centre"), at=(PANEL_W / 2 - 14, top - 8)))
    bar = section.add(window("wTabBar", size=(2 * TAB_W + 12, TAB_H), anchor=("centre", "centre"),
                             at=(-PANEL_W / 2 + 30 + TAB_W + 6, top - 80)))
    bar.add(tab_box("cbBaseInfo", "基本信息", 0))
    bar.add(tab_box("cbBank", "银行", TAB_W + 12))
    help_pane = section.section("wHelp")
    box_values(help_pane, ui, PANEL_W, PANEL_H, widgets.panel(PANEL_W, PANEL_H))
    inside(help_pane, (PANEL_W, PANEL_H), rich_text("rtHelp", (PANEL_W - 80, PANEL_H - 120), font_size=20,
                                                    anchor=("centre", "bottom"), at=(0, 30)))
    base_pane(ui, section)
    bank_pane(ui, section)
    avatar_picker(ui, section)
    password_dialog(ui, section)
    change_account(ui, section)
