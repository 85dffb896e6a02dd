"""The quick-pay offer box (the message box with the offer text, the goods picture and the
other channels), the table's own offer panel, and the lobby's promotion card."""
from config.settings import web
from layout.controls import button, close_button, image, label, rich_text, window
from layout.model import TOUCH, point
from theme import goodsart, widgets

BOX_W, BOX_H = 620, 360
BUTTON = (160, 52)
# Filled with the channel code, the game id, the carrier, the character id and the goods id.
PROMOTION = "promotion?channel=%s&game=%d&isp=%d&chr=%d&goods=%d"


def declare(ui):
    w, h = ui.screen.width, ui.screen.height
    boxes = ui.section("CommonBox")
    declare_box(boxes.section("wQuickPayMsgBox"), w, h)
    declare_table_offer(boxes.section("WGameQuickPay"), w, h)
    declare_promotion(boxes.section("wPromotion"), w, h)


def declare_box(box, w, h):
    box.value("pos", point(0, 0))
    box.value("size", point(w, h))
    # The offer's words are bright on a night plate, beside the goods picture.
    plate = (144, 98, BOX_W - 174, 102)
    back = box.add(window("back", goodsart.offer_panel(BOX_W, BOX_H, plate)))
    back.add(window("winNameBack", widgets.ribbon(180, 46), anchor=("centre", "top"), at=(0, -22)))
    title = widgets.title("快速充值")
    back.add(window("windowName", title, anchor=("centre", "top"), at=(0, -22 + (46 - title.height) / 2)))
    # Wide enough for the longest title the callers give ("…是否购买手气？", 25
    # characters after the four-blank indent) to stay on one line.
    back.add(rich_text("Msg", (BOX_W - 60, 56), font_size=20, anchor=("centre", "top"), at=(0, 36)))
    back.add(image("imgIconBack", goodsart.icon_back(92), anchor=("left", "top"), at=(36, 100)))
    back.add(window("imgIcon", size=(80, 80), anchor=("left", "top"), at=(42, 106)))
    back.add(rich_text("txtQuickPayMsh", (BOX_W - 200, 84), font_size=20, colour=(251, 245, 230),
                       anchor=("left", "top"), at=(158, 110)))
    back.add(label("lbChangePayChannel", (160, 26), font_size=16, colour=(90, 45, 8), align=0,
                   anchor=("left", "bottom"), at=(36, 124)))
    back.add(button("btnCancel", "slate", BUTTON, "取消", anchor=("left", "bottom"), at=(70, 24)))
    back.add(button("btnOK", "gold", BUTTON, "立即充值", anchor=("right", "bottom"), at=(70, 24)))
    back.add(close_button(at=(-12, -12), only=TOUCH))
    # The first other-channel button's place, inside the panel.
    box.value("ccpOtherChannel", point(36, 80))


def declare_table_offer(offer, w, h):
    """The table's own offer panel: it comes up beside the quick-pay box, at the screen's
    right edge, so it is narrow and its two buttons stand one above the other. It keeps
    clear of the box, which stands centred."""
    pw, ph = 150, 224
    offer.value("pos", point(w - pw - 8, (h - ph) / 2))
    offer.value("size", point(pw, ph))
    button_w, button_h = 124, 44
    sure = widgets.button("gold", button_w, button_h)
    later = widgets.button("slate", button_w, button_h)
    x = (pw - button_w) / 2
    offer.value("wNewQuickPay", {
        "pos": point(0, 0), "size": point(pw, ph), "filename": goodsart.offer_card(pw, ph, "手气不足"),
        "btn_NewQuickPaySure": {"pos": point(x, 74), "size": point(button_w, button_h), "filename": sure,
                                "filedown": widgets.button("gold", button_w, button_h, "pressed"),
                                "filelabel": widgets.caption("立即充值", "gold")},
        "btn_NewQuickPayClose": {"pos": point(x, 20), "size": point(button_w, button_h), "filename": later,
                                 "filedown": widgets.button("slate", button_w, button_h, "pressed"),
                                 "filelabel": widgets.caption("稍后", "slate")},
        "img_shouqi": {"pos": point((pw - 30) / 2, 128), "size": point(30, 30),
                       "filename": goodsart.coin("手", "gold"), "autosize": "1"},
    })


def declare_promotion(promotion, w, h):
    promotion.value("pos", point(0, 0))
    promotion.value("size", point(w, h))
    pw, ph = 420, 330
    back = promotion.add(window("wBack", goodsart.offer_card(pw, ph, "限时特惠")))
    back.add(close_button(at=(-12, -12)))
    desc = back.add(window("wDescBack", goodsart.offer_words(pw - 80, 170), anchor=("centre", "top"), at=(0, 64)))
    for index, key in enumerate(("lbPrice", "lbValue", "lbGold")):
        desc.add(label(key, (200, 36), anchor=("left", "top"), at=(110, 10 + index * 56),
                       fontname="fonts/whiteFont.fnt", align="0"))
    back.add(button("btnOK", "gold", (180, 56), "立即抢购", anchor=("centre", "bottom"), at=(0, 28)))
    promotion.value("xmlurl", web(PROMOTION))
