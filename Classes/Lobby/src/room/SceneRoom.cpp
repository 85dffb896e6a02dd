/*
 * Runs the waiting room between lobby and table as one scene that serves both ordinary and match
 * rooms. Controls are built once, when the singleton is first requested. Each opening then loads
 * the section named beforehand, shows the player's money and arranges the controls by match id and
 * match state. The network handlers write those fields directly and then change scene or refresh
 * captions. While the scene is visible, visit() steps the clock and the tips on timers and draws
 * the sprites after the scene.
 */
#include "Lobby/room/SceneRoom.h"

#include <cstdio>
#include <cstdlib>

#include "AppFrame/bridge/StatisticalData.h"
#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMerchantDlg.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/dialogs/WMsgBoxInput.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/text/NumberFormat.h"
#include "ClientCore/time/TimeManager.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/match/WMatchInfo.h"
#include "Lobby/match/WMatchPlayerList.h"
#include "Lobby/match/WMatchWaiting.h"
#include "Lobby/room/WRoomAnimation.h"
#include "Lobby/room/WRoomDesc.h"
#include "Platform/core/Random.h"
#include "VKControls/base/VBaseSprite.h"
#include "VKControls/base/VSpriteEngine.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VImage.h"
#include "VKControls/windows/VWindow.h"

namespace {

constexpr const char* kNavigateFile = "pic2/layout_room.txt";
constexpr const char* kLabelFont = "sans";
constexpr int kLabelFontSize = 18;
constexpr int kViewRoom = 2;
constexpr int kViewMatchRoom = 4;

// When the clock and the tips last stepped; kept for the process.
unsigned g_lastClockStep = 0;
unsigned g_lastTipStep = 0;

// Accepts a missing layout or name and returns null, so callers need to test just the result.
platform::Dictionary* sectionOf(const char* name) {
  platform::Dictionary* layout = UIConfig::sharedDict();
  return layout != nullptr && name != nullptr ? layout->dictionary(name) : nullptr;
}

// Accepts two layout forms: a sub-dictionary holding "pos", or a point stored directly under the
// key. Once a sub-dictionary is found the direct form is not tried. A missing section or point
// gives a default Point.
platform::Point pointOf(platform::Dictionary* section, const char* key) {
  platform::Dictionary* entry = section != nullptr ? section->dictionary(key) : nullptr;
  if (entry != nullptr) {
    return entry->point("pos").value_or(platform::Point{});
  }
  return section != nullptr ? section->point(key).value_or(platform::Point{}) : platform::Point{};
}

VLabelTTF* makeLabel() { return VLabelTTF::create("", kLabelFont, kLabelFontSize); }

unsigned now() { return TimeManager::singleton()->CurrentTime(); }

}  // namespace

// The lambda runs once, on the first call, and the scene is fully built before a pointer is handed
// out. Message handlers can therefore touch its labels before it has ever been opened. Nothing
// called from init() or initialize() may call singleton(), because the static is still being
// initialised at that time.
SceneRoom* SceneRoom::singleton() {
  static SceneRoom* scene = [] {
    auto* made = new SceneRoom();
    made->init();
    made->initialize();
    return made;
  }();
  return scene;
}

SceneRoom::SceneRoom() = default;
SceneRoom::~SceneRoom() = default;

bool SceneRoom::init() {
  if (!GameScene::init()) {
    return false;
  }
  // A default section, so an opening that nobody prepared still has a layout name; enterMatchRoom
  // replaces it.
  setSectionName(kSectionRoom);
  return true;
}

void SceneRoom::onEnter() { GameScene::onEnter(); }
void SceneRoom::onExit() { GameScene::onExit(); }
void SceneRoom::finalize() { GameScene::finalize(); }

// --- building ------------------------------------------------------------------------------

void SceneRoom::initialize() {
  GameScene::initialize();
  controlLayer()->setName(kLayerName);
  // The order matters: buildBackground creates m_pBack, the parent used by the next steps, and
  // buildButtons creates the waiting window that addSharedWindows puts on the layer.
  buildBackground();
  buildPanels();
  buildLabels();
  buildPlayerPanel();
  buildButtons();
  addSharedWindows();
  controlLayer()->setOnKeypadClicked<SceneRoom>(this, &SceneRoom::onKeypadBackClicked, &SceneRoom::onKeypadMenuClicked,
                                                nullptr, nullptr, nullptr, nullptr, nullptr);
  // Done last because registration needs the queue box and return button to exist. The flag is
  // read once here, when the scene is built.
  if (VControl::AllowNavigate) {
    controlLayer()->RegisterControl("btnqueue", m_pChkQueue.get());
    controlLayer()->RegisterControl("btntohall", m_pBtnReturn.get());
    controlLayer()->loadLayout(kNavigateFile);
  }
}

