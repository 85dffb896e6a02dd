"""The money shop's pop-ups: the carrier phone verification window (account twice, phone
number, verification code with its countdown button, the purchase line and a hint line)
and the Qifan dialog of that platform's builds.

Both lie in the shop's pop-up layer, which covers the screen: their places are in screen
points.
"""
from config.settings import web
from layout.controls import button, close_button, image, label, window
from layout.model import point
from theme import shopart, widgets

PANEL_W, PANEL_H = 620, 404
FIELD_X, FIELD_W, FIELD_H, ROW = 170, 300, 42, 54
FIELDS = ("账号", "确认账号", "手机号码", "验证码")
EDITS = ("edAcc", "edAccReview", "edPhoneNumber", "edAuthCode")
INK = (16, 36, 43)
RED = (194, 59, 46)
CENTRE_TITLE_CLEARANCE = 20


def declare(ui):
    w, h = ui.screen.width, ui.screen.height
    shop = ui.section("CommonBox").section("shop")
    declare_verification(shop.section("wCMCCPay"), w, h)
    declare_qifan(shop.section("wChoosePay"))


def declare_verification(pay, w, h):
    pay.value("pos", point(0, 0))
    pay.value("size", point(w, h))
    pay.value("mverifyurl", web("carrier/verify?phone=%s&order=%s&code=%s"))
    pay.value("UnicomMverifyurl", web("carrier/verify?phone=%s&order=%s&code=%s"))
    pay.value("sCmccWndName", shopart.carrier_title("中国移动话费支付"))
    pay.value("sUnicomWndName", shopart.carrier_title("中国联通话费支付"))
    # The window sits a little low, so that on the shortest screen its title clears the
    # shop centre's title behind it.
    back = pay.add(window("wback", widgets.panel(PANEL_W, PANEL_H), at=(0, -CENTRE_TITLE_CLEARANCE)))
    back.add(image("winName", shopart.carrier_title("话费支付"), anchor=("centre", "top"), at=(0, -22)))
    back.add(close_button("btnclose", at=(-12, -12)))
    back.add(label("lbCmccPayHint", (PANEL_W - 60, 28), font_size=18, colour=INK, anchor=("left", "top"),
                   at=(30, 36)))
    top = 74
    # One picture holds the fields' names and frames; the boxes lie over it.
    form = shopart.field_form(FIELDS, FIELD_X, FIELD_W, FIELD_H, ROW, last_w=FIELD_W - 150)
    back.add(window("wmiddle", form, anchor=("left", "top"), at=(0, top)))
    for index, key in enumerate(EDITS):
        width = FIELD_W - 150 if key == "edAuthCode" else FIELD_W
        y = top + index * ROW
        back.add(label(key, (width - 20, FIELD_H - 8), font_size=20, colour=INK, align=0, anchor=("left", "top"),
                       at=(FIELD_X + 10, y + 4)))
    code_y = top + 3 * ROW
    code = back.add(button("btnAuthCode", "jade", (150, FIELD_H), anchor=("left", "top"),
                           at=(FIELD_X + FIELD_W - 140, code_y)))
    code.add(label("lbauthcode", (140, 28), font_size=17, colour=(251, 245, 230)))
    back.add(label("lbophint", (PANEL_W - 60, 26), font_size=17, colour=RED, anchor=("centre", "bottom"), at=(0, 88)))
    back.add(image("imgPatternMid", widgets.separator(PANEL_W - 80), anchor=("centre", "bottom"), at=(0, 80)))
    back.add(button("btnok", "gold", (190, 52), "确认支付", anchor=("centre", "bottom"), at=(0, 22)))


def declare_qifan(dialog):
    back = dialog.add(window("wBack", widgets.panel(520, 320)))
    back.add(window("wTitleBackCP", widgets.ribbon(220, 46), anchor=("centre", "top"), at=(0, -22)))
    back.add(image("imgTitleCP", widgets.title("起凡支付"), anchor=("centre", "top"), at=(0, -18)))
    back.add(close_button("btnCloseCP", at=(-12, -12)))
    back.add(window("wContentCP", size=(460, 120), anchor=("centre", "top"), at=(0, 50)))
    back.add(label("lbHintCP", (460, 60), font_size=19, colour=INK, anchor=("centre", "top"), at=(0, 80)))
    back.add(button("btnDirectPay", "gold", (180, 52), "直接支付", anchor=("centre", "bottom"), at=(-110, 28)))
    back.add(button("btnQFExchange", "jade", (180, 52), "起凡币兑换", anchor=("centre", "bottom"), at=(110, 28)))
