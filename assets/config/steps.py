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
        "goods": {
            "goodsListUrl": web("goods?game=%d&channel=%s"),
            "picpath": web("goods/pic/"),
            "practice": {"name": "练习支付", "createOrderURL": web("order"), "jniMothed": web("pay")},
        },
    }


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
    from config import emotions
    return [Step("config config.plist", ["config.plist"], write_config, {"tree": configuration()}, ("config/steps.py",))
            ] + emotions.steps()
