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
        "gameIconPath": web("icons/"),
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


def strings():
    return {
        "service": "客服热线：<C=$00FCFF>400-000-0000</>",
        "FAQ": "常见问题：登录失败时请检查网络后重试。",
        "help": "麻将玩法：摸牌、出牌，凑成四组加一对即可胡牌。",
        "help1": "二人麻将使用万字与字牌，共六十四张。",
        "FAQ_andGame": "常见问题：请使用和游戏账号登录。",
        "help_andGame": "麻将玩法：摸牌、出牌，凑成四组加一对即可胡牌。",
        "feedback": {"0": "无法登录", "1": "充值未到账", "2": "游戏卡顿", "3": "其他问题"},
    }


def write_config(out_dir, tree):
    write_atomically(os.path.join(out_dir, "config.plist"), plistlib.dumps(tree, fmt=plistlib.FMT_XML, sort_keys=True))


def steps():
    from config import emotions, itemdesc
    return [Step("config config.plist", ["config.plist"], write_config, {"tree": configuration()}, ("config/steps.py",))
            ] + emotions.steps() + itemdesc.steps()
