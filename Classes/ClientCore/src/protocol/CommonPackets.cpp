/*
 * Fills a packet factory registry with the common messages and with the ids that hold its queue.
 * Two constant tables drive it: one lists a maker function per message type, the other lists
 * blocking packet ids. init walks the first and hands the registry a newly allocated factory per
 * entry, then walks the second and adds each id in turn. No factory is built before init runs, and
 * nothing here remembers an earlier run, so a second run would build and add everything again.
 * Defining a message class does not register it; it also needs an entry in the maker table.
 */
#include "ClientCore/protocol/CommonPackets.h"

#include <array>

#include "ClientCore/net/HeartBeat.h"
#include "ClientCore/net/PacketFactory.h"
#include "ClientCore/net/PacketFactoryManager.h"
#include "ClientCore/protocol/BagShopMessages.h"
#include "ClientCore/protocol/LoginMessages.h"
#include "ClientCore/protocol/MatchMessages.h"
#include "ClientCore/protocol/MiniGameMessages.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "ClientCore/protocol/SideGameMessages.h"
#include "ClientCore/protocol/SocialMessages.h"
#include "ClientCore/protocol/TaskEventMessages.h"

namespace {

// Messages that hold the queue while their handler or animation runs. 124
// stands twice on purpose, and 41 belongs to the table messages registered
// after these.
constexpr std::array<std::uint16_t, 23> kBlockingIds = {303, 118, 192, 8,  190, 10, 80,  135, 15,  27,  43, 124,
                                                        149, 124, 17,  30, 214, 41, 324, 326, 328, 329, 333};

using FactoryMaker = PacketFactory* (*)();

// Gives every message type a builder with the same signature, so that one plain table can hold
// them all. The entry for SCLogin, for example, is a function that takes nothing and returns a new
// factory of SCLogin messages as a PacketFactory pointer. Naming it in the table allocates
// nothing; calling it does.
template <class Message>
PacketFactory* make() {
  return new PacketFactoryOf<Message>();
}

// In registration order.
constexpr FactoryMaker kFactories[] = {
    &make<Packets::SCConnect>,
    &make<Packets::HeartBeat>,
    &make<Packets::SCLogin>,
    &make<Packets::SCLeaveTable>,
    &make<Packets::SCPlayerStart>,
    &make<Packets::SCEnterTable>,
    &make<Packets::SCUserOffline>,
    &make<Packets::SCRoomInfo>,
    &make<Packets::SCRoomPlayerCount>,
    &make<Packets::SCEnterRoom>,
    &make<Packets::SCMessageBox>,
    &make<Packets::SCQueue>,
    &make<Packets::SCSay>,
    &make<Packets::SCQueueLen>,
    &make<Packets::SCTableState>,
    &make<Packets::SCTurn>,
    &make<Packets::SCVoiceEmotion>,
    &make<Packets::SCReturnTable>,
    &make<Packets::SCAutoOutCard>,
    &make<Packets::SCUpdateMatchInfo>,
    &make<Packets::SCRelation>,
    &make<Packets::SCBagItems>,
    &make<Packets::SCFeatureChanged>,
    &make<Packets::SCUseItem>,
    &make<Packets::SCAddItem>,
    &make<Packets::SCDelItem>,
    &make<Packets::SCUpdateItem>,
    &make<Packets::SCGoldName>,
    &make<Packets::SCTaskList>,
    &make<Packets::SCTaskInfo>,
    &make<Packets::SCDelTask>,
    &make<Packets::SCMerchantSay>,
    &make<Packets::SCMerchantDlgClose>,
    &make<Packets::SCUseItemEffect>,
    &make<Packets::SCLevelUp>,
    &make<Packets::SCEventShow>,
    &make<Packets::SCEventHide>,
    &make<Packets::SCGoldChanged>,
    &make<Packets::SCRankInfo>,
    &make<Packets::SCGiftList>,
    &make<Packets::SCSendGift>,
    &make<Packets::SCCharmChanged>,
    &make<Packets::SCShopItem>,
    &make<Packets::SCCreateGroup>,
    &make<Packets::SCAddGroupMember>,
    &make<Packets::SCDelGroupMember>,
    &make<Packets::SCGroupCancel>,
    &make<Packets::SCGroupOwnerChanged>,
    &make<Packets::SCRelationSet>,
    &make<Packets::SCRetUserInfo>,
    &make<Packets::SCGuildNameChanged>,
    &make<Packets::SCVideoServer>,
    &make<Packets::SCChrDBID>,
    &make<Packets::SCChangeTable>,
    &make<Packets::SCLove>,
    &make<Packets::SCTitleMatchList>,
    &make<Packets::SCRaceStart>,
    &make<Packets::SCCallGM>,
    &make<Packets::SCJackPot>,
    &make<Packets::SCMatchInfo>,
    &make<Packets::SCMatchPlayerList>,
    &make<Packets::SCWinExp>,
    &make<Packets::SCDiploma>,
    &make<Packets::SCMatchResultPointList>,
    &make<Packets::SCMatchRuleInfo>,
    &make<Packets::SCMatchTableInfo>,
    &make<Packets::SCMatchPoint>,
    &make<Packets::SCMatchRoomList>,
    &make<Packets::SCWinBet>,
    &make<Packets::SCTurnPlateInit>,
    &make<Packets::SCTurnPlateStart>,
    &make<Packets::SCTurnPlateDead>,
    &make<Packets::SCMagicBox>,
    &make<Packets::SCRedirect>,
    &make<Packets::SCEggCount>,
    &make<Packets::SCPlayFlash>,
    &make<Packets::SCCanClickGet>,
    &make<Packets::SCGoldToMobile>,
    &make<Packets::SCRaceResult>,
    &make<Packets::SCRaceBet>,
    &make<Packets::SCRGoldChange>,
    &make<Packets::SCScriptShowWeb>,
    &make<Packets::SCSystemInfo>,
    &make<Packets::SCQueryInput>,
    &make<Packets::SCCreditChanged>,
    &make<Packets::SCRetBankResult>,
    &make<Packets::SCPlayerList>,
    &make<Packets::SCReliveMsg>,
    &make<Packets::SCRelive>,
    &make<Packets::SCTableScript>,
    &make<Packets::SCMatchTypes>,
    &make<Packets::SCMatchGuildList>,
    &make<Packets::SCRoomNameChanged>,
    &make<Packets::SCScriptPot>,
    &make<Packets::SCShareRecord>,
    &make<Packets::SCChangeNewTable>,
    &make<Packets::SSWebMsg>,
    &make<Packets::SCMatchPrize>,
    &make<Packets::SCMobileData>,
    &make<Packets::SCRelief>,
    &make<Packets::SCTigerCall>,
    &make<Packets::SCTigerInitCall>,
    &make<Packets::CSBlackJackFirstCard>,
    &make<Packets::SCBlackJackFirstCard>,
    &make<Packets::CSBlackJackNaPai>,
    &make<Packets::SCBlackJackNaPai>,
    &make<Packets::CSBlackJackJQNaPai>,
    &make<Packets::SCBlackJackJQNaPai>,
    &make<Packets::SCBlackJackGameOver>,
    &make<Packets::CSGiveSharePrize>,
    &make<Packets::SCGiveSharePrize>,
    &make<Packets::SCMoneyBill>,
    &make<Packets::SCRoomTime>,
    &make<Packets::SCAskRoomFee>,
};

void addFactories(PacketFactoryManager& registry) {
  for (FactoryMaker makeFactory : kFactories) {
    // The pointer goes straight from new into the registry and no copy is kept, so this code
    // cannot delete the factory later.
    registry.AddFactory(makeFactory());
  }
}

// Adds the ids as plain numbers without checking here that a factory exists, which is why 41 can
// be listed early. Being listed does not hold every message of that id: SCGoldChanged is 80, yet
// its PassesBlock gives true for a top-up.
void addBlockingIds(PacketFactoryManager& registry) {
  for (std::uint16_t id : kBlockingIds) {
    registry.AddBlockPacketID(id);
  }
}

}  // namespace

// The shared registry is dereferenced without a check, so singleton() must give a valid pointer by
// the time this runs.
void CommonPackets::init() { init(*PacketFactoryManager::singleton()); }

// Both steps work on the registry passed in, so a separate one can be filled in the same way as
// the shared one.
void CommonPackets::init(PacketFactoryManager& registry) {
  addFactories(registry);
  addBlockingIds(registry);
}
