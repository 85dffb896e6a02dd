/*
 * Plays the three-card lottery by passing pick answers to the shared window and turning cards by
 * hand. A pick answer becomes the held draw; the flips spend one bag card for the whole draw and
 * reveal its three characters, and the third reveal ends it and shows the continue button. An
 * answer that arrives while a draw is being flipped waits for the next one. The last tests cover
 * the ticker, which takes winners from a queue filled by "query" answers. Window and bag outlive
 * each test, so the fixture resets both.
 */
#include <gtest/gtest.h>

#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/protocol/BagShopMessages.h"
#include "ClientCore/protocol/CLIENTITEM.h"
#include "Platform/render/Sprite.h"
#include "Platform/render/Texture.h"
#include "ShopRewards/GoodsTestEnvironment.h"
#include "ShopRewards/bag/WBag.h"
#include "ShopRewards/rewards/PKCardSprite.h"
#include "ShopRewards/rewards/WLottery.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

namespace {

constexpr std::int64_t kCardGuid = 9001;

// The guid is the same for each count, so updateItem with lotteryCard(0) empties the stack that
// SetUp added.
CLIENTITEM lotteryCard(int count) {
  CLIENTITEM item = {};
  item.m_nItemId = kCardGuid;
  std::snprintf(item.m_sName, sizeof item.m_sName, "%s", WLottery::kCardItemName);
  item.m_btKind = 3;
  item.m_wCountMode = 1;
  item.m_anValue[CLIENTITEM::kValueCount] = count;
  return item;
}

class LotteryTest : public goodstest::GoodsTestEnvironment {
 protected:
  void SetUp() override {
    GoodsTestEnvironment::SetUp();
    // Boxes other tests left queued would be shown first.
    apptest::takeShownBoxes();
    // The shared windows may have been made before this test's layout.
    if (!common->m_pLottery) {
      common->m_pLottery = WLottery::create();
    }
    lottery = WLottery::shared();
    ASSERT_NE(lottery, nullptr);
    ASSERT_TRUE(lottery->m_bEnabled);
    lottery->setVisible(false);
    // Lets the next successful pick answer open the window; that answer clears the flag again.
    lottery->m_bOpenOnPick = true;
    lottery->m_vWinners.clear();
    WBag::singleton()->clearItems();
    // Two cards are enough for two draws, and leave 1 after a single draw.
    WBag::singleton()->addItem(lotteryCard(2));
    // Must equal the guid of the card in the bag, which is the stack a draw is paid from.
    lottery->m_llCardItemId = kCardGuid;
  }
  void TearDown() override {
    lottery->setVisible(false);
    WBag::singleton()->clearItems();
    GoodsTestEnvironment::TearDown();
  }
  void reply(const std::string& tag, const std::string& body, int status = 200) {
    platform::HttpResponse response;
    response.status = status;
    response.tag = tag;
    response.body = body;
    lottery->httpResponse(response);
    platform::HttpClient::shared().cancelAll();
  }
  // Flips a card; the reveal is what its glow's fade-in runs at its end
  // (the window is in no running scene here).
  void flip(int index) {
    // A changed count means the click was accepted. An ignored click gets no reveal, so flip() can
    // also show that a flip is refused.
    int flips = lottery->m_nFlips;
    lottery->onCardClick(lottery->card(index), {});
    if (lottery->m_nFlips != flips) {
      lottery->cardClickCallback(index);
    }
  }
  // findItem's result is used unchecked, so the stack must still be in the bag, even if its count
  // is 0.
  int cardsLeft() { return WBag::singleton()->findItem(kCardGuid)->m_anValue[CLIENTITEM::kValueCount]; }

