// The lobby's life: opening, closing, sound, the per-frame step, the online
// count, the review-mode switches and what it forwards to its lists.
#include <tinyxml.h>

#include <cstdlib>
#include <map>
#include <string>

#include "AppFrame/bridge/StatisticalData.h"
#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/login/SceneLogin.h"
#include "AppFrame/login/WLogin.h"
#include "AppFrame/login/WRegister.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "ClientCore/text/CheckedFormat.h"
#include "ClientCore/text/NumberFormat.h"
#include "ClientCore/time/TimeManager.h"
#include "Lobby/casino/WEntertainment.h"
#include "Lobby/casino/WMiniGameWnd.h"
#include "Lobby/hall/LayoutAnimation.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/hall/WHallCircular.h"
#include "Lobby/hall/WHallContent.h"
#include "Lobby/leaderboard/WLeaderboard.h"
#include "Lobby/match/WMatchInfo.h"
#include "Lobby/match/WMatchList.h"
#include "Lobby/room/SceneRoom.h"
#include "Lobby/room/WChooseRoom.h"
#include "Lobby/room/WRoomList.h"
#include "Platform/audio/AudioEngine.h"
#include "Platform/core/Log.h"
#include "Platform/http/HttpClient.h"
#include "ShopRewards/bag/WBag.h"
#include "ShopRewards/notice/WActivity.h"
#include "ShopRewards/notice/WNotice.h"
#include "ShopRewards/payment/QuickPayment.h"
#include "ShopRewards/rewards/WGiftBagCentre.h"
#include "ShopRewards/share/Share.h"
#include "ShopRewards/shop/WExchange.h"
#include "ShopRewards/shop/WGameShop.h"
#include "VKControls/base/VBaseSprite.h"
#include "VKControls/base/VSpriteEngine.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VEditBox.h"
#include "VKControls/widgets/VImage.h"
#include "VKControls/windows/VPopupWnd.h"

