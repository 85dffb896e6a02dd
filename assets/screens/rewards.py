"""The reward windows: the relief box's five buttons, the luck bonus box, the gift centre
and its configured entries, the seven-day login gift and the card lottery, with the
addresses of their web services."""
from config.settings import web
from layout.controls import button, close_button, image, label, list_view, rich_text, window
from anim.keyframes import Animation, Key, Movement
from layout.model import TOUCH, point
from theme import cards, goodsart, widgets
from theme import rewardart as art

INK = (16, 36, 43)
BROWN = (90, 45, 8)
PAPER = (251, 245, 230)
GOLD = (240, 200, 105)

GIFT_LIST = "rewards/giftbag/list"
GIFT_PICK = "rewards/giftbag/pick"
SIGN = "rewards/login/sign"
SIGN_PICK = "rewards/login/pick"
SIGN_XML = "rewards/login/gifts.xml"
LOTTERY = "rewards/lottery?q="
# Filled with op, game id, kind, character id, nonce and digest.
BONUS = "rewards/bonus?op=%d&gid=%d&kind=%d&chrid=%d&rnd=%s&auth=%s"

ROW_W, ROW_H = 700, 104
# The configured entries, in the layout's order: func, name, texts, button style.
ENTRIES = (
    ("relief", "救济金", ("", "", ""), "btnrelief"),
    ("login", "七日登录礼", ("今日礼物已领取，明天再来看看吧", "每天登录领取一份礼物，七天好礼不断", ""), "btnlogin"),
    ("bind", "绑定手机", ("绑定手机号码，账号更安全", "", ""), "btnbind"),
    ("wkgold", "周财富榜奖励", ("上周财富榜奖励<C=$2E3BC2>%d</>手气，快来领取", "", ""), "btnrank"),
    ("wingold", "昨日赢家奖励", ("昨日赢取榜奖励<C=$2E3BC2>%d</>手气，快来领取", "", ""), "btnrank"),
    ("play", "对局宝箱", ("再玩几局即可开启宝箱", "宝箱已可开启，快去领取", "今日宝箱已全部领取"), "btnplay"),
    ("vip", "贵宾特权", ("充值成为贵宾，每日领取更多手气", "", ""), "btnvip"),
    ("task", "每日任务", ("完成任务可领取丰厚奖励", "", ""), "btntask"),
    ("lott", "幸运抽奖", ("用抽奖卡翻牌赢大奖", "", ""), "btnpick"),
)
# Button looks of the rows: key -> (tone, caption).
ROW_BUTTONS = {"btnpick": ("jade", "领取"), "btntobuy": ("gold", "去充值"), "btngo": ("blue", "去看看"),
               "btnlook": ("slate", "已签到"), "btnrelief": ("jade", "领取"), "btnlogin": ("jade", "签到"),
               "btnbind": ("blue", "去绑定"), "btnrank": ("jade", "领取"), "btnplay": ("blue", "去游戏"),
               "btnvip": ("gold", "去充值"), "btntask": ("slate", "查看")}


def declare(ui):
    w, h = ui.screen.width, ui.screen.height
    boxes = ui.section("CommonBox")
    declare_relief(boxes.section("wReliefMsgBox"))
    boxes.section("wBonusMsgBox").value("url", web(BONUS))
    boxes.section("wBonusMsgBox").value("limitGold", 10000)
    declare_gift_centre(boxes.section("wGiftBagCentre"), w, h)
    declare_login_gift(boxes.section("wLoginGift"), w, h)
    declare_lottery(boxes.section("wLottery"), w, h)
    ui.section("PKCard").value("filename", cards.large_sheet())
    for number in art.REWARD_ITEMS:
        ui.picture(art.reward_item(number))
    for name in art.GIFT_ICONS:
        ui.picture(art.gift_icon(name))
    for large in (False, True):
        ui.picture(art.gold_gift(large))
    for collected in (False, True):
        ui.picture(art.day_cell(collected))
    for frame in range(9):
        ui.picture(art.firework(frame))


def _button_values(tone, size, caption):
    bw, bh = size
    return {"filename": widgets.button(tone, bw, bh), "filedown": widgets.button(tone, bw, bh, "pressed"),
            "filelabel": widgets.caption(caption, tone, 20)}


