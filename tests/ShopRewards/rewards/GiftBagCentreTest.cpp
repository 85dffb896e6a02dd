/*
 * Tests the gift centre by passing tagged replies to its response handler: newquery fills the bag
 * list, pick reports a claim. The list puts server bags first, then entries that can be collected
 * now, and relief that cannot be claimed last, using state kept in the login-gift and relief
 * singletons. SetUp resets just part of the shared state, so several tests set or clear the
 * remaining fields themselves.
 */
#include <gtest/gtest.h>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "ShopRewards/GoodsTestEnvironment.h"
#include "ShopRewards/rewards/WGiftBagCentre.h"
#include "ShopRewards/rewards/WLoginGift.h"
#include "ShopRewards/rewards/WReliefMsgBox.h"
#include "VKControls/widgets/VButton.h"

namespace {

class GiftBagCentreTest : public goodstest::GoodsTestEnvironment {
 protected:
  void SetUp() override {
    GoodsTestEnvironment::SetUp();
    // Boxes other tests left queued would be shown first.
    apptest::takeShownBoxes();
    centre = WGiftBagCentre::shared();
    ASSERT_NE(centre, nullptr);
    centre->setVisible(false);
    centre->m_bHintQuery = false;
    // The tests use 1 here for a pick of the first top-up gift and 0 for another bag; -1 is
    // neither.
    centre->m_nFirstChargePick = -1;
    relief = WReliefMsgBox::singleton();
    relief->m_nThreshold = 0;
    relief->setVisible(false);
    WLoginGift::shared()->m_bGoodsLoaded = false;
  }
  void TearDown() override {
    UIConfig::closeRecommend = false;
    VControl::AllowNavigate = false;
    centre->setVisible(false);
    relief->setVisible(false);
    GoodsTestEnvironment::TearDown();
  }
  void reply(const std::string& tag, const std::string& body, int status = 200) {
    platform::HttpResponse response;
    response.status = status;
    response.tag = tag;
    response.body = body;
    centre->httpResponse(response);
  }

