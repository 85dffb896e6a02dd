#include "ShopRewards/notice/WActivity.h"

#include <tinyxml.h>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/login/WLogin.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/CharsetConvert.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/MD5.h"
#include "ClientCore/text/StringUtils.h"
#include "ClientCore/text/XmlText.h"
#include "Lobby/casino/WebAddress.h"
#include "Platform/core/Log.h"
#include "Platform/host/Host.h"
#include "Platform/http/HttpClient.h"
#include "Platform/storage/FileUtils.h"
#include "ShopRewards/notice/WNotice.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;

namespace {

constexpr int kGameId = 4;
constexpr int kOtherCarrier = 3;

const char* const kCarriers[] = {"中国移动", "中国联通", "中国电信"};

// Words an activity may not show while the app is in review.
const char* const kReviewWords[] = {"话费",   "电话卡",  "房子", "汽车",   "购物卡",
                                    "iphone", "android", "安卓", "送手机", "手机疯狂大派送"};

std::string lowerAscii(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return text;
}

}  // namespace

WActivity* WActivity::create() { return platform::createAutoreleased<WActivity>(); }

WActivity* WActivity::shared() {
  CommonLayout* common = CommonLayout::singleton();
  return common != nullptr ? common->m_pActivity.get() : nullptr;
}

WActivity::WActivity() { m_sLayoutName = kNavigateLayout; }

WActivity::~WActivity() = default;

bool WActivity::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  buildControls();
  readFromPlist(boxesSection(), kSection);
  setFitScreen(true);
  VControl::setVisible(false);
  return true;
}

void WActivity::buildControls() {
  m_pBack = VWindow::create();
  m_pWinTop = VWindow::create();
  m_pWindowName = VImage::create();
  m_pMidBack = VWindow::create();
  m_pBtnClose = VButton::create(this, &WActivity::onBtnClick);
  m_pList = VListView::create();
  m_pLbHint = VLabelTTF::create();
  m_pImgStayTuned = VImage::create();
  addChild(m_pBack.get());
  m_pBack->addChild(m_pWinTop.get());
  m_pWinTop->addChild(m_pWindowName.get());
  m_pBack->addChild(m_pMidBack.get());
  m_pBack->addChild(m_pList.get());
  m_pBack->addChild(m_pLbHint.get());
  m_pBack->addChild(m_pImgStayTuned.get());
  m_pBack->addChild(m_pBtnClose.get());
}

void WActivity::readFromPlist(platform::Dictionary* dict, const char* key) {
  VPopupWnd::readFromPlist(dict, key);
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    return;
  }
  m_pBack->readFromPlist(section, "back");
  m_pWinTop->readFromPlist(section, "wintop");
  m_pWindowName->readFromPlist(section, "windowName");
  m_pMidBack->readFromPlist(section, "midBack");
  m_pBtnClose->readFromPlist(section, "btnClose");
  m_pList->readFromPlist(section, "list");
  m_pLbHint->readFromPlist(section, "lbhint");
  m_pLbHint->setCaption(kLoadingText);
  m_pImgStayTuned->readFromPlist(section, "imgStayTuned");
  m_pImgStayTuned->setVisible(false);
  m_sListFormat = section->string("xmlurl");
  m_sLoginFormat = section->string("loginurl");
}

platform::Dictionary* WActivity::rowSection() const {
  return getSectionByKey(getSectionByKey(boxesSection(), kSection), "list");
}

int WActivity::carrierIndex(const std::string& providerName) {
  for (int i = 0; i < static_cast<int>(std::size(kCarriers)); ++i) {
    if (providerName == kCarriers[i]) {
      return i;
    }
  }
  return kOtherCarrier;
}

bool WActivity::isFiltered(const ACTINFO& activity) {
  for (const char* word : kReviewWords) {
    if (activity.title.find(word) != std::string::npos || activity.desc.find(word) != std::string::npos) {
      return true;
    }
  }
  return false;
}

