/*
 * Exercises the box that shows a quick-pay offer with OK, Cancel and buttons for other channels
 * that sell the same goods group. An offer takes two steps: selQuickPayGoods() makes the
 * selection, then showOffer() shows it or queues it behind the one on screen. OK buys the selected
 * goods, a channel button buys that channel's goods, and Cancel claims relief at the relief point;
 * after an answer the next waiting offer comes up. The box is shared between tests, so it is
 * emptied before and after each one.
 */
#include <gtest/gtest.h>

#include "ClientCore/protocol/BagShopMessages.h"
#include "ShopRewards/GoodsTestEnvironment.h"
#include "ShopRewards/payment/WQuickPayMsgBox.h"
#include "ShopRewards/rewards/WReliefMsgBox.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VButton.h"

namespace {

using goodstest::act;
using goodstest::catalogue;
using goodstest::config;
using goodstest::group;

class WQuickPayMsgBoxTest : public goodstest::GoodsTestEnvironment {
 protected:
  void SetUp() override {
    GoodsTestEnvironment::SetUp();
    useChannels("practice,other,plain");
    box->readFromPlist(goodstest::boxes(), WQuickPayMsgBox::kSection);
    answerAll();
  }
  void TearDown() override {
    answerAll();
    goodstest::GoodsTestEnvironment::TearDown();
  }

  // Clears the box and the offers waiting behind the one shown.
  void answerAll() {
    // Cancel shows the next waiting offer, so one click is not enough when offers are queued.
    // Cancel is used because OK would buy and change the shop's goods.
    while (box->isVisible()) {
      box->onBtnClicked(box->cancelButton(), {});
    }
  }

  // The other-channel buttons shown, with the goods each buys.
  std::vector<std::pair<std::string, int>> shownButtons() {
    std::vector<std::pair<std::string, int>> shown;
    // Records stay in otherChannels() while their buttons are hidden, so visibility tells which
    // channels the current offer uses.
    for (const QUICKPAYCHANNEL& record : box->otherChannels()) {
      if (record.button->isVisible()) {
        shown.emplace_back(record.key, record.goodsId);
      }
    }
    return shown;
  }

  void offer(int point) {
    // A failed assertion here leaves offer() but not the calling test, which goes on with no new
    // offer shown.
    ASSERT_TRUE(QuickPayment::singleton()->selQuickPayGoods(point, 0));
    box->showOffer("标题", "现在充<C=$00FCFF>2元</>马上获得<C=$00FCFF>手气</>", "");
  }

