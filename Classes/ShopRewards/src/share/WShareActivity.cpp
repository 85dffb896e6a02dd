/*
 * Runs the welfare-code window over a signed HTTP service that answers in JSON. Each action goes
 * through httpRequest(), which signs the address and sends it with a tag, and httpResponse() uses
 * that tag to tell whether winners, an own code or a claim's result came back. Winners are parsed
 * into m_winners and then laid out as list rows, an own code opens the share channel chooser, and
 * a claim's result becomes a message box. m_sAwardsCode holds either the fetched code or the one
 * last typed. The window needs its layout section, which also supplies the address format.
 */
#include "ShopRewards/share/WShareActivity.h"

#include <json/reader.h>
#include <json/value.h>

#include <cstdlib>
#include <memory>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/scene/GameScene.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/SignedRequest.h"
#include "Platform/core/Log.h"
#include "Platform/http/HttpClient.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "ShopRewards/share/Share.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/richtext/RichTextMarkup.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VEditBox.h"

using platform::Point;

namespace {

constexpr const char* kPlaceHolder = "请输入福利码";
constexpr const char* kWrongCode = "请输入正确的福利码!";
constexpr const char* kNoCode = "null";
constexpr const char* kWinnerFormat = "<C=$0090FF>%s</>获得了<C=$0090FF>%d手气</>";

struct ClaimText {
  const char* result;
  const char* text;
};

// Keys are compared as text with what resultText() returns. A result without a row here finds
// null, and then no message box opens.
constexpr ClaimText kByCodeTexts[] = {
    {"0", "领取失败"},
    {"2", "别太贪心哦，每个设备只能领取一次福利码，您已经领取过福利码了！不过您还可以再次发布福利码赢取奖励！"},
    {"3", "当天福利已领完"},
    {"4", "福利码不存在"},
    {"5", "对不起，您不能使用自己的福利码！"},
    {"6", "对不起，在福利码发布以后新注册的玩家才能领取奖励哦！"},
};

constexpr ClaimText kByShareTexts[] = {
    {"0", "领取3万手气失败"},
    {"1", "恭喜您分享成功获得3万手气！"},
    {"2", "当天已分享"},
};

// At most limit bytes of text, not cutting a character in two.
std::string cutText(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) {
    return text;
  }
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut steps back to a lead byte.
  // With two three-byte characters and a limit of 4, byte 4 is a continuation and so the end moves
  // to 3, which keeps the first character whole.
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
    --end;
  }
  return text.substr(0, end);
}

// Takes the result as a string or as a whole number, so 2 and "2" both give "2". Everything else,
// a missing member included, gives an empty string.
std::string resultText(const Json::Value& result) {
  if (result.isString()) {
    return result.asString();
  }
  if (result.isIntegral()) {
    return std::to_string(result.asInt64());
  }
  return "";
}

// The row holding winner index: a list item reading "item" of the list's
// section, made at the first winner of each row.
VListItem* rowFor(VListView* list, platform::Dictionary* section, int index) {
  // A column count of zero would divide by zero below, so it is taken as one.
  int columns = list->getColumnCount() > 0 ? list->getColumnCount() : 1;
  // With two columns, winners 0 and 1 share row 0 and winner 2 starts row 1.
  int row = index / columns;
  if (index % columns == 0) {
    VListItem* item = VListItem::create();
    item->setContentSize(platform::Size{list->getContentSize().width, list->getItemHeight()});
    item->readFromPlist(section, "item");
    // The row number is given as the tag, by which the later winners of the same row find this
    // item again. Winners must therefore come in rising order from 0.
    list->addChild(item, 0, row);
    return item;
  }
  return dynamic_cast<VListItem*>(list->getChildByTag(row));
}

}  // namespace

WShareActivity* WShareActivity::create() { return platform::createAutoreleased<WShareActivity>(); }

