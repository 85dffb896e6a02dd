"""Sharing: the channel chooser (WeChat timeline, WeChat chat, QQ, each with the reward of
the next share below it), the welfare-code window (type a friend's code or share your own,
recent winners) and the share notice's picture pop-up.
"""
from config.settings import web
from layout.controls import button, close_button, image, label, list_view, rich_text, window
from layout.model import point
from theme import goodsart, shareart, widgets
from theme.shareart import RIBBON_RISE

INK = (16, 36, 43)
BROWN = (90, 45, 8)
CHOOSER_W, CHOOSER_H = 600, 300
CHANNEL_BUTTON = (160, 56)
# The share service's texts and rewards, by channel code and game id.
SHARE_CONFIG = "share/config?channel=%s&game=%d"
# Filled with the request type, character id, device id, code, nonce and digest.
WELFARE_CODE = "share/code?type=%d&id=%d&mac=%s&code=%s&nonce=%s&auth=%s"
ACTIVITY_W = 720
WINNER_ROW = 44


def declare(ui):
    chooser(ui)
    welfare_code(ui)


def chooser(ui):
    w, h = ui.screen.width, ui.screen.height
    share = ui.section("share")
    share.value("shareurl", web(SHARE_CONFIG))
    pick = share.add(window("wChooseChannel", size=(w, h), anchor=("left", "bottom")))
    notes = ((CHOOSER_W / 2, CHOOSER_H - 36, "每天前三次分享可获得奖励", 17, "#5a2d08", "middle"),)
    back = pick.add(window("wChooseChannelBack", shareart.titled_panel("chooser", CHOOSER_W, CHOOSER_H, "分享到",
                                                                       notes=notes)))
    gap = (CHOOSER_W - 3 * CHANNEL_BUTTON[0]) / 4
    for index, (key, words, tone) in enumerate((("btnWXTimeline", "朋友圈", "jade"),
                                                ("btnWXSceneSession", "微信好友", "jade"),
                                                ("btnQQ", "QQ好友", "blue"))):
        back.add(button(key, tone, CHANNEL_BUTTON, words, anchor=("left", "bottom"),
                        at=(gap + index * (CHANNEL_BUTTON[0] + gap), 150)))
    back.add(label("lbReward", (CHANNEL_BUTTON[0], 52), font_size=18, colour=(194, 59, 46), anchor=("left", "bottom"),
                   at=(gap, 80)))


def welfare_code(ui):
    w, h = ui.screen.width, ui.screen.height
    panel_h = min(420, h - 110)
    section = ui.section("CommonBox").section("WShareActivity")
    section.value("pos", point(0, 0))
    section.value("size", point(w, h))
    section.value("url", web(WELFARE_CODE))
    lw, lh = ACTIVITY_W - 80, panel_h - 230
    notes = ((40, 46, "输入好友的福利码领取手气，或分享您自己的福利码", 18, "#10242b", "start"),
             (40, 158, "最近领取福利的玩家", 18, "#5a2d08", "start"))
    panel = shareart.titled_panel("welfare", ACTIVITY_W, panel_h, "福利码", notes=notes)
    panel = shareart.with_fields(panel, ((40, RIBBON_RISE + 80, 300, 56), (32, RIBBON_RISE + panel_h - 44 - lh,
                                                                           lw + 16, lh + 16)))
    back = section.add(window("wBack", panel))
    back.add(close_button(at=(-12, RIBBON_RISE - 12)))
    top = RIBBON_RISE
    back.add(label("edAwardsCode", (276, 40), font_size=22, colour=INK, align=0, anchor=("left", "top"),
                   at=(52, top + 88), placeHolder="请输入福利码"))
    back.add(button("btnReceiveAwards", "gold", (130, 56), "领取", anchor=("left", "top"), at=(356, top + 80)))
    back.add(button("btnShare", "jade", (150, 56), "分享福利码", caption_size=20, anchor=("right", "top"),
                    at=(36, top + 80)))
    winners = list_view("lvReceiveAwardsInfo", (lw, lh), WINNER_ROW, [(lw / 2, 0, 1), (lw / 2, 0, 1)],
                        anchor=("centre", "bottom"), at=(0, 36))
    winners.values["itemImgName"] = ""
    winners.values["item"] = {"pos": point(0, 0), "size": point(lw, WINNER_ROW)}
    winners.values["wItem"] = {
        "pos": point(0, 0), "size": point(lw / 2 - 8, WINNER_ROW - 4),
        "filename": goodsart.cell(int(lw / 2 - 8), WINNER_ROW - 4, False),
        "lbInfo": {"pos": point(12, 8), "size": point(lw / 2 - 32, 28), "fontsize": "18",
                   "color": "{%d,%d,%d}" % INK},
    }
    back.add(winners)
    share_notice(section.section("WShareNotice"), w, h)


def share_notice(notice, w, h):
    pw, ph = 520, 360
    notice.value("pos", point(0, 0))
    notice.value("size", point(w, h))
    notice.value("shareNoticeUrl", web("share/notice"))
    close = widgets.close_button()
    notice.value("wBack", {
        "pos": point((w - pw) / 2, (h - ph) / 2), "size": point(pw, ph),
        "btnOK": {"pos": point(0, 0), "size": point(pw, ph)},
        "btnClose": {"pos": point(pw - 20, ph - 20), "size": point(close.width, close.height), "filename": close,
                     "filedown": widgets.close_button("pressed")},
    })
