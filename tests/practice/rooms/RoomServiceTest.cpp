/*
 * Tests the rooms as a client meets them: the list after login, entering and leaving, quick start,
 * the queue and the seating at tables. A typical test calls player(), then enter(), sends a queue
 * request and looks for a table, which appears when four players wait or when the bot wait has
 * passed. The replies are parsed field by field, and RoomService is asked for its own counts to
 * confirm them. Opening hours and waiting times are reached by moving the clock, so no test has to
 * wait.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "practice/tablenet/TableHarness.h"
#include "src/login/LoginMessages.h"
#include "src/rewards/RewardsService.h"
#include "src/rooms/RoomMessages.h"
#include "src/rooms/RoomService.h"
#include "src/web/Signature.h"

namespace practice {
namespace {

using testing::ManualClock;
using testing::TableClient;
using testing::testOptions;

constexpr std::uint32_t kFourSeatWord = 4u << 24;
constexpr std::uint8_t kByAccount = 0x80;
constexpr int kSecondsPerHour = 3600;
// The harness clock starts at midnight UTC.
constexpr std::uint64_t kMsPerHour = 3600000;

struct Room {
  int id;
  std::string name;
  std::int32_t rate, minGold, maxGold;
};

// The first byte is the number of rooms and sizes the vector. The skipped fields still have to be
// passed over with their exact width, because one wrong width would shift every field after it.
// The check at the end catches this by requiring that the body is used up exactly.
std::vector<Room> readRoomInfo(const ReceivedFrame& frame) {
  WireReader reader(frame.body.data(), frame.body.size());
  std::vector<Room> rooms(reader.u8());
  for (Room& room : rooms) {
    room.id = reader.i16();
    reader.skip(2);
    room.name = reader.str();
    room.rate = reader.i32();
    reader.skip(8 + 2);
    room.minGold = reader.i32();
    room.maxGold = reader.i32();
    reader.skip(2);
    reader.str();
  }
  EXPECT_TRUE(reader.ok() && reader.atEnd());
  return rooms;
}

struct EnterReply {
  // -1 lies outside the range of a result byte, so a reply that never came cannot be taken for an
  // admission, which is 0.
  int result = -1;
  int roomId = 0;
};

EnterReply readEnter(const ReceivedFrame& frame) {
  WireReader reader(frame.body.data(), frame.body.size());
  EnterReply reply;
  reply.result = reader.u8();
  // Only an admission carries a room id and a block with its length in front. A refusal is the
  // result byte alone, and reading on would fail the check below.
  if (reply.result == 0) {
    reply.roomId = reader.i16();
    const std::uint16_t length = reader.u16();
    reader.skip(length);
  }
  EXPECT_TRUE(reader.ok() && reader.atEnd()) << "enter-room reply of " << frame.body.size() << " bytes";
  return reply;
}

std::int32_t readInt(const ReceivedFrame& frame) {
  WireReader reader(frame.body.data(), frame.body.size());
  return reader.i32();
}

class RoomServiceTest : public ::testing::Test {
 protected:
  RoomServiceTest() : harness(GameType::FourSeat, true) {
    rooms = harness.service().module<RoomService>();
    // A quick start short of gold is offered relief first; these tests look at the rooms alone.
    harness.service().module<RewardsService>()->setReliefRules({0, 0, 0});
  }

  // A player with that much gold, logged in by hand (the room tests do not
  // go through the login road; one test below does).
  TableClient& player(const std::string& name, std::int64_t gold) {
    TableClient& client = harness.join(name, false);
    // The account is found by its place in the join order, so joined has to move on with each
    // player that joins the harness.
    setGold(harness.accountId(static_cast<int>(joined++)), gold);
    client.takeAll();
    return client;
  }

  void setGold(std::int64_t accountId, std::int64_t gold) {
    Statement update = harness.service().store().prepare("UPDATE accounts SET gold = ?1 WHERE id = ?2");
    update.bind(1, gold).bind(2, accountId);
    // ASSERT_TRUE returns from this helper only, so after a failure the calling test still runs
    // on, marked as failed.
    ASSERT_TRUE(update.run());
  }

  static WireWriter roomId(std::uint16_t id) {
    WireWriter body;
    body.u16(id);
    return body;
  }

  // Everything of one id the client received since the last call.
  static std::vector<ReceivedFrame> framesOf(std::vector<ReceivedFrame>& received, std::uint16_t id) {
    std::vector<ReceivedFrame> found;
    for (const ReceivedFrame& frame : received) {
      if (frame.id == id) {
        found.push_back(frame);
      }
    }
    return found;
  }

  // Each request must bring exactly one result. If none came, the default reply with result -1 is
  // returned, so the caller's comparison fails without touching an empty vector. The other frames
  // that entering brings are dropped here, so a test that needs them has to send the request
  // itself.
  EnterReply enter(TableClient& client, std::uint16_t id) {
    client.send(kMsgEnterRoomRequest, roomId(id));
    harness.settle();
    std::vector<ReceivedFrame> received = client.takeAll();
    std::vector<ReceivedFrame> replies = framesOf(received, kMsgEnterRoomResult);
    EXPECT_EQ(replies.size(), 1u);
    return replies.empty() ? EnterReply{} : readEnter(replies.front());
  }

  testing::TableHarness harness;
  RoomService* rooms = nullptr;
  std::size_t joined = 0;
};

TEST_F(RoomServiceTest, ALoginIsFollowedByTheRoomsAndTheirHours) {
  Accounts accounts(harness.service().store());
  ASSERT_TRUE(accounts.create(NewAccount{"roomer", md5Hex("pw"), "房客", 0, 0}));
  testing::GameClient client(harness.service(), harness.server().port());
  client.expect(kMsgConnect);
  WireWriter login;
  login.u8(kByAccount).str("roomer", 21).str(md5Hex("pw"), 34).u32(kFourSeatWord).str("0000356938035643809", 36);
  client.send(kMsgLogin, login);
  ReceivedFrame frame;
  // Passes over the frames that come before the room list. The loop also ends when receive()
  // fails, and the assertion after it then stops the test.
  while (client.receive(frame) && frame.id != kMsgRoomInfo) {
  }
  ASSERT_EQ(frame.id, kMsgRoomInfo);
  std::vector<Room> list = readRoomInfo(frame);
  ASSERT_EQ(list.size(), 4u);
  // The ids equal the positions in the list, which is why the tests can use defaultRooms()[0] for
  // the room entered with id 0.
  for (int id = 0; id < 4; ++id) {
    EXPECT_EQ(list[id].id, id);
  }
  std::vector<std::int32_t> minimums;
  for (const Room& room : list) {
    minimums.push_back(room.minGold);
  }
  EXPECT_EQ(minimums, (std::vector<std::int32_t>{0, 5000, 10000, 10000}));
  EXPECT_EQ(list[2].maxGold, PracticeRoom::kNoUpperLimit);

  ReceivedFrame hours = client.expect(kMsgRoomTime);
  WireReader reader(hours.body.data(), hours.body.size());
  ASSERT_EQ(reader.u8(), 4);
  EXPECT_EQ(reader.i32(), 0);
  EXPECT_EQ(reader.i32(), PracticeRoom::kSecondsPerDay);
  // Each room has two 32-bit times, its opening and its closing. The 16 bytes passed over are
  // rooms 1 and 2, so the next pair belongs to room 3, which opens at 18 * 3600 = 64800 seconds.
  reader.skip(16);
  EXPECT_EQ(reader.i32(), 18 * kSecondsPerHour);
  EXPECT_EQ(reader.i32(), PracticeRoom::kSecondsPerDay);
  EXPECT_TRUE(reader.atEnd());
}

TEST_F(RoomServiceTest, EnteringIsAdmittedOrRefusedWithTheClientsResults) {
  TableClient& poor = player("poor", 1000);
  TableClient& rich = player("rich", 900000);
  TableClient& middle = player("middle", 15000);
  struct Case {
    TableClient* client;
    std::uint16_t room;
    int result;
  };
  const Case cases[] = {
      {&poor, 0, 0},      // room 0 is a real room
      {&poor, 1, 3},      // too little gold
      {&rich, 0, 50},     // too much gold
      {&rich, 2, 0},      // no upper limit
      {&middle, 9, 100},  // no such room
      {&middle, 3, 100},  // the evening room is closed at midnight
  };
  for (const Case& c : cases) {
    EnterReply reply = enter(*c.client, c.room);
    EXPECT_EQ(reply.result, c.result) << "room " << c.room;
    if (c.result == 0) {
      EXPECT_EQ(reply.roomId, c.room);
    }
  }
  // The poor player was admitted to room 0 and then refused at room 1. The refusal must not take
  // away the place already held.
  EXPECT_EQ(rooms->roomOf(harness.server(), poor.session), 0);
  EXPECT_EQ(rooms->roomOf(harness.server(), middle.session), kNoRoom);

  // 19 hours after midnight is past the opening at 18:00, so the room that refused this player
  // before now lets them in with the same gold.
  harness.clock().now += 19 * kMsPerHour;
  EXPECT_EQ(enter(middle, 3).result, 0);
}

TEST_F(RoomServiceTest, AFullRoomRefusesNewcomersButNotThoseInside) {
  std::vector<PracticeRoom> small = defaultRooms();
  small[0].capacity = 1;
  // The smaller capacity has to be in force before anyone enters.
  rooms->setRooms(harness.server(), small);
  TableClient& first = player("first", 100);
  TableClient& second = player("second", 100);
  EXPECT_EQ(enter(first, 0).result, 0);
  EXPECT_EQ(enter(second, 0).result, 2);
  // The player already inside asks again while holding the only place. They must be admitted and
  // not counted a second time, so the room still has one player.
  EXPECT_EQ(enter(first, 0).result, 0);
  EXPECT_EQ(rooms->playersIn(harness.server(), 0), 1);
}

TEST_F(RoomServiceTest, LeavingSendsTheLobbyAndFreesTheQueueAndTheRoom) {
  TableClient& a = player("a", 100);
  TableClient& b = player("b", 100);
  ASSERT_EQ(enter(a, 0).result, 0);
  ASSERT_EQ(enter(b, 0).result, 0);
  a.send(kMsgQueueRequest);
  harness.settle();
  EXPECT_EQ(rooms->queueLength(harness.server(), 0), 1);
  // Clears what b has heard so far, so the frames checked below are those caused by a leaving.
  b.takeAll();

  // Leaving uses the same request as entering, with a special id in place of a room. It is
  // answered as an admission, result 0, whose room is kNoRoom.
  EnterReply reply = enter(a, kLeaveRoomWire);
  EXPECT_EQ(reply.result, 0);
  EXPECT_EQ(reply.roomId, kNoRoom);
  EXPECT_EQ(rooms->queueLength(harness.server(), 0), 0);
  EXPECT_EQ(rooms->playersIn(harness.server(), 0), 1);
  // The one left behind hears the shorter queue and the smaller room.
  std::vector<ReceivedFrame> heard = b.takeAll();
  std::vector<ReceivedFrame> lengths = framesOf(heard, kMsgQueueLength);
  ASSERT_FALSE(lengths.empty());
  // More than one queue length may arrive, so the last one is what the player is left with.
  EXPECT_EQ(readInt(lengths.back()), 0);
  EXPECT_FALSE(framesOf(heard, kMsgRoomPlayerCount).empty());
  // A leave with nowhere to leave from is still answered.
  EXPECT_EQ(enter(a, kLeaveRoomWire).roomId, kNoRoom);
}

TEST_F(RoomServiceTest, QuickStartChoosesTheRoomTheClientRecommends) {
  struct Case {
    std::int64_t gold;
    int room;
  };
  // The choice is stricter than admission. Room 1 asks for a minimum of 5000, yet 7000 gold is
  // still sent to room 0, and only 9000 goes to room 1. With 15000 the player gets room 2, since
  // room 3 has the same minimum but is closed at midnight.
  const Case cases[] = {{15000, 2}, {9000, 1}, {7000, 0}, {100, 0}};
  int n = 0;
  for (const Case& c : cases) {
    TableClient& client = player("quick" + std::to_string(n++), c.gold);
    client.send(kMsgFastPlayRequest);
    harness.settle();
    std::vector<ReceivedFrame> received = client.takeAll();
    std::vector<ReceivedFrame> replies = framesOf(received, kMsgEnterRoomResult);
    ASSERT_EQ(replies.size(), 1u);
    EnterReply reply = readEnter(replies.front());
    EXPECT_EQ(reply.result, 0);
    EXPECT_EQ(reply.roomId, c.room) << "gold " << c.gold;
  }
}

TEST_F(RoomServiceTest, RequestsThatCannotBeMetAreStillAnswered) {
  TableClient& client = player("stray", 100);
  // A sign-up for a match that is not listed.
  WireWriter signUp;
  signUp.u8(0).u16(100);
  client.send(kMsgEnterForMatchRequest, signUp);
  // A cut enter-room request.
  WireWriter cut;
  // One byte, where the request needs a room id of two.
  cut.u8(1);
  client.send(kMsgEnterRoomRequest, cut);
  harness.settle();
  std::vector<ReceivedFrame> received = client.takeAll();
  std::vector<ReceivedFrame> replies = framesOf(received, kMsgEnterRoomResult);
  // Both requests went out before the frames were read, so two replies show that neither was
  // swallowed.
  ASSERT_EQ(replies.size(), 2u);
  for (const ReceivedFrame& reply : replies) {
    EXPECT_EQ(readEnter(reply).result, 100);
  }
  // Queueing outside a room is refused.
  client.send(kMsgQueueRequest);
  harness.settle();
  received = client.takeAll();
  std::vector<ReceivedFrame> states = framesOf(received, kMsgQueueState);
  ASSERT_EQ(states.size(), 1u);
  EXPECT_EQ(states.front().body, std::vector<std::uint8_t>{0});
}

TEST_F(RoomServiceTest, EnteringBringsTheMarqueeAndThePlayerCount) {
  TableClient& client = player("reader", 100);
  // Sent by hand and not through enter(), which would drop the marquee and the player count.
  client.send(kMsgEnterRoomRequest, roomId(0));
  harness.settle();
  std::vector<ReceivedFrame> received = client.takeAll();
  std::vector<ReceivedFrame> says = framesOf(received, kMsgSay);
  ASSERT_EQ(says.size(), 1u);
  WireReader say(says.front().body.data(), says.front().body.size());
  // This string and the one after the kind byte are read only to move the reader on to the text.
  say.str();
  EXPECT_EQ(say.u8(), static_cast<std::uint8_t>(SayKind::marquee));
  say.str();
  EXPECT_FALSE(say.str().empty());
  std::vector<ReceivedFrame> counts = framesOf(received, kMsgRoomPlayerCount);
  ASSERT_EQ(counts.size(), 1u);
  WireReader count(counts.front().body.data(), counts.front().body.size());
  EXPECT_EQ(count.u16(), 0);
  // The count already includes the player who has just entered.
  EXPECT_EQ(count.i32(), 1);
}

TEST_F(RoomServiceTest, TheOnlineCountCountsLoggedInPlayers) {
  // Neither player enters a room, so the count must come from the logins and not from the rooms.
  player("one", 100);
  player("two", 100);
  testing::WebAnswer answer = testing::webGet(harness.service(), RoomService::kOnlinePath, {{"gameid", "4"}});
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.body, "<online>2</online>");
}

TEST_F(RoomServiceTest, AFullQueueIsSeatedAtOnceTogether) {
  // The pointers are kept while more players join, so the test relies on the harness's client
  // references staying valid.
  std::vector<TableClient*> players;
  for (int n = 0; n < 4; ++n) {
    players.push_back(&player("q" + std::to_string(n), 100));
    ASSERT_EQ(enter(*players.back(), 0).result, 0);
  }
  for (TableClient* client : players) {
    client->send(kMsgQueueRequest);
    harness.settle();
  }
  // The clock was not moved, so it is the fourth request itself that empties the queue and seats
  // everyone.
  EXPECT_EQ(rooms->queueLength(harness.server(), 0), 0);
  PracticeTable* table = harness.tables().table(harness.server(), 0);
  ASSERT_NE(table, nullptr);
  for (TableClient* client : players) {
    EXPECT_GE(table->seatOfSession(client->session), 0);
  }
  EXPECT_EQ(table->settings().rate, defaultRooms()[0].rate);
}

TEST_F(RoomServiceTest, PlayersOfDifferentRoomsGetTablesOfTheirOwnRate) {
  // 6000 gold is accepted by both rooms, so the two players differ only in the room they chose.
  TableClient& low = player("low", 6000);
  TableClient& high = player("high", 6000);
  ASSERT_EQ(enter(low, 0).result, 0);
  ASSERT_EQ(enter(high, 1).result, 0);
  low.send(kMsgQueueRequest);
  high.send(kMsgQueueRequest);
  harness.settle();
  harness.advanceClock(RoomService::kBotWaitMs);
  PracticeTable* first = harness.tables().table(harness.server(), 0);
  PracticeTable* second = harness.tables().table(harness.server(), 1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Which room gets which table number is left open. The table of one player is looked up and the
  // other table must then hold the second player.
  PracticeTable* lowTable = first->seatOfSession(low.session) >= 0 ? first : second;
  PracticeTable* highTable = lowTable == first ? second : first;
  EXPECT_GE(highTable->seatOfSession(high.session), 0);
  EXPECT_EQ(lowTable->settings().rate, defaultRooms()[0].rate);
  EXPECT_EQ(highTable->settings().rate, defaultRooms()[1].rate);
}

TEST_F(RoomServiceTest, ALoneQueuedPlayerIsSeatedWithBotsAfterTheWait) {
  TableClient& client = player("alone", 100);
  ASSERT_EQ(enter(client, 0).result, 0);
  client.send(kMsgQueueRequest);
  harness.settle();
  std::vector<ReceivedFrame> received = client.takeAll();
  std::vector<ReceivedFrame> states = framesOf(received, kMsgQueueState);
  ASSERT_EQ(states.size(), 1u);
  EXPECT_EQ(states.front().body, std::vector<std::uint8_t>{1});
  std::vector<ReceivedFrame> lengths = framesOf(received, kMsgQueueLength);
  ASSERT_EQ(lengths.size(), 1u);
  EXPECT_EQ(readInt(lengths.front()), 1);

  // Stops one millisecond short of the wait, when no table may exist yet. The single millisecond
  // added next reaches the limit exactly, so the seating is due at kBotWaitMs and not after it.
  harness.advanceClock(RoomService::kBotWaitMs - 1);
  EXPECT_EQ(harness.tables().table(harness.server(), 0), nullptr);
  harness.advanceClock(1);
  PracticeTable* table = harness.tables().table(harness.server(), 0);
  ASSERT_NE(table, nullptr);
  EXPECT_GE(table->seatOfSession(client.session), 0);
  received = client.takeAll();
  EXPECT_FALSE(framesOf(received, kMsgEnterTable).empty());
}

TEST_F(RoomServiceTest, ASecondQueueRequestLeavesTheQueueAndNoSeatFollows) {
  TableClient& client = player("undecided", 100);
  ASSERT_EQ(enter(client, 0).result, 0);
  // The same request works as a switch: the first one joins the queue and is answered with 1, the
  // second one leaves it and is answered with 0.
  client.send(kMsgQueueRequest);
  client.send(kMsgQueueRequest);
  harness.settle();
  std::vector<ReceivedFrame> received = client.takeAll();
  std::vector<ReceivedFrame> states = framesOf(received, kMsgQueueState);
  ASSERT_EQ(states.size(), 2u);
  EXPECT_EQ(states.back().body, std::vector<std::uint8_t>{0});
  // The full wait passes, so a seating still pending from the first request would show up as a
  // table.
  harness.advanceClock(RoomService::kBotWaitMs);
  EXPECT_EQ(harness.tables().table(harness.server(), 0), nullptr);
}

}  // namespace
// A table opened outside the rooms (seated straight after the login) plays
// for the first room's rate, the one the lobby shows first.
TEST(DefaultRooms, TheFirstRoomPlaysForTheRateOfATableOutsideTheRooms) {
  // The two rates are separate defaults, so a change to one of them has to be made to the other as
  // well.
  EXPECT_EQ(defaultRooms()[0].rate, TableSettings{}.rate);
}

}  // namespace practice