WShareActivity* WShareActivity::shared() {
  CommonLayout* common = CommonLayout::singleton();
  return common != nullptr ? common->m_pShareActivity.get() : nullptr;
}

WShareActivity::WShareActivity() { m_sLayoutName = kNavigateLayout; }

WShareActivity::~WShareActivity() = default;

bool WShareActivity::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  buildControls();
  // The controls have to exist before the layout is read, since readFromPlist() uses them without
  // a null check.
  readFromPlist(boxesSection(), kSection);
  // The qualified call goes straight to VControl and runs no override of setVisible().
  VControl::setVisible(false);
  return true;
}

void WShareActivity::buildControls() {
  m_pBack = VWindow::create();
  m_pBtnClose = VButton::create(this, &WShareActivity::onBtnCloseClicked);
  m_pBtnShare = VButton::create(this, &WShareActivity::onBtnShareClicked);
  m_pBtnReceive = VButton::create(this, &WShareActivity::onBtnReceiveAwardsClicked);
  m_pEdCode = VEditBox::create(nullptr);
  m_pEdCode->setPlaceHolder(kPlaceHolder);
  m_pListWinners = VListView::create();
  // Everything but the back window itself hangs under m_pBack, so moving or hiding that carries
  // the rest along.
  addChild(m_pBack.get());
  m_pBack->addChild(m_pBtnClose.get());
  m_pBack->addChild(m_pBtnShare.get());
  m_pBack->addChild(m_pBtnReceive.get());
  m_pBack->addChild(m_pEdCode.get());
  m_pBack->addChild(m_pListWinners.get());
}

void WShareActivity::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    // Without its window the welfare code is off for the whole run.
    m_bConfigured = false;
    UIConfig::closeShareActivity = true;
    return;
  }
  VPopupWnd::readFromPlist(dict, key);
  m_pBack->readFromPlist(section, "wBack");
  m_pBtnClose->readFromPlist(section, "btnClose");
  m_pBtnShare->readFromPlist(section, "btnShare");
  m_pBtnReceive->readFromPlist(section, "btnReceiveAwards");
  m_pEdCode->readFromPlist(section, "edAwardsCode");
  // Set again after the layout read, so that this prompt stands whatever the layout says.
  m_pEdCode->setPlaceHolder(kPlaceHolder);
  m_pListWinners->readFromPlist(section, "lvReceiveAwardsInfo");
  m_sUrlFormat = section->string("url");
  m_bConfigured = true;
}

void WShareActivity::show() {
  setVisible(true);
  if (GameScene* scene = SceneManager::singleton()->scene()) {
    m_pEdCode->setTopNode(scene);
  }
  m_pEdCode->setVisible(true, false);
  // The list stays hidden until createReceiveAwardsInfo() has an answer to show, so rows from the
  // last opening are not seen meanwhile.
  m_pListWinners->setVisible(false);
  if (VControl::AllowNavigate) {
    registerAndUseLayout({{"shareActClose", m_pBtnClose.get()},
                          {"shareActCode", m_pEdCode.get()},
                          {"shareActReceive", m_pBtnReceive.get()},
                          {"shareActShare", m_pBtnShare.get()}});
  }
  // Asked anew at each opening, unless a winners request is still recorded as pending.
  httpRequest(kListWinners, false);
}

void WShareActivity::onBtnCloseClicked(VControl*, Point) {
  m_pEdCode->closeIME();
  m_pEdCode->setVisible(false, false);
  setVisible(false);
}

void WShareActivity::onBtnShareClicked(VControl*, Point) { httpRequest(kGetOwnCode, false); }

void WShareActivity::onBtnReceiveAwardsClicked(VControl*, Point) {
  const std::string& typed = m_pEdCode->getInputText();
  // The length is in bytes, not characters: six ASCII letters pass, and so do two three-byte
  // characters.
  if (typed.size() < kShortestTypedCode) {
    CommonLayout::singleton()->m_pMsgBox->showMsg(kWrongCode, true, false);
    return;
  }
  // Replaces an own code fetched earlier, as both live in the same member; httpRequest() reads it
  // from there.
  m_sAwardsCode = typed;
  httpRequest(kClaimByCode, false);
}

