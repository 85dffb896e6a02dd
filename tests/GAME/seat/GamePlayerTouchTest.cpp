/*
 * Plays touches and keys on the sprites of a 14-tile hand and checks which discard requests reach
 * the server. A touch goes from a sprite's onTouchBegan() through moves to onTouchEnd(), and a
 * request is read back from the test connection. Choosing a tile sends a request and no more: the
 * hand shrinks later, when outCards() is called for the server's answer. The table marks decide
 * whose turn it is, and startFrame() separates one input step from the next.
 */
#include <gtest/gtest.h>

#include "GAME/messages/TableRequests.h"
#include "GAME/support/SeatTestTable.h"

using platform::Point;
using seattest::Sent;

namespace {

class GamePlayerTouchTest : public seattest::SeatTable {
 protected:
  void SetUp() override {
    SeatTable::SetUp();
    ASSERT_TRUE(connect());
    dealMine({1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 21, 22, 23, 25});
    // This makes it my turn; without it neither taps nor drags send a discard.
    table::marks().currentPlayer = me.get();
  }

  MJCardSprite* tile(int index) const { return static_cast<MJCardSprite*>(me->m_vecCards[index].get()); }

  // A point on the tile's face, in the back window's coordinates.
  static Point middleOf(MJCardSprite* sprite) {
    return sprite->getPosition() + Point{seattest::kTileWidth / 2, seattest::kTileHeight / 2};
  }

  void tap(MJCardSprite* sprite) {
    startFrame();
    Point at = middleOf(sprite);
    ASSERT_TRUE(sprite->onTouchBegan(at));
    sprite->onTouchEnd(at);
  }

  // Presses the tile, moves the finger up by `rise` in steps and releases.
  void drag(MJCardSprite* sprite, float rise) {
    Point at = middleOf(sprite);
    ASSERT_TRUE(sprite->onTouchBegan(at));
    for (float y = 5; y <= rise; y += 5) {
      startFrame();
      // Moves go to the control selected last and not to the pressed sprite, because a slide along
      // the row can pass the touch to a neighbour.
      VControl::getLastSelectControl()->onTouchMove(at + Point{0, y});
    }
    startFrame();
    VControl::getLastSelectControl()->onTouchEnd(at + Point{0, rise});
  }

