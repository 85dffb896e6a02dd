#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientCore/app/SceneManager.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/players/PlayerTestSupport.h"
#include "ClientCore/protocol/LoginMessages.h"
#include "GAME/flow/TableFlow.h"
#include "GAME/messages/EndMessages.h"
#include "GAME/messages/FourSeatMessages.h"
#include "GAME/messages/HandMessages.h"
#include "GAME/messages/SnapshotMessages.h"
#include "GAME/messages/TurnMessages.h"
#include "GAME/rules/Tiles.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/SeatTableHooks.h"
#include "GAME/seat/TableMarks.h"
#include "GAME/seat/WPlayerInfo.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/tablewin/WHandselPool.h"
#include "Lobby/hall/SceneHall.h"
#include "VKControls/base/CardSprite.h"
#include "VKControls/lists/VLabelBMFont.h"

namespace {

using apptest::userRecord;

TEST(TableFlow, ReadyBitsMapToRelativeSeats) {
  struct Case {
    int bit;
    int mySeat;
    int seats;
    int relative;
  };
  // Server seats count from 1; I sit at relative seat 0.
  for (Case c : {Case{0, 3, 4, 2}, Case{2, 3, 4, 0}, Case{3, 3, 4, 1}, Case{0, 1, 4, 0}, Case{1, 2, 2, 0},
                 Case{0, 2, 2, 1}, Case{3, 0, 4, 3}}) {
    EXPECT_EQ(flow::relativeSeatOfMaskBit(c.bit, c.mySeat, c.seats), c.relative)
        << c.bit << " " << c.mySeat << " " << c.seats;
  }
}

class TableFlowTest : public apptest::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    SceneHall::singleton()->m_nGameType = table::kGameFourSeat;
    SceneGame::singleton();
    CLIENTUSER me = userRecord(1, "me", 1);
    player = dynamic_cast<GamePlayer*>(manager->newPlayer(&me));
  }
  // The table scene is current and I sit at its first seat.
  void seatMeAtTheTable() {
    SceneManager::singleton()->changeScene(ScenePlay::singleton());
    player->m_User.m_btSeat = 1;
    player->m_nSeatIndex = 0;
    manager->m_apSeat[0] = player;
  }
  GamePlayer* player = nullptr;
};

TEST_F(TableFlowTest, ASnapshotReplacesTheSeatAndLeavesOutBytesThatAreNoTiles) {
  ASSERT_NE(player, nullptr);
  player->m_bCardsKnown = true;
  std::vector<unsigned char> hand = {5, 41, 1, kFaceDownTile, 200};
  std::vector<unsigned char> discards(30, 7);
  EATCARD melds[5] = {{kEatPung, 9, 9}, {kEatPung, 99, 99}, {kEatChow, 1, 2}, {kEatPung, 3, 3}, {kEatPung, 4, 4}};
  flow::SnapshotTiles tiles{hand.data(), static_cast<int>(hand.size()), melds, 5, discards.data(), 30};
  flow::applySnapshot(player, tiles);
  EXPECT_EQ(std::vector<int>(player->concealed(), player->concealed() + player->handCount()),
            (std::vector<int>{1, 5, kFaceDownTile}));
  EXPECT_EQ(player->meldCount(), 3) << "four melds at most, the one of tile 99 left out";
  EXPECT_EQ(player->discardCount(), 30) << "a long run of discards is kept";
  // A second snapshot replaces the discards rather than adding to them.
  std::vector<unsigned char> fewer = {3, 4};
  flow::applySnapshot(player, {hand.data(), 0, melds, 0, fewer.data(), 2});
  EXPECT_EQ(player->discardCount(), 2);
  EXPECT_EQ(player->handCount(), 0);
}

TEST_F(TableFlowTest, AThirdBirdOfASeatIsLeftOut) {
  player->m_nSeatIndex = 0;
  player->m_nBirdCount = 2;
  Packets::SCBirdCard bird;
  bird.m_nChrId = player->m_User.m_nChrId;
  bird.m_btCard = 5;
  EXPECT_EQ(bird.Execute(nullptr), EXECUTE_DONE);
  EXPECT_EQ(player->m_nBirdCount, 2);
  player->m_nBirdCount = 1;
  EXPECT_EQ(bird.Execute(nullptr), EXECUTE_DONE);
  EXPECT_EQ(player->m_nBirdCount, 2);
}

TEST_F(TableFlowTest, ACharmChangeRefreshesTheOpenPopUpWithoutClosingIt) {
  ScenePlay* table = ScenePlay::singleton();
  ASSERT_NE(table, nullptr);
  SceneManager::singleton()->changeScene(table);
  WPlayerInfo* info = table->playerInfo();
  ASSERT_NE(info, nullptr);
  info->showPlayer(player, {100, 100});
  ASSERT_TRUE(info->isVisible());
  Packets::SCCharmChanged charm;
  charm.m_nChrId = player->m_User.m_nChrId;
  charm.m_nCharm = 77;
  EXPECT_EQ(charm.Execute(nullptr), EXECUTE_DONE);
  EXPECT_EQ(player->m_User.m_nCharm, 77);
  EXPECT_TRUE(info->isVisible());
  EXPECT_EQ(info->getShownPlayer(), player);
}

