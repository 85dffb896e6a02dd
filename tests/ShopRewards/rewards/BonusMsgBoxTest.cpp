/*
 * Feeds replies straight to the luck bonus box's completion handler and checks what follows. A
 * query reply that starts with 1 shows the gift and OK sends the pick; a reply of 0 runs the
 * follow-up chosen beforehand, such as a quick seat or the shop offer.
 */
#include <gtest/gtest.h>

#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "ShopRewards/GoodsTestEnvironment.h"
#include "ShopRewards/rewards/WBonusMsgBox.h"

namespace {

// Nothing in the client opens the luck bonus box; these calls stand in for
// the path that would.
class BonusMsgBoxTest : public goodstest::GoodsTestEnvironment {
 protected:
  void SetUp() override {
    GoodsTestEnvironment::SetUp();
    // Boxes other tests left queued would be shown first.
    apptest::takeShownBoxes();
    box = WBonusMsgBox::shared();
    ASSERT_NE(box, nullptr);
    box->readFromPlist(goodstest::boxes(), WBonusMsgBox::kSection);
    box->setVisible(false);
    box->setFollowUp(WBonusMsgBox::kFollowNothing);
  }
  void TearDown() override {
    box->setVisible(false);
    // Pressing OK can leave a request open; cancelling it keeps a late answer out of the next
    // test.
    platform::HttpClient::shared().cancelAll();
    GoodsTestEnvironment::TearDown();
  }
  void reply(const std::string& tag, const std::string& body, int status = 200) {
    platform::HttpResponse response;
    response.status = status;
    response.tag = tag;
    response.body = body;
    box->onHttpRequestCompleted(response);
  }

  WBonusMsgBox* box = nullptr;
};

TEST_F(BonusMsgBoxTest, AGiftIsOfferedAndOkPicksItOnceAtATime) {
  logIn(100, 0);
  EXPECT_FALSE(box->address().empty());
  EXPECT_EQ(box->limitGold(), 10000);
  reply("query", "1|2000");
  ASSERT_TRUE(box->isVisible());
  EXPECT_EQ(box->shownText(), "系统赠送给您2000手气值");
  box->onBtnClicked(box->okButton(), {});
  EXPECT_TRUE(box->isRequesting()) << "OK sends the pick";
  // The pick is still unanswered, so a query is turned down until the reply below ends the
  // request.
  EXPECT_FALSE(box->httpRequest(WBonusMsgBox::kOpQuery, false)) << "one request at a time";
  reply("pick", "0|今天没有了");
  EXPECT_FALSE(box->isRequesting());
  EXPECT_EQ(box->shownText(), "今天没有了");
}

TEST_F(BonusMsgBoxTest, WithoutAGiftTheFollowUpDecides) {
  ASSERT_TRUE(connect());
  apptest::takeShownBoxes();
  box->setFollowUp(WBonusMsgBox::kFollowQuickSeat);
  reply("query", "0");
  EXPECT_EQ(sent(Packets::CSDoFastPlay::kId).size(), 1u);
  box->setFollowUp(WBonusMsgBox::kFollowOfferShop);
  reply("query", "0");
  EXPECT_EQ(common->m_pMsgBox->shownText(), "您的手气值已不足以进行下一场游戏，是否购买手气？");
  common->m_pMsgBox->setVisible(false);
  // The body would offer a gift, so the 500 status is what keeps the box hidden.
  reply("query", "1|5", 500);
  EXPECT_FALSE(box->isVisible()) << "a failed query shows nothing";
}

}  // namespace
