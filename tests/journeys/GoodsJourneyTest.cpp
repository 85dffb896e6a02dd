/*
 * Drives a whole client session against the practice service in the same process and checks the
 * shop, bag, exchange, prize, promotion and quick pay windows. Each test logs in through the
 * fixture, opens a window by tapping a named control or calling its handler, and steps the session
 * so that requests and answers can pass before it looks at the result. Windows and the player are
 * reached through shared instances, while the service side is changed through its modules and its
 * account store. The last test repeats the windows at several sizes for screenshots.
 */
#include <gtest/gtest.h>

#include <string>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "DriveSession.h"
#include "GAME/table/ScenePlay.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/profile/WMyInfoBar.h"
#include "Lobby/room/SceneRoom.h"
#include "Lobby/room/WRoomList.h"
#include "ShopRewards/bag/WBag.h"
#include "ShopRewards/bag/WGetTheProps.h"
#include "ShopRewards/payment/QuickPayment.h"
#include "ShopRewards/payment/WGameQuickPay.h"
#include "ShopRewards/payment/WPromotion.h"
#include "ShopRewards/payment/WQuickPayMsgBox.h"
#include "ShopRewards/payment/WShop.h"
#include "ShopRewards/payment/WShopCentre.h"
#include "ShopRewards/shop/WExchange.h"
#include "ShopRewards/shop/WExchangeNotice.h"
#include "ShopRewards/shop/WExchangeOrder.h"
#include "ShopRewards/shop/WGameShop.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VEditBox.h"
#include "journeys/support/LobbyJourney.h"
#include "src/goods/GoodsService.h"
#include "src/login/Accounts.h"
#include "src/rooms/RoomService.h"
#include "src/tablenet/TableService.h"
#include "src/web/Signature.h"

