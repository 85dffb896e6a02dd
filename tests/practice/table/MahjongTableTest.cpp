/*
 * Plays whole hands of mahjong on walls stacked in advance, so that each draw is known and the
 * rules can be checked move by move. A table goes from start() into turns; a discard that someone
 * can use opens a claims phase, and the asked seats' answers decide who moves next. A win or an
 * empty wall ends the hand and fills the settlement. Both the four-seat and the two-player game
 * are covered, and two shorter parts at the end deal with robbing a kong and with the offer of the
 * last tile.
 */
#include "src/table/MahjongTable.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "StackedTable.h"

namespace practice {
namespace {

EATCARD meld(unsigned char kind, unsigned char first, unsigned char second) { return EATCARD{kind, first, second}; }

// Compares all three fields, so the kind counts too: a pung and a kong of the same tile differ.
bool sameMeld(const EATCARD& a, const EATCARD& b) {
  return a.m_btKind == b.m_btKind && a.m_btFirst == b.m_btFirst && a.m_btSecond == b.m_btSecond;
}

// Four-seat hands around a discard of 5 by the banker (seat 0): seat 1 can
// chow it with 3 4, seat 2 can pung it, and seat 3 holds 6 7 but sits too far
// for a chow.
const Tiles kBanker = {1, 1, 9, 9, 11, 13, 15, 17, 19, 21, 23, 27, 29};
const Tiles kChowSeat = {2, 3, 4, 8, 11, 14, 17, 18, 21, 24, 27, 28, 29};
const Tiles kPungSeat = {5, 5, 8, 12, 13, 16, 17, 19, 22, 23, 26, 27, 29};
const Tiles kQuietSeat = {1, 2, 6, 7, 9, 12, 14, 16, 18, 22, 24, 26, 28};
// Waits on 5 with a 2/5/8 pair.
const Tiles kReadyOnFive = {2, 3, 4, 5, 6, 7, 8, 12, 13, 14, 22, 22, 22};

TEST(MahjongTable, DealsThirteenEachAndTheBankerFourteen) {
  struct Case {
    GameType game;
    int seats;
    int wallLeft;
  };
  // The deal takes 4 × 13 + 1 = 53 of 108 tiles, or 2 × 13 + 1 = 27 of 64.
  for (const Case& c : {Case{GameType::FourSeat, 4, 108 - 53}, Case{GameType::TwoPlayer, 2, 64 - 27}}) {
    std::mt19937_64 random(3);
    // The banker is seat 1 here, so a table that gave seat 0 the extra tile would fail.
    MahjongTable table(c.game, 1, Wall::shuffled(c.game, random));
    ASSERT_TRUE(table.start());
    EXPECT_EQ(table.seats(), c.seats);
    EXPECT_EQ(table.wallLeft(), c.wallLeft);
    for (int seat = 0; seat < c.seats; ++seat) {
      EXPECT_EQ(table.hand(seat).tiles.size(), seat == 1 ? 14u : 13u);
      EXPECT_TRUE(std::is_sorted(table.hand(seat).tiles.begin(), table.hand(seat).tiles.end()));
    }
    EXPECT_EQ(table.phase(), TablePhase::Turn);
    EXPECT_EQ(table.current(), 1);
    EXPECT_FALSE(table.start());
  }
}

TEST(MahjongTable, AWallTooShortToDealIsRefused) {
  // 52 tiles are one short of the 53 that a four-seat deal needs.
  MahjongTable table(GameType::FourSeat, 0, Wall::stacked(Tiles(52, 1)));
  EXPECT_FALSE(table.start());
  EXPECT_EQ(table.phase(), TablePhase::Waiting);
}

TEST(MahjongTable, PungBeatsChowAndChowIsOnlyForTheNextSeat) {
  // The wall is given as the hands by seat, the banker's fourteenth tile, then the tiles drawn
  // from the front in order. A further list, used by the kong tests, holds the tiles at the back.
  MahjongTable table(GameType::FourSeat, 0, stackedWall({kBanker, kChowSeat, kPungSeat, kQuietSeat}, 5, {19, 19}));
  ASSERT_TRUE(table.start());
  ASSERT_TRUE(table.discard(0, 5));
  EXPECT_EQ(table.phase(), TablePhase::Claims);
  // A chow is named by its lowest tile, so 3 stands for 3 4 5. The 6 needed for 4 5 6 is missing
  // from this hand.
  EXPECT_EQ(table.claimOptions(1).chowLows, Tiles({3}));
  EXPECT_FALSE(table.claimOptions(1).pung);
  EXPECT_TRUE(table.claimOptions(2).pung);
  EXPECT_TRUE(table.claimOptions(2).chowLows.empty());
  EXPECT_FALSE(table.awaitsClaim(3));

  // The chow is accepted but held back, as a pung by seat 2 would outrank it. It takes effect in
  // the next test, where no other seat has a claim.
  ASSERT_TRUE(table.claim(1, ClaimKind::Chow, 3));
  EXPECT_EQ(table.phase(), TablePhase::Claims) << "the pung seat has not answered";
  ASSERT_TRUE(table.claim(2, ClaimKind::Pung));
  EXPECT_EQ(table.phase(), TablePhase::Turn);
  EXPECT_EQ(table.current(), 2);
  ASSERT_EQ(table.hand(2).melds.size(), 1u);
  EXPECT_TRUE(sameMeld(table.hand(2).melds[0], meld(kEatPung, 5, 5)));
  EXPECT_EQ(table.hand(2).count(5), 0);
  // The claimed tile leaves the discarder's pile, and the outvoted chow leaves seat 1's hand as it
  // was.
  EXPECT_TRUE(table.hand(0).discards.empty());
  EXPECT_TRUE(table.hand(1).melds.empty());
  EXPECT_FALSE(table.turnOptions().win) << "a turn taken by a claim is not a draw";

  // Seat 3 may not chow seat 2's 12 and nobody else wants it: seat 3 draws.
  table.takeEvents();
  ASSERT_TRUE(table.discard(2, 12));
  EXPECT_EQ(table.current(), 3);
  const auto events = table.takeEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[1].kind, EventKind::Drew);
  EXPECT_EQ(events[1].tile, 19);
  EXPECT_FALSE(events[1].replacement);
}

TEST(MahjongTable, AChowTakesTheDiscardIntoTheNextSeatsMeld) {
  // Seats 2 and 3 have no use for the 5, so seat 1 is the one seat to answer and its chow is
  // settled at once.
  MahjongTable table(GameType::FourSeat, 0, stackedWall({kBanker, kChowSeat, kQuietSeat, kQuietSeat}, 5, {19}));
  ASSERT_TRUE(table.start());
  ASSERT_TRUE(table.discard(0, 5));
  ASSERT_TRUE(table.claim(1, ClaimKind::Chow, 3));
  EXPECT_EQ(table.current(), 1);
  ASSERT_EQ(table.hand(1).melds.size(), 1u);
  EXPECT_TRUE(sameMeld(table.hand(1).melds[0], meld(kEatChow, 3, 5)));
  EXPECT_EQ(table.hand(1).count(3), 0);
  EXPECT_EQ(table.hand(1).count(4), 0);
  // Two tiles went from the hand into the meld: 11 left and 3 in the meld make 14, so the seat has
  // to discard next.
  EXPECT_EQ(table.hand(1).size(), 14);
}

TEST(MahjongTable, AWinBeatsAPungAndTheDiscarderPays) {
  MahjongTable table(GameType::FourSeat, 0, stackedWall({kBanker, kChowSeat, kPungSeat, kReadyOnFive}, 5, {19}));
  ASSERT_TRUE(table.start());
  ASSERT_TRUE(table.discard(0, 5));
  EXPECT_TRUE(table.claimOptions(3).win);
  // The win is the strongest claim, yet the other two seats may still answer; the hand is over
  // after the last of them.
  ASSERT_TRUE(table.claim(3, ClaimKind::Win));
  ASSERT_TRUE(table.claim(2, ClaimKind::Pung));
  ASSERT_TRUE(table.claim(1, ClaimKind::Pass));
  ASSERT_EQ(table.phase(), TablePhase::Over);
  const Settlement& result = table.settlement();
  EXPECT_EQ(result.winners, std::vector<int>({3}));
  EXPECT_EQ(result.discarder, 0);
  EXPECT_EQ(result.winTile, 5);
  // A plain win on the hand's first discard, paid by the banker: the plain
  // value with the banker involved.
  EXPECT_EQ(result.seats[3].winWord, std::uint16_t{kHuPlain} | kWinFirstTile);
  EXPECT_EQ(result.seats[3].fan, 2);
  // On a discard the discarder alone pays: +2 for the winner, -2 for the banker, 0 for the rest.
  EXPECT_EQ(result.seats[3].score, 2);
  EXPECT_EQ(result.seats[0].score, -2);
  EXPECT_EQ(result.seats[1].score, 0);
  EXPECT_EQ(table.hand(3).tiles.size(), 14u);
}

TEST(MahjongTable, APairOfNinesDoesNotWinTheFourSeatGame) {
  // With a 9 the groups would be complete, 2 3 4, 6 7 8, 12 13 14 and 22 22 22, but the pair would
  // be 9 9. No claim opens, and the turn goes straight to seat 1.
  Tiles readyOnNine = {2, 3, 4, 6, 7, 8, 9, 12, 13, 14, 22, 22, 22};
  MahjongTable table(GameType::FourSeat, 0, stackedWall({kBanker, kChowSeat, kPungSeat, readyOnNine}, 5, {19}));
  ASSERT_TRUE(table.start());
  ASSERT_TRUE(table.discard(0, 9));
  EXPECT_FALSE(table.awaitsClaim(3));
  EXPECT_EQ(table.phase(), TablePhase::Turn);
  EXPECT_EQ(table.current(), 1);
}

TEST(MahjongTable, TheBankerWinsOnTheDealAndEveryoneElsePays) {
  MahjongTable table(GameType::FourSeat, 0,
                     stackedWall({Tiles(kReadyOnFive), kChowSeat, kPungSeat, kQuietSeat}, 5, {19}));
  ASSERT_TRUE(table.start());
  ASSERT_TRUE(table.turnOptions().win);
  // The win belongs to the seat whose turn it is; the refused call leaves it open for the banker.
  EXPECT_FALSE(table.winSelfDrawn(1));
  ASSERT_TRUE(table.winSelfDrawn(0));
  const Settlement& result = table.settlement();
  // A self-drawn win has no discarder, marked by -1. Each of the three others pays 2, which makes
  // the banker's 6.
  EXPECT_EQ(result.discarder, -1);
  EXPECT_EQ(result.seats[0].winWord, std::uint16_t{kHuPlain} | kWinFirstTile | kWinBanker | kWinSelfDrawn);
  EXPECT_EQ(result.seats[0].score, 6);
  for (int seat = 1; seat < 4; ++seat) {
    EXPECT_EQ(result.seats[seat].score, -2);
  }
}

TEST(MahjongTable, AKongOnADiscardDrawsFromTheBackOfTheWall) {
  const Tiles kongSeat = {2, 5, 5, 5, 8, 11, 14, 17, 18, 21, 24, 27, 29};
  MahjongTable table(GameType::FourSeat, 0,
                     stackedWall({kBanker, kongSeat, kQuietSeat, kQuietSeat}, 5, {19, 19}, {28}));
  ASSERT_TRUE(table.start());
  ASSERT_TRUE(table.discard(0, 5));
  const ClaimOptions options = table.claimOptions(1);
  EXPECT_TRUE(options.kong);
  EXPECT_TRUE(options.pung);
  // Clears the earlier events, so that the list compared below starts with the kong's meld.
  table.takeEvents();
  ASSERT_TRUE(table.claim(1, ClaimKind::Kong));
  ASSERT_EQ(table.hand(1).melds.size(), 1u);
  EXPECT_TRUE(sameMeld(table.hand(1).melds[0], meld(kEatExposedKong, 5, 5)));
  const auto events = table.takeEvents();
  ASSERT_EQ(kindsOf(events), std::vector<EventKind>({EventKind::Melded, EventKind::Drew}));
  EXPECT_EQ(events[1].tile, 28);
  EXPECT_TRUE(events[1].replacement);
  EXPECT_EQ(table.current(), 1);
  // Three of the 13 tiles went into the kong and the replacement came in: 13 - 3 + 1 = 11. The two
  // 19s at the front of the wall are untouched.
  EXPECT_EQ(table.hand(1).tiles.size(), 11u);
  EXPECT_EQ(table.hand(1).size(), 14) << "a kong counts as a group of three";
  EXPECT_EQ(table.wallLeft(), 2);
}

TEST(MahjongTable, AConcealedKongOnTheDeal) {
  const Tiles quad = {1, 1, 9, 9, 9, 9, 11, 13, 15, 17, 19, 21, 23};
  MahjongTable table(GameType::FourSeat, 0, stackedWall({quad, kChowSeat, kPungSeat, kQuietSeat}, 27, {19}, {26}));
  ASSERT_TRUE(table.start());
  EXPECT_EQ(table.turnOptions().kongs, Tiles({9}));
  // The hand holds just a pair of 1s, and the refusal leaves the kong of 9s available.
  EXPECT_FALSE(table.kong(0, 1));
  ASSERT_TRUE(table.kong(0, 9));
  EXPECT_TRUE(sameMeld(table.hand(0).melds[0], meld(kEatConcealedKong, 9, 9)));
  EXPECT_EQ(table.hand(0).count(26), 1);
  EXPECT_EQ(table.hand(0).count(9), 0);
  EXPECT_EQ(table.current(), 0);
}

TEST(MahjongTable, AnAddedKongTurnsThePungIntoAKong) {
  const Tiles first = {1, 1, 9, 9, 21, 21, 22, 22, 23, 23, 24, 25, 26};
  const Tiles second = {2, 3, 5, 5, 7, 8, 21, 22, 23, 24, 25, 26, 27};
  MahjongTable table(GameType::TwoPlayer, 0, stackedWall({first, second}, 5, {26, 5}, {24}));
  ASSERT_TRUE(table.start());
  ASSERT_TRUE(table.discard(0, 5));
  EXPECT_TRUE(table.claimOptions(1).chowLows.empty()) << "3 and 7 make no chow with 5";
  ASSERT_TRUE(table.claim(1, ClaimKind::Pung));
  // Seat 0 holds 25 and 26, but in this two-player hand no chow is offered on the 27. It draws the
  // 26 at once and discards it, and seat 1 then draws the fourth 5.
  ASSERT_TRUE(table.discard(1, 27));
  ASSERT_EQ(table.current(), 0);
  ASSERT_TRUE(table.discard(0, 26));
  ASSERT_EQ(table.current(), 1);
  EXPECT_EQ(table.turnOptions().kongs, Tiles({5}));
  ASSERT_TRUE(table.kong(1, 5));
  ASSERT_EQ(table.hand(1).melds.size(), 1u);
  EXPECT_TRUE(sameMeld(table.hand(1).melds[0], meld(kEatExposedKong, 5, 5)));
  EXPECT_EQ(table.hand(1).count(24), 2) << "the replacement came from the back";
}

TEST(MahjongTable, TheHandIsDrawnWhenTheWallRunsOut) {
  const Tiles first = {1, 1, 2, 4, 4, 5, 7, 7, 21, 22, 23, 24, 25};
  const Tiles second = {3, 3, 6, 6, 8, 8, 9, 9, 21, 22, 23, 24, 25};
  // The 27 is the banker's fourteenth tile, seat 1 draws the 26 and seat 0 the last 27. When seat
  // 0 discards it, nobody can use it and nothing is left to draw.
  MahjongTable table(GameType::TwoPlayer, 0, stackedWall({first, second}, 27, {26, 27}));
  ASSERT_TRUE(table.start());
  ASSERT_TRUE(table.discard(0, 27));
  ASSERT_TRUE(table.discard(1, 26));
  ASSERT_TRUE(table.discard(0, 27));
  ASSERT_EQ(table.phase(), TablePhase::Over);
  EXPECT_TRUE(table.settlement().drawn);
  EXPECT_TRUE(table.settlement().winners.empty());
  EXPECT_EQ(table.takeEvents().back().kind, EventKind::WallEmpty);
  EXPECT_FALSE(table.discard(1, 3));
}

TEST(MahjongTable, TingLocksTheHandAndScoresItsItems) {
  const Tiles ready = {1, 2, 3, 4, 5, 6, 7, 8, 9, 21, 21, 22, 22};
  const Tiles other = {2, 3, 3, 6, 6, 8, 8, 9, 9, 23, 24, 25, 26};
  // After the 27 is gone the hand has 1 to 9 in three runs and the pairs 21 21 and 22 22, so a
  // third 21 or 22 wins. Seat 0 draws the 25 and then the winning 21; the 26s go to seat 1.
  MahjongTable table(GameType::TwoPlayer, 0, stackedWall({ready, other}, 27, {26, 25, 26, 21, 9}));
  ASSERT_TRUE(table.start());
  EXPECT_EQ(table.turnOptions().tingDiscards, Tiles({27}));
  // A discard with a false ting claim is refused as a whole: the 1 stays in hand and it is still
  // seat 0's turn.
  EXPECT_FALSE(table.discard(0, 1, true)) << "without the 1 the hand is not ready";
  ASSERT_TRUE(table.discard(0, 27, true));
  EXPECT_TRUE(table.hand(0).tingDeclared);
  ASSERT_TRUE(table.discard(1, 26));
  ASSERT_EQ(table.current(), 0);
  const TurnOptions locked = table.turnOptions();
  // After the declaration the drawn tile is the one that may be discarded, so the 1 is refused
  // below and the 25 accepted.
  EXPECT_TRUE(locked.mustDiscardDrawn);
  EXPECT_EQ(locked.drawn, 25);
  EXPECT_TRUE(locked.tingDiscards.empty());
  EXPECT_FALSE(table.discard(0, 1));
  ASSERT_TRUE(table.discard(0, 25));
  ASSERT_TRUE(table.discard(1, 26));
  ASSERT_TRUE(table.turnOptions().win);
  ASSERT_TRUE(table.winSelfDrawn(0));
  const Settlement& result = table.settlement();
  ASSERT_EQ(result.items.size(), 2u);
  EXPECT_EQ(result.items[0].value, 1);  // ting declared
  EXPECT_EQ(result.items[0].code, 3);
  EXPECT_EQ(result.items[1].value, 4);  // self-drawn with no claimed meld
  EXPECT_EQ(result.items[1].code, 2);
  // The sum of the items, 1 + 4. With one opponent, that is also what seat 0 wins and seat 1 pays.
  EXPECT_EQ(result.baseFan, 5);
  EXPECT_EQ(result.seats[0].score, 5);
  EXPECT_EQ(result.seats[1].score, -5);
}

TEST(MahjongTable, ActionsOutsideTheRulesAreRefused) {
  MahjongTable table(GameType::FourSeat, 0, stackedWall({kBanker, kChowSeat, kPungSeat, kQuietSeat}, 5, {19}));
  EXPECT_FALSE(table.discard(0, 5)) << "not dealt yet";
  ASSERT_TRUE(table.start());
  EXPECT_FALSE(table.discard(1, 3));
  // Seat 0 has no 6. None of the refused calls here changes the table, as the proper discard of
  // the 5 still works after them.
  EXPECT_FALSE(table.discard(0, 6));
  EXPECT_FALSE(table.kong(0, 1));
  EXPECT_FALSE(table.winSelfDrawn(0));
  EXPECT_FALSE(table.claim(1, ClaimKind::Pung));
  ASSERT_TRUE(table.discard(0, 5));
  // A chow from 4 would need a 6, which seat 1 does not hold. Like the refused pung below, this
  // does not use up the seat's answer.
  EXPECT_FALSE(table.claim(1, ClaimKind::Chow, 4));
  EXPECT_FALSE(table.claim(1, ClaimKind::Pung));
  // A seat that was not asked may not even pass.
  EXPECT_FALSE(table.claim(3, ClaimKind::Pass));
  EXPECT_FALSE(table.claim(7, ClaimKind::Pass));
  EXPECT_FALSE(table.discard(1, 3)) << "claims are open";
  EXPECT_EQ(table.phase(), TablePhase::Claims);
}

}  // namespace
}  // namespace practice

