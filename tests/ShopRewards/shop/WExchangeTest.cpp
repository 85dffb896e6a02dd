#include <gtest/gtest.h>

#include "AppFrame/login/WLogin.h"
#include "ShopRewards/GoodsTestEnvironment.h"
#include "ShopRewards/shop/ShopTestItems.h"
#include "ShopRewards/shop/WExchange.h"
#include "ShopRewards/shop/WExchangeNotice.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"

namespace {

using goodstest::deliverColumn;
using goodstest::goods;

class WExchangeTest : public goodstest::GoodsTestEnvironment {
 protected:
  void SetUp() override {
    GoodsTestEnvironment::SetUp();
    WExchange::resetRun();
    exchange->setVisible(false);
    notice->setVisible(false);
    ASSERT_TRUE(connect());
  }
  void TearDown() override {
    exchange->setVisible(false);
    GoodsTestEnvironment::TearDown();
  }

  void openNoticeFor(int index) {
    VButton button;
    button.setTag(index);
    exchange->onBtnShowWExchangeNoticeClick(&button, {});
  }

  WExchange* exchange = WExchange::shared();
  WExchangeNotice* notice = exchange->notice();
};

TEST_F(WExchangeTest, ThePrizeColumnIsAskedForOnceARun) {
  logIn(0, 0, 300);
  exchange->showExchangeItems();
  EXPECT_TRUE(exchange->isVisible());
  std::vector<LoopbackServer::Bytes> queries = sent(Packets::CSQueryShopItem::kId);
  ASSERT_EQ(queries.size(), 1u);
  EXPECT_EQ(queries[0], (LoopbackServer::Bytes{2}));
  exchange->visit();
  exchange->setVisible(false);
  exchange->showExchangeItems();
  EXPECT_TRUE(sent(Packets::CSQueryShopItem::kId).empty());
  EXPECT_EQ(exchange->balanceLabel()->getCaption(), "300");
  EXPECT_GT(exchange->guides().size(), 0u);
}

TEST_F(WExchangeTest, TooFewLovePointsShowTheShortfallAndTheWayToEarnMore) {
  logIn(0, 0, 300);
  exchange->setVisible(true);
  notice->setTemplates("兑换@需要#", "你有#，兑换@还差&");
  deliverColumn(2, {goods(31, "话费#1&2", 0, 500)});
  openNoticeFor(0);
  EXPECT_TRUE(notice->isVisible());
  EXPECT_EQ(notice->message(), "你有<C=$0000FF>300</>，兑换<C=$0000FF>话费#1&2</>还差<C=$0000FF>200</>")
      << "the prize's own # and & stay as they are";
  EXPECT_TRUE(notice->buyButton()->isVisible());
  EXPECT_FALSE(notice->okButton()->isVisible());
  notice->onBtnPayClick(nullptr, {});
  EXPECT_TRUE(exchange->guideTab()->isChecked());
  EXPECT_FALSE(notice->isVisible());
}

TEST_F(WExchangeTest, EnoughLovePointsExchangeWithOneBuyRequest) {
  logIn(0, 0, 500);
  exchange->setVisible(true);
  notice->setTemplates("兑换@需要#", "");
  deliverColumn(2, {goods(31, "话费", 0, 500), goods(32, "公仔", 0, 100)});
  openNoticeFor(0);
  EXPECT_EQ(notice->message(), "兑换<C=$0000FF>话费</>需要<C=$0000FF>500</>");
  EXPECT_TRUE(notice->okButton()->isVisible());
  notice->onBtnOKClick(nullptr, {});
  std::vector<LoopbackServer::Bytes> buys = sent(Packets::CSShopBuy::kId);
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys[0], (LoopbackServer::Bytes{31, 0, 1, 0}));
  EXPECT_FALSE(notice->isVisible());
  openNoticeFor(2);
  EXPECT_FALSE(notice->isVisible()) << "a tag beyond the prizes only logs";
}

TEST_F(WExchangeTest, TheMyPrizesTabOpensThePrizePageAndNeverStaysChecked) {
  logIn(0, 0, 0);
  exchange->setVisible(true);
  exchange->onCbMyPrizeClick(exchange->myPrizeTab(), {});
  EXPECT_FALSE(exchange->myPrizeTab()->isChecked());
  EXPECT_TRUE(exchange->exchangeTab()->isChecked());
}

TEST_F(WExchangeTest, TheTabsTakeTurns) {
  logIn(0, 0, 0);
  exchange->setVisible(true);
  exchange->onCbExchangGuide(exchange->guideTab(), {});
  EXPECT_TRUE(exchange->guideList()->isVisible());
  EXPECT_FALSE(exchange->exchangeList()->isVisible());
  EXPECT_FALSE(exchange->exchangeTab()->isChecked());
  exchange->onCbExchangeClick(exchange->exchangeTab(), {});
  EXPECT_TRUE(exchange->exchangeList()->isVisible());
  EXPECT_TRUE(exchange->exchangeTab()->isChecked());
}

TEST_F(WExchangeTest, ScreenshotsOfTheExchange) {
  logIn(0, 0, 2600);
  for (auto [width, height] : {std::pair{1280.0f, 720.0f}, {1280.0f, 800.0f}, {1024.0f, 768.0f}}) {
    useScreen(width, height);
    WExchange::resetRun();
    exchange->setVisible(false);
    exchange->setVisible(true);
    deliverColumn(2, {goods(10, "话费充值卡", 0, 500, 10), goods(11, "游戏点卡", 0, 1200, 11),
                      goods(12, "麻将公仔", 0, 3000, 12)});
    std::string size = std::to_string(int(width)) + "x" + std::to_string(int(height));
    platform::DrawList list = drawAndShoot(exchange, "exchange-" + size);
    EXPECT_TRUE(drewText(list, "礼券:3,000"));
    openNoticeFor(0);
    drawAndShoot(exchange, "exchange-notice-" + size);
    notice->setVisible(false);
  }
}

}  // namespace
