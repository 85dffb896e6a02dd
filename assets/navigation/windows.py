"""The navigation layouts of the pop-ups, each named as its window applies it.

Rows follow the windows as they are drawn: tabs and the close button across the top, the
list or the fields in the middle, the buttons along the bottom. Each name is one the
window registers with the scene's control layer before it applies its layout.
"""
from navigation.grid import Layout

MSG_BOX = Layout("WMsgBox", [["msgbox"], ["btnOk", "btnCancel"]], first="btnOk")
MERCHANT = Layout("WMerchantDlg", [["btnCancel"]])
# The input box: its field under the prompt, Cancel and OK side by side under it.
MSG_BOX_INPUT = Layout("WMsgBoxInput", [["inputTxt"], ["inputbtnCancel", "inputbtnOK"]], first="inputTxt")
# The phone binding: the close button at the top right, the number field, the bind button.
BIND_MOBILE = Layout("WBindMobile", [["bindbtnClose"], ["edMobile"], ["bindbtnOk"]], first="edMobile")
SETUP = Layout("WSetup", [["btnSetUpClose"], ["cbxVibrat", "cbxMute", "cbxFunctionPrompt"], ["btnHelp"]],
               first="cbxMute")
HELP = Layout("WHelp", [["cbxRules", "cbxFAQ", "WHelpbtnClose"], ["rtRules", "rtFAQ"]], first="cbxRules")
PROFILE = Layout("WMyInfoBar", [
    ["cbBaseInfo", "cbBank", "btnClose"],
    ["btnHeadPic", "btnEdit", "sexCmbBox", "chkBoy", "chkGirl"],
    ["lvHeadList"],
    ["edBankGold", "edBankSilver", "edPswd2"],
    ["btnChangeAccount", "btnPsdModi", "btnBankSave", "btnBankLoad"],
], first="cbBaseInfo")
INSTRUCTION = Layout("WOPInstruction", [["OPInstrClose"]])
RELIVE = Layout("WRelive", [["relive_lvFeeItem"], ["relive_btnOk", "relive_btnCancel"]], first="relive_btnOk")
DIPLOMA = Layout("WDiploma", [["DiplomaCancel"]])
MATCH_INFO = Layout("MatchInfo", [
    ["MatchCancel"],
    ["MatchFeeList", "MatchRoomsList"],
    ["chkEnterfor", "chkQuit"],
], first="chkEnterfor")
BLACKJACK = Layout("WBlackJack", [
    ["btnBlackJackHelp", "WBlackJackCancel"],
    ["btnBlackJackBet0", "btnBlackJackBet1", "btnBlackJackBet2"],
    ["btnBlackJackHit", "btnBlackJackStart", "btnBlackJackStand"],
], first="btnBlackJackStart")
TIGER = Layout("WTiger", [
    ["btnTigerHelp", "btnTigerPaiHang", "WTigerCancel"],
    ["btnTigerBet0", "btnTigerBet1", "btnTigerBet2"],
    ["btnTigerReset", "btnTigerStart"],
], first="btnTigerStart")
MORE_GAMES = Layout("OtherGame", [["closegame"], ["gamelist"]], first="gamelist")
LEADERBOARD = Layout("WLeaderboard", [
    ["cbTotalGoldRank", "cbYesterdayEarn", "cbCharm", "LeaderboardbtnClose"],
    ["lvTotalGold", "lvYesterdayEarn", "lvCharm"],
    ["btnSeePrize", "btnPay"],
], first="cbTotalGoldRank")
BAG = Layout("WBag", [["closebag"], ["bagitem"]], first="bagitem")
LOGIN_GIFT = Layout("WLoginGift", [["btncloseLoginGift"], ["btnGetLoginGift", "btnGiftToPlay"]],
                    first="btnGetLoginGift")
GIFT_CENTRE = Layout("WGiftBagCentre", [["closeGiftBag"], ["giftBagitem"]], first="giftBagitem")
# The relief box: don't share or the claim on the left, share, buy or the gift centre on the
# right; each box shows one of the left pair and at most one of the right three.
RELIEF = Layout("Share", [["btngetrelief", "reliefbtnNewCancel", "btnshare", "reliefbtnBuy", "reliefbtnPick"]],
                first="btngetrelief")
# The three shops show inside the shop centre, whose tabs and close button stand above each
# shop's own controls; a shop that stands alone has none of them, and its top row is passed over.
CENTRE_TABS = ["centreShop", "centreGameShop", "centreExchange", "centreClose"]
SHOP = Layout("WShop", [CENTRE_TABS, ["closeshop"], ["shopitem"]], first="shopitem")
GAME_SHOP = Layout("WGameShop", [CENTRE_TABS, ["cbChannels1", "cbChannels2", "btnClose"], ["lvItems"]],
                   first="lvItems")
EXCHANGE = Layout("WExchange", [
    CENTRE_TABS,
    ["cbExchange", "cbExchangeGuide", "cbMyPrize", "btncloseExchange"],
    ["listExchange", "listGuide"],
], first="cbExchange")
NOTICE = Layout("WNotice", [
    ["cbGift", "cbNotice", "btncloseNotice"],
    ["btnPickFree0", "btnPickFree1", "btnPickFree2"],
    ["btnToActivity", "btnOPNotice"],
], first="btncloseNotice")
ACTIVITY = Layout("WActivity", [["btncloseActivity"], ["activityList"]], first="activityList")
# The welfare code: the close button over the panel, then the code, its claim button and the
# share button along one line.
SHARE_ACTIVITY = Layout("WShareActivity", [["shareActClose"], ["shareActCode", "shareActReceive", "shareActShare"]],
                        first="shareActCode")
# The featured activity's picture with the close button on its top right corner.
SHARE_NOTICE = Layout("WShareNotice", [["shareNoticeClose"], ["shareNoticeOK"]], first="shareNoticeOK")
TREASURE_BOX = Layout("WTreasureBox", [["treasureClose"], ["treasureBox0", "treasureBox1", "treasureBox2"]],
                      first="treasureBox1")
MATCH_PLAYERS = Layout("WMatchPlayerList", [["cbxOrdList", "cbxTableList"], ["lvPlayers", "lvTables"]],
                       first="cbxOrdList")

# The shared pop-ups every scene after the login can show.
SHARED = [MSG_BOX, MERCHANT, SETUP, HELP, INSTRUCTION, RELIVE, DIPLOMA, MATCH_INFO, MATCH_PLAYERS, BLACKJACK,
          TIGER, LEADERBOARD, BAG, LOGIN_GIFT, GIFT_CENTRE, RELIEF, SHOP, GAME_SHOP, EXCHANGE, NOTICE, ACTIVITY,
          SHARE_ACTIVITY, SHARE_NOTICE, TREASURE_BOX]
