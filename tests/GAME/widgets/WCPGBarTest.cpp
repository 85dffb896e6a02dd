/*
 * Drives the bar on which a player answers offers to claim a tile, win or declare ting, and checks
 * what it shows and sends. Where a test needs them it deals a hand and records another seat's
 * discard, then opens the bar with an offer mask through showQuestEatBar or with candidate tiles
 * through selectEatCard. Clicks and back go straight to the handlers, and flushAndReceive reads
 * the requests sent. One mask bit can stand for different buttons in the four-seat and two-player
 * games, so the game type must be set before an offer is shown.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GAME/messages/TableRequests.h"
#include "GAME/rules/CardChecker.h"
#include "GAME/support/SeatTestTable.h"
#include "GAME/widgets/WCPGBar.h"

using platform::Dictionary;
using platform::Point;
using platform::Ref;
using seattest::Sent;

namespace {

Ref<Dictionary> placed(int x, int y, int w, int h) {
  Ref<Dictionary> dict = Dictionary::make();
  dict->set("pos", seattest::slot(x, y));
  dict->set("size", "{" + std::to_string(w) + "," + std::to_string(h) + "}");
  return dict;
}

// The bar's layout: buttons 100 wide, choice boxes 120 x 80.
Ref<Dictionary> barLayout() {
  Ref<Dictionary> bar = placed(300, 150, 600, 140);
  for (const char* key :
       {"btnEat", "btnPeng", "btnGang", "btnBu", "btnHu", "btnTing", "btnGiveUp", "btnDouble", "btnCancel"}) {
    // Every button gets the same place, so the x positions checked later come from the row the bar
    // lays out.
    bar->set(key, placed(0, 20, 100, 100).get());
  }
  bar->set("imgModi1", placed(0, 0, 100, 20).get());
  bar->set("imgModi2", placed(0, 0, 100, 20).get());
  bar->set("Eatback", placed(0, 0, 500, 131).get());
  // One box is described and the others are placed from it: box 2 is read 240 to its right, two
  // widths of 120.
  bar->set("eatBox", placed(20, 20, 120, 80).get());
  bar->set("ccpCancelEat", "{0,40}");
  Ref<Dictionary> root = Dictionary::make();
  root->set("WCPGBar", bar.get());
  return root;
}

class WCPGBarTest : public seattest::SeatTable {
 protected:
  void SetUp() override {
    SeatTable::SetUp();
    CardChecker::setGameType(table::kGameFourSeat);
    bar = Ref<WCPGBar>(WCPGBar::create());
    world->bar = bar;
    Ref<Dictionary> layout = barLayout();
    bar->readFromPlist(layout.get(), "WCPGBar");
  }
  void TearDown() override {
    // A two-player test changes this static setting, which would otherwise carry over into the
    // next test.
    CardChecker::setGameType(table::kGameFourSeat);
    bar = nullptr;
    SeatTable::TearDown();
  }

  // The table and CardChecker each hold a game type, and the two have to change together.
  void useTwoPlayerGame() {
    table::setGameType(table::kGameTwoPlayer);
    CardChecker::setGameType(table::kGameTwoPlayer);
  }

  // Cancel is not among the shown buttons: an offer of 0x10 gives only btnHu here although cancel
  // is visible, so cancelShown asks separately.
  std::vector<std::string> shownKeys() const {
    std::vector<std::string> keys;
    for (VButton* button : bar->getShownButtons()) {
      keys.push_back(button->layoutKey());
    }
    return keys;
  }
  bool cancelShown() const { return bar->button("btnCancel")->isVisible(); }

  // A discard of the tile by another seat, as the table remembers it.
  void lastDiscardIs(unsigned char tile) {
    discard = Ref<MJCardSprite>(MJCardSprite::create(tile, 1, 0, CARDSPRITETYPE_OUT));
    table::marks().lastDiscard = discard.get();
    table::marks().lastTile = tile;
  }

  // My hand, another seat's discard and the server's chow candidates for it.
  void offerChow(const std::vector<unsigned char>& hand, unsigned char claimed, std::vector<unsigned char> tiles) {
    // An ASSERT leaves only the function it stands in, so a failed connection ends this helper and
    // the calling test goes on.
    ASSERT_TRUE(connect());
    dealMine(hand);
    lastDiscardIs(claimed);
    bar->selectEatCard(static_cast<unsigned char>(tiles.size()), tiles.data(), 0, nullptr);
  }

  Ref<WCPGBar> bar;
  Ref<MJCardSprite> discard;
};

TEST_F(WCPGBarTest, FourSeatOffersShowTheirButtonsWithCancel) {
  bar->showQuestEatBar(0x10);
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(shownKeys(), std::vector<std::string>{"btnHu"});
  EXPECT_TRUE(cancelShown());
  EXPECT_TRUE(bar->isHuChoosing());

  // 0x07 is 0x01 + 0x02 + 0x04: eat, peng and bu, with the win button of the previous offer gone.
  bar->showQuestEatBar(0x07);
  EXPECT_EQ(shownKeys(), (std::vector<std::string>{"btnEat", "btnPeng", "btnBu"}));
  // Each button takes a slot of 112 and the first starts 15 inside the row, so four slots make 4 *
  // 112 + 30 = 478.
  EXPECT_EQ(bar->getButtonBack()->getContentSize().width, 4 * 112 + 30) << "three buttons and cancel";
  float backX = bar->getButtonBack()->getPositionX();
  EXPECT_FLOAT_EQ(backX, 960 - WCPGBar::kRowRightMargin - 300 - 478)
      << "the row ends before the seals by the right seat's hand";
  EXPECT_FLOAT_EQ(bar->button("btnPeng")->getPositionX(), backX + 112 + 15);
  EXPECT_FLOAT_EQ(bar->button("btnCancel")->getPositionX(), backX + 3 * 112 + 15);
}

TEST_F(WCPGBarTest, TheDiceRequestThrowsTheDiceWithoutABar) {
  // In the four-seat game 0x20 is no button at all; in the two-player game the same bit offers the
  // win.
  bar->showQuestEatBar(0x20);
  EXPECT_FALSE(bar->isVisible());
  EXPECT_EQ(world->callBoards, 1);
}

TEST_F(WCPGBarTest, PressingAButtonSendsItsTagAndHidesTheBar) {
  ASSERT_TRUE(connect());
  bar->showQuestEatBar(0x12);
  startFrame();
  bar->onBtnClick(bar->button("btnHu"), Point{});
  // The handler is called directly and answers a second time for the same offer, so one run covers
  // both buttons and the order of their requests.
  bar->onBtnClick(bar->button("btnCancel"), Point{});
  EXPECT_EQ(flushAndReceive(2),
            (std::vector<Sent>{{Packets::CSRetEat::kId, {WCPGBar::kTagWin}}, {Packets::CSRetEat::kId, {0}}}));
  EXPECT_FALSE(bar->isVisible());
}

// The server waits for an answer to every offer: back answers as cancel
// does, and an offer that has no cancel stays open.
TEST_F(WCPGBarTest, BackAnswersAsCancelOrLeavesTheOfferOpen) {
  ASSERT_TRUE(connect());
  bar->showQuestEatBar(0x02);
  startFrame();
  EXPECT_TRUE(bar->onSceneTouchBack());
  EXPECT_EQ(flushAndReceive(1), (std::vector<Sent>{{Packets::CSRetEat::kId, {WCPGBar::kTagCancel}}}));
  EXPECT_FALSE(bar->isVisible());

  dealMine({4, 5, 7, 11});
  lastDiscardIs(6);
  unsigned char tiles[] = {4, 5, 7};
  bar->selectEatCard(3, tiles, 0, nullptr);
  ASSERT_TRUE(bar->getChoiceBox(0)->isVisible());
  startFrame();
  bar->onSceneTouchBack();
  EXPECT_EQ(flushAndReceive(1), (std::vector<Sent>{{Packets::CSRetEat::kId, {WCPGBar::kTagCancel}}}))
      << "the chow choice is cancelled too";
  EXPECT_FALSE(bar->isVisible());

  useTwoPlayerGame();
  me->gameStart();
  dealMine({1, 2, 3, 4, 5, 6, 7, 8, 9, 21, 21, 21, 23, 25});
  // Win and ting together in the two-player game come without a cancel button, so back has no
  // answer to send.
  bar->showQuestEatBar(0x20 | 0x08);
  bar->onSceneTouchBack();
  EXPECT_TRUE(bar->isHuChoosing()) << "a win without cancel stays offered";
  bar->onBtnTingClick(bar->button("btnTing"), Point{});
  ASSERT_TRUE(bar->isTingChoosing());
  // Back now only leaves the ting choice; the offer beneath it remains, and neither back press may
  // send anything.
  bar->onSceneTouchBack();
  EXPECT_FALSE(bar->isTingChoosing()) << "back leaves the ting choice for the buttons";
  EXPECT_TRUE(bar->button("btnTing")->isVisible());
  EXPECT_TRUE(bar->isVisible());
  startFrame();
  EXPECT_TRUE(nothingSent());
}

TEST_F(WCPGBarTest, TwoPlayerWinOrTingHidesCancelAndUsesItsOwnTags) {
  useTwoPlayerGame();
  bar->showQuestEatBar(0x21);
  EXPECT_EQ(shownKeys(), (std::vector<std::string>{"btnEat", "btnHu"}));
  EXPECT_FALSE(cancelShown());
  EXPECT_EQ(bar->button("btnHu")->getUserValue(), WCPGBar::kTag2Win);
  // Cancel is decided anew for each offer. Bit 0x04 shows btnGang here, where the four-seat game
  // shows btnBu.
  bar->showQuestEatBar(0x04);
  EXPECT_TRUE(cancelShown());
  EXPECT_EQ(bar->button("btnGang")->getUserValue(), WCPGBar::kTag2Kong);
}

TEST_F(WCPGBarTest, AKongOnADiscardIsOfferedOnlyWhenTheHandStaysReady) {
  // With the four 1s put down as a kong, 2 3 4, 5 6 7, 8 9 and the pair of 22 remain and still
  // wait for a 7.
  dealMine({1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 22, 22});
  lastDiscardIs(1);
  bar->showQuestEatBar(0x08);
  EXPECT_EQ(shownKeys(), std::vector<std::string>{"btnGang"});

  me->gameStart();
  // The kong would leave 3 5 7 9 12 14 16 18 23 26, without a chow, pung or pair, so bit 0x08 is
  // dropped while peng, bit 0x02, stays.
  dealMine({1, 1, 1, 3, 5, 7, 9, 12, 14, 16, 18, 23, 26});
  bar->showQuestEatBar(0x0A);
  EXPECT_EQ(shownKeys(), std::vector<std::string>{"btnPeng"}) << "this kong leaves the hand waiting for nothing";

  // Only the pointer is cleared. The remembered tile is still 1 and the hand is unchanged, so the
  // ready check depends on the discard itself being present.
  table::marks().lastDiscard = nullptr;
  bar->showQuestEatBar(0x0A);
  EXPECT_EQ(shownKeys(), (std::vector<std::string>{"btnPeng", "btnGang"}))
      << "with the discard gone from the table the offer stands as sent";
}

TEST_F(WCPGBarTest, AnAddedKongTurnsThePungItJoinsEvenWithFourMelds) {
  for (unsigned char pung : {5, 14, 17, 27}) {
    me->m_EatCards[me->m_nEatCount++] = {kEatPung, pung, pung};
  }
  // The 5 joins the pung of 5 and the 22 left over waits for its pair. The kong has to replace
  // that pung, not count as a fifth meld.
  dealMine({5, 22});
  bar->showQuestEatBar(0x08);
  EXPECT_EQ(shownKeys(), std::vector<std::string>{"btnGang"});
  EXPECT_EQ(me->meldCount(), 4) << "the test changes nothing of my melds";
  EXPECT_EQ(me->melds()[0].m_btKind, kEatPung);
}

TEST_F(WCPGBarTest, AChowChoiceBoxesEachWayWithTheClaimedTileMarked) {
  // Neighbouring candidates are paired: (4, 5) with the claimed 6 gives 4 5 6, and (5, 7) gives 5
  // 6 7, so three tiles make two boxes.
  offerChow({4, 5, 7, 11, 12, 13, 21, 22, 23, 25, 25, 26, 27}, 6, {4, 5, 7});
  EXPECT_EQ(bar->getChoiceMode(), WCPGBar::kChoiceChow);
  ASSERT_EQ(bar->getChoiceCount(), 2);
  EXPECT_EQ(std::vector<int>(bar->getChoice(0), bar->getChoice(0) + 3), (std::vector<int>{4, 5, 6}));
  // The claimed position counts from 1: the 6 is third in 4 5 6 and second in 5 6 7.
  EXPECT_EQ(bar->getClaimedPosition(0), 3);
  EXPECT_EQ(std::vector<int>(bar->getChoice(1), bar->getChoice(1) + 3), (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(bar->getClaimedPosition(1), 2);
  EXPECT_TRUE(bar->getChoiceBox(1)->isVisible());
  EXPECT_FALSE(bar->getChoiceBox(2)->isVisible());
  EXPECT_FALSE(bar->button("btnEat")->isVisible());
  EXPECT_TRUE(cancelShown());
  // A highlighted tile is a blocked one: index 3 is the 11, outside both chows, and index 0 is the
  // 4.
  EXPECT_TRUE(me->m_vecCards[3]->isHighLight()) << "tiles outside the choice cannot be chosen";
  EXPECT_FALSE(me->m_vecCards[0]->isHighLight());

  startFrame();
  bar->onEatBoxClick(bar->getChoiceBox(1), Point{});
  EXPECT_EQ(flushAndReceive(1), (std::vector<Sent>{{Packets::CSSelectCard::kId, {5}}}));
  EXPECT_FALSE(bar->isVisible());
}

// A pair that forms no chow with the claimed tile still takes its box, but
// the box shows and sends nothing of an earlier offer.
TEST_F(WCPGBarTest, APairWithoutAChowLeavesItsBoxEmptyAndUnseen) {
  // This offer fills box 0 with 3 4 5, which the next offer has to clear out of it.
  offerChow({2, 3, 4, 6, 8, 11, 12, 13, 21, 22, 23, 25, 25}, 5, {3, 4, 6});
  ASSERT_EQ(bar->getChoiceCount(), 2);
  EXPECT_TRUE(bar->getChoiceBox(0)->isVisible());
  // (2, 3) makes no chow with 5; (3, 4) makes 3 4 5 and (4, 6) 4 5 6.
  unsigned char tiles[] = {2, 3, 4, 6};
  bar->selectEatCard(4, tiles, 0, nullptr);
  ASSERT_EQ(bar->getChoiceCount(), 3) << "every pair keeps its box index";
  EXPECT_EQ(std::vector<int>(bar->getChoice(0), bar->getChoice(0) + 3), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(std::vector<int>(bar->getChoice(1), bar->getChoice(1) + 3), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(std::vector<int>(bar->getChoice(2), bar->getChoice(2) + 3), (std::vector<int>{4, 5, 6}));
  EXPECT_FALSE(bar->getChoiceBox(0)->isVisible()) << "the earlier offer's 3 4 5 is not shown again";
  EXPECT_TRUE(bar->getChoiceBox(1)->isVisible());
  EXPECT_TRUE(bar->getChoiceBox(2)->isVisible());
  startFrame();
  bar->onEatBoxClick(bar->getChoiceBox(0), Point{});
  EXPECT_TRUE(bar->isVisible()) << "an empty box cannot be chosen";
  // Box 2 stands for the pair that starts at tiles[2], so it answers 4. Closing the gap left by
  // the empty pair would break this link between index and tile.
  bar->onEatBoxClick(bar->getChoiceBox(2), Point{});
  EXPECT_EQ(flushAndReceive(1), (std::vector<Sent>{{Packets::CSSelectCard::kId, {4}}}));
}

// As read, the second row of boxes lies above the first, as the choices
// later show it.
TEST_F(WCPGBarTest, TheSecondRowOfBoxesIsReadAboveTheFirst) {
  Point first = bar->getChoiceBox(0)->getPosition();
  EXPECT_EQ(bar->getChoiceBox(2)->getPosition(), (Point{first.x + 240, first.y}));
  // Three boxes make a row, so box 3 stands over box 0, higher by its height of 80 and a gap of
  // 10.
  EXPECT_EQ(bar->getChoiceBox(3)->getPosition(), (Point{first.x, first.y + 80 + 10}));
  EXPECT_EQ(bar->getChoiceBox(5)->getPosition(), (Point{first.x + 240, first.y + 90}));
}

TEST_F(WCPGBarTest, RepeatedChoicesKeepTheBarInOnePlaceOnTheTable) {
  lastDiscardIs(6);
  unsigned char tiles[] = {4, 5, 7};
  bar->selectEatCard(3, tiles, 0, nullptr);
  Point first = bar->getPosition();
  // If each choice were placed from the bar's current position, the bar would drift a little
  // further with every offer.
  for (int i = 0; i < 3; ++i) {
    bar->selectEatCard(3, tiles, 0, nullptr);
  }
  EXPECT_EQ(bar->getPosition(), first);
  float right = first.x + bar->getChoiceBack()->getContentSize().width;
  EXPECT_FLOAT_EQ(right, 960 - 300 - 20) << "as far from the right edge as the bar's place, and 20 more";
  EXPECT_GE(first.x, 0);
  EXPECT_LE(right, 960);
  bar->showQuestEatBar(0x02);
  EXPECT_EQ(bar->getPosition(), (Point{300, 150})) << "the button row is laid out from the bar's own place";
}

TEST_F(WCPGBarTest, OversizedChoiceListsAreBoundedToSixBoxes) {
  lastDiscardIs(6);
  unsigned char tiles[WCPGBar::kMostChoiceTiles] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5};
  bar->selectEatCard(31, tiles, 0xFF, tiles);
  EXPECT_LE(bar->getChoiceCount(), WCPGBar::kChoiceBoxes);
  // The bits 0x60 set beside a count of 20 do not change the outcome: six boxes, for which seven
  // neighbouring tiles would be enough.
  bar->selectEatCard(0x60 | 20, tiles, 0, nullptr);
  EXPECT_EQ(bar->getChoiceCount(), WCPGBar::kChoiceBoxes);
}

TEST_F(WCPGBarTest, TwoPlayerAskForTheTingTileSendsTheRememberedTile) {
  ASSERT_TRUE(connect());
  useTwoPlayerGame();
  bar->setTingCard(7);
  // The array holds only a 3, so the 7 in the request must come from setTingCard.
  unsigned char tiles[] = {3};
  startFrame();
  bar->selectEatCard(0x85, tiles, 0, nullptr);
  EXPECT_EQ(flushAndReceive(1), (std::vector<Sent>{{Packets::CSSelectCard::kId, {7}}}));
  EXPECT_FALSE(bar->getChoiceBox(0)->isVisible());
}

TEST_F(WCPGBarTest, TheTingChoiceMarksTheDiscardsThatKeepTheHandReady) {
  ASSERT_TRUE(connect());
  useTwoPlayerGame();
  // 1 to 9 form three chows and the 21s a pung. Throwing the 23 leaves the 25 waiting for its
  // pair, and throwing the 25 leaves the 23.
  dealMine({1, 2, 3, 4, 5, 6, 7, 8, 9, 21, 21, 21, 23, 25});
  table::marks().currentPlayer = me.get();
  bar->showQuestEatBar(0x08);
  bar->onBtnTingClick(bar->button("btnTing"), Point{});
  EXPECT_TRUE(bar->isTingChoosing());
  EXPECT_TRUE(bar->button("btnGiveUp")->isVisible());
  std::vector<int> keepReady;
  for (const Ref<CardSprite>& tile : me->m_vecCards) {
    if (!tile->isHighLight()) {
      keepReady.push_back(tile->getCard());
    }
  }
  EXPECT_EQ(keepReady, (std::vector<int>{23, 25})) << "only these discards leave a ready hand";

  auto* five = static_cast<MJCardSprite*>(me->m_vecCards.back().get());
  Point at = five->getPosition() + Point{20, 30};
  startFrame();
  five->onTouchBegan(at);
  five->onTouchEnd(at);
  // The point is read again for the second tap, so that it still falls on the tile if the first
  // tap moved it.
  five->onTouchBegan(five->getPosition() + Point{20, 30});
  five->onTouchEnd(five->getPosition() + Point{20, 30});
  // Only the ting tag goes out now; the chosen 25 stays with the bar for when the server asks for
  // the tile.
  EXPECT_EQ(flushAndReceive(1), (std::vector<Sent>{{Packets::CSRetEat::kId, {WCPGBar::kTag2Ting}}}));
  EXPECT_EQ(bar->getTingCard(), 25);
  EXPECT_FALSE(bar->isVisible());
}

TEST_F(WCPGBarTest, GivingUpTheTingChoiceRestoresTheButtons) {
  useTwoPlayerGame();
  dealMine({1, 2, 3, 4, 5, 6, 7, 8, 9, 21, 21, 21, 23, 25});
  bar->showQuestEatBar(0x08 | 0x01);
  bar->onBtnTingClick(bar->button("btnTing"), Point{});
  bar->onBtnGiveUpClick(bar->button("btnGiveUp"), Point{});
  EXPECT_FALSE(bar->button("btnGiveUp")->isVisible());
  EXPECT_TRUE(bar->button("btnEat")->isVisible());
  for (const Ref<CardSprite>& tile : me->m_vecCards) {
    EXPECT_FALSE(tile->isHighLight());
  }
}

TEST_F(WCPGBarTest, ADrawClearsTheChoiceMarks) {
  dealMine({4, 5, 7, 11});
  lastDiscardIs(6);
  unsigned char tiles[] = {4, 5, 7};
  bar->selectEatCard(3, tiles, 0, nullptr);
  ASSERT_TRUE(bar->hasChoiceMarks());
  // The draw goes to the seat and not to the bar, yet it has to close the open choice and free the
  // hand.
  me->getCard(12, 0);
  EXPECT_FALSE(bar->isVisible());
  EXPECT_FALSE(bar->hasChoiceMarks());
  for (const Ref<CardSprite>& tile : me->m_vecCards) {
    EXPECT_FALSE(tile->isHighLight());
  }
}

}  // namespace