// The four-seat snapshot is applied once: each tile drawn on the table is in
// its seat's lists, none is left behind by a first, discarded rebuild.
TEST_F(TableFlowTest, AFourSeatReconnectionDrawsEachTileOnce) {
  ScenePlay* table = ScenePlay::singleton();
  ASSERT_NE(table, nullptr);
  seatMeAtTheTable();
  platform::Node* back = table::backWindow();
  ASSERT_NE(back, nullptr);
  auto tilesOnTable = [back] {
    int count = 0;
    for (const auto& child : back->getChildren()) {
      auto* tile = dynamic_cast<CardSprite*>(child.get());
      count += tile != nullptr && !tile->isDead() ? 1 : 0;
    }
    return count;
  };
  const int before = tilesOnTable();
  Packets::SCReconnect snapshot;
  snapshot.m_bFourSeat = true;
  snapshot.m_btTableState = TABLE_PLAYING;
  snapshot.m_nCurChrId = player->m_User.m_nChrId;
  ReconnectSeat& mine = snapshot.m_aSeats[0];
  mine.chrId = player->m_User.m_nChrId;
  mine.faceUp = 1;
  mine.tiles.handCount = 3;
  mine.tiles.hand[0] = 1;
  mine.tiles.hand[1] = 2;
  mine.tiles.hand[2] = 3;
  mine.tiles.discardCount = 2;
  mine.tiles.discards[0] = 4;
  mine.tiles.discards[1] = 5;
  snapshot.m_nBankerChrId = player->m_User.m_nChrId;
  mine.tiles.meldCount = 2;
  mine.tiles.melds[0] = {kEatPung, 99, 99};
  mine.tiles.melds[1] = {kEatPung, 9, 9};
  table->m_nBankerId = -1;
  EXPECT_EQ(snapshot.Execute(nullptr), EXECUTE_DONE);
  EXPECT_EQ(table->m_nBankerId, player->m_User.m_nChrId) << "the ting panel's fan counts the banker";
  ASSERT_EQ(player->meldCount(), 1) << "a meld of a byte that is no tile is left out";
  EXPECT_EQ(player->melds()[0].m_btFirst, 9);
  EXPECT_EQ(player->discardCount(), 2);
  EXPECT_EQ(player->m_vecCards2.size(), 2U);
  const int drawn = tilesOnTable() - before;
  const int owned =
      static_cast<int>(player->m_vecCards.size() + player->m_vecCPGCards.size() + player->m_vecCards2.size());
  EXPECT_EQ(drawn, owned) << "no tile of a first rebuild is left drawn";
}

// Only a hand in play has been dealt: a snapshot sent before the deal leaves
// the deal to come, and one in play ends a deal that the cut broke off. The
// pool keeps the snapshot's amount to announce its next million by.
TEST_F(TableFlowTest, AFourSeatReconnectionCountsAsDealtOnlyWhilePlaying) {
  ScenePlay* table = ScenePlay::singleton();
  ASSERT_NE(table, nullptr);
  seatMeAtTheTable();
  struct Case {
    TABLESTATE state;
    bool dealt;
  };
  for (Case c : {Case{TABLE_STARTED, false}, Case{TABLE_IDLE, false}, Case{TABLE_PLAYING, true}}) {
    table->showDeal();
    table->setDealDone(!c.dealt);
    Packets::SCReconnect snapshot;
    snapshot.m_bFourSeat = true;
    snapshot.m_btTableState = static_cast<unsigned char>(c.state);
    snapshot.m_aSeats[0].chrId = player->m_User.m_nChrId;
    snapshot.m_nPoolAmount = 123456 + c.state;
    EXPECT_EQ(snapshot.Execute(nullptr), EXECUTE_DONE);
    EXPECT_EQ(table->dealDone(), c.dealt) << "state " << c.state;
    ASSERT_NE(table->handselPool(), nullptr);
    EXPECT_EQ(table->handselPool()->currentValue(), 123456 + c.state) << "the pool keeps the snapshot's amount";
    if (c.dealt) {
      EXPECT_EQ(table->dealStep(), 0) << "the broken-off deal is over";
    }
  }
}

// The dice come through the seat player: the thrower's dice board and the
// stake chooser close, and it counts as the last to act.
TEST_F(TableFlowTest, ThrownDiceAreShownByTheThrowersSeat) {
  player->m_User.m_btSeat = 1;
  player->m_nSeatIndex = 0;
  manager->m_apSeat[0] = player;
  table::marks().lastDiscarder = nullptr;
  Packets::SCCallPoint dice;
  dice.m_nChrId = player->m_User.m_nChrId;
  dice.m_btDice = 0x35;
  EXPECT_EQ(dice.Execute(nullptr), EXECUTE_DONE);
  EXPECT_EQ(table::marks().lastDiscarder.get(), player);
}