def declare_relief(relief):
    """Inside the message box's 460 x 286 panel: cancel or don't share on the left, buy,
    pick or share on the right, where the box's own Cancel and OK would be."""
    size = (160, 52)
    left, right = point(50, 30), point(250, 30)
    for key, tone, caption, at in (("btnBuy", "gold", "购买手气", right), ("btnPick", "jade", "礼包中心", right),
                                   ("btnShare", "gold", "分享领取", right), ("btnDontShare", "jade", "直接领取", left),
                                   ("btnNewCancel", "slate", "领取救济", left)):
        relief.value(key, {"pos": at, "size": point(*size), **_button_values(tone, size, caption)})
    # The relief's offers run to four lines: the text takes the panel from the ribbon down to the
    # buttons, a size smaller than the message box's own.
    relief.value("Msg", {"pos": point(40, 92), "size": point(380, 136), "fontsize": "20", "color": "{16,36,43}"})


def declare_gift_centre(centre, w, h):
    centre.value("pos", point(0, 0))
    centre.value("size", point(w, h))
    pw, ph = 780, h - 50
    back = centre.add(window("back", widgets.panel(pw, ph)))
    back.add(window("wintop", widgets.ribbon(220, 46), anchor=("centre", "top"), at=(0, -22)))
    back.add(image("imgTitle", widgets.title("礼包中心"), anchor=("centre", "top"), at=(0, -18)))
    back.add(window("windowName", size=(10, 10), anchor=("left", "top"), at=(0, 0)))
    back.add(close_button(at=(-12, -12), only=TOUCH))
    lw, lh = pw - 60, ph - 80
    back.add(window("listBack", goodsart.content_back(lw, lh), anchor=("centre", "bottom"), at=(0, 26)))
    # The list lies inside the list back and also carries the configured entries.
    rows = list_view("list", (lw - 10, lh - 12), ROW_H + 6, [(lw - 10, 1, 1)], scrollbar_style=2, itemImgName="")
    item = {
        "itemback": {"pos": point(0, 0), "size": point(ROW_W, ROW_H), "filename": art.row_back(ROW_W, ROW_H, "plain")},
        "itemback1": {"pos": point(0, 0), "size": point(ROW_W, ROW_H), "filename": art.row_back(ROW_W, ROW_H, "alt")},
        "itembackHighlight": {"pos": point(0, 0), "size": point(ROW_W, ROW_H),
                              "filename": art.row_back(ROW_W, ROW_H, "lit")},
        "wGiftIconBack": {"pos": point(12, 6), "size": point(92, 92), "filename": art.icon_ring()},
        "gifticon": {"pos": point(18, 12), "size": point(80, 80), "filename": art.gift_box()},
        "lbitemname": {"pos": point(122, 56), "size": point(380, 32), "fontsize": "22",
                       "fontcolor": "{%d,%d,%d}" % INK, "align": "0"},
        "lbHint": {"pos": point(122, 12), "size": point(420, 44), "fontsize": "16", "color": "{%d,%d,%d}" % BROWN},
    }
    for key, (tone, caption) in ROW_BUTTONS.items():
        item[key] = {"pos": point(ROW_W - 150, 26), "size": point(126, 50), **_button_values(tone, (126, 50), caption)}
    for index, (func, name, texts, style) in enumerate(ENTRIES):
        item[f"gift{index}"] = {"boshow": "1", "func": func, "giftname": name, "details0": texts[0],
                                "details1": texts[1], "details2": texts[2], "btnstyle": style}
    centre.value("list", {"pos": point(5, 6), "size": point(lw - 10, lh - 12), **rows.values,
                          "itemcount": str(len(ENTRIES)), "item": item})
    centre.value("queryaddr", web(GIFT_LIST))
    centre.value("pickaddr", web(GIFT_PICK))


