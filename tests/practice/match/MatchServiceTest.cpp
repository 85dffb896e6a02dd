/*
 * Plays a client that signs up for matches, asks about rounds and prizes, and leaves the queue,
 * and checks the raw frames that come back. player() joins a client, writes its gold straight into
 * the store and throws away the frames of the join, so later frames belong to the request under
 * test. The tests call settle() between sending and takeAll(). Where the service's own view
 * matters, they also ask MatchService for its number of entrants.
 */
#include <string>
#include <vector>

#include "practice/tablenet/TableHarness.h"
#include "src/match/MatchService.h"
#include "src/match/MatchWire.h"
#include "src/rooms/RoomMessages.h"

namespace practice {
namespace {

using testing::TableClient;

class MatchServiceTest : public ::testing::Test {
 protected:
  MatchServiceTest() : harness(GameType::FourSeat, true) { matches = harness.service().module<MatchService>(); }

  // The account is found by its place in the join order, so joined has to move on once for each
  // join.
  TableClient& player(const std::string& name, std::int64_t gold) {
    TableClient& client = harness.join(name, false);
    Statement update = harness.service().store().prepare("UPDATE accounts SET gold = ?1 WHERE id = ?2");
    update.bind(1, gold).bind(2, harness.accountId(static_cast<int>(joined++)));
    EXPECT_TRUE(update.run());
    client.takeAll();
    return client;
  }
  static WireWriter signUp(std::uint8_t kind, std::uint16_t match, std::uint16_t round = 0) {
    WireWriter body;
    body.u8(kind).u16(match);
    // Only the low two bits of kind decide whether a round follows. Kind 2 with round 32 is
    // written as five bytes, while kind 4 gives 4 & 3 = 0 and stays at three bytes like kind 0.
    if ((kind & 3) == 2) {
      body.u16(round);
    }
    return body;
  }
  static std::vector<std::uint16_t> ids(const std::vector<ReceivedFrame>& frames) {
    std::vector<std::uint16_t> out;
    for (const ReceivedFrame& frame : frames) {
      out.push_back(frame.id);
    }
    return out;
  }
  // An empty body gives -1, which no result byte (0 to 255) can equal, so a missing result fails
  // the comparison instead of reading past the end.
  static int enterResult(const ReceivedFrame& frame) { return frame.body.empty() ? -1 : frame.body[0]; }