void SceneRoom::buildBackground() {
  m_pBack = VWindow::create();
  controlLayer()->addControl(m_pBack.get());
  m_pDesk = VWindow::create();
  m_pBack->addChild(m_pDesk.get());
  m_pMjTable = VWindow::create();
  // Stays hidden until readTables finds a table entry in the loaded section.
  m_pMjTable->setVisible(false);
  m_pBack->addChild(m_pMjTable.get());
  // Loops over pointers to the members themselves, so each assignment fills the member and not a
  // copy.
  for (platform::Ref<VImage>* picture : {&m_pNextP, &m_pFrontP, &m_pTowordsP, &m_pImgState}) {
    *picture = VImage::create();
    (*picture)->setVisible(false);
    m_pBack->addChild(picture->get());
  }
}

// The queue animation, the description panel with the match caption and the
// labels are drawn inside the background window.
void SceneRoom::buildPanels() {
  m_pRoomAnimation = WRoomAnimation::create();
  m_pRoomAnimation->setCanTouch(false);
  m_pBack->addChild(m_pRoomAnimation.get());
  m_pRoomDesc = WRoomDesc::create();
  m_pRoomDesc->setCanTouch(false);
  m_pBack->addChild(m_pRoomDesc.get());
  m_pLbMatchState = makeLabel();
  m_pRoomDesc->addChild(m_pLbMatchState.get());
  m_pLbMatchDownTime = makeLabel();
  // The clock is a child of the caption, so showing or hiding the caption takes the clock with it.
  // updateMatchState relies on this by testing just the caption's visibility.
  m_pLbMatchState->addChild(m_pLbMatchDownTime.get());
  m_pLbMatchState->setVisible(false);
}

void SceneRoom::buildLabels() {
  m_pWTop = VWindow::create();
  m_pWTop->setCanTouch(false);
  m_pBack->addChild(m_pWTop.get());
  m_pLbRoomName = makeLabel();
  m_pBack->addChild(m_pLbRoomName.get());
  m_pLbRoomRate = makeLabel();
  m_pBack->addChild(m_pLbRoomRate.get());
  m_pLoadingBack = VWindow::create();
  m_pBack->addChild(m_pLoadingBack.get());
  m_pImgLoadingGirl = VImage::create();
  m_pLoadingBack->addChild(m_pImgLoadingGirl.get());
  m_pLbTips = makeLabel();
  m_pLbTips->setVisible(false);
  m_pBack->addChild(m_pLbTips.get());
  m_pLbRoomHint = makeLabel();
  m_pBack->addChild(m_pLbRoomHint.get());
}

void SceneRoom::buildPlayerPanel() {
  m_pPlayerPanel = VWindow::create();
  m_pPlayerPanel->setCanTouch(false);
  m_pBack->addChild(m_pPlayerPanel.get());
  for (platform::Ref<VImage>* picture : {&m_pImgPanel, &m_pImgHead, &m_pImgHeadFrame}) {
    *picture = VImage::create();
    m_pPlayerPanel->addChild(picture->get());
  }
  m_pLbNickname = makeLabel();
  m_pPlayerPanel->addChild(m_pLbNickname.get());
  m_pLbMoney = makeLabel();
  m_pPlayerPanel->addChild(m_pLbMoney.get());
  m_pImgMoney = VImage::create();
  m_pPlayerPanel->addChild(m_pImgMoney.get());
  m_pImgRank = VImage::create();
  m_pPlayerPanel->addChild(m_pImgRank.get());
  m_pLbRank = makeLabel();
  // The rank text hangs on the rank picture, so hiding the picture in showMoney hides both.
  m_pImgRank->addChild(m_pLbRank.get());
  if (Player* myself = PlayerManager::Singleton()->Myself()) {
    m_pLbNickname->setCaption(myself->m_User.m_sNickName);
  }
}

void SceneRoom::buildButtons() {
  m_pChkQueue = VCheckBox::create(this, &SceneRoom::onChkQueueClick);
  m_pBack->addChild(m_pChkQueue.get());
  m_pBtnReturn = VButton::create(this, &SceneRoom::onToHallClick);
  m_pBack->addChild(m_pBtnReturn.get());
  m_pMatchWaiting = WMatchWaiting::create();
  // Not added to m_pBack like the other controls; addSharedWindows puts it on the layer itself.
  m_pMatchWaiting->setVisible(false);
}

