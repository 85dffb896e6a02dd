"""Finding a password: the find window (account field, a line on each of the three ways,
a button for each) and the phone window that opens over it for the phone number.

Both windows cover the screen and their parts hang from the window itself, so each part
is placed on the screen: `inside` turns a place on the panel into a place on the screen.
"""
from layout.controls import button, close_button, image, label, rich_text, window
from layout.model import Control, place, point
from theme import widgets

FIND_W, FIND_H = 620, 420
PHONE_W, PHONE_H = 520, 300
FIELD_W, FIELD_H = 330, 48
TEXT_DARK = (16, 36, 43)
WAYS = (
    ("btnByDevice", "本机找回", "jade", "本机注册或登录过：新密码直接显示"),
    ("btnByPhone", "手机找回", "blue", "绑定过手机：密码发到绑定的手机"),
    ("btnByGW", "官网找回", "slate", "以上都不行：到游戏官网找回"),
)


def inside(screen, panel_size, control):
    """Places a control given on a centred panel directly on the screen."""
    px, py = place((screen.width, screen.height), panel_size, ("centre", "centre"), (0, 0))
    x, y = place(panel_size, control.size, control.anchor, control.offset)
    # Anchored on the screen's centre, as the panel is: the same distance on every height.
    w, h = control.size
    control.anchor = ("centre", "centre")
    control.offset = (px + x - (screen.width - w) / 2, py + y - (screen.height - h) / 2)
    return control


def field(key, at):
    return window(key, size=(FIELD_W - 24, FIELD_H - 8), anchor=("left", "bottom"), at=at, fontsize="22",
                  fontcolor="{%d,%d,%d}" % TEXT_DARK)


def declare_find(ui, section):
    screen = ui.screen
    size = (FIND_W, FIND_H)

    def put(control):
        return section.add(inside(screen, size, control))

    put(window("wback", widgets.panel(FIND_W, FIND_H)))
    put(window("wtop", widgets.ribbon(200, 46), anchor=("centre", "top"), at=(0, -22)))
    put(image("winName", widgets.title("找回密码"), anchor=("centre", "top"), at=(0, -18)))
    put(image("titleAcc", widgets.caption("账号", "gold", 22), anchor=("left", "top"), at=(70, 58)))
    box = put(window("boxBack", widgets.edit_frame(FIELD_W, FIELD_H), size=(FIELD_W, FIELD_H),
                     anchor=("left", "top"), at=(150, 54)))
    box.add(field("edBox", (12, 4)))
    put(label("lbophint", (FIND_W - 80, 30), font_size=18, colour=(150, 40, 30), anchor=("centre", "top"),
              at=(0, 110)))
    for row, (key, words, tone, note) in enumerate(WAYS):
        top = 150 + row * 72
        put(rich_text(f"lfPsdNote{row}", (360, 50), font_size=17, anchor=("left", "top"), at=(60, top + 4),
                      note=note))
        put(image(f"wfPsdDi{row}", widgets.separator(FIND_W - 100), anchor=("centre", "top"), at=(0, top + 62)))
        put(button(key, tone, (150, 52), words, caption_size=20, anchor=("right", "top"), at=(50, top)))
    put(close_button("btnclose", at=(-12, -12)))


def declare_phone(ui, section):
    screen = ui.screen
    size = (PHONE_W, PHONE_H)
    section.value("pos", point(0, 0))
    section.value("size", point(screen.width, screen.height))

    def put(control):
        return section.add(inside(screen, size, control))

    put(window("back", widgets.panel(PHONE_W, PHONE_H)))
    put(window("wtitle", widgets.ribbon(200, 46), anchor=("centre", "top"), at=(0, -22)))
    put(image("acchint", widgets.title("手机找回"), anchor=("centre", "top"), at=(0, -18)))
    box = put(window("boxBack", widgets.edit_frame(FIELD_W, FIELD_H), size=(FIELD_W, FIELD_H),
                     anchor=("centre", "top"), at=(0, 70)))
    box.add(field("edinput", (12, 4)))
    put(label("lbophint", (PHONE_W - 60, 30), font_size=18, colour=(150, 40, 30), anchor=("centre", "top"),
              at=(0, 140)))
    put(button("btninputok", "gold", (180, 54), "发送密码", anchor=("centre", "bottom"), at=(0, 34)))
    put(close_button("btninputclose", at=(-12, -12)))


def declare(ui):
    find = ui.section("Login").section("wFindPwd")
    find.value("pos", point(0, 0))
    find.value("size", point(ui.screen.width, ui.screen.height))
    declare_find(ui, find)
    declare_phone(ui, find.section("wInputPhone"))
