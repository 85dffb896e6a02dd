// What the lobby's buttons do.
#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WSetup.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/protocol/BagShopMessages.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "ClientCore/time/TimeManager.h"
#include "Lobby/casino/WOtherGame.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/leaderboard/WLeaderboard.h"
#include "Lobby/profile/WMyInfoBar.h"
#include "ShopRewards/notice/WActivity.h"
#include "ShopRewards/notice/WNotice.h"
#include "ShopRewards/payment/WShopCentre.h"
#include "ShopRewards/rewards/WGiftBagCentre.h"
#include "ShopRewards/rewards/WReliefMsgBox.h"
#include "ShopRewards/share/Share.h"
#include "ShopRewards/share/WShareActivity.h"
#include "ShopRewards/shop/WExchange.h"
#include "VKControls/base/VControl.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VEditBox.h"
#include "VKControls/windows/VWindow.h"

// Answers presses on the lobby's buttons, mostly by passing them to CommonLayout or to a shared
// window that does the work. What remains here is the lobby's own part: opening or toggling its
// panels, moving the focus, and clearing the prompt that pointed at a pressed button. One method
// is a draw callback, not a press, and adds the activity mark to its button. Several handlers
// accept a null sender and then skip just the steps that need the button.
void SceneHall::onBtnBagClicked(VControl* sender, platform::Point at) {
  CommonLayout::singleton()->onBtnBagClick(sender, at);
}

// Turns the shop centre, if there is one, to its exchange tab first; the exchange items are asked
// for either way.
void SceneHall::onBtnExchangeClicked(VControl* sender, platform::Point) {
  CommonLayout* common = CommonLayout::singleton();
  if (common->m_pShopCentre) {
    common->m_pShopCentre->show(WShopCentre::kTabExchange);
  }
  WExchange::shared()->showExchangeItems();
  if (sender != nullptr) {
    CommonLayout::singleton()->hidePrompt(sender->getHintTag(), false);
  }
}

void SceneHall::onbtnHelpClick(VControl* sender, platform::Point at) {
  CommonLayout* common = CommonLayout::singleton();
  // The settings press runs before m_pSetup is tested, and the settings window is hidden again
  // before its own help handler is called.
  common->onBtnSetupClick(sender, at);
  if (common->m_pSetup) {
    common->m_pSetup->setVisible(false);
    common->m_pSetup->onBtnHelpClicked(sender, at);
  }
}

void SceneHall::onbtnGameClick(VControl*, platform::Point) {
  // A press while the window is already open does nothing, so its controls are not registered a
  // second time.
  if (m_pOtherGame->isVisible()) {
    return;
  }
  m_pOtherGame->setVisible(true);
  if (VControl::AllowNavigate) {
    // The window's controls get their names on the layer before the layout that moves between them
    // is chosen.
    m_pOtherGame->registeControls(controlLayer());
    controlLayer()->useLayout("OtherGame");
  }
}

void SceneHall::onBtnFeedbackClicked(VControl* sender, platform::Point at) {
  CommonLayout::singleton()->onBtnFeedbackClick(sender, at);
}

void SceneHall::onBtnShopClicked(VControl* sender, platform::Point at) {
  CommonLayout::singleton()->onBtnShopClick(sender, at);
}

void SceneHall::onBtnGameShopClicked(VControl* sender, platform::Point at) {
  CommonLayout::singleton()->onBtnGameShopClick(sender, at);
}

void SceneHall::onbtnAccCenterClick(VControl*, platform::Point) {
  bool show = !m_pMyInfoBar->isVisible();
  m_pMyInfoBar->setVisible(show);
  // The head prompt is cleared only by the press that opens the bar, not by the one that closes
  // it.
  if (show && UIConfig::functionPrompt) {
    CommonLayout::singleton()->hidePrompt(kHintHead, false);
  }
}

void SceneHall::onbtnQuickStartClick(VControl*, platform::Point) { CommonLayout::singleton()->doQuickStart(); }

void SceneHall::onbtnPromotionClick(VControl*, platform::Point) { CommonLayout::singleton()->showPromotion(); }

void SceneHall::onNoticeClick(VControl*, platform::Point) { WNotice::shared()->showFreeGift(); }

void SceneHall::onbtnSetClick(VControl* sender, platform::Point at) {
  CommonLayout::singleton()->onBtnSetupClick(sender, at);
}

void SceneHall::onbtnActivityClick(VControl*, platform::Point) {
  WActivity* activities = WActivity::shared();
  activities->setVisible(true);
  activities->clearOpenHint();
}

void SceneHall::onBtnActivityOnDraw(VControl* sender) {
  if (sender == nullptr) {
    return;
  }
  // The button draws itself first so that the mark lands on top of it.
  sender->doDraw();
  // An open activity not yet looked at marks the button.
  WActivity* activities = WActivity::shared();
  if (activities != nullptr && activities->openHint() == 1) {
    platform::Point at = sender->getPosition();
    platform::Size size = sender->getContentSize();
    // For a button at (100, 50) sized 80 by 60 the mark goes to (172, 90), just inside the corner
    // farthest from its position.
    CommonLayout::singleton()->drawHintPoint({at.x + size.width - 8, at.y + size.height - 20}, 1);
  }
}

void SceneHall::onbtnLeaderboardClick(VControl*, platform::Point) {
  CommonLayout* common = CommonLayout::singleton();
  if (common->m_bHasLeaderboard) {
    // The open time is stamped before the show call and the hall mark is set after it, so
    // showLeaderboard runs with the new time but the earlier mark.
    common->m_pLeaderboard->m_nOpenTime = TimeManager::singleton()->CurrentTime();
    common->showLeaderboard();
    common->m_pLeaderboard->m_bOpenFromHall = true;
  }
}

void SceneHall::onbtnGiftClick(VControl* sender, platform::Point) {
  if (CommonLayout::singleton()->m_bHasLeaderboard) {
    CommonLayout::singleton()->m_pLeaderboard->queryCanPickGift();
  }
  // Without a gift centre the relief query below is still sent and the prompt still cleared.
  if (WGiftBagCentre* centre = WGiftBagCentre::shared()) {
    centre->httpRequest(WGiftBagCentre::kOpList, true, 0);
    centre->setVisible(true);
  }
  // The relief answer only refreshes the gift centre's relief entry.
  WReliefMsgBox::sendQuery(WReliefMsgBox::kSilentQuery);
  if (sender != nullptr) {
    CommonLayout::singleton()->hidePrompt(sender->getHintTag(), false);
  }
}

void SceneHall::onbtnShareClick(VControl*, platform::Point) {
  if (!UIConfig::closeShareActivity) {
    WShareActivity::shared()->show();
    return;
  }
  // With the share activity closed, the press falls back to the channel chooser, and the share
  // point is set before that opens.
  Share::singleton()->setSharePoint(Share::kWelfarePoint);
  Share::singleton()->showChooseChannel();
}

void SceneHall::onCbOpenCtrlPnlClick(VControl*, platform::Point) {
  // The panel follows the box's checked state instead of flipping its own, so the two agree after
  // each press.
  bool open = m_pCtrlPnlBox->isChecked();
  m_pCtrlPnl->setVisible(open);
  if (open) {
    m_pBtnNotice->setFocus();
  } else {
    // Closing hands the focus back to the box, so it does not stay on the notice button.
    m_pCtrlPnlBox->setFocus();
  }
}
