#include "ShopRewards/payment/TableQuickPay.h"

#include "AppFrame/config/UIConfig.h"
#include "Lobby/room/SceneRoom.h"
#include "Platform/actions/CallFunc.h"
#include "Platform/actions/Sequence.h"
#include "ShopRewards/payment/WGameQuickPay.h"

namespace {

constexpr float kCheckDelaySeconds = 5.0f;
constexpr int kOrdinaryBuild = 0;

}  // namespace

void scheduleQuickPayCheck(platform::Node* table) {
  WGameQuickPay* quickPay = WGameQuickPay::shared();
  SceneRoom* room = SceneRoom::singleton();
  // A running match has no quick-pay offers; a match room before or after
  // its match is a room like any other.
  if (table == nullptr || quickPay == nullptr || UIConfig::verType != kOrdinaryBuild ||
      (room != nullptr && room->isMatchRunning())) {
    return;
  }
  table->runAction(platform::Sequence::create(
      {platform::DelayTime::create(kCheckDelaySeconds),
       platform::CallFunc::create(platform::Callback<void()>(quickPay, &WGameQuickPay::IsShowNewQuickPayUIAuto))}));
}

void closeQuickPay() {
  WGameQuickPay* quickPay = WGameQuickPay::shared();
  if (quickPay == nullptr) {
    return;
  }
  if (quickPay->isVisible()) {
    quickPay->setVisible(false);
  }
  quickPay->setGamePlayNum(0);
}
