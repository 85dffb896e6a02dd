"""The login page: night landscape, the product name over a fan of tiles, and the form
on a dark panel at the right (avatar, name and gold, id type, account, password, start).

The window covers the screen. The form's fields are drawn into the panel picture; the
edit boxes lie over them. The account panel ("login") is built hidden and holds the
login button and the auto-login box.
"""
from anim.keyframes import Animation, Key, Movement
from layout.controls import button, check_box, image, label, rich_text, window
from layout.model import Control, point
from theme import palette as p
from theme import widgets
from theme.picture import Picture
from theme.svg import at, disc, lifted, path, rect, text
from theme.tiles import standing

PANEL_W, PANEL_H = 400, 430
INFO_W, INFO_H = 400, 336
FIELD_X, FIELD_W, FIELD_H = 24, 352, 48
ACCOUNT_TOP, PASSWORD_TOP = 120, 184
COMBO_W = 110
# The strip between the form's panel and the right edge of the page.
PANEL_RIGHT = 60
SIDE_W = 60
START = (300, 64)
TEXT_DARK = (16, 36, 43)
TEXT_LIGHT = (251, 245, 230)
GOLD_TEXT = (240, 200, 105)


# The window stretches its background by the screen's fit rates (1 across, height / 540
# up), as the splash does: one picture drawn for 960 x 540 covers every height.
BACK_W, BACK_H = 960, 540


def backdrop(w=BACK_W, h=BACK_H):
    """The page behind the form: the lobby's night sky and two ridges (no round shapes: it is stretched)."""
    ridges = (f"M0 {h * .62}Q{w * .1} {h * .45} {w * .2} {h * .56}T{w * .42} {h * .5}T{w * .66} {h * .54}"
              f"T{w} {h * .44}V{h}H0Z",
              f"M0 {h * .76}Q{w * .15} {h * .62} {w * .3} {h * .7}T{w * .6} {h * .68}T{w} {h * .62}V{h}H0Z")
    body = rect(0, 0, w, h, "url(#night)")
    body += "".join(path(d, "#071d24", 'opacity=".42"') for d in ridges)
    return Picture(f"pic/login/back_{int(w)}x{int(h)}.jpg", w, h, body)


def logo():
    """The product name over a small fan of tiles, in the splash's manner."""
    w, h = 420, 300
    hand = (1, 21, 11, 9, 28)
    fan = "".join(at(0, 0, lifted(standing(-30, -186, tile)), turn=(k - (len(hand) - 1) / 2) * 14)
                  for k, tile in enumerate(hand))
    body = at(w / 2, 250, fan, scale=.95)
    body += text(w / 2, 236, "墨竹湾麻将", 58, p.GOLD, p.BRUSH, weight=700, more='stroke="#3a1f05" stroke-width="1.2"')
    body += text(w / 2, 282, "四人麻将 · 二人麻将 · 比赛场", 19, p.PAPER)
    return Picture("pic/login/logo.png", w, h, body)


def _star(side=26):
    c = side / 2
    star = path(f"M{c} 0L{c * 1.2} {c * .8}L{side} {c}L{c * 1.2} {c * 1.2}L{c} {side}L{c * .8} {c * 1.2}L0 {c}"
                f"L{c * .8} {c * .8}Z", "#fff3c4")
    return Picture(f"pic/login/star_{side}.png", side, side, star + disc(c, c, 2.5, "#ffffff"))