// The shared windows that open over the room, the message boxes on top.
void SceneRoom::addSharedWindows() {
  CommonLayout* common = CommonLayout::singleton();
  VUIManager* layer = controlLayer();
  if (common->m_pMerchantDlg) {
    layer->addControl(common->m_pMerchantDlg.get());
  }
  for (VControl* window : common->sharedWindows()) {
    // The scene may already have some of these on its layer, for example a window added just
    // above, and the test keeps one from being added twice.
    if (!layer->hasControl(window)) {
      layer->addControl(window);
    }
  }
  if (common->m_pMsgBoxInput) {
    layer->addControl(common->m_pMsgBoxInput.get());
  }
  if (common->m_pMsgBox) {
    layer->addControl(common->m_pMsgBox.get());
  }
  layer->addControl(m_pMatchWaiting.get());
}

// --- layout ------------------------------------------------------------------------------------

void SceneRoom::load(const char* name) {
  std::string section = name != nullptr ? name : "";
  // Each section is read once. A repeated name marks the scene loaded and leaves the controls as
  // they are, which spares the layout work on later openings.
  for (const std::string& loaded : m_asLoadedSections) {
    if (loaded == section) {
      setLoaded(true);
      return;
    }
  }
  m_asLoadedSections.push_back(section);
  platform::Dictionary* room = sectionOf(section.c_str());
  if (room == nullptr) {
    return;
  }
  // The flag works in reverse: 1 turns fitting off, and any other value turns it on.
  m_pBack->setFitScreen(room->integer("isFitScreen") != 1);
  m_bHideWaitHint = room->integer("boHideWaitHint") == 1;
  m_pBack->readFromPlist(room, "back");
  m_pDesk->readFromPlist(room, "desk");
  if (room->contains(WRoomAnimation::kSection)) {
    m_pRoomAnimation->readFromPlist(room, WRoomAnimation::kSection);
  }
  m_pMatchWaiting->readFromPlist(room, "wMatchWaiting");
  readTables(room);
  m_pLoadingBack->readFromPlist(room, "wLoadingBack");
  m_pImgLoadingGirl->readFromPlist(room, "imgLoadingGirl");
  m_pChkQueue->readFromPlist(room, "chkQueue");
  // The position is saved right after reading, because placeForRoomKind moves the box later and
  // must be able to return it. This is the place for match rooms; "ccpQueueRoom" gives the one for
  // ordinary rooms.
  m_ptQueue = m_pChkQueue->getPosition();
  m_ptQueueRoom = pointOf(room, "ccpQueueRoom");
  readLabels(room);
  readPlayerPanel(room);
  m_pBtnReturn->readFromPlist(room, "btnReturn");
  readTips();
  setLoaded(true);
}

// A section without a table entry leaves the table hidden, so the rest of the layout still loads.
void SceneRoom::readTables(platform::Dictionary* room) {
  if (!room->contains("mjtable")) {
    return;
  }
  m_pMjTable->readFromPlist(room, "mjtable");
  m_pMjTable->setVisible(true);
  m_pMjTable->setEnabled(true);
  // The pictures are children of the table, and their entries are read from inside the table's
  // entry, not from the room section.
  platform::Dictionary* table = room->dictionary("mjtable");
  m_pNextP->readFromPlist(table, "nextp");
  m_pFrontP->readFromPlist(table, "frontp");
  m_pTowordsP->readFromPlist(table, "towordsp");
  m_pImgState->readFromPlist(table, "imgstate");
  m_pNextP->setVisible(true);
  m_pFrontP->setVisible(true);
  m_pTowordsP->setVisible(true);
  // The table and three pictures are turned on after reading, while the state picture stays off.
  m_pImgState->setVisible(false);
}

