/*
 * Starts the two login queries independently, skipping either one whose window has no shared
 * instance.
 */
#include "ShopRewards/rewards/LoginRewards.h"

#include "ShopRewards/rewards/WGiftBagCentre.h"
#include "ShopRewards/rewards/WLoginGift.h"

void LoginRewards::afterCharacterId() {
  if (WLoginGift* gift = WLoginGift::shared()) {
    gift->queryAtLogin();
  }
  if (WGiftBagCentre* centre = WGiftBagCentre::shared()) {
    centre->RequestHintPoint();
  }
}
