"""The four navigation files: each scene's own layouts, then the pop-ups that show there."""
from navigation import windows
from navigation.grid import Layout

LOGIN = [
    Layout("Main", [
        ["idtype", "account", "notice"],
        ["pswd"],
        ["start"],
        ["register", "getpswd"],
    ], first="start", notes=["The login page: the form on the right, its two entries under it."]),
    Layout("WRegister", [
        ["head", "regaccount", "closereg"],
        ["regpswd"],
        ["regchkBoy", "regchkGirl", "regnikename"],
        ["reglvHeadList"],
        ["regok"],
    ], first="regok"),
    Layout("GetPswd", [["closeget"], ["inputget"], ["web", "device", "phone"]], first="inputget"),
    windows.MSG_BOX,
    windows.MERCHANT,
    windows.NOTICE,
]

# The lobby's top bar, its four cards and its bottom bar. The control-panel buttons hang
# under the top bar's right end when the panel is open.
HALL_MAIN = Layout("Main", [
    ["head", "addgold", "hallbtnPay1", "addsilver", "hallbtnPay2", "fenxiang", "tuijian", "btnmenu"],
    ["btnnotice", "btnsetup", "btnexit"],
    ["huanlechang", "huanlechang2", "jingjichang", "yulechang"],
    ["btnshop", "btnbag", "btnLeaderboard", "btnprize", "btnactivity", "hallbtnHelp", "duihuan", "btnfeedback",
     "btnmoregame", "faststart"],
], first="huanlechang", menu="btnmenu", notes=["The lobby: top bar, cards, bottom bar."])


def chooser(name, list_name):
    """The room-type chooser on one of its tabs: the tabs across the top, the tab's list,
    the quick start at the bottom right."""
    return Layout(name, [
        ["closeRooms", "cbHuanle", "cbHuanle2", "cbJingji", "cbYule"],
        [list_name],
        ["faststart2"],
    ], first=list_name, menu="btnmenu")


HALL = [
    HALL_MAIN,
    chooser("Rooms", "roomlist"),
    chooser("Matchs", "matchlist"),
    chooser("Entertainments", "minigamelist"),
    Layout("wLeavehall", [["btnDontLeaveHall", "btnLeaveHall"]], first="btnDontLeaveHall"),
    windows.MORE_GAMES,
    windows.PROFILE,
    windows.BIND_MOBILE,
    windows.MSG_BOX_INPUT,
] + windows.SHARED

ROOM = [
    Layout("Main", [["btntohall"], ["btnqueue"]], first="btnqueue",
           notes=["The room: the way back at the top left, the queue button at the bottom."]),
    windows.MSG_BOX_INPUT,
] + windows.SHARED

# The table walks my hand and its own buttons itself; the layout holds the back window,
# whose own walk takes the arrows, and the menu button the menu key clicks.
GAME = [
    Layout("Main", [["allcontrol"]], menu="btnmenu"),
    Layout("WCPGBar", [
        ["WCPGBarm_boxEat0", "WCPGBarm_boxEat1", "WCPGBarm_boxEat2", "WCPGBarm_boxEat3", "WCPGBarm_boxEat4",
         "WCPGBarm_boxEat5"],
        ["WCPGBarbtnEat", "WCPGBarbtnPeng", "WCPGBarbtnGang", "WCPGBarbtnBu", "WCPGBarbtnHu", "WCPGBarbtnCancel"],
    ], first="WCPGBarbtnHu"),
    Layout("WPiao", [["btnPiao1", "btnPiao2", "btnPiao3"]]),
    Layout("BalanceLiuju", [
        ["BalancebtnReturn", "BalancebtnChongZ", "BalancebtnHigher", "BalancebtnContinue", "BalancebtnLiujuContinue"],
    ], first="BalancebtnLiujuContinue"),
    # The phrase panel above its list.
    Layout("WEmotion", [["Emotion"], ["lvEmotion"]], first="lvEmotion"),
    # The slot panel at the table registers no controls of its own: the table's walk goes on
    # under it, as in the main layout.
    Layout("WMiniTiger", [["allcontrol"]], menu="btnmenu"),
] + windows.SHARED

FILES = {
    "pic2/layout_login.txt": ("The login scene", LOGIN),
    "pic2/layout_hall.txt": ("The lobby", HALL),
    "pic2/layout_room.txt": ("The room", ROOM),
    "pic2/layout_game.txt": ("The table", GAME),
}
