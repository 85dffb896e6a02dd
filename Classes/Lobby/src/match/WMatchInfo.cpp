/*
 * Runs the match window from looking at a match, through sign-up, to the panel shown in the room.
 * showMatchInfo sends the requests and raises a flag, which the next visit answers by showing the
 * rounds. The enter box decides by its own check mark whether a tap signs up for the match or
 * enters a round. Both paths set m_bPendingSignUp and m_bShareOffer, which closing and quitting
 * consult until an update or a refusal clears them. Start times already include the zone offset,
 * so the current epoch time gets it added before the two are compared.
 */
#include "Lobby/match/WMatchInfo.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WFunctionPrompt.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "AppFrame/scene/GameScene.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/Player.h"
#include "ClientCore/players/PlayerManager.h"
#include "ClientCore/protocol/MatchMessages.h"
#include "ClientCore/protocol/RoomMessages.h"
#include "ClientCore/text/StringUtils.h"
#include "ClientCore/time/TimeManager.h"
#include "Lobby/casino/WEntertainment.h"
#include "Lobby/hall/SceneHall.h"
#include "Lobby/match/KeptWindow.h"
#include "Lobby/match/MatchTopUp.h"
#include "Lobby/match/WMatchList.h"
#include "Lobby/match/WMatchPlayerList.h"
#include "Lobby/room/SceneRoom.h"
#include "Platform/core/Log.h"
#include "ShopRewards/bag/WBag.h"
#include "ShopRewards/payment/BoxesSection.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/lists/VListItem.h"
#include "VKControls/lists/VListView.h"
#include "VKControls/richtext/VRichText.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VCheckBox.h"
#include "VKControls/widgets/VImage.h"
#include "VKControls/windows/VWindow.h"

namespace {

constexpr const char* kRowFont = "sans";
constexpr const char* kEnteringText = "正在进入，请稍候...";
constexpr const char* kTooPoorTitle = "您的手气不足，不能报名该场比赛。";
constexpr const char* kQuitQuestion =
    "您还有未领取的免费奖励呢，就走了？对战比赛如此精彩，继续战斗吧！您报名的比赛快开始了，真的狠心退出吗？";
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kStartGraceSeconds = 3;
constexpr int kTigerGame = 0;
constexpr int kBlackJackGame = 1;

// Paces the countdown refresh in visit; epochNow supplies the seconds that are compared with a
// match's start.
unsigned now() { return TimeManager::singleton()->CurrentTime(); }

std::int64_t epochNow() { return static_cast<std::int64_t>(TimeManager::singleton()->GetANSITime()); }

// Expects a value that is not negative. 3725 gives 01:02:05; from one day on the days go in front,
// so 93784 gives 01天02:03:04.
std::string clockText(std::int64_t seconds) {
  int days = static_cast<int>(seconds / kSecondsPerDay);
  int hours = static_cast<int>((seconds / 3600) % 24);
  int minutes = static_cast<int>((seconds / 60) % 60);
  int secs = static_cast<int>(seconds % 60);
  char text[64];
  if (seconds < kSecondsPerDay) {
    std::snprintf(text, sizeof text, "%.2d:%.2d:%.2d", hours, minutes, secs);
  } else {
    std::snprintf(text, sizeof text, "%.2d天%.2d:%.2d:%.2d", days, hours, minutes, secs);
  }
  return text;
}

const std::string& firstCurrencyName() { return CommonLayout::singleton()->m_asGoldName[0]; }

// With no player object the balance counts as 0, so a fee in the first currency is treated as
// unaffordable.
int myGold() {
  Player* myself = PlayerManager::Singleton()->Myself();
  return myself != nullptr ? myself->m_User.m_nGold : 0;
}

// A tap has already flipped the box when its handler runs. Flipping it back makes the mark show
// the real state again, which should change by the server's answer and not by the tap. Senders
// that are not check boxes are ignored.
void undoToggle(VControl* sender) {
  if (auto* box = dynamic_cast<VCheckBox*>(sender)) {
    box->setChecked(!box->isChecked());
  }
}

// Both ways out of the queue end here: the direct quit and the one confirmed in the message box.
void sendQueueToggle() {
  Packets::CSQueue request;
  NetManager::SendPacket(&request);
}

}  // namespace

