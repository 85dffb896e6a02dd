// Matches: information and sign-up, ranking, relive and diploma.
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/scene/GameScene.h"

#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/app/SceneManager.h"
#include "GAME/table/SceneGame.h"
#include "Lobby/match/WDiploma.h"
#include "Lobby/match/WMatchInfo.h"
#include "Lobby/match/WMatchPlayerList.h"
#include "Lobby/match/WRelive.h"
#include "Lobby/room/SceneRoom.h"
#include "VKControls/layer/VUIManager.h"

// Init takes three match windows from their own singletons, while the relive box waits for its
// first offer. That offer puts the box on the room's and the table's layers; layers filled later
// get it from listMatchWindows or addMatchWindowsTo. hideReliveMsg closes the box and turns the
// result code into a message.
bool CommonLayout::initMatchWindows() {
  m_pMatchPlayerList = WMatchPlayerList::singleton();
  m_pMatchInfo = WMatchInfo::singleton();
  m_pDiploma = WDiploma::singleton();
  return m_pMatchPlayerList && m_pMatchInfo && m_pDiploma;
}

void CommonLayout::listMatchWindows(std::vector<VControl*>& windows) const {
  windows.push_back(m_pMatchPlayerList.get());
  windows.push_back(m_pMatchInfo.get());
  windows.push_back(m_pDiploma.get());
  if (m_pRelive) {
    windows.push_back(m_pRelive.get());
  }
}

void CommonLayout::addMatchWindowsTo(VUIManager* layer) {
  // The casts give the braced list one element type. Before the first relive offer the last entry
  // is null and is skipped, and a window already on the layer is not added twice.
  for (VControl* window : {static_cast<VControl*>(m_pMatchPlayerList.get()), static_cast<VControl*>(m_pDiploma.get()),
                           static_cast<VControl*>(m_pRelive.get())}) {
    if (window != nullptr && !layer->hasControl(window)) {
      layer->addControl(window);
    }
  }
}

void CommonLayout::showReliveMsg(unsigned char seconds, unsigned char timesLeft, const int* costs,
                                 const std::vector<std::string>& names) {
  if (!m_pRelive) {
    m_pRelive = WRelive::create();
    // It answers in the room and at the table, under the message boxes.
    for (GameScene* scene :
         {static_cast<GameScene*>(SceneRoom::singleton()), static_cast<GameScene*>(SceneGame::singleton())}) {
      VUIManager* layer = scene->controlLayer();
      if (layer != nullptr && !layer->hasControl(m_pRelive.get())) {
        layer->addControl(m_pRelive.get());
        // The box joins after the message box and would cover it, so the message box is raised
        // again on a layer that holds it.
        if (m_pMsgBox && layer->hasControl(m_pMsgBox.get())) {
          layer->bringToFront(m_pMsgBox.get());
        }
      }
    }
    if (VControl::AllowNavigate) {
      GameScene* running = SceneManager::singleton()->scene();
      if (running != nullptr && running->controlLayer() != nullptr) {
        m_pRelive->registeControl(running->controlLayer());
        running->controlLayer()->useLayout(WRelive::kWindowName);
      }
    }
  }
  // Later offers skip the making and come straight here with their own time, costs and names.
  m_pRelive->show(seconds, timesLeft, costs, names);
}

const char* CommonLayout::reliveResultText(unsigned char code) {
  switch (code) {
    case 0:
      return "复活成功，请等待系统配桌后继续游戏。";
    case 1:
      return "复活失败：复活费用不足！";
    case 2:
      return "复活失败：复活时间已过！";
    case 3:
      return "复活失败：复活次数已满！";
    case 4:
      return "复活失败：当前已不再允许复活！";
    case 5:
      return "复活失败：复活费用错误。";
    // Codes 6 to 255 end here, so an unknown code still gives a text and never null.
    default:
      return "复活失败，您被淘汰了！";
  }
}

void CommonLayout::hideReliveMsg(unsigned char code) {
  // Without an earlier offer there is no box to hide, yet the result message still appears.
  if (m_pRelive) {
    m_pRelive->setVisible(false);
  }
  m_pMsgBox->showMsg(reliveResultText(code), true, false);
}
