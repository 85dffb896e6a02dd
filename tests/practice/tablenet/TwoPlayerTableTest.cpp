/*
 * Plays two-player hands over loopback connections with a stacked wall, so each draw is known in
 * advance and the messages can be compared exactly. Every fixture test first calls deal, which
 * fills the seats and leaves seat 0 to act with 14 tiles. From there a test sends a request, lets
 * the harness settle and takes what each side received; taking empties the record, so the next
 * comparison starts fresh. The last test needs no fixture: it seats one player among bots in the
 * four-seat game and moves the manual clock to reach the turn timeout.
 */
#include <gtest/gtest.h>

#include "TableHarness.h"

namespace practice::testing {
namespace {

using Ids = std::vector<std::uint16_t>;
using Bytes = std::vector<std::uint8_t>;

// Seat 0 can declare ting by discarding the red dragon (23) and then waits on
// 7 or 21; seat 1 holds pungs and waits on 26 or 27.
const Tiles kBanker = {1, 1, 1, 2, 3, 4, 5, 6, 7, 21, 21, 8, 9};
// A 26 makes a fourth pung and leaves 27 27 as the pair; a 27 does the reverse. The hand is thus
// ready before its first draw, and stays so if it discards whatever it drew.
const Tiles kOpponent = {22, 22, 22, 24, 24, 24, 25, 25, 25, 26, 26, 27, 27};

class TwoPlayerTable : public ::testing::Test {
 protected:
  TableHarness harness{GameType::TwoPlayer};
  // Indexed by seat number, since players join in seat order. The harness owns the clients, so
  // these pointers stay valid as long as it does.
  std::vector<TableClient*> seats;
  std::vector<Ids> dealt;

  // The wall must be stacked before both players are ready, because that starts the hand. The 23
  // becomes the banker's fourteenth tile, and draws then come out in order, the first going to
  // seat 1 once seat 0 has discarded.
  void deal(const Tiles& draws) {
    harness.stackWall(stackedWall({kBanker, kOpponent}, 23, draws));
    seats.push_back(&harness.join("east"));
    seats.push_back(&harness.join("west"));
    harness.readyAll();
    // Each learns itself first; no stake switch before the start in this game.
    EXPECT_EQ(seats[0]->takeIds(), (Ids{kMsgEnterTable, kMsgPlayerStart, kMsgJackPot, kMsgEnterTable, kMsgPlayerStart,
                                        kMsgPlayerStart, kMsgPlayerStart, kMsgTableState, kMsgStartGame}));
    EXPECT_EQ(seats[1]->takeIds(), (Ids{kMsgEnterTable, kMsgEnterTable, kMsgPlayerStart, kMsgJackPot, kMsgPlayerStart,
                                        kMsgPlayerStart, kMsgTableState, kMsgStartGame}));
    seats[0]->send(kMsgCallPointRequest);
    harness.settle();
    for (TableClient* seat : seats) {
      dealt.push_back(seat->takeIds());
    }
  }

  // Two steps: the claim makes the server ask for a tile, and the second request answers with the
  // 23. The messages this causes stay in both records, so a caller has to take them or look only
  // at the last one.
  void declareTing() {
    seats[0]->sendByte(kMsgRetEatRequest, twoPlayerClaim::kTing);
    harness.settle();
    seats[0]->sendByte(kMsgSelectCardRequest, 23);
    harness.settle();
  }