namespace practice {
namespace {

// Seat 1 pungs a 5 from seat 0 and later adds the fourth 5, on which seat 0
// (holding 4 and 6) wins.
class RobbingTheKong : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(table.start());
    ASSERT_TRUE(table.discard(0, 27));
    ASSERT_TRUE(table.discard(1, 27));
    // The drawn 5 completes 1 2 3, 4 5 6, 7 8 9, three 21s and a pair of 22s. It is given away so
    // that seat 1 can make the pung that becomes the kong.
    ASSERT_TRUE(table.turnOptions().win);
    ASSERT_TRUE(table.discard(0, 5)) << "a win may be let go";
    ASSERT_TRUE(table.claim(1, ClaimKind::Pung));
    ASSERT_TRUE(table.discard(1, 9));
    // The 9 opens a claim because seat 0 holds 7 and 8; it must answer before it can draw the 26.
    ASSERT_TRUE(table.claim(0, ClaimKind::Pass));
    ASSERT_TRUE(table.discard(0, 26));
    ASSERT_EQ(table.current(), 1);
    // The call succeeds, but the kong is not settled yet: seat 0 could win with this 5 and has to
    // be asked first.
    ASSERT_TRUE(table.kong(1, 5));
  }

  MahjongTable table{
      GameType::TwoPlayer, 0,
      stackedWall({{1, 2, 3, 4, 6, 7, 8, 9, 21, 21, 21, 22, 22}, {1, 2, 5, 5, 8, 9, 22, 23, 23, 24, 24, 25, 25}}, 27,
                  {27, 5, 26, 5}, {24})};
};

