// The goods columns of the game server, for the game-currency shop and the
// prize exchange.
#include "ClientCore/protocol/BagShopMessages.h"
#include "Platform/core/Log.h"
#include "ShopRewards/shop/WExchange.h"
#include "ShopRewards/shop/WGameShop.h"

namespace Packets {

int SCShopItemHandle::Execute(SCShopItem* message, Player*) {
  if (message->m_Items.empty()) {
    return EXECUTE_DONE;
  }
  platform::Log::write("columnID = %d", static_cast<int>(message->m_btColumn));
  WGameShop* shop = WGameShop::shared();
  if (shop != nullptr && shop->isConfiguredColumn(message->m_btColumn)) {
    shop->loadBuyItems(*message);
    if (shop->showsWhenComplete() && shop->loadedColumns().size() == shop->columnIds().size()) {
      shop->setVisible(true);
    }
  }
  if (message->m_btColumn == SCShopItem::kColumnExchange) {
    if (WExchange* exchange = WExchange::shared()) {
      exchange->updatelistExchange(message->m_Items.data(), static_cast<int>(message->m_Items.size()));
    }
  }
  return EXECUTE_DONE;
}

}  // namespace Packets
