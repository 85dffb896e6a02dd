/*
 * Tests the love point exchange along its two routes. Prizes that arrive as a shop column are
 * confirmed in the notice and bought with a packet, which the tests read back from the loopback
 * server. Prizes that arrive as an HTTP reply are ordered through a form, with orders and history
 * answered in JSON as well. The third argument of logIn() is the balance that decides whether a
 * prize can be had. The exchange and its notice outlive a test, so SetUp resets the run and hides
 * both.
 */
#include <gtest/gtest.h>

#include "AppFrame/login/WLogin.h"
#include "ShopRewards/GoodsTestEnvironment.h"
#include "ShopRewards/payment/WShopCentre.h"
#include "ShopRewards/shop/ShopTestItems.h"
#include "ShopRewards/shop/WExchange.h"
#include "ShopRewards/shop/WExchangeNotice.h"
#include "ShopRewards/shop/WExchangeOrder.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VEditBox.h"

namespace {

using goodstest::deliverColumn;
using goodstest::goods;

class WExchangeTest : public goodstest::GoodsTestEnvironment {
 protected:
  void SetUp() override {
    GoodsTestEnvironment::SetUp();
    // Forgets that the prize column was already asked for; without this a later test would see no
    // query.
    WExchange::resetRun();
    exchange->setVisible(false);
    notice->setVisible(false);
    ASSERT_TRUE(connect());
    // Throws away boxes shown so far, so that a test counts its own.
    apptest::takeShownBoxes();
  }
  void TearDown() override {
    exchange->setVisible(false);
    // The order window is created on demand, so a test that opened no form may leave it null.
    if (exchange->orderWindow() != nullptr) {
      exchange->orderWindow()->setVisible(false);
    }
    GoodsTestEnvironment::TearDown();
  }

  // The handler takes the prize index from the button's tag, so a temporary button stands for the
  // one in the row.
  void openNoticeFor(int index) {
    VButton button;
    button.setTag(index);
    exchange->onBtnShowWExchangeNoticeClick(&button, {});
  }

