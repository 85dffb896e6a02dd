// The room scene's queue, leaving, gift recipient and what the room
// messages change.
#include <cstdio>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMerchantDlg.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/dialogs/WMsgBoxInput.h"
#include "AppFrame/login/SceneLogin.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/MatchMessages.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "ClientCore/text/CharsetConvert.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/match/WMatchInfo.h"
#include "Lobby/match/WMatchList.h"
#include "Lobby/match/WMatchPlayerList.h"
#include "Lobby/room/SceneRoom.h"
#include "Lobby/room/WRoomAnimation.h"
#include "Lobby/room/WRoomList.h"
#include "Platform/core/Log.h"
#include "ShopRewards/bag/WBag.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VCheckBox.h"

namespace {

constexpr const char* kTooPoorHint = "手气值不足，请点击返回按钮进入合适房间继续游戏";
constexpr const char* kReadyHint = "请点击【准备】开始游戏";
constexpr const char* kWaitingHint = "请稍候，正在为您寻找合适对手...";
constexpr const char* kGivePrompt = "请输入赠送人昵称：";

// Leaving has no request of its own: it is an enter-room request whose room id is the kLeaveRoom
// marker.
void sendLeaveRoom() {
  Packets::CSEnterRoom request;
  request.m_wRoomId = Packets::CSEnterRoom::kLeaveRoom;
  NetManager::SendPacket(&request);
}

// Without a player record this counts as 0 gold, so a room minimum above 0 then brings up the
// too-poor hint.
int myGold() {
  Player* myself = PlayerManager::Singleton()->Myself();
  return myself != nullptr ? myself->m_User.m_nGold : 0;
}

}  // namespace

// --- the queue -----------------------------------------------------------------------------

void SceneRoom::onChkQueueClick(VControl*, platform::Point) {
  // The click arrives with the box already flipped, so this puts the old state back; the box then
  // follows setQueued, not the tap.
  m_pChkQueue->setChecked(!m_pChkQueue->isChecked());
  WRoomList* list = SceneHall::singleton()->m_pRoomList;
  if (list != nullptr && myGold() < list->getRoomMingold(list->getLastRoomId())) {
    showRoomHint(kTooPoorHint);
  }
  Packets::CSQueue request;
  NetManager::SendPacket(&request);
}

// Below match id 100 the argument is followed; from 100 on the player counts as queued whatever it
// says, so setQueued(false) still leaves the box checked.
void SceneRoom::setQueued(bool queued) {
  if (m_wMatchID < kFirstMatchRoomId) {
    m_pChkQueue->setChecked(queued);
    m_bQueued = queued;
    m_pRoomAnimation->Runing(queued);
    WMatchInfo::singleton()->m_bShareOffer = false;
  } else {
    m_pChkQueue->setChecked(true);
    m_bQueued = true;
  }
  if (!UIConfig::auditing) {
    m_pLbTips->setVisible(m_bQueued);
    updateTips();
  }
  // The length is unchanged; the call redraws the hint, which setQueueLen picks by m_bQueued, so
  // the flag must be settled first.
  setQueueLen(m_nQueueLen);
}

void SceneRoom::setQueueLen(int length) {
  m_nQueueLen = length;
  if (m_wMatchID < kFirstMatchRoomId) {
    if (!m_bQueued) {
      showRoomHint(kReadyHint);
    } else {
      showRoomHint(m_bHideWaitHint ? "" : kWaitingHint);
    }
    return;
  }
  m_bQueued = true;
  m_pChkQueue->setChecked(true);
  // Once the match runs, the hint label keeps the text it has.
  if (m_btMatchState == kMatchRunning) {
    return;
  }
  // With 12 players of 32 the label reads 参赛人数：12 / 32(已参赛). In UTF-8 the fixed text takes 29
  // bytes and each int at most 11, 51 in all, so the buffer holds any pair of values.
  char text[96];
  std::snprintf(text, sizeof text, "参赛人数：%d / %d(已参赛)", length, m_nMatchNeed);
  showRoomHint(text);
}