  std::int32_t id(int seat) { return harness.userIdOf(seat); }
};

TEST_F(TwoPlayerTable, TingIsOfferedAskedForItsTileAnnouncedAndDiscarded) {
  deal({3});
  EXPECT_EQ(dealt[0], (Ids{kMsgCallPoint, kMsgDeal, kMsgTurn, kMsgQuestEat}));
  seats[0]->sendByte(kMsgRetEatRequest, twoPlayerClaim::kTing);
  harness.settle();
  std::vector<ReceivedFrame> ask = seats[0]->take();
  ASSERT_EQ(ask.size(), 1u);
  EXPECT_EQ(ask[0].id, kMsgSelectCard);
  EXPECT_EQ(ask[0].body, (Bytes{twoPlayerClaim::kAskTingTile}));
  seats[0]->sendByte(kMsgSelectCardRequest, 23);
  harness.settle();
  std::vector<ReceivedFrame> seen = seats[1]->take();
  // The claim, the discard of 23, the turn change and seat 1's draw come first, then seat 1's own
  // offer.
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0].body, tableWire::callEat(id(0), kCallKongOrTing).data());
  EXPECT_EQ(seen[1].body, tableWire::outCard(id(0), 23).data());
  EXPECT_EQ(seen[2].id, kMsgTurn);
  EXPECT_EQ(seen[3].id, kMsgGetCard);
  EXPECT_EQ(seen[4].body, (Bytes{twoPlayerClaim::kTing})) << "discarding the drawn 3 leaves seat 1 ready";
  EXPECT_TRUE(harness.table()->hand()->hand(0).tingDeclared);
}

TEST_F(TwoPlayerTable, ATingTileThatKeepsNothingReadyIsRefused) {
  deal({3});
  seats[0]->sendByte(kMsgRetEatRequest, twoPlayerClaim::kTing);
  harness.settle();
  seats[0]->take();
  // Without the 5, the 23 still stands alone next to 1 1 1, 2 3 4, 6 7 8, 9 and 21 21, so no
  // single tile completes the hand.
  seats[0]->sendByte(kMsgSelectCardRequest, 5);
  harness.settle();
  EXPECT_TRUE(seats[1]->take().empty());
  EXPECT_FALSE(harness.table()->hand()->hand(0).tingDeclared);
}

TEST_F(TwoPlayerTable, AWinningTileMayBeDoubledAndTheDoubledWinIsPaidTwice) {
  // Seat 1 draws the 7 and discards it, which gives seat 0 1 1 1, 2 3 4, 5 6 7, 7 8 9 and the pair
  // 21 21. The 21 is seat 0's next draw: it makes three of them, with 1 1 as the pair beside 1 2
  // 3, 4 5 6 and 7 8 9.
  deal({7, 21});
  declareTing();
  seats[1]->take();
  seats[1]->sendByte(kMsgOutCardRequest, 7);
  harness.settle();
  std::vector<ReceivedFrame> question = seats[0]->take();
  // Seat 0's record still holds the messages from declareTing, so only the last one is examined.
  ASSERT_FALSE(question.empty());
  ASSERT_EQ(question.back().id, kMsgNoticeSlt);
  const Bytes& notice = question.back().body;
  ASSERT_EQ(notice.size(), 21u);
  EXPECT_EQ(int32At(notice, 16), id(0)) << "the winner is asked";
  EXPECT_EQ(notice[20], 1) << "may double";
  const std::int32_t baseFan = int32At(notice, 0);
  EXPECT_EQ(seats[1]->takeIds(), (Ids{kMsgOutCard, kMsgNoticeSlt}));

  // Doubling passes up the win for now: the hand goes on and seat 0 draws next.
  seats[0]->sendByte(kMsgRetEatRequest, twoPlayerClaim::kDouble);
  harness.settle();
  std::vector<ReceivedFrame> after = seats[1]->take();
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(after[0].id, kMsgSltSolve);
  EXPECT_EQ(after[0].body[0], 1) << "doubled";
  EXPECT_EQ(after[1].id, kMsgTurn);
  EXPECT_EQ(after[2].id, kMsgGetCard);
  EXPECT_EQ(after[3].id, kMsgNoticeSlt);
  std::vector<ReceivedFrame> drawn = seats[0]->take();
  ASSERT_EQ(drawn.back().id, kMsgNoticeSlt) << "the drawn 21 wins again";

  seats[0]->sendByte(kMsgRetEatRequest, twoPlayerClaim::kWin);
  harness.settle();
  std::vector<ReceivedFrame> end = seats[1]->take();
  Ids ids;
  for (const ReceivedFrame& frame : end) {
    ids.push_back(frame.id);
  }
  EXPECT_EQ(ids, (Ids{kMsgCallHu, kMsgShowCards, kMsgShowCards, kMsgGameOver, kMsgTableState}));
  EXPECT_EQ(end[0].body.size(), 65u);
  const Bytes& over = end[3].body;
  ASSERT_EQ(over.size(), 77u);
  EXPECT_EQ(over[0], TwoPlayerResult::kWon);
  EXPECT_EQ(int32At(over, 1), id(0));
  EXPECT_EQ(over[13] | over[14] << 8, 2) << "doubled once";
  // One doubling adds two fan and doubles: the settlement's total fan is
  // (base + extra) times the multiplier, and that is what is paid.
  const int base = over[9] | over[10] << 8;
  EXPECT_EQ(over[11] | over[12] << 8, 2) << "the fan the doubling added";
  EXPECT_EQ(int32At(over, 24), int32At(over, 28)) << "won equals lost";
  // With a base of 8 fan, for example, the payment would be (8 + 2) * 2 * 10 = 200.
  EXPECT_EQ(int32At(over, 24), (base + 2) * 2 * 10) << "the settlement's total at rate 10";
  EXPECT_GT(baseFan, 0);
}