TEST_F(RobbingTheKong, TheWinningSeatMayTakeTheAddedTile) {
  EXPECT_EQ(table.phase(), TablePhase::Claims);
  const ClaimOptions options = table.claimOptions(0);
  EXPECT_TRUE(options.win);
  EXPECT_FALSE(options.pung);
  ASSERT_TRUE(table.claim(0, ClaimKind::Win));
  const Settlement& result = table.settlement();
  // The seat that added the tile counts as its discarder and pays for the win.
  EXPECT_EQ(result.discarder, 1);
  EXPECT_EQ(result.winTile, 5);
  const bool robbed = std::any_of(result.items.begin(), result.items.end(),
                                  [](FanItem item) { return item.value == 8 && item.code == 4; });
  EXPECT_TRUE(robbed);
  EXPECT_EQ(table.hand(0).size(), 14);
  EXPECT_TRUE(sameMeld(table.hand(1).melds[0], meld(kEatPung, 5, 5))) << "the kong never stood";
  EXPECT_EQ(result.seats[1].score, -result.seats[0].score);
}

TEST_F(RobbingTheKong, LettingItPassCompletesTheKong) {
  ASSERT_TRUE(table.claim(0, ClaimKind::Pass));
  EXPECT_EQ(table.phase(), TablePhase::Turn);
  EXPECT_EQ(table.current(), 1);
  EXPECT_TRUE(sameMeld(table.hand(1).melds[0], meld(kEatExposedKong, 5, 5)));
  // Seat 1 already held two 24s. The replacement is drawn after the pass, not when the kong is
  // called.
  EXPECT_EQ(table.hand(1).count(24), 3) << "the replacement came from the back";
}

}  // namespace
}  // namespace practice

