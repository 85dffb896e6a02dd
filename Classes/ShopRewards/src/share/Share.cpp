/*
 * Runs sharing from the choice of a channel to the call into the game scene, and keeps the daily
 * counts that decide the reward. A caller sets the share point, then shows the chooser; a click
 * leads to doShare, which picks a configured entry by point, channel and count and hands it to
 * sendToHost. shareSuccess then counts the share against the list the entry came from. Entries
 * come from a downloaded XML and counts from a local file, both read through loadShareConfig,
 * which has to run before there is anything to share.
 */
#include "ShopRewards/share/Share.h"

#include <tinyxml.h>

#include <cstdio>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/scene/GameScene.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/StringUtils.h"
#include "ClientCore/text/XmlText.h"
#include "ClientCore/time/TimeManager.h"
#include "Platform/core/Log.h"
#include "Platform/http/HttpClient.h"
#include "Platform/storage/FileUtils.h"
#include "Platform/storage/Value.h"
#include "ShopRewards/share/WShareActivity.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/windows/VWindow.h"

using platform::Point;

namespace {

constexpr int kKitOnlyVerType = 4;
constexpr int kGameId = 4;
constexpr float kLabelGap = 5;
constexpr std::size_t kCountFields = 3;
constexpr const char* kImageLocal = "imageLocalUrl";
constexpr const char* kImageUrl = "imageUrl";
constexpr int kTimelineScene = 1;
constexpr int kChatScene = 2;

// Accepts a text only if strtol consumes all of it: "12" passes, "12a" does not. The empty text
// needs its own check, since strtol would stop at its terminator and it would pass as 0. On
// failure value is left as it was.
bool parseCount(const std::string& text, int& value) {
  if (text.empty()) {
    return false;
  }
  char* end = nullptr;
  long parsed = std::strtol(text.c_str(), &end, 10);
  if (end == nullptr || *end != '\0') {
    return false;
  }
  value = static_cast<int>(parsed);
  return true;
}

}  // namespace

Share* Share::singleton() {
  static Share* instance = nullptr;
  if (instance == nullptr) {
    instance = new Share();
    instance->init();
    // The autorelease hands the creating reference to the pool; the retain after it adds the one
    // that keeps the object alive once the pool lets go.
    instance->autorelease();
    instance->retain();
  }
  return instance;
}

Share::Share() = default;

Share::~Share() = default;

bool Share::init() {
  makeCounters();
  buildChooser();
  return true;
}

// Builds one zeroed counter for each pair of point and channel, ordered by point and then channel.
// Pointers from getShareNum do not survive this rebuild.
void Share::makeCounters() {
  m_counters.clear();
  for (int point = 0; point < kPointCount; ++point) {
    for (int channel = 0; channel < kChannelCount; ++channel) {
      m_counters.push_back({point, channel, 0});
    }
  }
}

void Share::buildChooser() {
  m_pChooser = platform::Ref<VWindow>(VWindow::create());
  m_pChooserBack = platform::Ref<VWindow>(VWindow::create());
  m_pBtnQQ = platform::Ref<VButton>(VButton::create(this, &Share::onBtnChannelClick));
  m_pBtnTimeline = platform::Ref<VButton>(VButton::create(this, &Share::onBtnChannelClick));
  m_pBtnChat = platform::Ref<VButton>(VButton::create(this, &Share::onBtnChannelClick));
  // The tag carries the channel number, which onBtnChannelClick reads back from the sender.
  m_pBtnQQ->setTag(kChannelQQ);
  m_pBtnTimeline->setTag(kChannelTimeline);
  m_pBtnChat->setTag(kChannelChat);
  m_pChooser->addChild(m_pChooserBack.get());
  // A touch that reaches the chooser itself closes it without sharing.
  m_pChooser->setOnTouches<Share>(this, &Share::onBackTouchBegan, nullptr, nullptr);
  platform::Dictionary* layout = UIConfig::sharedDict();
  platform::Dictionary* section = layout != nullptr ? layout->dictionary(kSection) : nullptr;
  m_pChooser->readFromPlist(section, "wChooseChannel");
  // The chooser's controls are listed side by side in the section, each
  // placed in its parent.
  m_pChooserBack->readFromPlist(section, "wChooseChannelBack");
  platform::Dictionary* backSection = section;
  for (auto& label : m_pRewardLabels) {
    label = platform::Ref<VLabelTTF>(VLabelTTF::create());
    label->readFromPlist(backSection, "lbReward");
    // Labels stay hidden until showRewardLabel finds a reward to print for a visible button.
    label->setVisible(false);
    m_pChooserBack->addChild(label.get());
  }
  m_pBtnQQ->readFromPlist(backSection, "btnQQ");
  m_pBtnTimeline->readFromPlist(backSection, "btnWXTimeline");
  m_pBtnChat->readFromPlist(backSection, "btnWXSceneSession");
  m_pChooserBack->addChild(m_pBtnQQ.get());
  m_pChooserBack->addChild(m_pBtnTimeline.get());
  m_pChooserBack->addChild(m_pBtnChat.get());
  m_pChooser->setVisible(false);
}