TEST_F(TwoPlayerTable, APlayerWhoComesBackGetsTheWholeTable) {
  deal({3});
  seats[1]->hangUp();
  harness.settle();
  EXPECT_EQ(seats[0]->takeIds(), (Ids{kMsgUserOffline}));
  // The same account gets its old seat back on a new connection. seats[1] still points to the
  // closed client, so the rest of the test uses back.
  TableClient& back = harness.connectAs(harness.accountId(1));
  std::vector<ReceivedFrame> seen = back.take();
  Ids ids;
  for (const ReceivedFrame& frame : seen) {
    ids.push_back(frame.id);
  }
  // Away only for a moment, the seat was never handed to automatic play.
  ASSERT_EQ(ids, (Ids{kMsgEnterTable, kMsgEnterTable, kMsgReconnect, kMsgJackPot}));
  const Bytes& snapshot = seen[2].body;
  // The head takes 20 bytes and each seat 66, so seat 1 starts at 86. Within a seat, offset 12
  // holds the tile count and the tiles follow; the banker's 14 include the undiscarded 23.
  ASSERT_EQ(snapshot.size(), 20u + 2 * 66);
  EXPECT_EQ(snapshot[0], 6) << "playing";
  EXPECT_EQ(int32At(snapshot, 1), id(0)) << "the banker is on turn";
  EXPECT_EQ(snapshot[20 + 12], 14);
  EXPECT_EQ(snapshot[20 + 13], kHiddenTile) << "the other hand stays hidden";
  EXPECT_EQ(snapshot[86 + 4], 1) << "my own hand is face up";
  EXPECT_EQ(Bytes(snapshot.begin() + 86 + 12, snapshot.begin() + 86 + 26),
            (Bytes{13, 22, 22, 22, 24, 24, 24, 25, 25, 25, 26, 26, 27, 27}));
  EXPECT_EQ(seats[0]->takeIds(), (Ids{kMsgReturnTable}));

  // The returning player plays its own seat again.
  seats[0]->sendByte(kMsgOutCardRequest, 23);
  harness.settle();
  // Seat 1 draws the 3 and is offered ting, as its pungs are ready without that tile.
  EXPECT_EQ(back.takeIds(), (Ids{kMsgOutCard, kMsgTurn, kMsgGetCard, kMsgQuestEat}));
}

TEST_F(TwoPlayerTable, EmotionsReachTheTableButNotFasterThanTheCoolDown) {
  deal({3});
  WireWriter emotion;
  emotion.u16(0x0C02).str("");
  seats[1]->send(kMsgVoiceEmotionRequest, emotion);
  // The manual clock stands still while the harness settles, so this second request falls inside
  // the cool-down and is dropped.
  seats[1]->send(kMsgVoiceEmotionRequest, emotion);
  harness.settle();
  std::vector<ReceivedFrame> heard = seats[0]->take();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].body, tableWire::voiceEmotion(0x0C02, id(1)).data());
  harness.advanceClock(10000);
  seats[1]->send(kMsgVoiceEmotionRequest, emotion);
  harness.settle();
  EXPECT_EQ(seats[0]->takeIds(), (Ids{kMsgVoiceEmotion}));
}

