/*
 * Turns message box answers and quick start into calls on the shared CommonLayout, and counts what
 * was asked for. The pay and share actions read the answer from the layout's one message box, so
 * they belong after that box has been answered.
 */
#include "Pending/CommonLayoutActions.h"

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "Platform/core/Log.h"

CommonLayoutActions* CommonLayoutActions::singleton() {
  static CommonLayoutActions* actions = new CommonLayoutActions();
  return actions;
}

// The waiting box goes up after the request is handed over, and nothing here takes it down.
void CommonLayoutActions::doQuickStart() {
  Packets::CSDoFastPlay request;
  NetManager::SendPacket(&request);
  CommonLayout::singleton()->showWaiting("正在进入，请稍候...", true);
}

// An answer other than OK leaves both the counter and the shop alone.
void CommonLayoutActions::doChoosePay(VControl* sender) {
  if (CommonLayout::singleton()->m_pMsgBox->getModalResult() == WMsgBox::kResultOk) {
    ++shopOpens;
    CommonLayout::singleton()->onBtnShopClick(sender, {});
  }
}

void CommonLayoutActions::doShare(VControl*) {
  if (CommonLayout::singleton()->m_pMsgBox->getModalResult() == WMsgBox::kResultOk) {
    ++shareChoosers;
  }
}

void CommonLayoutActions::addBannerMsg(const std::string& text) {
  lastBanner = text;
  ++banners;
  CommonLayout::singleton()->addBannerMsg(text.c_str());
}
