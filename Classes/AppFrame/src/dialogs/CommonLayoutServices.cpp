// The small services of the shared windows' holder: the picture cache, the
// banner texts, the relive results, the quick start, the customer-service
// page and the buttons of systems still to come.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <vector>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/PictureRequest.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/dialogs/WSetup.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "ClientCore/text/CharsetConvert.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/NumberFormat.h"
#include "ClientCore/text/SignedRequest.h"
#include "ClientCore/text/StringUtils.h"
#include "GAME/widgets/WEmotion.h"
#include "Lobby/hall/WMsgBanner.h"
#include "Platform/core/Log.h"
#include "Platform/host/Host.h"
#include "Platform/http/HttpClient.h"
#include "Platform/storage/FileUtils.h"
#include "ShopRewards/bag/WBag.h"
#include "ShopRewards/share/Share.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/widgets/VImage.h"

namespace {

// Fetches pictures through a file cache, turns banner markup into plain text, and answers buttons
// with a message, a packet, a web page or another window. A picture load keeps its PictureRequest
// in m_pictureRequests until the HTTP answer arrives; the answer writes the body to a file, loads
// the image from it and drops the request. Banner texts pass through bannerText on their way to
// the marquee, which is made on demand. The pay and share answers read the modal result of the
// shared message box, so they make sense only after it was answered.
constexpr const char* kPictureTag = "url";
constexpr const char* kCachePrefix = "actpic";
constexpr const char* kTimeTag = "<TIME=";
constexpr const char* kMatchTag = "<MATCH=";
constexpr const char* kEndTag = "</>";
constexpr const char* kEnteringText = "正在进入，请稍候...";
constexpr int kStatusOk = 200;

}  // namespace

void PictureRequest::onDone(const platform::HttpResponse& response) {
  // The layout's list may hold the last reference to this request, and forgetPictureRequest drops
  // it. The local reference keeps the object alive until the method returns.
  platform::Ref<PictureRequest> keep(this);
  layout->responseImgFromUrl(response, url, image.get());
  layout->forgetPictureRequest(this);
}

std::string CommonLayout::getLocalPathByUrl(const char* url, const char* prefix) {
  std::vector<std::string> parts;
  split(url != nullptr ? url : "", "/", parts);
  if (parts.size() < 2 || parts.back().empty()) {
    return "";
  }
  // For example, "a/b.png" with the prefix "actpic" gives the writable folder followed by
  // "actpicb.png".
  return platform::FileUtils::shared().getWritablePath() + (prefix != nullptr ? prefix : "") + parts.back();
}

void CommonLayout::loadImgFromUrl(const char* url) { loadImgFromUrl(url, nullptr, kCachePrefix); }

void CommonLayout::loadImgFromUrl(const char* url, VImage* image, const char* prefix) {
  if (url == nullptr || *url == '\0') {
    return;
  }
  std::string cached = getLocalPathByUrl(url, prefix);
  // The cache is tried only when there is an image to fill. A cached file that exists but does not
  // load falls through to a new download.
  if (image != nullptr && !cached.empty() && platform::FileUtils::shared().isFileExist(cached) &&
      image->loadImage(cached.c_str())) {
    return;
  }
  platform::Ref<PictureRequest> request = platform::Ref<PictureRequest>::adopt(new PictureRequest(url, image, this));
  // The entry is listed before get() starts, so an answer arriving during that call would already
  // find it to remove. A request that get() refuses is taken off again at once.
  m_pictureRequests.push_back(request);
  if (!platform::HttpClient::shared().get(url, kPictureTag,
                                          platform::HttpCallback(request.get(), &PictureRequest::onDone))) {
    forgetPictureRequest(request.get());
  }
}