// The tag travels with the request and comes back in the response, where it is the only sign of
// what was asked. An unknown type gives null, and httpRequest() then sends nothing.
const char* WShareActivity::tagOf(int type) {
  switch (type) {
    case kListWinners:
      return "getReceiveAwardsInfo";
    case kGetOwnCode:
      return "getAwardsCode";
    case kClaimByCode:
      return "receiveAwardsByCode";
    case kClaimShareReward:
      return "receiveAwardsByShare";
    default:
      return nullptr;
  }
}

std::string WShareActivity::requestAddress(int type, long long chrId, const std::string& imei, const std::string& code,
                                           const std::string& nonce) const {
  SignedRequest request;
  // The order of the fields is part of what is signed, so adding or moving one changes the digest.
  request.add(type).add(chrId).add(imei).add(code).add(nonce);
  // The fields run together and end in a "|" before the secret.
  std::string secret = SignedRequest::deployedSecret();
  std::string digest = SignedRequest::digest(request.signingInput("") + "|", secret);
  // An address that cannot be made within kLongestUrl comes back empty, which the caller treats as
  // a request that was not sent.
  return request.url(m_sUrlFormat, digest, kLongestUrl).value_or("");
}

void WShareActivity::httpRequest(int type, bool showWaiting) {
  const char* tag = tagOf(type);
  // A repeat of the type recorded as pending is dropped, so a double tap on a button sends one
  // request.
  if (tag == nullptr || type == m_nPendingType) {
    return;
  }
  if (showWaiting) {
    CommonLayout::singleton()->showWaiting(kWaitText, false);
  }
  // Only the request that showed the shared waiting box takes it down: it
  // may be another window's meanwhile.
  m_bWaitingShown = showWaiting;
  bool withCode = type == kClaimByCode || type == kClaimShareReward;
  // Claims carry the stored code, cut to kLongestCode bytes; the other types send the word "null"
  // in its place.
  std::string code = withCode ? cutText(m_sAwardsCode, kLongestCode) : kNoCode;
  Player* myself = PlayerManager::Singleton()->Myself();
  long long chrId = myself != nullptr ? myself->m_dwChrDBID : 0;
  std::string url = requestAddress(type, chrId, AppDelegate::getIMEI(), code, SignedRequest::epochNonce());
  // An empty address stops the test before the client is called.
  bool queued = !url.empty() && platform::HttpClient::shared().get(
                                    url, tag, platform::HttpCallback(this, &WShareActivity::httpResponse));
  if (queued) {
    // Recorded only once the request is queued. After a failed send the same type can be tried
    // again at once.
    m_nPendingType = type;
    return;
  }
  platform::Log::write("WShareActivity: the %s request could not be sent", tag);
  if (showWaiting) {
    CommonLayout::singleton()->hideWaiting();
  }
}

