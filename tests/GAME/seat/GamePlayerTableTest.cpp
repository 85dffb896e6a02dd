/*
 * Puts two seats, me with id 1 and other with id 2, around a recording table and checks what their
 * methods leave behind on it. Calls go to a GamePlayer; results are read back from world, from the
 * shared table::marks() and from the seat's own sprite lists. Both players are put in
 * PlayerManager's list, because the reconnection snapshot names seats by player id. Game type,
 * table state and room rate are shared, so a test sets them before the call that depends on them.
 */
#include <gtest/gtest.h>

#include "AppFrame/config/UIConfig.h"
#include "GAME/messages/SnapshotMessages.h"
#include "GAME/support/SeatTestTable.h"
#include "GAME/widgets/VDiceSprite.h"
#include "GAME/widgets/VTimer.h"
#include "Lobby/room/SceneRoom.h"
#include "Platform/audio/AudioEngine.h"
#include "Platform/core/Random.h"

using platform::Ref;

namespace {

// The seat's part of the table: timers, dice, piao, wins, leaving and the
// reconnection snapshot.
class GamePlayerTableTest : public seattest::SeatTable {
 protected:
  void SetUp() override {
    SeatTable::SetUp();
    world->timer = Ref<VTimer>(VTimer::create());
    world->faceIcons.clear();
    other = addPlayer(2, 1);
    me->m_User.m_nChrId = 1;
    PlayerManager::Singleton()->m_vecPlayers.emplace_back(me.get());
  }
  // The manager's list is emptied before other is released, so it keeps no entry for a player that
  // is gone. The game type goes back because two tests switch it.
  void TearDown() override {
    PlayerManager::Singleton()->m_vecPlayers.clear();
    other = nullptr;
    table::setGameType(table::kGameFourSeat);
    SeatTable::TearDown();
  }

  static Ref<GamePlayer> addPlayer(int id, int seat) {
    CLIENTUSER user = {};
    user.m_nChrId = id;
    Ref<GamePlayer> player = Ref<GamePlayer>::adopt(GamePlayer::create(&user));
    player->m_nSeatIndex = seat;
    player->gameStart();
    // Known to the manager without being seated by it: the test gives the seats.
    PlayerManager::Singleton()->m_vecPlayers.emplace_back(player.get());
    return player;
  }

  // The seconds the timer shows, as it draws them.
  std::string timerText() {
    VTimer* timer = world->timer.get();
    // The caption is brought up to date by drawing, so visit() has to come before it is read.
    timer->visit();
    return timer->getLabel()->getCaption();
  }

