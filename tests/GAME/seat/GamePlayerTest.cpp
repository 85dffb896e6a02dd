/*
 * Exercises one seat's bookkeeping without sprites or a connection: draws, discards, claims, wins
 * and the ready and start-hand marks. A test fills the hand through getCard(), calls one action
 * and compares the hand, the melds, the discard row and the shared table::marks(). A seat whose
 * tiles are known loses the exact tiles it plays, while a hidden seat just counts down, so both
 * ways are tested apart. Refused actions are checked to leave the counts as they were.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GAME/messages/TableContext.h"
#include "GAME/rules/Tiles.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/TableMarks.h"
#include "GAME/support/RecordingTableSurface.h"
#include "GAME/table/TableGameType.h"
#include "Platform/core/AutoreleasePool.h"

using platform::Ref;

namespace {

class GamePlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    table::setGameType(table::kGameFourSeat);
    // The marks are shared by all tests, so they start empty here. gameStart() then gives the seat
    // a fresh hand.
    table::marks() = TableMarks();
    player = Ref<GamePlayer>::adopt(GamePlayer::create(nullptr));
    player->m_nSeatIndex = 1;
    player->gameStart();
  }

  void TearDown() override {
    player = nullptr;
    platform::AutoreleasePool::current().drain();
  }

  void deal(std::vector<unsigned char> tiles) {
    // This has to follow gameStart(), which clears the flag. With it set, later discards and
    // claims remove tiles by value.
    player->m_bCardsKnown = true;
    for (unsigned char t : tiles) {
      ASSERT_TRUE(player->getCard(t, 0));
    }
  }

  std::vector<int> hand() const {
    return std::vector<int>(player->concealed(), player->concealed() + player->handCount());
  }

  Ref<GamePlayer> player;
  seattest::RecordingTableSurface world;
};

TEST_F(GamePlayerTest, ANewHandClearsTheSeat) {
  deal({1, 2, 3});
  player->m_nEatCount = 2;
  player->m_bHu = true;
  player->setTingFlag(true, true);
  player->gameStart();
  EXPECT_EQ(player->handCount(), 0);
  EXPECT_EQ(player->meldCount(), 0);
  EXPECT_EQ(player->m_btPiao, GamePlayer::kNoPiao);
  EXPECT_TRUE(player->m_bInGame);
  EXPECT_FALSE(player->m_bCardsKnown);
  EXPECT_FALSE(player->m_bHu);
  EXPECT_FALSE(player->m_bTing);
  EXPECT_FALSE(player->m_bDeclaredTing);
}

TEST_F(GamePlayerTest, DirectionFollowsTheGameType) {
  EXPECT_EQ(player->getDir(), 1);
  table::setGameType(table::kGameTwoPlayer);
  EXPECT_EQ(player->getDir(), 2);
}

TEST_F(GamePlayerTest, ADrawOfNoTileOrOntoAFullHandIsRefused) {
  EXPECT_FALSE(player->getCard(41, 0));
  EXPECT_FALSE(player->getCard(0, 0));
  EXPECT_TRUE(player->getCard(kFaceDownTile, 0));
  // The loop starts at 1 because one face-down tile is already in the hand; it fills the hand
  // exactly to the limit.
  for (int i = 1; i < seat::kMaxConcealed; ++i) {
    ASSERT_TRUE(player->getCard(kFaceDownTile, 0));
  }
  EXPECT_FALSE(player->getCard(kFaceDownTile, 0));
  EXPECT_EQ(player->handCount(), seat::kMaxConcealed);
}

TEST_F(GamePlayerTest, AKnownDiscardLeavesTheHandAndMarksTheTable) {
  deal({5, 3, 9, 3, 7, 1, 2, 4, 6, 8, 11, 12, 13, 3});
  unsigned char out[1] = {3};
  player->outCards(out, 1, CARDTYPE{}, 0);
  // Of the three 3s one leaves and two stay, and the tiles come back sorted although they were
  // dealt in mixed order.
  EXPECT_EQ(hand(), (std::vector<int>{1, 2, 3, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13}));
  ASSERT_EQ(player->discardCount(), 1);
  EXPECT_EQ(player->discards()[0], 3);
  EXPECT_EQ(table::marks().lastDiscarder.get(), player.get());
  EXPECT_EQ(table::marks().lastTile, 3);
}

TEST_F(GamePlayerTest, AHiddenDiscardOnlyCountsDown) {
  for (int i = 0; i < 14; ++i) {
    ASSERT_TRUE(player->getCard(kFaceDownTile, 0));
  }
  // 17 was never drawn by value: a hidden hand gives up one unnamed tile, 14 to 13, and the row
  // still records 17.
  unsigned char out[1] = {17};
  player->outCards(out, 1, CARDTYPE{}, 0);
  EXPECT_EQ(player->handCount(), 13);
  EXPECT_EQ(player->discards()[0], 17);
}

TEST_F(GamePlayerTest, LateDiscardsAreKeptAndTheRowIsBounded) {
  // A draw and a discard per round keep the hand from filling up before the row does. The tiles
  // run from 1 to 9 and round again, so discard 24 is 1 + 6 = 7.
  for (int i = 0; i < GamePlayer::kDiscardBytes; ++i) {
    ASSERT_TRUE(player->getCard(kFaceDownTile, 0));
    unsigned char out[1] = {static_cast<unsigned char>(1 + i % 9)};
    player->outCards(out, 1, CARDTYPE{}, 0);
  }
  EXPECT_EQ(player->discardCount(), GamePlayer::kDiscardBytes);
  EXPECT_EQ(player->discards()[24], 1 + 24 % 9) << "a 25th discard is kept";
  ASSERT_TRUE(player->getCard(kFaceDownTile, 0));
  unsigned char out[1] = {5};
  player->outCards(out, 1, CARDTYPE{}, 0);
  EXPECT_EQ(player->discardCount(), GamePlayer::kDiscardBytes);
  EXPECT_EQ(player->handCount(), 1) << "a refused discard leaves the hand alone";

  unsigned char bad[1] = {200};
  // The row is emptied first, so that it is the tile value 200 which is refused and not a full
  // row.
  player->m_nOutCount = 0;
  player->outCards(bad, 1, CARDTYPE{}, 0);
  EXPECT_EQ(player->discardCount(), 0);
}

TEST_F(GamePlayerTest, ALeavingDiscarderClearsFromTheTable) {
  {
    Ref<GamePlayer> other = Ref<GamePlayer>::adopt(GamePlayer::create(nullptr));
    other->gameStart();
    ASSERT_TRUE(other->getCard(kFaceDownTile, 0));
    unsigned char out[1] = {4};
    other->outCards(out, 1, CARDTYPE{}, 0);
    table::marks().currentPlayer = other.get();
    ASSERT_EQ(table::marks().lastDiscarder.get(), other.get());
  }
  // Leaving the scope drops the test's own reference; draining the pool lets go of what it still
  // holds. After that the marks must read null and not point at a dead player.
  platform::AutoreleasePool::current().drain();
  EXPECT_EQ(table::marks().lastDiscarder.get(), nullptr);
  EXPECT_EQ(table::marks().currentPlayer.get(), nullptr);
}

TEST_F(GamePlayerTest, KnownClaimsTakeTheirTilesOut) {
  deal({2, 4, 9, 9, 9, 9, 15, 15, 20, 21, 22});
  unsigned char chow[3] = {2, 3, 4};
  // The hand holds 2 and 4 but no 3: the claimed tile comes from the table, so a chow or a pung
  // takes two tiles. The concealed kong takes all four 9s, although three bytes are passed.
  player->CPG(seat::kClaimChow, chow);
  EXPECT_EQ(hand(), (std::vector<int>{9, 9, 9, 9, 15, 15, 20, 21, 22}));
  unsigned char pung[3] = {15, 15, 15};
  player->CPG(seat::kClaimPung, pung);
  EXPECT_EQ(hand(), (std::vector<int>{9, 9, 9, 9, 20, 21, 22}));
  unsigned char kong[3] = {9, 9, 9};
  player->CPG(seat::kClaimConcealedKong, kong);
  EXPECT_EQ(hand(), (std::vector<int>{20, 21, 22}));
  EXPECT_EQ(player->meldCount(), 3);
}

TEST_F(GamePlayerTest, HiddenClaimsCountDownByTheirKind) {
  for (int i = 0; i < 13; ++i) {
    ASSERT_TRUE(player->getCard(kFaceDownTile, 0));
  }
  unsigned char pung[3] = {6, 6, 6};
  player->CPG(seat::kClaimPung, pung);
  EXPECT_EQ(player->handCount(), 11);
  // The 6s already lie as a pung, so this kong adds one tile to that meld, 11 to 10. The kong of
  // 7s below is new and takes three, 10 to 7.
  player->CPG(seat::kClaimKong, pung);
  EXPECT_EQ(player->handCount(), 10) << "an added kong takes one tile";
  unsigned char kong[3] = {7, 7, 7};
  player->CPG(seat::kClaimKong, kong);
  EXPECT_EQ(player->handCount(), 7);
  // The zero in the middle does not change the count: a concealed kong still takes four tiles, 7
  // to 3.
  unsigned char hidden[3] = {8, 0, 8};
  player->CPG(seat::kClaimConcealedKong, hidden);
  EXPECT_EQ(player->handCount(), 3);
  unsigned char fourth[3] = {10, 10, 10};
  player->CPG(seat::kClaimPung, fourth);
  EXPECT_EQ(player->handCount(), 1);
  unsigned char fifth[3] = {11, 11, 11};
  player->CPG(seat::kClaimPung, fifth);
  EXPECT_EQ(player->meldCount(), seat::kMaxMelds);
  EXPECT_EQ(player->handCount(), 1) << "a fifth meld is refused and takes nothing";
}

TEST_F(GamePlayerTest, AWinLaysTheBreakdownDownWithoutADiscarder) {
  EATCARD melds[5] = {{kEatPung, 1, 1}, {kEatPung, 2, 2}, {kEatPung, 3, 3}, {kEatPung, 4, 4}, {kEatPung, 5, 5}};
  EATCARD groups[] = {{kEatPair, 7, 7}};
  // Five melds are passed but the seat has room for kMaxMelds, so the rest is dropped. The hand is
  // rebuilt from the groups, here the pair of 7s.
  player->callHu(nullptr, 1, 5, melds, 1, groups);
  EXPECT_EQ(player->meldCount(), seat::kMaxMelds);
  EXPECT_EQ(hand(), (std::vector<int>{7, 7}));
  EXPECT_TRUE(player->m_bHu);
  EXPECT_TRUE(player->m_bCardsKnown);
  EXPECT_TRUE(table::marks().lastWin);
}

TEST_F(GamePlayerTest, TingAndStartHandMarks) {
  player->setTingFlag(true, true);
  EXPECT_TRUE(player->m_bDeclaredTing);
  player->setTingFlag(true, false);
  EXPECT_TRUE(player->m_bDeclaredTing) << "declaring sticks while ready";
  player->setTingFlag(false, true);
  EXPECT_FALSE(player->m_bDeclaredTing);

  world.faceIcons.clear();
  player->startHu(1, 0, nullptr);
  player->startHu(4, 0, nullptr);
  player->startHu(9, 0, nullptr);
  // Start-hand marks are bits that add up over calls. Three kinds were passed and two bits are
  // set, so one kind leaves no mark.
  EXPECT_EQ(player->m_btStartHu, GamePlayer::kStartFourOfAKind | GamePlayer::kStartTwoTriplets);

  world.faceIcons.clear();
  // The four low bits ask for four icons, and the order in which they appear is part of the check.
  player->showStartHu(0xF);
  std::vector<std::string> icons;
  for (const auto& [direction, name] : world.faceIcons) {
    EXPECT_EQ(direction, 1);
    icons.push_back(name);
  }
  EXPECT_EQ(icons, (std::vector<std::string>{"banbanhu.png", "queyise.png", "sixi.png", "liuliushun.png"}));
}

}  // namespace