def declare_login_gift(gift, w, h):
    gift.value("pos", point(0, 0))
    gift.value("size", point(w, h))
    # The ribbon stands 22 points above the panel: room for it on the shortest screen.
    pw, ph = 640, min(500, h - 50)
    gift.value("back", {"pos": point((w - pw) / 2, (h - ph) / 2), "size": point(pw, ph),
                        "filename": widgets.panel(pw, ph)})
    gift.value("wtop", {"pos": point((pw - 220) / 2, ph - 24), "size": point(220, 46),
                        "filename": widgets.ribbon(220, 46)})
    name = widgets.title("七日登录礼")
    gift.value("winName", {"pos": point((pw - name.width) / 2, ph - 24 + (46 - name.height) / 2),
                           "size": point(name.width, name.height), "filename": name})
    gift.value("wmiddle", {"pos": point(30, 80), "size": point(pw - 60, ph - 130),
                           "filename": goodsart.content_back(pw - 60, ph - 130)})
    gift.value("imgSplitLine", {"pos": point(40, 74), "size": point(pw - 80, 4), "filename": widgets.separator(pw - 80)})
    close = widgets.close_button()
    gift.value("btnClose", {"pos": point(pw - close.width + 12, ph - close.height + 12),
                            "size": point(close.width, close.height), "filename": close,
                            "filedown": widgets.close_button("pressed")})
    cell_w, cell_h = 132, 168
    rows_h = ph - 140
    row_h = min(cell_h + 8, rows_h / 2)
    gift.value("list", {"pos": point(40, 86), "size": point(4 * (cell_w + 8), 2 * row_h), "ItemHeight": str(int(row_h)),
                        "columns": "4", "itemImgName": "",
                        "ScrollBar": {"SCROLLORIENTATION": "0", "SCROLLBARSTYLE": "0", "SCROLLINTERVALMODE": "0"},
                        **{f"column{i}": {"Width": str(cell_w + 8), "HorzAlign": "1", "VertAlign": "1"}
                           for i in range(4)}})
    gift.value("dayname", {"pos": point(0, cell_h - 40), "size": point(cell_w, 30), "fontsize": "20",
                           "fontcolor": "{%d,%d,%d}" % BROWN, "align": "1"})
    gift.value("giftnum", {"pos": point(0, 12), "size": point(cell_w, 28), "fontsize": "20",
                           "fontcolor": "{%d,%d,%d}" % INK, "align": "1"})
    gift.value("checked", {"pos": point(cell_w - 60, 44), "size": point(48, 48), "filename": art.check_mark(),
                           "autosize": "1"})
    # The pick and play buttons share the free fourth place of the second row.
    at = point(40 + 3 * (cell_w + 8) + 4, 86 + (row_h - 52) / 2)
    gift.value("btnPick", {"pos": at, "size": point(132, 52), **_button_values("jade", (132, 52), "领取")})
    gift.value("btnToPlay", {"pos": at, "size": point(132, 52), **_button_values("gold", (132, 52), "马上游戏")})
    gift.value("lbbottomhint0", {"pos": point(0, 38), "size": point(pw - 80, 26), "fontsize": "17",
                                 "fontcolor": "{%d,%d,%d}" % BROWN, "align": "1"})
    gift.value("bottomhint0", "每天登录领取一份礼物，连续七天好礼不断")
    gift.value("lbbottomhint1", {"pos": point(0, 12), "size": point(pw - 80, 24), "fontsize": "15",
                                 "fontcolor": "{%d,%d,%d}" % INK, "align": "1"})
    gift.value("bottomhint1", "领取后明天再来，就能领取下一天的礼物")
    # Today's cell, while its gift can be picked, breathes a gold rim with two sparks.
    gift.value("animationToday", {"name": "loginGiftToday", "csbFile": "pic/anim/loginGiftToday.anim",
                                  "pos": point(cell_w / 2, cell_h / 2)})
    gift.value("signAddr", web(SIGN))
    gift.value("pickAddr", web(SIGN_PICK))
    gift.value("xmlAddr", web(SIGN_XML))