VButton* Share::channelButton(int channel) const {
  switch (channel) {
    case kChannelQQ:
      return m_pBtnQQ.get();
    case kChannelTimeline:
      return m_pBtnTimeline.get();
    case kChannelChat:
      return m_pBtnChat.get();
    default:
      return nullptr;
  }
}

VLabelTTF* Share::rewardLabel(int channel) const {
  return channel >= 0 && channel < kChannelCount ? m_pRewardLabels[channel].get() : nullptr;
}

void Share::setSharePoint(int point) { m_nSharePoint = point; }

// Clears only what is in memory. The counts file stays, and with both flags down the next
// loadShareConfig reads the counts back and asks for the configuration again.
void Share::resetRun() {
  m_configs.clear();
  makeCounters();
  m_nTodayShares = 0;
  m_nCountsDay = 0;
  m_bConfigLoaded = false;
  m_bRequestPending = false;
  m_nAwardGold = 0;
  m_nAwardLove = 0;
  m_sSharedTitle.clear();
  m_sSharedLink.clear();
  m_sSharedPicture.clear();
}

// --- counts ----------------------------------------------------------------

std::string Share::countsPath() const { return platform::FileUtils::shared().getWritablePath() + kCountsFile; }

// Returns null for a pair outside the table, so callers check before use.
ShareNum* Share::getShareNum(int point, int channel) {
  for (ShareNum& counter : m_counters) {
    if (counter.point == point && counter.channel == channel) {
      return &counter;
    }
  }
  return nullptr;
}

void Share::loadShareNumConfig() {
  // Zeroed first, so that each early return below leaves a fresh day with no shares.
  m_nTodayShares = 0;
  for (ShareNum& counter : m_counters) {
    counter.count = 0;
  }
  int today = TimeManager::singleton()->GetDayTime();
  m_nCountsDay = today;
  // The day is kept in the settings, apart from the file. Counts saved on another day are ignored,
  // not added to today's.
  if (UIConfig::readInt(kCountsDayKey, 0) != today) {
    return;
  }
  std::optional<std::string> text = platform::FileUtils::shared().readFile(countsPath());
  if (!text || text->empty()) {
    return;
  }
  std::vector<std::string> pieces;
  // The file holds "point,channel,count" entries joined by "|". For "0,1,2|2,1,1" the two counters
  // become 2 and 1 and m_nTodayShares becomes 3, provided both pairs are in the table.
  split(*text, "|", pieces);
  for (const std::string& piece : pieces) {
    std::vector<std::string> fields;
    split(piece, ",", fields);
    int point = 0;
    int channel = 0;
    int count = 0;
    // A malformed entry is skipped by itself; the entries after it are still read.
    if (fields.size() != kCountFields || !parseCount(fields[0], point) || !parseCount(fields[1], channel) ||
        !parseCount(fields[2], count) || count < 0) {
      continue;
    }
    ShareNum* counter = getShareNum(point, channel);
    // A pair without a counter adds nothing to the day's total either.
    if (counter == nullptr) {
      continue;
    }
    counter->count = count;
    m_nTodayShares += count;
  }
}

void Share::startNewDayIfNeeded() {
  // Counts belong to the day they were made on: the first share after
  // midnight starts the new day from zero.
  int today = TimeManager::singleton()->GetDayTime();
  if (m_nCountsDay == today) {
    return;
  }
  m_nCountsDay = today;
  m_nTodayShares = 0;
  for (ShareNum& counter : m_counters) {
    counter.count = 0;
  }
}

