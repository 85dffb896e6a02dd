// The login scene's web replies: the version file, the item descriptions
// and the notice list.
#include <tinyxml.h>

#include <algorithm>
#include <string>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/text/CharsetConvert.h"
#include "ClientCore/text/NumberFormat.h"
#include "ClientCore/text/XmlText.h"
#include "ClientCore/time/TimeManager.h"
#include "Lobby/hall/SceneHall.h"
#include "Platform/core/Log.h"
#include "Platform/host/Host.h"
#include "Platform/http/HttpClient.h"
#include "Platform/scene/Director.h"
#include "Platform/storage/FileUtils.h"
#include "Platform/storage/PropertyList.h"
#include "ShopRewards/bag/WBag.h"
#include "ShopRewards/notice/WNotice.h"
#include "ShopRewards/payment/WShop.h"
#include "ShopRewards/share/WShareActivity.h"

namespace {

constexpr int kStatusOk = 200;
constexpr int kNoticeAlways = 2;
constexpr int kNoticeDaily = 1;
constexpr int kNoticeTimed = 4;
constexpr int kVerTypeNoSuffix = 3;
constexpr const char* kReviewChannel = "apple";

// A missing or empty element reads as "".
std::string itemText(TiXmlElement* parent, const char* name) {
  const char* text = getXmlItemText(parent, name);
  return text != nullptr ? text : "";
}

int itemInt(TiXmlElement* parent, const char* name) { return strToInt(itemText(parent, name).c_str()); }

bool itemFlag(TiXmlElement* parent, const char* name) { return itemInt(parent, name) == 1; }

std::string markupOf(std::string text) {
  for (char& c : text) {
    if (c == '{') {
      c = '<';
    } else if (c == '}') {
      c = '>';
    }
  }
  return text;
}

// The longest whole-character start of `text` that takes at most `bytes`.
std::string cutToFit(const std::string& text, std::size_t bytes) {
  return text.substr(0, utf8PrefixLength(text, bytes));
}

std::string withLineBreaks(std::string text) {
  for (char& c : text) {
    if (c == '\\') {
      c = '\n';
    }
  }
  return text;
}

}  // namespace

void SceneLogin::onHttpRequestCompleted(const platform::HttpResponse& response) {
  if (WLogin::isPlatformLoginTag(response.tag)) {
    m_pLogin->onPlatformLoginReply(response);
    return;
  }
  if (response.status != kStatusOk) {
    if (response.tag == "version") {
      platform::Log::write("获取最新版本号失败，错误码：%d", response.status);
    } else {
      platform::Log::write("获取最新%s失败，错误码：%d，信息：%zu bytes", response.tag.c_str(), response.status,
                           response.body.size());
    }
    return;
  }
  if (response.tag == "version") {
    readVersionReply(response.body);
  } else if (response.tag == "itemdesc") {
    storeItemDescriptions(response);
  }
}

void SceneLogin::readVersionReply(const std::string& body) {
  TiXmlDocument document;
  document.Parse(body.c_str());
  TiXmlElement* root = document.Error() ? nullptr : document.RootElement();
  TiXmlElement* version = root != nullptr ? root->FirstChildElement("version") : nullptr;
  if (version == nullptr) {
    platform::Log::write("the version reply does not parse; nothing changes");
    return;
  }
  m_nLowCode = itemInt(version, "lowcode");
  m_nCurCode = itemInt(version, "curcode");
  m_sVerName = itemText(version, "name");
  m_sDownUrl = itemText(version, "url");
  UIConfig::payList = itemText(version, "pay");
  UIConfig::closeTheCasino = itemFlag(version, "closeTheCasino");
  UIConfig::closeRecommend = itemFlag(version, "closeRecommend");
  UIConfig::closeShareActivity = itemFlag(version, "closeShareActivity");
  UIConfig::closeLoginByRegion = itemFlag(version, "closeLoginByRegion");
  m_sSize = itemText(version, "size");
  int itemDesc = itemInt(version, "itemdesc");
  m_sUpdateMsg = itemText(version, "msg");
  applyReviewMode();
  if (SceneManager::singleton()->scene() != this) {
    SceneHall::singleton()->updateForAuditing();
  }
  if (!UIConfig::payList.empty()) {
    CommonLayout::singleton()->m_pShop->clearPayItems();
    CommonLayout::singleton()->m_pShop->loadPayItems();
  }
  UIConfig::writeBool("closeTheCasino", UIConfig::closeTheCasino);
  if (!WShareActivity::shared()->isConfigured()) {
    UIConfig::closeShareActivity = true;
  }
  requestItemDescriptions(itemDesc);
  offerUpdate();
}

void SceneLogin::applyReviewMode() {
  if (UIConfig::channelCode == kReviewChannel && m_nCurCode < UIConfig::versionBuild) {
    UIConfig::auditing = true;
    UIConfig::closeTheCasino = true;
    UIConfig::closeShareActivity = true;
    UIConfig::payList.clear();
  }
}

void SceneLogin::requestItemDescriptions(int serverVersion) {
  if (serverVersion <= UIConfig::itemDescVersion || UIConfig::commonFileUrl.empty()) {
    return;
  }
  UIConfig::itemDescNewVersion = serverVersion;
  std::string url = UIConfig::commonFileUrl + "itemdesc.plist?v=" + UIConfig::versionName;
  platform::HttpClient::shared().get(url, "itemdesc",
                                     platform::HttpCallback(this, &SceneLogin::onHttpRequestCompleted));
}

