// The game server's share-prize and treasure-box messages.
#include "AppFrame/dialogs/CommonLayout.h"
#include "ClientCore/protocol/BagShopMessages.h"
#include "Lobby/match/WDiploma.h"
#include "ShopRewards/rewards/WGiftBagCentre.h"
#include "ShopRewards/rewards/WReliefMsgBox.h"
#include "ShopRewards/share/WTreasureBox.h"
#include "ShopRewards/share/WTreasureBoxPlay.h"
#include "VKControls/base/VBaseSprite.h"

namespace Packets {

// Every path answers EXECUTE_DONE, also when there is no window to take the prize.
int SCGiveSharePrizeHandle::Execute(SCGiveSharePrize* message, Player*) {
  CommonLayout* common = CommonLayout::singleton();
  if (message == nullptr || common == nullptr) {
    return EXECUTE_DONE;
  }
  // Each kind but relief goes to the diploma window; while none exists the prize is dropped here
  // and not kept for later.
  if (message->m_btKind != SCGiveSharePrize::kKindRelief) {
    if (WDiploma* diploma = common->m_pDiploma.get()) {
      diploma->setSharePrize(message->m_btKind, message->m_sPrize, message->m_nAmount);
    }
    return EXECUTE_DONE;
  }
  if (WReliefMsgBox* relief = WReliefMsgBox::singleton()) {
    relief->armShare(message->m_sPrize, message->m_nAmount);
  }
  return EXECUTE_DONE;
}

int SCBBoxHandle::Execute(SCBBox* message, Player*) {
  WTreasureBox* box = WTreasureBox::shared();
  if (message == nullptr || box == nullptr) {
    return EXECUTE_DONE;
  }
  box->setState(message->m_btState);
  // The state is stored before the hint is refreshed, so the gift centre can already see the new
  // one.
  if (WGiftBagCentre* centre = WGiftBagCentre::shared()) {
    centre->updataHintPoint();
  }
  // The box was reached through CommonLayout, so singleton() is not null here. The two counts are
  // taken over only while the play button exists.
  if (CommonLayout::singleton()->m_pTreasureBoxPlay) {
    box->m_btPlayed = message->m_btPlayed;
    box->m_btNeeded = message->m_btNeeded;
  }
  // The kind is kept until a box is tapped; setPrizeKind() turns one outside the table into 0.
  if (message->m_btState == SCBBox::kStateWithPrize) {
    box->setPrizeKind(message->m_btPrize);
  }
  // The in-table button follows once the table has shown the game's end.
  VBaseSprite* delay = VBaseSprite::create();
  delay->setLifeLen(WTreasureBox::kDelayMs);
  delay->setOnDead(box, &WTreasureBox::onDelayDone);
  return EXECUTE_DONE;
}

}  // namespace Packets
