// The bag messages of the game server, handed to the bag.
#include "ClientCore/protocol/BagShopMessages.h"
#include "ShopRewards/bag/WBag.h"

namespace Packets {

int SCBagItemsHandle::Execute(SCBagItems* message, Player*) {
  // Replaces the whole list with the message's first m_nCount records; the other handlers each
  // touch a single record.
  WBag::singleton()->addItems(message->m_aItems, message->m_nCount);
  return EXECUTE_DONE;
}

int SCAddItemHandle::Execute(SCAddItem* message, Player*) {
  WBag::singleton()->addItem(message->m_Item);
  return EXECUTE_DONE;
}

int SCUpdateItemHandle::Execute(SCUpdateItem* message, Player*) {
  // Unlike addItem, this ignores a record whose id the bag does not hold yet.
  WBag::singleton()->updateItem(message->m_Item);
  return EXECUTE_DONE;
}

int SCDelItemHandle::Execute(SCDelItem* message, Player*) {
  WBag::singleton()->delItem(message->m_nItemId);
  return EXECUTE_DONE;
}

}  // namespace Packets
