// The seven-day login gift: its requests, answers and window.
#include "ShopRewards/rewards/WLoginGift.h"

#include <tinyxml.h>

#include <cstdio>

#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/DimScreen.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/text/SignedRequest.h"
#include "ClientCore/text/SplitReply.h"
#include "Lobby/hall/LayoutAnimation.h"
#include "Platform/core/Log.h"
#include "ShopRewards/notice/WNotice.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "ShopRewards/rewards/RewardRequests.h"
#include "ShopRewards/rewards/WGiftBagCentre.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/widgets/VButton.h"

namespace {

constexpr const char* kWaitText = "正在领取。。。。。";
// The three tags travel with the requests and come back in the response, where httpResponse uses
// them to choose the handler.
constexpr const char* kQueryTag = "query";
constexpr const char* kPickTag = "pick";
constexpr const char* kXmlTag = "xml";
constexpr const char* kFailed = "0";
constexpr const char* kRefused = "-1";
constexpr const char* kGivenText = "%s x %s 奖励已给您奉上，真是羡煞旁人了。";
constexpr const char* kCollectedCell = "pic/iphone/common/wLoginGift/imgDay0.png";
// The pick and play buttons join the root with this z-order, so children added with a lower one
// are drawn beneath them, even if they are added later.
constexpr int kOnTop = 100;
constexpr std::uint8_t kVeil = 128;
constexpr int kLastDay = 7;

}  // namespace

WLoginGift* WLoginGift::create() { return platform::createAutoreleased<WLoginGift>(); }

// The instance is held by CommonLayout. Null until that exists and has its login gift, so callers
// test the result.
WLoginGift* WLoginGift::shared() {
  CommonLayout* common = CommonLayout::singleton();
  return common != nullptr ? common->m_pLoginGift.get() : nullptr;
}

WLoginGift::WLoginGift() = default;

WLoginGift::~WLoginGift() = default;

bool WLoginGift::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  VControl::setVisible(false);
  setLayoutName(kNavigateLayout);
  buildControls();
  return true;
}

void WLoginGift::buildControls() {
  m_pRoot = VWindow::create();
  m_pList = VListView::create();
  m_pBtnPick = VButton::create(this, &WLoginGift::onBtnPickClick);
  m_pBtnToPlay = VButton::create(this, &WLoginGift::onBtnToPlayClick);
  m_pBtnClose = VButton::create(this, &WLoginGift::onBtnCloseClick);
  addChild(m_pRoot.get());
  m_pRoot->addChild(m_pBtnPick.get(), kOnTop, platform::Node::kNoTag);
  m_pRoot->addChild(m_pBtnToPlay.get(), kOnTop, platform::Node::kNoTag);
}

// --- requests and answers ------------------------------------------------------------------

std::string WLoginGift::address(platform::Dictionary* section, int op) const {
  // The gift list is fetched from a plain address, with no player, nonce or signature.
  if (op == kOpXml) {
    return section->string("xmlAddr");
  }
  std::string nonce = SignedRequest::localTimeNonce();
  int chrId = rewards::myChrId();
  SignedRequest signing;
  // The order of the add calls is part of the signature: op, player, game, platform, nonce, then
  // for a pick the device id. The nonce, too, is signed raw and encoded only in the URL.
  signing.add(op).add(chrId).add(rewards::kGameId).add(rewards::kPlatform).add(nonce);
  std::string url = section->string(op == kOpPick ? "pickAddr" : "signAddr");
  url += "?op=" + std::to_string(op) + "&chrid=" + std::to_string(chrId) + "&gid=" + std::to_string(rewards::kGameId) +
         "&plat=" + std::to_string(rewards::kPlatform) + "&rnd=" + rewards::encoded(nonce);
  if (op == kOpPick) {
    // The device id is signed as it is and sent percent-encoded.
    std::string imei = AppDelegate::getIMEI();
    signing.add(imei);
    url += "&mac=" + rewards::encoded(imei);
  }
  // The signature comes last because it covers all the fields added above.
  return url + "&auth=" + signing.sign("", SignedRequest::deployedSecret());
}

// Needs one of the three known ops and the layout's section, which holds the addresses. The call
// returns once the request is handed over; the result arrives later in httpResponse.
bool WLoginGift::httpRequest(int op, bool showWaiting) {
  if (op != kOpQuery && op != kOpPick && op != kOpXml) {
    return false;
  }
  platform::Dictionary* section = getSectionByKey(boxesSection(), kSection);
  if (section == nullptr) {
    platform::Log::write("WLoginGift: the layout has no login gift");
    return false;
  }
  const char* tag = op == kOpQuery ? kQueryTag : op == kOpPick ? kPickTag : kXmlTag;
  return rewards::sendGet(address(section, op), tag, platform::HttpCallback(this, &WLoginGift::httpResponse),
                          showWaiting ? kWaitText : nullptr);
}

void WLoginGift::queryAtLogin() {
  // Cleared before asking, so that a mark from an earlier login does not stand if the query fails.
  m_bPickedToday = false;
  httpRequest(kOpQuery, false);
}