  WExchange* exchange = WExchange::shared();
  // Initialised from exchange, which therefore has to be declared first.
  WExchangeNotice* notice = exchange->notice();
};

TEST_F(WExchangeTest, ThePrizeColumnIsAskedForOnceARun) {
  logIn(0, 0, 300);
  exchange->showExchangeItems();
  EXPECT_TRUE(exchange->isVisible());
  std::vector<LoopbackServer::Bytes> queries = sent(Packets::CSQueryShopItem::kId);
  ASSERT_EQ(queries.size(), 1u);
  // The query's body is a single byte, the column number 2, the same column that deliverColumn()
  // fills in the other tests.
  EXPECT_EQ(queries[0], (LoopbackServer::Bytes{2}));
  exchange->visit();
  exchange->setVisible(false);
  exchange->showExchangeItems();
  // The first query was taken out above, so an empty result means that opening the window again
  // sent no second one.
  EXPECT_TRUE(sent(Packets::CSQueryShopItem::kId).empty());
  EXPECT_EQ(exchange->balanceLabel()->getCaption(), "300");
  EXPECT_GT(exchange->guides().size(), 0u);
}

TEST_F(WExchangeTest, TooFewLovePointsShowTheShortfallAndTheWayToEarnMore) {
  logIn(0, 0, 300);
  exchange->setVisible(true);
  // In the first template @ is the prize and # its price. In the second # is the balance and & the
  // shortfall, here 500 - 300 = 200.
  notice->setTemplates("兑换@需要#", "你有#，兑换@还差&");
  // The name contains the placeholder characters on purpose: filling the template by repeated
  // replacement would put numbers into the name.
  deliverColumn(2, {goods(31, "话费#1&2", 0, 500)});
  openNoticeFor(0);
  EXPECT_TRUE(notice->isVisible());
  EXPECT_EQ(notice->message(), "你有<C=$0000FF>300</>，兑换<C=$0000FF>话费#1&2</>还差<C=$0000FF>200</>")
      << "the prize's own # and & stay as they are";
  EXPECT_TRUE(notice->buyButton()->isVisible());
  EXPECT_FALSE(notice->okButton()->isVisible());
  // The pay button of the notice leads to the guide tab, which tells how to earn more, and closes
  // the notice.
  notice->onBtnPayClick(nullptr, {});
  EXPECT_TRUE(exchange->guideTab()->isChecked());
  EXPECT_FALSE(notice->isVisible());
}

TEST_F(WExchangeTest, EnoughLovePointsExchangeWithOneBuyRequest) {
  logIn(0, 0, 500);
  exchange->setVisible(true);
  // The balance equals the price, which is enough, so the template for a shortfall is not used and
  // can stay empty.
  notice->setTemplates("兑换@需要#", "");
  deliverColumn(2, {goods(31, "话费", 0, 500), goods(32, "公仔", 0, 100)});
  openNoticeFor(0);
  EXPECT_EQ(notice->message(), "兑换<C=$0000FF>话费</>需要<C=$0000FF>500</>");
  EXPECT_TRUE(notice->okButton()->isVisible());
  notice->onBtnOKClick(nullptr, {});
  std::vector<LoopbackServer::Bytes> buys = sent(Packets::CSShopBuy::kId);
  ASSERT_EQ(buys.size(), 1u);
  // Two 16-bit values with the low byte first: the prize id 31 and then 1.
  EXPECT_EQ(buys[0], (LoopbackServer::Bytes{31, 0, 1, 0}));
  EXPECT_FALSE(notice->isVisible());
  // Two prizes were delivered, so 2 is the first index past them.
  openNoticeFor(2);
  EXPECT_FALSE(notice->isVisible()) << "a tag beyond the prizes only logs";
}

TEST_F(WExchangeTest, TheMyPrizesTabOpensThePrizePageAndNeverStaysChecked) {
  logIn(0, 0, 0);
  exchange->setVisible(true);
  // This tab works as a button: the handler clears its check again and leaves the exchange tab as
  // the checked one.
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

// The tag may stay empty because these tests call the completion handlers directly and no dispatch
// by tag takes place.
platform::HttpResponse reply(int status, const std::string& body, const std::string& tag = "") {
  platform::HttpResponse response;
  response.status = status;
  response.body = body;
  response.tag = tag;
  return response;
}

TEST_F(WExchangeTest, ThePrizeServicesListKeepsOnlyWellFormedPrizes) {
  // Four entries, of which two survive. The id "32" is text and the 7 is no object, so both are
  // skipped, and reading goes on past them. Prize 33 has a usable id and stays, with its
  // list-valued name read as empty and its text price as 0.
  exchange->onHttpListCompleted(reply(200, R"({"result":1,"items":[
      {"id":31,"name":"话费充值卡","price":500,"stock":9,"icon":10,"desc":"十元"},
      {"id":"32","name":"没有数字的编号"},
      {"id":33,"name":["不是文字"],"price":"3000","stock":2},
      7]})"));
  ASSERT_EQ(exchange->exchangeItems().size(), 2u) << "a prize whose id is not a number is skipped";
  const EXCHANGEITEM* first = exchange->getExchangeItem(31);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->price, 500);
  EXPECT_EQ(exchange->getExchangeItemByName("话费充值卡"), first);
  const EXCHANGEITEM* odd = exchange->getExchangeItem(33);
  ASSERT_NE(odd, nullptr);
  EXPECT_EQ(odd->name, "") << "members of the wrong type count as absent";
  EXPECT_EQ(odd->price, 0);
  EXPECT_EQ(exchange->getExchangeItem(32), nullptr);
  EXPECT_EQ(exchange->getExchangeItemByName("没有"), nullptr);
  // In turn: a failed status, an empty body, a body that is no JSON, status 0, a result given as
  // text, items that are no array, and a top level that is no object. None of them may wipe the
  // list loaded before.
  for (const platform::HttpResponse& bad :
       {reply(500, "down"), reply(200, ""), reply(200, "\x01<html>"), reply(0, ""), reply(200, R"({"result":"1"})"),
        reply(200, R"({"result":1,"items":{}})"), reply(200, "[1,2]")}) {
    exchange->onHttpListCompleted(bad);
    EXPECT_EQ(exchange->exchangeItems().size(), 2u) << "a bad reply keeps the list: " << bad.body;
  }
}