def _title_glow(w=360, h=90):
    body = f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2 - 4}" ry="{h / 2 - 4}" fill="url(#glow)"/>'
    return Picture(f"pic/login/titleglow_{w}x{h}.png", w, h, body)


def login_stars():
    """The login page's animation: a warm glow breathing behind the product name while three
    stars twinkle in turn around the logo."""
    star = _star()
    parts = {"glow": _title_glow(), "starA": star, "starB": star, "starC": star}

    def twinkle(x, y, start):
        keys = [Key(0, x=x, y=y, scale=.2, opacity=0)]
        if start > 0:
            keys.append(Key(start, x=x, y=y, scale=.2, opacity=0))
        keys += [Key(start + 400, x=x, y=y, scale=1, rotation=90, ease="sineOut"),
                 Key(start + 800, x=x, y=y, scale=.2, rotation=180, opacity=0, ease="sineIn"),
                 Key(3000, x=x, y=y, scale=.2, opacity=0)]
        return keys

    play = Movement("twinkle", 3000, loop=True, tracks={
        "glow": [Key(0, y=-66, opacity=60), Key(1500, y=-66, scale=1.06, opacity=170, ease="sineInOut"),
                 Key(3000, y=-66, opacity=60, ease="sineInOut")],
        "starA": twinkle(-170, -20, 0),
        "starB": twinkle(160, 20, 900),
        "starC": twinkle(-40, 120, 1900),
    })
    return Animation("loginStars", (420, 300), parts, [play])


ANIMATIONS = (login_stars,)


def info_back():
    """The form's panel: dark glass with a gold rim, a row for the player and two fields."""
    body = lifted(rect(2, 2, INFO_W - 4, INFO_H - 8, "#04181c", 18,
                       f'fill-opacity=".72" stroke="{p.GOLD}" stroke-opacity=".7" stroke-width="2"'))
    body += rect(FIELD_X, 96, FIELD_W, 1, p.GOLD, 0, 'opacity=".35"')
    for top, words in ((ACCOUNT_TOP, "账号"), (PASSWORD_TOP, "密码")):
        body += rect(FIELD_X + COMBO_W + 8, top, FIELD_W - COMBO_W - 8, FIELD_H, "#fffdf7", 8,
                     'stroke="#51707a" stroke-width="1.5"')
        if True:
            body += rect(FIELD_X, top, COMBO_W, FIELD_H, "url(#slate)", 8)
            if words == "密码":
                body += text(FIELD_X + COMBO_W / 2, top + FIELD_H / 2, words, 20, p.PAPER, weight=700)
    return Picture("pic/login/info.png", INFO_W, INFO_H, body)


def light(w, h):
    """The light that sweeps over the start button."""
    body = path(f"M{w * .35} 0H{w * .75}L{w * .65} {h}H{w * .25}Z", "#fffbe8", 'opacity=".55" filter="url(#soft)"')
    return Picture(f"pic/login/sweep_{w}x{h}.png", w, h, body)


def glow(side):
    body = disc(side / 2, side / 2, side / 2 - 1, "url(#glow)")
    return Picture(f"pic/login/glow_{side}.png", side, side, body)


def captioned_seal(name, glyph, caption, tone, state="normal"):
    """A round seal with its caption under it, narrow enough for the strip beside the form."""
    seal = widgets.seal(glyph, tone, 21, state)
    w, h = SIDE_W, seal.height + 20
    body = at((w - seal.width) / 2, 0, seal.body) + text(w / 2, seal.height + 8, caption, 15, p.PAPER)
    return Picture(f"pic/login/side_{name}_{state}.png", w, h, body)


def side_button(key, name, glyph, caption, tone, top):
    """An entry of the strip at the right edge of the page, beside the form's top."""
    up = captioned_seal(name, glyph, caption, tone)
    down = captioned_seal(name, glyph, caption, tone, "pressed")
    return Control(key, (up.width, up.height), (0, top), ("right", "top"), {"filename": up, "filedown": down})


def combo(key, w, h):
    """The id-type box: its closed field, the drop button and the list under it."""
    frame = widgets.list_back()
    cap = h - 8
    values = {
        "button": {"pos": point(w - cap - 4, 4), "size": point(cap, cap),
                   "filename": widgets.seal("▾", "slate", cap // 2 - 2),
                   "filedown": widgets.seal("▾", "slate", cap // 2 - 2, "pressed")},
        "list": {"pos": point(0, -92), "size": point(w, 92),
                 "back": {"filename": frame.picture, "imgRect": frame.image_rect(), "inRect": frame.inner_rect(),
                          "fontcolor": str(TEXT_LIGHT[0] | TEXT_LIGHT[1] << 8 | TEXT_LIGHT[2] << 16)}},
        "txtCurrent": {"pos": point(14, 0), "size": point(w - cap - 18, h), "fontsize": "20",
                       "fontcolor": "{%d,%d,%d}" % TEXT_LIGHT},
    }
    return window(key, widgets.combo_box(w, h), anchor=("left", "top"), at=(FIELD_X, ACCOUNT_TOP), **values)


def edit(key, top):
    w = FIELD_W - COMBO_W - 24
    return window(key, size=(w, FIELD_H - 8), anchor=("left", "top"), at=(FIELD_X + COMBO_W + 16, top + 4),
                  fontsize="22", fontcolor="{%d,%d,%d}" % TEXT_DARK)


def declare(ui):
    w, h = ui.screen.width, ui.screen.height
    page = ui.section("Login")
    page.value("pos", point(0, 0))
    page.value("size", point(w, h))
    page.value("filename", backdrop())
    home = page.section("Home")
    home.add(image("imgLogo", logo(), anchor=("left", "centre"), at=(50, 40)))
    # The animation plays over the logo, centred on it.
    home.value("loginAni", {"name": "loginStars", "csbFile": "pic/anim/loginStars.anim", "pos": point(50 + 210, h / 2 + 40)})

    panel = home.add(window("infoPannel", size=(PANEL_W, PANEL_H), anchor=("right", "centre"), at=(PANEL_RIGHT, 0),
                            pos1=point(w - PANEL_W - PANEL_RIGHT, (h - PANEL_H) / 2)))
    info = panel.add(image("imgInfo", info_back(), anchor=("centre", "top")))
    panel.add(image("imgInfo1", info_back(), anchor=("centre", "top")))
    info.add(edit("account", ACCOUNT_TOP))
    info.add(edit("password", PASSWORD_TOP))
    panel.add(image("headPic", widgets.avatar("jade", False), anchor=("left", "top"), at=(FIELD_X, 22)))
    panel.add(label("lbNickName", (250, 30), font_size=22, colour=TEXT_LIGHT, align=0,
                    anchor=("left", "top"), at=(FIELD_X + 72, 22)))
    panel.add(image("imgCoin", widgets.coin(), anchor=("left", "top"), at=(FIELD_X + 72, 56)))
    panel.add(label("lbGold", (220, 28), font_size=20, colour=GOLD_TEXT, align=0,
                    anchor=("left", "top"), at=(FIELD_X + 102, 54)))
    panel.add(combo("cmbidtypes", COMBO_W, FIELD_H))
    start = panel.add(button("btnStart", "gold", START, "开始游戏", caption_size=28, anchor=("centre", "top"),
                             at=(0, 256)))
    panel.add(image("imgBackLight", glow(96), anchor=("centre", "top"), at=(0, 240)))
    panel.add(image("imgMoveLight", light(60, START[1] - 6), anchor=("left", "top"), at=(60, 256)))
    home.value("backLight", glow(96))
    del start
    # The two entries belong to the window; they sit under the form's panel.
    below = -PANEL_H / 2 + 35
    home.add(button("btnRegister", "jade", (150, 50), "注册账号", caption_size=20, anchor=("right", "centre"),
                    at=(60 + PANEL_W - 40 - 150, below)))
    home.add(button("btnGetPswd", "slate", (150, 50), "找回密码", caption_size=20, anchor=("right", "centre"),
                    at=(60 + 40, below)))
    # The notices and the account switch stand in the strip right of the form, at the top
    # corner where a player looks for them.
    home.add(side_button("btnNotice", "notice", "告", "公告", "red", 8))
    home.add(side_button("btnMyAccount", "account", "换", "换号", "slate", 84))
    version = home.add(window("versionback", size=(140, 32), anchor=("left", "bottom"), at=(16, 10)))
    version.add(label("lbVersion", (140, 32), font_size=18, colour=(200, 214, 210), align=0))
    declare_account_panel(page.section("login"))
    declare_promoter(page.section("wExtMan"))


def declare_account_panel(section):
    panel = section.add(window("login", widgets.panel(480, 330)))
    # The ribbon is the panel's top frame part.
    panel.add(window("wtop", widgets.ribbon(180, 46), anchor=("centre", "top"), at=(0, -22)))
    panel.add(image("imgBack", widgets.separator(420), anchor=("centre", "top"), at=(0, 100)))
    panel.add(image("title", widgets.title("我的账号"), anchor=("centre", "top"), at=(0, -18)))
    # The status hint over the service line, both above the separator.
    panel.add(label("hintMsg", (420, 30), font_size=20, colour=TEXT_DARK, anchor=("centre", "top"), at=(0, 34)))
    panel.add(rich_text("rtService", (420, 28), font_size=18, colour=TEXT_DARK, anchor=("centre", "top"), at=(0, 66)))
    # No account yet: the hint and the way to register, above the auto-login box.
    panel.add(label("lbregister", (240, 32), font_size=18, colour=TEXT_DARK, align=0, anchor=("left", "bottom"),
                    at=(50, 170)))
    panel.add(button("btnRegister", "jade", (130, 44), "注册账号", caption_size=18, anchor=("right", "bottom"),
                     at=(50, 164)))
    panel.add(check_box("chkAutoLogin", anchor=("left", "bottom"), at=(50, 110)))
    panel.add(label("lbautologin", (160, 32), font_size=20, colour=TEXT_DARK, align=0, anchor=("left", "bottom"),
                    at=(90, 110)))
    panel.add(button("btnReturn", "slate", (160, 52), "返回", anchor=("left", "bottom"), at=(50, 30)))
    panel.add(button("btnLogin", "gold", (160, 52), "登录", anchor=("right", "bottom"), at=(50, 30)))


def declare_promoter(section):
    box = section.add(window("wExtMan", widgets.panel(420, 240)))
    box.add(image("title", widgets.title("推广员"), anchor=("centre", "top"), at=(0, 18)))
    frame = box.add(image("imgEdit", widgets.edit_frame(300, 48).picture, anchor=("centre", "centre"), at=(0, 10)))
    frame.add(window("extman", size=(280, 40), fontsize="22", fontcolor="{%d,%d,%d}" % TEXT_DARK))
    box.add(button("btnOk", "gold", (160, 52), "确定", anchor=("centre", "bottom"), at=(0, 24)))