  WLottery* lottery = nullptr;
};

TEST_F(LotteryTest, CardCharactersBecomeCardBytesAndFaces) {
  struct Case {
    char character;
    std::uint8_t card;
  };
  // The upper four bits hold the rank, counted up from the three: '3' is 1 * 16 = 16, '9' is 7 *
  // 16 = 112, '0' follows as the ten with 8 * 16 = 128, and '2' is highest with 13 * 16 = 208. '1'
  // and 'a' are both the ace, and an unknown character gives 0.
  for (const Case& c : {Case{'0', 128}, Case{'1', 192}, Case{'a', 192}, Case{'2', 208}, Case{'3', 16}, Case{'9', 112},
                        Case{'j', 144}, Case{'q', 160}, Case{'k', 176}, Case{'x', 0}}) {
    EXPECT_EQ(WLottery::cardOfCharacter(c.character), c.card) << c.character;
  }
  // The sheet has 14 faces a row, and suit s is in row 3 - s. Columns start with the ace, so 192
  // gives 42, while the two of suit 3 gives 0 * 14 + 1 = 1. Column 13 holds the special faces: 41
  // for the back and 55 for 0 or 255.
  EXPECT_EQ(PKCardSprite::faceIndex(192), 3 * 14 + 0) << "an ace of suit 0 sits at the bottom row's start";
  EXPECT_EQ(PKCardSprite::faceIndex(208 | 3), 1) << "the two of suit 3, top row";
  EXPECT_EQ(PKCardSprite::faceIndex(16), 3 * 14 + 2) << "the three";
  EXPECT_EQ(PKCardSprite::faceIndex(PKCardSprite::kFaceDown), 2 * 14 + 13);
  EXPECT_EQ(PKCardSprite::faceIndex(0), 3 * 14 + 13);
  EXPECT_EQ(PKCardSprite::faceIndex(255), 3 * 14 + 13);
}

TEST_F(LotteryTest, ThreeFlipsOfADrawSpendOneCardAndRevealTheServersCards) {
  ASSERT_TRUE(connect());
  apptest::takeShownBoxes();
  // The fields are the result, the prize name and the three card characters; 'a' becomes 192.
  reply("pick", "1|10万手气|aaa");
  ASSERT_TRUE(lottery->isVisible()) << "the draw opens the window";
  EXPECT_FALSE(lottery->m_bOpenOnPick);
  for (int index = 0; index < 3; ++index) {
    flip(index);
  }
  // Three flips take the stack from 2 to 1, not to -1: the card is paid once for each draw.
  EXPECT_EQ(cardsLeft(), 1);
  std::vector<LoopbackServer::Bytes> drops = sent(Packets::CSDropItem::kId, 3);
  ASSERT_EQ(drops.size(), 1u) << "one card for the draw";
  // The packet starts with the lowest byte of the guid: 9001 & 0xFF is 41.
  EXPECT_EQ(drops[0][0], kCardGuid & 0xFF);
  for (int index = 0; index < 3; ++index) {
    EXPECT_EQ(lottery->card(index)->getCard(), 192);
  }
  EXPECT_TRUE(lottery->continueButton()->isVisible());
  EXPECT_TRUE(lottery->fireworksRunning());
  // The count is back at 0 after the third reveal, ready for the next draw.
  EXPECT_EQ(lottery->m_nFlips, 0);
}

TEST_F(LotteryTest, WithoutAnUnusedDrawAFlipSpendsNothingAndContinuingAsksAgain) {
  ASSERT_TRUE(connect());
  apptest::takeShownBoxes();
  reply("pick", "", 500);
  EXPECT_FALSE(lottery->isVisible()) << "a failed draw does not open the window";
  EXPECT_EQ(lottery->m_sCards, "258");
  // Opened by hand, since the failed answer did not do it and the flip needs to be tried on a
  // visible window.
  lottery->show();
  flip(0);
  EXPECT_EQ(cardsLeft(), 2) << "no draw held: the flip is ignored";
  EXPECT_EQ(lottery->m_nFlips, 0);
  reply("pick", "-1|busy");
  flip(0);
  EXPECT_EQ(cardsLeft(), 2) << "a refused draw reveals nothing";
  reply("pick", "garbage");
  EXPECT_FALSE(lottery->holdsUnusedDraw());
  lottery->onBtnContinueClicked(nullptr, {});
  EXPECT_TRUE(common->isWaitingShown()) << "continuing asks for a draw again";
  common->hideWaiting();
}

TEST_F(LotteryTest, OnePickIsInFlightAndItsAnswerWaitsForTheNextDraw) {
  ASSERT_TRUE(connect());
  apptest::takeShownBoxes();
  reply("pick", "1|10万手气|aaa");
  flip(0);
  // Asked only after the first reply(), because reply() cancels the requests in flight.
  ASSERT_TRUE(lottery->httpRequest(WLottery::kOpPick, false)) << "a pick asked for while the draw is flipped";
  EXPECT_FALSE(lottery->httpRequest(WLottery::kOpPick, false)) << "no second pick while one is in flight";
  // Arrives with one card turned. If it replaced the draw at once, cards 1 and 2 would show the
  // four and the five instead of aces.
  reply("pick", "0|无|345");
  flip(1);
  flip(2);
  for (int index = 0; index < 3; ++index) {
    EXPECT_EQ(lottery->card(index)->getCard(), 192) << "the draw flipped keeps its own cards";
  }
  EXPECT_TRUE(lottery->isWinning());
  EXPECT_TRUE(lottery->holdsUnusedDraw()) << "the later answer is the next draw";
  EXPECT_FALSE(lottery->pickOutstanding());
  // Moves on to the waiting draw "345", whose first card is the three, 16.
  lottery->onBtnContinueClicked(nullptr, {});
  for (int index = 0; index < 3; ++index) {
    flip(index);
  }
  EXPECT_EQ(lottery->card(0)->getCard(), 16);
  EXPECT_FALSE(lottery->isWinning());
  // The bag started with two cards, so both draws could be paid.
  EXPECT_EQ(sent(Packets::CSDropItem::kId, 3).size(), 2u) << "one card for each of the two draws";
}

TEST_F(LotteryTest, QuickTapsEndTheDrawOnlyWhenTheThirdCardIsShown) {
  reply("pick", "1|10万手气|aaa");
  // Clicks without the reveals that flip() would add, so all three cards are turning at the same
  // time.
  for (int index = 0; index < 3; ++index) {
    lottery->onCardClick(lottery->card(index), {});
  }
  lottery->cardClickCallback(0);
  EXPECT_FALSE(lottery->continueButton()->isVisible()) << "two cards are still turning";
  // All clicks are in but two reveals are not, so the draw is still running and this answer must
  // not change its cards.
  reply("pick", "0|无|345");
  lottery->cardClickCallback(1);
  lottery->cardClickCallback(2);
  EXPECT_EQ(lottery->card(2)->getCard(), 192);
  EXPECT_TRUE(lottery->continueButton()->isVisible());
}

TEST_F(LotteryTest, ARefusalWithTextIsShownAndOpensNothing) {
  // The second field is the text for the player. The window stays closed although SetUp allowed it
  // to open.
  reply("pick", "-2|抽奖暂停");
  EXPECT_EQ(common->m_pMsgBox->shownText(), "抽奖暂停");
  EXPECT_FALSE(lottery->isVisible());
}

TEST_F(LotteryTest, ThePrizePictureIsThatOfThePrizeWon) {
  // A losing draw is played out first, so the picture checked below has to come from the second
  // answer.
  reply("pick", "0|无|345");
  for (int index = 0; index < 3; ++index) {
    flip(index);
  }
  reply("pick", "3|2万手气|qqq");
  for (int index = 0; index < 3; ++index) {
    flip(index);
  }
  platform::Sprite* prize = lottery->prizePicture()->getSprite();
  ASSERT_NE(prize, nullptr);
  EXPECT_NE(prize->getTexture()->name().find("Items/2061.png"), std::string::npos);
}

TEST_F(LotteryTest, ContinuingWithoutCardsSaysSoAndTurnsTheCardsDown) {
  // The stack stays in the bag with a count of 0. The answer below then supplies a draw, so only
  // the lack of cards can stop the player.
  WBag::singleton()->updateItem(lotteryCard(0));
  reply("pick", "0|无|345");
  lottery->onBtnContinueClicked(nullptr, {});
  EXPECT_EQ(common->m_pMsgBox->shownText(), "vad抽奖卡不足!");
  EXPECT_EQ(lottery->card(0)->getCard(), PKCardSprite::kFaceDown);
  flip(0);
  EXPECT_EQ(lottery->m_nFlips, 0) << "no card, no flip";
}

TEST_F(LotteryTest, TheTickerNeutralisesNamesSkipsAFullRequestAndCrawlsInsideTheBar) {
  // Bars separate the winners, and a comma separates name from prize. The first name carries color
  // markup, which must not reach the ticker as a tag.
  reply("query", "<C=$0000FF>坏人</>,1万手气|无逗号");
  ASSERT_EQ(lottery->m_vWinners.size(), 2u);
  EXPECT_FALSE(lottery->httpRequest(WLottery::kOpWinners, false)) << "entries remain";
  lottery->createLab(lottery->m_vWinners[0]);
  std::string shown = lottery->tickerText();
  EXPECT_EQ(shown.find("<C="), std::string::npos) << shown;
  EXPECT_NE(shown.find("坏人"), std::string::npos);
  lottery->createLab("无逗号");
  // Without a comma the whole entry is taken as the name and the prize stays empty, hence the gap
  // before the exclamation mark.
  EXPECT_EQ(lottery->tickerText(), "恭喜无逗号抽中 !");
  platform::Dictionary* section = VControl::getSectionByKey(goodstest::boxes(), WLottery::kSection);
  ASSERT_NE(section, nullptr);
  platform::Point bar = section->point("ccpBar").value_or(platform::Point{});
  VControl* line = lottery->tickerLine();
  line->setPosition(platform::Point{line->getPositionX(), bar.y + 2});
  // 250 ms make two steps of 1/40 point each, so the line rises by 0.05.
  lottery->stepTicker(250);
  EXPECT_FLOAT_EQ(line->getPositionY(), bar.y + 2 + 2.0f / 40) << "two steps inside the bar: 2 / 40 of a point";
}

// With no winner waiting, a line that rose out of the bar is hidden and
// stops there; the next winner to come brings it back at the start.
TEST_F(LotteryTest, TheTickerLineStopsHiddenOnceOutUntilTheNextWinner) {
  lottery->m_vWinners.clear();
  lottery->createLab("甲,1万手气");
  VControl* line = lottery->tickerLine();
  platform::Point start = line->getPosition();
  ASSERT_TRUE(line->isVisible());
  constexpr unsigned kLongWhileMs = 600000;
  constexpr unsigned kFrameMs = 1000;
  // Ten minutes in steps of one second, long enough for the line to leave the bar and then stay
  // parked.
  for (unsigned elapsed = 0; elapsed < kLongWhileMs; elapsed += kFrameMs) {
    lottery->stepTicker(kFrameMs);
  }
  EXPECT_FALSE(line->isVisible()) << "out of the bar with nobody waiting";
  float parked = line->getPositionY();
  EXPECT_LT(parked, start.y + 2 * line->getContentSize().height + 100) << "it stopped just past the start";
  lottery->stepTicker(kFrameMs);
  EXPECT_FLOAT_EQ(line->getPositionY(), parked);
  lottery->m_vWinners.push_back("乙,2万手气");
  lottery->stepTicker(kFrameMs);
  EXPECT_TRUE(line->isVisible());
  // The step that takes the next winner puts the line exactly at the start and does not move it
  // further.
  EXPECT_EQ(line->getPosition(), start);
  EXPECT_NE(lottery->tickerText().find("乙"), std::string::npos);
  EXPECT_TRUE(lottery->m_vWinners.empty());
}

}  // namespace