WMatchInfo* WMatchInfo::singleton() { return keptWindow<WMatchInfo>(); }

WMatchInfo* WMatchInfo::create() { return platform::createAutoreleased<WMatchInfo>(); }

WMatchInfo::WMatchInfo() { setLayoutName(kWindowName); }
WMatchInfo::~WMatchInfo() = default;

// Unlike the controls, the layout is not loaded here; loadUI does that when the window is first
// shown.
bool WMatchInfo::init() {
  if (!VPopupWnd::init()) {
    return false;
  }
  buildControls();
  buildPanels();
  setFitScreen(true);
  VPopupWnd::setVisible(false);
  return true;
}

void WMatchInfo::buildControls() {
  // Backgrounds first, so that the titles and frames draw over them.
  for (platform::Ref<VImage>* picture : {&m_pBgTop, &m_pBgDown, &m_pImgBackTop, &m_pImgMiddle, &m_pBox9JL}) {
    *picture = VImage::create();
    addChild(picture->get());
  }
  m_pImgTitle = VImage::create();
  addChild(m_pImgTitle.get());
  m_pImgWName = VImage::create();
  // A child of the title picture, which is why readControls looks for its layout inside the
  // title's own section.
  m_pImgTitle->addChild(m_pImgWName.get());
  m_pBgRightTitle = VImage::create();
  addChild(m_pBgRightTitle.get());
  m_pBtnClose = VButton::create(this, &WMatchInfo::onBtnCloseClick);
  addChild(m_pBtnClose.get());
  m_pChkEnterfor = VCheckBox::create(this, &WMatchInfo::onBtnEnterforClick);
  addChild(m_pChkEnterfor.get());
  m_pChkQuit = VCheckBox::create(this, &WMatchInfo::onBtnQuitClick);
  // Stays hidden until showInSceneRoom turns the window into the room's panel.
  m_pChkQuit->setVisible(false);
  addChild(m_pChkQuit.get());
}

void WMatchInfo::buildPanels() {
  m_pWInfo = VWindow::create();
  addChild(m_pWInfo.get());
  m_pLbMatchState = VLabelTTF::create("", kRowFont, 20);
  m_pWInfo->addChild(m_pLbMatchState.get());
  m_pLbMatchDownTime = VLabelTTF::create("", kRowFont, 20);
  m_pWInfo->addChild(m_pLbMatchDownTime.get());
  m_pLbMatchTime = VLabelTTF::create("", kRowFont, 20);
  m_pWInfo->addChild(m_pLbMatchTime.get());
  m_pImgLine1 = VImage::create();
  m_pWInfo->addChild(m_pImgLine1.get());
  m_pImgLine2 = VImage::create();
  m_pWInfo->addChild(m_pImgLine2.get());
  m_pLbFee = VLabelTTF::create("报名费用：", kRowFont, 20);
  // The fee list lies inside the label; a label takes no touch by itself,
  // and would keep every tap from the fee rows.
  m_pLbFee->setCanTouch(true);
  addChild(m_pLbFee.get());
  m_pLvMatchFee = VListView::create();
  m_pLbFee->addChild(m_pLvMatchFee.get());
  m_pWMatchRooms = VWindow::create();
  addChild(m_pWMatchRooms.get());
  m_pImgMatchRoomsTitle = VImage::create();
  m_pWMatchRooms->addChild(m_pImgMatchRoomsTitle.get());
  m_pLvMatchRooms = VListView::create();
  m_pLvMatchRooms->setHintTag(kRoundsHintTag);
  m_pWMatchRooms->addChild(m_pLvMatchRooms.get());
  m_pListJL = VListView::create();
  addChild(m_pListJL.get());
  m_pBtnPromotion = VButton::create(this, &WMatchInfo::onBtnPromotionClick);
  // The button exists in every variant, because readControls and showMiniGameButtons use it
  // unconditionally; only variant 0 adds it to the window.
  if (UIConfig::verType == 0) {
    addChild(m_pBtnPromotion.get());
  }
  m_pBtnTiger = VButton::create(this, &WMatchInfo::onBtnMiniGameClick);
  addChild(m_pBtnTiger.get());
  m_pBtnBlackJack = VButton::create(this, &WMatchInfo::onBtnMiniGameClick);
  addChild(m_pBtnBlackJack.get());
}

