// The more-games window: its lists, their day caches, the taps on a game and
// the download reward.
#include <tinyxml.h>

#include <string>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "ClientCore/app/AppDelegate.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/FileAPI.h"
#include "ClientCore/text/NumberFormat.h"
#include "ClientCore/text/SignedRequest.h"
#include "ClientCore/text/SplitReply.h"
#include "ClientCore/text/StringUtils.h"
#include "ClientCore/text/XmlText.h"
#include "ClientCore/time/TimeManager.h"
#include "Lobby/casino/WOtherGame.h"
#include "Lobby/casino/WebAddress.h"
#include "Platform/audio/AudioEngine.h"
#include "Platform/core/Log.h"
#include "Platform/core/Random.h"
#include "Platform/host/Host.h"
#include "Platform/http/HttpClient.h"
#include "Platform/scene/Director.h"
#include "Platform/storage/Deployment.h"
#include "Platform/storage/FileUtils.h"
#include "VKControls/richtext/RichTextMarkup.h"

namespace {

constexpr int kVerTypeNoVersion = 3;
constexpr int kPlatform = 2;
constexpr int kRewardSource = 3;
constexpr int kNonceBound = 1000000;
constexpr std::size_t kLongestUrl = 10240;
constexpr const char* kLoadGiftTag = "loadGift";
constexpr const char* kNotReleased = "亲！【%s】还没有正式发布，我们正在努力开发中，敬请期待。";
constexpr const char* kAskDownload = "您还未安装“%s”，是否立即下载并安装%s？";
constexpr const char* kDownloadTitle = "应用下载";

std::string gameListStampKey() { return "gamelist_time" + std::to_string(UIConfig::kGameId); }

std::string configListStampKey() { return "gameConfiglist_time" + std::to_string(UIConfig::kGameId); }

// An element's text; an empty or missing element reads as "".
std::string itemText(TiXmlElement* entry, const char* name) {
  const char* text = getXmlItemText(entry, name);
  return text != nullptr ? text : "";
}

std::string attributeText(TiXmlElement* entry, const char* name) {
  const char* text = entry->Attribute(name);
  return text != nullptr ? text : "";
}

// Our own one-"%s" texts, filled with outside text made safe for markup.
std::string withName(const char* format, const std::string& name, const std::string& second = "") {
  std::string text = format;
  std::size_t at = text.find("%s");
  text.replace(at, 2, neutraliseMarkup(name));
  at = text.find("%s", at + neutraliseMarkup(name).size());
  if (at != std::string::npos) {
    text.replace(at, 2, second);
  }
  return text;
}

platform::Dictionary* channelSection(platform::Dictionary* update) {
  platform::Dictionary* channel = update->dictionary(UIConfig::channelCode);
  return channel != nullptr ? channel : update->dictionary(UIConfig::kDefaultChannel);
}

}  // namespace

std::string WOtherGame::gameListPath() {
  return platform::FileUtils::shared().getWritablePath() + "gamelist" + std::to_string(UIConfig::kGameId) + ".xml";
}

std::string WOtherGame::gameConfigListPath() {
  return platform::FileUtils::shared().getWritablePath() + "gameConfiglist" + std::to_string(UIConfig::kGameId) +
         ".xml";
}

void WOtherGame::loadGames() {
  m_bLoaded = true;
  m_vGames.clear();
  std::string listUrl = readConfiguredGames();
  if (!listUrl.empty()) {
    loadList(listUrl, kGameListTag, true);
  }
  if (!m_sGameConfigUrl.empty()) {
    loadList(m_sGameConfigUrl, kGameConfigTag, false);
  }
}

std::string WOtherGame::readConfiguredGames() {
  platform::Dictionary* config = UIConfig::sharedConfig();
  platform::Dictionary* update = config != nullptr ? config->dictionary("update") : nullptr;
  if (update == nullptr) {
    return "";
  }
  m_sIconPath = update->string("gameIconPath");
  platform::Dictionary* channel = channelSection(update);
  platform::Dictionary* games = channel != nullptr ? channel->dictionary("otherGame") : nullptr;
  if (games == nullptr) {
    return "";
  }
  for (int i = 0;; ++i) {
    platform::Dictionary* entry = games->dictionary(std::to_string(i));
    if (entry == nullptr) {
      break;
    }
    auto game = std::make_unique<OTHERGAMEINFO>();
    game->id = static_cast<int>(entry->integer("id"));
    game->name = entry->string("name");
    game->downUrl = entry->string("downUrl");
    game->package = entry->string("package");
    game->pic = entry->string("pic");
    m_vGames.push_back(std::move(game));
  }
  return games->string("url");
}

