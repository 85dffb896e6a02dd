"""config.plist: the client's configuration sections, channels and service addresses."""
import os
import plistlib

from buildkit.render import write_atomically
from buildkit.steps import Step
from config.channels import CHANNELS
from config.settings import ref, web
from screens import faces

# The room scene's tips while the player waits to be seated (the "tips" section).
ROOM_TIPS = (
    "二五八作将，胡牌更稳当。",
    "听牌时多看看牌池里的张数。",
    "手气不足时，可在商城补充。",
    "快速开始会为您挑选合适的房间。",
)

FOUR_SEAT_GAME_ID = "4"
TWO_PLAYER_GAME_ID = "5"


def configuration():
    update = {
        "officialDownUrl": web("download"),
        "commonFileUrl": web("files/"),
        "company": "墨竹湾网络",
        # The more-games icons ship with the client (screens/moregames.py).
        "gameIconPath": "pic/othergame/",
    }
    update.update(CHANNELS)
    return {
        "update": update,
        "quickpay": {"configurl": web("quickpay?game=%d&channel=%s")},
        "other": {"haveMatch": "1", "hallTop": "0"},
        "tips": {str(index): tip for index, tip in enumerate(ROOM_TIPS)},
        "Server": {"Address": ref("gameHost"), "Port": ref("gamePort")},
        "Server0": {"GameID": FOUR_SEAT_GAME_ID, "Address": ref("gameHost"), "Port": ref("gamePort")},
        "Server2": {"GameID": TWO_PLAYER_GAME_ID, "Address": ref("game2Host"), "Port": ref("game2Port")},
        "IDType": {"count": "2", "0": {"name": "账号", "idcode": "0"}, "1": {"name": "手机号", "idcode": "1"}},
        "Statistics": {"url": web("statistics"), "security": ref("statisticsSecret")},
        "face": {"path": faces.FOLDER, "count": str(faces.COUNT)},
        "tefu": {"tefuUrl": web("service?account=%s")},
        "strings": strings(),
        "exchangGuideStrings": exchange_guide(),
        "goods": goods(),
        "prizes": prizes(),
    }


def prizes():
    """The prize service's own list, orders and history (signed: the fields joined with "|")."""
    return {
        # Filled with the character id and the nonce, then the signature.
        "listUrl": web("prizes/list?chr=%d&nonce=%s&auth=%s"),
        # The character id, the prize id, the winner's name, phone and address, the nonce; the signature.
        "orderUrl": web("prizes/order?chr=%d&item=%d&name=%s&phone=%s&address=%s&nonce=%s&auth=%s"),
        "historyUrl": web("prizes/history?chr=%d&nonce=%s&auth=%s"),
    }


def goods():
    """The goods catalogue's address and the pay channels, all played by the practice service."""
    return {
        # Filled with the game id, the channel code and a random number.
        "goodsListUrl": web("goods?game=%d&channel=%s&r=%d"),
        # Inside the resources: the catalogue names pictures, never places.
        "picpath": "pic/shop/goods/",
        # The host's play-money pay method, after an order of the order service.
        "practice": {"name": "练习支付", "softcode": "practice", "keys": "practice",
                     "jniClass": "com/vornak/practice/PracticePay", "jniMothed": "pay", "initMothed": "init",
                     "upfile": "pic/shop/channel_practice.png",
                     "createOrderURL": web("order?orderno=%s&imsi=%s&account=%s&goods=%d&price=%d&softcode=%s")},
        # The kit's play-money wallet: the kit makes the order and pays it.
        "practicekit": {"name": "练习钱包", "softcode": "practicekit", "keys": "practicekit", "newsdk": "1",
                        "newCreatOrder": "1", "createOrderURL": "kit", "upfile": "pic/shop/channel_practicekit.png"},
        # Carrier SMS payment with a verification code (China Mobile phones).
        "CMCC": {"name": "中国移动", "softcode": "practicecmcc", "upfile": "pic/shop/channel_CMCC.png",
                 "createOrderURL": web("carrier/order?account=%s&phone=%s&yuan=%d&softcode=%s&nonce=%s&sign=%s")},
        # The brand's prepaid card.
        "38zeb": {"name": "墨竹卡", "softcode": "zebcard", "upfile": "pic/shop/channel_38zeb.png",
                  "createOrderURL": web("card?account=%s&card=%s&password=%s&softcode=%s&check=%s")},
    }