std::string Share::countsText() const {
  std::string text;
  for (const ShareNum& counter : m_counters) {
    // Three 32-bit numbers take at most 11 characters each, so with two commas and the terminator
    // 36 bytes are enough.
    char entry[48];
    std::snprintf(entry, sizeof entry, "%d,%d,%d", counter.point, counter.channel, counter.count);
    if (!text.empty()) {
      text += "|";
    }
    text += entry;
  }
  return text;
}

void Share::increaseShareNum(int point, int channel) {
  // Must come before the increments, or a share made after midnight would be added to yesterday's
  // counts and written under the old day.
  startNewDayIfNeeded();
  ++m_nTodayShares;
  // A pair without a counter still uses up one of the day's shares, as the total above has already
  // risen.
  if (ShareNum* counter = getShareNum(point, channel)) {
    ++counter->count;
  }
  std::string text = countsText();
  UIConfig::writeInt(kCountsDayKey, m_nCountsDay);
  UIConfig::flush();
  if (!platform::FileUtils::writeFileAtomically(countsPath(), text)) {
    platform::Log::write("Share: the share counts could not be written; they stay in memory");
  }
}

// Counts on m_nAwardChannel, not on the channel clicked: when the entry came from the channel 0
// fallback, it is that list's index that has to move on. doShare must have run first to set it.
void Share::shareSuccess() { increaseShareNum(m_nSharePoint, m_nAwardChannel); }

// --- the share texts -------------------------------------------------------

void Share::loadShareConfig() {
  // Keeps to one request at a time and stops asking once an answer has settled the configuration.
  if (m_bConfigLoaded || m_bRequestPending) {
    return;
  }
  // Read before the address is looked up, so the counts are there even if the configuration cannot
  // be fetched.
  loadShareNumConfig();
  platform::Dictionary* layout = UIConfig::sharedDict();
  platform::Dictionary* section = layout != nullptr ? layout->dictionary(kSection) : nullptr;
  std::string format = section != nullptr ? section->string("shareurl") : "";
  std::string channel;
  URLEncode(UIConfig::channelCode, channel);
  std::optional<std::string> url = checkedFormatOf(format, channel, kGameId);
  // Returning here leaves both flags down, so a later call tries again.
  if (!url || url->empty()) {
    platform::Log::write("Share: no share configuration address");
    return;
  }
  // The object is a never-freed singleton, so it outlives the answer.
  m_bRequestPending = platform::HttpClient::shared().get(*url, "shareConfig",
                                                         platform::HttpCallback(this, &Share::onLoadConfigCompleted));
  if (!m_bRequestPending) {
    platform::Log::write("Share: the share configuration could not be asked for");
  }
}

void Share::onLoadConfigCompleted(const platform::HttpResponse& response) {
  m_bRequestPending = false;
  // m_bConfigLoaded stays false after a failed request, which lets the next loadShareConfig ask
  // once more.
  if (!response.succeeded()) {
    platform::Log::write("Share: the share configuration failed (%d)", response.status);
    return;
  }
  // A status-200 answer settles the configuration for this run, even one
  // without entries or without XML: the service has spoken.
  if (!readConfigXml(response.body)) {
    platform::Log::write("Share: the share configuration is not XML");
  }
  m_bConfigLoaded = true;
}

ShareConfigByPoint* Share::configsOf(int cid, int toid) {
  for (ShareConfigByPoint& list : m_configs) {
    if (list.cid == cid && list.toid == toid) {
      return &list;
    }
  }
  return nullptr;
}

bool Share::readConfigXml(const std::string& body) {
  TiXmlDocument document;
  document.Parse(body.c_str());
  TiXmlElement* root = document.RootElement();
  if (document.Error() || root == nullptr) {
    return false;
  }
  // Cleared only after the parse has succeeded, so a body that is not XML leaves the earlier
  // entries in place.
  m_configs.clear();
  TiXmlElement* first = root->FirstChildElement("share");
  // The name is asked for only on the first element; the siblings after it are taken whatever they
  // are called.
  for (TiXmlElement* element = first; element != nullptr; element = element->NextSiblingElement()) {
    int cid = xmlItemInt(element, "cid");
    int toid = xmlItemInt(element, "toid");
    ShareConfigByPoint* list = configsOf(cid, toid);
    if (list == nullptr) {
      m_configs.push_back({cid, toid, {}});
      // Fetched anew because push_back may move the lists in memory. Pointers from configsOf hold
      // only until the next list is added.
      list = &m_configs.back();
    }
    ShareConfig entry;
    entry.name = xmlItemString(element, "name");
    entry.title = xmlItemString(element, "title");
    entry.desc = xmlItemString(element, "desc");
    entry.pic = xmlItemString(element, "pic");
    entry.url = xmlItemString(element, "url");
    entry.gold = xmlItemInt(element, "gold");
    entry.love = xmlItemInt(element, "love");
    list->entries.push_back(std::move(entry));
  }
  return true;
}

