"""The game-currency shop: a cream panel with the gold and second-currency plates, one tab a
goods column, and one list of goods rows (picture, name, description, price, buy button).

The shop covers the screen; its panel is the middle window. The row parts are values of the
section, placed inside each row's cell.
"""
from layout.controls import button, close_button, image, label, list_view, window
from layout.model import Control, point
from theme import goodsart, roomart, widgets

PANEL_W = 880
ROW_H = 112
TAB_W, TAB_H = 150, 50
# The configured columns: id and tab caption. Column 2 is the prize exchange's.
COLUMNS = ((0, "道具"), (1, "礼包"))
INK = (16, 36, 43)
BROWN = (90, 45, 8)


def panel_height(h):
    return h - 60


def declare(ui):
    w, h = ui.screen.width, ui.screen.height
    shop = ui.section("CommonBox").section("gameShop")
    shop.value("pos", point(0, 0))
    shop.value("size", point(w, h))
    ph = panel_height(h)
    shop.add(window("wmiddle", widgets.panel(PANEL_W, ph)))
    top = (h - ph) / 2
    bar = shop.add(window("titlebar", widgets.ribbon(220, 46), anchor=("centre", "top"), at=(0, top - 22)))
    bar.add(image("wndName", widgets.title("道具商城")))
    shop.add(close_button(at=((w - PANEL_W) / 2 - 12, top - 12)))
    left = (w - PANEL_W) / 2 + 30
    for index, (plate, icon, lb, glyph, tone) in enumerate(
            (("wGold", "imgGold", "lbGold", "手", "gold"), ("wSilver", "imgSilver", "lbSilver", "墨", "jade"))):
        holder = shop.add(window(plate, goodsart.balance_plate(220, 42), anchor=("left", "top"),
                                 at=(left + index * 240, top + 40)))
        holder.add(image(icon, goodsart.coin(glyph, tone), anchor=("left", "centre"), at=(8, 0)))
        holder.add(label(lb, (160, 30), font_size=20, colour=(240, 200, 105), align=0, anchor=("left", "centre"),
                         at=(48, 0)))
    tabs_w = len(COLUMNS) * (TAB_W + 12)
    shop.add(window("channelBack", goodsart.tab_bar(tabs_w, TAB_H + 8), anchor=("right", "top"),
                    at=((w - PANEL_W) / 2 + 30, top + 36)))
    shop.add(label("lbHint", (300, 26), font_size=16, colour=BROWN, anchor=("centre", "bottom"), at=(0, top + 6)))
    cw, ch = PANEL_W - 60, ph - 130
    content = shop.add(window("content", goodsart.content_back(cw, ch), anchor=("centre", "top"), at=(0, top + 100)))
    lw, lh = cw - 20, ch - 20
    content.add(list_view("list", (lw, lh), ROW_H, [(lw, 1, 1)]))
    query = shop.section("queryShopItem")
    for index, (column, words) in enumerate(COLUMNS):
        entry = query.section(f"column{index}")
        entry.value("id", str(column))
        entry.value("cbx", {"pos": point(4 + index * (TAB_W + 12), 4), "size": point(TAB_W, TAB_H),
                            "upfile": roomart.tab(words, False, TAB_W, TAB_H),
                            "downfile": roomart.tab(words, True, TAB_W, TAB_H)})
    shop.value("barfilename", goodsart.goods_row(lw, ROW_H - 6))
    shop.value("picpath", "pic/goods/%d.png")
    row_values(shop, lw)
    for number in goodsart.GOODS_ICONS:
        ui.picture(goodsart.goods_icon(number))


def row_values(shop, lw):
    """How one goods row is dressed; places are inside the row's cell (bottom left)."""
    plate_w, plate_h = 160, 40
    buy = widgets.button("gold", 130, 52)
    shop.value("iconBack", {"pos": point(14, 6), "size": point(92, 92), "filename": goodsart.icon_back(92)})
    shop.value("icon", {"pos": point(6, 6), "size": point(80, 80)})
    shop.value("itemname", {"pos": point(122, 58), "size": point(300, 32), "fontsize": "22",
                            "fontcolor": "{%d,%d,%d}" % INK, "align": "0"})
    shop.value("desc", {"pos": point(122, 14), "size": point(lw - 480, 44), "fontsize": "16",
                        "color": "{%d,%d,%d}" % BROWN})
    shop.value("priceBack", {"pos": point(lw - 340, 32), "size": point(plate_w, plate_h),
                             "filename": goodsart.price_plate(plate_w, plate_h)})
    shop.value("goldIcon", {"pos": point(6, 5), "size": point(30, 30), "filename": goodsart.coin("手", "gold"),
                            "autosize": "1"})
    shop.value("silverIcon", {"pos": point(6, 5), "size": point(30, 30), "filename": goodsart.coin("墨", "jade"),
                              "autosize": "1"})
    shop.value("price", {"pos": point(44, 6), "size": point(plate_w - 52, 28), "fontname": "fonts/whiteFont.fnt",
                         "align": "0"})
    shop.value("btnBuy", {"pos": point(lw - 160, 26), "size": point(130, 52), "filename": buy,
                          "filedown": widgets.button("gold", 130, 52, "pressed"),
                          "filelabel": widgets.caption("购买", "gold")})