void SceneRoom::readLabels(platform::Dictionary* room) {
  m_pWTop->readFromPlist(room, "wtop");
  m_pLbRoomName->readFromPlist(room, "lbRoomName");
  // Saves the plain positions here and the alternatives below. The "Desc" points apply while the
  // description panel is visible, and "ccpHintRoom" applies in ordinary rooms.
  m_ptRoomName = m_pLbRoomName->getPosition();
  m_pLbRoomRate->readFromPlist(room, "lbRoomRate");
  m_pLbTips->readFromPlist(room, "lbTips");
  m_ptTips = m_pLbTips->getPosition();
  m_pRoomDesc->readFromPlist(room, WRoomDesc::kSection);
  m_pLbMatchState->readFromPlist(room, "lbMatchState");
  m_pLbMatchDownTime->readFromPlist(room, "lbMatchDownTime");
  m_pLbRoomHint->readFromPlist(room, "lbRoomHint");
  m_ptRoomHint = m_pLbRoomHint->getPosition();
  m_ptHintRoom = pointOf(room, "ccpHintRoom");
  m_ptRoomNameDesc = pointOf(room, "ccpRoomName");
  m_ptTipsDesc = pointOf(room, "ccpTips");
}

// The panel's parts are entries of the room section, placed in the panel.
void SceneRoom::readPlayerPanel(platform::Dictionary* room) {
  m_pPlayerPanel->readFromPlist(room, "wPlayerPanel");
  m_pImgPanel->readFromPlist(room, "imgPanel");
  m_pImgHead->readFromPlist(room, "imgHead");
  m_pImgHeadFrame->readFromPlist(room, "imgHeadFrame");
  m_pLbNickname->readFromPlist(room, "lbNickName");
  m_pLbMoney->readFromPlist(room, "lbMoney");
  m_pImgMoney->readFromPlist(room, "imgMoney");
  m_pImgRank->readFromPlist(room, "imgRank");
  m_pLbRank->readFromPlist(room, "lbRank");
}

void SceneRoom::readTips() {
  platform::Dictionary* config = UIConfig::sharedConfig();
  platform::Dictionary* tips = config != nullptr ? config->dictionary("tips") : nullptr;
  if (tips == nullptr) {
    return;
  }
  // Tips are keyed "0", "1", "2" and so on, and reading stops at the first missing or empty one.
  // With keys 0, 1 and 3 just the first two are loaded, so the numbering must have no gaps.
  for (int i = 0;; ++i) {
    std::string tip = tips->string(std::to_string(i));
    if (tip.empty()) {
      break;
    }
    m_asTips.push_back(tip);
  }
}

// --- opening and closing ----------------------------------------------------------------------

void SceneRoom::openScene() {
  GameScene::openScene();
  Player* myself = PlayerManager::Singleton()->Myself();
  if (myself != nullptr && !myself->m_sHeadPic.empty()) {
    m_pImgHead->loadImage(myself->m_sHeadPic.c_str());
  }
  // Cleared on each opening, since the singleton keeps its fields between visits; a match room
  // sets it again below.
  m_bQueued = false;
  // Must come before placeForRoomKind, which moves controls to the positions read here.
  load(sectionName().c_str());
  if (myself != nullptr) {
    m_pLbNickname->setCaption(myself->m_User.m_sNickName);
  }
  showMoney();
  WMatchPlayerList::singleton()->applyKeptLists();
  WMatchPlayerList::singleton()->setVisible(m_wMatchID > kFirstMatchRoomId);
  // Entering a match room counts as queued already, so the box is shown checked without running
  // its click handler.
  if (m_wMatchID >= kFirstMatchRoomId) {
    m_pChkQueue->setChecked(true);
    m_bQueued = true;
  }
  // May hide the match player list that was made visible above, so it has to follow that call.
  placeForRoomKind();
  WMatchPlayerList::singleton()->refreshTableOrd();
  StatisticalData::singeton()->changeToView(isMatchRoom() ? kViewMatchRoom : kViewRoom);
  showSectionParts();
  controlLayer()->showTopWnd();
  // Navigation for the match section is registered at the end, after the windows have been placed
  // and shown.
  if (sectionName() == kSectionMatch) {
    WMatchInfo::singleton()->registeControls(1);
  }
}

void SceneRoom::showMoney() {
  Player* myself = PlayerManager::Singleton()->Myself();
  char text[128] = "";
  // Points replace gold only while a match is running and its flags include the points bit. In
  // every other case the gold label and a formatted amount are used. Without a player both forms
  // show zero, and the rank is cleared either way.
  if (isMatchRunning() && (m_btMatchFlag & kMatchFlagPoints) != 0) {
    std::snprintf(text, sizeof text, "积分:%d", myself != nullptr ? myself->m_nMatchScore : 0);
  } else {
    std::string gold = formatMoney(myself != nullptr ? myself->m_User.m_nGold : 0, true);
    std::snprintf(text, sizeof text, "%s:%s", CommonLayout::singleton()->m_asGoldName[0].c_str(), gold.c_str());
  }
  m_pLbMoney->setCaption(text);
  m_pLbRank->setCaption("");
  m_pImgRank->setVisible(false);
}

