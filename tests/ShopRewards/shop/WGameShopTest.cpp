/*
 * Drives the shop window against a loopback server: a test logs in with two balances, delivers
 * goods column by column, presses buttons, then reads the purchase packets sent and the message
 * boxes shown. The window is reached through shared() rather than made by the fixture, so SetUp
 * hides it, reads its layout again and collects the resulting queries before a test body runs.
 * Balances come from logIn and goods from deliverColumn, and both must be in place before a buy,
 * because the outcome depends on comparing price and balance.
 */
#include <gtest/gtest.h>

#include "ShopRewards/GoodsTestEnvironment.h"
#include "ShopRewards/payment/WShopCentre.h"
#include "ShopRewards/shop/ShopTestItems.h"
#include "ShopRewards/shop/WExchange.h"
#include "ShopRewards/shop/WGameShop.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VImage.h"

namespace {

using goodstest::deliverColumn;
using goodstest::goods;

class WGameShopTest : public goodstest::GoodsTestEnvironment {
 protected:
  // The order matters: the window is hidden before its layout is read again, and the query frames,
  // one per column id, are collected here so that a test which counts queries does not meet these.
  // Boxes that turned up meanwhile are taken away for the same reason.
  void SetUp() override {
    GoodsTestEnvironment::SetUp();
    ASSERT_TRUE(connect());
    gameShop->setVisible(false);
    gameShop->readFromPlist(goodstest::boxes(), WGameShop::kSection);
    gameShop->queryShopItem(false);
    sent(Packets::CSQueryShopItem::kId, gameShop->columnIds().size());
    apptest::takeShownBoxes();
  }
  void TearDown() override {
    gameShop->setVisible(false);
    GoodsTestEnvironment::TearDown();
  }

  // Positions in these lists are the indexes buy() takes: 0 to 3 in the first column, 0 in the
  // second. The goods at index 3 carry currency 7, neither of the two balances set by logIn, and
  // the second column is priced in the second currency.
  void loadBothColumns() {
    deliverColumn(0, {goods(11, "喇叭", SHOPITEM::kCurrency0, 50000), goods(12, "记牌器", SHOPITEM::kCurrency0, 40000),
                      goods(13, "宝箱", SHOPITEM::kCurrency0, 10000), goods(14, "特殊", 7, 10)});
    deliverColumn(1, {goods(21, "礼包", SHOPITEM::kCurrency1, 4)});
  }

  // Presses the buy button of the goods at that place in the shown column.
  void buy(int index) {
    // The handler learns which goods are meant from the sender's tag alone, so a bare button on
    // the stack is enough. The index refers to the selected column; select another tab first to
    // buy from it.
    VButton button;
    button.setTag(index);
    gameShop->onBtnBuyPayItemClick(&button, {});
  }

  std::vector<std::uint16_t> boughtIds(std::size_t frames = 1) {
    std::vector<std::uint16_t> ids;
    for (const LoopbackServer::Bytes& body : sent(Packets::CSShopBuy::kId, frames)) {
      // The id is little-endian in the first two bytes: 12 arrives as 12, 0 and reads 12 | 0 << 8
      // = 12. The third byte is the amount.
      ids.push_back(static_cast<std::uint16_t>(body[0] | body[1] << 8));
      EXPECT_EQ(body[2], 1) << "one of it";
    }
    return ids;
  }

