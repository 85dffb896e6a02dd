// The lobby's dialogs for a refused room entry.
#include <cstdio>
#include <string>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/login/WLogin.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "GAME/table/SceneGame.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/room/WRoomList.h"
#include "ShopRewards/payment/QuickPayment.h"
#include "ShopRewards/payment/WQuickPayMsgBox.h"
#include "ShopRewards/rewards/WReliefMsgBox.h"

namespace {

using Packets::SCEnterRoom;

constexpr int kDirectRoomServer = 1;
constexpr int kPointTooPoor = 3;
constexpr int kPointTooPoorTwoPlayer = 14;
constexpr int kPointNoRoom = 6;
constexpr int kTwoPlayerGameType = 2;
constexpr int kFenPerYuan = 100;
constexpr int kTooRichOkImage = 6;

constexpr const char* kFullText = "本房间游戏人数已满，建议您去其他房间游戏";
constexpr const char* kTooRichText = "土豪，你的财富已经超出房间上限了，请移步高倍率房继续游戏。";
constexpr const char* kNoRoomTitle = "您当前的手气不足以进入任何一个房间。";
constexpr const char* kNoRoomText = "您当前的手气不足以进入任何一个房间，请充值。";

WMsgBox* msgBox() { return CommonLayout::singleton()->m_pMsgBox.get(); }

const std::string& goldName() { return CommonLayout::singleton()->m_asGoldName[0]; }

// The price is divided as an integer: 600 becomes 6 in the text, and a remainder below 100 is
// dropped. snprintf cuts an overlong goods name to fit the buffer.
std::string offerText(const PAYSHOPITEM& goods) {
  char text[512];
  std::snprintf(text, sizeof text, "  现在充<C=$00FCFF>%d元</>马上获得<C=$00FCFF>%s</>，然后再进去杀他们个片甲不留吧。",
                goods.m_nPrice / kFenPerYuan, goods.m_sName.c_str());
  return text;
}

// The quick-pay offer for a place, when quick pay is on and an offer fits.
bool showQuickPayOffer(int point, int need, const std::string& title) {
  PAYSHOPITEM* goods = nullptr;
  WQuickPayMsgBox* box = WQuickPayMsgBox::shared();
  // The conditions run left to right, so goods are looked up last, once quick pay is on and the
  // box exists. The pointer is filled by that lookup and read after it succeeds. A false return
  // tells the caller to show its own dialog instead.
  if (!UIConfig::useQuickPay || box == nullptr || !QuickPayment::singleton()->selQuickPayGoods(point, need, &goods)) {
    return false;
  }
  box->showOffer(title, offerText(*goods), goods->m_sPic);
  return true;
}

// Tries the quick-pay offer first and falls back to the message box, whose answer goes to
// CommonLayout::doChoosePay. Both texts quote the minimum of the room list's last room id.
void showTooPoor() {
  int roomId = SceneHall::singleton()->m_pRoomList->getLastRoomId();
  int minimum = SceneHall::singleton()->m_pRoomList->getRoomMingold(roomId);
  bool twoPlayer = SceneGame::singleton()->gameType() == kTwoPlayerGameType;
  char title[256];
  std::snprintf(title, sizeof title, "土豪，你居然因%d%s而被挡在门外，你怎么可以容忍？", minimum, goldName().c_str());
  if (showQuickPayOffer(twoPlayer ? kPointTooPoorTwoPlayer : kPointTooPoor, roomId, title)) {
    return;
  }
  char text[256];
  std::snprintf(text, sizeof text, "进入本房间需要%d%s,您%s不足，不能进入房间，请充值。", minimum, goldName().c_str(),
                goldName().c_str());
  msgBox()->showMsg(text, true, true, CommonLayout::singleton(), &CommonLayout::doChoosePay);
}

// Works down three choices and stops at the first that is shown: the quick-pay offer, the relief
// box, then the plain message that leads to payment. The shared message box is hidden first so
// that an earlier message does not stay up beside the offer or the relief box.
void showNoRoomAffordable() {
  msgBox()->setVisible(false);
  if (showQuickPayOffer(kPointNoRoom, 0, kNoRoomTitle)) {
    return;
  }
  if (WReliefMsgBox::showWithShare()) {
    return;
  }
  msgBox()->showMsg(kNoRoomText, true, true, CommonLayout::singleton(), &CommonLayout::doChoosePay);
}

}  // namespace

void SceneHall::showScEnterRoomInfo(unsigned char result) {
  // In this game type the login is switched to type 0 before any dialog opens. This happens for
  // every result code, including those that show nothing below.
  if (m_nGameType == kDirectRoomServer && WLogin::shared() != nullptr) {
    WLogin::shared()->changeGameByType(0, "");
  }
  switch (result) {
    case SCEnterRoom::kResultFull:
      // For a full room and for a player over the limit, the box reports back to
      // doChooseAutoEnterRoom, which asks the server to pick a room. The two money cases lead to
      // payment or relief instead.
      msgBox()->showMsg(kFullText, true, true, this, &SceneHall::doChooseAutoEnterRoom);
      break;
    case SCEnterRoom::kResultTooPoor:
      showTooPoor();
      break;
    case SCEnterRoom::kResultTooRich:
      msgBox()->showMsg(kTooRichText, true, true, this, &SceneHall::doChooseAutoEnterRoom, 0, kTooRichOkImage);
      break;
    case SCEnterRoom::kResultNoRoom:
      showNoRoomAffordable();
      break;
    default:
      break;
  }
}

void SceneHall::doChooseAutoEnterRoom(VControl*) {
  // The answer is read from the shared box, so this must run before another message reuses it.
  // Anything but OK sends no request.
  if (msgBox()->getModalResult() != WMsgBox::kResultOk) {
    return;
  }
  Packets::CSDoFastPlay request;
  NetManager::SendPacket(&request);
}