void WOtherGame::loadList(const std::string& url, const char* tag, bool games) {
  const std::string& stampKey = games ? gameListStampKey() : configListStampKey();
  if (UIConfig::readInt(stampKey.c_str(), -1) == TimeManager::singleton()->GetDayTime()) {
    std::optional<std::string> cached =
        platform::FileUtils::shared().readFile(games ? gameListPath() : gameConfigListPath());
    if (cached && readList(*cached, games)) {
      return;
    }
  }
  std::string address = url;
  if (UIConfig::verType != kVerTypeNoVersion) {
    address += (address.find('?') == std::string::npos ? "?v=" : "&v=") + UIConfig::versionName;
  }
  bool queued = platform::HttpClient::shared().get(address, tag,
                                                   platform::HttpCallback(this, &WOtherGame::onHttpRequestCompleted));
  if (!queued) {
    platform::Log::write("WOtherGame: the %s request could not be sent", tag);
  }
}

bool WOtherGame::readList(const std::string& text, bool games) {
  TiXmlDocument document;
  document.Parse(text.c_str());
  if (document.Error()) {
    return false;
  }
  return games ? loadGameListFromXML(&document) : loadGameConfigListFromXML(&document);
}

void WOtherGame::onHttpRequestCompleted(const platform::HttpResponse& response) {
  if (!response.succeeded()) {
    platform::Log::write("WOtherGame: the %s request failed (%d)", response.tag.c_str(), response.status);
    return;
  }
  bool games = response.tag == kGameListTag;
  if (!games && response.tag != kGameConfigTag) {
    return;
  }
  std::string path = games ? gameListPath() : gameConfigListPath();
  if (FileAPI::writeStrToFile(path.c_str(), response.body.data(), static_cast<unsigned>(response.body.size())) >= 0) {
    UIConfig::writeInt((games ? gameListStampKey() : configListStampKey()).c_str(),
                       TimeManager::singleton()->GetDayTime());
    UIConfig::flush();
  } else {
    platform::Log::write("WOtherGame: the %s list could not be cached", response.tag.c_str());
  }
  readList(response.body, games);
}

bool WOtherGame::loadGameListFromXML(TiXmlDocument* document) {
  TiXmlElement* root = document != nullptr ? document->RootElement() : nullptr;
  if (root == nullptr) {
    return false;
  }
  TiXmlElement* entry = root->FirstChildElement("game");
  if (entry != nullptr) {
    m_vGames.clear();
  }
  for (; entry != nullptr; entry = entry->NextSiblingElement()) {
    int id = strToInt(attributeText(entry, "id").c_str());
    if (id == kOwnGameId) {
      continue;
    }
    auto game = std::make_unique<OTHERGAMEINFO>();
    game->id = id;
    game->name = itemText(entry, "name");
    game->downUrl = itemText(entry, "downurl");
    game->package = itemText(entry, "package");
    game->pic = itemText(entry, "pic");
    game->size = itemText(entry, "size");
    m_vGames.push_back(std::move(game));
  }
  m_bNeedShow = true;
  return true;
}

bool WOtherGame::loadGameConfigListFromXML(TiXmlDocument* document) {
  TiXmlElement* root = document != nullptr ? document->RootElement() : nullptr;
  if (root == nullptr) {
    return false;
  }
  TiXmlElement* entry = root->FirstChildElement("game");
  if (entry != nullptr) {
    m_vConfigs.clear();
  }
  for (; entry != nullptr; entry = entry->NextSiblingElement()) {
    auto config = std::make_unique<OTHERGAMECONFIG>();
    config->gameId = strToInt(itemText(entry, "gameid").c_str());
    config->intro = itemText(entry, "intro");
    config->gold = strToInt(itemText(entry, "gold").c_str());
    m_vConfigs.push_back(std::move(config));
  }
  return true;
}

// --- taps ---------------------------------------------------------------------------

void WOtherGame::onBtnGameClicked(VControl* sender, platform::Point) {
  int index = sender != nullptr ? sender->getTag() : -1;
  if (index < 0 || index >= static_cast<int>(m_vGames.size())) {
    return;
  }
  const OTHERGAMEINFO& game = *m_vGames[static_cast<std::size_t>(index)];
  if (game.downUrl.empty()) {
    CommonLayout::singleton()->m_pMsgBox->showMsg(withName(kNotReleased, game.name).c_str(), false, true);
  } else if (game.installed) {
    startInstalledGame(game);
  } else {
    askDownload(index, game);
  }
}