def exchange_guide():
    """How love points are earned, for the prize exchange's guide tab."""
    entries = (("<C=$C23B2E>对局得礼券</>", "每局结束按输赢获得礼券。", "每局结束按输赢获得礼券。"),
               ("<C=$C23B2E>比赛赢礼券</>", "比赛名次越高，礼券越多。", "比赛名次越高，礼券越多。"),
               ("<C=$C23B2E>每日登录</>", "连续登录七天可领礼券礼包。", "连续登录七天可领礼券礼包。"))
    guide = {"num": str(len(entries))}
    for index, (first, second, platform) in enumerate(entries):
        guide[str(index)] = {"strFirst": first, "strSecond": second, "strSecond_andGame": platform}
    return guide


# The help page's texts: how the two games are played and how this client scores them.
FOUR_SEAT_HELP = "\n".join((
    "【牌】万、条、筒各一至九，每种四张，共108张，没有字牌。",
    "【行牌】庄家先打。每人轮流摸一张、打一张；可以吃上家打出的牌（只限顺子），碰、杠任何一家打出的牌，也可以暗杠、补杠。杠后从牌尾补一张。",
    "【胡牌】四组顺子或刻子加一对将即可胡；平胡的将必须是二、五、八。七对也能胡。自摸三家都付，点炮由放炮的一家付，一炮可以多响。",
    "【计番】平胡1番，庄家胡或庄家放炮算2番。大胡以下每项计1：碰碰胡、将将胡（全是二五八）、清一色、全求人（只剩一对将）、七小对、杠上开花或杠上炮、抢杠胡、海底捞月、天胡地胡；豪华七对计2，双豪华七对计3。大胡每计1项得6番，庄家参与得7番。",
    "【飘与抓鸟】开局可以选择飘（加注），飘的注数加在每一笔输赢里；胡牌后翻开鸟牌，中鸟的一家多付一份。",
    "【输赢】番数乘以房间底分，就是输赢的手气。牌墙摸完无人胡牌则荒庄，不计输赢。",
))
TWO_PLAYER_HELP = "\n".join((
    "【牌】万字一至九与东南西北中发白，每种四张，共64张，两人对局。",
    "【行牌】可以吃、碰、杠对家打出的牌。打出一张后手牌已听，可以报听，报听后不能再换牌。",
    "【胡牌】四组顺子或刻子加任意一对将即可胡，七对也能胡。",
    "【番种】自摸1（不吃不碰自摸为不求人4）、门前清2、报听1、明杠1（两个明杠4）、暗杠2（两个暗杠6）、碰碰胡6、全求人6、海底捞月8、杠上开花8、抢杠胡8、七对24、清一色24、字一色64、天胡或地胡88。",
    "【输赢】各项番数相加（至少1番）为底番，乘以房间底分由输家付给赢家；加倍时每加倍一次翻一番。",
))
FAQ = "\n".join((
    "问：登录不上怎么办？",
    "答：请检查网络后重试；忘记密码可在登录页点“找回密码”。",
    "问：手气不够了怎么办？",
    "答：可以在商城补充，也可以领取每日救济。",
    "问：银行的二级密码是什么？",
    "答：没有单独设置时，二级密码就是您的登录密码。",
    "问：断线了会输吗？",
    "答：断线期间系统会替您托管出牌，重新登录后可以继续这一局。",
))


def strings():
    return {
        "service": "客服热线：<C=$2E3BC2>400-000-0000</>",
        "FAQ": FAQ,
        "help": FOUR_SEAT_HELP,
        "help1": TWO_PLAYER_HELP,
        "FAQ_andGame": "问：怎样登录？\n答：请使用和游戏账号登录。\n" + FAQ,
        "help_andGame": FOUR_SEAT_HELP,
        "feedback": {"0": "无法登录", "1": "充值未到账", "2": "游戏卡顿", "3": "其他问题"},
    }


def write_config(out_dir, tree):
    write_atomically(os.path.join(out_dir, "config.plist"), plistlib.dumps(tree, fmt=plistlib.FMT_XML, sort_keys=True))


def steps():
    from config import emotions, itemdesc
    return [Step("config config.plist", ["config.plist"], write_config, {"tree": configuration()}, ("config/steps.py",))
            ] + emotions.steps() + itemdesc.steps()