namespace {

// The tests here share the account name goods01: enterLobby logs in with it and setBalances names
// it in its update, so the two literals must stay equal.
class GoodsJourneyTest : public journey::LobbyJourney {
 protected:
  // Steps another 1500 after the login so that what the lobby asks for on opening can arrive. The
  // first test depends on this, as it reads the quick pay settings and the shop columns straight
  // after the call.
  void enterLobby(const std::string& name, int width = 1280, int height = 720) {
    logInToLobby(name, width, height, "goods01", "secret1");
    session->step(1500);
  }
  practice::GoodsService* goods() { return session->service()->module<practice::GoodsService>(); }
  static Player* me() { return PlayerManager::Singleton()->Myself(); }
  // Writes the balances straight into the account row and leaves the client's Player alone, so
  // tests that need the client to hold the same figure set its field themselves. The assertion is
  // fatal only inside this helper: after a failed update it returns and the calling test goes on.
  void setBalances(std::int64_t gold, std::int64_t coins, std::int64_t love) {
    practice::Statement set =
        session->service()->store().prepare("UPDATE accounts SET gold = ?, coins = ?, love = ? WHERE account = ?");
    set.bind(1, gold).bind(2, coins).bind(3, love).bind(4, std::string_view("goods01"));
    ASSERT_TRUE(set.run());
  }
  // Presses the buy button of the goods at that place of the shown column.
  void buyAt(int index) {
    // A local button carrying the place as its tag takes the part of the pressed one. The step
    // after the handler gives the purchase and the server's answer time to pass; a caller that
    // compared balances without it would look too early.
    VButton button;
    button.setTag(index);
    WGameShop::shared()->onBtnBuyPayItemClick(&button, {});
    session->step(1000);
  }
  std::string sizeName(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }
};

TEST_F(GoodsJourneyTest, TheLobbyLoadsQuickPayAndTheGameShopBuysWithTheServersWord) {
  enterLobby("goods-shop");
  EXPECT_TRUE(QuickPayment::singleton()->isConfigLoaded());
  EXPECT_FALSE(WGameShop::shared()->loadedColumns().empty()) << "the columns came after login";
  ASSERT_TRUE(session->tapControl("btnPay2"));
  session->step(1000);
  WGameShop* shop = WGameShop::shared();
  ASSERT_TRUE(shop->isVisible());
  shot("goods-gameshop-1280x720.png");
  // Gold and the number of bag entries are read before the purchase, so the checks hold for
  // whatever amounts the account starts with. The first goods cost 20000, and a horn joins the
  // entry already held, which is why the number of entries stays equal.
  int gold = me()->m_User.m_nGold;
  std::size_t items = WBag::singleton()->items().size();
  buyAt(0);
  EXPECT_EQ(me()->m_User.m_nGold, gold - 20000) << "the gold changes when the game server says so";
  EXPECT_EQ(WBag::singleton()->items().size(), items) << "the horn was added to the held ones";
  EXPECT_FALSE(WGetTheProps::shared()->queue().empty()) << "the popup announces it";
  shot("goods-itempopup-1280x720.png");
}

TEST_F(GoodsJourneyTest, ThePersonalCentresBuyButtonOpensTheGameShopTab) {
  enterLobby("goods-profile-buy");
  WMyInfoBar* profile = SceneHall::singleton()->personalCentre();
  ASSERT_NE(profile, nullptr);
  // The handler gets a null sender, so it has to work without looking at the button that was
  // pressed.
  profile->onBtnGameShopClick(nullptr, {});
  session->step(1000);
  WShopCentre* centre = CommonLayout::singleton()->m_pShopCentre.get();
  EXPECT_TRUE(centre->isVisible());
  EXPECT_TRUE(centre->gameShopTab()->isChecked());
  EXPECT_TRUE(WGameShop::shared()->isVisible());
}

TEST_F(GoodsJourneyTest, TheBagListsUsesUpdatesAndRemoves) {
  enterLobby("goods-bag");
  WBag* bag = WBag::singleton();
  ASSERT_GE(bag->items().size(), 4u);
  ASSERT_TRUE(session->tapControl("btnBag"));
  session->step(500);
  ASSERT_TRUE(bag->isVisible());
  EXPECT_TRUE(journey::shows(frame(), "数量:3"));
  shot("goods-bag-1280x720.png");
  std::int64_t horn = bag->getItemId("喇叭");
  int index = -1;
  // The use handler is given a place in the list through the tag, not an item id, so the horn's
  // place is looked up first. The index starts at -1, and the assertion after the loop stops the
  // test if no entry carries the id.
  for (std::size_t i = 0; i < bag->items().size(); ++i) {
    if (bag->items()[i].m_nItemId == horn) {
      index = static_cast<int>(i);
    }
  }
  ASSERT_GE(index, 0);
  // Starting from 3 horns, the first use leaves 2 and the second leaves 1, which is 2 - use for
  // use 0 and 1. The third use removes the entry itself, so the count is read only in the first
  // two rounds and the lookup must give null afterwards.
  for (int use = 0; use < 3; ++use) {
    VButton button;
    button.setTag(index);
    bag->onBtnUseClick(&button, {});
    session->step(500);
    if (use < 2) {
      ASSERT_NE(bag->findItem(horn), nullptr);
      EXPECT_EQ(bag->findItem(horn)->m_anValue[CLIENTITEM::kValueCount], 2 - use);
    }
  }
  EXPECT_EQ(bag->findItem(horn), nullptr) << "the last horn is gone";
}

TEST_F(GoodsJourneyTest, TheExchangeTradesLovePoints) {
  enterLobby("goods-exchange");
  setBalances(1000, 0, 800);
  ASSERT_TRUE(session->tapControl("btnExchange"));
  session->step(1000);
  WExchange* exchange = WExchange::shared();
  ASSERT_TRUE(exchange->isVisible());
  ASSERT_EQ(exchange->goods().size(), 3u);
  // The client's own figure is set to the same 800 that went into the account row, so the notice
  // judges the price from a known amount. The trade then takes 500 and leaves 300.
  me()->m_nLovePoints = 800;
  VButton first;
  first.setTag(0);
  exchange->onBtnShowWExchangeNoticeClick(&first, {});
  ASSERT_TRUE(exchange->notice()->isVisible());
  shot("goods-exchange-notice-1280x720.png");
  exchange->notice()->onBtnOKClick(nullptr, {});
  session->step(1000);
  EXPECT_EQ(me()->m_nLovePoints, 300) << "the server's love message lowered it";
  VButton dear;
  // With 300 points left, the third goods are out of reach, and the notice shows its buy button
  // for that case.
  dear.setTag(2);
  exchange->onBtnShowWExchangeNoticeClick(&dear, {});
  EXPECT_TRUE(exchange->notice()->buyButton()->isVisible()) << "too few love points";
  std::string page = exchange->prizePageAddress();
  // Searching backwards from position 0 can match only at the very start, so this is a test for
  // the prefix. The port that follows it is left unchecked.
  EXPECT_EQ(page.rfind("http://127.0.0.1:", 0), 0u) << page;
  EXPECT_NE(page.find("prizes?chr="), std::string::npos) << page;
  EXPECT_EQ(page.find("secret1"), std::string::npos) << "only the digest travels";
}

TEST_F(GoodsJourneyTest, ThePrizeServiceListsOrdersWithTheDeliveryFormAndKeepsTheHistory) {
  enterLobby("goods-prize-orders");
  setBalances(1000, 0, 800);
  WExchange* exchange = WExchange::shared();
  exchange->showExchangeItems();
  session->step(1000);
  // Set before the prizes are loaded again and clicked, because the client compares its own love
  // points with the price before it opens the order form, as the refused click further down shows.
  me()->m_nLovePoints = 800;
  exchange->loadExchangeItems();
  session->step(1000);
  ASSERT_EQ(exchange->exchangeItems().size(), 3u);
  ASSERT_NE(exchange->getExchangeItemByName("话费充值卡"), nullptr);
  EXPECT_EQ(exchange->getExchangeItem(31), exchange->getExchangeItemByName("话费充值卡"));
  VButton first;
  first.setTag(0);
  exchange->onBtnExchangeItemClick(&first, {});
  WExchangeOrder* form = exchange->orderWindow();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(form->isVisible());
  form->nameBox()->setInputText("张三");
  // Ten digits are one too few, so the form answers with its hint at once, without a step in
  // between. The eleven digits entered next are accepted.
  form->phoneBox()->setInputText("1380013800");
  exchange->onBtnOkOrder(nullptr, {});
  EXPECT_EQ(form->hintText(), "请输入正确的手机号码");
  form->phoneBox()->setInputText("13800138000");
  // The spaces, # and & have meanings of their own in web addresses and form data, so this text
  // tests that an order with such characters is still taken.
  form->addressBox()->setInputText("北京市 朝阳区 1号 #2&3");
  exchange->onBtnOkOrder(nullptr, {});
  // Checked before any step: the click only starts the request and puts up the waiting sign. The
  // answer is handled during the step, which must take the sign down again, close the form and
  // lower the points from 800 to 300.
  EXPECT_TRUE(CommonLayout::singleton()->isWaitingShown());
  session->step(1500);
  EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
  EXPECT_FALSE(form->isVisible()) << "the order was taken";
  EXPECT_EQ(me()->m_nLovePoints, 300) << "the server's love message lowered it";
  exchange->loadExchangeHistory();
  session->step(1000);
  ASSERT_EQ(exchange->history().size(), 1u);
  EXPECT_EQ(exchange->history()[0].name, "话费充值卡");
  CommonLayout::singleton()->m_pMsgBox->setVisible(false);

  goods()->setWebFailing(true);
  // The service already fails here, but this click does not get that far: 300 points are below the
  // price of 500, so the form stays closed.
  exchange->onBtnExchangeItemClick(&first, {});
  ASSERT_FALSE(form->isVisible()) << "300 love points buy no 500 prize";
  CommonLayout::singleton()->m_pMsgBox->setVisible(false);
  // Raising the client's figure back to 800 gets past that price check, so the next order reaches
  // the failing service. The fields are not filled in again; the form must still hold a valid
  // phone number, or the click would end at the hint instead of the failure message.
  me()->m_nLovePoints = 800;
  exchange->onBtnExchangeItemClick(&first, {});
  exchange->onBtnOkOrder(nullptr, {});
  session->step(1500);
  EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown()) << "a failing service leaves no wait";
  EXPECT_TRUE(form->isVisible()) << "nothing was ordered";
  EXPECT_EQ(CommonLayout::singleton()->m_pMsgBox->shownText(), "兑换失败，请稍后再试。");
  goods()->setWebFailing(false);
}

