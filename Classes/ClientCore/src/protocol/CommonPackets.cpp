#include "ClientCore/protocol/CommonPackets.h"

#include <array>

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
void add() {
  PacketFactoryManager::singleton()->AddFactory(new PacketFactoryOf<Message>());
}

void addFactories() {
  add<Packets::SCConnect>();
  add<Packets::SCLogin>();
  add<Packets::SCLeaveTable>();
  add<Packets::SCPlayerStart>();
  add<Packets::SCEnterTable>();
  add<Packets::SCUserOffline>();
  add<Packets::SCRoomInfo>();
  add<Packets::SCRoomPlayerCount>();
  add<Packets::SCEnterRoom>();
  add<Packets::SCMessageBox>();
  add<Packets::SCQueue>();
  add<Packets::SCSay>();
  add<Packets::SCQueueLen>();
  add<Packets::SCTableState>();
  add<Packets::SCTurn>();
  add<Packets::SCVoiceEmotion>();
  add<Packets::SCReturnTable>();
  add<Packets::SCAutoOutCard>();
  add<Packets::SCUpdateMatchInfo>();
  add<Packets::SCRelation>();
  add<Packets::SCBagItems>();
  add<Packets::SCFeatureChanged>();
  add<Packets::SCUseItem>();
  add<Packets::SCAddItem>();
  add<Packets::SCDelItem>();
  add<Packets::SCUpdateItem>();
  add<Packets::SCGoldName>();
  add<Packets::SCTaskList>();
  add<Packets::SCTaskInfo>();
  add<Packets::SCDelTask>();
  add<Packets::SCMerchantSay>();
  add<Packets::SCMerchantDlgClose>();
  add<Packets::SCUseItemEffect>();
  add<Packets::SCLevelUp>();
  add<Packets::SCEventShow>();
  add<Packets::SCEventHide>();
  add<Packets::SCGoldChanged>();
  add<Packets::SCRankInfo>();
  add<Packets::SCGiftList>();
  add<Packets::SCSendGift>();
  add<Packets::SCCharmChanged>();
  add<Packets::SCShopItem>();
  add<Packets::SCCreateGroup>();
  add<Packets::SCAddGroupMember>();
  add<Packets::SCDelGroupMember>();
  add<Packets::SCGroupCancel>();
  add<Packets::SCGroupOwnerChanged>();
  add<Packets::SCRelationSet>();
  add<Packets::SCRetUserInfo>();
  add<Packets::SCGuildNameChanged>();
  add<Packets::SCVideoServer>();
  add<Packets::SCChrDBID>();
  add<Packets::SCChangeTable>();
  add<Packets::SCLove>();
  add<Packets::SCTitleMatchList>();
  add<Packets::SCRaceStart>();
  add<Packets::SCCallGM>();
  add<Packets::SCJackPot>();
  add<Packets::SCMatchInfo>();
  add<Packets::SCMatchPlayerList>();
  add<Packets::SCWinExp>();
  add<Packets::SCDiploma>();
  add<Packets::SCMatchResultPointList>();
  add<Packets::SCMatchRuleInfo>();
  add<Packets::SCMatchTableInfo>();
  add<Packets::SCMatchPoint>();
  add<Packets::SCMatchRoomList>();
  add<Packets::SCWinBet>();
  add<Packets::SCTurnPlateInit>();
  add<Packets::SCTurnPlateStart>();
  add<Packets::SCTurnPlateDead>();
  add<Packets::SCMagicBox>();
  add<Packets::SCRedirect>();
  add<Packets::SCEggCount>();
  add<Packets::SCPlayFlash>();
  add<Packets::SCCanClickGet>();
  add<Packets::SCGoldToMobile>();
  add<Packets::SCRaceResult>();
  add<Packets::SCRaceBet>();
  add<Packets::SCRGoldChange>();
  add<Packets::SCScriptShowWeb>();
  add<Packets::SCSystemInfo>();
  add<Packets::SCQueryInput>();
  add<Packets::SCCreditChanged>();
  add<Packets::SCRetBankResult>();
  add<Packets::SCPlayerList>();
  add<Packets::SCReliveMsg>();
  add<Packets::SCRelive>();
  add<Packets::SCTableScript>();
  add<Packets::SCMatchTypes>();
  add<Packets::SCMatchGuildList>();
  add<Packets::SCRoomNameChanged>();
  add<Packets::SCScriptPot>();
  add<Packets::SCShareRecord>();
  add<Packets::SCChangeNewTable>();
  add<Packets::SSWebMsg>();
  add<Packets::SCMatchPrize>();
  add<Packets::SCMobileData>();
  add<Packets::SCRelief>();
  add<Packets::SCTigerCall>();
  add<Packets::SCTigerInitCall>();
  add<Packets::CSBlackJackFirstCard>();
  add<Packets::SCBlackJackFirstCard>();
  add<Packets::CSBlackJackNaPai>();
  add<Packets::SCBlackJackNaPai>();
  add<Packets::CSBlackJackJQNaPai>();
  add<Packets::SCBlackJackJQNaPai>();
  add<Packets::SCBlackJackGameOver>();
  add<Packets::CSGiveSharePrize>();
  add<Packets::SCGiveSharePrize>();
  add<Packets::SCMoneyBill>();
  add<Packets::SCRoomTime>();
  add<Packets::SCAskRoomFee>();
}

void addBlockingIds() {
  for (std::uint16_t id : kBlockingIds) {
    PacketFactoryManager::singleton()->AddBlockPacketID(id);
  }
}

}  // namespace

void CommonPackets::init() {
  addFactories();
  addBlockingIds();
}