void SceneRoom::placeForRoomKind() {
  // Match id 0 is ordinary. An id between 1 and kFirstMatchRoomId is ordinary until its match
  // runs, and from then on it is laid out like a match. Ids from kFirstMatchRoomId upward are laid
  // out as matches in any state.
  bool ordinary = m_wMatchID == 0 || (m_wMatchID < kFirstMatchRoomId && m_btMatchState != kMatchRunning);
  if (ordinary) {
    m_pLbRoomHint->setPosition(m_ptHintRoom);
    m_pChkQueue->setPosition(m_ptQueueRoom);
    m_pRoomDesc->setVisible(false);
    WMatchPlayerList::singleton()->setVisible(false);
  } else {
    m_pRoomDesc->setVisible(true);
    m_pLbRoomHint->setPosition(m_ptRoomHint);
    m_pChkQueue->setPosition(m_ptQueue);
  }
  // The name and tips depend on whether the description panel is really visible, so this reads the
  // panel's state after both branches have set it. The top bar takes the opposite state, and the
  // two are not shown together.
  if (m_pRoomDesc->isVisible()) {
    m_pLbRoomName->setPosition(m_ptRoomNameDesc);
    m_pLbTips->setPosition(m_ptTipsDesc);
  } else {
    m_pLbRoomName->setPosition(m_ptRoomName);
    m_pLbTips->setPosition(m_ptTips);
  }
  showTopBar(!m_pRoomDesc->isVisible());
}

void SceneRoom::showSectionParts() {
  // Decided by section name, not match id, so it follows the layout that was requested. Tips also
  // stay hidden in an ordinary room while UIConfig::auditing is set.
  bool ordinarySection = sectionName() == kSectionRoom;
  if (ordinarySection) {
    m_pBtnReturn->setVisible(true);
    m_pImgLoadingGirl->setVisible(true);
    m_pLbRoomHint->setVisible(true);
    m_pLbTips->setVisible(!UIConfig::auditing);
    return;
  }
  m_pBtnReturn->setVisible(false);
  m_pImgLoadingGirl->setVisible(false);
  m_pLbRoomHint->setVisible(false);
  m_pLbTips->setVisible(false);
  // The sign-up is no longer pending once the match section is open.
  WMatchInfo::singleton()->m_bPendingSignUp = false;
  if (m_wMatchID >= kFirstMatchRoomId) {
    WMatchInfo::singleton()->showMatchInfo(m_wMatchID, 0, 0);
  }
  WMatchInfo::singleton()->showInSceneRoom(true);
}

void SceneRoom::closeScene() {
  // Match players and cached names are dropped only on the way to the lobby. Moving to the table
  // keeps them, as the same match goes on there.
  if (SceneManager::singleton()->targetScene() == SceneHall::singleton()) {
    WMatchPlayerList::singleton()->clearMatchPlayers();
    WMatchPlayerList::singleton()->clearNikenameCache();
  }
  WMatchPlayerList::singleton()->setVisible(false);
  WMatchInfo::singleton()->setVisible(false);
  m_pMatchWaiting->setVisible(false);
  GameScene::closeScene();
}

// --- per frame -------------------------------------------------------------------------------

void SceneRoom::visit() {
  // A hidden scene does no work at all: sprites, clock and tips stand still.
  if (!isVisible()) {
    return;
  }
  VSpriteEngine::singleton()->update();
  // The unsigned difference stays right when the millisecond counter wraps: a last step at
  // 4294967000 and a present time of 200 give 496.
  if (m_pLbMatchState->isVisible() && now() - g_lastClockStep > kClockStepMs) {
    updateMatchState();
  }
  if (m_pLbTips->isVisible() && now() - g_lastTipStep > kTipStepMs) {
    updateTips();
  }
  // The sprites are visited after the scene and so are drawn over it; dead() comes last, when this
  // frame's drawing is done.
  GameScene::visit();
  VSpriteEngine::singleton()->visit();
  VSpriteEngine::singleton()->dead();
}

