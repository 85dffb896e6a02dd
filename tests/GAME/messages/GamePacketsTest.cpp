/*
 * Checks which message class stands at which id in the one packet registry, and which ids block. A
 * shared set is registered once per process; on top of it comes the set of one game type,
 * four-seat or two-player, which is taken off again before the other goes in. The expected tables
 * are used to create each message, check its class and run its handler. Since the registry
 * outlives a test, each test leaves it with the shared set in place and no per-type set.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ClientCore/net/PacketFactoryManager.h"
#include "ClientCore/protocol/CommonPackets.h"
#include "GAME/messages/EndMessages.h"
#include "GAME/messages/FourSeatMessages.h"
#include "GAME/messages/GamePackets.h"
#include "GAME/messages/HandMessages.h"
#include "GAME/messages/SnapshotMessages.h"
#include "GAME/messages/TurnMessages.h"
#include "GAME/messages/TwoPlayerMessages.h"
#include "Platform/core/Log.h"

namespace {

using namespace Packets;

// One expected registration. The check hides the message class behind a plain Packet pointer, so
// entries for different classes fit in one table.
struct Slot {
  std::uint16_t id;
  std::string name;
  std::function<bool(Packet*)> is;
};

// M appears only in the cast, so the caller must name it: slot<SCWait>(152, ...) accepts only a
// message that is an SCWait.
template <class M>
Slot slot(std::uint16_t id, std::string name) {
  return {id, std::move(name), [](Packet* p) { return dynamic_cast<M*>(p) != nullptr; }};
}

const std::vector<Slot>& sharedSlots() {
  static const std::vector<Slot> slots = {
      slot<SCStartGame>(18, "SCStartGame"),
      slot<SCOutCard>(20, "SCOutCard"),
      slot<SCShowCards>(28, "SCShowCards"),
      slot<SCGameOver>(29, "SCGameOver"),
      slot<SCLookonData>(34, "SCLookonData"),
      slot<SCReconnect>(41, "SCReconnect"),
      slot<SCCallPoint>(151, "SCCallPoint"),
      slot<SCWait>(152, "SCWait"),
      slot<SCDeal>(153, "SCDeal"),
      slot<SCQuestEat>(154, "SCQuestEat"),
      slot<SCGetCard>(156, "SCGetCard"),
      slot<SCEat>(157, "SCEat"),
      slot<SCSelectCard>(158, "SCSelectCard"),
      slot<SCCallEat>(161, "SCCallEat"),
      slot<SCCallHu>(163, "SCCallHu"),
      slot<SCStartCards>(169, "SCStartCards"),
  };
  return slots;
}

// Ids 164 and 168 are also in the two-player table with other classes, so the two sets cannot both
// stand in the registry at once.
const std::vector<Slot>& fourSeatSlots() {
  static const std::vector<Slot> slots = {
      slot<SCStartHu>(160, "SCStartHu"),       slot<SCBirdCard>(162, "SCBirdCard"),
      slot<SCQuestHaidi>(164, "SCQuestHaidi"), slot<SCPiao>(167, "SCPiao"),
      slot<SCCanPiao>(168, "SCCanPiao"),       slot<SCSelectCardNew>(170, "SCSelectCardNew"),
      slot<SCJSWinning>(388, "SCJSWinning"),   slot<SCJCData>(389, "SCJCData"),
  };
  return slots;
}

const std::vector<Slot>& twoPlayerSlots() {
  static const std::vector<Slot> slots = {
      slot<SCTaskDouble>(164, "SCTaskDouble"),
      slot<SCNoticeSlt>(165, "SCNoticeSlt"),
      slot<SCSltSolve>(166, "SCSltSolve"),
      slot<SCQueDouble>(168, "SCQueDouble"),
  };
  return slots;
}

// The union of both per-type tables; an id added to either belongs here too, or a leftover of it
// goes unnoticed.
constexpr std::uint16_t kEveryPerTypeId[] = {160, 162, 164, 165, 166, 167, 168, 170, 388, 389};

PacketFactoryManager* registry() { return PacketFactoryManager::singleton(); }

// The launch order: the common messages, then the table's.
void registerSharedOnce() {
  // The static runs both registrars once, whichever test comes first. Running them again would
  // list the blocking ids again, and the removal test below counts on exactly two entries for 41.
  static const bool done = [] {
    CommonPackets::init();
    GamePackets::init();
    return true;
  }();
  (void)done;
}

// Whether each slot makes its class; a made message is released again.
void expectSlots(const std::vector<Slot>& slots) {
  for (const Slot& s : slots) {
    SCOPED_TRACE(s.name);
    Packet* message = registry()->CreatePacket(s.id);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(s.is(message));
    EXPECT_EQ(message->GetPacketID(), s.id);
    message->release();
  }
}

void expectBlocking(std::initializer_list<std::uint16_t> ids, bool blocking) {
  for (std::uint16_t id : ids) {
    EXPECT_EQ(registry()->isBlockPacketID(id), blocking) << id;
  }
}

void expectNoPerTypeSet() {
  for (std::uint16_t id : kEveryPerTypeId) {
    EXPECT_FALSE(registry()->hasFactory(id)) << id;
    EXPECT_FALSE(registry()->isBlockPacketID(id)) << id;
  }
}

TEST(GamePackets, SharedMessagesStandAtTheirIdsAndAllBlock) {
  registerSharedOnce();
  expectSlots(sharedSlots());
  for (const Slot& s : sharedSlots()) {
    EXPECT_TRUE(registry()->isBlockPacketID(s.id)) << s.id;
  }
}

TEST(GamePackets, SwitchingGameTypeReplacesThePerTypeSet) {
  registerSharedOnce();
  expectNoPerTypeSet();

  GamePackets::initDOVAUnique();
  expectSlots(fourSeatSlots());
  // The size tells the two classes at 164 apart: SCQuestHaidi has no body, while SCTaskDouble
  // takes up to 3 bytes.
  EXPECT_EQ(registry()->GetPacketMaxSize(164), 0u);
  EXPECT_FALSE(registry()->hasFactory(165));
  EXPECT_FALSE(registry()->hasFactory(166));
  expectBlocking({160, 162, 164, 167, 168, 170, 388}, true);
  expectBlocking({389}, false);

  // Removal comes first because 164 and 168 change class.
  GamePackets::finalizeDOVAUnique();
  GamePackets::initERMJUnique();
  expectSlots(twoPlayerSlots());
  EXPECT_EQ(registry()->GetPacketMaxSize(164), 3u);
  for (std::uint16_t id : {160, 162, 167, 170, 388, 389}) {
    EXPECT_FALSE(registry()->hasFactory(id)) << id;
  }
  expectBlocking({164, 165, 166, 168}, true);
  expectBlocking({160, 162, 167, 170, 388, 389}, false);

  GamePackets::finalizeERMJUnique();
  expectNoPerTypeSet();
  // The shared set is untouched by the switches.
  expectSlots(sharedSlots());

  // A second round shows that a removed set can be registered again.
  GamePackets::initDOVAUnique();
  expectSlots(fourSeatSlots());
  GamePackets::finalizeDOVAUnique();
  expectNoPerTypeSet();
}

TEST(GamePackets, ReconnectionStaysBlockingAfterOneRemoval) {
  registerSharedOnce();
  // Both registrars list 41.
  registry()->RemoveBlockPacketID(41);
  EXPECT_TRUE(registry()->isBlockPacketID(41));
  registry()->RemoveBlockPacketID(41);
  EXPECT_FALSE(registry()->isBlockPacketID(41));
  // Two additions restore the count of two for the tests that follow.
  registry()->AddBlockPacketID(41);
  registry()->AddBlockPacketID(41);
}

TEST(GamePackets, EachMessageRunsItsOwnHandler) {
  registerSharedOnce();
  // An empty message at a table with nobody seated is finished by its
  // handler without touching anything it does not have.
  auto run = [](const std::vector<Slot>& slots) {
    for (const Slot& s : slots) {
      Packet* message = registry()->CreatePacket(s.id);
      ASSERT_NE(message, nullptr);
      EXPECT_EQ(message->Execute(nullptr), EXECUTE_DONE) << s.name;
      message->release();
    }
  };
  run(sharedSlots());
  GamePackets::initDOVAUnique();
  run(fourSeatSlots());
  GamePackets::finalizeDOVAUnique();
  GamePackets::initERMJUnique();
  run(twoPlayerSlots());
  GamePackets::finalizeERMJUnique();
  platform::Log::resetSink();
}

}  // namespace
