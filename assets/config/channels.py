"""Distribution channels: one sub-section of "update" each.

"38zeb" is our own build and the fallback for unknown codes; "tv" is the D-pad channel.
The rest are the build variants the client tells apart by "verType": 1 makes no desktop
shortcut, 3 closes the casino by default, 4 to 7 log in through a phone platform; "kit"
logs in and pays through the host's kit.
"""
from config.settings import web

OWN_NAME = "墨竹湾"


def channel(name, ver_type, **keys):
    section = {
        "myName": OWN_NAME,
        "channelName": name,
        "versionUrl": web("version"),
        "homepage": web(""),
        "noticeUrl": web("notice"),
        "verType": str(ver_type),
        "keyboard": "0",
        "launchGameCenter": "0",
        "newsdk": "0",
        "swichAccount": "0",
        "useQuickPay": "1",
        "targesdkname": "",
        "closeShare": "0",
        # Filled with the game id (%d) and the channel code (%s).
        "quickpayurl": web("quickpay?game=%d&channel=%s"),
        "paychannels": {"0": "practice"},
        # The more-games list: the service's list replaces these two.
        "otherGame": {
            "url": web("moregames/list"),
            "0": {"id": "11", "name": "欢乐斗地主", "downUrl": web("download/ddz.apk"),
                  "package": "com.mozhuwan.ddz", "pic": "ddz.png"},
            "1": {"id": "12", "name": "象棋大师", "downUrl": web("download/xq.apk"),
                  "package": "com.mozhuwan.xiangqi", "pic": "xq.png"},
        },
    }
    section.update(keys)
    return section


CHANNELS = {
    "38zeb": channel("官方版", 0),
    "tv": channel("电视版", 0, keyboard="1", closeShare="1", useQuickPay="0"),
    "noshortcut": channel("无快捷方式版", 1),
    "nocasino": channel("无娱乐场版", 3),
    "qihoo": channel("360版", 4, targesdkname="qihoo", swichAccount="1"),
    "baidu": channel("百度版", 5, targesdkname="baidu"),
    "qifan": channel("起凡版", 6, targesdkname="qifan"),
    "andgame": channel("和游戏版", 7, targesdkname="andgame", launchGameCenter="1"),
    # The maker's login and payment kit: the host's command bus logs in and pays.
    "kit": channel("联运版", 0, newsdk="1", targesdkname="vornak"),
}