void WOtherGame::startInstalledGame(const OTHERGAMEINFO& game) {
  Player* myself = PlayerManager::Singleton()->Myself();
  if (myself == nullptr || !isPackageName(game.package)) {
    platform::Log::write("WOtherGame: the game cannot be started");
    return;
  }
  const CLIENTUSER& user = myself->m_User;
  std::string data = std::string(user.m_sAccount) + "||" + user.m_sNickName + "|" +
                     std::to_string(myself->m_nLovePoints) + "|" + std::to_string(user.m_nGold) + "|" +
                     std::to_string(user.m_nSilver) + "|" + std::to_string(user.m_btFlags) + "|0";
  // Only a game that really started takes the player away: otherwise the
  // lobby and its connection stay as they were.
  if (!platform::Host::current().startOtherApp(game.package, "", data)) {
    platform::Log::write("WOtherGame: the other game did not start");
    return;
  }
  SceneManager::singleton()->changeScene(SceneLogin::singleton());
  WLogin::shared()->setConnected(false);
  NetManager::Singleton()->Close();
  platform::AudioEngine::shared().stopAllEffects();
  platform::Director::shared().end();
}

void WOtherGame::askDownload(int index, const OTHERGAMEINFO& game) {
  onHttpLoadGift(kDownloadGiftKind, game.id);
  m_nDownloadIndex = index;
  std::string size = game.size.empty() ? " " : "(大小：" + neutraliseMarkup(game.size) + ")";
  CommonLayout::singleton()->m_pMsgBox->showMsg(withName(kAskDownload, game.name, size).c_str(), true, true, this,
                                                &WOtherGame::onMsgOpenApp);
}

void WOtherGame::onMsgOpenApp(VControl* box) {
  auto* msgBox = dynamic_cast<WMsgBox*>(box);
  if (msgBox == nullptr || msgBox->getModalResult() != WMsgBox::kResultOk) {
    return;
  }
  if (m_nDownloadIndex < 0 || m_nDownloadIndex >= static_cast<int>(m_vGames.size())) {
    return;
  }
  const OTHERGAMEINFO& game = *m_vGames[static_cast<std::size_t>(m_nDownloadIndex)];
  if (!isWebAddress(game.downUrl)) {
    platform::Log::write("WOtherGame: a game's download is not a web address");
    return;
  }
  m_bNeedShow = true;
  platform::Host::current().startDownLoad(kDownloadTitle, game.name, game.downUrl);
}

// --- download reward -----------------------------------------------------------------

void WOtherGame::onHttpLoadGift(int kind, int gameId) {
  long long now = static_cast<long long>(TimeManager::singleton()->GetANSITime());
  std::string nonce = std::to_string(now) + "_" + std::to_string(platform::Random::next() % kNonceBound);
  SignedRequest fields;
  fields.add(kind).add(PlayerManager::Singleton()->m_nChrDBID).add(kPlatform).add(gameId);
  fields.add(AppDelegate::getIMEI()).add(kRewardSource).add(nonce);
  std::string text = fields.signingInput("|");
  std::string digest = fields.sign("|", platform::Deployment::shared().getOr("signingSecret", ""), true);
  // The fields go into the address percent-encoded; the signature is over
  // them as they are.
  std::string encoded;
  URLEncode(text, encoded);
  std::optional<std::string> url = checkedFormatOf(m_sLoadGiftUrl, encoded, digest);
  if (!url || url->size() > kLongestUrl) {
    platform::Log::write("WOtherGame: the download-reward address does not fit its format");
    return;
  }
  if (!platform::HttpClient::shared().get(*url, kLoadGiftTag,
                                          platform::HttpCallback(this, &WOtherGame::onHttpLoadGiftCompleted))) {
    platform::Log::write("WOtherGame: the download-reward request could not be sent");
  }
}

void WOtherGame::onHttpLoadGiftCompleted(const platform::HttpResponse& response) {
  if (!response.succeeded()) {
    platform::Log::write("WOtherGame: the download-reward request failed (%d)", response.status);
    return;
  }
  SplitReply reply(response.body);
  if (reply.count() < 2) {
    return;
  }
  CommonLayout::singleton()->m_pMsgBox->showMsg(reply.field(1).c_str(), true, false);
}