TEST_F(TwoPlayerTable, GiftsCostTheSenderAndGoOnlyToAnotherPlayer) {
  deal({3});
  WireWriter ask;
  ask.str("");
  seats[1]->send(kMsgQuestGiftListRequest, ask);
  harness.settle();
  std::vector<ReceivedFrame> list = seats[1]->take();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].id, kMsgGiftList);
  EXPECT_EQ(list[0].body[0], 5);

  const std::int64_t before = harness.table()->seat(1)->gold;
  auto gift = [](const std::string& name, const std::string& to) {
    WireWriter body;
    body.str(name, 32).str(to);
    return body;
  };
  seats[1]->send(kMsgSendGiftRequest, gift("玫瑰", "west昵称"));    // to myself
  seats[1]->send(kMsgSendGiftRequest, gift("跑车", "east昵称"));    // more than I hold
  seats[1]->send(kMsgSendGiftRequest, gift("旧礼物", "east昵称"));  // not offered
  // Recipients are named by nickname, which join builds from the account name. The three refused
  // gifts go first, so the single message and the single charge of 100 below also show that they
  // had no effect.
  seats[1]->send(kMsgSendGiftRequest, gift("玫瑰", "east昵称"));
  harness.settle();
  std::vector<ReceivedFrame> sent = seats[0]->take();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].id, kMsgSendGift);
  EXPECT_EQ(int32At(sent[0].body, 0), id(1));
  EXPECT_EQ(int32At(sent[0].body, 4), id(0));
  EXPECT_EQ(harness.table()->seat(1)->gold, before - 100);
  EXPECT_EQ(harness.table()->seat(0)->user.charm, 1);
}

TEST_F(TwoPlayerTable, TheJackpotSwitchIsAnsweredWithThePot) {
  deal({3});
  seats[0]->sendByte(kMsgJackPotRequest, 0x85);
  seats[0]->sendByte(kMsgJackPotRequest, 0x13);  // no such switch
  harness.settle();
  std::vector<ReceivedFrame> pot = seats[0]->take();
  ASSERT_EQ(pot.size(), 1u);
  EXPECT_EQ(pot[0].body, tableWire::jackPot(50000, 1, 1).data());
}

TEST(TurnTimeout, WaitsForTheClientsHoldsBeforeThePlayerIsPlayedFor) {
  // Bots take the other three seats, so one real player is enough to start a hand.
  TableHarness harness(GameType::FourSeat, true);
  const Tiles filler = {9, 14, 15, 16, 17, 18, 19, 23, 24, 25, 26, 27, 28};  // no start hands
  harness.stackWall(stackedWall({{5, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 1, 9}, filler, filler, filler}, 8,
                                {29, 29, 2, 3, 4, 6, 7, 8}));
  TableClient& me = harness.join("solo");
  me.send(kMsgPlayerStartRequest);
  harness.settle();
  me.send(kMsgCallPointRequest);
  harness.settle();
  me.take();
  // Dice 2 s and the deal 30 s are shown first, then 15 s to play and 2 s of grace.
  harness.advanceClock(48999);
  EXPECT_TRUE(me.take().empty());
  harness.advanceClock(1);
  std::vector<ReceivedFrame> played = me.take();
  // Bots may already have moved on after the automatic discard, so only the first two messages are
  // fixed.
  ASSERT_GE(played.size(), 2u);
  EXPECT_EQ(played[0].id, kMsgAutoOutCard);
  EXPECT_EQ(played[1].id, kMsgOutCard);
  EXPECT_EQ(int32At(played[1].body, 0), harness.userIdOf(0));
}

}  // namespace
}  // namespace practice::testing
