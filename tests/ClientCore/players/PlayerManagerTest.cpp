/*
 * Takes the player manager through arrivals, departures and table changes, and checks who counts
 * as myself, which view seat each player gets and what the table scene shows. The fixture empties
 * the manager before each test, so the first record given to newPlayer becomes myself; it has to
 * come first because the others are seated relative to it. Server seats count from 1, with 0 for a
 * watcher, while view seats count from 0, with -1 for none. The table scene is a singleton, so its
 * counters are compared with a value taken earlier in the test.
 */
#include "ClientCore/players/PlayerManager.h"

#include "ClientCore/net/DispatchMyself.h"
#include "ClientCore/players/PlayerTestSupport.h"
#include "GAME/table/SceneGame.h"

namespace {

using apptest::PlayerTest;
using apptest::userRecord;

class PlayerManagerTest : public PlayerTest {};

TEST_F(PlayerManagerTest, FirstPlayerIsMyselfAndDispatchSeesIt) {
  EXPECT_EQ(myselfForDispatch(), nullptr);
  CLIENTUSER me = userRecord(1, "me", 0);
  Player* myself = manager->newPlayer(&me);
  ASSERT_NE(myself, nullptr);
  EXPECT_EQ(manager->Myself(), myself);
  EXPECT_EQ(myselfForDispatch(), myself);
  CLIENTUSER other = userRecord(2, "other", 0);
  Player* second = manager->newPlayer(&other);
  EXPECT_EQ(manager->Myself(), myself);
  // Myself gone: the next new player is myself again.
  manager->delPlayer(myself);
  // second is still in the manager at this point but is not promoted: myself stays null until a
  // new player arrives.
  EXPECT_EQ(manager->Myself(), nullptr);
  CLIENTUSER again = userRecord(3, "again", 0);
  Player* third = manager->newPlayer(&again);
  EXPECT_EQ(manager->Myself(), third);
  EXPECT_EQ(manager->getPlayer(2), second);
  EXPECT_EQ(manager->getPlayer("again"), third);
  EXPECT_EQ(manager->getPlayerByAccount("acc2"), second);
  EXPECT_EQ(manager->getPlayer(99), nullptr);
  // The cast picks the lookup by name, which must answer a null name with null.
  EXPECT_EQ(manager->getPlayer(static_cast<const char*>(nullptr)), nullptr);
}

// The expected seats follow (theirs - mine + 4) % 4. From my server seat 2, seat 1 gives 3, seat 4
// gives 2 and my own gives 0.
TEST_F(PlayerManagerTest, SeatsTurnAroundMyOwnSeat) {
  CLIENTUSER me = userRecord(1, "me", 2);
  Player* myself = manager->newPlayer(&me);
  CLIENTUSER one = userRecord(2, "one", 1);
  CLIENTUSER four = userRecord(4, "four", 4);
  Player* atOne = manager->newPlayer(&one);
  Player* atFour = manager->newPlayer(&four);
  EXPECT_EQ(atOne->m_nSeatIndex, 3);
  EXPECT_EQ(myself->m_nSeatIndex, 0);
  EXPECT_EQ(atFour->m_nSeatIndex, 2);
  EXPECT_EQ(manager->seat(3), atOne);
  EXPECT_EQ(manager->seat(2), atFour);
}

TEST_F(PlayerManagerTest, WatchingStartsTheViewAtSeatOne) {
  CLIENTUSER me = userRecord(1, "me", 0);
  Player* myself = manager->newPlayer(&me);
  EXPECT_EQ(myself->m_nSeatIndex, -1);
  CLIENTUSER one = userRecord(2, "one", 1);
  CLIENTUSER three = userRecord(3, "three", 3);
  EXPECT_EQ(manager->newPlayer(&one)->m_nSeatIndex, 0);
  EXPECT_EQ(manager->newPlayer(&three)->m_nSeatIndex, 2);
}

TEST_F(PlayerManagerTest, SeatsOutsideTheViewAreStoredAsNone) {
  struct Case {
    unsigned char mySeat;
    unsigned char theirSeat;
  };
  // Wrapping alone would put these on real view seats: server seat 9 seen from seat 1 is 8 places
  // on, and 8 % 4 is 0, my own place. The range has to be checked before the wrap.
  const Case cases[] = {{0, 5}, {0, 255}, {2, 200}, {1, 9}};
  for (const Case& c : cases) {
    // SetUp runs once for the whole test, so each case empties the manager itself. Otherwise the
    // first case's myself would stay and mySeat of the later cases would have no effect.
    emptyManager();
    CLIENTUSER me = userRecord(1, "me", c.mySeat);
    manager->newPlayer(&me);
    CLIENTUSER other = userRecord(2, "other", c.theirSeat);
    Player* player = manager->newPlayer(&other);
    EXPECT_EQ(player->m_nSeatIndex, -1) << int(c.mySeat) << " sees " << int(c.theirSeat);
    for (int seat = 0; seat < PlayerManager::kSeats; ++seat) {
      EXPECT_NE(manager->seat(seat), player);
    }
    manager->delPlayer(player);  // must not touch a seat it never had
  }
}

TEST_F(PlayerManagerTest, ATakenSeatIsReplaced) {
  CLIENTUSER me = userRecord(1, "me", 1);
  manager->newPlayer(&me);
  CLIENTUSER first = userRecord(2, "first", 3);
  CLIENTUSER second = userRecord(3, "second", 3);
  manager->newPlayer(&first);
  Player* later = manager->newPlayer(&second);
  // Server seat 3 seen from seat 1 is view seat 2 for both players. Only the seat is checked, not
  // whether the earlier player is still listed.
  EXPECT_EQ(manager->seat(2), later);
}

TEST_F(PlayerManagerTest, ClearingKeepsOnlyMyself) {
  CLIENTUSER me = userRecord(1, "me", 1);
  Player* myself = manager->newPlayer(&me);
  CLIENTUSER other = userRecord(2, "other", 2);
  manager->newPlayer(&other);
  manager->clearOtherPlayer();
  ASSERT_EQ(manager->players().size(), 1u);
  EXPECT_EQ(manager->seat(0), myself);
  EXPECT_EQ(manager->seat(1), nullptr);
}

TEST_F(PlayerManagerTest, LeavingTableOfAnUnknownIdOnlyLogs) {
  CLIENTUSER me = userRecord(1, "me", 1);
  manager->newPlayer(&me);
  // No player has id 77, so the list must stay as it is.
  manager->leaveTable(77);
  EXPECT_EQ(manager->players().size(), 1u);
  CLIENTUSER other = userRecord(2, "other", 2);
  manager->newPlayer(&other);
  manager->leaveTable(2);
  EXPECT_EQ(manager->getPlayer(2), nullptr);
  // The one who left sat on server seat 2, view seat 1 from my seat 1, and the face there must go
  // too.
  EXPECT_FALSE(SceneGame::singleton()->facesShown[1]);
}

TEST_F(PlayerManagerTest, EnteringTheTableSeatsMeAndPressesReady) {
  CLIENTUSER me = userRecord(1, "me", 0);
  manager->newPlayer(&me);
  SceneGame* table = SceneGame::singleton();
  int presses = table->readyPresses;
  CLIENTUSER seated = userRecord(1, "me", 3);
  // The record carries my id, so the manager moves the existing myself from watching to server
  // seat 3 instead of adding a player. An id it does not hold, such as 5 below, adds one.
  manager->enterTable(12, seated);
  EXPECT_EQ(table->m_wTableId, 12);
  EXPECT_EQ(manager->Myself()->m_nSeatIndex, 0);
  EXPECT_EQ(table->seatPlayers[0], manager->Myself());
  // Seated, I am ready at once: the press sends it and hides the button.
  EXPECT_EQ(table->readyPresses, presses + 1);
  EXPECT_FALSE(table->readyButtonVisible);
  CLIENTUSER other = userRecord(5, "other", 4);
  manager->enterTable(12, other);
  Player* arrived = manager->getPlayer(5);
  ASSERT_NE(arrived, nullptr);
  // Server seat 4 seen from my new seat 3 is one place on.
  EXPECT_EQ(arrived->m_nSeatIndex, 1);
  EXPECT_EQ(table->seatPlayers[1], arrived);
}

TEST_F(PlayerManagerTest, ChangingTableKeepsOnlyMeOnMyNewSeat) {
  CLIENTUSER me = userRecord(1, "me", 2);
  Player* myself = manager->newPlayer(&me);
  CLIENTUSER other = userRecord(2, "other", 3);
  manager->newPlayer(&other);
  manager->changeTable(30, 4);
  EXPECT_EQ(SceneGame::singleton()->m_wTableId, 30);
  ASSERT_EQ(manager->players().size(), 1u) << "the old table's players are gone";
  EXPECT_EQ(myself->m_User.m_btSeat, 4);
  EXPECT_EQ(myself->m_nSeatIndex, 0);
  EXPECT_EQ(manager->seat(0), myself);
  // The first argument is a character id. 99 is not mine, so neither the table number nor my seat
  // may follow.
  manager->changeNewTable(99, 40, 1);
  EXPECT_EQ(SceneGame::singleton()->m_wTableId, 30) << "another player's move is not mine";
}

// Watching, seat 0 of the view is server seat 1's: after a seat of my own
// it must not go on holding me, on either road to a watcher's place.
TEST_F(PlayerManagerTest, WatchingAfterASeatGivesUpSeatZero) {
  CLIENTUSER me = userRecord(1, "me", 0);
  Player* myself = manager->newPlayer(&me);
  CLIENTUSER seated = userRecord(1, "me", 3);
  CLIENTUSER watching = userRecord(1, "me", 0);
  manager->enterTable(12, seated);
  ASSERT_EQ(manager->seat(0), myself);
  manager->enterTable(13, watching);
  EXPECT_EQ(myself->m_nSeatIndex, -1);
  EXPECT_EQ(manager->seat(0), nullptr) << "entering to watch";
  EXPECT_FALSE(SceneGame::singleton()->facesShown[0]);
  // Sits me down again so that the second road also starts from a held seat; without this the null
  // check after changeTable(15, 0) would prove nothing.
  manager->changeTable(14, 2);
  ASSERT_EQ(manager->seat(0), myself);
  manager->changeTable(15, 0);
  EXPECT_EQ(myself->m_nSeatIndex, -1);
  EXPECT_EQ(manager->seat(0), nullptr) << "changing to watch";
}

}  // namespace