  Ref<GamePlayer> other;
};

TEST_F(GamePlayerTableTest, TheTurnTimerFollowsTheTableStateAndGameType) {
  VTimer* timer = world->timer.get();
  setTableState(table::kTableIdle);
  timer->setVisible(false);
  other->turnOutCard(0);
  EXPECT_FALSE(timer->isVisible()) << "no timer while the table waits";

  setTableState(table::kTablePlaying);
  other->turnOutCard(0);
  EXPECT_TRUE(timer->isVisible());
  EXPECT_EQ(timer->getDir(), 1);
  EXPECT_EQ(timerText(), "15");

  // Seat 1 is direction 1 with four seats and direction 2 with two. The time drops from 15 to 8
  // seconds, shown with a leading zero.
  table::setGameType(table::kGameTwoPlayer);
  other->turnOutCard(0);
  EXPECT_EQ(timer->getDir(), 2) << "the two-player opponent sits opposite";
  EXPECT_EQ(timerText(), "08");

  // The two-player type is still set here, so the change from 08 to 05 comes from the dice state
  // alone.
  setTableState(table::kTableDice);
  other->turnOutCard(0);
  EXPECT_EQ(timerText(), "05");
}

TEST_F(GamePlayerTableTest, TheDiceThrowerDiscardsFirst) {
  other->showCallPoint(0x35);
  EXPECT_EQ(table::marks().lastDiscarder.get(), other.get());
  EXPECT_EQ(world->diceBoardHides, 1);
  bool diced = false;
  for (const auto& child : window->getChildren()) {
    diced = diced || dynamic_cast<VDiceSprite*>(child.get()) != nullptr;
  }
  EXPECT_TRUE(diced);
}

TEST_F(GamePlayerTableTest, PiaoStakesShowTheirAmountInTheRoomsRate) {
  SceneRoom::singleton()->m_nRate = 50;
  other->showPiao(2);
  // The label is the stake times the room's rate: 2 * 50 = 100.
  EXPECT_EQ(world->piaoTexts[1], "100");
  other->showPiao(0);
  EXPECT_EQ(world->piaoTexts[1], "") << "no stake hides the piao label";
  // The room is a singleton and TearDown leaves the rate alone, so the test puts it back.
  SceneRoom::singleton()->m_nRate = 0;
}

TEST_F(GamePlayerTableTest, APlayerWhoLeavesIsNoLongerMarkedOnTheTable) {
  TableMarks& marks = table::marks();
  marks.currentPlayer = other.get();
  marks.lastDiscarder = other.get();
  marks.popupPlayer = other.get();
  other->leaveTable();
  EXPECT_FALSE(marks.currentPlayer);
  EXPECT_FALSE(marks.lastDiscarder);
  EXPECT_FALSE(marks.popupPlayer);
}

TEST_F(GamePlayerTableTest, EndingEveryTimedSpriteLeavesTheSeatsSound) {
  dealMine({1, 2, 3, 4});
  unsigned char out[1] = {3};
  me->outCards(out, 1, CARDTYPE{}, 0);
  // Timed sprites end here, before the row is rebuilt. The seat's own lists must survive that: 4
  // dealt tiles less the discarded 3 leave 3 in hand and 1 discard.
  VSpriteEngine::singleton()->deadAll();
  me->makeCardSprites();
  me->turnOutCard(0);
  EXPECT_EQ(me->m_vecCards.size(), 3U);
  EXPECT_EQ(me->m_vecCards2.size(), 1U);
}

TEST_F(GamePlayerTableTest, AWinMarksTheDiscarderOnlyWhenItIsStillSeated) {
  EATCARD groups[] = {{kEatPung, 2, 2}, {kEatPair, 7, 7}};
  // other still exists but has no seat, so a discarder that is not null does not prove there is a
  // face to mark.
  other->m_nSeatIndex = GamePlayer::kNoSeat;
  me->callHu(other.get(), 1, 0, nullptr, 2, groups);
  EXPECT_TRUE(world->faceIcons.empty()) << "a discarder who left has no face";
  me->callHu(nullptr, 0, 0, nullptr, 2, groups);
  EXPECT_EQ(world->animations, (std::vector<int>{4, 4}));

  other->m_nSeatIndex = 1;
  me->callHu(other.get(), 1, 0, nullptr, 2, groups);
  ASSERT_EQ(world->faceIcons.size(), 1U);
  EXPECT_EQ(world->faceIcons[0], (std::pair<int, std::string>{1, "pao.png"}));
}

TEST_F(GamePlayerTableTest, ADiscardIsSpokenBySuitAndPoint) {
  UIConfig::playEffect = true;
  me->m_sSoundPath = "sound/0/girl/";
  dealMine({3, 13, 23, 25});
  // Taking the sounds empties the list, so a sound from the deal cannot pass for the discard's.
  platform::AudioEngine::shared().takePlayedSounds();
  unsigned char out[1] = {13};
  me->outCards(out, 1, CARDTYPE{}, 0);
  std::vector<std::string> played = platform::AudioEngine::shared().takePlayedSounds();
  bool spoken = false;
  for (const std::string& file : played) {
    // Tiles 3, 13 and 23 share point 3, so the folder has to tell the suit: 13 gives tiao/3. Part
    // of the path is compared, which leaves the rest of the file name free.
    spoken = spoken || file.find("sound/0/girl/tiao/3") != std::string::npos;
  }
  EXPECT_TRUE(spoken);

  table::setGameType(table::kGameTwoPlayer);
  out[0] = 25;
  me->outCards(out, 1, CARDTYPE{}, 0);
  played = platform::AudioEngine::shared().takePlayedSounds();
  spoken = false;
  for (const std::string& file : played) {
    spoken = spoken || file.find("sound/0/girl/feng/5_pt") != std::string::npos;
  }
  EXPECT_TRUE(spoken) << "the two-player game names honours";
}

TEST_F(GamePlayerTableTest, AReconnectionRebuildsEachSeatAndTheTableHead) {
  Packets::SCReconnect snapshot;
  snapshot.m_bFourSeat = true;
  snapshot.m_btTableState = table::kTablePlaying;
  snapshot.m_nCurChrId = 2;
  snapshot.m_nLastOutChrId = 2;
  snapshot.m_nBankerChrId = 1;
  snapshot.m_btLastOutCard = 9;
  snapshot.m_btRemainCards = 40;
  ReconnectSeat& mine = snapshot.m_aSeats[0];
  mine.chrId = 1;
  mine.faceUp = 1;
  // One pung and five hand bytes, of which 99 is dropped: the hand ends up as 11, 12, 13 and 14,
  // while the pung gives three meld sprites.
  mine.tiles.meldCount = 1;
  mine.tiles.melds[0] = {kEatPung, 5, 5};
  mine.tiles.handCount = 5;
  for (int i = 0; i < 4; ++i) {
    mine.tiles.hand[i] = static_cast<unsigned char>(11 + i);
  }
  mine.tiles.hand[4] = 99;  // no tile: skipped
  ReconnectSeat& theirs = snapshot.m_aSeats[1];
  theirs.chrId = 2;
  theirs.piao = 1;
  theirs.tiles.handCount = 7;
  theirs.tiles.discardCount = 2;
  theirs.tiles.discards[0] = 4;
  theirs.tiles.discards[1] = 9;
  snapshot.m_aSeats[2].chrId = 77;  // nobody we know: skipped

  me->reconnect(&snapshot);
  EXPECT_EQ(me->meldCount(), 1);
  EXPECT_EQ(me->handCount(), 4);
  EXPECT_EQ(me->m_vecCards.size(), 4U);
  EXPECT_EQ(me->m_vecCPGCards.size(), 3U);
  EXPECT_EQ(other->discardCount(), 2);
  ASSERT_EQ(other->m_vecCards2.size(), 2U);
  // The last discard, 9, is the second in other's row, so the mark must point at index 1.
  EXPECT_EQ(table::marks().lastDiscard.get(), other->m_vecCards2[1].get());
  EXPECT_EQ(table::marks().currentPlayer.get(), other.get());
  EXPECT_EQ(table::marks().lastTile, 9);
  EXPECT_EQ(world->bankerDirection, 0);
  EXPECT_EQ(world->remaining, 40);
  EXPECT_TRUE(world->controlPanelEnabled);
  EXPECT_EQ(timerText(), "15");
}

}  // namespace

