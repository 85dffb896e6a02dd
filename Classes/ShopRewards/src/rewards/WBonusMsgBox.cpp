/*
 * Asks a web service whether a gift waits, offers it in a message box and picks it when the player
 * presses OK. The replies come back to one callback, which tells query from pick by the request's
 * tag. One flag allows a single request at a time: it is set when a request is queued and cleared
 * when its answer arrives. If no gift waits, the follow-up code set beforehand decides whether a
 * quick seat, a shop offer or nothing comes next.
 */
#include "ShopRewards/rewards/WBonusMsgBox.h"

#include <cstdio>

#include "AppFrame/dialogs/CommonLayout.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "ClientCore/text/SignedRequest.h"
#include "ClientCore/text/SplitReply.h"
#include "Platform/core/Log.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "ShopRewards/rewards/RewardRequests.h"
#include "VKControls/base/VBaseSprite.h"

namespace {

constexpr const char* kWaitText = "正在连接。。。。。";
constexpr const char* kQueryTag = "query";
constexpr const char* kPickTag = "pick";
constexpr const char* kGiven = "1";
constexpr const char* kFailed = "0";
constexpr const char* kGiftText = "系统赠送给您%s手气值";
constexpr const char* kTooLowText = "您的手气值已不足以进行下一场游戏，是否购买手气？";
constexpr int kBonusKind = 0;

void sendQuickSeat() {
  Packets::CSDoFastPlay play;
  NetManager::SendPacket(&play);
}

}  // namespace

WBonusMsgBox* WBonusMsgBox::create() { return platform::createAutoreleased<WBonusMsgBox>(); }

WBonusMsgBox* WBonusMsgBox::shared() {
  CommonLayout* common = CommonLayout::singleton();
  return common != nullptr ? common->m_pBonusMsgBox.get() : nullptr;
}

WBonusMsgBox::WBonusMsgBox() = default;

WBonusMsgBox::~WBonusMsgBox() = default;

bool WBonusMsgBox::init() {
  if (!WMsgBox::init()) {
    return false;
  }
  readFromPlist(boxesSection(), kSection);
  // The qualified call goes straight to VControl's version, past any override further down the
  // class chain.
  VControl::setVisible(false);
  return true;
}

void WBonusMsgBox::readFromPlist(platform::Dictionary* dict, const char* key) {
  WMsgBox::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  // The base class reads whatever section it is given, but the address and the gold limit are
  // taken only from this box's own section. Other keys leave both as they were.
  if (section == nullptr || key == nullptr || std::string(key) != kSection) {
    return;
  }
  m_sUrl = section->string("url");
  m_nLimitGold = static_cast<int>(section->integer("limitGold", kDefaultLimitGold));
}

bool WBonusMsgBox::httpRequest(int op, bool showWait) {
  if (m_bRequesting || m_sUrl.empty() || (op != kOpQuery && op != kOpPick)) {
    return false;
  }
  std::string nonce = SignedRequest::localTimeNonce();
  int chrId = rewards::myChrId();
  SignedRequest signing;
  // The digest covers op, game, bonus kind, character and nonce in this order. The address repeats
  // the same values in the same order and puts the digest last, so a change to one list must be
  // made in the other, and both must use the one nonce.
  signing.add(op).add(rewards::kGameId).add(kBonusKind).add(chrId).add(nonce);
  std::string digest = signing.sign("", SignedRequest::deployedSecret());
  SignedRequest fields;
  fields.add(op).add(rewards::kGameId).add(kBonusKind).add(chrId).add(nonce).add(digest);
  std::optional<std::string> url = fields.url(m_sUrl, "", kMaxUrlLength);
  if (!url) {
    platform::Log::write("WBonusMsgBox: the bonus address does not fit its fields");
    return false;
  }
  // The flag takes the result of the send, so a request that could not be queued does not block
  // the next one.
  m_bRequesting = rewards::sendGet(*url, op == kOpQuery ? kQueryTag : kPickTag,
                                   platform::HttpCallback(this, &WBonusMsgBox::onHttpRequestCompleted),
                                   showWait ? kWaitText : nullptr);
  return m_bRequesting;
}

void WBonusMsgBox::onHttpRequestCompleted(const platform::HttpResponse& response) {
  // Cleared before the status is tested, so that a failed request does not shut out later ones.
  m_bRequesting = false;
  CommonLayout::singleton()->hideWaiting();
  if (!response.succeeded()) {
    platform::Log::write("获取游戏列表失败，错误码：%d", response.status);
    return;
  }
  std::string body(response.body.c_str());
  if (response.tag == kQueryTag) {
    handleQuery(body);
  } else if (response.tag == kPickTag) {
    handlePick(body);
  }
}

void WBonusMsgBox::handleQuery(const std::string& body) {
  SplitReply reply(body);
  if (reply.field(0) == kGiven) {
    char text[256];
    std::snprintf(text, sizeof text, kGiftText, reply.field(1).c_str());
    showMsg(text, true, true, this, &WBonusMsgBox::onBonusMsgClick);
    return;
  }
  // Reached for every status other than "1", an empty reply included. The code is not reset
  // afterwards: it holds until setFollowUp changes it.
  if (m_nFollowUp == kFollowQuickSeat) {
    sendQuickSeat();
  } else if (m_nFollowUp == kFollowOfferShop) {
    CommonLayout* common = CommonLayout::singleton();
    common->m_pMsgBox->showMsg(kTooLowText, true, true, common, &CommonLayout::doChoosePay);
  }
}

void WBonusMsgBox::handlePick(const std::string& body) {
  SplitReply reply(body);
  if (reply.field(0) == kGiven) {
    VBaseSprite* later = VBaseSprite::create();
    if (later != nullptr) {
      // The sprite serves as a one-second timer: its life is 1000 ms, and its end calls
      // pickSuccess, which asks for a quick seat whatever the follow-up code says.
      later->setLifeLen(kQuickSeatDelayMs);
      later->setOnDead(this, &WBonusMsgBox::pickSuccess);
    }
    return;
  }
  if (reply.field(0) == kFailed) {
    showMsg(reply.field(1).c_str(), true, true);
  }
}

void WBonusMsgBox::pickSuccess(VControl*) { sendQuickSeat(); }

void WBonusMsgBox::onBonusMsgClick(VControl*) {
  // The pick is sent without a waiting text, so no modal box covers the screen meanwhile.
  if (getModalResult() == kResultOk) {
    httpRequest(kOpPick, false);
  }
}
