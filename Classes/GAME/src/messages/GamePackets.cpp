/*
 * Tells the message registry which incoming messages the table can decode and which of them hold
 * the queue. init adds the set common to both game types; each game type then has an init and
 * finalize pair that adds and removes its own set. Removal works purely by id, so a switch must
 * finalize the old type before it inits the new one.
 */
#include "GAME/messages/GamePackets.h"

#include <cstdint>
#include <initializer_list>

#include "ClientCore/net/PacketFactoryManager.h"
#include "GAME/messages/EndMessages.h"
#include "GAME/messages/FourSeatMessages.h"
#include "GAME/messages/HandMessages.h"
#include "GAME/messages/SnapshotMessages.h"
#include "GAME/messages/TurnMessages.h"
#include "GAME/messages/TwoPlayerMessages.h"

namespace {

// Every shared table message holds the queue while the table animates it.
constexpr std::uint16_t kSharedBlockingIds[] = {161, 163, 151, 153, 157, 29,  156, 34,
                                                20,  154, 41,  158, 28,  169, 18,  152};
// The four-seat set's factories, in registration order; the bonus pool
// amount (389) is the one that is not blocking.
constexpr std::uint16_t kFourSeatIds[] = {162, 168, 167, 164, 170, 160, 389, 388};
// Used for both adding and removing, so the two stay in step; a new four-seat message that blocks
// must be in both lists.
constexpr std::uint16_t kFourSeatBlockingIds[] = {162, 168, 167, 164, 170, 160, 388};
// All four block, so one list serves the factories and the blocking ids.
constexpr std::uint16_t kTwoPlayerIds[] = {164, 165, 166, 168};

PacketFactoryManager* registry() { return PacketFactoryManager::singleton(); }

template <class Factory>
void add() {
  // The factory pointer is not kept here; later removal names the id instead.
  registry()->AddFactory(new Factory());
}

// N comes from the array itself, so a longer list needs no change here.
template <std::size_t N>
void addBlocking(const std::uint16_t (&ids)[N]) {
  for (std::uint16_t id : ids) {
    registry()->AddBlockPacketID(id);
  }
}

template <std::size_t N>
void removeFactories(const std::uint16_t (&ids)[N]) {
  for (std::uint16_t id : ids) {
    registry()->RemoveFactory(id);
  }
}

template <std::size_t N>
void removeBlocking(const std::uint16_t (&ids)[N]) {
  for (std::uint16_t id : ids) {
    registry()->RemoveBlockPacketID(id);
  }
}

}  // namespace

void GamePackets::init() {
  addSharedFactories();
  addSharedBlockingIds();
}

void GamePackets::addSharedFactories() {
  using namespace Packets;
  add<SCCallEatFactory>();
  add<SCCallHuFactory>();
  add<SCCallPointFactory>();
  add<SCDealFactory>();
  add<SCEatFactory>();
  add<SCGameOverFactory>();
  add<SCGetCardFactory>();
  add<SCLookonDataFactory>();
  add<SCOutCardFactory>();
  add<SCQuestEatFactory>();
  add<SCReconnectFactory>();
  add<SCSelectCardFactory>();
  add<SCShowCardsFactory>();
  add<SCStartCardsFactory>();
  add<SCStartGameFactory>();
  add<SCWaitFactory>();
}

void GamePackets::addSharedBlockingIds() { addBlocking(kSharedBlockingIds); }

void GamePackets::initDOVAUnique() {
  addFourSeatFactories();
  addBlocking(kFourSeatBlockingIds);
}

void GamePackets::addFourSeatFactories() {
  using namespace Packets;
  add<SCBirdCardFactory>();
  add<SCCanPiaoFactory>();
  add<SCPiaoFactory>();
  add<SCQuestHaidiFactory>();
  add<SCSelectCardNewFactory>();
  add<SCStartHuFactory>();
  add<SCJCDataFactory>();
  add<SCJSWinningFactory>();
}

// Run after initERMJUnique, this would also strip 164 and 168 from the two-player set, since both
// lists hold them.
void GamePackets::finalizeDOVAUnique() {
  removeFactories(kFourSeatIds);
  removeBlocking(kFourSeatBlockingIds);
}

// Every factory added here needs its id in kTwoPlayerIds, or finalizeERMJUnique would leave it
// registered.
void GamePackets::initERMJUnique() {
  using namespace Packets;
  add<SCTaskDoubleFactory>();
  add<SCNoticeSltFactory>();
  add<SCSltSolveFactory>();
  add<SCQueDoubleFactory>();
  addBlocking(kTwoPlayerIds);
}

void GamePackets::finalizeERMJUnique() {
  removeFactories(kTwoPlayerIds);
  removeBlocking(kTwoPlayerIds);
}
