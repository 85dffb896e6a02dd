// Rewards: relief, the gift centre, the login gift, the card lottery and the
// luck bonus box.
#include "AppFrame/dialogs/CommonLayout.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "ShopRewards/rewards/WBonusMsgBox.h"
#include "ShopRewards/rewards/WGiftBagCentre.h"
#include "ShopRewards/rewards/WLoginGift.h"
#include "ShopRewards/rewards/WLottery.h"
#include "ShopRewards/rewards/WReliefMsgBox.h"

bool CommonLayout::initRewardWindows() {
  m_pGiftBagCentre = WGiftBagCentre::create();
  m_pLoginGift = WLoginGift::create();
  m_pReliefMsgBox = WReliefMsgBox::create();
  m_pBonusMsgBox = WBonusMsgBox::create();
  if (VControl::getSectionByKey(boxesSection(), WLottery::kSection) != nullptr) {
    m_pLottery = WLottery::create();
  }
  return m_pGiftBagCentre && m_pLoginGift && m_pReliefMsgBox && m_pBonusMsgBox;
}

// In the lobby's order: the lottery, the gift centre, the login gift, the
// relief box, then the bonus box.
void CommonLayout::listRewardWindows(std::vector<VControl*>& windows) const {
  if (m_pLottery) {
    windows.push_back(m_pLottery.get());
  }
  windows.push_back(m_pGiftBagCentre.get());
  windows.push_back(m_pLoginGift.get());
  windows.push_back(m_pReliefMsgBox.get());
  windows.push_back(m_pBonusMsgBox.get());
}

void CommonLayout::showLottery() {
  if (!m_pLottery || !m_pLottery->m_bEnabled) {
    return;
  }
  m_pLottery->httpRequest(WLottery::kOpPick, true);
  m_pLottery->httpRequest(WLottery::kOpWinners, false);
}
