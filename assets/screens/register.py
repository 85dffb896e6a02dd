"""The registration pop-up of the login page: the avatar and the sex on the left, the
three fields on the right, a hint line and the register button; the avatar chooser
opens over it with one picture a cell.

The fields' frames and their names are drawn into one picture ("imgEditBack"); the edit
boxes lie over the frames.
"""
from layout.controls import button, close_button, image, list_view, rich_text, window
from layout.model import point
from screens import faces
from theme import palette as p
from theme import widgets
from theme.picture import Picture
from theme.svg import disc, rect, text

PANEL_W, PANEL_H = 640, 430
FIELDS_W, FIELDS_H = 330, 210
FIELD_H, FIELD_GAP = 48, 72
NAME_W = 76
AVATAR_FRAME = 110
CHOOSER_W, CHOOSER_H = 480, 230
CELL = 100
AVATAR_CELL = 84
TEXT_DARK = (16, 36, 43)
FIELDS = (("edtAccount", "账号"), ("edtPswd", "密码"), ("edtNikename", "昵称"))


def field_frames():
    """Three white fields with their names in front, on the panel's cream."""
    body = ""
    for row, (_, words) in enumerate(FIELDS):
        top = row * FIELD_GAP + 8
        body += text(NAME_W / 2, top + FIELD_H / 2, words, 22, p.INK, weight=700)
        body += rect(NAME_W, top, FIELDS_W - NAME_W - 2, FIELD_H, "#fffdf7", 8, 'stroke="#51707a" stroke-width="1.5"')
    return Picture("pic/login/register_fields.png", FIELDS_W, FIELDS_H, body)


def avatar_frame():
    body = rect(2, 2, AVATAR_FRAME - 4, AVATAR_FRAME - 4, "#fffdf7", 14,
                f'stroke="{p.GOLD}" stroke-width="3"')
    body += text(AVATAR_FRAME / 2, AVATAR_FRAME - 12, "点击更换", 14, p.GREY_TEXT)
    return Picture("pic/login/avatar_frame.png", AVATAR_FRAME, AVATAR_FRAME, body)


def avatar_cell():
    body = rect(2, 2, AVATAR_CELL - 4, AVATAR_CELL - 4, "#fffdf7", 14, f'stroke="{p.GOLD}" stroke-width="2"')
    return Picture("pic/login/avatar_cell.png", AVATAR_CELL, AVATAR_CELL, body)


def sex_choice(words, on):
    """A round choice with its word beside it, drawn as one picture so the word never
    lies over the circle."""
    w, h = 72, 36
    c = h / 2
    body = disc(c, c, c - 3, "url(#ivory)", f'stroke="{p.GOLD}" stroke-width="2"')
    if on:
        body += disc(c, c, c * .45, "url(#jade)")
    body += text(h + 18, c, words, 22, p.INK, weight=700)
    return Picture(f"pic/login/sex_{'girl' if words == '女' else 'boy'}_{'on' if on else 'off'}.png", w, h, body)


def sex_box(key, words, at):
    off, on = sex_choice(words, False), sex_choice(words, True)
    return window(key, size=(off.width, off.height), anchor=("left", "top"), at=at, upfile=off, downfile=on)


def checked_flag():
    return widgets.check_box(True, 24)


def declare(ui):
    w, h = ui.screen.width, ui.screen.height
    section = ui.section("Login").section("wRegister")
    # The pop-up covers the screen, so a touch beside the panel still reaches it.
    section.value("pos", point(0, 0))
    section.value("size", point(w, h))
    back = section.add(window("back", widgets.panel(PANEL_W, PANEL_H)))
    back.add(window("wtop", widgets.ribbon(200, 46), anchor=("centre", "top"), at=(0, -22)))
    back.add(image("title", widgets.title("注册账号"), anchor=("centre", "top"), at=(0, -18)))
    back.add(close_button("btnReturn", at=(-12, -12)))

    # The feature hint points at the sex box not ticked and sits above it: the avatar's
    # caption above and the fields' names to the right stay clear of the bubble.
    avatar = back.add(window("wAvatarBack", avatar_frame(), anchor=("left", "top"), at=(48, 40)))
    avatar.add(image("imgAvatar", widgets.avatar("jade", False), at=(0, 8)))
    back.add(sex_box("chkBoy", "男", (30, 222)))
    back.add(sex_box("chkGirl", "女", (104, 222)))

    box = back.add(window("boxInput", size=(FIELDS_W, FIELDS_H), anchor=("right", "top"), at=(30, 52)))
    box.add(image("imgEditBack", field_frames(), anchor=("left", "top")))
    for row, (key, _) in enumerate(FIELDS):
        box.add(window(key, size=(FIELDS_W - NAME_W - 20, FIELD_H - 8), anchor=("left", "top"),
                       at=(NAME_W + 12, row * FIELD_GAP + 12), fontsize="22",
                       fontcolor="{%d,%d,%d}" % TEXT_DARK))
    back.add(rich_text("rtHint", (PANEL_W - 80, 60), font_size=16, colour=(150, 40, 30),
                       anchor=("centre", "bottom"), at=(0, 96)))
    back.add(button("btnOK", "gold", (220, 56), "注册并登录", caption_size=24, anchor=("centre", "bottom"),
                    at=(0, 28)))
    section.value("checkedflag", checked_flag())
    # The avatar list's cells: a framed tile with the avatar centred on it.
    section.value("imgAvatarBg", {"pos": point((CELL - AVATAR_CELL) / 2, (CELL - AVATAR_CELL) / 2),
                                  "size": point(AVATAR_CELL, AVATAR_CELL), "filename": avatar_cell()})

    chooser = section.add(window("wChooseAvatar", size=(CHOOSER_W, CHOOSER_H)))
    inner = chooser.add(window("wChooseAvatarBack", widgets.panel(CHOOSER_W, CHOOSER_H)))
    inner.add(window("wLace", widgets.ribbon(200, 46), anchor=("centre", "top"), at=(0, -22)))
    inner.add(image("wContent", widgets.title("选择头像"), anchor=("centre", "top"), at=(0, -18)))
    inner.add(close_button("btnClose", at=(-12, -12)))
    columns = [(CELL, 1, 1)] * faces.COUNT
    inner.add(list_view("lvHeadList", (CELL * faces.COUNT, CELL + 10), CELL, columns, anchor=("centre", "bottom"),
                        at=(0, 40)))