// The pop-up holds its player weakly: a player who leaves and is gone reads
// as none, and a charm change for another player finds nothing to refresh.
TEST_F(TableFlowTest, APlayerWhoLeavesIsNoLongerInTheOpenPopUp) {
  ScenePlay* table = ScenePlay::singleton();
  ASSERT_NE(table, nullptr);
  SceneManager::singleton()->changeScene(table);
  CLIENTUSER user = userRecord(9, "guest", 2);
  auto* guest = dynamic_cast<GamePlayer*>(manager->newPlayer(&user));
  ASSERT_NE(guest, nullptr);
  WPlayerInfo* info = table->playerInfo();
  info->showPlayer(guest, {100, 100});
  ASSERT_EQ(info->getShownPlayer(), guest);
  manager->leaveTable(9);
  EXPECT_EQ(info->getShownPlayer(), nullptr);
  Packets::SCCharmChanged charm;
  charm.m_nChrId = player->m_User.m_nChrId;
  charm.m_nCharm = 5;
  EXPECT_EQ(charm.Execute(nullptr), EXECUTE_DONE);
  info->setVisible(false);
}

// A discard the seat refuses (a byte that is no tile) leaves the table's
// last discard as it was: the claim bar compares against that tile.
TEST_F(TableFlowTest, ARefusedDiscardIsNotTheLastDiscard) {
  player->m_User.m_btSeat = 1;
  player->m_nSeatIndex = 0;
  manager->m_apSeat[0] = player;
  table::marks().lastDiscarder = nullptr;
  table::marks().lastTile = 5;
  Packets::SCOutCard discard;
  discard.m_nChrId = player->m_User.m_nChrId;
  discard.m_btCard = 99;
  EXPECT_EQ(discard.Execute(nullptr), EXECUTE_DONE);
  EXPECT_EQ(table::marks().lastTile, 5);
  EXPECT_EQ(table::marks().lastDiscarder.get(), nullptr);
}

// A spectator's four-seat table keeps each seat's start hands, and a hand
// shown at the end leaves the seat's discards (and the table's last
// discard) where they lie.
TEST_F(TableFlowTest, SnapshotsAndShownHandsKeepWhatTheyDoNotCarry) {
  ScenePlay* table = ScenePlay::singleton();
  ASSERT_NE(table, nullptr);
  SceneManager::singleton()->changeScene(table);
  player->m_User.m_btSeat = 1;
  player->m_nSeatIndex = 0;
  manager->m_apSeat[0] = player;
  Packets::SCLookonData watched;
  watched.m_btTableState = TABLE_PLAYING;
  LookonSeat& seat = watched.m_aSeats[0];
  seat.chrId = player->m_User.m_nChrId;
  seat.startHuFlags = 4;
  seat.faceUp = 1;
  seat.tiles.handCount = 2;
  seat.tiles.hand[0] = 1;
  seat.tiles.hand[1] = 2;
  seat.tiles.discardCount = 1;
  seat.tiles.discards[0] = 7;
  EXPECT_EQ(watched.Execute(nullptr), EXECUTE_DONE);
  EXPECT_EQ(player->m_btStartHu, 4);
  ASSERT_EQ(player->m_vecCards2.size(), 1U);

  CardSprite* lying = player->m_vecCards2[0].get();
  table::marks().lastDiscard = lying;
  Packets::SCShowCards shown;
  shown.m_nChrId = player->m_User.m_nChrId;
  shown.m_btCardCount = 3;
  shown.m_abtCards[0] = 3;
  shown.m_abtCards[1] = 4;
  shown.m_abtCards[2] = 5;
  EXPECT_EQ(shown.Execute(nullptr), EXECUTE_DONE);
  EXPECT_EQ(player->handCount(), 3);
  ASSERT_EQ(player->m_vecCards2.size(), 1U);
  EXPECT_EQ(player->m_vecCards2[0].get(), lying) << "the discard's sprite stays";
  EXPECT_EQ(table::marks().lastDiscard.get(), lying);
}

// The pool's amount message keeps the value as well as its text, so that the
// pool announces each million it grows by; an amount past eight digits is cut.
TEST_F(TableFlowTest, ThePoolAmountIsKeptAndAnnouncedByTheMillion) {
  ScenePlay* table = ScenePlay::singleton();
  ASSERT_NE(table, nullptr);
  WHandselPool* pool = table->handselPool();
  ASSERT_NE(pool, nullptr);
  pool->setCurrentValue(0);
  struct Case {
    int amount;
    const char* shown;
    const char* announced;
  };
  for (Case c : {Case{900000, "900000", ""}, Case{1500000, "1500000", "150"}, Case{2000000, "2000000", ""},
                 Case{123456789, "99999999", "9999"}}) {
    pool->announcementLabel()->setCaption("");
    Packets::SCJCData data;
    data.m_nAmount = c.amount;
    EXPECT_EQ(data.Execute(nullptr), EXECUTE_DONE);
    EXPECT_EQ(pool->amountLabel()->getCaption(), c.shown) << c.amount;
    EXPECT_EQ(pool->announcementLabel()->getCaption(), c.announced) << c.amount;
  }
  EXPECT_EQ(pool->currentValue(), ScenePlay::kMaxPoolAmount);
}

}  // namespace
