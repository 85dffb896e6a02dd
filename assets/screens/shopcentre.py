"""The shop centre: the night frame around the three shops, with its tabs (money shop,
game shop, prize exchange), the close button and the three balance plates; and the money
shop that fills its content, one paper card per goods group.

The centre covers the screen. The shops are placed inside its content window, so the
shop's own section starts at the content's origin and has the content's size.
"""
from layout.controls import close_button, image, label, list_view, window
from layout.model import Control, point
from theme import palette as p
from theme import roomart, shopart, widgets

PANEL_W = 920
TOP = 96  # ribbon, tabs and the line under them
FOOTER = 62
TAB_W, TAB_H, TAB_GAP = 150, 50, 12
TABS = (("chShop", "充值"), ("chGameShop", "道具"), ("chExchange", "兑换"))
PLATE_W, PLATE_H = 200, 42
PLATES = (("wGold", "lbGold", "goldIcon", "gold", "手"), ("wSilver", "lbSilver", "silverIcon", "jade", "墨"),
          ("wTicket", "lbTicket", "ticketIcon", "red", "财"))
COLUMNS = 4
CARD_W, CARD_H = 196, 276
INK = (16, 36, 43)
PAPER = (251, 245, 230)


def panel_height(h):
    return h - 56


def content_size(h):
    return PANEL_W - 40, panel_height(h) - TOP - FOOTER


def inside_content(h, size, anchor, at):
    """Where a shop's own control goes when the shop fills the content window: the shop's
    section starts at the content's lower-left corner, while a section's own controls are
    anchored to the screen. The content keeps its distances to the screen's top and bottom
    edges, so a control anchored to the content's top or bottom keeps its anchor as well."""
    cw, ch = content_size(h)
    (w, _), (dx, dy) = size, at
    x = {"left": dx, "centre": (cw - w) / 2 + dx, "right": cw - w - dx}[anchor[0]]
    if anchor[1] == "top":
        return {"anchor": ("left", "top"), "at": (x, dy + (h - ch))}
    if anchor[1] == "bottom":
        return {"anchor": ("left", "bottom"), "at": (x, dy)}
    raise ValueError(f"a shop's control is anchored to the content's top or bottom, not {anchor[1]}")


def declare(ui):
    w, h = ui.screen.width, ui.screen.height
    boxes = ui.section("CommonBox")
    declare_centre(boxes.section("WShopCentre"), w, h)
    declare_shop(boxes.section("shop"), h)
    for level in range(1, 6):
        ui.picture(shopart.gold_pack(level))
    ui.picture(shopart.prepaid_card())


def declare_centre(centre, w, h):
    centre.value("pos", point(0, 0))
    centre.value("size", point(w, h))
    ph = panel_height(h)
    back = centre.add(window("back", shopart.night_panel(PANEL_W, ph), at=(0, -10)))
    title = back.add(window("wTitle", size=(220, 46), anchor=("centre", "top"), at=(0, -22)))
    title.add(window("wTitleBack", widgets.ribbon(220, 46)))
    title.add(image("title", widgets.title("商城")))
    back.add(close_button(at=(10, 10)))
    for index, (key, words) in enumerate(TABS):
        back.add(Control(key, (TAB_W, TAB_H), (30 + index * (TAB_W + TAB_GAP), 30), ("left", "top"),
                         {"upfile": roomart.tab(words, False, TAB_W, TAB_H),
                          "downfile": roomart.tab(words, True, TAB_W, TAB_H)}))
    back.add(window("wMiddle", widgets.separator(PANEL_W - 60), anchor=("centre", "top"), at=(0, TOP - 8)))
    cw, ch = content_size(h)
    back.add(window("wContent", shopart.content_back(cw, ch), anchor=("centre", "top"), at=(0, TOP)))
    for index, (plate, lb, icon, tone, glyph) in enumerate(PLATES):
        holder = back.add(window(plate, shopart.balance_plate(PLATE_W, PLATE_H), anchor=("centre", "bottom"),
                                 at=((index - 1) * (PLATE_W + 40), 12)))
        holder.add(image(icon, shopart.currency_icon(glyph, tone), anchor=("left", "centre"), at=(8, 0)))
        holder.add(label(lb, (PLATE_W - 54, 30), font_size=20, colour=(240, 200, 105), anchor=("left", "centre"),
                         at=(44, 0)))


def card_values():
    """How the shop dresses one goods card; places are inside the card."""
    price_w, price_h = 128, 32
    return {
        "iconBack": {"pos": point(0, 0), "size": point(CARD_W, CARD_H), "filename": shopart.goods_card(CARD_W, CARD_H)},
        "icon": {"pos": point((CARD_W - 96) / 2, CARD_H - 104), "size": point(96, 96)},
        "itemname": {"pos": point(8, CARD_H - 140), "size": point(CARD_W - 16, 30), "fontsize": "21",
                     "fontcolor": "{%d,%d,%d}" % INK, "align": "1"},
        "desc": {"pos": point(14, 92), "size": point(CARD_W - 28, 40), "fontsize": "15", "color": "{90,45,8}"},
        "priceBack": {"pos": point((CARD_W - price_w) / 2, 52), "size": point(price_w, price_h),
                      "filename": shopart.price_plate(price_w, price_h)},
        "price": {"pos": point(0, -2), "size": point(price_w, price_h - 4), "fontname": "fonts/priceFont.fnt",
                  "align": "1"},
        "btnBuy": {"pos": point((CARD_W - 140) / 2, 8), "size": point(140, 40),
                   "filename": widgets.button("gold", 140, 40), "filedown": widgets.button("gold", 140, 40, "pressed"),
                   "filelabel": widgets.caption("购买", "gold", 20)},
        "btnBuyZEB": {"pos": point((CARD_W - 140) / 2, 8), "size": point(140, 40),
                      "filename": widgets.button("jade", 140, 40),
                      "filedown": widgets.button("jade", 140, 40, "pressed"),
                      "filelabel": widgets.caption("充值卡充值", "jade", 20)},
    }


def declare_shop(shop, h):
    cw, ch = content_size(h)
    shop.value("pos", point(0, 0))
    shop.value("size", point(cw, ch))
    back = shop.add(window("wBack", size=(cw, ch), anchor=("left", "bottom")))
    content = back.add(window("content", size=(cw - 16, ch - 12)))
    row_h = CARD_H + 12
    columns = [((cw - 16) / COLUMNS, 1, 1)] * COLUMNS
    content.add(list_view("list", (cw - 16, ch - 12), row_h, columns, itemImgName=shopart.shop_row(cw - 16, row_h)))
    back.add(label("lbHint", (200, 20), font_size=14, colour=PAPER, anchor=("left", "bottom"), at=(10, 2)))
    shop.value("barfilename", shopart.shop_row(cw - 16, row_h))
    for key, value in card_values().items():
        shop.value(key, value)