namespace {

// Runs the lobby from opening to closing. An opening hides windows shared with other scenes, shows
// the player's details, loads lists after a login, and then either seats a newly registered player
// at once or goes on to notices, prompts and music. Each frame turns the lights and draws the
// scene between the sprite engine's steps, while the online count arrives later through an HTTP
// callback. Closing stops the sound that opening started. The remaining methods pass calls on to
// the room and match lists, build the notice text, or play focus animations by name.
constexpr int kGameId = 4;
constexpr int kViewLobby = 1;
constexpr int kFullTurn = 360;
constexpr std::size_t kLongestOnlineUrl = 1024;
constexpr const char* kOnlineTag = "online";
constexpr const char* kNoNotices = "    暂无公告";

// A title or address from the notice list cannot open or close a run of the
// markup it is put into: its angle brackets become full-width ones.
std::string plainInMarkup(const std::string& text) {
  std::string out;
  // Going byte by byte does not harm UTF-8 text, since the bytes of the two angle brackets never
  // occur inside a multi-byte character.
  for (char c : text) {
    if (c == '<') {
      out += "＜";
    } else if (c == '>') {
      out += "＞";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

void SceneHall::finalize() {
  if (m_pBack != nullptr) {
    m_pBack->removeFromParent(true);
  }
  // With the pointer cleared, a repeated call skips the removal.
  m_pBack = nullptr;
  m_pNickname = nullptr;
  GameScene::finalize();
}

// New notices that the login page brought open the free-gift tab once the
// lobby is up; the mark is cleared so that later openings leave it shut.
void SceneHall::showPendingFreeGift() {
  SceneLogin* login = SceneLogin::singleton();
  if (login == nullptr || !login->m_bNoticeChanged) {
    return;
  }
  login->m_bNoticeChanged = false;
  WNotice::shared()->showFreeGift();
}

// A fresh registration goes straight on to a table. The notices wait for
// the next opening of the lobby: a window left open over the newcomer's
// first hand would take its touches until the turn timer played for them.
void SceneHall::seatNewcomer(WRegister& registration) {
  WNotice* notice = WNotice::shared();
  SceneLogin* login = SceneLogin::singleton();
  if (notice != nullptr && notice->isVisible()) {
    notice->setVisible(false);
    if (login != nullptr) {
      // Raising the mark again makes showPendingFreeGift bring the window back at the next
      // opening, in place of the one hidden here.
      login->m_bNoticeChanged = true;
    }
  }
  // Set before the request goes out: setRoomCount looks at this flag and does not open the room
  // chooser over a quick start.
  CommonLayout::singleton()->m_bAutoQuickStart = true;
  Packets::CSDoFastPlay request;
  NetManager::SendPacket(&request);
  // Cleared once used, or the next opening would send the player to a table again and never reach
  // the ordinary steps.
  registration.m_bRegistered = false;
}

// The order matters: shared windows are hidden first, so what loadAfterLogin and the notices open
// afterwards stays open. m_bFromLogin must be set before the login branch and the prompt test read
// it.
void SceneHall::openScene() {
  GameScene::openScene();
  hideSharedOnOpen();
  // Asked again at every opening until it has loaded once.
  QuickPayment::singleton()->loadQuickPayConfig();
  Share::singleton()->loadShareConfig();
  m_bFromLogin = SceneManager::singleton()->previousScene() == SceneLogin::singleton();
  showMyself();
  if (m_bFromLogin) {
    loadAfterLogin();
  }
  WRegister* registration = WRegister::existing();
  if (registration != nullptr && registration->m_bRegistered) {
    seatNewcomer(*registration);
    // Leaves out all that follows, including the notices, the gift prompt, the pending gift action
    // and the music.
    return;
  }
  showPendingFreeGift();
  bool matchInfoShown = WMatchInfo::singleton()->isVisible();
  bool chooserShown = m_pChooseRoom != nullptr && m_pChooseRoom->isVisible();
  // The prompt is held back right after login and while the match panel or the room chooser is
  // open. Both are looked at only now, after the steps above have had their chance to close them.
  if (UIConfig::functionPrompt && !m_bFromLogin && !matchInfoShown && !chooserShown) {
    CommonLayout::singleton()->showPrompt(kHintSceneLobby, false, kHintGift);
  }
  // A gift button pressed on the login page runs now that the lobby is up;
  // after a fresh registration it waits for the next opening, so that the
  // quick start above is the only request.
  WNotice::shared()->runPendingAction();
  playMusic();
  updateForAuditing();
  StatisticalData::singeton()->changeToView(kViewLobby);
  controlLayer()->showTopWnd();
}

void SceneHall::hideSharedOnOpen() {
  WActivity::shared()->setVisible(false);
  WExchange::shared()->setVisible(false);
  if (WGiftBagCentre* centre = WGiftBagCentre::shared()) {
    centre->hide();
  }
  WBag::singleton()->setVisible(false);
  // A mini-game opened in the room (from the diploma or the match panel)
  // does not follow the player into the lobby.
  CommonLayout* common = CommonLayout::singleton();
  common->hideMiniGameWindows();
  if (common->m_pMiniGameWnd) {
    common->m_pMiniGameWnd->setVisible(false);
  }
  WMatchInfo::singleton()->showInSceneRoom(false);
}

void SceneHall::showMyself() {
  Player* myself = PlayerManager::Singleton()->Myself();
  // Without a player the captions and picture keep what they had, while the steps after this block
  // still run.
  if (myself != nullptr) {
    m_pNickname->setCaption(myself->m_User.m_sNickName);
    // An empty picture name leaves the present head picture in place.
    if (!myself->m_sHeadPic.empty()) {
      m_pHeadPic->setFileName(myself->m_sHeadPic.c_str());
    }
    m_pLbGold->setCaption(formatMoney(myself->m_User.m_nGold, true));
    m_pLbSilver->setCaption(formatMoney(myself->m_User.m_nSilver, true));
  }
  m_pLeaveHint->setVisible(false);
  CommonLayout::singleton()->updateGoldShow();
  useNavigateLayout();
  SceneRoom* room = SceneRoom::singleton();
  // Back in the lobby the player is in no room and no match; currentRoomID returns this -1 until
  // another index is set.
  room->m_nRoomIndex = -1;
  room->m_wMatchID = 0;
}

void SceneHall::loadAfterLogin() {
  CommonLayout* common = CommonLayout::singleton();
  // The flag is tested first because it guards the use of m_pLeaderboard. A full-screen
  // leaderboard is not opened by itself after login.
  if (common->m_bHasLeaderboard && !common->m_pLeaderboard->m_bFullScreen) {
    common->m_pLeaderboard->show(RANKTYPE_GOLD);
  }
  WMatchInfo::singleton()->setVisible(false);
  WGameShop* gameShop = WGameShop::shared();
  // The shop is asked only while it holds no columns, so another login does not fetch again what
  // is loaded. The casino list below follows the same rule.
  if (gameShop != nullptr && gameShop->loadedColumns().empty()) {
    gameShop->queryShopItem(false);
  }
  if (!m_pEntertainment->isLoaded()) {
    m_pEntertainment->loadCasinosInfo();
  }
  requestOnlineCount();
}

void SceneHall::playMusic() {
  if (backgroundMusic().empty()) {
    return;
  }
  platform::AudioEngine& audio = platform::AudioEngine::shared();
  // The track is started even with music switched off and then paused, so that there is a track to
  // resume later.
  audio.playBackgroundMusic(backgroundMusic(), true);
  if (!UIConfig::playBgm) {
    audio.pauseBackgroundMusic();
  }
}

void SceneHall::closeScene() {
  GameScene::closeScene();
  if (UIConfig::functionPrompt) {
    CommonLayout::singleton()->hidePrompt(0, true);
  }
  if (WGiftBagCentre* centre = WGiftBagCentre::shared()) {
    centre->m_bFirstChargeHint = false;
  }
  platform::AudioEngine& audio = platform::AudioEngine::shared();
  // Stopped, not paused: playMusic starts the track afresh at the next opening.
  audio.stopBackgroundMusic();
  audio.stopAllEffects();
}

void SceneHall::pauseSound() {
  GameScene::pauseSound();
  platform::AudioEngine::shared().pauseBackgroundMusic();
  platform::AudioEngine::shared().pauseAllEffects();
}

void SceneHall::resumeSound() {
  GameScene::resumeSound();
  if (!UIConfig::playBgm) {
    return;
  }
  platform::Log::write("Will resume Sound!");
  platform::AudioEngine::shared().resumeBackgroundMusic();
  platform::AudioEngine::shared().resumeAllEffects();
  platform::Log::write("Sound resumed!");
}

void SceneHall::turnLights() {
  unsigned now = TimeManager::singleton()->CurrentTime();
  // The unsigned difference stays right when the millisecond clock wraps: from 4294967290 to 10 it
  // gives 16. Frames that come before the step time has passed leave the lights alone.
  if (now - m_dwLightTurn <= kLightStepMs) {
    return;
  }
  int rotation = static_cast<int>(m_pLightCZ->getRotation());
  // Back to 0 in place of 360: with a step of 10, the turn after 350 gives 0. The test is for
  // equality, so the step must divide 360 evenly, or the angle would keep growing. The first
  // light's angle decides for both.
  if (rotation + kLightStepDegrees == kFullTurn) {
    m_pLightCZ->setRotation(0);
    m_pLightDownShop->setRotation(0);
  } else {
    m_pLightCZ->setRotation(m_pLightCZ->getRotation() + kLightStepDegrees);
    m_pLightDownShop->setRotation(m_pLightDownShop->getRotation() + kLightStepDegrees);
  }
  m_dwLightTurn = now;
}

// Sprites are updated before the scene is drawn and drawn after it, which puts them on top; dead()
// comes last, once this frame has finished with them.
void SceneHall::visit() {
  if (m_pLightCZ != nullptr) {
    turnLights();
  }
  VSpriteEngine::singleton()->update();
  GameScene::visit();
  VSpriteEngine::singleton()->visit();
  WLogin* login = SceneLogin::singleton()->m_pLogin.get();
  if (login != nullptr && login->testConnectState() == 0 && m_pChooseRoom != nullptr && m_pChooseRoom->isVisible()) {
    // Done after the scene's own visit and repeated each frame while the condition holds, so a
    // list shown again in between is hidden again.
    m_pRoomList->setVisible(false);
    m_pChooseRoom->getQuickstartButton()->setVisible(false);
  }
  VSpriteEngine::singleton()->dead();
  bindCountdownStep();
}

void SceneHall::requestOnlineCount() {
  if (m_sOnlineUrl.empty()) {
    return;
  }
  // The address is itself a format that takes the game id: one ending in "id=%d" would end in
  // "id=4". A format that does not fit gives no value, and nothing is sent. A result of 1024
  // characters still passes, 1025 does not.
  std::optional<std::string> url = checkedFormatOf(m_sOnlineUrl, kGameId);
  if (!url || url->size() > kLongestOnlineUrl) {
    platform::Log::write("SceneHall: the online-count address does not fit its format");
    return;
  }
  platform::HttpClient::shared().get(*url, kOnlineTag, platform::HttpCallback(this, &SceneHall::httpResponseOnline));
}

void SceneHall::httpResponseOnline(const platform::HttpResponse& response) {
  if (!response.succeeded()) {
    platform::Log::write("SceneHall: the online count failed (%d)", response.status);
    return;
  }
  TiXmlDocument document;
  document.Parse(response.body.c_str());
  TiXmlElement* root = document.RootElement();
  // GetText gives null when the root element does not begin with text, so an empty element ends up
  // in the same branch as a parse error.
  const char* text = root != nullptr ? root->GetText() : nullptr;
  if (document.Error() || text == nullptr) {
    platform::Log::write("SceneHall: the online count does not parse");
    return;
  }
  char* end = nullptr;
  long count = std::strtol(text, &end, 10);
  // "abc" has no digits, leaves end at the start and is refused, as is "-1". Trailing text is
  // ignored, so "120 online" counts as 120. The upper bound keeps the cast to int below from
  // changing the value.
  if (end == text || count < 0 || count > INT32_MAX || m_pLbOnlineNumber == nullptr) {
    return;
  }
  std::optional<std::string> caption = checkedFormatOf(kOnlineFormat, static_cast<int>(count));
  if (caption) {
    m_pLbOnlineNumber->setCaption(*caption);
  }
}

// Hides only: calling this with the flags off does not bring anything back. Review mode also takes
// the casino branch, even when closeTheCasino is off.
void SceneHall::updateForAuditing() {
  if (UIConfig::auditing) {
    if (m_pBtnGame != nullptr) {
      m_pBtnGame->setVisible(false);
    }
    m_pBtnExchange->setVisible(false);
    if (CommonLayout::singleton()->m_bHasLeaderboard) {
      CommonLayout::singleton()->m_pLeaderboard->updateForIOSAuditing();
    }
  }
  if (UIConfig::auditing || UIConfig::closeTheCasino) {
    m_pHallContent->updateForTheCasino();
    m_pChooseRoom->updateForTheCasino();
  }
}

void SceneHall::setRoomCount(int count, const ROOMINFO* rooms) {
  // The list is filled before the chooser may open, so the chooser comes up with the rooms in
  // place. It opens by itself only if it has never been shown and no quick start is under way.
  m_pRoomList->setRoomCount(count, rooms);
  if (m_bAutoEnterRoomList && !CommonLayout::singleton()->m_bAutoQuickStart && m_pChooseRoom->isNeverShown()) {
    m_pChooseRoom->show(ROOMINDEX_ORDINARY);
  }
}

TITLEMATCHINFO* SceneHall::getTitleMatchInfo(unsigned short matchId) {
  return m_pMatchList->getTitleMatchInfo(matchId);
}

void SceneHall::updateMatchInfo(TITLEMATCHINFO* info) { m_pMatchList->updateMatchInfo(info); }

void SceneHall::showRoomList() { m_pRoomList->showRoomList(); }

void SceneHall::enterRoom(int roomId) { m_pRoomList->enterRoom(roomId); }

int SceneHall::currentRoomID() const { return SceneRoom::singleton()->m_nRoomIndex; }

int SceneHall::roomCount() const { return m_pRoomList->getRoomCount(); }

int SceneHall::roomRate(int index) const { return m_pRoomList->getRoomRate(index); }

bool SceneHall::checkUsefulRange(platform::Node* node, platform::Point point) {
  if (node == nullptr) {
    return false;
  }
  // In the node's own coordinates the test is a plain box from (0, 0) to its size, wherever the
  // node stands. The edges count as inside: for a node of 100 by 50, (100, 50) is a hit and (101,
  // 50) is not.
  platform::Point local = node->convertToNodeSpace(point);
  platform::Size size = node->getContentSize();
  return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

std::string SceneHall::showNotices() const {
  const std::map<int, NOTICEITEM>& notices = SceneLogin::singleton()->m_mapNotice;
  if (notices.empty()) {
    return kNoNotices;
  }
  std::string markup;
  // The map yields the notices in rising id order. Each gives a title line followed by its text,
  // so two notices with one-line texts make four lines. A title becomes a link only if the notice
  // has an address; otherwise it is just coloured.
  for (const auto& [id, notice] : notices) {
    if (!markup.empty()) {
      markup += "\n";
    }
    if (notice.url.empty()) {
      markup += "<C=$00FFFF>" + plainInMarkup(notice.title) + "</>";
    } else {
      markup += "<URL=" + plainInMarkup(notice.url) + ">" + plainInMarkup(notice.title) + "</>";
    }
    markup += "\n" + notice.text;
  }
  return markup;
}

void SceneHall::showNeedPayHint(const char* text) {
  // Returns without an answer from the player; the box reports to doChoosePay, which reads the
  // choice.
  CommonLayout::singleton()->m_pMsgBox->showMsg(text, true, true, this, &SceneHall::doChoosePay);
}

platform::KeyframeAnimation* SceneHall::focusAnimation(const char* name) const {
  // A null name is looked up as an empty one, because a std::string must not be built from null. A
  // name not in the map gives null, which both callers below take as nothing to do.
  auto found = m_focusAnimations.find(name != nullptr ? name : "");
  return found != m_focusAnimations.end() ? found->second.get() : nullptr;
}

void SceneHall::setBtnFocusWithAniOn(const char* name) {
  if (platform::KeyframeAnimation* animation = focusAnimation(name)) {
    animation->setVisible(true);
    layoutanim::playFirst(animation);
  }
}

void SceneHall::setBtnFocusWithAniOff(const char* name) {
  if (platform::KeyframeAnimation* animation = focusAnimation(name)) {
    animation->setVisible(false);
    animation->stop();
  }
}

void SceneHall::doChoosePay(VControl* sender) {
  // Being called back does not mean consent, so the box's result is checked and the shop opens
  // only on OK.
  if (CommonLayout::singleton()->m_pMsgBox->getModalResult() == WMsgBox::kResultOk) {
    CommonLayout::singleton()->onBtnShopClick(sender, {});
  }
}