// --- layout --------------------------------------------------------------------------------------

void WMatchInfo::loadUI() {
  if (m_bLoaded) {
    return;
  }
  // Raised before reading, so the layout is read once. Later calls from setVisible and visit
  // return at once and don't reset controls that have changed since.
  m_bLoaded = true;
  readFromPlist(boxesSection(), kSection);
}

void WMatchInfo::readFromPlist(platform::Dictionary* dict, const char* key) {
  platform::Dictionary* section = getSectionByKey(dict, key);
  if (section == nullptr) {
    platform::Log::write("WMatchInfo: the layout has no \"%s\" section", key != nullptr ? key : "");
    return;
  }
  VPopupWnd::readFromPlist(dict, key);
  readControls(section);
  readRowStyles(section);
}

void WMatchInfo::readControls(platform::Dictionary* section) {
  // The name picture's section is nested in the title's, so neither is read when the title's is
  // absent.
  if (section->contains("imgTitle")) {
    m_pImgTitle->readFromPlist(section, "imgTitle");
    m_pImgWName->readFromPlist(section->dictionary("imgTitle"), "imgwname");
  }
  m_pBgRightTitle->readFromPlist(section, "bgrighttitle");
  m_pImgBackTop->readFromPlist(section, "imgbacktop");
  m_pImgMiddle->readFromPlist(section, "imgmiddle");
  m_pBgTop->readFromPlist(section, "bgtop");
  m_pBgDown->readFromPlist(section, "bgdown");
  m_pBox9JL->readFromPlist(section, "box9JL");
  m_pBtnClose->readFromPlist(section, "btnClose");
  m_pChkEnterfor->readFromPlist(section, "chkEnterfor");
  m_pChkQuit->readFromPlist(section, "chkQuit");
  m_pWInfo->readFromPlist(section, "wInfo");
  m_pLbMatchState->readFromPlist(section, "lbMatchState");
  m_pLbMatchDownTime->readFromPlist(section, "lbMatchDownTime");
  m_pLbMatchTime->readFromPlist(section, "lbMatchTime");
  m_pImgLine1->readFromPlist(section, "imgLine1");
  m_pImgLine2->readFromPlist(section, "imgLine2");
  m_pLbFee->readFromPlist(section, "lbFee");
  m_pLvMatchFee->readFromPlist(section, "lvMatchFee");
  m_pWMatchRooms->readFromPlist(section, "wMatchRooms");
  m_pImgMatchRoomsTitle->readFromPlist(section, "imgMatchRoomsTitle");
  m_pLvMatchRooms->readFromPlist(section, "lvMatchRooms");
  m_pListJL->readFromPlist(section, "listJL");
  m_pBtnPromotion->readFromPlist(section, "btnPromotion");
  m_pBtnTiger->readFromPlist(section, "btnTiger");
  m_pBtnBlackJack->readFromPlist(section, "btnBlackJack");
}

// These values are stored, not applied, because they describe list rows rather than the fixed
// controls. A layout without ccpType gets the point (300, 15).
void WMatchInfo::readRowStyles(platform::Dictionary* section) {
  m_sListCheckFile = section->string("listCheckfile");
  m_sListUncheckFile = section->string("listUncheckfile");
  m_sRoomCheckFile = section->string("listCheckroom");
  m_sRoomUncheckFile = section->string("listUncheckroom");
  m_sItemFocusFile = section->string("itemFocusFile");
  m_ccpType = section->point("ccpType").value_or(platform::Point{300, 15});
  m_pPrizeStyle = section->dictionary("listJL");
  m_pRoundStyle = section->dictionary("lvMatchRooms");
}

// --- opening -------------------------------------------------------------------------------------