void CommonLayout::responseImgFromUrl(const platform::HttpResponse& response, const std::string& url, VImage* image) {
  // A failed or empty answer returns before the write, so a picture cached earlier stays as it
  // was.
  if (response.status != kStatusOk || response.body.empty()) {
    return;
  }
  std::string path = getLocalPathByUrl(url.c_str(), kCachePrefix);
  if (path.empty() || response.tag != kPictureTag) {
    return;
  }
  // The image reads from the file, not from the response, so the body has to be on disk first.
  // When the write fails, the image is left untouched.
  if (!platform::FileUtils::writeFileAtomically(path, response.body)) {
    platform::Log::write("the picture cache could not keep a download");
    return;
  }
  if (image != nullptr) {
    image->loadImage(path.c_str());
  }
}

// Entries are compared by object, not by url: two loads of one address are separate entries, and
// finishing one leaves the other listed.
void CommonLayout::forgetPictureRequest(PictureRequest* request) {
  std::erase_if(m_pictureRequests,
                [request](const platform::Ref<PictureRequest>& kept) { return kept.get() == request; });
}

std::size_t CommonLayout::string_replace(std::string& s, const std::string& from, const std::string& to) {
  // The scan goes on just after the last insertion, where it also ends.
  std::size_t scan = 0;
  // An empty search text is found at every position, so the loop below would never end.
  if (from.empty()) {
    return scan;
  }
  std::size_t found;
  while ((found = s.find(from, scan)) != std::string::npos) {
    s.replace(found, from.size(), to);
    // Stepping past the insertion keeps a replacement that contains the search text from being
    // found again. Replacing "a" with "aa" in "abab" gives "aabaab" and returns 5.
    scan = found + to.size();
  }
  return scan;
}

std::string CommonLayout::bannerText(std::string text) {
  std::size_t start;
  while ((start = text.find(kTimeTag)) != std::string::npos) {
    std::size_t valueStart = start + std::char_traits<char>::length(kTimeTag);
    // The value ends at a blank or at ">", the tag only at ">". In "<TIME=90 b>" the 90 is
    // converted, and everything through ">" gives way to the duration.
    std::size_t valueEnd = text.find_first_of(" >", valueStart);
    std::size_t tagEnd = text.find('>', valueStart);
    // The loop has to stop here, since the next search would find the same tag again. Time tags
    // after it stay unconverted too.
    if (valueEnd == std::string::npos || tagEnd == std::string::npos || valueEnd == valueStart) {
      break;  // an empty or unended tag stays as it stands
    }
    // Widened first: the magnitude of the smallest int does not fit an int.
    std::int64_t value = strToInt(text.substr(valueStart, valueEnd - valueStart).c_str());
    std::int64_t magnitude = value < 0 ? -value : value;
    // With a 32-bit int, -2147483648 has the magnitude 2147483648, which is cut to 2147483647; -90
    // simply becomes 90.
    int seconds = static_cast<int>(std::min<std::int64_t>(magnitude, std::numeric_limits<int>::max()));
    std::string duration;
    longToDateTimeName(seconds, duration);
    text.replace(start, tagEnd + 1 - start, duration);
  }
  // A match element is not markup the banner shows: its inner text stays.
  std::size_t match = text.find(kMatchTag);
  if (match != std::string::npos) {
    std::size_t open = text.find('>', match);
    std::size_t close = text.find(kEndTag, match);
    // "<MATCH=5>Cup</>" becomes "Cup". In "<MATCH=5</>" the first ">" belongs to the end tag, so
    // open lies after close and the length would wrap below zero; such text is left alone.
    if (open != std::string::npos && close != std::string::npos && open < close) {
      std::string inner = text.substr(open + 1, close - open - 1);
      text.replace(match, close + std::char_traits<char>::length(kEndTag) - match, inner);
    }
  }
  // This runs last, so it also covers the durations and the inner text put in above.
  string_replace(text, "\\", "");
  return text;
}

void CommonLayout::addBannerMsg(const char* text) {
  WMsgBanner* banner = msgBanner();
  if (banner == nullptr) {
    platform::Log::write("CommonLayout: no marquee for a banner text");
    return;
  }
  // A null text is handed on as an empty one, not dropped.
  banner->addMsg(bannerText(text != nullptr ? text : ""));
}

