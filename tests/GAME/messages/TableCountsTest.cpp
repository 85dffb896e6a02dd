/*
 * Feeds message readers bodies whose counts exceed the arrays they size, and checks that each is
 * refused with a single log line. The same fixture checks the largest body that three of the
 * factories allow, which depends on the game type and the server's game id. Both are global
 * settings, so a case sets them before it reads or asks for a size.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GAME/messages/EndMessages.h"
#include "GAME/messages/FourSeatMessages.h"
#include "GAME/messages/HandMessages.h"
#include "GAME/messages/SnapshotMessages.h"
#include "GAME/messages/TurnMessages.h"
#include "GAME/messages/WireBytes.h"
#include "GAME/table/TableGameType.h"
#include "Platform/core/Log.h"

namespace {

using namespace Packets;
using wire::Bytes;
using wire::cat;
using wire::i16;
using wire::i32;
using wire::repeat;

constexpr unsigned char kFour = 0;
constexpr unsigned char kNone = 1;
constexpr unsigned char kTwo = 2;

// A body whose bytes are all present but one of whose counts is larger than
// the array it sizes.
struct OversizedCase {
  std::string name;
  unsigned char gameType;
  int serverGameId;
  // Returns a new message that the caller must release.
  std::function<Packet*()> make;
  Bytes body;
};

// The server game id stays 4 unless a case needs the two-player reconnection layout, which 3
// selects.
template <class M>
OversizedCase oversized(std::string name, unsigned char type, Bytes body, int serverGameId = 4) {
  return {std::move(name), type, serverGameId, [] { return new M(); }, std::move(body)};
}

// Ten bytes per seat: a four-byte id, three single bytes and three counts of 0, so no tiles
// follow.
Bytes emptySeats(int count) {
  Bytes seats;
  for (int s = 0; s < count; ++s) {
    const Bytes seat = cat({i32(80 + s), repeat(6, 0)});
    seats.insert(seats.end(), seat.begin(), seat.end());
  }
  return seats;
}

// 66 bytes whatever the counts say: 4 + 4 + 4, then a count and 14 hand tiles, a count and 12 meld
// bytes, a count and 25 discards. A count of 15 therefore leaves the length unchanged and points
// past the hand array.
Bytes twoPlayerSeatWithHand(std::uint8_t handCount) {
  return cat(
      {i32(501), {0, 0, 0, 0}, repeat(4, 0), {handCount}, repeat(14, 1), {0}, repeat(12, 0), {0}, repeat(25, 0)});
}

std::vector<OversizedCase> oversizedCases() {
  std::vector<OversizedCase> cases;
  cases.push_back(oversized<SCDeal>("eighteen dealt tiles", kFour, cat({{18}, repeat(18, 1)})));
  cases.push_back(oversized<SCStartCards>("sixteen start tiles", kFour, cat({i32(1), {16}, repeat(16, 1)})));
  cases.push_back(oversized<SCStartHu>("fifteen start-hand tiles", kFour, cat({i32(1), {2}, {15}, repeat(15, 1)})));
  cases.push_back(oversized<SCShowCards>("fifteen shown tiles", kFour, cat({i32(1), {0}, {15}, repeat(15, 1), {0}})));
  cases.push_back(oversized<SCShowCards>("six shown melds", kFour, cat({i32(1), {0}, {0}, {6}, repeat(18, 1)})));
  cases.push_back(oversized<SCSelectCard>("63 chow candidates", kFour, cat({{0x3F}, repeat(63, 1)})));
  cases.push_back(oversized<SCSelectCardNew>("five tiles in the first group", kFour, {0x05, 1, 2, 3, 4, 5, 0}));
  // The first group is a valid single tile; the second carries its count in the top three bits,
  // 0xA0 >> 5 = 5.
  cases.push_back(oversized<SCSelectCardNew>("five tiles in the second group", kFour, {0x01, 1, 0xA0, 1, 2, 3, 4, 5}));
  cases.push_back(oversized<SCCallHu>("five winner melds", kFour, cat({i32(1), i32(2), {1}, {5}, repeat(15, 1), {0}})));
  cases.push_back(
      oversized<SCCallHu>("sixteen win groups", kFour, cat({i32(1), i32(2), {1}, {0}, {16}, repeat(48, 1)})));
  // Two-player bodies have fixed room, 12 bytes for four melds and 42 for fourteen groups at three
  // bytes each, so only the count is out of range.
  cases.push_back(oversized<SCCallHu>("two-player win naming a fifteenth group", kTwo,
                                      cat({i32(1), i32(2), {1}, {0}, repeat(12, 0), {15}, repeat(42, 0)})));
  cases.push_back(oversized<SCCallHu>("two-player win naming a fifth meld", kTwo,
                                      cat({i32(1), i32(2), {1}, {5}, repeat(12, 0), {0}, repeat(42, 0)})));
  // The 40 bytes hold twenty items of two bytes; the count names one more.
  cases.push_back(oversized<SCGameOver>("21 fan items", kTwo, cat({{1}, repeat(35, 0), {21}, repeat(40, 1)})));
  cases.push_back(
      oversized<SCLookonData>("25 spectator discards", kFour,
                              cat({repeat(16, 0), i32(80), {0, 0, 0}, {0}, {0}, {25}, repeat(25, 1), emptySeats(3)})));
  cases.push_back(oversized<SCLookonData>("five spectator melds", kFour,
                                          cat({repeat(16, 0), i32(80), {0, 0, 0}, {5}, repeat(15, 1), emptySeats(3)})));
  cases.push_back(
      oversized<SCReconnect>("26 reconnection discards", kFour,
                             cat({repeat(22, 0), i32(80), {0, 0, 0}, {0}, {0}, {26}, repeat(26, 1), emptySeats(3)})));
  cases.push_back(oversized<SCReconnect>("fifteen tiles in a two-player seat record", kTwo,
                                         cat({repeat(20, 0), twoPlayerSeatWithHand(15), twoPlayerSeatWithHand(0)}), 3));
  // The bad record comes second, so the check must cover more than the first seat.
  cases.push_back(oversized<SCLookonData>("fifteen tiles in a two-player spectator record", kTwo,
                                          cat({repeat(20, 0), twoPlayerSeatWithHand(0), twoPlayerSeatWithHand(15)})));
  return cases;
}

class TableCounts : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink holds a pointer to this fixture, so TearDown must remove it before the fixture is
    // gone.
    platform::Log::setSink([this](std::string_view line) { lines_.emplace_back(line); });
  }
  void TearDown() override {
    platform::Log::resetSink();
    // Game type and login id outlive a test, so later ones start from these values.
    table::setGameType(kFour);
    table::setLoginGameId(-1);
  }

  std::vector<std::string> lines_;
};

TEST_F(TableCounts, CountLargerThanItsArrayDropsTheMessageWithALogLine) {
  wire::Feed feed;
  ASSERT_TRUE(feed.valid());
  for (const OversizedCase& c : oversizedCases()) {
    SCOPED_TRACE(c.name);
    table::setGameType(c.gameType);
    table::setLoginGameId(c.serverGameId);
    lines_.clear();
    // Messages end through release() rather than delete, hence the custom deleter.
    std::unique_ptr<Packet, void (*)(Packet*)> message(c.make(), [](Packet* p) { p->release(); });
    const wire::ReadOutcome outcome = feed.read(*message, c.body);
    EXPECT_FALSE(outcome.read);
    EXPECT_FALSE(outcome.streamOk);
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find("exceeds"), std::string::npos) << lines_[0];
  }
}

TEST_F(TableCounts, LargestBodiesFollowTheGameTypeAndTheServer) {
  struct Case {
    unsigned char gameType;
    int serverGameId;
    unsigned gameOver;
    unsigned lookon;
    unsigned reconnect;
  };
  // 77 = 1 + 35 + 1 + 40 and 152 = 20 + 2 * 66, as in the two-player bodies above. The
  // reconnection size also follows the server id: a two-player table allows 259 under 4 but 152
  // under 3.
  const Case cases[] = {
      {kFour, 4, 348, 256, 259},
      {kTwo, 4, 77, 152, 259},
      {kTwo, 3, 77, 152, 152},
      {kNone, -1, 0, 0, 152},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.gameType));
    table::setGameType(c.gameType);
    table::setLoginGameId(c.serverGameId);
    EXPECT_EQ(SCGameOverFactory().GetPacketMaxSize(), c.gameOver);
    EXPECT_EQ(SCLookonDataFactory().GetPacketMaxSize(), c.lookon);
    EXPECT_EQ(SCReconnectFactory().GetPacketMaxSize(), c.reconnect);
  }
}

TEST_F(TableCounts, GameOverWithoutATableReadsNothing) {
  wire::Feed feed;
  table::setGameType(kNone);
  std::unique_ptr<Packet, void (*)(Packet*)> message(new SCGameOver(), [](Packet* p) { p->release(); });
  // With no table the largest body is 0 bytes, so an empty one is read in full.
  EXPECT_TRUE(feed.read(*message, {}).clean());
  // Any byte is then more than the message takes.
  EXPECT_EQ(feed.read(*message, {1}).left, 1u);
}

}  // namespace