  // Fetched while the fixture is constructed, so it is ready for the first line of SetUp. The
  // fixture does not own it.
  WGameShop* gameShop = WGameShop::shared();
};

// The empty delivery leaves column 0 unloaded, so the full delivery that follows is still
// accepted. Once the column holds its four goods, the message with id 99 is ignored.
TEST_F(WGameShopTest, TheShopAsksForEveryColumnAndShowsWhenTheLastArrives) {
  ASSERT_EQ(gameShop->columnIds(), (std::vector<int>{0, 1}));
  logIn(0, 0);
  gameShop->show();
  EXPECT_EQ(sent(Packets::CSQueryShopItem::kId, 2).size(), 2u);
  EXPECT_TRUE(gameShop->showsWhenComplete());
  deliverColumn(0, {});
  EXPECT_TRUE(gameShop->loadedColumns().empty()) << "an empty column is dropped";
  loadBothColumns();
  deliverColumn(0, {goods(99, "又一个", 0, 1)});
  ASSERT_EQ(gameShop->loadedColumns().size(), 2u);
  EXPECT_EQ(gameShop->getGameShopChannel(0)->items.size(), 4u) << "a second message changes nothing";
  EXPECT_TRUE(gameShop->isVisible());
  EXPECT_TRUE(gameShop->tab(0)->isChecked());
  EXPECT_TRUE(gameShop->goodsList(0)->isVisible());
  EXPECT_FALSE(gameShop->goodsList(1)->isVisible());
  gameShop->onCbxChannelClick(gameShop->tab(1), {});
  EXPECT_EQ(gameShop->getSelectedChannelIdx(), 1);
  EXPECT_FALSE(gameShop->tab(0)->isChecked());
  EXPECT_TRUE(gameShop->tabBar()->isVisible());
}

// Gold of 40000 against a price of 40000 is the boundary: an equal balance is enough, and no
// question is asked.
TEST_F(WGameShopTest, EnoughGoldBuysAtOnce) {
  logIn(40000, 0);
  loadBothColumns();
  gameShop->setVisible(true);
  buy(1);
  EXPECT_EQ(boughtIds(), (std::vector<std::uint16_t>{12}));
  EXPECT_TRUE(apptest::takeShownBoxes().empty());
  buy(3);
  EXPECT_EQ(boughtIds(), (std::vector<std::uint16_t>{14})) << "another currency has no balance test";
}

// The figures fit 20000 gold per unit of the second currency, with the whole price converted and
// the gold in hand left out. A price of 50000 needs 3 units, worth 60000, hence 10000 extra; 40000
// needs exactly 2, so no extra is mentioned. With 1 unit in hand, 1 more has to be topped up.
TEST_F(WGameShopTest, ShortGoldOffersTheSecondCurrencyOrATopUp) {
  struct Case {
    int gold;
    int silver;
    int index;
    const char* question;
    bool buysOnOk;
  };
  const Case cases[] = {
      {10000, 3, 0, "您当前的手气不足，是使用[3]墨竹点购买？，可额外获得[10000]手气", true},
      {0, 2, 1, "您当前的手气不足，是使用[2]墨竹点购买？", true},
      {0, 1, 1, "您当前的手气不足，您需要再充值[1]墨竹点，兑换足额手气，是否充值？", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    logIn(c.gold, c.silver);
    // Later cases reuse columns that are still loaded, since a second delivery to a loaded column
    // would change nothing.
    if (gameShop->loadedColumns().empty()) {
      loadBothColumns();
    }
    gameShop->setVisible(true);
    buy(c.index);
    ASSERT_TRUE(common->m_pMsgBox->isVisible());
    EXPECT_EQ(common->m_pMsgBox->shownText(), c.question);
    apptest::answerShownBox(true);
    if (c.buysOnOk) {
      EXPECT_EQ(boughtIds().size(), 1u);
    } else {
      EXPECT_TRUE(boughtIds(1).empty()) << "OK goes to the money shop instead";
    }
    apptest::takeShownBoxes();
  }
}

// The goods cost 4 and the player has 3. The tab is switched before buy(0), otherwise index 0
// would mean the first column's goods.
TEST_F(WGameShopTest, ShortSecondCurrencyOffersATopUp) {
  logIn(0, 3);
  loadBothColumns();
  gameShop->setVisible(true);
  gameShop->onCbxChannelClick(gameShop->tab(1), {});
  buy(0);
  EXPECT_EQ(common->m_pMsgBox->shownText(), "您当前的墨竹点不足，是否充值？");
  apptest::answerShownBox(false);
  EXPECT_TRUE(boughtIds(1).empty());
}

TEST_F(WGameShopTest, OneColumnHidesTheTabBar) {
  logIn(0, 0);
  deliverColumn(0, {goods(11, "喇叭", 0, 5)});
  gameShop->setVisible(true);
  EXPECT_FALSE(gameShop->tabBar()->isVisible());
  EXPECT_TRUE(gameShop->goodsList(0)->isVisible());
}

// Column 2 is not among the shop's ids 0 and 1, so the shop keeps nothing of it, while the
// exchange picks up the same message.
TEST_F(WGameShopTest, ThePrizeColumnReachesTheExchangeToo) {
  // The exchange reads its layout when it is first shown to a player.
  logIn(0, 0);
  WExchange::shared()->setVisible(true);
  WExchange::shared()->setVisible(false);
  deliverColumn(2, {goods(31, "话费", 0, 500)});
  EXPECT_EQ(gameShop->getGameShopChannel(2), nullptr) << "not a shop column here";
  ASSERT_EQ(WExchange::shared()->goods().size(), 1u);
  EXPECT_EQ(WExchange::shared()->goods()[0].m_wId, 31);
}

// One step of 0.1 s must land inside the fade, and five more, 0.6 s in total, must finish it. The
// frame is a single node that moves onto the clicked card and has no parent once the back is
// touched.
TEST_F(WGameShopTest, AGoodsCardFadesInItsSelectionFrameAndTheBackTakesItAway) {
  platform::Ref<VButton> card(VButton::create());
  card->setContentSize(platform::Size{300, 100});
  card->onEnter();  // on screen, as a card of a shown list is
  gameShop->onBtnGoodsCardClick(card.get(), {});
  VImage* frame = gameShop->selectionFrame();
  ASSERT_TRUE(frame->isVisible());
  EXPECT_EQ(frame->getParent(), card.get()) << "the frame lies on the card";
  EXPECT_EQ(frame->getContentSize().width, 300.0f);
  EXPECT_EQ(frame->getOpacity(), 0);
  EXPECT_FALSE(gameShop->isSelectionSettled());
  platform::ActionManager::shared().update(0.1f);
  EXPECT_GT(frame->getOpacity(), 0);
  EXPECT_LT(frame->getOpacity(), 255) << "it fades in";
  for (int i = 0; i < 5; ++i) {
    platform::ActionManager::shared().update(0.1f);
  }
  EXPECT_TRUE(gameShop->isSelectionSettled());
  EXPECT_EQ(frame->getOpacity(), 255);
  gameShop->onBackTouchEnd(nullptr, {});
  EXPECT_FALSE(frame->isVisible());
  EXPECT_EQ(frame->getParent(), nullptr);
  EXPECT_FALSE(gameShop->isSelectionSettled());
  // Pairs with the manual onEnter above, as the card has no parent that would do it.
  card->onExit();
}

// The layout is read again after each change of screen size, and the goods are delivered again
// before the centre opens. Closing the centre at the end lets the next size open it afresh. The
// gold of 123456 must appear with its thousands separator.
TEST_F(WGameShopTest, ScreenshotsOfTheGameShop) {
  logIn(123456, 7);
  loadBothColumns();
  for (auto [width, height] : {std::pair{1280.0f, 720.0f}, {1280.0f, 800.0f}, {1024.0f, 768.0f}}) {
    useScreen(width, height);
    gameShop->setVisible(false);
    gameShop->readFromPlist(goodstest::boxes(), WGameShop::kSection);
    gameShop->queryShopItem(false);
    sent(Packets::CSQueryShopItem::kId, 2);
    loadBothColumns();
    WShopCentre* centre = common->m_pShopCentre.get();
    centre->readFromPlist(goodstest::boxes(), WShopCentre::kSection);
    common->onBtnGameShopClick(nullptr, {});
    common->updateGoldShow();
    platform::DrawList list =
        drawAndShoot(centre, "gameshop-" + std::to_string(int(width)) + "x" + std::to_string(int(height)));
    EXPECT_TRUE(drewText(list, "记牌器")) << "the game shop is drawn inside the centre";
    EXPECT_TRUE(drewText(list, "123,456"));
    centre->onBtnCloseClick(nullptr, {});
  }
}

}  // namespace