  WGiftBagCentre* centre = nullptr;
  WReliefMsgBox* relief = nullptr;
};

TEST_F(GiftBagCentreTest, ListingRepliesBecomeBagsOfTheirKinds) {
  struct Case {
    const char* body;
    std::size_t bags;
    int kind;
    int recommend;
    bool firstCharge;
  };
  // After the bag count, records are divided by bars and fields by #. In 20001#礼#文#2:7 the fourth
  // field gives kind 2 and game 7; the same kind without a game falls back to 0. The records oops
  // and 5#x have too few fields and add no bag.
  for (const Case& c : {Case{"0", 0, 0, -1, false}, Case{"1|10002#首充#送手气", 1, 0, -1, true},
                        Case{"1|20001#礼#文#2:7", 1, 2, 7, false}, Case{"1|30001#充#文#1|oops|5#x", 1, 1, -1, false},
                        Case{"1|30002#礼#文#2", 1, 0, -1, false}}) {
    reply("newquery", c.body);
    ASSERT_EQ(centre->m_vGiftBags.size(), c.bags) << c.body;
    EXPECT_EQ(centre->m_nServerBags, static_cast<int>(c.bags)) << c.body;
    if (c.bags > 0) {
      EXPECT_EQ(centre->m_vGiftBags[0].kind, c.kind) << c.body;
    }
    EXPECT_EQ(centre->m_nRecommendGame, c.recommend) << c.body;
    EXPECT_EQ(centre->m_bHasFirstCharge, c.firstCharge) << c.body;
    EXPECT_TRUE(centre->isVisible()) << "a listing asked for by the player shows the centre";
  }
  VControl::AllowNavigate = true;
  reply("newquery", "1|20001#礼#文#2:7");
  EXPECT_TRUE(centre->m_vGiftBags.empty()) << "the D-pad build drops recommended games";
  VControl::AllowNavigate = false;
  UIConfig::closeRecommend = true;
  // Two records arrive and one stays: with closeRecommend set, 40001 is left out and 5 becomes the
  // first bag.
  reply("newquery", "1|40001#推荐#文|5#x#y");
  ASSERT_EQ(centre->m_vGiftBags.size(), 1u);
  EXPECT_EQ(centre->m_vGiftBags[0].id, 5);
}

TEST_F(GiftBagCentreTest, FailedOrEmptyListingsKeepTheListAndHideTheWait) {
  reply("newquery", "1|5#a#b");
  common->showWaiting("wait", true);
  // An empty 200 and a 500 with a well-formed body must both leave bag 5 in place and still end
  // the wait.
  reply("newquery", "", 200);
  reply("newquery", "1|6#c#d", 500);
  EXPECT_FALSE(common->isWaitingShown());
  ASSERT_EQ(centre->m_vGiftBags.size(), 1u);
  EXPECT_EQ(centre->m_vGiftBags[0].id, 5);
}

TEST_F(GiftBagCentreTest, ThePickMessageNamesEveryGoodsAndFailuresShowTheirText) {
  // Each goods entry has three parts joined by dashes, the second the amount and the third the
  // name, so 0-5000-手气 reads as 手气 x 5000. The entry bad has no such parts and is skipped.
  reply("pick", "1|0-5000-手气#2-1-vad抽奖卡#bad");
  EXPECT_EQ(common->m_pMsgBox->shownText(), "手气 x 5000，vad抽奖卡 x 1 奖励已给您奉上，真是羡煞旁人了。");
  apptest::takeShownBoxes();
  common->m_pMsgBox->setVisible(false);
  reply("pick", "-1|礼包已领完");
  EXPECT_EQ(common->m_pMsgBox->shownText(), "礼包已领完") << "a reply starting -1 is a failure";
  common->m_pMsgBox->setVisible(false);
  reply("pick", "1|garbage");
  EXPECT_FALSE(common->m_pMsgBox->isVisible()) << "no goods named, no gift claimed";
}

TEST_F(GiftBagCentreTest, AFailedFirstTopUpPickOpensTheReliefBoxWithBuy) {
  centre->setVisible(true);
  // The 1 sends the failure text to the relief box instead of the common one.
  centre->m_nFirstChargePick = 1;
  reply("pick", "0|请先充值");
  EXPECT_FALSE(centre->isVisible());
  ASSERT_TRUE(relief->isVisible());
  EXPECT_EQ(relief->shownText(), "请先充值");
  EXPECT_TRUE(relief->buyButton()->isVisible());
  EXPECT_FALSE(relief->pickButton()->isVisible());
}

TEST_F(GiftBagCentreTest, PickingTheFirstTopUpGiftEndsItsWait) {
  centre->m_bFirstChargeHint = true;
  centre->m_nFirstChargePick = 1;
  reply("pick", "0|请先充值");
  EXPECT_TRUE(centre->m_bFirstChargeHint) << "a failed pick leaves it waiting";
  relief->setVisible(false);
  // m_nFirstChargePick is not set again, so the 1 from above has to survive the failed reply for
  // this success to count as the first top-up gift.
  reply("pick", "1|0-5000-手气");
  EXPECT_FALSE(centre->m_bFirstChargeHint) << "taken: no longer waiting";
  apptest::takeShownBoxes();
  common->m_pMsgBox->setVisible(false);
  centre->m_bFirstChargeHint = true;
  centre->m_nFirstChargePick = 0;
  reply("pick", "1|0-5000-手气");
  EXPECT_TRUE(centre->m_bFirstChargeHint) << "another bag leaves it waiting";
  centre->m_bFirstChargeHint = false;
}

TEST_F(GiftBagCentreTest, PickingABagTwiceCountsItOnce) {
  centre->m_nPendingBags = 2;
  centre->m_vPickedIds.clear();
  VButton button;
  // The tag is the bag's id. The first click remembers 77 and takes the count from 2 to 1; the
  // second finds it already picked and leaves 1.
  button.setTag(77);
  centre->onBtnEXgiftClick(&button, {});
  centre->onBtnEXgiftClick(&button, {});
  EXPECT_EQ(centre->m_nPendingBags, 1);
  EXPECT_EQ(centre->m_nFirstChargePick, 0);
  common->hideWaiting();
}

TEST_F(GiftBagCentreTest, BagsComeFirstThenTheEntriesThatCanBeCollectedAndUnclaimableReliefLast) {
  logIn(5000, 0);
  // Gold of 5000 is above the threshold of 2000, so relief cannot be claimed although one is left;
  // at 100 gold it can, and it moves from the end to index 3.
  relief->m_nThreshold = 2000;
  relief->m_btLeft = 1;
  relief->m_btTotal = 3;
  WLoginGift::shared()->m_bGoodsLoaded = true;
  WLoginGift::shared()->m_bPickedToday = false;
  reply("newquery", "1|1#a#b|2#c#d#1|3#e#f");
  const std::vector<std::string>& kinds = centre->listedKinds();
  ASSERT_GE(kinds.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(kinds.begin(), kinds.begin() + 3),
            (std::vector<std::string>{"bag1", "bag2", "bag3"}));
  EXPECT_EQ(kinds[3], "login");
  EXPECT_EQ(kinds.back(), "relief") << "relief that cannot be claimed goes last";
  EXPECT_FALSE(centre->reliefButton()->isVisible());
  for (const std::string& kind : kinds) {
    EXPECT_NE(kind, "lott");
    EXPECT_NE(kind, "wkgold") << "no prize to pick";
  }
  logIn(100, 0);
  centre->showGiftList();
  EXPECT_EQ(centre->listedKinds()[3], "relief") << "claimable relief joins the entries collected now";
  EXPECT_TRUE(centre->reliefButton()->isVisible());
}

TEST_F(GiftBagCentreTest, TheGiftButtonWaitsWhileSomethingCanBeCollected) {
  // Gold of 5000 against SetUp's threshold of 0 rules relief out, so each step below turns on one
  // reason alone.
  logIn(5000, 0);
  WLoginGift::shared()->m_bPickedToday = true;
  centre->m_nPendingBags = 0;
  centre->m_bFirstChargeHint = false;
  centre->updataHintPoint();
  EXPECT_FALSE(centre->isSomethingWaiting());
  centre->m_nPendingBags = 1;
  centre->updataHintPoint();
  EXPECT_TRUE(centre->isSomethingWaiting());
  centre->m_nPendingBags = 0;
  WLoginGift::shared()->m_bPickedToday = false;
  centre->updataHintPoint();
  EXPECT_TRUE(centre->isSomethingWaiting()) << "today's login gift waits";
}

}  // namespace