void WLoginGift::httpResponse(const platform::HttpResponse& response) {
  // Done before the status is looked at, so that a failed request also takes the waiting notice
  // away.
  CommonLayout::singleton()->hideWaiting();
  if (!response.succeeded()) {
    platform::Log::write("WLoginGift: the %s request failed (%d)", response.tag.c_str(), response.status);
    return;
  }
  std::string body(response.body.c_str());
  if (response.tag == kQueryTag) {
    handleQuery(body);
  } else if (response.tag == kXmlTag) {
    handleXml(body);
  } else if (response.tag == kPickTag) {
    handlePick(body);
  }
}

// A first field of "3" means day 3 is open to pick. A first field of "0" with "5" in the second
// means today's gift, day 5, has already been taken. Either way the gift list is requested next.
void WLoginGift::handleQuery(const std::string& body) {
  SplitReply reply(body);
  // The fallback of -1 sends a missing or unreadable field to the rejection below; a fallback of 0
  // would pass for "already picked".
  int first = rewards::decimalOr(reply.field(0), -1);
  // Only a day of the cycle, or "0" with the day picked, is an answer.
  if (first < 0 || first > kLastDay) {
    platform::Log::write("WLoginGift: a day query answer that is no day");
    return;
  }
  if (first != 0) {
    m_btDay = static_cast<std::uint8_t>(first);
    httpRequest(kOpXml, false);
    return;
  }
  // "0" says today's gift was picked; a day picked that is missing or no day
  // of the cycle leaves the day unknown (0), with nothing to check.
  int picked = rewards::decimalOr(reply.field(1), 0);
  if (picked < 0 || picked > kLastDay) {
    platform::Log::write("WLoginGift: a picked answer whose day is no day of the cycle");
    picked = 0;
  }
  // Set before the centre rebuilds its list, because the login row's look and text depend on it.
  m_bPickedToday = true;
  if (WGiftBagCentre* centre = WGiftBagCentre::shared()) {
    centre->updataHintPoint();
    centre->showGiftList();
  }
  httpRequest(kOpXml, false);
  m_btDay = static_cast<std::uint8_t>(picked);
}

void WLoginGift::handleXml(const std::string& body) {
  TiXmlDocument document;
  document.Parse(body.c_str());
  // loadGoodsListFromXML returns false before it clears anything, so a bad answer keeps the goods
  // and the flag from an earlier load.
  if (document.Error() || !loadGoodsListFromXML(document)) {
    platform::Log::write("WLoginGift: the gift list is not readable");
    return;
  }
  m_bGoodsLoaded = true;
  // setVisible(true) does nothing on a window that is already open, so it is closed here; the next
  // show then reads the layout again with the new goods.
  setVisible(false);
  if (WNotice* notice = WNotice::shared()) {
    notice->refreshLoginGift();
  }
}

void WLoginGift::handlePick(const std::string& body) {
  if (WGiftBagCentre* centre = WGiftBagCentre::shared()) {
    centre->updataHintPoint();
  }
  SplitReply reply(body);
  CommonLayout* common = CommonLayout::singleton();
  const std::string& status = reply.field(0);
  // Either status means no gift was given. The second field, if there is one, is shown as the
  // reason, and today's cell stays open to pick.
  if (status == kFailed || status == kRefused) {
    if (!reply.field(1).empty()) {
      common->m_pMsgBox->showMsg(reply.field(1).c_str(), true, false);
    }
    return;
  }
  // A reply without the gift's name and amount is not taken for a pick.
  if (body.empty() || reply.field(3).empty() || reply.field(2).empty()) {
    platform::Log::write("WLoginGift: a pick answer without its gift");
    return;
  }
  // The flag goes up only on this confirmed answer, not at the click, and before the list and the
  // notice are refreshed from it.
  m_bPickedToday = true;
  char text[512];
  // The name is field 3 and the amount field 2, so "500" in field 2 and "金币" in field 3 give "金币 x
  // 500 奖励已给您奉上…". A text too long for the buffer is cut.
  std::snprintf(text, sizeof text, kGivenText, reply.field(3).c_str(), reply.field(2).c_str());
  common->m_pMsgBox->showMsg(text, true, false);
  markToday(m_pToday.get());
  if (WGiftBagCentre* centre = WGiftBagCentre::shared()) {
    centre->updataHintPoint();
    centre->showGiftList();
  }
  if (WNotice* notice = WNotice::shared()) {
    notice->refreshLoginGift();
  }
}

