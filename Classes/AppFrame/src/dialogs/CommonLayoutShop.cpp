// Money shop and payment: the shop, its centre, the pay channels, quick pay
// and the promotion.
#include "AppFrame/dialogs/CommonLayout.h"

#include "Pending/WShop.h"
#include "Platform/core/Log.h"

bool CommonLayout::initShopWindows() {
  m_pShop = new WShop();
  m_pShop->release();
  return static_cast<bool>(m_pShop);
}

void CommonLayout::listShopWindows(std::vector<VControl*>&) const {}

void CommonLayout::onGameResume() {
  platform::Log::write("CommonLayout::onGameResume---------");
  m_pShop->doQuickPayFinish();
}