std::string SceneLogin::updateText() const {
  int build = AppDelegate::getVersionBuild();
  if (build >= m_nCurCode) {
    return "";
  }
  // The server's parts (version name, size and update text) are cut so that
  // the whole text still fits the box: a long reply must not hide a
  // mandatory update. The name and the size each get a share of the room
  // first, the update text whatever is left.
  const std::string headStart = "<C=255>" + UIConfig::myName;
  const std::string headEnd = "</>有新的版本可更新，是否立即下载？";
  const std::string sizeStart = "(大小：";
  const std::string sizeEnd = ")";
  const std::string lead = "\n<C=255>更新内容：</>";
  std::string tail;
  if (build < m_nLowCode) {
    tail = "\n<C=255>注意：必须更新才能继续游戏。</>";
  }
  std::size_t own = headStart.size() + headEnd.size() + tail.size();
  if (!m_sSize.empty()) {
    own += sizeStart.size() + sizeEnd.size();
  }
  if (!m_sUpdateMsg.empty()) {
    own += lead.size();
  }
  std::size_t room = own < kMaxBoxText ? kMaxBoxText - own : 0;
  std::string name = cutToFit(m_sVerName, std::min(room, kMaxVersionNameBytes));
  room -= name.size();
  std::string size = cutToFit(m_sSize, std::min(room, kMaxSizeTextBytes));
  room -= size.size();
  std::string text = headStart + name + headEnd;
  if (!m_sSize.empty()) {
    text += sizeStart + size + sizeEnd;
  }
  if (!m_sUpdateMsg.empty()) {
    text += lead + cutToFit(m_sUpdateMsg, room);
  }
  return text + tail;
}

void SceneLogin::offerUpdate() {
  std::string text = updateText();
  if (text.empty()) {
    return;
  }
  m_bMustUpdate = AppDelegate::getVersionBuild() < m_nLowCode;
  CommonLayout::singleton()->m_pMsgBox->showMsg(text.c_str(), true, true, this, &SceneLogin::onUpdateMsgbox);
}

void SceneLogin::onUpdateMsgbox(VControl*) {
  if (CommonLayout::singleton()->m_pMsgBox->getModalResult() == WMsgBox::kResultOk) {
    std::string title = UIConfig::myName + m_sVerName;
    if (!m_sSize.empty()) {
      title += ",大小：" + m_sSize;
    }
    std::string url = m_sDownUrl;
    if (UIConfig::verType != kVerTypeNoSuffix) {
      url += "?v=" + UIConfig::versionName;
    }
    // The address comes from the server: only the checked path hands it on.
    AppDelegate::startDownload(title, withLineBreaks(m_sUpdateMsg), url);
    return;
  }
  if (AppDelegate::getVersionBuild() < m_nLowCode) {
    platform::Director::shared().end();
  }
}

void SceneLogin::storeItemDescriptions(const platform::HttpResponse& response) {
  // Only a property list that parses replaces the stored descriptions.
  if (!platform::PropertyList::parse(response.body)) {
    platform::Log::write("itemdesc.plist format error ");
    return;
  }
  std::string path = platform::FileUtils::shared().getWritablePath() + "itemdesc.plist";
  if (!platform::FileUtils::writeFileAtomically(path, response.body)) {
    platform::Log::write("itemdesc.plist could not be written");
    return;
  }
  WBag::singleton()->loadItemDesc();
  UIConfig::writeInt("itemdesc", UIConfig::itemDescNewVersion);
}

void SceneLogin::onHttpGetNoticeCompleted(const platform::HttpResponse& response) {
  if (response.status != kStatusOk) {
    platform::Log::write("获取最新版公告失败，错误码：%d", response.status);
    return;
  }
  TiXmlDocument document;
  document.Parse(response.body.c_str());
  TiXmlElement* root = document.Error() ? nullptr : document.RootElement();
  if (root == nullptr) {
    platform::Log::write("the notice list does not parse");
    return;
  }
  for (TiXmlElement* notice = root->FirstChildElement("notice"); notice != nullptr;
       notice = notice->NextSiblingElement()) {
    readNotice(notice);
  }
  if (!m_bNoticeChanged || m_mapNotice.empty()) {
    return;
  }
  UIConfig::writeInt(("lastNoticeId_" + std::to_string(kNoticeKey)).c_str(), UIConfig::lastNoticeId);
  UIConfig::writeInt("lastNoticeTime", UIConfig::lastNoticeTime);
  UIConfig::flush();
  WNotice::shared()->m_bShown = false;
  // Over a room or a table the tab would take the touches of the game; the
  // lobby opens it at its next opening instead.
  GameScene* current = SceneManager::singleton()->scene();
  bool onLoginOrLobby = current == this || current == SceneHall::singleton();
  if (!m_sAccount.empty() && !m_sPassword.empty() && onLoginOrLobby) {
    WNotice::shared()->showFreeGift();
  }
}

void SceneLogin::readNotice(void* element) {
  auto* notice = static_cast<TiXmlElement*>(element);
  NOTICEITEM item;
  item.id = itemInt(notice, "id");
  item.type = itemInt(notice, "type");
  item.time = itemText(notice, "time");
  WNotice* window = WNotice::shared();
  window->m_nCurType = item.type;
  if (item.type == kNoticeTimed) {
    window->setShowTime(item.time);
  }
  int today = TimeManager::singleton()->GetDayTime();
  bool daily = item.type == kNoticeDaily && UIConfig::lastNoticeTime != today;
  if (item.id > UIConfig::lastNoticeId || item.type == kNoticeAlways || daily) {
    m_bNoticeChanged = true;
    UIConfig::lastNoticeId = item.id;
    UIConfig::lastNoticeTime = today;
  }
  item.title = itemText(notice, "title");
  item.url = itemText(notice, "url");
  item.view = itemInt(notice, "view");
  item.text = markupOf(itemText(notice, "text"));
  item.op = itemInt(notice, "op");
  m_mapNotice.emplace(item.id, item);
}
