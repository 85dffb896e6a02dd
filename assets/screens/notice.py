"""The notice window: two tabs on a cream panel. The notice tab shows the service's notices
as one rich text with an action button; the free-gift tab shows three gift cards (matches,
today's login gift, a quick seat) above a card with the featured activity.
"""
from layout.controls import button, close_button, image, rich_text, window
from layout.model import Control, point
from theme import goodsart, roomart, shareart, widgets

INK = (16, 36, 43)
BROWN = (90, 45, 8)
PANEL_W = 860
TAB_W, TAB_H = 150, 50
GIFTS = (("比赛场", "去比赛", "gold", "参加比赛，赢取丰厚奖品", "赛"),
         ("每日登录", "领取", "red", "", "礼"),
         ("快速开始", "快速开始", "jade", "马上开局，对局赢手气", "快"))


def declare(ui):
    w, h = ui.screen.width, ui.screen.height
    section = ui.section("wNotice")
    section.value("pos", point(0, 0))
    section.value("size", point(w, h))
    ph = min(h - 70, 540)
    back = section.add(window("wback", widgets.panel(PANEL_W, ph)))
    ribbon = back.add(window("wTitleBack", widgets.ribbon(220, 46), anchor=("centre", "top"), at=(0, -22)))
    ribbon.add(image("title", widgets.title("公告与福利")))
    back.add(close_button("btnclose", at=(-12, -12)))
    for index, (key, words) in enumerate((("cbGift", "免费领奖"), ("cbNotice", "公告"))):
        back.add(Control(key, (TAB_W, TAB_H), (30 + index * (TAB_W + 12), 34), ("left", "top"),
                         {"upfile": roomart.tab(words, False, TAB_W, TAB_H),
                          "downfile": roomart.tab(words, True, TAB_W, TAB_H)}))
    cw, ch = PANEL_W - 60, ph - 120
    back.add(window("msgback", goodsart.content_back(cw, ch), anchor=("centre", "bottom"), at=(0, 24)))
    notices = back.add(window("noticeback", size=(cw - 20, ch - 90), anchor=("centre", "bottom"), at=(0, 94)))
    notices.add(rich_text("rtNoticeList", (cw - 40, ch - 100), font_size=20, colour=INK, anchor=("left", "top"),
                          at=(10, 6)))
    back.add(button("btnOpNotice", "gold", (160, 52), "查看详情", caption_size=20, anchor=("centre", "bottom"),
                    at=(0, 34)))
    free_gifts(back, cw, ch)
    # The plain notice list: one message and a cancel button.
    back.add(rich_text("Msg", (cw - 40, ch - 100), font_size=20, colour=INK, anchor=("left", "top"), at=(40, 110)))
    back.add(button("btnCancel", "slate", (160, 52), "关闭", anchor=("centre", "bottom"), at=(0, 34)))


def free_gifts(back, cw, ch):
    pane = back.add(window("wActivity", size=(cw, ch), anchor=("centre", "bottom"), at=(0, 24)))
    gap = 14
    gw = (cw - 4 * gap) / 3
    gh = min(220, ch * 0.58)
    for index, (name, words, tone, content, emblem) in enumerate(GIFTS):
        card = pane.add(window(f"wGiftBack{index}", shareart.gift_card(int(gw), int(gh), emblem),
                               anchor=("left", "top"), at=(gap + index * (gw + gap), gap)))
        card.add(image(f"wGift{index}", shareart.words_picture(name, 24, "#5a2d08"), anchor=("centre", "top"),
                       at=(0, 10)))
        card.add(rich_text(f"lbGift{index}", (gw - 30, gh - 130), font_size=19, colour=INK, anchor=("left", "top"),
                           at=(16, 52)))
        card.add(button(f"btnPick{index}", tone, (140, 50), words, caption_size=20, anchor=("centre", "bottom"),
                        at=(0, 14)))
        if content:
            pane.values[f"lbGiftContent{index}"] = content
    ah = ch - gh - 3 * gap
    box = pane.add(window("wActBack", goodsart.cell(int(cw - 2 * gap), int(ah), False), anchor=("centre", "bottom"),
                          at=(0, gap)))
    title = box.add(window("actTitle", size=(cw - 240, 34), anchor=("left", "top"), at=(20, 12)))
    title.add(Control("lbActName", (cw - 240, 34), (0, 0), ("left", "bottom"),
                      {"fontsize": "22", "fontcolor": "{194,59,46}", "align": "0"}))
    box.add(rich_text("lbActDetaile", (cw - 240, max(30, ah - 64)), font_size=18, colour=BROWN,
                      anchor=("left", "top"), at=(20, 50)))
    box.add(button("btnActivity", "red", (150, 52), "查看活动", caption_size=20, anchor=("right", "centre"),
                   at=(24, 0)))