  WQuickPayMsgBox* box = WQuickPayMsgBox::shared();
};

TEST_F(WQuickPayMsgBoxTest, OnlyChannelsWithAQuickPayPictureGetAButton) {
  // Three channels are set in SetUp, yet practice and plain get no record here.
  ASSERT_EQ(box->otherChannels().size(), 1u);
  EXPECT_EQ(box->otherChannels()[0].key, "other");
}

// Practice goods 1 is in group b, whose goods on the other channel is 5. A lookup by id alone
// could stop at group a, where other also has an id 1. Plain sells goods 6 in the same group but
// has no button.
TEST_F(WQuickPayMsgBoxTest, TheGroupIsFoundByChannelAndId) {
  // Goods id 1 is another group's on the other channel: ids are per channel.
  ASSERT_TRUE(ShopAPI::singleton()->loadJson(catalogue({
      group("a", {{"practice", 2, 600, 60000}, {"other", 1, 600, 60000}}),
      group("b", {{"practice", 1, 200, 20000}, {"other", 5, 200, 20000}, {"plain", 6, 200, 20000}}),
  })));
  loadQuickPay(config(act(3, "practice", 1, "1")));
  offer(QuickPayment::kRoomTooPoor);
  EXPECT_TRUE(box->isVisible());
  EXPECT_EQ(box->shownText(), "    标题");
  EXPECT_EQ(shownButtons(), (std::vector<std::pair<std::string, int>>{{"other", 5}}));
  EXPECT_TRUE(box->otherChannelsLabel()->isVisible());
  EXPECT_EQ(box->otherChannels()[0].button->getPosition().x, 36.0f) << "the first place";
}

TEST_F(WQuickPayMsgBoxTest, AGroupSoldOnTheChosenChannelOnlyShowsNoButton) {
  ASSERT_TRUE(ShopAPI::singleton()->loadJson(catalogue({group("a", {{"practice", 1, 200, 20000}})})));
  loadQuickPay(config(act(3, "practice", 1, "1")));
  offer(QuickPayment::kRoomTooPoor);
  EXPECT_TRUE(shownButtons().empty());
  EXPECT_FALSE(box->otherChannelsLabel()->isVisible());
}

TEST_F(WQuickPayMsgBoxTest, OutsideTheCatalogueTheNextDearerGoodsIsOffered) {
  ASSERT_TRUE(ShopAPI::singleton()->loadJson(catalogue({
      group("a", {{"other", 8, 900, 90000}}),
      group("b", {{"other", 7, 300, 30000}}),
      group("c", {{"practice", 1, 200, 20000}}),
  })));
  // Mode 2 chooses by index, so the chosen goods can be one the catalogue lacks.
  loadQuickPay(config(act(4, "practice", 2, "9")));
  ASSERT_TRUE(QuickPayment::singleton()->selQuickPayGoods(QuickPayment::kMatchRelive, 0));
  box->showOffer("t", "x", "");
  EXPECT_TRUE(shownButtons().empty()) << "goods that are gone offer nothing to compare with";
  loadQuickPay(config(act(4, "practice", 2, "1")));
  // Catalogue, button records and quick-pay selection are held in separate objects, so each is
  // rebuilt for the second half: the catalogue now has no practice goods, and the new offer is
  // goods 7 on the other channel.
  ShopAPI::singleton()->reset();
  ASSERT_TRUE(ShopAPI::singleton()->loadJson(catalogue({
      group("a", {{"other", 8, 900, 90000}}),
      group("b", {{"other", 7, 300, 30000}}),
  })));
  useChannels("practice,other,plain");
  box->readFromPlist(goodstest::boxes(), WQuickPayMsgBox::kSection);
  QuickPayment::singleton()->reset();
  loadQuickPay(config(act(4, "other", 2, "7")));
  ASSERT_TRUE(QuickPayment::singleton()->selQuickPayGoods(QuickPayment::kMatchRelive, 0));
  box->showOffer("t", "x", "");
  EXPECT_TRUE(shownButtons().empty()) << "the chosen channel itself gets no button";
}

TEST_F(WQuickPayMsgBoxTest, AnOtherChannelButtonBuysItsGoods) {
  ASSERT_TRUE(
      ShopAPI::singleton()->loadJson(catalogue({group("b", {{"practice", 1, 200, 20000}, {"other", 5, 200, 20000}})})));
  loadQuickPay(config(act(3, "practice", 1, "1")));
  offer(QuickPayment::kRoomTooPoor);
  // The handler tells the channel by the button passed as sender; here that is other, which sells
  // the group as goods 5.
  box->onBtnOtherChannelClick(box->otherChannels()[0].button.get(), {});
  EXPECT_EQ(shop->m_sCurChannel, "other");
  EXPECT_EQ(shop->m_nCurGoodsId, 5);
  EXPECT_FALSE(box->isVisible());
}

TEST_F(WQuickPayMsgBoxTest, OkBuysAndCancelClaimsReliefOnlyAtTheReliefPoints) {
  // The connection has to exist before Cancel, as the claim is read back from what the client
  // sent.
  ASSERT_TRUE(connect());
  ASSERT_TRUE(ShopAPI::singleton()->loadJson(catalogue({group("b", {{"practice", 1, 200, 20000}})})));
  loadQuickPay(config(act(2, "practice", 1, "1") + act(3, "practice", 1, "1")));
  offer(QuickPayment::kRelief);
  // Starting from kShowState makes the change to kClaimMade visible.
  WReliefMsgBox::singleton()->m_btRequest = WReliefMsgBox::kShowState;
  box->onBtnClicked(box->cancelButton(), {});
  std::vector<LoopbackServer::Bytes> claims = sent(Packets::CSRelief::kId);
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0], (LoopbackServer::Bytes{Packets::CSRelief::kClaim}));
  EXPECT_EQ(WReliefMsgBox::singleton()->m_btRequest, WReliefMsgBox::kClaimMade);
  offer(QuickPayment::kRoomTooPoor);
  box->onBtnClicked(box->cancelButton(), {});
  // The claim read above must not turn up again: sent() is relied on to return just the packets
  // that came after the previous call.
  EXPECT_TRUE(sent(Packets::CSRelief::kId).empty());
  offer(QuickPayment::kRoomTooPoor);
  box->onBtnClicked(box->okButton(), {});
  EXPECT_EQ(shop->m_sCurChannel, "practice");
  EXPECT_EQ(shop->m_nCurGoodsId, 1);
}

