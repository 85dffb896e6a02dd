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

template <class Message>
void add(PacketFactoryManager& registry) {
  registry.AddFactory(new PacketFactoryOf<Message>());
}

void addFactories(PacketFactoryManager& registry) {
  add<Packets::SCConnect>(registry);
  add<Packets::HeartBeat>(registry);
  add<Packets::SCLogin>(registry);
  add<Packets::SCLeaveTable>(registry);
  add<Packets::SCPlayerStart>(registry);
  add<Packets::SCEnterTable>(registry);
  add<Packets::SCUserOffline>(registry);
  add<Packets::SCRoomInfo>(registry);
  add<Packets::SCRoomPlayerCount>(registry);
  add<Packets::SCEnterRoom>(registry);
  add<Packets::SCMessageBox>(registry);
  add<Packets::SCQueue>(registry);
  add<Packets::SCSay>(registry);
  add<Packets::SCQueueLen>(registry);
  add<Packets::SCTableState>(registry);
  add<Packets::SCTurn>(registry);
  add<Packets::SCVoiceEmotion>(registry);
  add<Packets::SCReturnTable>(registry);
  add<Packets::SCAutoOutCard>(registry);
  add<Packets::SCUpdateMatchInfo>(registry);
  add<Packets::SCRelation>(registry);
  add<Packets::SCBagItems>(registry);
  add<Packets::SCFeatureChanged>(registry);
  add<Packets::SCUseItem>(registry);
  add<Packets::SCAddItem>(registry);
  add<Packets::SCDelItem>(registry);
  add<Packets::SCUpdateItem>(registry);
  add<Packets::SCGoldName>(registry);
  add<Packets::SCTaskList>(registry);
  add<Packets::SCTaskInfo>(registry);
  add<Packets::SCDelTask>(registry);
  add<Packets::SCMerchantSay>(registry);
  add<Packets::SCMerchantDlgClose>(registry);
  add<Packets::SCUseItemEffect>(registry);
  add<Packets::SCLevelUp>(registry);
  add<Packets::SCEventShow>(registry);
  add<Packets::SCEventHide>(registry);
  add<Packets::SCGoldChanged>(registry);
  add<Packets::SCRankInfo>(registry);
  add<Packets::SCGiftList>(registry);
  add<Packets::SCSendGift>(registry);
  add<Packets::SCCharmChanged>(registry);
  add<Packets::SCShopItem>(registry);
  add<Packets::SCCreateGroup>(registry);
  add<Packets::SCAddGroupMember>(registry);
  add<Packets::SCDelGroupMember>(registry);
  add<Packets::SCGroupCancel>(registry);
  add<Packets::SCGroupOwnerChanged>(registry);
  add<Packets::SCRelationSet>(registry);
  add<Packets::SCRetUserInfo>(registry);
  add<Packets::SCGuildNameChanged>(registry);
  add<Packets::SCVideoServer>(registry);
  add<Packets::SCChrDBID>(registry);
  add<Packets::SCChangeTable>(registry);
  add<Packets::SCLove>(registry);
  add<Packets::SCTitleMatchList>(registry);
  add<Packets::SCRaceStart>(registry);
  add<Packets::SCCallGM>(registry);
  add<Packets::SCJackPot>(registry);
  add<Packets::SCMatchInfo>(registry);
  add<Packets::SCMatchPlayerList>(registry);
  add<Packets::SCWinExp>(registry);
  add<Packets::SCDiploma>(registry);
  add<Packets::SCMatchResultPointList>(registry);
  add<Packets::SCMatchRuleInfo>(registry);
  add<Packets::SCMatchTableInfo>(registry);
  add<Packets::SCMatchPoint>(registry);
  add<Packets::SCMatchRoomList>(registry);
  add<Packets::SCWinBet>(registry);
  add<Packets::SCTurnPlateInit>(registry);
  add<Packets::SCTurnPlateStart>(registry);
  add<Packets::SCTurnPlateDead>(registry);
  add<Packets::SCMagicBox>(registry);
  add<Packets::SCRedirect>(registry);
  add<Packets::SCEggCount>(registry);
  add<Packets::SCPlayFlash>(registry);
  add<Packets::SCCanClickGet>(registry);
  add<Packets::SCGoldToMobile>(registry);
  add<Packets::SCRaceResult>(registry);
  add<Packets::SCRaceBet>(registry);
  add<Packets::SCRGoldChange>(registry);
  add<Packets::SCScriptShowWeb>(registry);
  add<Packets::SCSystemInfo>(registry);
  add<Packets::SCQueryInput>(registry);
  add<Packets::SCCreditChanged>(registry);
  add<Packets::SCRetBankResult>(registry);
  add<Packets::SCPlayerList>(registry);
  add<Packets::SCReliveMsg>(registry);
  add<Packets::SCRelive>(registry);
  add<Packets::SCTableScript>(registry);
  add<Packets::SCMatchTypes>(registry);
  add<Packets::SCMatchGuildList>(registry);
  add<Packets::SCRoomNameChanged>(registry);
  add<Packets::SCScriptPot>(registry);
  add<Packets::SCShareRecord>(registry);
  add<Packets::SCChangeNewTable>(registry);
  add<Packets::SSWebMsg>(registry);
  add<Packets::SCMatchPrize>(registry);
  add<Packets::SCMobileData>(registry);
  add<Packets::SCRelief>(registry);
  add<Packets::SCTigerCall>(registry);
  add<Packets::SCTigerInitCall>(registry);
  add<Packets::CSBlackJackFirstCard>(registry);
  add<Packets::SCBlackJackFirstCard>(registry);
  add<Packets::CSBlackJackNaPai>(registry);
  add<Packets::SCBlackJackNaPai>(registry);
  add<Packets::CSBlackJackJQNaPai>(registry);
  add<Packets::SCBlackJackJQNaPai>(registry);
  add<Packets::SCBlackJackGameOver>(registry);
  add<Packets::CSGiveSharePrize>(registry);
  add<Packets::SCGiveSharePrize>(registry);
  add<Packets::SCMoneyBill>(registry);
  add<Packets::SCRoomTime>(registry);
  add<Packets::SCAskRoomFee>(registry);
}

void addBlockingIds(PacketFactoryManager& registry) {
  for (std::uint16_t id : kBlockingIds) {
    registry.AddBlockPacketID(id);
  }
}

}  // namespace

void CommonPackets::init() { init(*PacketFactoryManager::singleton()); }

void CommonPackets::init(PacketFactoryManager& registry) {
  addFactories(registry);
  addBlockingIds(registry);
}