void WMatchInfo::showMatchInfo(unsigned short id, bool resetSelection, bool) {
  // Compared with the match shown so far. Its rounds must go before the id changes, or
  // selectedRound could return an index into another match's rounds.
  if (id != m_wMatchID) {
    clearRounds();
  }
  int selected = m_pLvMatchRooms->getItemIndex();
  // A refresh of the same match with resetSelection false keeps the player's chosen round; another
  // match or an explicit reset drops it.
  if (selected > m_pLvMatchRooms->getCount() || id != m_wMatchID || resetSelection) {
    m_pLvMatchRooms->setItemIndex(kNoRound, false);
  }
  // Assigned only now, since both comparisons above need the previous id.
  m_wMatchID = id;
  Packets::CSMatchRoomList request;
  request.m_wMatchID = id;
  NetManager::SendPacket(&request);
  // The list is not drawn here: the next visit sees the flag, clears it and shows the rounds once.
  m_bRoundsRequested = true;
  // Prizes are fetched only when the window opens, and only if the match list holds none for this
  // match. The rounds, in contrast, are requested on each call.
  if (!isVisible()) {
    const WMatchList::PrizeLines* cached = SceneHall::singleton()->matchList()->getMatchPrize(id);
    if (cached != nullptr) {
      showMatchPrize(*cached);
    } else {
      Packets::CSMatchPrize prize;
      prize.m_wMatchID = id;
      NetManager::SendPacket(&prize);
    }
  }
  // The sign-up marks outlive a refresh (the lobby reopening the window,
  // the room scene opening on it): the room's quit question and the close
  // button depend on them. Only an update of the shown match clears them.
  m_pChkQuit->setVisible(false);
  showMiniGameButtons();
  // Does nothing if the window is already open, so a refresh does not repeat the opening steps.
  setVisible(true);
}

// Somebody's sign-up changed the shown match: the window is refreshed, the
// marks cleared and the quit box hidden; in the room the close button still
// leaves the queue.
void WMatchInfo::showShownMatchUpdated() {
  // Passing the current id without a reset keeps the rounds and the selection while new data is on
  // its way.
  showMatchInfo(m_wMatchID, false, false);
  m_bShareOffer = false;
  m_bPendingSignUp = false;
}

// Without this the close button would go on ignoring taps while the enter box is enabled, and
// quitting during sign-up would still ask its question.
void WMatchInfo::signUpRefused() {
  m_bPendingSignUp = false;
  m_bShareOffer = false;
}

// Each game needs a casino list that offers it, and both buttons are hidden under navigation. The
// promotion button is only ever hidden here, so its visibility is otherwise left as it was.
void WMatchInfo::showMiniGameButtons() {
  WEntertainment* casino = SceneHall::singleton()->casinoList();
  bool tiger = casino != nullptr && casino->haveMiniGame(kTigerGame);
  bool blackJack = casino != nullptr && casino->haveMiniGame(kBlackJackGame);
  m_pBtnTiger->setVisible(tiger && !VControl::AllowNavigate);
  m_pBtnBlackJack->setVisible(blackJack && !VControl::AllowNavigate);
  if (VControl::AllowNavigate) {
    m_pBtnPromotion->setVisible(false);
  }
}

// The round data, their boxes and the list rows share one index, so they are emptied together.
void WMatchInfo::clearRounds() {
  m_aRounds.clear();
  m_apRoundBoxes.clear();
  m_pLvMatchRooms->clean();
}

// The list may report no selection or an index past the stored rounds; both become kNoRound.
// enterRound relies on this range check before it indexes m_aRounds.
int WMatchInfo::selectedRound() const {
  int index = m_pLvMatchRooms->getItemIndex();
  if (index < 0 || index >= static_cast<int>(m_aRounds.size())) {
    return kNoRound;
  }
  return index;
}

// --- per frame -----------------------------------------------------------------------------------

void WMatchInfo::visit() {
  if (!isVisible()) {
    return;
  }
  // Limits the caption to one update per step instead of one per frame. updateMatchState stores
  // the time that this compares with.
  if (now() - m_nLastCountdown > kCountdownStepMs) {
    updateMatchState();
  }
  if (m_bRoundsRequested) {
    // Lowered before the work, so one request leads to one rebuild and not to one in each frame.
    m_bRoundsRequested = false;
    loadUI();
    showMatchRoomInfo();
  }
  VPopupWnd::visit();
}