// The index is the number of shares already made, so each share moves on to the next entry. With
// two entries, indexes 0 and 1 are paid; index 2 gives the second again, marked unpaid. When null
// is returned, unpaid is not written.
const ShareConfig* Share::entryAt(int point, int channel, int index, bool& unpaid) {
  ShareConfigByPoint* list = configsOf(point, channel);
  if (list == nullptr || list->entries.empty() || index < 0) {
    return nullptr;
  }
  if (static_cast<std::size_t>(index) < list->entries.size()) {
    unpaid = false;
    return &list->entries[index];
  }
  unpaid = true;
  return &list->entries.back();
}

const ShareConfig* Share::getShareConfig(int point, int index, int channel, bool remember) {
  bool unpaid = false;
  int used = channel;
  const ShareConfig* entry = entryAt(point, channel, index, unpaid);
  if (entry == nullptr) {
    // With no list for the channel, the point's channel 0 list stands in, indexed by its own
    // counter and not by the index passed in.
    ShareNum* fallback = getShareNum(point, 0);
    int fallbackIndex = fallback != nullptr ? fallback->count : 0;
    entry = entryAt(point, 0, fallbackIndex, unpaid);
    if (entry != nullptr) {
      used = 0;
    }
  }
  if (entry == nullptr) {
    if (remember) {
      m_nAwardChannel = channel;
    }
    return nullptr;
  }
  // The daily limit covers all points and channels together and overrides an entry that would
  // still be paid.
  if (m_nTodayShares >= kRewardedSharesADay) {
    unpaid = true;
  }
  // Only a real share passes remember; it fixes the channel that shareSuccess will count on.
  if (remember) {
    m_nAwardChannel = used;
  }
  if (!unpaid) {
    return entry;
  }
  // The reward is removed on a copy so that the loaded configuration keeps its values. The copy is
  // one shared member, overwritten by the next unpaid lookup, so callers must not hold the pointer
  // for long.
  m_unpaidEntry = *entry;
  m_unpaidEntry.gold = 0;
  m_unpaidEntry.love = 0;
  return &m_unpaidEntry;
}

// --- the chooser -----------------------------------------------------------

void Share::showChooseChannel() {
  startNewDayIfNeeded();
  if (UIConfig::verType == kKitOnlyVerType || UIConfig::newSdk) {
    // These builds skip the chooser and go straight to the QQ channel.
    m_nChannel = kChannelQQ;
    doShare();
    return;
  }
  // Set before the labels are filled, because showRewardLabel leaves out a channel whose button is
  // hidden.
  m_pBtnQQ->setVisible(UIConfig::closeShareActivity || m_nSharePoint != kWelfarePoint);
  m_pChooser->setVisible(true);
  if (VUIManager* layer = currentSceneControlLayer()) {
    // The chooser belongs to this singleton and not to a scene, so the current scene's layer may
    // not hold it yet.
    if (!layer->hasControl(m_pChooser.get())) {
      layer->addControl(m_pChooser.get());
    }
    layer->bringToFront(m_pChooser.get());
  }
  // Starts at 1 because channel 0 is the list getShareConfig falls back on.
  for (int channel = 1; channel < kChannelCount; ++channel) {
    showRewardLabel(channel);
  }
}