void WShareActivity::httpResponse(const platform::HttpResponse& response) {
  // Cleared before the checks below, so a failed or unreadable answer also leaves the window ready
  // for the next request.
  m_nPendingType = kNoRequest;
  if (m_bWaitingShown) {
    m_bWaitingShown = false;
    CommonLayout::singleton()->hideWaiting();
  }
  if (!response.succeeded()) {
    platform::Log::write("WShareActivity: %s failed (%d)", response.tag.c_str(), response.status);
    return;
  }
  // Going through c_str() ends the text at the first zero byte.
  std::string body(response.body.c_str());
  Json::Value root;
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  std::string errors;
  // The root must be known to be an object before isMember() is asked, because jsoncpp raises an
  // error for a member lookup on an array or a plain value.
  if (!reader->parse(body.data(), body.data() + body.size(), &root, &errors) || !root.isObject() ||
      !root.isMember("Result")) {
    platform::Log::write("WShareActivity: the %s answer is not a result", response.tag.c_str());
    return;
  }
  const Json::Value& result = root["Result"];
  if (response.tag == tagOf(kListWinners)) {
    readWinners(&result);
    createReceiveAwardsInfo();
  } else if (response.tag == tagOf(kGetOwnCode)) {
    // An answer that is not a string empties the code, and the chooser then stays closed.
    m_sAwardsCode = result.isString() ? result.asString() : "";
    if (!m_sAwardsCode.empty()) {
      // kShareLobby is the place that Share also names kWelfarePoint; it is set before the chooser
      // opens.
      Share::singleton()->setSharePoint(kShareLobby);
      Share::singleton()->showChooseChannel();
    }
  } else if (const char* text = claimMessage(response.tag, resultText(result))) {
    CommonLayout::singleton()->m_pMsgBox->showMsg(text, true, false);
  }
}

void WShareActivity::readWinners(const void* value) {
  // The untyped pointer keeps the JSON library out of the header; callers must pass the address of
  // a Json::Value.
  const auto& result = *static_cast<const Json::Value*>(value);
  // Emptied before the type check, so an answer that is no array leaves no old winners behind.
  m_winners.clear();
  if (!result.isArray()) {
    return;
  }
  for (const Json::Value& element : result) {
    if (!element.isObject()) {
      // The first element that is not an object ends the reading; the winners before it are kept.
      break;
    }
    ShareAwardWinner winner;
    const Json::Value& name = element["rnikename"];
    winner.name = cutText(name.isString() ? name.asString() : "", kLongestWinnerName);
    // The amount may come as 30000 or "30000". A missing one becomes an empty string, which atoi()
    // reads as 0.
    winner.gold = std::atoi(resultText(element["rxgold"]).c_str());
    m_winners.push_back(std::move(winner));
  }
}

const char* WShareActivity::claimMessage(const std::string& tag, const std::string& result) {
  // A generic lambda, because the two tables are arrays of different lengths and each keeps its
  // size as its type.
  auto find = [&result](const auto& table) -> const char* {
    for (const ClaimText& entry : table) {
      if (result == entry.result) {
        return entry.text;
      }
    }
    return nullptr;
  };
  if (tag == tagOf(kClaimByCode)) {
    return find(kByCodeTexts);
  }
  if (tag == tagOf(kClaimShareReward)) {
    return find(kByShareTexts);
  }
  return nullptr;
}

void WShareActivity::createReceiveAwardsInfo() {
  platform::Dictionary* section = getSectionByKey(boxesSection(), kSection);
  platform::Dictionary* list = getSectionByKey(section, "lvReceiveAwardsInfo");
  m_pListWinners->setVisible(true);
  // Old rows go first; rowFor() finds rows by tag and could otherwise pick up one from an earlier
  // answer.
  m_pListWinners->clean();
  if (list == nullptr) {
    return;
  }
  for (std::size_t i = 0; i < m_winners.size(); ++i) {
    VListItem* row = rowFor(m_pListWinners.get(), list, static_cast<int>(i));
    if (row == nullptr) {
      continue;
    }
    VWindow* cell = VWindow::create();
    cell->readFromPlist(list, "wItem");
    VRichText* info = VRichText::create();
    info->readFromPlist(getSectionByKey(list, "wItem"), "lbInfo");
    info->setClipped(false);
    // Other players' names are shown as written, never read as markup.
    std::string name = neutraliseMarkup(m_winners[i].name);
    // A text that cannot be formatted leaves the cell blank, but the cell still takes its place in
    // the row.
    info->setCaption(checkedFormatOf(kWinnerFormat, name, m_winners[i].gold).value_or(""));
    cell->addChild(info);
    row->addSubitem(cell, static_cast<int>(i));
  }
  // Called once all rows are in.
  m_pListWinners->resize();
}
