"""itemdesc.plist: the item descriptions shipped with the client, by item name (rich text).

A newer list the version file announces replaces it after download."""
import os
import plistlib

from buildkit.render import write_atomically
from buildkit.steps import Step

DESCRIPTIONS = {
    "喇叭": "在大厅向所有玩家喊话，<C=$2E3BC2>全服</>可见。",
    "小喇叭": "在大厅向所有玩家发送一条消息。",
    "vad抽奖卡": "使用后翻开一张奖牌，可得手气或道具。",
    "记牌器": "对局中显示剩余牌数。",
    "月卡": "开启后三十天内每日领取手气。",
    "话费券": "可兑换话费，每张可用五次。",
    "幸运宝箱": "打开可得随机手气。",
    "改名卡": "修改一次昵称。",
}


def write_descriptions(out_dir, descriptions):
    write_atomically(os.path.join(out_dir, "itemdesc.plist"),
                     plistlib.dumps(descriptions, fmt=plistlib.FMT_XML, sort_keys=True))


def steps():
    return [Step("config itemdesc.plist", ["itemdesc.plist"], write_descriptions, {"descriptions": DESCRIPTIONS},
                 ("config/itemdesc.py",))]
