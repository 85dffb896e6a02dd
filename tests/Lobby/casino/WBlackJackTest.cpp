/*
 * Plays the blackjack window without a server: chips and buttons are pressed by calling their
 * handlers, and the server's answers are built here as packets. A hand runs from the stake through
 * the deal and the hits to the result. Dealt cards count as placed, and unlock the buttons, only
 * when their landing callback is called, which the tests do by hand. Timed steps need two things,
 * a moved clock and a visit() that acts on it.
 */
#include "Lobby/casino/WBlackJack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientCore/protocol/MiniGameMessages.h"
#include "Lobby/casino/CasinoTestSupport.h"
#include "Lobby/casino/TigerPKCardSprite.h"
#include "Platform/render/Sprite.h"
#include "ShopRewards/share/Share.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

namespace {

// Point 0 with colour 15, which no real card has.
constexpr std::uint8_t kFaceDown = 0x0F;

// Points count from the two here: 8 is a ten, 9 a jack, 12 an ace.
std::uint8_t card(int point, int colour) { return static_cast<std::uint8_t>(point << 4 | colour); }

class WBlackJackTest : public casinotest::CasinoTest {
 protected:
  void SetUp() override {
    CasinoTest::SetUp();
    CommonLayout::singleton()->showBlackJack();
    // A plain pointer: the layout's reference keeps the window alive.
    jack = CommonLayout::singleton()->m_pBlackJack.get();
    ASSERT_NE(jack, nullptr);
    ASSERT_EQ(jack->getMaxBet(), 1000000) << "the layout's maximum";
  }

  // Calls the handler directly, so the click does not depend on the chip being enabled. Chip 1 is
  // worth 50000 and chip 2 is worth 500000.
  void chip(int index) { jack->onBtnBetClick(jack->chip(index), {}); }

  void dealFirstHand() {
    Packets::SCBlackJackFirstCard first;
    first.m_abCards[Packets::SCBlackJackFirstCard::kDealerFirst] = kFaceDown;
    first.m_abCards[Packets::SCBlackJackFirstCard::kDealerSecond] = card(8, 1);
    first.m_abCards[Packets::SCBlackJackFirstCard::kMyFirst] = card(9, 2);
    first.m_abCards[Packets::SCBlackJackFirstCard::kMySecond] = card(5, 3);
    // Values come from the message, the dealer's first. The dealer's 10 counts only the open ten;
    // mine is a jack and a seven, 17.
    first.m_abValues[0] = 10;
    first.m_abValues[1] = 17;
    jack->initFirstCard(&first);
  }

  WBlackJack* jack = nullptr;
};

TEST_F(WBlackJackTest, StartStaysOffUntilAChipMakesAStake) {
  EXPECT_FALSE(jack->startButton()->isEnabled());
  EXPECT_TRUE(jack->betHint()->isVisible());
  haveGold(1000000);
  chip(1);
  EXPECT_EQ(jack->getBet(), 50000);
  EXPECT_TRUE(jack->startButton()->isEnabled());
  EXPECT_FALSE(jack->betHint()->isVisible());
}

TEST_F(WBlackJackTest, ARefusedChipClearsTheWholeStake) {
  haveGold(1000000);
  chip(2);
  ASSERT_EQ(jack->getBet(), 500000);
  // A stake of 550000 out of 650000 would leave exactly 100000, and that is refused: more than the
  // floor must remain. The earlier 500000 is lost with the refused chip.
  haveGold(500000 + 50000 + 100000);  // exactly the floor would remain
  chip(1);
  std::vector<std::string> boxes = boxTexts();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.front(), "本次游戏后你账户剩余手气少于100000，不能开始游戏，请充值。");
  EXPECT_EQ(jack->getBet(), 0);
  EXPECT_EQ(jack->betLabel()->getCaption(), "0");
  EXPECT_FALSE(jack->startButton()->isEnabled());
}

TEST_F(WBlackJackTest, AChipPastTheMaximumClampsAndThenRefuses) {
  haveGold(100000000);
  chip(2);
  chip(2);
  EXPECT_EQ(jack->getBet(), 1000000);
  // The two chips before reach the maximum without a message, so the single box belongs to this
  // one. Unlike a refusal for too little gold, this one keeps the stake.
  chip(0);
  std::vector<std::string> boxes = boxTexts();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "最大押注为1000000，你的押注已经超过最大押注。");
  EXPECT_EQ(jack->getBet(), 1000000);
}