WMsgBanner* CommonLayout::msgBanner() {
  // The banner reads its own layout section, which exists only once the
  // device layout is loaded; it is made once, at the first ask after that.
  if (!m_pMsgBanner && !m_bBannerTried && UIConfig::sharedDict() != nullptr) {
    // Set before the result is known, so a failed creation is not repeated and later asks get
    // null.
    m_bBannerTried = true;
    m_pMsgBanner = WMsgBanner::create();
  }
  return m_pMsgBanner.get();
}

void CommonLayout::doQuickStart() {
  Packets::CSDoFastPlay request;
  NetManager::SendPacket(&request);
  showWaiting(kEnteringText, true);
}

void CommonLayout::onBtnTaskClick(VControl*, platform::Point) {
  m_pMsgBox->showMsg("任务系统即将开放，敬请期待！", true, false);
}

void CommonLayout::onBtnRelationClick(VControl*, platform::Point) {
  m_pMsgBox->showMsg("社会关系系统即将开放，敬请期待！", true, false);
}

std::string CommonLayout::tefuAddress(const std::string& format, long long chrId, const std::string& account,
                                      const std::string& credential, const std::string& imei) {
  std::string lowered = account;
  // Only the bytes A to Z change, so the bytes of multi-byte characters reach u2g intact. The
  // unsigned parameter keeps bytes from 128 up from turning negative.
  std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                 [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(std::tolower(c)) : c; });
  // Only the account goes through u2g; the credential is appended as it is. The order matters, as
  // the digest covers the joined bytes.
  std::string signature = SignedRequest::digest(u2g(lowered) + credential, imei);
  // The format receives the character id, the imei and the signature, in that order. A format that
  // does not fit them yields an empty string, which onBtnTefuClick takes as a reason to open
  // nothing.
  std::optional<std::string> url = checkedFormatOf(format, chrId, imei, signature);
  return url.value_or("");
}

void CommonLayout::onBtnTefuClick(VControl*, platform::Point) {
  Player* myself = PlayerManager::Singleton()->Myself();
  WLogin* login = WLogin::shared();
  // Both are needed: the player supplies the character id, the login the account and the
  // credential.
  if (myself == nullptr || login == nullptr) {
    platform::Log::write("customer service before login: nothing opens");
    return;
  }
  platform::Dictionary* config = UIConfig::sharedConfig();
  std::string format = config != nullptr ? VControl::readPListString(config, "tefu", "tefuUrl") : "";
  // The account, the signing input and the signature stay out of the log.
  std::string url =
      tefuAddress(format, myself->m_dwChrDBID, login->getUserID(), login->m_sSentPassword, AppDelegate::getIMEI());
  if (url.empty()) {
    platform::Log::write("the customer-service address does not fit its format");
    return;
  }
  platform::Host::current().WebBrowser(url, "卡包", true);
}

void CommonLayout::doChoosePay(VControl*) {
  if (m_pMsgBox->getModalResult() == WMsgBox::kResultOk) {
    // The shop opens as if its button had been clicked, but with no sender, so that handler has to
    // accept null.
    onBtnShopClick(nullptr, {});
  }
}

void CommonLayout::doShare(VControl*) {
  if (m_pMsgBox->getModalResult() == WMsgBox::kResultOk) {
    Share::singleton()->showChooseChannel();
  }
}

void CommonLayout::onBtnEmotionClick(VControl* sender, platform::Point) {
  // The chooser is not made here; without it the click does nothing and its hint stays.
  if (!m_pEmotion) {
    return;
  }
  // A scene built before the chooser existed still gets it on its layer.
  VUIManager* layer = currentSceneControlLayer();
  if (layer != nullptr && !layer->hasControl(m_pEmotion.get())) {
    layer->addControl(m_pEmotion.get());
  }
  m_pEmotion->setVisible(true);
  hideHintOf(sender);
}