TEST_F(GoodsJourneyTest, ThePromotionOpensAndAFailingServiceShowsNothing) {
  enterLobby("goods-promotion");
  goods()->setWebFailing(true);
  CommonLayout::singleton()->showPromotion();
  session->step(1500);
  // The window object must exist even after the failure, since the next line reads it; it is only
  // kept hidden. The same call succeeds once the service answers again, so a failure must not
  // block later attempts.
  ASSERT_TRUE(CommonLayout::singleton()->m_pPromotion);
  EXPECT_FALSE(CommonLayout::singleton()->m_pPromotion->isVisible());
  EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
  goods()->setWebFailing(false);
  CommonLayout::singleton()->showPromotion();
  session->step(1500);
  EXPECT_TRUE(CommonLayout::singleton()->m_pPromotion->isVisible());
  shot("goods-promotion-1280x720.png");
}

TEST_F(GoodsJourneyTest, AFailingQuickPayServiceIsAskedAgainAtTheNextLobbyOpening) {
  enterLobby("goods-quickpay-fails");
  // Login has already loaded the settings, so they are dropped first; otherwise isConfigLoaded
  // could still be true from that earlier answer. Opening the hall then triggers a new request,
  // once with the service failing and once with it working.
  QuickPayment::singleton()->reset();
  goods()->setWebFailing(true);
  SceneHall::singleton()->openScene();
  session->step(1500);
  EXPECT_FALSE(QuickPayment::singleton()->isConfigLoaded());
  EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
  goods()->setWebFailing(false);
  SceneHall::singleton()->openScene();
  session->step(1500);
  EXPECT_TRUE(QuickPayment::singleton()->isConfigLoaded());
}