  testing::TableHarness harness;
  MatchService* matches = nullptr;
  std::size_t joined = 0;
};

TEST_F(MatchServiceTest, ASignUpEntersTheMatchRoomAndTheQueueFollowsTheBlockingMessages) {
  TableClient& client = player("entrant", 20000);
  client.send(kMsgSignUpRequest, signUp(0, MatchService::kShortMatch));
  harness.settle();
  std::vector<ReceivedFrame> first = client.takeAll();
  // The whole list is compared, so this checks the order and also that no queue length or ranking
  // has been sent yet.
  ASSERT_EQ(ids(first), (std::vector<std::uint16_t>{kMsgEnterRoomResult, kMsgMatchInfo, kMsgMatchRule}));
  WireReader room(first[0].body.data(), first[0].body.size());
  EXPECT_EQ(room.u8(), 0);
  EXPECT_GE(room.i16(), 4) << "a room id at or above the room count";
  WireReader info(first[1].body.data(), first[1].body.size());
  EXPECT_GT(info.u16(), 100);
  info.str();
  EXPECT_EQ(info.u8(), static_cast<std::uint8_t>(MatchState::signUp));
  EXPECT_LE(first[1].body.size(), 50u);

  // The queue length and the ranking are due only once this much time has passed on the clock.
  harness.advanceClock(MatchService::kAfterBlockingMs);
  harness.settle();
  std::vector<ReceivedFrame> later = client.takeAll();
  ASSERT_GE(later.size(), 2u);
  EXPECT_EQ(later[0].id, kMsgQueueLength);
  EXPECT_EQ(later[1].id, kMsgMatchRanking);
  EXPECT_EQ(matches->entrants(), 1u);

  client.send(kMsgSignUpRequest, signUp(0, MatchService::kShortMatch));
  harness.settle();
  std::vector<ReceivedFrame> twice = client.takeAll();
  ASSERT_FALSE(twice.empty());
  // The last frame is the one checked, so other frames may come before the refusal.
  EXPECT_EQ(enterResult(twice.back()), static_cast<int>(EnterRoomResult::roomFull)) << "no second sign-up";
}

TEST_F(MatchServiceTest, SignUpsThatCannotBeMetAreRefusedWithTheirReasons) {
  TableClient& poor = player("poor", 100);
  struct Case {
    WireWriter body;
    EnterRoomResult result;
  };
  std::vector<Case> cases;
  cases.push_back({signUp(0, MatchService::kShortMatch), EnterRoomResult::tooLittleGold});
  cases.push_back({signUp(4, MatchService::kShortMatch), EnterRoomResult::tooLittleGold});
  cases.push_back({signUp(2, MatchService::kRunningMatch, 32), EnterRoomResult::roomFull});
  cases.push_back({signUp(0, 999), EnterRoomResult::noRoom});
  for (const Case& c : cases) {
    poor.send(kMsgSignUpRequest, c.body);
    harness.settle();
    std::vector<ReceivedFrame> replies = poor.takeAll();
    // A refusal must bring the result frame and nothing else. One client runs through all the
    // cases, so each round also has to drain its replies.
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].id, kMsgEnterRoomResult);
    EXPECT_EQ(enterResult(replies[0]), static_cast<int>(c.result));
  }
}

TEST_F(MatchServiceTest, RoundsAndPrizesAreAnsweredForTheMatchAsked) {
  // 100 gold is too little to sign up for the short match, but it must not keep a player from
  // asking about rounds and prizes.
  TableClient& client = player("looker", 100);
  WireWriter ask;
  ask.u16(MatchService::kRunningMatch);
  client.send(kMsgRoundsRequest, ask);
  client.send(kMsgPrizeRequest, ask);
  harness.settle();
  std::vector<ReceivedFrame> replies = client.takeAll();
  ASSERT_EQ(ids(replies), (std::vector<std::uint16_t>{kMsgRounds, kMsgPrizes}));
  WireReader rounds(replies[0].body.data(), replies[0].body.size());
  EXPECT_EQ(rounds.u16(), MatchService::kRunningMatch);
  EXPECT_EQ(rounds.i16(), 2);
  // The two leading fields take 2 bytes each and the two rounds 9 bytes each: 4 + 18 = 22.
  EXPECT_EQ(replies[0].body.size(), 4u + 2 * 9);
  WireReader prizes(replies[1].body.data(), replies[1].body.size());
  EXPECT_EQ(prizes.u16(), MatchService::kRunningMatch);
  EXPECT_EQ(prizes.u8(), 2);
  EXPECT_EQ(prizes.str(), "1|手气|100000");
}

TEST_F(MatchServiceTest, LeavingTheQueueBeforeTheStartLeavesTheMatch) {
  TableClient& client = player("quitter", 20000);
  client.send(kMsgSignUpRequest, signUp(0, MatchService::kShortMatch));
  harness.settle();
  // The frames of the sign-up are drained here, so the single reply counted below is the answer to
  // leaving.
  client.takeAll();
  client.send(23, WireWriter());
  harness.settle();
  std::vector<ReceivedFrame> replies = client.takeAll();
  ASSERT_EQ(replies.size(), 1u);
  WireReader reply(replies[0].body.data(), replies[0].body.size());
  EXPECT_EQ(reply.u8(), 0);
  EXPECT_EQ(reply.i16(), -1) << "back to the lobby";
  EXPECT_EQ(matches->entrants(), 0u);
}

}  // namespace
}  // namespace practice