void Share::showRewardLabel(int channel) {
  VLabelTTF* label = m_pRewardLabels[channel].get();
  label->setVisible(false);
  ShareNum* counter = getShareNum(m_nSharePoint, channel);
  // Passes false for remember: filling the labels must not change the channel a share is counted
  // on.
  const ShareConfig* entry = getShareConfig(m_nSharePoint, counter != nullptr ? counter->count : 0, channel, false);
  if (entry == nullptr || (entry->gold < 1 && entry->love <= 0)) {
    return;
  }
  std::string text = "奖励：";
  if (entry->gold >= 1) {
    text += std::to_string(entry->gold) + "手气";
  }
  if (entry->love > 0) {
    text += "\n" + std::to_string(entry->love) + "礼券";
  }
  VButton* button = channelButton(channel);
  if (button == nullptr || !button->isVisible()) {
    return;
  }
  // The caption comes first, since the height used below depends on it. With the button at y 200,
  // a label 30 high and the gap of 5, the label lands at y 165.
  label->setCaption(text);
  Point at = button->getPosition();
  label->setPosition({at.x, at.y - (label->getContentSize().height + kLabelGap)});
  label->setVisible(true);
}

void Share::onBackTouchBegan(VControl*, Point) { m_pChooser->setVisible(false); }

void Share::onBtnChannelClick(VControl* sender, Point) {
  m_pChooser->setVisible(false);
  if (sender == nullptr) {
    return;
  }
  m_nChannel = sender->getTag();
  doShare();
}

std::string Share::welfareLink(const std::string& format, const std::string& code) const {
  // The downloaded link is text, not a format: only its first "%s" takes
  // the encoded code.
  std::string encoded;
  URLEncode(code, encoded);
  std::string link = format;
  // With the code encoded as "AB1", "c=%s&d=%s" becomes "c=AB1&d=%s"; a link without "%s" comes
  // back unchanged.
  std::size_t slot = link.find("%s");
  if (slot != std::string::npos) {
    link.replace(slot, 2, encoded);
  }
  return link;
}

void Share::doShare() {
  startNewDayIfNeeded();
  if (m_nChannel < 0 || m_nChannel >= kChannelCount) {
    return;
  }
  ShareNum* counter = getShareNum(m_nSharePoint, m_nChannel);
  // Passing true records the channel to count on, which is 0 if the fallback list supplied the
  // entry.
  const ShareConfig* found = getShareConfig(m_nSharePoint, counter != nullptr ? counter->count : 0, m_nChannel, true);
  if (found == nullptr) {
    platform::Log::write("Share: nothing to share at point %d", m_nSharePoint);
    return;
  }
  // Copied because found points into m_configs or at m_unpaidEntry. Without the copy, the code
  // added to the title below would stay in the configuration and pile up with each share.
  ShareConfig entry = *found;
  m_nAwardGold = entry.gold;
  m_nAwardLove = entry.love;
  WShareActivity* activity = WShareActivity::shared();
  if (!UIConfig::closeShareActivity && m_nSharePoint == kWelfarePoint && activity != nullptr) {
    entry.title += activity->getAwardsCode();
    entry.url = welfareLink(entry.url, activity->getAwardsCode());
  }
  sendToHost(entry);
}

void Share::sendToHost(const ShareConfig& entry) {
  GameScene* scene = SceneManager::singleton()->scene();
  // Without a scene nothing is sent, and the remembered title, link and picture keep their earlier
  // values.
  if (scene == nullptr) {
    return;
  }
  std::string picture = entry.pic;
  const char* kind = kImageUrl;
  // An entry without a picture gets a screenshot of the scene. The name returned is joined to the
  // writable path, and kind changes along with it to say that the picture is a local file and not
  // an address.
  if (picture.empty()) {
    std::string file = scene->screenShoot(kScreenshotName, platform::OffscreenTarget::Format::Png);
    picture = platform::FileUtils::shared().getWritablePath() + file;
    kind = kImageLocal;
  }
  m_sSharedTitle = entry.title;
  m_sSharedLink = entry.url;
  m_sSharedPicture = picture;
  if (m_nChannel == kChannelQQ) {
    scene->shareToQQ(entry.title.c_str(), entry.desc.c_str(), kind, picture.c_str(), entry.url.c_str());
  } else if (m_nChannel == kChannelTimeline || m_nChannel == kChannelChat) {
    // Both chat channels use the same scene call and differ only in this target number.
    int target = m_nChannel == kChannelTimeline ? kTimelineScene : kChatScene;
    scene->shareToWeiChat(entry.title.c_str(), entry.desc.c_str(), kind, target, picture.c_str(), entry.url.c_str());
  }
}