int WActivity::bestIndex() const {
  for (std::size_t i = 0; i < m_activities.size(); ++i) {
    if (m_activities[i].isbest == 1) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// --- the list --------------------------------------------------------------

void WActivity::httpRequest(int kind, bool showWaiting) {
  if (kind != kListKind) {
    return;
  }
  std::string channel;
  URLEncode(UIConfig::channelCode, channel);
  int carrier = carrierIndex(AppDelegate::getProviderName());
  std::optional<std::string> url = checkedFormatOf(m_sListFormat, channel, kGameId, carrier);
  if (!url || url->empty()) {
    platform::Log::write("WActivity: no activity list address");
    return;
  }
  if (showWaiting) {
    CommonLayout::singleton()->showWaiting(kWaitText, false);
  }
  if (!platform::HttpClient::shared().get(*url, kListTag, platform::HttpCallback(this, &WActivity::httpResponse))) {
    platform::Log::write("WActivity: the activity list could not be asked for");
    if (showWaiting) {
      CommonLayout::singleton()->hideWaiting();
    }
  }
}

void WActivity::httpResponse(const platform::HttpResponse& response) {
  m_nRequestState = kAnswered;
  CommonLayout::singleton()->hideWaiting();
  if (!response.succeeded()) {
    platform::Log::write("WActivity ERROR %d = %s", response.status, response.tag.c_str());
    return;
  }
  if (response.tag != kListTag) {
    return;
  }
  TiXmlDocument document;
  document.Parse(std::string(response.body.c_str()).c_str());
  if (document.Error() || !loadGoodsListFromXML(&document)) {
    platform::Log::write("WActivity: the activity list is not XML");
    return;
  }
  WNotice* notice = WNotice::shared();
  if (notice != nullptr && notice->isVisible()) {
    notice->refreshActivity();
  }
}

bool WActivity::loadGoodsListFromXML(TiXmlDocument* document) {
  TiXmlElement* root = document != nullptr ? document->RootElement() : nullptr;
  if (root == nullptr) {
    return false;
  }
  m_activities.clear();
  m_nHasActivities = root->FirstChildElement("act") != nullptr ? 1 : 0;
  if (m_nHasActivities == 0) {
    platform::Log::write("暂无活动!");
  }
  for (TiXmlElement* act = root->FirstChildElement("act"); act != nullptr; act = act->NextSiblingElement("act")) {
    ACTINFO info;
    info.id = xmlItemInt(act, "id");
    info.title = xmlItemString(act, "title");
    info.tdate = xmlItemString(act, "tdate");
    info.desc = xmlItemString(act, "desc");
    info.op = xmlItemInt(act, "op");
    info.pic = xmlItemString(act, "pic");
    info.status = xmlItemInt(act, "status");
    info.url = xmlItemString(act, "url");
    info.isbest = xmlItemInt(act, "isbest");
    std::string cached = CommonLayout::getLocalPathByUrl(info.pic.c_str(), kPicturePrefix);
    if (!cached.empty() && !platform::FileUtils::shared().isFileExist(cached)) {
      CommonLayout::singleton()->loadImgFromUrl(info.pic.c_str());
    }
    if (UIConfig::auditing && isFiltered(info)) {
      continue;
    }
    m_activities.push_back(std::move(info));
  }
  showList();
  return true;
}

void WActivity::showList() {
  m_pList->clean();
  m_cells.clear();
  m_pLbHint->setVisible(false);
  if (m_nHasActivities == 0) {
    m_pImgStayTuned->setVisible(true);
    return;
  }
  m_pImgStayTuned->setVisible(false);
  platform::Dictionary* rows = rowSection();
  int columns = m_pList->getColumnCount() > 0 ? m_pList->getColumnCount() : 1;
  VListItem* row = nullptr;
  std::vector<VControl*> navigation;
  for (std::size_t i = 0; i < m_activities.size(); ++i) {
    int index = static_cast<int>(i);
    if (index % columns == 0) {
      if (row != nullptr && !navigation.empty()) {
        m_pList->addNavigateItem(navigation);
      }
      navigation.clear();
      row = VListItem::create();
      row->setContentSize(platform::Size{m_pList->getContentSize().width, m_pList->getItemHeight()});
      m_pList->addChild(row, 0, index / columns);
    }
    VWindow* cell = VWindow::create();
    cell->readFromPlist(rows, "wBar");
    addCell(index, cell, navigation);
    row->addSubitem(cell, index % columns);
    m_cells.push_back(platform::Ref<VWindow>(cell));
  }
  if (row != nullptr && !navigation.empty()) {
    m_pList->addNavigateItem(navigation);
  }
  m_pList->resize();
}

void WActivity::addCell(int index, VWindow* cell, std::vector<VControl*>& navigation) {
  platform::Dictionary* rows = rowSection();
  platform::Dictionary* bar = getSectionByKey(rows, "wBar");
  const ACTINFO& activity = m_activities[index];
  VWindow* nameBack = VWindow::create();
  nameBack->readFromPlist(bar, "nameBack");
  VLabelTTF* name = VLabelTTF::create();
  name->readFromPlist(getSectionByKey(bar, "nameBack"), "lbitemname");
  name->setCaption(activity.title, true);
  nameBack->addChild(name);
  cell->addChild(nameBack);
  if (getSectionByKey(bar, "detailsback") != nullptr) {
    VWindow* details = VWindow::create();
    details->readFromPlist(bar, "detailsback");
    cell->addChild(details);
  }
  VWindow* timeBack = VWindow::create();
  timeBack->readFromPlist(bar, "timeBack");
  VLabelTTF* time = VLabelTTF::create();
  time->readFromPlist(getSectionByKey(bar, "timeBack"), activity.status == ACTINFO::kOver ? "lbTimeOver" : "lbTime");
  time->setCaption(activity.tdate, true);
  timeBack->addChild(time);
  cell->addChild(timeBack);
  VRichText* desc = VRichText::create();
  desc->readFromPlist(bar, "lbDetails");
  desc->setClipped(false);
  desc->setCaption(activity.desc);
  cell->addChild(desc);
  VWindow* iconBack = VWindow::create();
  iconBack->readFromPlist(bar, "iconBack");
  VImage* icon = VImage::create();
  icon->readFromPlist(getSectionByKey(bar, "iconBack"), "imgIcon");
  CommonLayout::singleton()->loadImgFromUrl(activity.pic.c_str(), icon, kPicturePrefix);
  iconBack->addChild(icon);
  cell->addChild(iconBack);
  addCellButton(index, cell, navigation);
}

void WActivity::addCellButton(int index, VWindow* cell, std::vector<VControl*>& navigation) {
  platform::Dictionary* bar = getSectionByKey(rowSection(), "wBar");
  const ACTINFO& activity = m_activities[index];
  VButton* button = nullptr;
  if (activity.status == ACTINFO::kOpen) {
    m_nOpenHint = 1;
    if (!UIConfig::auditing) {
      button = VButton::create(this, &WActivity::onBtnActivityClick);
      button->readFromPlist(bar, "btnActivity");
    }
  } else if (activity.status == ACTINFO::kOver) {
    button = VButton::create();
    button->readFromPlist(bar, "btnActivityOver");
    button->setEnabled(false);
  }
  if (button == nullptr && VControl::AllowNavigate) {
    // The D-pad still needs a stop on a cell without a button.
    button = VButton::create();
    button->setContentSize(cell->getContentSize());
    button->setOpacity(0);
  }
  if (button == nullptr) {
    return;
  }
  button->setTag(index);
  button->m_pfnOnFocusOn = VSenderCallback(this, &WActivity::eventOnTv);
  button->m_pfnOnFocusOff = VSenderCallback(this, &WActivity::eventOffTV);
  cell->addChild(button);
  navigation.push_back(button);
}

void WActivity::eventOnTv(VControl* sender) {
  int index = sender != nullptr ? sender->getTag() : -1;
  if (index < 0 || index >= static_cast<int>(m_cells.size())) {
    return;
  }
  m_cells[index]->readFromPlist(rowSection(), "wBarHighlight");
}

void WActivity::eventOffTV(VControl* sender) {
  int index = sender != nullptr ? sender->getTag() : -1;
  if (index < 0 || index >= static_cast<int>(m_cells.size())) {
    return;
  }
  m_cells[index]->readFromPlist(rowSection(), "wBar");
}

// --- opening ---------------------------------------------------------------

std::string WActivity::activityLink(const ACTINFO& activity, long long chrId, const std::string& account,
                                    const std::string& credential) const {
  MD5 digest(u2g(lowerAscii(account)) + credential);
  std::optional<std::string> link = checkedFormatOf(m_sLoginFormat, chrId, digest.toString());
  return link ? *link + activity.url : "";
}

std::string WActivity::linkForMyself(const ACTINFO& activity) const {
  Player* myself = PlayerManager::Singleton()->Myself();
  WLogin* login = WLogin::shared();
  if (myself == nullptr || login == nullptr) {
    return "";
  }
  return activityLink(activity, myself->m_dwChrDBID, login->getUserID(), login->m_sSentPassword);
}

void WActivity::onBtnActivityClick(VControl* sender, Point) {
  Player* myself = PlayerManager::Singleton()->Myself();
  int index = sender != nullptr ? sender->getTag() : -1;
  if (myself == nullptr || index < 0 || index >= static_cast<int>(m_activities.size())) {
    return;
  }
  const ACTINFO& activity = m_activities[index];
  if (activity.status != ACTINFO::kOpen || WLogin::shared() == nullptr) {
    return;
  }
  std::string link = linkForMyself(activity);
  if (activity.op != ACTINFO::kOpenInBrowser) {
    return;
  }
  // The link carries the login digest: it is checked, never logged.
  if (!isWebAddress(link)) {
    platform::Log::write("WActivity: the activity page is not a web address");
    return;
  }
  platform::Host::current().WebBrowser(link, kPageTitle, true);
}

void WActivity::setVisible(bool visible) {
  if (visible) {
    showList();
    if (VControl::AllowNavigate) {
      if (VUIManager* layer = currentSceneControlLayer()) {
        registeControls(layer);
      }
    }
  }
  VPopupWnd::setVisible(visible);
}

void WActivity::registeControls(VUIManager* layer) {
  layer->RegisterControl("activityList", m_pList.get());
  layer->RegisterControl("btncloseActivity", m_pBtnClose.get());
  layer->useLayout(kNavigateLayout);
}

void WActivity::onBtnClick(VControl*, Point) { setVisible(false); }