// Two offers, for two groups sold on both channels: a room refused (point
// 3, goods 1) and a relief (point 2, goods 2).
class QueuedOffersTest : public WQuickPayMsgBoxTest {
 protected:
  // Both offers are shown in SetUp, so a test starts with the room offer on screen and the relief
  // offer waiting.
  void SetUp() override {
    WQuickPayMsgBoxTest::SetUp();
    ASSERT_TRUE(connect());
    ASSERT_TRUE(ShopAPI::singleton()->loadJson(catalogue({
        group("b", {{"practice", 1, 200, 20000}, {"other", 5, 200, 20000}}),
        group("c", {{"practice", 2, 600, 60000}, {"other", 6, 600, 60000}}),
    })));
    loadQuickPay(config(act(3, "practice", 1, "1") + act(2, "practice", 1, "2")));
    ASSERT_TRUE(QuickPayment::singleton()->selQuickPayGoods(QuickPayment::kRoomTooPoor, 0));
    box->showOffer("进不了房间", "房间的报价", "");
    // This replaces the shared selection while the first offer is still on screen. The box must
    // therefore keep goods 1 with the first offer, or its OK would buy goods 2.
    ASSERT_TRUE(QuickPayment::singleton()->selQuickPayGoods(QuickPayment::kRelief, 0));
    box->showOffer("救济", "救济的报价", "");
  }
};

TEST_F(QueuedOffersTest, EachAnswerBelongsToTheOfferOnScreen) {
  EXPECT_EQ(box->shownText(), "    进不了房间");
  EXPECT_EQ(box->shownOffer(), "房间的报价") << "the second offer waits with its title";
  EXPECT_EQ(shownButtons(), (std::vector<std::pair<std::string, int>>{{"other", 5}}));
  box->onBtnClicked(box->okButton(), {});
  EXPECT_EQ(shop->m_sCurChannel, "practice");
  EXPECT_EQ(shop->m_nCurGoodsId, 1) << "OK buys the offer that was shown";
  ASSERT_TRUE(box->isVisible());
  EXPECT_EQ(box->shownText(), "    救济");
  EXPECT_EQ(box->shownOffer(), "救济的报价");
  EXPECT_EQ(shownButtons(), (std::vector<std::pair<std::string, int>>{{"other", 6}}));
  box->onBtnClicked(box->cancelButton(), {});
  EXPECT_EQ(sent(Packets::CSRelief::kId).size(), 1u) << "Cancel on the relief offer claims relief";
  EXPECT_FALSE(box->isVisible());
}

TEST_F(QueuedOffersTest, CancellingTheFirstOfferClaimsNoReliefForTheSecond) {
  box->onBtnClicked(box->cancelButton(), {});
  EXPECT_TRUE(sent(Packets::CSRelief::kId).empty()) << "the room offer was cancelled, not the relief";
  box->onBtnClicked(box->okButton(), {});
  EXPECT_EQ(shop->m_nCurGoodsId, 2);
}

