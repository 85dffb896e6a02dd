// The server messages that drive the common dialogs.
#include <cstring>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMerchantDlg.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/login/WLogin.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/protocol/LoginMessages.h"
#include "Platform/core/Log.h"
#include "Platform/host/Host.h"
#include "ShopRewards/rewards/WGiftBagCentre.h"

namespace {

// The game whose servers open dialogs of their own.
constexpr int kDialogGameId = 4;

// Texts the room entry answers itself; they are not shown again.
bool answeredElsewhere(const std::string& text) {
  return text.find("此房间需要至少") != std::string::npos || text.find("已满员") != std::string::npos;
}

}  // namespace

namespace Packets {

int SCMessageBoxHandle::Execute(SCMessageBox* message, Player*) {
  CommonLayout* layout = CommonLayout::singleton();
  if (layout == nullptr) {
    return EXECUTE_DONE;
  }
  layout->hideWaiting();
  if (!answeredElsewhere(message->m_sText)) {
    layout->m_pMsgBox->showMsg(message->m_sText.c_str(), true, false);
  }
  return EXECUTE_DONE;
}

int SCMobileDataHandle::Execute(SCMobileData* message, Player* myself) {
  if (WGiftBagCentre* centre = WGiftBagCentre::shared();
      centre != nullptr && message->m_btKind == SCMobileData::kKindBoundPhone) {
    centre->m_bPhoneData = true;
  }
  if (message->m_btKind != SCMobileData::kKindBoundPhone || message->m_sData[0] == '\0' || myself == nullptr) {
    return EXECUTE_DONE;
  }
  myself->m_sPhoneNum = message->m_sData;
  return EXECUTE_DONE;
}

int SCMerchantSayHandle::Execute(SCMerchantSay* message, Player*) {
  CommonLayout* layout = CommonLayout::singleton();
  if (layout == nullptr) {
    return EXECUTE_DONE;
  }
  // Before the login window exists no game is chosen: no dialog either.
  WLogin* login = WLogin::shared();
  if (login == nullptr || login->m_nGameId != kDialogGameId) {
    platform::Log::write("server dialog %d ignored outside game %d", message->m_nDialog, kDialogGameId);
    return EXECUTE_DONE;
  }
  layout->m_nMerchantId = message->m_nDialog;
  layout->m_pMerchantDlg->merchantSay(message->m_sTitle, message->m_sText.c_str());
  layout->m_pMsgBox->setVisible(false);
  return EXECUTE_DONE;
}

int SCMerchantDlgCloseHandle::Execute(SCMerchantDlgClose*, Player*) {
  if (CommonLayout* layout = CommonLayout::singleton()) {
    layout->m_pMerchantDlg->hide();
  }
  return EXECUTE_DONE;
}

// The server's request to open a web page or another application. No
// factory makes this message, so it arrives only if one is registered; a page
// opens only for a web address, and the host refuses applications it lacks.
int SCOpenURLHandle::Execute(SCOpenURL* message, Player*) {
  switch (message->m_btMode) {
    case SCOpenURL::kModeWebAddress:
      AppDelegate::openUrl(message->m_sAddress);
      break;
    case SCOpenURL::kModeApp:
      platform::Host::current().startOtherApp(message->m_sAddress, "", "");
      break;
    default:
      platform::Log::write("SCOpenURL: mode %d is not known", message->m_btMode);
      break;
  }
  return EXECUTE_DONE;
}

}  // namespace Packets