TEST_F(WBlackJackTest, TheFirstHandIsDealtAndPlayableOnlyOnceItsLastCardLands) {
  dealFirstHand();
  ASSERT_EQ(jack->flyingCount(), 4);
  EXPECT_TRUE(jack->isGameRunning());
  EXPECT_FALSE(jack->hitButton()->isEnabled()) << "cards in flight";
  // The buttons must stay off after each of the first three landings; only the fourth completes
  // the deal.
  for (int i = 0; i < 3; ++i) {
    jack->dealCardCallBack(jack->flyingCard(i));
    EXPECT_FALSE(jack->hitButton()->isEnabled());
  }
  jack->dealCardCallBack(jack->flyingCard(3));
  EXPECT_TRUE(jack->hitButton()->isEnabled());
  EXPECT_TRUE(jack->standButton()->isEnabled());
  EXPECT_EQ(jack->myPlacedCount(), 2);
  EXPECT_EQ(jack->dealerPlacedCount(), 2);
  EXPECT_EQ(jack->myPoints()->getCaption(), "17");
  EXPECT_EQ(jack->dealerPoints()->getCaption(), "10");
  // The face-down card shows the back; the reveal turns that same image.
  VImage* hidden = jack->dealerCard(0);
  platform::Sprite* backSprite = hidden->getSprite();
  // The hidden card turns out to be an ace, which with the open ten makes 21.
  jack->JQNaPai(card(12, 0), 21, Packets::SCBlackJackJQNaPai::kHiddenCardTurned);
  EXPECT_EQ(jack->dealerPlacedCount(), 2) << "no new image";
  EXPECT_EQ(jack->dealerCard(0), hidden);
  EXPECT_NE(hidden->getSprite(), backSprite);
  EXPECT_EQ(jack->dealerPoints()->getCaption(), "21");
}

TEST_F(WBlackJackTest, ARevealWithoutADealerCardIsDropped) {
  // Nothing has been dealt, so there is no card to turn; the message is logged and no image is
  // created.
  jack->JQNaPai(card(3, 0), 13, Packets::SCBlackJackJQNaPai::kHiddenCardTurned);
  EXPECT_EQ(jack->dealerPlacedCount(), 0);
  EXPECT_TRUE(logged("no card"));
}

TEST_F(WBlackJackTest, AHitLandsBesideTheLastCardAndCarriesMyPoints) {
  dealFirstHand();
  for (int i = 0; i < 4; ++i) {
    jack->dealCardCallBack(jack->flyingCard(i));
  }
  // A three on top of 17 makes 20.
  jack->myselfNaPai(card(1, 0), 20, 0);
  ASSERT_EQ(jack->flyingCount(), 5);
  EXPECT_FALSE(jack->hitButton()->isEnabled());
  // Landed cards keep their place in the list of flying cards, so the hit is number 4 after the
  // four of the deal.
  jack->dealCardCallBack(jack->flyingCard(4));
  EXPECT_EQ(jack->myPlacedCount(), 3);
  EXPECT_EQ(jack->myPoints()->getCaption(), "20");
  EXPECT_FLOAT_EQ(jack->myCard(2)->getPositionX() - jack->myCard(0)->getPositionX(), 2 * WBlackJack::kCardSpacing);
}

TEST_F(WBlackJackTest, TheResultShowsAfterItsPauseAndTheGameEnds) {
  dealFirstHand();
  for (int i = 0; i < 4; ++i) {
    jack->dealCardCallBack(jack->flyingCard(i));
  }
  jack->onBtnCloseClick(nullptr, {});
  EXPECT_TRUE(jack->isVisible()) << "closing during a game is refused";
  Packets::SCBlackJackGameOver over;
  over.m_btResult = WBlackJack::kResultLoss;
  jack->gameover(&over);
  // The result is still hidden at 1400 ms and shown at 1600 ms, so the pause ends between the two.
  advance(1400);
  jack->visit();
  EXPECT_FALSE(jack->lostPanel()->isVisible());
  advance(200);
  jack->visit();
  EXPECT_TRUE(jack->lostPanel()->isVisible());
  EXPECT_FALSE(jack->isResultPending());
  // The result panel has its own time. When that is over the table is cleared, the start button
  // returns and closing works again.
  advance(2000);
  jack->visit();
  EXPECT_FALSE(jack->isGameRunning());
  EXPECT_FALSE(jack->lostPanel()->isVisible());
  EXPECT_EQ(jack->myPlacedCount(), 0);
  EXPECT_TRUE(jack->startButton()->isVisible());
  jack->onBtnCloseClick(nullptr, {});
  EXPECT_FALSE(jack->isVisible());
}