TEST_F(GoodsJourneyTest, ARefusedRoomEntryLeadsToAnOfferAPurchaseAndTheRoom) {
  enterLobby("goods-refused-entry");
  practice::PracticeRoom open{"新手房", 1, 0, practice::PracticeRoom::kNoUpperLimit, 0};
  // The room at index 1 asks for 25000 gold, which the assertion below confirms the player does
  // not have. The other four ask for none.
  practice::PracticeRoom dear{"高手房", 5, 25000, practice::PracticeRoom::kNoUpperLimit, 0};
  session->service()->module<practice::RoomService>()->setRooms(session->service()->fourSeat(),
                                                                {open, dear, open, open, open});
  int before = me()->m_User.m_nGold;
  ASSERT_LT(before, 25000);
  SceneHall::singleton()->roomList()->enterRoom(1);
  session->step(1000);
  WQuickPayMsgBox* offer = WQuickPayMsgBox::shared();
  ASSERT_TRUE(offer->isVisible()) << "the refusal offers quick pay";
  EXPECT_NE(offer->shownText().find("土豪"), std::string::npos) << offer->shownText();
  shot("goods-refused-offer-1280x720.png");
  // Accepting the offer buys the goods, and the longer step covers both the payment and the
  // message that credits the gold. The same room index is tried again afterwards, so the purchase
  // is what turns the refusal into an entry.
  offer->onBtnClicked(offer->okButton(), {});
  session->step(2000);
  EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
  EXPECT_GT(me()->m_User.m_nGold, before) << "the purchase was credited by the game server";
  CommonLayout::singleton()->m_pMsgBox->setVisible(false);
  SceneHall::singleton()->roomList()->enterRoom(1);
  session->step(1500);
  EXPECT_EQ(SceneManager::singleton()->scene(), SceneRoom::singleton()) << "now the room lets the player in";
}