TEST_F(WExchangeTest, APrizeIsOrderedOnlyWithEnoughLovePointsAndAFilledForm) {
  logIn(0, 0, 400);
  // With a balance of 400 the first prize is 100 short, the second is affordable but out of stock,
  // and the third can be ordered.
  exchange->onHttpListCompleted(reply(200, R"({"result":1,"items":[
      {"id":31,"name":"话费充值卡","price":500,"stock":9},{"id":34,"name":"公仔","price":100,"stock":0},
      {"id":35,"name":"点卡","price":300,"stock":1}]})"));
  VButton button;
  // The indexes just outside the valid range of 0 to 2.
  for (int tag : {-1, 3}) {
    button.setTag(tag);
    exchange->onBtnExchangeItemClick(&button, {});
  }
  EXPECT_TRUE(apptest::takeShownBoxes().empty()) << "a bad tag only logs";
  button.setTag(0);
  exchange->onBtnExchangeItemClick(&button, {});
  button.setTag(1);
  exchange->onBtnExchangeItemClick(&button, {});
  std::vector<apptest::ShownBox> shown = apptest::takeShownBoxes();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, "您的礼券不足，兑换话费充值卡还差100礼券。");
  EXPECT_EQ(shown[1].text, "该奖品已兑完。");
  // The form may not exist yet or may exist hidden; the expression accepts both as not open.
  EXPECT_EQ(exchange->orderWindow() != nullptr && exchange->orderWindow()->isVisible(), false);
  button.setTag(2);
  exchange->onBtnExchangeItemClick(&button, {});
  WExchangeOrder* form = exchange->orderWindow();
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(form->isVisible());
  EXPECT_EQ(form->prizeText(), "兑换奖品：点卡");
  EXPECT_EQ(form->itemId(), 35);
  struct Case {
    const char* name;
    const char* phone;
    const char* address;
    const char* hint;
  };
  // Each case spoils one field: no name, a phone number of ten digits, one of eleven characters
  // ending in a letter, and no address. The hint names that field, and no order may be pending
  // afterwards.
  for (const Case& c :
       {Case{"", "13800138000", "某地", "请输入收货人姓名"}, Case{"张三", "1380013800", "某地", "请输入正确的手机号码"},
        Case{"张三", "1380013800a", "某地", "请输入正确的手机号码"},
        Case{"张三", "13800138000", "", "请输入收货地址"}}) {
    form->nameBox()->setInputText(c.name);
    form->phoneBox()->setInputText(c.phone);
    form->addressBox()->setInputText(c.address);
    exchange->onBtnOkOrder(nullptr, {});
    EXPECT_EQ(form->hintText(), c.hint);
    EXPECT_FALSE(exchange->isOrderPending());
  }
  form->onBtnCloseClick(nullptr, {});
  EXPECT_FALSE(form->isVisible());
}