void WMatchInfo::setVisible(bool visible) {
  // A repeated call must stop here, or each refresh would load, register and raise everything
  // again.
  if (visible == isVisible()) {
    return;
  }
  VPopupWnd::setVisible(visible);
  if (visible) {
    loadUI();
    registeControls(0);
    if (m_bInSceneRoom) {
      // The ranking sits on the panel, over it.
      WMatchPlayerList::singleton()->raiseInLayer();
    }
  } else {
    // Marks the fee rows as not built, so rows from this showing are not taken as current at the
    // next one.
    m_nFeeRowsFor = kFeeRowsNotBuilt;
  }
}

void WMatchInfo::registeControls(int withQuit) {
  if (!VControl::AllowNavigate) {
    return;
  }
  GameScene* scene = SceneManager::singleton()->scene();
  VUIManager* layer = scene != nullptr ? scene->controlLayer() : nullptr;
  if (layer == nullptr) {
    return;
  }
  layer->RegisterControl("MatchCancel", m_pBtnClose.get());
  layer->RegisterControl("MatchFeeList", m_pLvMatchFee.get());
  layer->RegisterControl("MatchRoomsList", m_pLvMatchRooms.get());
  layer->RegisterControl("chkEnterfor", m_pChkEnterfor.get());
  // setVisible passes 0 and showInSceneRoom passes 1; only the room's panel has the quit box and
  // the player ranking to navigate to.
  if (withQuit == 1) {
    layer->RegisterControl("chkQuit", m_pChkQuit.get());
    WMatchPlayerList::singleton()->registeControls();
  }
  layer->useLayout(kWindowName);
  platform::Log::write("======useLayout: %s", kWindowName);
}

// A missing scene also gives false, because dynamic_cast of a null pointer is null.
bool WMatchInfo::isRoomScene() const { return dynamic_cast<SceneRoom*>(SceneManager::singleton()->scene()) != nullptr; }

// --- texts ---------------------------------------------------------------------------------------

std::string WMatchInfo::startText(std::uint32_t start, std::int64_t epoch) {
  // Both values become day numbers on the same local calendar: start has the zone offset in it
  // already, the epoch time does not. A start of 1728037800 is day 20000 at 10:30; if today is
  // 19999, the text says 明天 10:30.
  std::int64_t today = (epoch + TITLEMATCHINFO::kZoneOffset) / kSecondsPerDay;
  std::int64_t day = static_cast<std::int64_t>(start) / kSecondsPerDay;
  std::time_t wall = static_cast<std::time_t>(start);
  std::tm parts{};
  // The UTC conversion is deliberate: a local one would add the zone a second time.
  gmtime_r(&wall, &parts);
  const char* word = nullptr;
  if (day == today) {
    word = "今天";
  } else if (day == today + 1) {
    word = "明天";
  } else if (day == today + 2) {
    word = "后天";
  } else if (today == day + 1) {
    word = "昨天";
  } else if (today == day + 2) {
    word = "前天";
  }
  char text[96];
  if (word != nullptr) {
    std::snprintf(text, sizeof text, "比赛时间：%s %.2d:%.2d", word, parts.tm_hour, parts.tm_min);
  } else {
    // More than two days away in either direction, the date replaces the word. tm_mon counts from
    // 0, hence the added 1.
    std::snprintf(text, sizeof text, "比赛时间：%.2d-%.2d %.2d:%.2d", parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                  parts.tm_min);
  }
  return text;
}

std::string WMatchInfo::countdownText(std::uint32_t start, std::uint8_t state, std::int64_t epoch) {
  // Positive before the start, negative after it.
  std::int64_t s = static_cast<std::int64_t>(start) - (epoch + TITLEMATCHINFO::kZoneOffset);
  // These two states count the time since the start, where s is negative. A start of 1000 and a
  // local time of 1125 give -125, shown as 00:02:05.
  if (state == TITLEMATCHINFO::kStateRunning || state == TITLEMATCHINFO::kStateEnded) {
    return clockText(std::llabs(s));
  }
  // Up to three seconds late the clock rests at 00:00:00, so -3 still shows zeros. From -4 on, the
  // text says that the match starts once it is full.
  if (s < -kStartGraceSeconds) {
    return "人满即开赛";
  }
  return clockText(s < 0 ? 0 : s);
}

