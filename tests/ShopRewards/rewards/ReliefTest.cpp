/*
 * Checks the relief box, which offers gold to a player who has run short, by running server
 * messages through their handlers and reading the text, the buttons and the packets sent. What the
 * box does with a state answer depends on m_btRequest: open the offer, store the state silently,
 * or report a claim; after a silent query or a claim it returns to kShowState. Later tests cover
 * the share bonus, which arrives in its own message and arms either this box or the diploma. Box
 * and diploma are shared objects, so their state is cleared around the tests.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/protocol/BagShopMessages.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "GAME/table/SceneGame.h"
#include "Lobby/match/WDiploma.h"
#include "ShopRewards/GoodsTestEnvironment.h"
#include "ShopRewards/rewards/WGiftBagCentre.h"
#include "ShopRewards/rewards/WReliefMsgBox.h"
#include "VKControls/widgets/VButton.h"

namespace {

using Packets::SCRelief;

class ReliefTest : public goodstest::GoodsTestEnvironment {
 protected:
  void SetUp() override {
    GoodsTestEnvironment::SetUp();
    // Boxes other tests left queued would be shown first.
    apptest::takeShownBoxes();
    box = WReliefMsgBox::singleton();
    ASSERT_NE(box, nullptr);
    box->setVisible(false);
    // In this state the next answer opens the box; the other two values are set by the tests that
    // need them.
    box->m_btRequest = WReliefMsgBox::kShowState;
    box->m_bShareOpen = false;
    UIConfig::useQuickPay = false;
  }
  void TearDown() override {
    box->setVisible(false);
    // The threshold and the claims left decide whether relief is offered, so they must not reach
    // later tests.
    box->m_nThreshold = 0;
    box->m_btLeft = 0;
    GoodsTestEnvironment::TearDown();
  }
  // Gives the state with a threshold of 2000 and an amount of 1500; only the claims left and the
  // daily total vary.
  void answer(std::uint8_t left, std::uint8_t total = 3) {
    SCRelief message;
    message.m_btKind = SCRelief::kKindState;
    message.m_nThreshold = 2000;
    message.m_nAmount = 1500;
    message.m_btPerDay = total;
    message.m_btLeft = left;
    Packets::SCReliefHandle::Execute(&message, nullptr);
  }
  // Which of buy, pick, don't share, share and cancel are shown.
  std::vector<bool> buttons() const {
    // The expected lists below follow this order: {false, true, false, false, true} is pick and
    // cancel.
    return {box->buyButton()->isVisible(), box->pickButton()->isVisible(), box->dontShareButton()->isVisible(),
            box->shareButton()->isVisible(), box->newCancelButton()->isVisible()};
  }

  WReliefMsgBox* box = nullptr;
};

TEST_F(ReliefTest, ASilentAnswerOnlyStoresTheStateForTheGiftCentre) {
  box->m_btRequest = WReliefMsgBox::kSilentQuery;
  // 100 gold is below the threshold of 2000. It is set before the answer, since the gift centre's
  // flag is checked right after it.
  logIn(100, 0);
  answer(2);
  EXPECT_FALSE(box->isVisible());
  EXPECT_EQ(box->m_nThreshold, 2000);
  EXPECT_EQ(box->m_nAmount, 1500);
  EXPECT_EQ(box->m_btLeft, 2);
  // The silent request covers a single answer; the next one would open the box again.
  EXPECT_EQ(box->m_btRequest, WReliefMsgBox::kShowState);
  EXPECT_TRUE(WGiftBagCentre::shared()->m_bReliefReady) << "short of gold with claims left";
}

TEST_F(ReliefTest, TheAnswerToAClaimReportsItEvenWithNoneLeftAndStartsAQuickSeatOnceRead) {
  ASSERT_TRUE(connect());
  apptest::takeShownBoxes();
  // Marks the answer as the reply to a claim, so zero claims left is reported as a success and not
  // turned into the offer to buy.
  box->m_btRequest = WReliefMsgBox::kClaimMade;
  answer(0);
  WMsgBox* shown = common->m_pMsgBox.get();
  ASSERT_TRUE(shown->isVisible());
  EXPECT_NE(shown->shownText().find("手气 x 1500 奖励已给您奉上，真是羡煞旁人了，今日还可以领取0次。"),
            std::string::npos);
  EXPECT_EQ(box->m_btLeft, 0);
  EXPECT_EQ(box->m_btRequest, WReliefMsgBox::kShowState);
  // The room the quick seat enters takes the box down: the seat waits for OK.
  EXPECT_TRUE(sent(Packets::CSDoFastPlay::kId).empty());
  shown->onBtnClicked(shown->okButton(), {});
  EXPECT_FALSE(shown->isVisible());
  EXPECT_EQ(sent(Packets::CSDoFastPlay::kId).size(), 1u);
}

TEST_F(ReliefTest, NoneLeftOffersBuyingAndItsCancelStillClaims) {
  ASSERT_TRUE(connect());
  apptest::takeShownBoxes();
  answer(0);
  ASSERT_TRUE(box->isVisible());
  EXPECT_NE(box->shownText().find("您今日救济已经领完，是否购买手气？"), std::string::npos);
  EXPECT_EQ(buttons(), (std::vector<bool>{true, false, false, false, true}));
  // Cancel closes the box and still sends a claim. The request becomes kClaimMade, so the server's
  // answer will be reported as that claim's result.
  box->onReliefBtnClicked(box->newCancelButton(), {});
  EXPECT_FALSE(box->isVisible());
  std::vector<LoopbackServer::Bytes> claims = sent(Packets::CSRelief::kId);
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0][0], Packets::CSRelief::kClaim);
  EXPECT_EQ(box->m_btRequest, WReliefMsgBox::kClaimMade);
}

TEST_F(ReliefTest, ClaimsLeftAreOfferedWithPickAndCancel) {
  // The daily total defaults to 3, which gives "2 / 3" in the text.
  answer(2);
  EXPECT_NE(box->shownText().find("您今日还可以领取 2 / 3 次救济，是否现在领取？"), std::string::npos);
  EXPECT_EQ(buttons(), (std::vector<bool>{false, true, false, false, true}));
}

TEST_F(ReliefTest, ShortGoldWithoutQuickPayUsesTheReliefBoxAndAServerTextIsCut) {
  SCRelief message;
  // This kind needs no threshold, amount or claim count: it leads straight to the offer to buy.
  message.m_btKind = SCRelief::kKindShort;
  Packets::SCReliefHandle::Execute(&message, nullptr);
  EXPECT_NE(box->shownText().find("您的手气值已不足以进行下一场游戏，是否购买手气？"), std::string::npos);
  EXPECT_EQ(buttons(), (std::vector<bool>{true, false, false, false, true}));
  // Follows from useQuickPay, which SetUp turned off.
  EXPECT_FALSE(box->m_bQuickPay);
  box->setVisible(false);
  message.m_btKind = SCRelief::kKindText;
  std::snprintf(message.m_sText, sizeof message.m_sText, "%s", "今天不行");
  Packets::SCReliefHandle::Execute(&message, nullptr);
  EXPECT_EQ(box->shownText(), "今天不行");
}

TEST_F(ReliefTest, TheShareOfferShowsShareButtonsOrThePickButton) {
  logIn(100, 0);
  // Sets the fields directly instead of using a message: 100 gold against 2000, with one claim
  // left, meets both conditions for the offer.
  box->m_nThreshold = 2000;
  box->m_btLeft = 1;
  box->m_nAmount = 2000;
  box->m_nShareBonus = 1000;
  box->m_sShareUnit = "手气";
  box->m_bShareOpen = true;
  ASSERT_TRUE(WReliefMsgBox::showWithShare());
  EXPECT_NE(box->shownText().find("就能额外获得1000手气"), std::string::npos);
  EXPECT_EQ(buttons(), (std::vector<bool>{false, false, true, true, false}));
  box->setVisible(false);
  // With no share armed the same call offers a plain pick, and in neither case is cancel shown.
  box->m_bShareOpen = false;
  ASSERT_TRUE(WReliefMsgBox::showWithShare());
  EXPECT_EQ(buttons(), (std::vector<bool>{false, true, false, false, false}));
  box->setVisible(false);
  logIn(5000, 0);
  EXPECT_FALSE(WReliefMsgBox::showWithShare()) << "enough gold";
  // Short of gold again, so that only the missing claims can cause the refusal below.
  logIn(100, 0);
  box->m_btLeft = 0;
  EXPECT_FALSE(WReliefMsgBox::showWithShare()) << "no claims left";
}

// A build that cannot share leaves the share button out of the box: an
// armed share bonus must not mark it shown, or the remote could focus it.
TEST_F(ReliefTest, ABuildWithoutSharingNeverShowsTheShareButton) {
  // The setting matters while create() builds the box. It is put back at once, before an assertion
  // can end the test and leave sharing closed for the others.
  UIConfig::closeShare = true;
  platform::Ref<WReliefMsgBox> noShare(WReliefMsgBox::create());
  UIConfig::closeShare = false;
  ASSERT_TRUE(noShare);
  // Armed as the share prize message would do it, so only the absent button keeps sharing from
  // being shown.
  noShare->armShare("手气", 1000);
  noShare->showReliefMsg("是否分享？", false, false, false);
  EXPECT_FALSE(noShare->shareButton()->isVisible());
  EXPECT_TRUE(noShare->dontShareButton()->isVisible());
  noShare->setVisible(false);
}

TEST_F(ReliefTest, TheSharePrizeMessageArmsTheReliefShareOrTheDiploma) {
  WDiploma* diploma = CommonLayout::singleton()->m_pDiploma.get();
  ASSERT_NE(diploma, nullptr);
  // The diploma is shared too; it is cleared here and again at the end, so no other test sees it
  // armed.
  diploma->m_bCanShare = false;
  auto give = [](std::uint8_t kind, const char* prize, int amount) {
    Packets::SCGiveSharePrize message;
    message.m_btKind = kind;
    std::snprintf(message.m_sPrize, sizeof message.m_sPrize, "%s", prize);
    message.m_nAmount = amount;
    EXPECT_EQ(Packets::SCGiveSharePrizeHandle::Execute(&message, nullptr), EXECUTE_DONE);
  };
  give(0, "手气", 1000);
  EXPECT_TRUE(box->m_bShareOpen);
  EXPECT_EQ(box->m_sShareUnit, "手气");
  EXPECT_EQ(box->m_nShareBonus, 1000);
  EXPECT_FALSE(diploma->m_bCanShare) << "kind 0 is the relief box's alone";
  // Cleared so that the next check shows kind 2 did not arm the relief box.
  box->m_bShareOpen = false;
  give(2, "礼券", 30);
  EXPECT_FALSE(box->m_bShareOpen) << "other kinds are the diploma's";
  EXPECT_TRUE(diploma->m_bCanShare);
  EXPECT_EQ(diploma->m_nShareKind, 2);
  EXPECT_EQ(diploma->m_sShareName, "礼券");
  EXPECT_EQ(diploma->m_nShareAmount, 30);
  diploma->m_bCanShare = false;
}

}  // namespace
