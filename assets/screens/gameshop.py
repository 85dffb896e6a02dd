"""The game-currency shop: one tab a goods column and one list of goods rows (picture, name,
description, price, buy button), drawn inside the shop centre's content window: the centre
draws the title, the balances and the close button, so the shop's section starts at the
content's origin and has the content's size.
"""
from layout.controls import label, list_view, window
from layout.model import point
from screens import shopcentre
from theme import goodsart, roomart, widgets

ROW_H = 112
TAB_W, TAB_H = 130, 44
TAB_GAP = 10
TOP = 62  # the column tabs and their bar
# The configured columns: id and tab caption. Column 2 is the prize exchange's.
COLUMNS = ((0, "道具"), (1, "礼包"))
INK = (16, 36, 43)
BROWN = (90, 45, 8)


def declare(ui):
    h = ui.screen.height
    cw, ch = shopcentre.content_size(h)
    shop = ui.section("CommonBox").section("gameShop")
    shop.value("pos", point(0, 0))
    shop.value("size", point(cw, ch))
    tabs_w = len(COLUMNS) * (TAB_W + TAB_GAP) + TAB_GAP
    bar = (tabs_w, TAB_H + 8)
    shop.add(window("channelBack", goodsart.tab_bar(*bar), **shopcentre.inside_content(h, bar, ("left", "top"), (16, 6))))
    shop.add(label("lbHint", (300, 20), font_size=14, colour=(251, 245, 230),
                   **shopcentre.inside_content(h, (300, 20), ("right", "top"), (20, 20))))
    lw, lh = cw - 32, ch - TOP - 10
    # The goods rows lie on the centre's own dark content, as the money shop's cards do.
    content = shop.add(window("content", size=(lw, lh), **shopcentre.inside_content(h, (lw, lh), ("centre", "top"), (0, TOP))))
    content.add(list_view("list", (lw - 16, lh - 12), ROW_H, [(lw - 16, 1, 1)]))
    query = shop.section("queryShopItem")
    for index, (column, words) in enumerate(COLUMNS):
        entry = query.section(f"column{index}")
        entry.value("id", str(column))
        entry.value("cbx", {"pos": point(TAB_GAP + index * (TAB_W + TAB_GAP), 4), "size": point(TAB_W, TAB_H),
                            "upfile": roomart.tab(words, False, TAB_W, TAB_H),
                            "downfile": roomart.tab(words, True, TAB_W, TAB_H)})
    shop.value("barfilename", goodsart.goods_row(lw - 16, ROW_H - 6))
    shop.value("picpath", "pic/goods/%d.png")
    shop.value("selectFrame", {"pos": point(0, 0), "size": point(lw - 16, ROW_H - 6),
                               "filename": goodsart.select_frame(lw - 16, ROW_H - 6)})
    row_values(shop, lw - 16)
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