namespace {

TEST_F(GamePlayerTableTest, AStartHandLaysItsTilesDownForThreeSeconds) {
  dealMine({2, 2, 2, 2, 5, 13});
  unsigned char shown[] = {2, 2, 2, 2};
  me->startHu(1, 4, shown);
  EXPECT_EQ(me->m_btStartHu, GamePlayer::kStartFourOfAKind);
  ASSERT_EQ(me->m_vecCards.size(), 6U);
  int laidDown = 0;
  for (const Ref<CardSprite>& tile : me->m_vecCards) {
    laidDown += static_cast<MJCardSprite*>(tile.get())->getKind() == CARDSPRITETYPE_DOWN ? 1 : 0;
  }
  EXPECT_EQ(laidDown, 4);
  EXPECT_EQ(static_cast<MJCardSprite*>(me->m_vecCards[0].get())->getCard(), 5) << "the rest stand from slot 0";

  advance(3000);
  // advance() moves the test's clock and the engine acts on it in update(), so the tiles need both
  // to stand again.
  VSpriteEngine::singleton()->update();
  for (const Ref<CardSprite>& tile : me->m_vecCards) {
    EXPECT_EQ(static_cast<MJCardSprite*>(tile.get())->getKind(), CARDSPRITETYPE_HAND) << "drawn normally again";
  }
}

}  // namespace