TEST_F(GoodsJourneyTest, TheTablesOwnOfferOpensAfterTheConfiguredPoorHand) {
  enterLobby("goods-table-offer");
  // The number has to be set before the settings are fetched again. Reset and a new opening of the
  // hall bring it to the client, and the check below confirms that it arrived as 1.
  goods()->setTableOfferGames(1);
  QuickPayment::singleton()->reset();
  SceneHall::singleton()->openScene();
  session->step(1500);
  ASSERT_TRUE(QuickPayment::singleton()->isConfigLoaded());
  ASSERT_EQ(QuickPayment::singleton()->getPayGtimesFromQuickPayPoint(QuickPayment::kInGame), 1);
  // Poor for the room: less than twice its least gold (5000 in the second room).
  setBalances(1000, 0, 0);
  // Both sides now hold 1000, well under the limit of 2 * 5000 = 10000 that makes a player poor
  // for this room.
  me()->m_User.m_nGold = 1000;
  practice::GameSession* mine = nullptr;
  // The callback keeps the last session visited, which is the right one as long as a single client
  // is connected.
  session->service()->fourSeat().forEachSession([&mine](practice::GameSession& each) { mine = &each; });
  ASSERT_NE(mine, nullptr);
  // The player is seated directly through the table service instead of by entering a room, so the
  // client's room index has to be set by hand. The offer depends on that room's least gold.
  SceneRoom::singleton()->m_nRoomIndex = 1;
  ASSERT_GE(session->service()->module<practice::TableService>()->seatPlayer(session->service()->fourSeat(), *mine), 0);
  // After 3000 the table is open but the offer must still be hidden; after 4000 more it must be
  // visible. Both steps are tied to the table's delay, so changing that delay means changing them
  // too.
  session->step(3000);
  ASSERT_EQ(SceneManager::singleton()->scene(), ScenePlay::singleton());
  WGameQuickPay* offer = WGameQuickPay::shared();
  ASSERT_LT(me()->m_User.m_nGold, 10000);
  ASSERT_EQ(SceneHall::singleton()->roomList()->getRoomMingold(1), 5000);
  EXPECT_FALSE(offer->isVisible()) << "the table looks at the hand a few seconds after it opens";
  session->step(4000);
  EXPECT_TRUE(offer->isVisible()) << "one poor hand was the configured number";
  shot("goods-table-offer-1280x720.png");
}

// Inherits the login and helpers of the fixture above and adds a width and height as the
// parameter.
class GoodsScreensJourneyTest : public GoodsJourneyTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(GoodsScreensJourneyTest, EveryGoodsWindowAtThisSize) {
  auto [width, height] = GetParam();
  enterLobby("goods-screens-" + sizeName(width, height), width, height);
  std::string size = sizeName(width, height);
  ASSERT_TRUE(session->tapControl("btnPay2"));
  session->step(1000);
  shot("gameshop-" + size + ".png");
  CommonLayout::singleton()->m_pShopCentre->onBtnCloseClick(nullptr, {});
  ASSERT_TRUE(session->tapControl("btnBag"));
  session->step(500);
  shot("bag-" + size + ".png");
  WBag::singleton()->setVisible(false);
  ASSERT_TRUE(session->tapControl("btnExchange"));
  session->step(1000);
  shot("exchange-" + size + ".png");
  VButton first;
  first.setTag(0);
  WExchange::shared()->onBtnShowWExchangeNoticeClick(&first, {});
  session->step(300);
  shot("exchange-notice-" + size + ".png");
  WExchange::shared()->notice()->setVisible(false);
  // A prize built by hand opens the order window without loading the list from the service first,
  // so the picture needs only an id and a name.
  EXCHANGEITEM prize;
  prize.id = 31;
  prize.name = "话费充值卡";
  WExchange::shared()->createOrderWindow(prize);
  session->step(300);
  shot("exchange-order-" + size + ".png");
  WExchange::shared()->orderWindow()->setVisible(false);
  CommonLayout::singleton()->m_pShopCentre->onBtnCloseClick(nullptr, {});
  CommonLayout::singleton()->showPromotion();
  session->step(1500);
  shot("promotion-" + size + ".png");
  CommonLayout::singleton()->m_pPromotion->setVisible(false);
  // Filled in by the call below. The assertion has to come first, because the name and picture are
  // read through this pointer.
  PAYSHOPITEM* offer = nullptr;
  ASSERT_TRUE(QuickPayment::singleton()->selQuickPayGoods(QuickPayment::kRoomTooPoor, 0, &offer));
  // The longest title a caller gives, which must stay on one line.
  WQuickPayMsgBox::shared()->showOffer("您的手气值已不足以进行下一场游戏，是否购买手气？",
                                       "现在充<C=$00FCFF>1元</>马上获得<C=$00FCFF>" + offer->m_sName + "</>",
                                       offer->m_sPic);
  session->step(500);
  shot("quickpay-" + size + ".png");
}

// Runs the test once per size, covering the shapes 16:9, 16:10 and 4:3. The size is part of each
// file name, so the runs do not overwrite each other's pictures.
INSTANTIATE_TEST_SUITE_P(Sizes, GoodsScreensJourneyTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1280, 800}, std::pair{1024, 768}));

}  // namespace