TEST_F(QueuedOffersTest, PayingAnotherWayBringsUpTheNextOffer) {
  box->onBtnOtherChannelClick(box->otherChannels()[0].button.get(), {});
  EXPECT_EQ(shop->m_sCurChannel, "other");
  EXPECT_EQ(shop->m_nCurGoodsId, 5);
  shop->onBtnCloseClick(nullptr, {});
  ASSERT_TRUE(box->isVisible());
  EXPECT_EQ(box->shownText(), "    救济");
  EXPECT_EQ(box->shownOffer(), "救济的报价");
  // The offer on screen is not counted as waiting.
  EXPECT_EQ(box->waitingOffers(), 0u);
  box->onBtnOtherChannelClick(box->otherChannels()[0].button.get(), {});
  EXPECT_EQ(shop->m_nCurGoodsId, 6);
  EXPECT_FALSE(box->isVisible());
  EXPECT_TRUE(sent(Packets::CSRelief::kId).empty()) << "paying is no refusal of the relief";
}

TEST_F(WQuickPayMsgBoxTest, TheSharedChooserBuysOrOffersReliefWithShare) {
  ASSERT_TRUE(ShopAPI::singleton()->loadJson(catalogue({group("b", {{"practice", 1, 200, 20000}})})));
  loadQuickPay(config(act(6, "practice", 1, "1") + act(3, "practice", 1, "1")));
  WReliefMsgBox* relief = WReliefMsgBox::singleton();
  // A high threshold and one claim left let relief be offered, so the two declines differ just in
  // the point selected.
  relief->m_nThreshold = 1000000;
  relief->m_btLeft = 1;
  ASSERT_TRUE(QuickPayment::singleton()->selQuickPayGoods(QuickPayment::kNoRoomAffordable, 0));
  common->m_pMsgBox->showMsg("offer", true, true, common, &CommonLayout::doChooseQuickPay);
  apptest::answerShownBox(false);
  EXPECT_TRUE(relief->isVisible()) << "declining the no-room offer offers relief with the share";
  relief->setVisible(false);
  ASSERT_TRUE(QuickPayment::singleton()->selQuickPayGoods(QuickPayment::kRoomTooPoor, 0));
  common->m_pMsgBox->showMsg("offer", true, true, common, &CommonLayout::doChooseQuickPay);
  apptest::answerShownBox(false);
  EXPECT_FALSE(relief->isVisible());
  relief->m_nThreshold = 0;
  relief->m_btLeft = 0;
  // No new selection is made, so accepting buys goods 1 from the kRoomTooPoor selection above;
  // declining did not clear it.
  common->m_pMsgBox->showMsg("offer", true, true, common, &CommonLayout::doChooseQuickPay);
  apptest::answerShownBox(true);
  EXPECT_EQ(shop->m_nCurGoodsId, 1);
}

TEST_F(WQuickPayMsgBoxTest, ScreenshotsOfTheOffer) {
  ASSERT_TRUE(ShopAPI::singleton()->loadJson(
      catalogue({group("gold1", {{"practice", 1, 200, 20000}, {"other", 5, 200, 20000}})})));
  loadQuickPay(config(act(3, "practice", 1, "1")));
  for (auto [width, height] : {std::pair{1280.0f, 720.0f}, {1280.0f, 800.0f}, {1024.0f, 768.0f}}) {
    useScreen(width, height);
    box->readFromPlist(goodstest::boxes(), WQuickPayMsgBox::kSection);
    // The qualified name calls the base class's version even if the box overrides it, so the
    // WMsgBox part is laid out for this screen too.
    box->WMsgBox::readFromPlist(goodstest::boxes(), WQuickPayMsgBox::kSection);
    offer(QuickPayment::kRoomTooPoor);
    // The casts to int keep decimals out of the names, giving quickpay-1280x720 for the first
    // size.
    platform::DrawList list =
        drawAndShoot(box, "quickpay-" + std::to_string(int(width)) + "x" + std::to_string(int(height)));
    EXPECT_TRUE(drewText(list, "标题"));
    // Without this Cancel the next round's offer would wait behind this one instead of being
    // drawn.
    box->onBtnClicked(box->cancelButton(), {});
  }
}

}  // namespace