namespace practice {
namespace {

TEST(MahjongTableLastTile, PassedOnByEverySeatTheHandIsDrawnAndTheTileStays) {
  // Just the 25 is left after the deal, so the first draw would already take the last tile.
  MahjongTable table(GameType::FourSeat, 0, stackedWall({kBanker, kChowSeat, kPungSeat, kQuietSeat}, 3, {25}));
  // With the offer on, the last tile is not simply drawn: the table stops and asks the seats in
  // turn whether they want it.
  table.setLastTileOffer(true);
  ASSERT_TRUE(table.start());
  ASSERT_TRUE(table.discard(0, 11));  // nobody can use it
  ASSERT_EQ(table.phase(), TablePhase::LastTile);
  EXPECT_EQ(table.current(), 1);
  EXPECT_FALSE(table.answerLastTile(2, true)) << "not this seat's turn to be asked";
  // The asking starts after the discarder and ends with the discarder, seat 0. Three refusals are
  // not enough to end the hand; the fourth does.
  for (int seat : {1, 2, 3}) {
    ASSERT_TRUE(table.answerLastTile(seat, false));
    EXPECT_EQ(table.phase(), TablePhase::LastTile);
  }
  ASSERT_TRUE(table.answerLastTile(0, false));
  EXPECT_EQ(table.phase(), TablePhase::Over);
  EXPECT_TRUE(table.settlement().drawn);
  // The refused tile was not drawn, so it still counts as part of the wall.
  EXPECT_EQ(table.wallLeft(), 1);
}

}  // namespace
}  // namespace practice