  static Sent discardOf(unsigned char t) { return Sent{Packets::CSOutCard::kId, {t}}; }
};

TEST_F(GamePlayerTouchTest, ASecondTapDiscardsAndTheTileLeavesOnlyWithTheServersDiscard) {
  MJCardSprite* five = tile(4);
  tap(five);
  EXPECT_TRUE(five->isChecked());
  EXPECT_TRUE(nothingSent()) << "the first tap only raises the tile";

  // The tile is already raised, so this tap is the one that sends. The hand keeps its 14 tiles
  // until outCards() below.
  tap(five);
  EXPECT_EQ(flushAndReceive(1), std::vector<Sent>{discardOf(5)}) << "on the socket in the frame of the release";
  EXPECT_EQ(me->handCount(), 14) << "the hand waits for the server";
  EXPECT_EQ(me->m_vecCards.size(), 14U);

  unsigned char out[1] = {5};
  me->outCards(out, 1, CARDTYPE{}, 0);
  EXPECT_EQ(me->handCount(), 13);
  EXPECT_EQ(me->discardCount(), 1);
}

TEST_F(GamePlayerTouchTest, TappingAnotherTileMovesTheRaiseWithoutSending) {
  tap(tile(2));
  tap(tile(6));
  EXPECT_FALSE(tile(2)->isChecked());
  EXPECT_TRUE(tile(6)->isChecked());
  EXPECT_TRUE(nothingSent());
}

TEST_F(GamePlayerTouchTest, ADragUpPastTheLineDiscardsAtOnce) {
  MJCardSprite* east = tile(10);
  Point at = middleOf(east);
  ASSERT_TRUE(east->onTouchBegan(at));
  // The moves are written out instead of using drag(), because the grey copy has to be examined
  // between the last move and the release.
  for (float y = 5; y <= 45; y += 5) {
    VControl::getLastSelectControl()->onTouchMove(at + Point{0, y});
  }
  startFrame();
  ASSERT_TRUE(table::marks().dragCopy) << "a grey copy stays at the lifted tile's place";
  EXPECT_EQ(table::marks().dragCopy->getColor(), (platform::Color3B{125, 125, 125}));
  VControl::getLastSelectControl()->onTouchEnd(at + Point{0, 45});
  EXPECT_FALSE(table::marks().dragCopy);
  EXPECT_EQ(flushAndReceive(1), std::vector<Sent>{discardOf(21)});
}

TEST_F(GamePlayerTouchTest, ShortDragsAndTurnsOfOthersSendNothing) {
  drag(tile(3), 10);
  EXPECT_TRUE(nothingSent()) << "a drag below the line puts the tile back";
  // Put back means the raised place, a quarter of a tile above the resting position, and not the
  // row itself.
  Point raised = tile(3)->getOrignPos() + Point{0, seattest::kTileHeight / 4};
  EXPECT_EQ(tile(3)->getPosition(), raised);

  table::marks().currentPlayer = nullptr;
  tap(tile(0));
  tap(tile(0));
  drag(tile(1), 45);
  EXPECT_TRUE(nothingSent()) << "not my turn";
  EXPECT_FALSE(tile(1)->isChecked()) << "a drag when it is not my turn lowers the tiles";
}

TEST_F(GamePlayerTouchTest, SlidingAlongTheRowRaisesTheTileUnderTheFinger) {
  MJCardSprite* first = tile(0);
  Point at = middleOf(first);
  ASSERT_TRUE(first->onTouchBegan(at));
  // One pitch to the right and 2 up stays below the discard line, so the raise passes from tile 0
  // to tile 1.
  VControl::getLastSelectControl()->onTouchMove(at + Point{seattest::kTilePitch, 2});
  EXPECT_FALSE(first->isChecked());
  EXPECT_TRUE(tile(1)->isChecked());
  VControl::getLastSelectControl()->onTouchEnd(at + Point{seattest::kTilePitch, 2});
  EXPECT_TRUE(nothingSent()) << "a slide raises, it does not discard";
}

TEST_F(GamePlayerTouchTest, GreyedTilesAndOtherSeatsIgnoreTouches) {
  tile(5)->setHighLight(true);
  // tap() asserts that onTouchBegan() accepts the touch, so a greyed tile still takes it and
  // merely refuses to rise. The same holds for the other seat's tile below.
  tap(tile(5));
  EXPECT_FALSE(tile(5)->isChecked());

  platform::Ref<GamePlayer> other = platform::Ref<GamePlayer>::adopt(GamePlayer::create(nullptr));
  other->m_nSeatIndex = 1;
  other->gameStart();
  other->m_bCardsKnown = true;
  ASSERT_TRUE(other->getCard(9, 0));
  other->makeCardSprites();
  auto* theirs = static_cast<MJCardSprite*>(other->m_vecCards[0].get());
  tap(theirs);
  tap(theirs);
  EXPECT_FALSE(theirs->isChecked());
  EXPECT_TRUE(nothingSent());
}

TEST_F(GamePlayerTouchTest, ARaisedTileAnswersAtItsOldPlaceToo) {
  MJCardSprite* seven = tile(6);
  tap(seven);
  // Two units above the resting bottom edge lies in the strip the raised tile has moved out of.
  Point below = seven->getOrignPos() + Point{seattest::kTileWidth / 2, 2};
  EXPECT_TRUE(seven->onTouchBegan(below));
  seven->onTouchEnd(below);
  EXPECT_TRUE(seven->isChecked());
  EXPECT_TRUE(nothingSent()) << "a release below the raised tile only puts it back";
}

// Centre on the raised tile is a second tap: it discards, and what a tap
// may not do it may not do either.
TEST_F(GamePlayerTouchTest, TheDPadDiscardIsASecondTap) {
  const bool navigate = VControl::AllowNavigate;
  VControl::AllowNavigate = true;
  tile(5)->setHighLight(true);
  me->raiseLastTile();
  startFrame();
  EXPECT_EQ(me->navigateHand(VKEY_CENTER), GamePlayer::HandKey::Used);
  EXPECT_EQ(flushAndReceive(1), std::vector<Sent>{discardOf(25)});

  // The hand is still whole, since no server discard came, and the raise stands on tile 13. Eight
  // steps left lead to tile 5, so greyed tiles can be reached by key.
  for (int i = 0; i < 8; ++i) {
    me->navigateHand(VKEY_LEFT);
  }
  ASSERT_TRUE(tile(5)->isChecked());
  startFrame();
  me->navigateHand(VKEY_CENTER);
  EXPECT_TRUE(nothingSent()) << "a tile that cannot be chosen is not discarded";

  table::setGameType(table::kGameTwoPlayer);
  world->bar = platform::Ref<WCPGBar>(WCPGBar::create());
  world->bar->showQuestEatBar(WCPGBar::kTag2Win);
  ASSERT_TRUE(world->bar->isHuChoosing());
  // Tile 5 is no longer grey and the last tile is raised, so the offered win is what holds the
  // discard back. The refused key press also lowers the tile.
  tile(5)->setHighLight(false);
  me->raiseLastTile();
  startFrame();
  me->navigateHand(VKEY_CENTER);
  EXPECT_TRUE(nothingSent()) << "with a win on offer the discard waits";
  EXPECT_FALSE(tile(13)->isChecked());
  table::setGameType(table::kGameFourSeat);
  VControl::AllowNavigate = navigate;
}

}  // namespace