void SceneRoom::showRoomHint(const std::string& text) { m_pLbRoomHint->setCaption(text); }

// --- leaving ---------------------------------------------------------------------------------

void SceneRoom::onToHallClick(VControl*, platform::Point) { sendLeaveRoom(); }

// An open bag uses up the back key; the next press leaves the room.
void SceneRoom::onKeypadBackClicked(VUIManager*) {
  WBag* bag = WBag::singleton();
  if (bag->isVisible()) {
    bag->setVisible(false);
    return;
  }
  sendLeaveRoom();
}

// With a match record set and another scene in front, this leaves the table; otherwise it leaves
// the room.
void SceneRoom::askLeavePlay() {
  if (m_wMatchID != 0 && SceneManager::singleton()->scene() != this) {
    Packets::CSLeaveTable request;
    NetManager::SendPacket(&request);
    return;
  }
  sendLeaveRoom();
}

void SceneRoom::onAskLeavePlayReturn(VControl*) {
  WMsgBox* box = CommonLayout::singleton()->m_pMsgBox.get();
  if (box == nullptr || box->getModalResult() != WMsgBox::kResultOk) {
    return;
  }
  // OK in this scene drops the connection and returns to the login; in another scene it asks to
  // leave the table and stays connected.
  if (SceneManager::singleton()->scene() == this) {
    NetManager::Singleton()->Close();
    SceneManager::singleton()->changeScene(SceneLogin::singleton());
    return;
  }
  Packets::CSLeaveTable request;
  NetManager::SendPacket(&request);
}

// --- gift recipient --------------------------------------------------------------------------

void SceneRoom::askGive() {
  CommonLayout* common = CommonLayout::singleton();
  if (common->m_pMerchantDlg) {
    common->m_pMerchantDlg->setVisible(false);
  }
  if (common->m_pMsgBoxInput) {
    common->m_pMsgBoxInput->showMsg(kGivePrompt, this, &SceneRoom::onAskGive);
  }
}

void SceneRoom::onAskGive(VControl*) {
  WMsgBoxInput* box = CommonLayout::singleton()->m_pMsgBoxInput.get();
  if (box == nullptr || !box->m_bOk) {
    return;
  }
  // Converted before the length check, because the field's limit counts the bytes sent, not the
  // characters typed.
  std::string text = u2g(box->getInputText());
  Packets::CSInputData request;
  // The >= keeps one byte of the field free: with a 32-byte field, 31 bytes pass and 32 are
  // refused. A longer name is logged and dropped, not cut.
  if (text.size() >= sizeof request.m_sText) {
    platform::Log::write("the gift recipient's name is too long to send");
    return;
  }
  text.copy(request.m_sText, text.size());
  NetManager::SendPacket(&request);
}

// --- match prize -----------------------------------------------------------------------------

void SceneRoom::needShowMatchPrize() {
  // Asks at sign-up or during the match, and just while the hall's match list has no prize for
  // this id, so calls after it is stored send nothing.
  if (m_wMatchID == 0 || (m_btMatchState != kMatchSignUp && m_btMatchState != kMatchRunning)) {
    return;
  }
  if (SceneHall::singleton()->matchList()->getMatchPrize(m_wMatchID) != nullptr) {
    return;
  }
  Packets::CSMatchPrize request;
  request.m_wMatchID = m_wMatchID;
  NetManager::SendPacket(&request);
}

// --- room state ------------------------------------------------------------------------------

void SceneRoom::setTableState(int index, std::uint16_t state) {
  if (index < 0 || index >= static_cast<int>(m_abRoomData.size())) {
    return;
  }
  // The table's byte keeps the low 8 bits while the player list gets the whole value: 0x0103 is
  // stored as 0x03 and passed on as 0x0103.
  m_abRoomData[static_cast<std::size_t>(index)] = static_cast<std::uint8_t>(state & 0xFF);
  if (SceneManager::singleton()->scene() == this) {
    WMatchPlayerList::singleton()->setTalbeState(index, state);
  }
}