TEST_F(WBlackJackTest, AWinCountsUpAndItsPanelClosesFirst) {
  Packets::SCBlackJackGameOver over;
  over.m_nWin = 3000;
  over.m_btResult = WBlackJack::kResultWin;
  over.m_btMarker = WBlackJack::kMarkMine;
  jack->gameover(&over);
  EXPECT_TRUE(jack->myMark()->isVisible());
  EXPECT_FALSE(jack->dealerMark()->isVisible());
  // A marked hand waits kBlackJackWaitMs longer before the usual pause, so that the mark can be
  // seen first.
  advance(WBlackJack::kBlackJackWaitMs + 1600);
  jack->visit();
  ASSERT_TRUE(jack->winPanel()->isVisible());
  // The count to 3000 takes 1500 ms: 750 ms gives 1500, and the 800 ms after that pass the end,
  // where the number must stop at 3000.
  advance(750);
  jack->visit();
  EXPECT_EQ(jack->winNumber()->getCaption(), "x1500") << "half way through the count";
  advance(800);
  jack->visit();
  EXPECT_EQ(jack->winNumber()->getCaption(), "x3000");
  // The first press on close takes away only the win panel; the window itself stays.
  jack->onBtnCloseClick(nullptr, {});
  EXPECT_FALSE(jack->winPanel()->isVisible());
  EXPECT_TRUE(jack->isVisible());
}

TEST_F(WBlackJackTest, HandlersWithoutTheWindowDropTheirMessages) {
  // This reference keeps the window alive while the layout lets go of it, so it can be put back at
  // the end. The handlers must report their packets as done even with no window to receive them.
  platform::Ref<WBlackJack> kept(CommonLayout::singleton()->m_pBlackJack);
  CommonLayout::singleton()->m_pBlackJack.reset();
  Packets::SCBlackJackFirstCard first;
  Packets::SCBlackJackNaPai hit;
  Packets::SCBlackJackJQNaPai dealer;
  Packets::SCBlackJackGameOver over;
  EXPECT_EQ(Packets::SCBlackJackFirstCardHandle::Execute(&first, nullptr), EXECUTE_DONE);
  EXPECT_EQ(Packets::SCBlackJackNaPaiHandle::Execute(&hit, nullptr), EXECUTE_DONE);
  EXPECT_EQ(Packets::SCBlackJackJQNaPaiHandle::Execute(&dealer, nullptr), EXECUTE_DONE);
  EXPECT_EQ(Packets::SCBlackJackGameOverHandle::Execute(&over, nullptr), EXECUTE_DONE);
  EXPECT_TRUE(logged("no blackjack window"));
  CommonLayout::singleton()->m_pBlackJack = kept;
}

TEST_F(WBlackJackTest, RefusalsOfTheFirstHandReturnToBetting) {
  struct Refusal {
    std::uint8_t code;
    std::string text;
  };
  // Code 2 names the window's maximum of 1000000 although the packet carries 100000, so that
  // number does not come from the packet.
  for (const Refusal& r : {Refusal{1, "对不起，黑杰克未在开放时间，给你带来不便敬请谅解！"},
                           Refusal{2, "对不起，黑杰克手气押注最高额度为1000000，请重新押注！"},
                           Refusal{3, "执行本操作后将导致手气不足以进行游戏，无法操作！"},
                           Refusal{4, "本次游戏押注后你账户剩余手气少于100000，不能开始游戏！"}}) {
    // Each round needs its own gold and stake, because a refusal sets the stake back to 0.
    haveGold(1000000);
    chip(1);
    jack->onBtnStartClick(nullptr, {});
    // Start disappears on the click, before any answer, so a refusal has to bring it back or no
    // new game could begin.
    EXPECT_FALSE(jack->startButton()->isVisible());
    Packets::SCBlackJackFirstCard refused;
    refused.m_btResult = r.code;
    refused.m_nAmount = 100000;
    Packets::SCBlackJackFirstCardHandle::Execute(&refused, nullptr);
    std::vector<std::string> boxes = boxTexts();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], r.text);
    EXPECT_TRUE(jack->startButton()->isVisible());
    EXPECT_EQ(jack->getBet(), 0);
  }
}

TEST_F(WBlackJackTest, ShareGoesThroughBlackjacksSharePoint) {
  jack->onBtnShareClick(nullptr, {});
  // The choice is stored on the shared Share object, so it is read from there and not from the
  // window.
  EXPECT_EQ(Share::singleton()->m_nSharePoint, 3);
}

}  // namespace