// Days appear only from 86400 seconds on: 93784 gives 01天02:03:04, while 3725 gives 01:02:05.
// Callers pass no negative value, since updateMatchState removes the sign first.
std::string SceneRoom::formatClock(std::int64_t seconds) {
  constexpr std::int64_t kDay = 86400;
  constexpr std::int64_t kHour = 3600;
  constexpr std::int64_t kMinute = 60;
  char text[64];
  int days = static_cast<int>(seconds / kDay);
  int hours = static_cast<int>((seconds / kHour) % 24);
  int minutes = static_cast<int>((seconds / kMinute) % 60);
  int secs = static_cast<int>(seconds % 60);
  if (seconds >= kDay) {
    std::snprintf(text, sizeof text, "%.2d天%.2d:%.2d:%.2d", days, hours, minutes, secs);
  } else {
    std::snprintf(text, sizeof text, "%.2d:%.2d:%.2d", hours, minutes, secs);
  }
  return text;
}

void SceneRoom::updateMatchState() {
  g_lastClockStep = now();
  std::int64_t seconds = 0;
  if (m_wMatchID >= kFirstMatchRoomId) {
    // Match rooms count towards a set time on the server-style clock in seconds. The rest period
    // instead counts down from kRestSeconds, with elapsed milliseconds divided by 1000, so 15500
    // ms takes off 15 seconds.
    seconds = m_nMatchTime - static_cast<std::int64_t>(TimeManager::singleton()->GetANSITime());
  } else {
    seconds = kRestSeconds - static_cast<std::int64_t>((now() - m_nRestClockStart) / 1000);
  }
  if (m_btMatchState == kMatchRunning || m_btMatchState == kMatchEnded) {
    // A running or ended match shows its distance from the set time, so the clock counts up once
    // that time has passed: 90 seconds after it, -90 becomes 00:01:30. In other states a passed
    // deadline stays at zero.
    seconds = std::llabs(seconds);
  } else if (seconds < 0) {
    seconds = 0;
  }
  std::string text = formatClock(seconds);
  m_pLbMatchDownTime->setCaption(text);
  m_pMatchWaiting->setMacthTime(text);
  // The time has already been passed on, so a waiting window opened later has a recent value. The
  // remaining texts are built only while it is visible.
  if (!m_pMatchWaiting->isVisible()) {
    return;
  }
  Player* myself = PlayerManager::Singleton()->Myself();
  m_pMatchWaiting->setMacthName(m_sMatchName);
  m_pMatchWaiting->setMacthRule(m_sTableInfo);
  m_pMatchWaiting->setMacthIntegral(std::to_string(myself != nullptr ? myself->m_nMatchScore : 0));
  char rank[32];
  std::snprintf(rank, sizeof rank, "%d/%d", myself != nullptr ? myself->m_nMatchOrd : 0, m_nMatchCount);
  m_pMatchWaiting->setMacthRank(rank);
}

void SceneRoom::updateTips() {
  // Stamped before the empty test, so a scene without tips also waits a full step before trying
  // again.
  g_lastTipStep = now();
  if (m_asTips.empty()) {
    return;
  }
  // The cast to an unsigned type comes before the remainder, which keeps the index below the list
  // size even for a negative random number.
  auto index = static_cast<std::size_t>(platform::Random::next()) % m_asTips.size();
  m_pLbTips->setCaption(m_asTips[index]);
}

// The caption needs a match id. It shows while the match runs, or during sign-up for an id above
// kFirstMatchRoomId whose set time is still ahead.
void SceneRoom::showMatchCaption(const char* runningCaption) {
  bool signUpLeft = m_nMatchTime > static_cast<std::int64_t>(TimeManager::singleton()->GetANSITime());
  bool shown = m_wMatchID != 0 && (m_btMatchState == kMatchRunning ||
                                   (m_wMatchID > kFirstMatchRoomId && m_btMatchState == kMatchSignUp && signUpLeft));
  m_pLbMatchState->setVisible(shown);
  if (!shown) {
    return;
  }
  // Every call that shows the caption restarts the rest countdown, so call this when the state
  // changes and not on each frame.
  m_nRestClockStart = now();
  if (m_wMatchID >= kFirstMatchRoomId) {
    m_pLbMatchState->setCaption(m_btMatchState == kMatchRunning ? runningCaption : "报名剩余时间：");
  } else {
    // An id below kFirstMatchRoomId gets here only while its match is running, and its clock then
    // measures the rest period.
    m_pLbMatchState->setCaption("剩余休息时间：");
  }
}

// The top window and the rate label give way to the description panel.
void SceneRoom::showTopBar(bool shown) {
  m_pWTop->setVisible(shown);
  m_pLbRoomRate->setVisible(shown);
}

void SceneRoom::showMatchWaiting(bool shown) { m_pMatchWaiting->setVisible(shown); }