// Goes in front of the value from countdownText, so the two must treat the states alike: the first
// two captions announce time left, the next two time passed. An unknown state gets an empty
// caption.
std::string WMatchInfo::stateCaption(std::uint8_t state) {
  switch (state) {
    case TITLEMATCHINFO::kStateCountdown:
      return "距离开赛： ";
    case TITLEMATCHINFO::kStateSignUp:
      return "报名截止： ";
    case TITLEMATCHINFO::kStateRunning:
      return "比赛进行：";
    case TITLEMATCHINFO::kStateEnded:
      return "比赛结束：";
    default:
      return "";
  }
}

void WMatchInfo::updateMatchState() {
  m_nLastCountdown = now();
  m_pLbMatchDownTime->setCaption(countdownText(m_dwStartTime, m_btState, epochNow()));
}

// --- small handlers ------------------------------------------------------------------------------

void WMatchInfo::onMatchFeeSelected(VControl* sender, platform::Point) {
  if (sender == nullptr) {
    return;
  }
  int row = sender->getTag();
  // The sender's tag is used as the row index, so a tag outside the current boxes is dropped
  // before it can become the selected fee.
  if (row < 0 || row >= static_cast<int>(m_apFeeBoxes.size())) {
    return;
  }
  m_nSelectedFee = row;
  checkFeeRow(row);
}

// Makes separate check boxes act as one choice. Every box is set, so tapping the chosen row again
// leaves it checked.
void WMatchInfo::checkFeeRow(int row) {
  for (std::size_t i = 0; i < m_apFeeBoxes.size(); ++i) {
    m_apFeeBoxes[i]->setChecked(static_cast<int>(i) == row);
  }
}

void WMatchInfo::onBtnMiniGameClick(VControl* sender, platform::Point) {
  WEntertainment* casino = SceneHall::singleton()->casinoList();
  if (casino == nullptr || sender == nullptr) {
    return;
  }
  casino->playMiniGame(sender == m_pBtnTiger.get() ? kTigerGame : kBlackJackGame);
}

void WMatchInfo::onBtnPromotionClick(VControl* sender, platform::Point at) {
  SceneHall::singleton()->onbtnPromotionClick(sender, at);
}

// --- closing and quitting ------------------------------------------------------------------------

void WMatchInfo::onBtnCloseClick(VControl*, platform::Point) {
  // While a request is unanswered and the enter box is enabled, the tap is ignored, so the window
  // stays open for the answer.
  if (m_bPendingSignUp && m_pChkEnterfor->isEnabled()) {
    return;
  }
  if (isRoomScene()) {
    // Closing in the room means leaving the queue, with the same question as the quit box. The
    // null sender says that no check box was tapped.
    onBtnQuitClick(nullptr, {});
  } else {
    setVisible(false);
  }
  if (UIConfig::functionPrompt) {
    CommonLayout::singleton()->hidePrompt(-1, true);
  }
}

void WMatchInfo::onClose() {
  onBtnCloseClick(nullptr, {});
  // In the room the window is the match panel; a touch beside it leaves
  // it where it is.
  if (!isRoomScene()) {
    VPopupWnd::onClose();
  }
}

void WMatchInfo::onBtnQuitClick(VControl* sender, platform::Point) {
  if (sender != nullptr) {
    undoToggle(sender);
  }
  // The question is asked only after a sign-up sent from this window and while the room is still
  // taking sign-ups. Nothing is sent yet; askQuit acts on the player's answer. In other cases the
  // request goes out at once.
  if (m_bShareOffer && SceneRoom::singleton()->m_btMatchState == SceneRoom::kMatchSignUp) {
    CommonLayout::singleton()->m_pMsgBox->showMsg(kQuitQuestion, true, true, this, &WMatchInfo::askQuit);
    return;
  }
  sendQueueToggle();
}

void WMatchInfo::askQuit(VControl*) {
  if (CommonLayout::singleton()->m_pMsgBox->getModalResult() == WMsgBox::kResultOk) {
    sendQueueToggle();
  }
}

// --- signing up ----------------------------------------------------------------------------------