TEST_F(WExchangeTest, AFailedOrderLeavesNoWaitAndKeepsTheForm) {
  logIn(0, 0, 400);
  EXCHANGEITEM prize;
  prize.id = 35;
  prize.name = "点卡";
  // Opens the form directly, without a prize list or a click.
  exchange->createOrderWindow(prize);
  WExchangeOrder* form = exchange->orderWindow();
  for (const platform::HttpResponse& bad :
       {reply(500, "down"), reply(200, ""), reply(200, "garbage"), reply(0, ""), reply(200, R"({"result":"1"})")}) {
    // Shown again for each reply, because every failed reply has to take the waiting box down by
    // itself. The form stays so that the player can try again without typing everything anew.
    CommonLayout::singleton()->showWaiting("wait", true);
    exchange->onHttpOrderCompleted(bad);
    EXPECT_FALSE(common->isWaitingShown()) << bad.body;
    EXPECT_TRUE(form->isVisible()) << bad.body;
    std::vector<apptest::ShownBox> shown = apptest::takeShownBoxes();
    ASSERT_EQ(shown.size(), 1u) << bad.body;
    EXPECT_EQ(shown[0].text, "兑换失败，请稍后再试。");
  }
  // A readable refusal shows the service's own message in place of the general one and keeps the
  // form; result 1 shows the message and closes it.
  exchange->onHttpOrderCompleted(reply(200, R"({"result":0,"msg":"您的礼券不足。"})"));
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(apptest::takeShownBoxes().at(0).text, "您的礼券不足。");
  exchange->onHttpOrderCompleted(reply(200, R"({"result":1,"msg":"兑换成功"})"));
  EXPECT_FALSE(form->isVisible());
  EXPECT_EQ(apptest::takeShownBoxes().at(0).text, "兑换成功");
}

TEST_F(WExchangeTest, TheHistoryKeepsTheOrdersOfAGoodReplyOnly) {
  // The bare 3 is no order and is skipped, which leaves one.
  exchange->onHttpHistoryCompleted(
      reply(200, R"({"result":1,"orders":[{"orderNo":"J1","name":"点卡","state":"已寄出"},3]})"));
  ASSERT_EQ(exchange->history().size(), 1u);
  EXPECT_EQ(exchange->history()[0].state, "已寄出");
  exchange->onHttpHistoryCompleted(reply(500, ""));
  // The status is good, but the orders are no array, so the earlier history is kept just as after
  // the failed reply above.
  exchange->onHttpHistoryCompleted(reply(200, R"({"result":1,"orders":"none"})"));
  EXPECT_EQ(exchange->history().size(), 1u);
}

TEST_F(WExchangeTest, ScreenshotsOfTheExchange) {
  logIn(0, 0, 2600);
  for (auto [width, height] : {std::pair{1280.0f, 720.0f}, {1280.0f, 800.0f}, {1024.0f, 768.0f}}) {
    useScreen(width, height);
    // Starts each screen size as a new run, so that the exchange opens the same way every time.
    WExchange::resetRun();
    exchange->setVisible(false);
    WShopCentre* centre = common->m_pShopCentre.get();
    // The layout is read again after the screen has changed, so that the centre is placed for the
    // new size.
    centre->readFromPlist(goodstest::boxes(), WShopCentre::kSection);
    exchange->showExchangeItems();
    deliverColumn(2, {goods(10, "话费充值卡", 0, 500, 10), goods(11, "游戏点卡", 0, 1200, 11),
                      goods(12, "麻将公仔", 0, 3000, 12)});
    std::string size = std::to_string(int(width)) + "x" + std::to_string(int(height));
    platform::DrawList list = drawAndShoot(centre, "exchange-" + size);
    // The balance is 2600, so 3,000 can come from the third prize alone. It is looked for in the
    // drawing of the centre, which proves that the exchange is drawn as part of it.
    EXPECT_TRUE(drewText(list, "礼券:3,000")) << "the exchange is drawn inside the centre";
    openNoticeFor(0);
    drawAndShoot(centre, "exchange-notice-" + size);
    // Hidden before the next picture, so that the notice does not appear in the one of the order
    // form.
    notice->setVisible(false);
    EXCHANGEITEM prize;
    prize.id = 10;
    prize.name = "话费充值卡";
    exchange->createOrderWindow(prize);
    list = drawAndShoot(centre, "exchange-order-" + size);
    EXPECT_TRUE(drewText(list, "兑换奖品：话费充值卡"));
    exchange->orderWindow()->setVisible(false);
    centre->onBtnCloseClick(nullptr, {});
  }
}

}  // namespace
