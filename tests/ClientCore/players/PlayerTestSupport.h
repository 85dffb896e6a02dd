#pragma once

#include <cstdio>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/dialogs/WWaiting.h"
#include "AppFrame/support/AppTestEnvironment.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "VKControls/widgets/VButton.h"

namespace apptest {

inline CLIENTUSER userRecord(int id, const char* nickname, unsigned char serverSeat, unsigned char flags = 0) {
  CLIENTUSER user = {};
  user.m_nChrId = id;
  std::snprintf(user.m_sAccount, sizeof user.m_sAccount, "acc%d", id);
  std::snprintf(user.m_sNickName, sizeof user.m_sNickName, "%s", nickname);
  user.m_btSeat = serverSeat;
  user.m_btFlags = flags;
  return user;
}

// The texts the message box showed since the last call, oldest first; each
// is answered with OK so that the next one comes up.
struct ShownMessage {
  std::string text;
};
inline std::vector<ShownMessage> takeShownMessages() {
  WMsgBox* box = CommonLayout::singleton()->m_pMsgBox.get();
  std::vector<ShownMessage> shown;
  while (box->isVisible()) {
    shown.push_back({box->shownText()});
    box->onBtnClicked(box->okButton(), platform::Point{});
  }
  return shown;
}

inline bool waitingShown() {
  CommonLayout* layout = CommonLayout::singleton();
  return layout->m_pWaiting && layout->m_pWaiting->isVisible();
}

// A player manager with nobody in it, four avatars and no message shown.
class PlayerTest : public AppTestEnvironment {
 protected:
  void SetUp() override {
    AppTestEnvironment::SetUp();
    emptyManager();
    CommonLayout::singleton()->m_sFacePath = "pic/face/";
    CommonLayout::singleton()->m_nFaceCount = 4;
    takeShownMessages();
  }
  void TearDown() override {
    emptyManager();
    AppTestEnvironment::TearDown();
  }
  static void emptyManager() {
    PlayerManager* manager = PlayerManager::Singleton();
    while (!manager->m_vecPlayers.empty()) {
      manager->delPlayer(manager->m_vecPlayers.back().get());
    }
    manager->m_apSeat.fill(nullptr);
    manager->m_pMyself = nullptr;
    manager->m_nChrDBID = 0;
  }

  PlayerManager* manager = PlayerManager::Singleton();
};

}  // namespace apptest
