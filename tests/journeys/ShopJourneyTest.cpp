/*
 * Buys gold packs in the shop by each practice pay channel and checks that the client's gold, the
 * service's credited total and the arrival box agree. A purchase starts at a goods card, passes
 * through the channel chooser and ends when the service's top-up message raises the gold; the
 * carrier channel puts a phone number and code window in between. The helpers work on shared shop
 * windows, so the shop and the chooser have to be open, and an old message box closed, before the
 * next purchase is checked. Time moves when the session is stepped, which lets a test look at the
 * state between a tap and its answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "DriveSession.h"
#include "GAME/settlement/WBalance.h"
#include "GAME/table/ScenePlay.h"
#include "Platform/host/HostEntries.h"
#include "ShopRewards/payment/QuickPayment.h"
#include "ShopRewards/payment/ShopAPI.h"
#include "ShopRewards/payment/WGameQuickPay.h"
#include "ShopRewards/payment/WPayChannel.h"
#include "ShopRewards/payment/WQuickPayMsgBox.h"
#include "ShopRewards/payment/WShop.h"
#include "ShopRewards/payment/WShopCentre.h"
#include "ShopRewards/shop/WExchange.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VEditBox.h"
#include "journeys/support/LobbyJourney.h"
#include "src/shop/ShopWeb.h"

namespace {

// The gold in the packs at display index 0 and 1.
constexpr int kSmallPackGold = 10000;
constexpr int kSecondPackGold = 60000;

class ShopJourneyTest : public journey::LobbyJourney {
 protected:
  // Logs in and opens the shop by its lobby button. The wait of 1500 ms leaves time for the goods
  // and channels to load, which the helpers below need.
  void openShop(const std::string& name, int width = 1280, int height = 720) {
    logInToLobby(name, width, height, "buyer01", "secret1");
    session->step(500);
    ASSERT_TRUE(session->tapControl("btnShop"));
    session->step(1500);
    ASSERT_TRUE(shop()->isVisible());
  }
  static WShop* shop() { return WShop::shared(); }
  static WPayChannel* chooser() { return WPayChannel::shared(); }
  static int gold() { return PlayerManager::Singleton()->Myself()->m_User.m_nGold; }
  practice::ShopWeb* service() { return session->service()->module<practice::ShopWeb>(); }
  // What the service has credited to the buyer, read afresh from its store. An unknown account
  // gives -1, so it cannot be mistaken for an account that has bought nothing, which gives 0.
  std::int64_t credited() {
    auto account = practice::Accounts(session->service()->store()).byName("buyer01");
    return account ? service()->creditedTo(account->id) : -1;
  }
  // The buy button of the goods card at that display index.
  static VButton* buyButton(int index) {
    // Searches rows, then cells, then the parts of each cell. The cast skips parts that are no
    // buttons, and the test for no children tells the buy button from another button with the same
    // tag.
    for (platform::Node* row : shop()->goodsList()->getChildren()) {
      for (platform::Node* cell : row->getChildren()) {
        for (platform::Node* part : cell->getChildren()) {
          auto* button = dynamic_cast<VButton*>(part);
          if (button != nullptr && button->getTag() == index && button->getChildrenCount() == 0) {
            return button;
          }
        }
      }
    }
    // Null when no card has this index; callers check it before they tap.
    return nullptr;
  }
  // The chooser's cell of that pay channel.
  static VButton* channelCell(const std::string& key) {
    // Searches the rows and their cells for the button whose tag is the position of the wanted
    // channel in the shop's channel list.
    for (platform::Node* row : chooser()->channelList()->getChildren()) {
      for (platform::Node* cell : row->getChildren()) {
        auto* button = dynamic_cast<VButton*>(cell);
        if (button == nullptr) {
          continue;
        }
        const std::vector<PAYCHANNEL>& channels = shop()->payChannels();
        int position = button->getTag();
        // The tag is checked against the list's bounds before it is used as an index, so a button
        // with an unrelated tag is passed over.
        if (position >= 0 && position < static_cast<int>(channels.size()) &&
            channels[static_cast<std::size_t>(position)].m_sName == key) {
          return button;
        }
      }
    }
    return nullptr;
  }
  // A pack of the shop: its card's display index, a channel and its gold.
  struct Pack {
    int index;
    const char* key;
    int gold;
  };
  // What a paid pack leaves: the service credited everything paid so far,
  // the gold went up by as much and the arrival names this pack's gold.
  void expectArrived(int before, std::int64_t paid, int packGold) {
    // The totals run over the whole test while the box names one pack. After packs of 10000 and
    // 60000, paid is 70000, the gold is 70000 above the start and the box has to contain 60000.
    EXPECT_EQ(credited(), paid);
    EXPECT_EQ(gold(), before + paid);
    EXPECT_NE(shownBox().find(std::to_string(packGold)), std::string::npos) << shownBox();
    // Closed so that the next check cannot read this pack's text again.
    closeBox();
  }
  // A finger's slow drag up the goods list, which shows its second row.
  void dragGoodsListUp() {
    VListView* list = shop()->goodsList();
    platform::Point at = list->getWorldPosition() + platform::Point{list->getContentSize().width / 2, 60};
    session->execute("press " + std::to_string(at.x) + " " + std::to_string(at.y));
    // Ten moves of 25 end 250 from the press point, exactly where the release follows, so the list
    // sees a steady drag and no jump at the end.
    for (int step = 1; step <= 10; ++step) {
      session->execute("move " + std::to_string(at.x) + " " + std::to_string(at.y + step * 25));
    }
    session->execute("release " + std::to_string(at.x) + " " + std::to_string(at.y + 250));
    // Gives the list time to come to rest before a card's position is read.
    session->step(1000);
  }
  // A finger's tap at the middle of a control, as the window delivers it.
  void tapOn(VControl* control) {
    // The world position serves as the corner and half the size is added to it: a control at (100,
    // 40) of 200 x 60 is tapped at (200, 70).
    platform::Point at = control->getWorldPosition();
    platform::Size size = control->getContentSize();
    session->execute("tap " + std::to_string(at.x + size.width / 2) + " " + std::to_string(at.y + size.height / 2));
  }
  void buyFirstPackOn(const std::string& key) { buyPackOn(0, key); }
  // Starts the purchase and then steps 1500 ms, enough for the order, the payment and the top-up
  // message on the practice channels.
  void buyPackOn(int index, const std::string& key) {
    startBuying(index, key);
    session->step(1500);
  }
  // Taps the goods card and the channel, and steps no frame.
  void startBuying(int index, const std::string& key) {
    // Calls the click handlers directly, so it also works for a card that is outside the visible
    // part of the list. A missing card or channel ends this helper alone, and the calling test
    // goes on to its own checks.
    VButton* buy = buyButton(index);
    ASSERT_NE(buy, nullptr);
    shop()->onBtnBuyPayItemClick(buy, {});
    ASSERT_TRUE(chooser()->isVisible());
    VButton* cell = channelCell(key);
    ASSERT_NE(cell, nullptr) << key;
    chooser()->onChannelGoodsClick(cell, {});
  }
  std::string shownBox() {
    WMsgBox* box = CommonLayout::singleton()->m_pMsgBox.get();
    // A hidden box may still hold its last text, so an empty string stands for no box on screen.
    return box->isVisible() ? box->shownText() : "";
  }
  void closeBox() {
    WMsgBox* box = CommonLayout::singleton()->m_pMsgBox.get();
    if (box->isVisible()) {
      box->setVisible(false);
    }
  }
  // Makes the phone a China Mobile one, as its host would report.
  void onChinaMobile() {
    // The carrier is set before the goods are loaded again, because the load depends on it. Hiding
    // and showing the shop then brings the new goods on screen, and leaves the shop visible.
    shop()->setCarrier("中国移动");
    shop()->clearPayItems();
    shop()->loadPayItems();
    shop()->setVisible(false);
    shop()->setVisible(true);
  }
};

TEST_F(ShopJourneyTest, HostPayCreditsTheGoldOnceAndOnlyWhenTheGameServerSaysSo) {
  openShop("shop-host-pay");
  ASSERT_EQ(ShopAPI::singleton()->m_nLoadState, ShopAPI::kLoaded);
  ASSERT_TRUE(CommonLayout::singleton()->m_pShopCentre->isVisible());
  int before = gold();
  // A pay result from the host with no order behind it. The gold must stay as it is, since it
  // follows the service's message and not the client's word.
  platform::HostEntries::call("payResponse", {"1"});
  session->step(500);
  EXPECT_EQ(gold(), before) << "a pay result alone never changes the gold";

  buyFirstPackOn("practice");
  EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
  EXPECT_EQ(gold(), before + kSmallPackGold) << "message 80 with the top-up reason raised it once";
  EXPECT_EQ(credited(), kSmallPackGold);
  EXPECT_NE(shownBox().find("手气"), std::string::npos) << "the top-up arrival is shown";
  closeBox();
  // Further time in which a second credit for the same order would show up.
  session->step(2000);
  EXPECT_EQ(gold(), before + kSmallPackGold);
}

// Each pack is answered at once and credited at its own size, on both
// channels that make an order.
TEST_F(ShopJourneyTest, EachPackIsAnsweredAtOnceAndCreditedAtItsOwnSize) {
  openShop("shop-each-pack");
  int before = gold();
  // Grows to 10000, 70000 and then 130000 over the three purchases.
  std::int64_t paid = 0;
  for (const Pack& buy : {Pack{0, "practice", kSmallPackGold}, Pack{1, "practice", kSecondPackGold},
                          Pack{1, "practicekit", kSecondPackGold}}) {
    SCOPED_TRACE(std::string(buy.key) + " " + std::to_string(buy.index));
    // No frame is stepped between the tap and the next check, so the waiting box is seen before
    // the order's answer can take it away.
    startBuying(buy.index, buy.key);
    EXPECT_TRUE(CommonLayout::singleton()->isWaitingShown()) << "the order is being created";
    session->step(1500);
    paid += buy.gold;
    EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
    expectArrived(before, paid, buy.gold);
  }
}

// The same purchases by taps: a tap on a pack's buy button opens the
// chooser for that pack, and a tap on a channel buys it. The fifth pack is
// reached by dragging the list up.
TEST_F(ShopJourneyTest, TapsOnAPacksBuyButtonAndAChannelBuyThatPack) {
  openShop("shop-taps");
  int before = gold();
  // Grows to 10000, 70000, 420000 and 1220000 as the four packs are bought.
  std::int64_t paid = 0;
  for (const Pack& buy : {Pack{0, "practice", kSmallPackGold}, Pack{1, "practicekit", kSecondPackGold},
                          Pack{3, "practice", 350000}, Pack{4, "practicekit", 800000}}) {
    const std::string& name = ShopAPI::singleton()->group(buy.index)->m_sName;
    SCOPED_TRACE(name);
    // The card at index 4 lies in the second row and a real tap has to hit it on screen. The drag
    // comes before the lookup and the tap, so the position read is the one after scrolling.
    if (buy.index == 4) {
      dragGoodsListUp();
    }
    VButton* buyButtonShown = buyButton(buy.index);
    ASSERT_NE(buyButtonShown, nullptr);
    tapOn(buyButtonShown);
    session->step(300);
    ASSERT_TRUE(chooser()->isVisible()) << "the buy button heard the tap";
    // The title shows that the chooser was opened for the tapped pack and not for the one bought
    // before.
    EXPECT_EQ(chooser()->title(), name);
    VButton* cell = channelCell(buy.key);
    ASSERT_NE(cell, nullptr);
    tapOn(cell);
    session->step(1500);
    paid += buy.gold;
    expectArrived(before, paid, buy.gold);
    // The chooser is still open after a purchase and is closed here so that the next tap reaches
    // the goods list below it.
    chooser()->onBtnChooseCloseClick(nullptr, {});
    session->step(300);
  }
}

// The settlement holds the table's messages for up to 25 s; a top-up bought
// meanwhile is the answer to the player and is not held with them.
TEST_F(ShopJourneyTest, ATopUpBoughtAtTheSettlementArrivesAtOnce) {
  logInToLobby("shop-settlement", 1280, 720, "buyer01", "secret1");
  session->step(500);
  ASSERT_TRUE(session->tapControl("btnquickstart"));
  // Waits in steps of 500 ms for the table to open and gives up after 30000 ms, so a table that
  // does not open fails the assertion below instead of hanging the test.
  for (int waited = 0; waited < 30000 && !frame()["scene"].asString().starts_with("game"); waited += 500) {
    session->step(500);
  }
  ASSERT_TRUE(frame()["scene"].asString().starts_with("game"));
  WBalance* settlement = ScenePlay::singleton()->balance();
  // A whole hand has to be played out, hence the much longer limit of 400000 ms.
  for (int waited = 0; waited < 400000 && !settlement->isVisible(); waited += 500) {
    session->step(500);
  }
  ASSERT_TRUE(settlement->isVisible()) << "the hand ends while the service plays for the idle player";
  session->step(1000);
  // Read after the hand is settled, so its win or loss is not mistaken for part of the top-up.
  int before = gold();
  WGameQuickPay::shared()->onbtnOpenNewQuickPayClick();
  session->step(300);
  WQuickPayMsgBox* offer = WQuickPayMsgBox::shared();
  ASSERT_TRUE(offer->isVisible());
  // Accepts the offer by its own button, which buys without going through the shop window.
  offer->onBtnClicked(offer->okButton(), {});
  session->step(1000);
  EXPECT_EQ(credited(), kSmallPackGold);
  EXPECT_EQ(gold(), before + kSmallPackGold) << "the top-up is not held behind the settlement";
  EXPECT_NE(shownBox().find(std::to_string(kSmallPackGold)), std::string::npos) << shownBox();
  // A block id other than 0 means that messages are still being held, so the top-up came past the
  // hold and did not end it.
  EXPECT_NE(NetManager::Singleton()->getBlockPacketId(), 0) << "the settlement's own hold goes on";
}

// A double tap on the host pay channel: the second tap comes while the
// first purchase waits for its pay result and buys nothing; once an order
// fails, the goods can be bought again.
TEST_F(ShopJourneyTest, ADoubleTapOnAChannelBuysOnceAndAFailedOrderLetsThePlayerBuyAgain) {
  openShop("shop-double-tap");
  int before = gold();
  tapOn(buyButton(0));
  session->step(300);
  ASSERT_TRUE(chooser()->isVisible());
  VButton* cell = channelCell("practice");
  ASSERT_NE(cell, nullptr);
  tapOn(cell);
  // No frame is stepped between the two taps, so the second arrives before the first order can be
  // answered.
  tapOn(cell);
  session->step(1500);
  std::int64_t paid = kSmallPackGold;
  // Had both taps bought, the credited total would be 20000 and not 10000.
  expectArrived(before, paid, kSmallPackGold);

  service()->setOrderFault(practice::ShopWeb::OrderFault::status500);
  // The cell is looked up again without opening the chooser, which has stayed open after the
  // purchase.
  tapOn(channelCell("practice"));
  session->step(1500);
  EXPECT_EQ(shownBox(), WShop::kGenericFailure);
  closeBox();
  service()->setOrderFault(practice::ShopWeb::OrderFault::none);
  // The failed order must have released the goods, or this tap would be ignored like the second
  // half of a double tap. The total then reaches 20000.
  tapOn(channelCell("practice"));
  session->step(1500);
  paid += kSmallPackGold;
  expectArrived(before, paid, kSmallPackGold);
}

TEST_F(ShopJourneyTest, TheKitMakesTheOrderAndPaysIt) {
  openShop("shop-kit");
  int before = gold();
  buyFirstPackOn("practicekit");
  // The kit's own payment gets another 1000 ms on top of the wait inside the purchase helper.
  session->step(1000);
  EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
  EXPECT_EQ(gold(), before + kSmallPackGold);
  EXPECT_EQ(credited(), kSmallPackGold);
  // 1 is the pay result that the shop keeps after the kit has paid.
  EXPECT_EQ(shop()->m_nPayResult, 1);
}

TEST_F(ShopJourneyTest, EveryFailingOrderServiceLeavesNoWaitAndPaysNothing) {
  openShop("shop-failures");
  int before = gold();
  // Each fault has to end in the same way: no waiting box and the general failure text. The box is
  // closed in every round so that the next one has to show its own.
  for (practice::ShopWeb::OrderFault fault :
       {practice::ShopWeb::OrderFault::status500, practice::ShopWeb::OrderFault::empty,
        practice::ShopWeb::OrderFault::garbage, practice::ShopWeb::OrderFault::otherOrderNo}) {
    service()->setOrderFault(fault);
    buyFirstPackOn("practice");
    EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
    EXPECT_EQ(shownBox(), WShop::kGenericFailure) << static_cast<int>(fault);
    closeBox();
  }
  service()->setOrderFault(practice::ShopWeb::OrderFault::none);
  // No answer at all: the order service's port is closed.
  shop()->getPayChannel("practice")->m_sCreateOrderUrl = "http://127.0.0.1:1/order?%s%s%s%d%d%s";
  // The order address now points at a closed port, so this attempt fails in the connection. The
  // player must see the same text as for a bad answer.
  buyFirstPackOn("practice");
  EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
  EXPECT_EQ(shownBox(), WShop::kGenericFailure);
  closeBox();
  session->step(1000);
  // Checked once after all five failed attempts, with an extra second for a late credit to appear.
  EXPECT_EQ(gold(), before);
  EXPECT_EQ(credited(), 0);
}

TEST_F(ShopJourneyTest, ACarrierPurchaseIsVerifiedByCodeAndRemembersTheNumber) {
  openShop("shop-carrier");
  onChinaMobile();
  int before = gold();
  // On this channel the purchase stops at the verification window, and nothing is paid until a
  // code has been confirmed there.
  buyFirstPackOn("CMCC");
  ASSERT_TRUE(shop()->isVerificationShown());
  EXPECT_FALSE(chooser()->isVisible());
  EXPECT_EQ(shop()->purchaseText(), "购买一万手气,将花费1.00元,由中国移动代扣");
  EXPECT_EQ(shop()->accountBox()->getInputText(), "buyer01");

  shop()->phoneNumberBox()->setInputText("1380013800");
  shop()->onGetAuthCode(nullptr, {});
  EXPECT_EQ(shop()->hintText(), "请输入正确的手机号码") << "ten digits are refused";
  // Eleven digits pass the check that refused ten, and the request goes out.
  shop()->phoneNumberBox()->setInputText("13800138000");
  shop()->onGetAuthCode(nullptr, {});
  session->step(1000);
  EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
  EXPECT_FALSE(shop()->m_sCmccOrderNo.empty()) << "the signed order request was taken";
  EXPECT_FALSE(shop()->authCodeButton()->isEnabled());
  // One second has passed since the request, so a countdown from 60 stands at 59.
  EXPECT_EQ(shop()->authCodeCaption(), "获取验证码(59)");
  // A second request during the countdown is refused with a hint, in addition to the button being
  // disabled, because this call goes past the button.
  shop()->onGetAuthCode(nullptr, {});
  EXPECT_EQ(shop()->hintText(), "请休息一下，稍后再获取验证码");

  // Five digits are turned down with a hint and the window stays open for another try.
  shop()->authCodeBox()->setInputText("12345");
  shop()->onSurePay(nullptr, {});
  EXPECT_EQ(shop()->hintText(), "请输入6位验证码");
  shop()->authCodeBox()->setInputText(practice::ShopWeb::kPracticeCode);
  shop()->onSurePay(nullptr, {});
  session->step(1000);
  EXPECT_FALSE(shop()->isVerificationShown());
  EXPECT_EQ(gold(), before + kSmallPackGold);
  // The number is stored once the purchase has gone through, under the key read here.
  EXPECT_EQ(UIConfig::readStr("sPayMoblleNum", ""), "13800138000");
  // The 60000 ms outlast what is left of the countdown, after which the caption loses its number
  // and the button works again.
  session->step(60000);
  EXPECT_EQ(shop()->authCodeCaption(), "获取验证码");
  EXPECT_TRUE(shop()->authCodeButton()->isEnabled());
}

TEST_F(ShopJourneyTest, ACarrierPurchaseFromAQuickPayOfferWorksWithTheShopClosed) {
  logInToLobby("shop-carrier-quickpay", 1280, 720, "buyer01", "secret1");
  session->step(1000);
  // Needs to come before the shop is closed, because switching the carrier leaves the shop
  // visible.
  onChinaMobile();
  CommonLayout::singleton()->m_pShopCentre->onBtnCloseClick(nullptr, {});
  ASSERT_FALSE(shop()->isVisible());
  int before = gold();
  // What the own-carrier block of a China Mobile phone chooses: the carrier's pack.
  QuickPayment* quickPay = QuickPayment::singleton();
  // Fills the selection for a player too poor for a room; the copy taken next keeps those values,
  // and the channel and goods id alone are replaced with the carrier's pack.
  ASSERT_TRUE(quickPay->selQuickPayGoods(QuickPayment::kRoomTooPoor, 0));
  QuickPayment::Selection carrierPack = quickPay->selection();
  carrierPack.channel = "CMCC";
  carrierPack.goodsId = 21;
  quickPay->restoreSelection(carrierPack);
  WQuickPayMsgBox* offer = WQuickPayMsgBox::shared();
  offer->showOffer("您当前的手气不足以进入任何一个房间。", "现在充<C=$00FCFF>1元</>马上获得<C=$00FCFF>一万手气</>", "");
  session->step(300);
  // Accepting the offer has to lead to the verification window although its shop is closed.
  offer->onBtnClicked(offer->okButton(), {});
  session->step(300);
  EXPECT_FALSE(shop()->isVisible()) << "quick pay keeps the shop closed";
  ASSERT_TRUE(shop()->isVerificationShown());
  EXPECT_TRUE(journey::shows(frame(), "购买一万手气,将花费1.00元,由中国移动代扣"));

  shop()->phoneNumberBox()->setInputText("1380013800");
  shop()->onGetAuthCode(nullptr, {});
  EXPECT_EQ(shop()->hintText(), "请输入正确的手机号码");
  shop()->phoneNumberBox()->setInputText("13900139000");
  shop()->onGetAuthCode(nullptr, {});
  session->step(1000);
  EXPECT_FALSE(CommonLayout::singleton()->isWaitingShown());
  EXPECT_FALSE(shop()->m_sCmccOrderNo.empty()) << "the service checked the signature and made the order";
  // Ten more seconds take the countdown from 59 to 49, which shows that it does not depend on the
  // shop being visible.
  session->step(10000);
  EXPECT_EQ(shop()->authCodeCaption(), "获取验证码(49)") << "the countdown runs with the shop closed";
  // Seven digits are refused just as five are in the test above, so the length has to be exactly
  // six.
  shop()->authCodeBox()->setInputText("1234567");
  shop()->onSurePay(nullptr, {});
  EXPECT_EQ(shop()->hintText(), "请输入6位验证码");
  shop()->authCodeBox()->setInputText(practice::ShopWeb::kPracticeCode);
  shop()->onSurePay(nullptr, {});
  session->step(1000);
  EXPECT_FALSE(shop()->isVerificationShown());
  EXPECT_EQ(shownBox(), "充值成功");
  closeBox();
  // The success box comes first and is closed; the gold is checked after the following step.
  session->step(500);
  EXPECT_EQ(gold(), before + kSmallPackGold) << "message 80 brought the pack";
  EXPECT_EQ(credited(), kSmallPackGold);
  EXPECT_EQ(UIConfig::readStr("sPayMoblleNum", ""), "13900139000");
  EXPECT_FALSE(WPayChannel::shared()->isVisible()) << "no stale chooser comes up without the shop";
}

// The parameter of the picture test below, in pixels.
struct ScreenSize {
  int width;
  int height;
};

class ShopLookJourneyTest : public ShopJourneyTest, public ::testing::WithParamInterface<ScreenSize> {};

// Walks through the shop centre's tabs, the channel chooser, the card form and the verification
// window and takes a picture of each. The order matters, because every window is reached from the
// state the one before it has left.
TEST_P(ShopLookJourneyTest, TheShopItsChooserTheCardFormAndTheVerificationWindow) {
  ScreenSize size = GetParam();
  std::string suffix = std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
  openShop("shop-look-" + suffix, size.width, size.height);
  EXPECT_TRUE(journey::shows(frame(), "一万手气"));
  shot("shop-" + suffix);
  WShopCentre* centre = CommonLayout::singleton()->m_pShopCentre.get();
  // Switching the tab hides the gold shop while the centre around it stays visible.
  centre->onBtnCheckBoxClick(centre->gameShopTab(), {});
  session->step(1000);
  EXPECT_FALSE(shop()->isVisible());
  EXPECT_TRUE(centre->isVisible()) << "the game shop shows inside the centre";
  EXPECT_TRUE(journey::shows(frame(), "喇叭"));
  shot("shopcentre-gameshop-" + suffix);
  centre->onBtnCheckBoxClick(centre->exchangeTab(), {});
  session->step(1000);
  EXPECT_TRUE(centre->isVisible());
  EXPECT_TRUE(journey::shows(frame(), "话费充值卡"));
  shot("shopcentre-exchange-" + suffix);
  CommonLayout::singleton()->m_pExchange->showExchangGuide();
  session->step(300);
  EXPECT_TRUE(journey::shows(frame(), "对局得礼券"));
  shot("shopcentre-exchange-guide-" + suffix);
  // Returns from the exchange tab to the gold shop, whose goods cards the next steps need.
  CommonLayout::singleton()->onBtnShopClick(nullptr, {});
  session->step(100);
  ASSERT_TRUE(shop()->isVisible());
  shop()->onBtnBuyPayItemClick(buyButton(0), {});
  session->step(100);
  shot("paychannel-" + suffix);
  // The chooser is closed before the card form is opened, and the same handler later closes the
  // card form.
  chooser()->onBtnChooseCloseClick(nullptr, {});
  chooser()->payWithZEBCard(nullptr, {});
  session->step(100);
  ASSERT_TRUE(chooser()->isCardShown());
  shot("prepaidcard-" + suffix);
  chooser()->onBtnChooseCloseClick(nullptr, {});
  // Loads the carrier's goods and channels, without which the purchase on the next line would find
  // no cell for its channel.
  onChinaMobile();
  buyFirstPackOn("CMCC");
  shop()->phoneNumberBox()->setInputText("13800138000");
  shop()->onGetAuthCode(nullptr, {});
  session->step(1000);
  shot("verification-" + suffix);
}

// The ratios are 16:9, 16:10 and 4:3, and each size runs as a test of its own with a new login.
INSTANTIATE_TEST_SUITE_P(Sizes, ShopLookJourneyTest,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1280, 800}, ScreenSize{1024, 768}));

}  // namespace