void WMatchInfo::onBtnEnterforClick(VControl* sender, platform::Point) {
  // Must come before the check mark is read below, or a player not yet signed up would be sent to
  // enterRound.
  undoToggle(sender);
  TITLEMATCHINFO* match = SceneHall::singleton()->getTitleMatchInfo(m_wMatchID);
  if (match == nullptr) {
    return;
  }
  // A checked box means the player is already signed up, so the tap asks to enter the chosen
  // round; unchecked, it starts the sign-up.
  if (m_pChkEnterfor->isChecked()) {
    enterRound();
  } else {
    signUp(*match);
  }
}

void WMatchInfo::enterRound() {
  int round = selectedRound();
  // With no round chosen there is nothing to request, so the tap simply closes the window.
  if (round == kNoRound) {
    setVisible(false);
    return;
  }
  Packets::CSEnterforMatch request;
  request.m_btKind = Packets::CSEnterforMatch::kKindRound;
  request.m_wMatchID = m_wMatchID;
  request.m_wRoundID = m_aRounds[static_cast<std::size_t>(round)].m_wRoundID;
  NetManager::SendPacket(&request);
  m_bPendingSignUp = true;
  // Entering a round turns off the quit question that an earlier sign-up may have enabled.
  m_bShareOffer = false;
  afterRequest();
}

void WMatchInfo::signUp(const TITLEMATCHINFO& match) {
  int fee = m_nSelectedFee;
  // A first amount of 0 makes the whole match free, whatever the other options cost.
  bool free = match.m_btFeeCount == 0 || match.m_anFeeAmount[0] == 0;
  // The range is tested before the fee arrays are indexed further down. A free match skips the
  // test, so it needs no selected row.
  if (!free && (fee < 0 || fee >= match.m_btFeeCount || !feeUsable(match, fee))) {
    platform::Log::write("WMatchInfo: fee option %d of match %d cannot be paid", fee, match.m_nMatchId);
    return;
  }
  if (free) {
    // A row picked earlier must not decide the request for a free match.
    fee = 0;
  } else if (match.m_asFeeName[fee] == firstCurrencyName() && myGold() < match.m_anFeeAmount[fee]) {
    offerMatchTopUp(kSignUpQuickPayPoint, match.m_anFeeAmount[fee], kTooPoorTitle);
    // Returns whichever dialog was shown; the player has to tap again after paying.
    return;
  }
  Packets::CSEnterforMatch request;
  request.m_btKind = Packets::CSEnterforMatch::feeOptionKind(fee);
  request.m_wMatchID = m_wMatchID;
  NetManager::SendPacket(&request);
  m_bPendingSignUp = true;
  // Enables the quit question for as long as this sign-up stands.
  m_bShareOffer = true;
  afterRequest();
}

void WMatchInfo::afterRequest() { CommonLayout::singleton()->showWaiting(kEnteringText, true); }

// The first currency passes by name alone, leaving the amount to signUp. Another fee counts as an
// item, and the bag must hold the full amount of it.
bool WMatchInfo::feeUsable(const TITLEMATCHINFO& match, int option) {
  if (option < 0 || option >= match.m_btFeeCount) {
    return false;
  }
  const char* name = match.m_asFeeName[option];
  return name == firstCurrencyName() || WBag::singleton()->haveItem(name, match.m_anFeeAmount[option]);
}

// --- the room panel ------------------------------------------------------------------------------

void WMatchInfo::showInSceneRoom(bool inRoom) {
  // setVisible reads this as well, to lift the ranking over the panel each time the window opens
  // in the room.
  m_bInSceneRoom = inRoom;
  m_pWMatchRooms->setVisible(!inRoom);
  m_pLvMatchRooms->setVisible(!inRoom);
  m_pImgMatchRoomsTitle->setVisible(!inRoom);
  m_pChkEnterfor->setVisible(!inRoom);
  // showMatchInfo hides the quit box, so this has to run after it for the box to be seen.
  m_pChkQuit->setVisible(inRoom);
  m_pChkQuit->setChecked(m_btState == TITLEMATCHINFO::kStateRunning);
  if (inRoom) {
    WMatchPlayerList::singleton()->showInMatchInfo(true);
    // The ranking lies over this window, so it is raised once it has been switched to its place
    // here.
    WMatchPlayerList::singleton()->raiseInLayer();
    // Registers again with 1, because opening the window registers the controls without the quit
    // box.
    registeControls(1);
  }
}