// Turns today's cell into a collected one in place, without rebuilding the window. Null, when no
// cell is marked as today's, is accepted.
void WLoginGift::markToday(VWindow* cell) {
  if (cell == nullptr) {
    return;
  }
  cell->setFileName(kCollectedCell);
  cell->setCanTouch(false);
  cell->setScale(1);
  if (auto* image = dynamic_cast<VControl*>(cell->getChildByTag(kTagGiftImage))) {
    // The actions are stopped first; one still running could change the scale again after it is
    // set back to 1.
    image->stopAllActions();
    image->setScale(1);
    image->setGrayScale(true);
  }
  if (platform::Node* check = cell->getChildByTag(kTagCheckMark)) {
    check->setVisible(true);
  }
  // Released last, since handlePick passes in the pointer held by this very Ref. A second call
  // then finds no cell for today and does nothing.
  m_pToday.reset();
}

bool WLoginGift::loadGoodsListFromXML(const TiXmlDocument& document) {
  const TiXmlElement* root = document.RootElement();
  const TiXmlElement* goods = root != nullptr ? root->FirstChildElement("goods") : nullptr;
  if (goods == nullptr) {
    return false;
  }
  // The old goods go only once the new document is known to have some.
  m_vGoods.clear();
  // Gives 0 for a field that is missing, empty or not a number, so one bad value does not reject
  // the whole list.
  auto number = [](const TiXmlElement* day, const char* name) {
    const TiXmlElement* field = day->FirstChildElement(name);
    const char* text = field != nullptr ? field->GetText() : nullptr;
    return text != nullptr ? rewards::decimalOr(text, 0) : 0;
  };
  // Starts at the first "goods" element and takes each sibling element after it as one more day,
  // whatever its name.
  for (const TiXmlElement* day = goods; day != nullptr; day = day->NextSiblingElement()) {
    GOODS entry;
    entry.inday = number(day, "inday");
    entry.goldtype = number(day, "goldtype");
    entry.num = number(day, "num");
    entry.windex = number(day, "windex");
    m_vGoods.push_back(entry);
  }
  return true;
}

// --- the window -------------------------------------------------------------------------------

void WLoginGift::setVisible(bool visible) {
  // Showing an open window again therefore neither reads the layout a second time nor moves the
  // focus.
  if (visible == isVisible()) {
    return;
  }
  if (!visible) {
    VPopupWnd::setVisible(false);
    return;
  }
  VPopupWnd::setVisible(true);
  readFromPlist(boxesSection(), kSection);
  // Tested again because reading the layout may have hidden the window; its buttons are then left
  // alone.
  if (!isVisible()) {
    return;
  }
  // Exactly one of the two buttons shows, chosen by whether today's gift is taken. This comes
  // before the registration, which focuses the same one.
  m_pBtnPick->setVisible(!m_bPickedToday);
  m_pBtnToPlay->setVisible(m_bPickedToday);
  if (VControl::AllowNavigate) {
    registerWithNavigation();
  }
}

void WLoginGift::registerWithNavigation() {
  VUIManager* layer = currentSceneControlLayer();
  if (layer == nullptr) {
    return;
  }
  layer->RegisterControl("btnGetLoginGift", m_pBtnPick.get());
  layer->RegisterControl("btncloseLoginGift", m_pBtnClose.get());
  layer->RegisterControl("btnGiftToPlay", m_pBtnToPlay.get());
  layer->useLayout(kNavigateLayout);
  (m_bPickedToday ? m_pBtnToPlay : m_pBtnPick)->setFocus();
}

void WLoginGift::visit() {
  if (!isVisible()) {
    return;
  }
  // Drawn before the window, so the veil darkens what lies behind it and not the window itself.
  DimScreen::draw(kVeil);
  VPopupWnd::visit();
}

// Shows the play button and hides the animation at once, without waiting for the answer. The cell
// is marked and m_bPickedToday set only when handlePick accepts the reply.
void WLoginGift::onBtnPickClick(VControl*, platform::Point) {
  httpRequest(kOpPick, true);
  m_pBtnToPlay->setVisible(true);
  if (m_pAnimation) {
    m_pAnimation->setVisible(false);
  }
  if (VControl::AllowNavigate) {
    m_pBtnToPlay->setFocus();
  }
}

// Touching today's cell does the same as pressing the pick button.
void WLoginGift::onTodayTouched(VControl* sender, platform::Point at) { onBtnPickClick(sender, at); }

void WLoginGift::onBtnToPlayClick(VControl*, platform::Point) {
  setVisible(false);
  CommonLayout::singleton()->doQuickStart();
}

void WLoginGift::onBtnCloseClick(VControl*, platform::Point) {
  if (isVisible()) {
    setVisible(false);
  }
}

void WLoginGift::onMsgBoxResult(VControl*) {
  // Only the answer is read; nothing follows from it.
  (void)CommonLayout::singleton()->m_pMsgBox->getModalResult();
}

// Passes the focus on to the play button when the pick button is hidden, so that navigation does
// not rest on a control the player cannot see.
void WLoginGift::onBtnPickFocus(VControl*) {
  if (!m_pBtnPick->isVisible() && m_pBtnToPlay->isVisible()) {
    m_pBtnToPlay->setFocus();
  }
}

VWindow* WLoginGift::cell(std::size_t index) const { return index < m_vCells.size() ? m_vCells[index].get() : nullptr; }
