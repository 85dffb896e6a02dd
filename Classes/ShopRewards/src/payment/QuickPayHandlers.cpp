// The paying-user mark from the game server.
#include "ClientCore/protocol/BagShopMessages.h"
#include "ShopRewards/payment/QuickPayment.h"

namespace Packets {

int SCMoneyBillHandle::Execute(SCMoneyBill* message, Player*) {
  QuickPayment::singleton()->setPayingUser(message->m_nPaid);
  return EXECUTE_DONE;
}

}  // namespace Packets