def declare_lottery(lottery, w, h):
    lottery.value("pos", point(0, 0))
    lottery.value("size", point(w, h))
    # The ribbon stands 22 points above the panel: room for it on the shortest screen.
    pw, ph = 640, min(500, h - 50)
    lottery.value("wBack", {"pos": point((w - pw) / 2, (h - ph) / 2), "size": point(pw, ph),
                            "filename": art.stage(pw, ph)})
    title = widgets.title("幸运翻牌")
    lottery.value("wPatternTop", {"pos": point((pw - 240) / 2, ph - 24), "size": point(240, 46),
                                  "filename": widgets.ribbon(240, 46)})
    lottery.value("imgTitle", {"pos": point((pw - title.width) / 2, ph - 24 + (46 - title.height) / 2),
                               "size": point(title.width, title.height), "filename": title, "autosize": "1"})
    strip = art.prize_table(pw - 80, 54)
    lottery.value("imgLottery", {"pos": point(40, ph - 150), "size": point(strip.width, strip.height),
                                 "filename": strip, "autosize": "1"})
    lottery.value("rtHint1", {"pos": point(40, ph - 88), "size": point(pw - 80, 26), "fontsize": "17",
                              "color": "{%d,%d,%d}" % GOLD})
    lottery.value("lbHint2", {"pos": point(40, 232), "size": point(pw - 80, 26), "fontsize": "16",
                              "fontcolor": "{%d,%d,%d}" % PAPER, "align": "1"})
    bar_y = ph - 190
    lottery.value("ccpBar", point(40, bar_y))
    lottery.value("sizeBar", point(pw - 80, 32))
    lottery.value("ccpStart", point(56, bar_y - 30))
    lottery.value("imgBlackBar", {"pos": point(40, bar_y), "size": point(pw - 80, 32),
                                  "filename": art.ticker_bar(pw - 80, 32)})
    lottery.value("lbOtherPrize", {"pos": point(56, bar_y - 30), "size": point(pw - 112, 26), "fontsize": "16",
                                   "color": "{%d,%d,%d}" % GOLD})
    badge = art.card_badge()
    lottery.value("imgLotteryCard", {"pos": point(36, 14), "size": point(badge.width, badge.height),
                                     "filename": badge, "autosize": "1"})
    lottery.value("lbSurplus", {"pos": point(96, 34), "size": point(200, 28), "fontsize": "18",
                                "fontcolor": "{%d,%d,%d}" % PAPER, "align": "0"})
    lottery.value("btnContinue", {"pos": point(pw - 200, 22), "size": point(160, 52),
                                  **_button_values("gold", (160, 52), "继续翻牌")})
    close = widgets.close_button()
    lottery.value("btnClose", {"pos": point(pw - close.width + 12, ph - close.height + 12),
                               "size": point(close.width, close.height), "filename": close,
                               "filedown": widgets.close_button("pressed")})
    lottery.value("wShade", {"pos": point(0, 0), "size": point(pw, ph), "filename": art.shade(pw, ph)})
    # The congratulation over the prize table and the prize above the cards, so that
    # the three cards of the draw stay in sight under the shade.
    cong = art.congratulation()
    lottery.value("imgCongratulation", {"pos": point((pw - cong.width) / 2, ph - 130),
                                        "size": point(cong.width, cong.height), "filename": cong, "autosize": "1"})
    lottery.value("imgMoveLight", {"pos": point((pw - cong.width) / 2, ph - 158), "size": point(60, 120),
                                   "filename": art.light(), "autosize": "1"})
    frame = art.prize_frame()
    frame_y = 236
    lottery.value("imgPrizeFrame", {"pos": point((pw - frame.width) / 2, frame_y),
                                    "size": point(frame.width, frame.height), "filename": frame, "autosize": "1"})
    lottery.value("imgPrize", {"pos": point((pw - 80) / 2, frame_y + (frame.height - 80) / 2), "size": point(80, 80),
                               "filename": art.reward_item(6070), "autosize": "1"})
    lottery.value("imgFade", art.glow())
    lottery.value("imgWave", art.wave())
    lottery.value("addr", web(LOTTERY))


def login_gift_today():
    """Today's login-gift cell: its rim brightens and fades while two sparks twinkle at
    opposite corners, in a loop until the gift is picked."""
    spark = art.today_spark()
    parts = {"ring": art.today_ring(), "sparkA": spark, "sparkB": spark}

    def twinkle(x, y, start):
        keys = [Key(0, x=x, y=y, scale=.2, opacity=0)]
        if start > 0:
            keys.append(Key(start, x=x, y=y, scale=.2, opacity=0))
        keys += [Key(start + 350, x=x, y=y, scale=1, rotation=90, ease="sineOut"),
                 Key(start + 700, x=x, y=y, scale=.2, rotation=180, opacity=0, ease="sineIn"),
                 Key(1800, x=x, y=y, scale=.2, opacity=0)]
        return keys

    shine = Movement("shine", 1800, loop=True, tracks={
        "ring": [Key(0, opacity=90), Key(900, opacity=255, ease="sineInOut"), Key(1800, opacity=90, ease="sineInOut")],
        "sparkA": twinkle(-58, 76, 0),
        "sparkB": twinkle(58, -76, 900),
    })
    return Animation("loginGiftToday", (148, 184), parts, [shine])


ANIMATIONS = (login_gift_today,)
