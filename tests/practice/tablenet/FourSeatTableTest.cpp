/*
 * Plays four-seat hands through the service and checks the frames the clients receive, in their
 * order and often byte by byte. A harness joins named clients, a stacked wall fixes what is dealt
 * and drawn, and settle() lets the service answer a request before the frames are read. Taking
 * frames empties that client's queue, so an expected list covers just what came since the last
 * take. The fixture seats four players and throws the dice for tests that begin in mid-hand, while
 * those on seating, stakes, the pool and the last tile set up a harness of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "TableHarness.h"
#include "src/Store.h"

namespace practice::testing {
namespace {

using Ids = std::vector<std::uint16_t>;

// Seats that take no part: no pair, no run with the low characters.
const Tiles kFiller = {9, 14, 15, 16, 17, 18, 19, 23, 24, 25, 26, 27, 28};

// The banker's 5 offers the next seat, with 3 4 6 7 in hand, three chows.
const std::vector<Tiles> kSeveralChowsOnTheFirstDiscard = {{5, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 1, 9},
                                                           {3, 4, 6, 7, 12, 14, 16, 18, 22, 24, 26, 28, 2},
                                                           {11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 1, 9, 8},
                                                           {12, 14, 16, 18, 22, 24, 26, 28, 2, 3, 4, 6, 7}};

// Four players at one table, seat 0 the banker; everybody is ready and the
// banker has thrown the dice, so the hand has been dealt.
class FourSeatTable : public ::testing::Test {
 protected:
  TableHarness harness{GameType::FourSeat};
  // Indexed by seat, in the order of joining. The pointers come from the harness, which is
  // declared first and so is destroyed last.
  std::vector<TableClient*> seats;
  std::vector<Ids> dealt;  // what each seat received from the dice on

  // Brings the table to the banker's first turn. The frames of seating and getting ready are
  // dropped, those from the dice on go into `dealt`, and the queues are empty afterwards. Settings
  // a test wants to change have to be set before this call.
  void deal(const std::vector<Tiles>& hands, std::uint8_t fourteenth, const Tiles& draws = {}, const Tiles& back = {}) {
    // The wall must be stacked before the players are ready, because the hand is dealt from it
    // once the dice are thrown.
    harness.stackWall(stackedWall(hands, fourteenth, draws, back));
    for (const char* name : {"east", "south", "west", "north"}) {
      seats.push_back(&harness.join(name));
    }
    harness.readyAll();
    for (TableClient* seat : seats) {
      seat->take();
    }
    seats[0]->send(kMsgCallPointRequest);
    harness.settle();
    for (TableClient* seat : seats) {
      dealt.push_back(seat->takeIds());
    }
  }

  // The frames name a player by user id, not by seat number or account id, so expected bodies are
  // built with this.
  std::int32_t id(int seat) { return harness.userIdOf(seat); }
};

TEST(FourSeatSeating, EachPlayerLearnsItselfFirstThenTheOthersThenWhoIsReady) {
  TableHarness harness(GameType::FourSeat);
  TableClient& east = harness.join("east");
  // Last, the room's jackpot as it stands, and my own bet (none).
  EXPECT_EQ(east.takeIds(), (Ids{kMsgEnterTable, kMsgPlayerStart, kMsgJackPot}));
  TableClient& south = harness.join("south");
  // South sees its own entry first and east's second, although east sat down earlier. The user id
  // starts at byte 2 of an entry frame.
  std::vector<ReceivedFrame> seen = south.take();
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[3].id, kMsgJackPot);
  EXPECT_EQ(seen[3].body.size(), 6u);
  EXPECT_EQ(seen[3].body[5], 0) << "no bet yet";
  EXPECT_EQ(seen[0].id, kMsgEnterTable);
  EXPECT_EQ(int32At(seen[0].body, 2), harness.userIdOf(1));
  EXPECT_EQ(int32At(seen[1].body, 2), harness.userIdOf(0));
  EXPECT_EQ(seen[2].id, kMsgPlayerStart);
  // East hears of the newcomer and of who is ready, but is not sent the jackpot a second time.
  EXPECT_EQ(east.takeIds(), (Ids{kMsgEnterTable, kMsgPlayerStart}));

  south.send(kMsgPlayerStartRequest);
  harness.settle();
  std::vector<ReceivedFrame> ready = east.take();
  ASSERT_EQ(ready.size(), 1u);
  EXPECT_EQ(ready[0].body, (std::vector<std::uint8_t>{0x02}));  // absolute seat 1
}

TEST(FourSeatSeating, BotsFillTheTableAndATimedOutBankerIsPlayedToTheEnd) {
  TableHarness harness(GameType::FourSeat, true);
  TableClient& me = harness.join("solo");
  EXPECT_EQ(me.takeIds(),
            (Ids{kMsgEnterTable, kMsgEnterTable, kMsgEnterTable, kMsgEnterTable, kMsgPlayerStart, kMsgJackPot}));
  me.send(kMsgPlayerStartRequest);
  harness.settle();
  // The table is full and the hand has started, but nothing is dealt: the banker still has to
  // throw the dice.
  EXPECT_EQ(me.takeIds(), (Ids{kMsgPlayerStart, kMsgTableState, kMsgCanPiao, kMsgStartGame, kMsgJcData}));

  // One millisecond short of the limit nothing may happen. The five seconds for the dice and two
  // of grace make 7000, which the next step completes.
  harness.advanceClock(6999);
  EXPECT_TRUE(me.take().empty()) << "the dice wait five seconds and the grace";
  harness.advanceClock(1);
  std::vector<ReceivedFrame> rest = me.take();
  ASSERT_GE(rest.size(), 4u);
  EXPECT_EQ(rest[0].id, kMsgAutoOutCard);
  // The time-out switches the player to automatic play and says so first; the dice and the deal
  // follow from that.
  EXPECT_EQ(rest[0].body, (std::vector<std::uint8_t>{1}));
  EXPECT_EQ(rest[1].id, kMsgCallPoint);
  EXPECT_EQ(rest[2].id, kMsgDeal);
  ASSERT_EQ(rest[rest.size() - 2].id, kMsgGameOver);
  EXPECT_EQ(rest.back().id, kMsgTableState);
  const std::vector<std::uint8_t>& over = rest[rest.size() - 2].body;
  // This wall is not stacked, so the hand may also end drawn. A drawn result starts with 0 and has
  // no rows to read.
  if (int32At(over, 0) != 0) {
    // A won result has 16 header bytes and a row of 83 for each seat: 16 + 4 * 83 = 348. The score
    // lies at offset 70 of a row, so that of seat 3 starts at 16 + 249 + 70 = 335.
    ASSERT_EQ(over.size(), 348u);
    int sum = 0;
    for (int seat = 0; seat < 4; ++seat) {
      sum += int32At(over, 16 + 83 * seat + 70);
    }
    EXPECT_EQ(sum, 0) << "what the winners win the payers pay";
  }
}

// The client asks for the dice whenever its player is the banker, automatic
// play or not: the service waits for that request rather than throwing first.
TEST(FourSeatSeating, ABankerOnAutomaticPlayStillThrowsItsOwnDice) {
  for (bool piao : {false, true}) {
    SCOPED_TRACE(piao ? "with stakes" : "without stakes");
    TableHarness harness(GameType::FourSeat, true);
    harness.tables().settings().piao = piao;
    TableClient& me = harness.join("auto");
    // Automatic play is switched on before the hand starts, so that it is already in force when
    // the dice are due.
    me.sendByte(kMsgAutoOutCardRequest, 1);
    me.send(kMsgPlayerStartRequest);
    harness.settle();
    const Ids started = me.takeIds();
    EXPECT_EQ(std::count(started.begin(), started.end(), kMsgCallPoint), 0) << "the dice wait for my client";
    // With stakes the service has to tell the banker when the dice are due, as they wait for the
    // last stake. Without stakes no such question is sent.
    EXPECT_EQ(std::count(started.begin(), started.end(), kMsgQuestEat), piao ? 1 : 0) << "asked for after the stakes";
    ::testing::internal::CaptureStderr();
    me.send(kMsgCallPointRequest);
    harness.settle();
    const std::string log = ::testing::internal::GetCapturedStderr();
    // A request the service did not expect leaves "out of turn" in its log. Its absence shows that
    // the dice were really waiting for this client.
    EXPECT_EQ(log.find("out of turn"), std::string::npos) << log;
    const Ids thrown = me.takeIds();
    ASSERT_FALSE(thrown.empty());
    EXPECT_EQ(thrown.front(), kMsgCallPoint);
  }
}

// Automatic play lasts for the hand: the client takes its overlay away at the
// game's end, so the service stops playing for the player there too.
TEST(FourSeatSeating, AutomaticPlayEndsWithTheHand) {
  TableHarness harness(GameType::FourSeat, true);
  TableClient& me = harness.join("auto");
  me.sendByte(kMsgAutoOutCardRequest, 1);
  me.send(kMsgPlayerStartRequest);
  harness.settle();
  me.send(kMsgCallPointRequest);
  harness.settle();
  const Ids first = me.takeIds();
  // The game must have ended within this one step, as the second half of the test is about what
  // carries over to the next hand.
  ASSERT_EQ(std::count(first.begin(), first.end(), kMsgGameOver), 1) << "the service played the whole hand";

  me.send(kMsgPlayerStartRequest);
  harness.settle();
  ::testing::internal::CaptureStderr();
  me.send(kMsgCallPointRequest);  // in case I am the banker again
  harness.settle();
  ::testing::internal::GetCapturedStderr();
  const Ids second = me.takeIds();
  EXPECT_EQ(std::count(second.begin(), second.end(), kMsgDeal), 1) << "the next hand was dealt";
  // The clock is not moved in this test, so no time-out can switch automatic play on again. If it
  // had lasted from the first hand, this one would have been played to its end too.
  EXPECT_EQ(std::count(second.begin(), second.end(), kMsgGameOver), 0) << "and waits for my own play";
  EXPECT_EQ(std::count(second.begin(), second.end(), kMsgAutoOutCard), 0);
}

TEST_F(FourSeatTable, ADiscardWithSeveralChowsAsksWhichOne) {
  // Two draws of 29 are enough: a chow takes no tile from the wall, so the first draw comes after
  // seat 1 has thrown one away.
  deal(kSeveralChowsOnTheFirstDiscard, 8, {29, 29});
  EXPECT_EQ(dealt[0], (Ids{kMsgCallPoint, kMsgDeal, kMsgTurn}));
  seats[0]->sendByte(kMsgOutCardRequest, 5);
  harness.settle();
  EXPECT_EQ(seats[1]->takeIds(), (Ids{kMsgOutCard, kMsgQuestEat}));

  // The answer says only that a chow is wanted. As several fit, the service asks back instead of
  // making the meld.
  seats[1]->sendByte(kMsgRetEatRequest, fourSeatClaim::kChow);
  harness.settle();
  std::vector<ReceivedFrame> choice = seats[1]->take();
  ASSERT_EQ(choice.size(), 1u);
  EXPECT_EQ(choice[0].id, kMsgSelectCard);
  // A count of four, then the tiles in hand that can go with the 5. They allow 3 4 5, 4 5 6 and 5
  // 6 7.
  EXPECT_EQ(choice[0].body, (std::vector<std::uint8_t>{4, 3, 4, 6, 7}));

  seats[1]->sendByte(kMsgSelectCardRequest, 4);  // 4 5 6
  harness.settle();
  std::vector<ReceivedFrame> meld = seats[0]->take();
  // There is no draw among these frames: a player who claims a discard already has a tile too many
  // and goes on to throw one away.
  ASSERT_EQ(meld.size(), 4u);
  EXPECT_EQ(meld[0].id, kMsgOutCard);
  EXPECT_EQ(meld[1].id, kMsgCallEat);
  EXPECT_EQ(meld[2].id, kMsgEat);
  EXPECT_EQ(meld[3].id, kMsgTurn);
  WireWriter expected;
  // The meld frame holds the user id, the kind, which is 0 for a chow, and then the tiles.
  expected.i32(id(1)).u8(0).u8(4).u8(5).u8(6);
  EXPECT_EQ(meld[2].body, expected.data());
  EXPECT_EQ(int32At(meld[3].body, 0), id(1));

  seats[1]->sendByte(kMsgOutCardRequest, 2);
  harness.settle();
  std::vector<ReceivedFrame> draw = seats[2]->take();
  // Seat 2 has not read since the deal, so its first four frames are the discard, the two frames
  // of the meld and the turn. What seat 1's own discard caused begins at index 4.
  ASSERT_EQ(draw.size(), 7u);
  EXPECT_EQ(draw[4].id, kMsgOutCard);
  EXPECT_EQ(draw[5].id, kMsgTurn);
  EXPECT_EQ(draw[6].id, kMsgGetCard);
  // The user id fills the first four bytes, so the tile is byte 4. Seat 2 sees its own 29.
  EXPECT_EQ(draw[6].body[4], 29);
  std::vector<ReceivedFrame> others = seats[3]->take();
  ASSERT_FALSE(others.empty());
  EXPECT_EQ(others.back().body[4], kHiddenTile) << "the others see a face-down draw";
}

// A player whose connection was cut while it chose its chow comes back to
// the whole table and is asked the same question again.
TEST_F(FourSeatTable, AChowChoiceStillOpenIsAskedAgainOnReturn) {
  deal(kSeveralChowsOnTheFirstDiscard, 8, {29, 29});
  seats[0]->sendByte(kMsgOutCardRequest, 5);
  harness.settle();
  seats[1]->take();
  seats[1]->sendByte(kMsgRetEatRequest, fourSeatClaim::kChow);
  harness.settle();
  const std::vector<ReceivedFrame> asked = seats[1]->take();
  ASSERT_EQ(asked.size(), 1u);
  // The connection drops without a request to leave, and the question stays open at the table.
  seats[1]->hangUp();
  harness.settle();

  // The player returns as a new client on the same account. From here on `back` speaks for seat 1,
  // and seats[1] is the connection that was cut.
  TableClient& back = harness.connectAs(harness.accountId(1));
  const std::vector<ReceivedFrame> seen = back.take();
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back().id, kMsgSelectCard);
  // The question must come last, after the frames that rebuild the table, and with the same bytes
  // as before.
  EXPECT_EQ(seen.back().body, asked[0].body);
  back.sendByte(kMsgSelectCardRequest, 4);
  harness.settle();
  const std::vector<ReceivedFrame> meld = seats[0]->take();
  ASSERT_GE(meld.size(), 3u);
  // Counted from the end, since the turn frame follows the meld. The answer given over the new
  // connection has completed the old claim.
  EXPECT_EQ(meld[meld.size() - 2].id, kMsgEat) << "the chow of the returning player";
}

// A player who left in mid-hand and came back before its end keeps the seat
// when the hand is over; only a player still away gives it up.
TEST_F(FourSeatTable, APlayerWhoLeftAndCameBackKeepsTheSeatAfterTheHand) {
  // The banker holds three runs of characters, one of bamboos and a pair of 22, so it can win at
  // once. That lets the test end the hand whenever it needs to.
  deal({{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 22}, kFiller, kFiller, kFiller}, 22, {9, 14});
  seats[1]->send(kMsgLeaveTableRequest);
  harness.settle();
  TableClient& back = harness.connectAs(harness.accountId(1));
  back.take();
  seats[0]->sendByte(kMsgRetEatRequest, fourSeatClaim::kWin);
  harness.settle();
  ASSERT_FALSE(harness.table()->playing());
  ASSERT_TRUE(harness.table()->seat(1).has_value());
  // The seat must carry the session of the new connection; the one that left no longer counts.
  EXPECT_EQ(harness.table()->seat(1)->session, back.session);
}

// A player who left a room's table in mid-hand and is seated for another
// room (a match) gets a table of that room; the old seat plays on without
// the player.
TEST_F(FourSeatTable, APlayerWhoLeftInMidHandIsSeatedForAnotherRoomAtANewTable) {
  deal({{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 22}, kFiller, kFiller, kFiller}, 22, {9, 14});
  seats[1]->send(kMsgLeaveTableRequest);
  harness.settle();
  TableClient& back = harness.connectAs(harness.accountId(1), false);
  GameSession* session = harness.server().session(back.session);
  ASSERT_NE(session, nullptr);
  constexpr int kOtherRoom = 7;
  TableSettings match = harness.tables().settings();
  // The other room gets a copy of the settings with points set, so the first table keeps its own.
  match.matchPoints = 1000;
  const int seated = harness.tables().seatPlayer(harness.server(), *session, kOtherRoom, match);
  EXPECT_GT(seated, 0) << "a new table, not the one left";
  ASSERT_TRUE(harness.table()->seat(1).has_value());
  // Session 0 marks a seat whose player is not connected. The seat itself must remain, as the hand
  // still needs four.
  EXPECT_EQ(harness.table()->seat(1)->session, 0u) << "the old seat stays without the player";
}

// A refused request gets no answer and reaches nobody. The valid discard at the end shows that the
// table was not disturbed: it is still the banker's turn and the 5 is still in its hand.
TEST_F(FourSeatTable, RequestsOutOfTurnOrNotOfferedChangeNothing) {
  deal({{5, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 1, 9}, kFiller, kFiller, kFiller}, 8, {29, 29});
  seats[2]->sendByte(kMsgOutCardRequest, 9);                    // not on turn
  seats[0]->sendByte(kMsgOutCardRequest, 2);                    // not held
  seats[3]->sendByte(kMsgRetEatRequest, fourSeatClaim::kPung);  // nothing offered
  seats[0]->sendByte(kMsgRetEatRequest, fourSeatClaim::kWin);   // not a win
  seats[0]->send(kMsgOutCardRequest);                           // no tile at all
  harness.settle();
  for (TableClient* seat : seats) {
    EXPECT_TRUE(seat->take().empty());
  }
  seats[0]->sendByte(kMsgOutCardRequest, 5);
  harness.settle();
  EXPECT_EQ(seats[3]->takeIds(), (Ids{kMsgOutCard, kMsgTurn, kMsgGetCard}));
}

TEST_F(FourSeatTable, APungTakesTheDiscardAndTheTurn) {
  // The wall is left without a single draw, which is enough here because a pung takes the discard
  // and nothing else.
  deal({{1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 21, 29},
        kFiller,
        {8, 8, 15, 16, 17, 18, 19, 23, 24, 25, 26, 27, 28},
        kFiller},
       22);
  seats[0]->sendByte(kMsgOutCardRequest, 8);
  harness.settle();
  std::vector<ReceivedFrame> offer = seats[2]->take();
  ASSERT_EQ(offer.back().id, kMsgQuestEat);
  // Seat 2 does not follow the discarder, so no chow can be offered, and with just two 8s no kong
  // either. The offer is the pung alone.
  EXPECT_EQ(offer.back().body, (std::vector<std::uint8_t>{fourSeatClaim::kPung}));
  seats[2]->sendByte(kMsgRetEatRequest, fourSeatClaim::kPung);
  harness.settle();
  std::vector<ReceivedFrame> seen = seats[1]->take();
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[1].body, (std::vector<std::uint8_t>(tableWire::callEat(id(2), kCallPung).data())));
  // Kind 1 is a pung. Seat 1, whose turn was next, is passed over: the turn frame comes after the
  // meld and no draw is announced.
  EXPECT_EQ(seen[2].body, tableWire::eat(id(2), 1, {8, 8, 8}).data());
  EXPECT_EQ(seen[3].id, kMsgTurn);
}

TEST_F(FourSeatTable, AConcealedKongDrawsFromTheBackWithoutANewTurn) {
  // The draws are empty and the only tile left, 29, is the replacement at the back.
  deal({{1, 1, 1, 1, 2, 3, 4, 5, 6, 7, 11, 12, 13}, kFiller, kFiller, kFiller}, 21, {}, {29});
  EXPECT_EQ(dealt[1], (Ids{kMsgCallPoint, kMsgDeal, kMsgStartHu, kMsgTurn})) << "four of a kind in the dealt hand";
  EXPECT_EQ(dealt[0].back(), kMsgQuestEat);
  seats[0]->sendByte(kMsgRetEatRequest, fourSeatClaim::kBu);
  harness.settle();
  std::vector<ReceivedFrame> kong = seats[0]->take();
  ASSERT_GE(kong.size(), 3u);
  EXPECT_EQ(kong[0].id, kMsgCallEat);
  EXPECT_EQ(kong[1].body, tableWire::eat(id(0), 3, {1, 1, 1, 1}).data());
  // The replacement follows directly. The banker was on turn already, so no turn frame comes
  // between; the last argument of getCard marks a draw from the back.
  EXPECT_EQ(kong[2].id, kMsgGetCard);
  EXPECT_EQ(kong[2].body, (std::vector<std::uint8_t>(tableWire::getCard(id(0), 29, true).data())));
}

TEST_F(FourSeatTable, AnExposedKongOnADiscardAnnouncesTheTurnThenTheReplacement) {
  deal({{1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 21, 29},
        kFiller,
        {8, 8, 8, 16, 17, 18, 19, 23, 24, 25, 26, 27, 28},
        kFiller},
       22, {}, {1});
  seats[0]->sendByte(kMsgOutCardRequest, 8);
  harness.settle();
  // The offer is a set of bits, one for each claim allowed. With three 8s in hand, both the pung
  // and a kong have to be in it.
  const std::uint8_t offered = seats[2]->take().back().body[0];
  EXPECT_NE(offered & fourSeatClaim::kPung, 0);
  const std::uint8_t kong = offered & (fourSeatClaim::kBu | fourSeatClaim::kKong);
  ASSERT_NE(kong, 0);
  // Whichever kong bit was offered is sent back, so the test does not depend on which of the two
  // the service uses here.
  seats[2]->sendByte(kMsgRetEatRequest, kong);
  harness.settle();
  // Unlike the concealed kong, this one moves the turn to another seat, so the turn is announced
  // before the replacement.
  EXPECT_EQ(seats[2]->takeIds(), (Ids{kMsgCallEat, kMsgEat, kMsgTurn, kMsgGetCard}));
}

TEST_F(FourSeatTable, AnAddedKongPutsTheFourthTileOnThePungAndDrawsFromTheBack) {
  deal({{1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 21, 29},
        kFiller,
        {8, 8, 3, 16, 17, 18, 19, 23, 24, 25, 26, 27, 28},
        kFiller},
       22, {21, 29, 9, 8, 1}, {2});
  auto play = [&](int seat, std::uint16_t id, std::uint8_t value) {
    seats[seat]->sendByte(id, value);
    harness.settle();
  };
  // Seat 2 makes its pung and throws the 3. Then seat 3 draws 21, seat 0 draws 29, seat 1 draws 9
  // and seat 2 draws the fourth 8. Each step relies on the one before: one draw more or less and
  // the 8 would go to another seat.
  play(0, kMsgOutCardRequest, 8);
  play(2, kMsgRetEatRequest, fourSeatClaim::kPung);
  play(2, kMsgOutCardRequest, 3);
  play(3, kMsgOutCardRequest, 21);
  play(0, kMsgOutCardRequest, 1);
  play(1, kMsgOutCardRequest, 9);
  std::vector<ReceivedFrame> drawn = seats[2]->take();
  ASSERT_GE(drawn.size(), 2u);
  EXPECT_EQ(drawn[drawn.size() - 2].body, tableWire::getCard(id(2), 8, false).data());
  EXPECT_EQ(drawn.back().id, kMsgQuestEat);
  ASSERT_NE(drawn.back().body[0] & fourSeatClaim::kBu, 0);
  // Empties seat 1's queue, so that the next take holds the kong and nothing else.
  seats[1]->take();
  play(2, kMsgRetEatRequest, fourSeatClaim::kBu);
  std::vector<ReceivedFrame> kong = seats[1]->take();
  ASSERT_EQ(kong.size(), 3u);
  EXPECT_EQ(kong[0].id, kMsgCallEat);
  // Kind 2 is the kong added to a pung, where 3 was the concealed one. The frame carries all four
  // tiles, while the replacement stays face down for seat 1.
  EXPECT_EQ(kong[1].body, tableWire::eat(id(2), 2, {8, 8, 8, 8}).data());
  EXPECT_EQ(kong[2].body, tableWire::getCard(id(2), kHiddenTile, true).data());
}

TEST_F(FourSeatTable, AWinOnTheDealEndsWithTheHandsAndAResultThatAddsUp) {
  harness.tables().settings().serviceFee = 0;
  // With 9 and 14 left in the wall after the deal, there are exactly two tiles for the birds.
  deal({{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 22}, kFiller, kFiller, kFiller}, 22, {9, 14});
  EXPECT_EQ(dealt[0], (Ids{kMsgCallPoint, kMsgDeal, kMsgTurn, kMsgQuestEat}));
  seats[0]->sendByte(kMsgRetEatRequest, fourSeatClaim::kWin);
  harness.settle();
  std::vector<ReceivedFrame> end = seats[1]->take();
  Ids ids;
  for (const ReceivedFrame& frame : end) {
    ids.push_back(frame.id);
  }
  EXPECT_EQ(ids, (Ids{kMsgCallHu, kMsgShowCards, kMsgShowCards, kMsgShowCards, kMsgShowCards, kMsgBirdCard,
                      kMsgBirdCard, kMsgGameOver, kMsgTableState}));
  EXPECT_EQ(int32At(end[0].body, 4), 0) << "self-drawn: no discarder";
  EXPECT_EQ(end[1].body[4], 0) << "the winner's hand is shown as won";
  // The birds 9 and 14 fly from the winner to seats 0 and 3: a payer and the winner both hit.
  EXPECT_EQ(end[5].body, tableWire::birdCard(9, id(0), true).data());
  EXPECT_EQ(end[6].body, tableWire::birdCard(14, id(3), true).data());
  const std::vector<std::uint8_t>& over = end[7].body;
  ASSERT_EQ(over.size(), 348u);
  EXPECT_EQ(int32At(over, 0), 10);
  EXPECT_EQ(over[16 + 51], 1) << "one bird hit the winner's row";
  std::vector<int> scores;
  for (int seat = 0; seat < 4; ++seat) {
    scores.push_back(int32At(over, 16 + 83 * seat + 70));
  }
  EXPECT_GT(scores[0], 0);
  EXPECT_EQ(std::accumulate(scores.begin(), scores.end(), 0), 0);
  // The word of shapes and circumstances is sent low byte first, at offsets 47 and 48 of the
  // winner's row.
  const std::uint16_t word = static_cast<std::uint16_t>(over[16 + 47] | over[16 + 48] << 8);
  // The mask looks at three flags only, so other bits may be set as well. A win on the deal is the
  // banker's own draw and the first tile at once.
  EXPECT_EQ(word & (kWinSelfDrawn | kWinBanker | kWinFirstTile), kWinSelfDrawn | kWinBanker | kWinFirstTile);
}

// The accounts learn what the hand moved; gold an account gained during the
// hand (relief, say) is kept and the seat plays on with it.
TEST_F(FourSeatTable, TheHandsGoldReachesTheAccountsAndKeepsWhatTheyGainedMeanwhile) {
  constexpr std::int64_t kGranted = 500;
  // Without a fee each account has to move by exactly its score.
  harness.tables().settings().serviceFee = 0;
  deal({{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 22}, kFiller, kFiller, kFiller}, 22, {9, 14});
  Accounts accounts(harness.service().store());
  std::vector<std::int64_t> before;
  for (int seat = 0; seat < 4; ++seat) {
    // Read before the grant, so the gift has to be added to the expected gold of seat 1 by hand.
    before.push_back(accounts.byId(harness.accountId(seat))->gold);
  }
  // The grant goes straight into the store and past the table, which knows only the gold the
  // player sat down with. Writing that older figure plus the score back would lose the 500.
  Statement grant = harness.service().store().prepare("UPDATE accounts SET gold = gold + ? WHERE id = ?");
  grant.bind(1, kGranted).bind(2, harness.accountId(1));
  ASSERT_TRUE(grant.run());
  seats[0]->sendByte(kMsgRetEatRequest, fourSeatClaim::kWin);
  harness.settle();
  std::vector<ReceivedFrame> end = seats[1]->take();
  // Searched for by id, because the number of frames before the result depends on the birds and
  // the hands shown.
  auto over = std::find_if(end.begin(), end.end(), [](const ReceivedFrame& f) { return f.id == kMsgGameOver; });
  ASSERT_NE(over, end.end());
  ASSERT_EQ(over->body.size(), 348u);
  for (int seat = 0; seat < 4; ++seat) {
    const std::int32_t score = int32At(over->body, 16 + 83 * seat + 70);
    // If seat 1 had 2000 and lost 10, both its account and its seat would have to show 2000 - 10 +
    // 500 = 2490.
    const std::int64_t expected = before[seat] + score + (seat == 1 ? kGranted : 0);
    EXPECT_EQ(accounts.byId(harness.accountId(seat))->gold, expected) << "seat " << seat << "'s account";
    EXPECT_EQ(harness.table()->seat(seat)->gold, expected) << "seat " << seat << " at the table";
  }
  // Makes sure gold really moved; with all scores at zero the sums above would hold without any
  // payment.
  EXPECT_GT(int32At(over->body, 16 + 70), 0) << "the winner won";
}

// A match table plays for match points: the result's currency field holds
// each seat's points after the hand, and the players' gold stays as it was.
TEST_F(FourSeatTable, AMatchTableResultCarriesPointsAndLeavesTheGold) {
  constexpr std::int32_t kPoints = 1000;
  harness.tables().settings().serviceFee = 0;
  // Setting points turns the room into a match table. It has to happen before the deal.
  harness.tables().settings().matchPoints = kPoints;
  deal({{1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 22}, kFiller, kFiller, kFiller}, 22, {9, 14});
  std::vector<std::int32_t> goldBefore;
  for (int seat = 0; seat < 4; ++seat) {
    goldBefore.push_back(harness.table()->seat(seat)->user.gold);
  }
  seats[0]->sendByte(kMsgRetEatRequest, fourSeatClaim::kWin);
  harness.settle();
  std::vector<ReceivedFrame> end = seats[1]->take();
  auto over = std::find_if(end.begin(), end.end(), [](const ReceivedFrame& f) { return f.id == kMsgGameOver; });
  ASSERT_NE(over, end.end());
  ASSERT_EQ(over->body.size(), 348u);
  for (int seat = 0; seat < 4; ++seat) {
    const std::int32_t score = int32At(over->body, 16 + 83 * seat + 70);
    // The field follows the score in the row, at offset 74. A seat that lost 10 would show 1000 -
    // 10 = 990.
    EXPECT_EQ(int32At(over->body, 16 + 83 * seat + 74), kPoints + score) << "seat " << seat << "'s points";
    EXPECT_EQ(harness.table()->seat(seat)->user.gold, goldBefore[seat]) << "seat " << seat << "'s gold";
    // The seat and the account are both checked, since either could be charged without the other.
    EXPECT_EQ(Accounts(harness.service().store()).byId(harness.accountId(seat))->gold, goldBefore[seat]);
  }
  EXPECT_GT(int32At(over->body, 16 + 70), 0) << "the winner gained points";
}

TEST_F(FourSeatTable, AWinOnADiscardNamesTheDiscarderAndEndsWithTheWinningGroup) {
  deal(
      {{1, 3, 5, 7, 9, 11, 13, 21, 23, 25, 27, 29, 19}, kFiller, kFiller, {1, 2, 3, 4, 5, 6, 11, 12, 13, 22, 22, 7, 8}},
      22);
  seats[0]->sendByte(kMsgOutCardRequest, 9);
  harness.settle();
  // Seat 3 holds 7 8 and lacks the 9. It does not follow the discarder, so the win is the only
  // claim it can have.
  EXPECT_EQ(seats[3]->take().back().body, (std::vector<std::uint8_t>{fourSeatClaim::kWin}));
  seats[3]->sendByte(kMsgRetEatRequest, fourSeatClaim::kWin);
  harness.settle();
  std::vector<ReceivedFrame> end = seats[0]->take();
  ASSERT_EQ(end.size(), 8u) << "no wall left for birds";
  // With the discard gone, the win is at index 0, the four shown hands at 1 to 4 and the result at
  // 5.
  end.erase(end.begin());  // the discard
  const std::vector<std::uint8_t>& win = end[0].body;
  EXPECT_EQ(int32At(win, 0), id(3));
  EXPECT_EQ(int32At(win, 4), id(0));
  EXPECT_EQ(win[8], 1);   // on a discard
  EXPECT_EQ(win[9], 0);   // no melds
  EXPECT_EQ(win[10], 5);  // five groups, the winning chow last
  // A group takes three bytes here. The last one is the run 7 8 9: 0 for a chow, as in the meld
  // frames, then 7 and 9.
  EXPECT_EQ(std::vector<std::uint8_t>(win.end() - 3, win.end()), (std::vector<std::uint8_t>{0, 7, 9}));
  const std::vector<std::uint8_t>& over = end[5].body;
  EXPECT_GT(int32At(over, 16 + 83 * 3 + 70), 0);
  EXPECT_EQ(int32At(over, 16 + 83 * 3 + 70), -int32At(over, 16 + 70)) << "only the discarder pays";
}

TEST_F(FourSeatTable, AnEmptyWallIsADrawnHandWithAFourByteResult) {
  deal(
      {{1, 3, 5, 7, 9, 11, 13, 21, 23, 25, 27, 29, 19}, kFiller, kFiller, {1, 2, 3, 4, 5, 6, 11, 12, 13, 22, 22, 7, 8}},
      22);
  // Nobody can use this 1, and the next seat finds no tile to draw, so the hand ends at once.
  seats[0]->sendByte(kMsgOutCardRequest, 1);
  harness.settle();
  std::vector<ReceivedFrame> end = seats[2]->take();
  ASSERT_EQ(end.size(), 7u);
  EXPECT_EQ(end[0].id, kMsgOutCard);
  // The hands are shown as after a win, but there is no frame for a win and none for birds.
  EXPECT_EQ(end[5].id, kMsgGameOver);
  EXPECT_EQ(end[5].body, (std::vector<std::uint8_t>{0, 0, 0, 0}));
}

TEST(FourSeatPiao, StakesAreChosenAndSharedBeforeTheBankerIsAskedForTheDice) {
  // Built without the fixture, whose deal() sends the request for the dice as soon as all are
  // ready and would leave no room for the stakes.
  TableHarness harness(GameType::FourSeat);
  harness.tables().settings().piao = true;
  harness.stackWall(stackedWall({{1, 3, 5, 7, 9, 11, 13, 21, 23, 25, 27, 29, 19}, kFiller, kFiller, kFiller}, 22, {}));
  std::vector<TableClient*> seats;
  for (const char* name : {"east", "south", "west", "north"}) {
    seats.push_back(&harness.join(name));
  }
  harness.readyAll();
  for (TableClient* seat : seats) {
    seat->take();
  }
  const std::uint8_t stakes[] = {1, 0, 5, 2};
  for (int seat = 0; seat < 4; ++seat) {
    seats[seat]->sendByte(kMsgPiaoRequest, stakes[seat]);
    // Settling after each stake fixes the order of the four frames; sent together, they could
    // arrive in another one.
    harness.settle();
  }
  std::vector<ReceivedFrame> seen = seats[0]->take();
  ASSERT_EQ(seen.size(), 6u);
  for (int seat = 0; seat < 4; ++seat) {
    EXPECT_EQ(seen[seat].body, tableWire::piao(harness.userIdOf(seat), stakes[seat]).data());
  }
  // The stakes are shared again in one frame, in seat order, once the last one is in.
  EXPECT_EQ(seen[4].body, tableWire::canPiaoStakes({1, 0, 5, 2}).data());
  // Only the banker gets this sixth frame; seat 1 below stops at five.
  EXPECT_EQ(seen[5].body, (std::vector<std::uint8_t>{fourSeatClaim::kThrowDice}));
  EXPECT_EQ(seats[1]->takeIds(), (Ids{kMsgPiao, kMsgPiao, kMsgPiao, kMsgPiao, kMsgCanPiao}));
  seats[0]->send(kMsgCallPointRequest);
  harness.settle();
  EXPECT_EQ(seats[1]->takeIds(), (Ids{kMsgCallPoint, kMsgDeal, kMsgTurn}));
}

TEST_F(FourSeatTable, ASpectatorGetsThePlayersThenTheSnapshot) {
  deal({{5, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 1, 9}, kFiller, kFiller, kFiller}, 8, {29, 29});
  // Joined without a seat, so the watcher can be put beside the table by the call below.
  TableClient& watcher = harness.join("watcher", false);
  ASSERT_TRUE(harness.tables().watch(harness.server(), *harness.server().session(watcher.session), 0));
  harness.settle();
  std::vector<ReceivedFrame> seen = watcher.take();
  // Four frames for the players come first, so that the watcher knows the user ids which the
  // snapshot refers to.
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[4].id, kMsgLookonData);
  const std::vector<std::uint8_t>& snapshot = seen[4].body;
  // 16 header bytes; per seat 10 fixed bytes and its tiles (14 or 13), no melds or discards.
  EXPECT_EQ(snapshot.size(), 16u + 4 * 10 + 14 + 3 * 13);
  EXPECT_EQ(int32At(snapshot, 0), id(0)) << "the banker is on turn";
  EXPECT_EQ(snapshot[8], 6) << "playing";
  // Within a seat's part, offset 7 counts the melds and offset 8 the tiles. With no melds, the
  // tiles begin at offset 9.
  EXPECT_EQ(snapshot[16 + 7], 0) << "no melds";
  EXPECT_EQ(snapshot[16 + 8], 14);
  EXPECT_EQ(snapshot[16 + 9], kHiddenTile) << "a spectator sees no tiles";
  seats[0]->sendByte(kMsgOutCardRequest, 5);
  harness.settle();
  // After the snapshot the watcher gets the moves as they happen, like a player who has nothing to
  // claim.
  EXPECT_EQ(watcher.takeIds(), (Ids{kMsgOutCard, kMsgTurn, kMsgGetCard}));
}

}  // namespace
}  // namespace practice::testing

namespace practice::testing {
namespace {

// The hand is 11 11 11, 12 13 14, 15 16 17, 19 19 19 and a pair of 18, complete with the banker's
// 14th tile. The seats are joined by hand here, because the fixture would throw away the start
// frames that show the pool.
TEST(FourSeatBonusPool, APoolSizedWinTakesATenthOfItBeforeTheResult) {
  TableHarness harness(GameType::FourSeat);
  const Tiles other = {1, 2, 3, 4, 5, 6, 7, 8, 9, 23, 24, 26, 27};
  // Pure bamboos on the deal: two specials of six fan each.
  harness.stackWall(
      stackedWall({{11, 11, 11, 12, 13, 14, 15, 16, 17, 18, 18, 19, 19}, other, other, other}, 19, {21, 22}));
  std::vector<TableClient*> seats;
  for (const char* name : {"east", "south", "west", "north"}) {
    seats.push_back(&harness.join(name));
  }
  harness.readyAll();
  std::vector<ReceivedFrame> start = seats[1]->take();
  ASSERT_EQ(start.back().id, kMsgJcData) << "the pool is shown at the start";
  EXPECT_EQ(start.back().body, tableWire::jcData(100100).data());
  seats[0]->send(kMsgCallPointRequest);
  harness.settle();
  seats[0]->sendByte(kMsgRetEatRequest, fourSeatClaim::kWin);
  harness.settle();
  std::vector<ReceivedFrame> end = seats[1]->take();
  ASSERT_GE(end.size(), 4u);
  EXPECT_EQ(end[end.size() - 4].id, kMsgJsWinning);
  // A tenth of 100100 is 10010, which leaves 90090 in the pool.
  EXPECT_EQ(int32At(end[end.size() - 4].body, 0), 10010);
  // The frames are counted from the end, as the prize, the new pool, the result and the table
  // state close the hand whatever came before.
  EXPECT_EQ(end[end.size() - 3].body, tableWire::jcData(90090).data());
  EXPECT_EQ(end[end.size() - 2].id, kMsgGameOver);
}

}  // namespace
}  // namespace practice::testing

namespace practice::testing {
namespace {

TEST(FourSeatLastTile, TheLastTileIsOfferedSeatBySeatUntilOneTakesIt) {
  TableHarness harness(GameType::FourSeat);
  harness.stackWall(
      stackedWall({{5, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 1, 9}, kFiller, kFiller, kFiller}, 8, {29}));
  std::vector<TableClient*> seats;
  for (const char* name : {"east", "south", "west", "north"}) {
    seats.push_back(&harness.join(name));
  }
  harness.readyAll();
  seats[0]->send(kMsgCallPointRequest);
  harness.settle();
  for (TableClient* seat : seats) {
    seat->take();
  }
  seats[0]->sendByte(kMsgOutCardRequest, 5);
  harness.settle();
  std::vector<ReceivedFrame> offer = seats[1]->take();
  ASSERT_EQ(offer.size(), 2u);
  EXPECT_EQ(offer[1].id, kMsgQuestHaidi);
  EXPECT_TRUE(offer[1].body.empty());
  // An early yes must be dropped, not kept for later. If it counted, seat 2 would get the tile
  // below without being asked.
  seats[2]->sendByte(kMsgRetHaidiRequest, 1);  // not asked
  seats[1]->sendByte(kMsgRetHaidiRequest, 0);
  harness.settle();
  // Seat 1 refused, so the question moves on to the next seat.
  EXPECT_EQ(seats[2]->takeIds(), (Ids{kMsgOutCard, kMsgQuestHaidi}));
  seats[2]->sendByte(kMsgRetHaidiRequest, 1);
  harness.settle();
  std::vector<ReceivedFrame> taken = seats[2]->take();
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(taken[0].id, kMsgTurn);
  EXPECT_EQ(taken[1].body, tableWire::getCard(harness.userIdOf(2), 29, false).data());
  // Seat 3 only watches: once seat 2 has taken the tile, nobody else is asked.
  EXPECT_EQ(seats[3]->takeIds(), (Ids{kMsgOutCard, kMsgTurn, kMsgGetCard}));
}

// A stacked hand's bots play as the test tells them: here each throws away
// the tile it drew and lets every discard go, where a bot of its own would
// have claimed the pung and kept its pairs.
TEST(FourSeatBots, AScriptPlaysTheBotsOfAStackedHand) {
  TableHarness harness(GameType::FourSeat, true);
  harness.stackWall(stackedWall({{7, 8, 9, 15, 16, 17, 25, 26, 27, 18, 19, 28, 29},
                                 {1, 1, 3, 3, 5, 5, 11, 11, 13, 13, 21, 21, 23},
                                 {2, 2, 4, 4, 6, 6, 12, 12, 14, 14, 22, 22, 24},
                                 {1, 3, 5, 2, 4, 6, 11, 13, 12, 14, 21, 22, 23}},
                                24, {27, 1, 3, 7}));
  // Set before the player joins, so that it is in place for the bots' first answer.
  harness.tables().setBotScript([](MahjongTable& hand, int seat) {
    // The script serves both phases. On its own turn a bot throws the tile just drawn; otherwise
    // there is a discard to answer, and it passes.
    if (hand.phase() == TablePhase::Turn && hand.current() == seat) {
      return hand.discard(seat, hand.turnOptions().drawn);
    }
    return hand.claim(seat, ClaimKind::Pass);
  });
  TableClient& me = harness.join("scripted");
  me.send(kMsgPlayerStartRequest);
  harness.settle();
  me.send(kMsgCallPointRequest);
  harness.settle();
  // One discard sets off the whole round. Seats 1, 2 and 3 draw and throw 27, 1 and 3, then seat 0
  // draws the 7 and the hand waits for its player.
  me.sendByte(kMsgOutCardRequest, 24);
  harness.settle();
  const MahjongTable* hand = harness.table()->hand();
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->hand(1).discards, Tiles{27});
  EXPECT_EQ(hand->hand(2).discards, Tiles{1}) << "the pair of ones was not made a pung";
  // Seat 1 holds a pair of threes as well, so this is the second pung it lets go.
  EXPECT_EQ(hand->hand(3).discards, Tiles{3});
  EXPECT_TRUE(hand->hand(1).melds.empty());
  // Play has come round to the one seat no bot answers for.
  EXPECT_EQ(hand->current(), 0);
}

}  // namespace
}  // namespace practice::testing
