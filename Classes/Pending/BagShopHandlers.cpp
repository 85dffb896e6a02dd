// Stand-ins until the bag, shop and reward windows handle these messages: each logs the message it
// received and lets it go.
#include "ClientCore/protocol/BagShopMessages.h"
#include "Platform/core/Log.h"

namespace Packets {

int SCBagItemsHandle::Execute(SCBagItems*, Player*) {
  platform::Log::write("SCBagItems received; not handled yet");
  return EXECUTE_DONE;
}

int SCAddItemHandle::Execute(SCAddItem*, Player*) {
  platform::Log::write("SCAddItem received; not handled yet");
  return EXECUTE_DONE;
}

int SCDelItemHandle::Execute(SCDelItem*, Player*) {
  platform::Log::write("SCDelItem received; not handled yet");
  return EXECUTE_DONE;
}

int SCUpdateItemHandle::Execute(SCUpdateItem*, Player*) {
  platform::Log::write("SCUpdateItem received; not handled yet");
  return EXECUTE_DONE;
}

int SCShopItemHandle::Execute(SCShopItem*, Player*) {
  platform::Log::write("SCShopItem received; not handled yet");
  return EXECUTE_DONE;
}

int SCBBoxHandle::Execute(SCBBox*, Player*) {
  platform::Log::write("SCBBox received; not handled yet");
  return EXECUTE_DONE;
}

int SCReliefHandle::Execute(SCRelief*, Player*) {
  platform::Log::write("SCRelief received; not handled yet");
  return EXECUTE_DONE;
}

int SCGiveSharePrizeHandle::Execute(SCGiveSharePrize*, Player*) {
  platform::Log::write("SCGiveSharePrize received; not handled yet");
  return EXECUTE_DONE;
}

int SCMoneyBillHandle::Execute(SCMoneyBill*, Player*) {
  platform::Log::write("SCMoneyBill received; not handled yet");
  return EXECUTE_DONE;
}

}  // namespace Packets
