/*
 * Runs the mahjong table screen for both the four-seat and the two-player game. openScene() loads
 * the layout section for the current type, clears what the last game left, and then fills in the
 * table line, the room kind, the ready button and the faces. From then on visit() works through a
 * fixed list of steps per frame, and setTableState() switches widgets between idle and playing.
 * Widgets may be absent from a layout, so their pointers are tested before use. The last discard
 * and the dragged tile are kept in the shared TableMarks, not in the scene.
 */
#include "GAME/table/ScenePlay.h"

#include <array>
#include <cstdio>
#include <ctime>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/PlayerManager.h"
#include "GAME/messages/FourSeatMessages.h"
#include "GAME/messages/TableRequests.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/TableMarks.h"
#include "GAME/seat/WMJPlayerFace.h"
#include "GAME/seat/WPlayerInfo.h"
#include "GAME/settlement/WBalance.h"
#include "GAME/table/MJCardSprite.h"
#include "GAME/tablewin/WHandselPool.h"
#include "GAME/tablewin/WPiao.h"
#include "GAME/tablewin/WTableControlPanel.h"
#include "GAME/widgets/HintSprite.h"
#include "GAME/widgets/VTimer.h"
#include "GAME/widgets/WCPGBar.h"
#include "Lobby/casino/WMiniTiger.h"
#include "Lobby/match/WMatchPlayerList.h"
#include "Lobby/room/SceneRoom.h"
#include "Platform/audio/AudioEngine.h"
#include "Platform/core/Clock.h"
#include "Platform/core/Log.h"
#include "Platform/storage/UserDefault.h"
#include "ShopRewards/payment/TableQuickPay.h"
#include "VKControls/base/VSpriteEngine.h"
#include "VKControls/layer/VUIManager.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/windows/VPopupWnd.h"

namespace {

// The clock shows only hours and minutes, so a check every 20 seconds keeps it less than half a
// minute behind.
constexpr int kClockRefreshMs = 20000;
constexpr int kCallBoardSeconds = 5;
// Ids from 100 up count as match rooms here, so 99 is still an ordinary one; applyRoomKind() draws
// its line at the same place.
constexpr int kMatchRoomFrom = 100;
constexpr const char* kFourSeatSection = "game";
constexpr const char* kTwoPlayerSection = "gameERMJ";
constexpr const char* kMatchSection = "gameMatch";

std::int32_t nowMs() { return static_cast<std::int32_t>(platform::Clock::current().monotonicMs()); }

bool inMatchRoom() { return SceneRoom::singleton()->m_wMatchID >= kMatchRoomFrom; }

// The room's name as the table line shows it; the room list keeps it.
const char* roomName() { return SceneRoom::singleton()->m_sRoomName.c_str(); }

int roomRate() { return SceneRoom::singleton()->m_nRate; }

// Null when there is no own player or when it is not a GamePlayer, so callers must test the
// result.
GamePlayer* myself() { return dynamic_cast<GamePlayer*>(PlayerManager::Singleton()->Myself()); }

}  // namespace

ScenePlay* ScenePlay::create() {
  auto* made = new ScenePlay();
  if (!made->init()) {
    // Gives up the reference held since new. The caller stores the null it gets and tries again at
    // the next request.
    made->release();
    return nullptr;
  }
  // Kept for the life of the process.
  return made;
}

// The unchecked cast holds because the scene slots are filled only with what ScenePlay::create()
// made. Null until a table has been asked for through SceneGame; nothing is created here.
ScenePlay* ScenePlay::singleton() { return static_cast<ScenePlay*>(SceneGame::sceneOfType(table::kGameFourSeat)); }

ScenePlay::ScenePlay() {
  m_sSectionName = kFourSeatSection;
  setName(kFourSeatSection);
}

ScenePlay::~ScenePlay() = default;

void ScenePlay::finalize() { GameScene::finalize(); }

int ScenePlay::getMaxTableSeat() const { return m_btGameType == table::kGameTwoPlayer ? 2 : kMaxSeats; }

// Follows the room's running flag as applyRoomKind() last saw it, whereas inMatchRoom() goes by
// the room id; the two can differ.
bool ScenePlay::isMatch() { return m_bMatch; }

void ScenePlay::onbtnRecordCardClick(VControl*, platform::Point) {}

void ScenePlay::playGameGiftAni(Packets::SCSendGift*) {}

// The empty override keeps the base class's warning out of the log.
void ScenePlay::showMatchInfo() {}

void ScenePlay::showRuleInfo() {}

void ScenePlay::autoOutCardState(unsigned char state) {
  if (m_pBtnAutoOutCard != nullptr) {
    // The tag holds the state, and setTableState() overwrites it with 1 or 0 at each change of
    // table state.
    m_pBtnAutoOutCard->setTag(state);
  }
}

void ScenePlay::btnClickCallback(platform::Node* node, void* data) { SceneGame::btnClickCallback(node, data); }

void ScenePlay::onBtnReady(VControl* sender, platform::Point at) { SceneGame::onBtnReady(sender, at); }

// The two-player table has its own layout. A four-seat table keeps the one
// the room gave it: the ordinary table or the match table.
const char* ScenePlay::tableSection() const {
  // The type is tested first, so a leftover section name cannot give a two-player table the wrong
  // layout. Back at four seats, "gameERMJ" is not the match section and yields "game"; "gameMatch"
  // is kept if the room has set it.
  if (m_btGameType == table::kGameTwoPlayer) {
    return kTwoPlayerSection;
  }
  return m_sSectionName == kMatchSection ? kMatchSection : kFourSeatSection;
}

void ScenePlay::openScene() {
  GameScene::openScene();
  // Worked out before m_sSectionName is overwritten, because tableSection() reads the old name to
  // recognise the match table.
  const char* section = tableSection();
  m_sSectionName = section;
  setName(section);
  load(section);
  hideTransientWindows();
  showTableInfo();
  applyRoomKind();
  GamePlayer* me = myself();
  // In this field 0 means no seat, unlike m_nSeatIndex, where 0 is already a seat. The null test
  // comes first, so the next line may use me whenever seated is true.
  bool seated = me != nullptr && me->m_User.m_btSeat != 0;
  showReadyBtn(seated && !me->m_bInGame && !me->m_bReady);
  // Has to follow showTableInfo(), which makes the table line visible: the idle state hides it
  // again, unless a settlement that is still open keeps it on screen.
  setTableState(TABLE_IDLE);
  showSeatFaces();
  startMusic();
  if (m_pHaidiBox != nullptr) {
    m_pHaidiBox->setVisible(false);
  }
  setbtnEmotionEnable(true);
  updateTime();
  setLastDiscard(nullptr);
  // setLastDiscard() leaves the previous discard alone, so that mark needs clearing separately.
  table::marks().previousDiscard = nullptr;
  showOutcardHint(false);
  if (UIConfig::functionPrompt) {
    CommonLayout::singleton()->showPrompt(4, false, -1);
  }
  // Replaces the fixed count written by showTableInfo() with the full wall of this game, so it
  // must come later.
  showRemainCards(m_btGameType == table::kGameTwoPlayer ? kWallTwoPlayer : kWallFourSeat);
  WMatchPlayerList::singleton()->showInMatchInfo(false);
  if (m_pMiniTiger != nullptr && m_pMiniTiger->isVisible()) {
    m_pMiniTiger->closeAction();
  }
  scheduleQuickPayCheck(this);
  // Comes after the layout is loaded, so that a button the layout shows is hidden again when the
  // settings forbid it.
  updateForAuditing();
  UIConfig::nLastGameType = m_btGameType;
  platform::UserDefault::shared().setIntegerForKey("nLastGameType", m_btGameType);
  platform::UserDefault::shared().flush();
  if (VControl::AllowNavigate) {
    // The D-pad has no quick-pay offers; the control panel opens from the
    // menu key.
    setHidden(m_pBtnNewQuickPay);
    setHidden(m_pCtrlPanel);
  }
  useNavigateLayout();
}

void ScenePlay::hideTransientWindows() {
  if (m_pTimer != nullptr) {
    m_pTimer->hide();
  }
  VSpriteEngine::singleton()->deadAll();
  m_vecTingCards.clear();
  setHidden(m_pCPGBar);
  setHidden(m_pPiao);
  hideDoubleHint();
  // The settlement stays open when the table reopens from itself.
  if (SceneManager::singleton()->previousScene() != this) {
    setHidden(m_pBalance);
  }
  setHidden(m_pBtnTing);
  setHidden(m_pPlayerInfo);
}

// Accepts null, so callers can pass widgets that the current layout may lack.
void ScenePlay::setHidden(VControl* control) {
  if (control != nullptr) {
    control->setVisible(false);
  }
}

void ScenePlay::applyRoomKind() {
  SceneRoom* room = SceneRoom::singleton();
  bool running = room->isMatchRunning();
  m_bMatch = running;
  // A running match shows the pool only for ids up to 99: id 50 gives 1, id 120 gives 0. Without a
  // running match the start value is 1, and a negative room index then turns it to 0.
  int poolState = running ? (room->m_wMatchID <= 99 ? 1 : 0) : 1;
  if (room->m_nRoomIndex < 0 && !running) {
    poolState = 0;
  }
  if (m_pHandselPool != nullptr) {
    m_pHandselPool->setHandselPoolState(poolState != 0);
  }
  if (m_pBtnOrdList != nullptr) {
    m_pBtnOrdList->setVisible(running);
  }
}

void ScenePlay::showSeatFaces() {
  // Goes through all four faces even at a two-player table. Seats 2 and 3 then get a null player
  // and are hidden, which clears faces left by a four-seat game in this same scene object.
  for (int seat = 0; seat < kMaxSeats; ++seat) {
    WMJPlayerFace* face = seatFace(seat);
    if (face == nullptr) {
      continue;
    }
    Player* player = seat < getMaxTableSeat() ? PlayerManager::Singleton()->seat(seat) : nullptr;
    face->setPlayer(player);
    face->setVisible(player != nullptr);
    face->setMatchOrd(0);
    setHidden(m_pImgShowPiao[static_cast<std::size_t>(seat)]);
    setHidden(m_pLbShowPiao[static_cast<std::size_t>(seat)]);
  }
}

void ScenePlay::startMusic() {
  if (m_sBgm.empty()) {
    return;
  }
  // Started even when music is switched off and then paused at once, so that a later resume has a
  // track to continue.
  platform::AudioEngine::shared().playBackgroundMusic(m_sBgm, true);
  if (!UIConfig::playBgm) {
    platform::AudioEngine::shared().pauseBackgroundMusic();
  }
}

void ScenePlay::closeScene() {
  GameScene::closeScene();
  WMiniTiger::finishWhenUnseen(m_pMiniTiger);
  closeQuickPay();
  setHidden(m_pBalance);
  // When the table is reopened from itself the target is this scene, and the music plays on
  // without a break.
  if (SceneManager::singleton()->targetScene() != this) {
    platform::AudioEngine::shared().stopBackgroundMusic();
  }
}

void ScenePlay::pauseSound() { SceneGame::pauseSound(); }

void ScenePlay::resumeSound() { SceneGame::resumeSound(); }

void ScenePlay::useNavigateLayout() {
  if (VControl::AllowNavigate) {
    platform::Log::write("SceneHall::useNavigateLayout");
    GameScene::useNavigateLayout();
  }
}

// Each step of the frame runs under its own guard: a step that fails is
// logged with its number and the rest of that frame is skipped, so the next
// frame starts clean.
void ScenePlay::visit() {
  using Step = void (ScenePlay::*)();
  // The order matters: timed sprites are updated before anything is drawn, drawn after the
  // controls so that they lie on top, and reaped last. The position in this list is also the
  // number in the error log, so 3 means visitControls; inserting a step shifts the later codes.
  static constexpr std::array<Step, 6> kSteps = {
      &ScenePlay::refreshClockWhenDue, &ScenePlay::updateTimedSprites, &ScenePlay::showDealStep,
      &ScenePlay::visitControls,       &ScenePlay::drawTimedSprites,   &ScenePlay::reapTimedSprites,
  };
  for (std::size_t code = 0; code < kSteps.size(); ++code) {
    try {
      (this->*kSteps[code])();
    } catch (...) {
      platform::Log::write("ScenePlay::visit error,check code:%d", static_cast<int>(code));
      return;
    }
  }
}

void ScenePlay::refreshClockWhenDue() {
  // Counts from the last updateTime(), whoever called it, so opening the scene starts a new
  // 20-second period.
  if (nowMs() - m_nClockTime >= kClockRefreshMs) {
    updateTime();
  }
}

void ScenePlay::updateTimedSprites() { VSpriteEngine::singleton()->update(); }

void ScenePlay::visitControls() {
  // Done before the controls are drawn, so that its effect shows in the same frame.
  keepFocusVisible();
  GameScene::visit();
}

void ScenePlay::drawTimedSprites() { VSpriteEngine::singleton()->visit(); }

void ScenePlay::reapTimedSprites() { VSpriteEngine::singleton()->dead(); }

void ScenePlay::setTableState(TABLESTATE state) {
  m_eTableState = state;
  // Both states count as playing; in any other state the auto-discard button is disabled and its
  // tag goes back to 0.
  bool playing = state == TABLE_STARTED || state == TABLE_PLAYING;
  if (m_pBtnAutoOutCard != nullptr) {
    m_pBtnAutoOutCard->setEnabled(playing);
    m_pBtnAutoOutCard->setTag(playing ? 1 : 0);
  }
  // An open settlement keeps the table from counting as idle: the table line then stays visible
  // and m_pMJTable hidden. Visibility is read at this moment only, so closing the settlement later
  // changes nothing until the state is set again.
  bool idle = state == TABLE_IDLE && (m_pBalance == nullptr || !m_pBalance->isVisible());
  if (m_pTableID != nullptr) {
    m_pTableID->setVisible(!idle);
  }
  if (m_pMJTable != nullptr) {
    m_pMJTable->setVisible(idle);
  }
  if (m_pCtrlPanel != nullptr) {
    m_pCtrlPanel->onGameStateChanged(state);
  }
}

void ScenePlay::setTableLine(const std::string& line) {
  // Kept even when the label is missing, so m_sTableLine holds the latest text either way.
  m_sTableLine = line;
  if (m_pTableID != nullptr) {
    m_pTableID->setCaption(line);
  }
}

void ScenePlay::showTableInfo() {
  // Match rooms have a line of their own with the round number, and the rest of this method must
  // not overwrite it.
  if (inMatchRoom()) {
    showMatchTableInfo();
    return;
  }
  if (m_pTableName != nullptr) {
    m_pTableName->setCaption(" ");
  }
  if (m_pRate != nullptr) {
    m_pRate->setCaption(" ");
  }
  char line[256];
  // Table ids count from 0 and are shown from 1 with three digits: id 4 appears as 005. snprintf
  // cuts a longer text to 255 bytes, so a long room name cannot run past the buffer.
  std::snprintf(line, sizeof line, "剩牌: 55 %s 第 %.3d 桌 倍率 %d ", roomName(), m_wTableId + 1, roomRate());
  setTableLine(line);
  if (m_pTableID != nullptr) {
    m_pTableID->setVisible(true);
  }
  setHidden(m_pMatchHint);
}

void ScenePlay::showMatchTableInfo() {
  // Tested again because this can be called directly, not only from showTableInfo(); an ordinary
  // room keeps its line unchanged.
  if (!inMatchRoom()) {
    return;
  }
  if (m_pTableName != nullptr) {
    m_pTableName->setCaption(" ");
  }
  if (m_pRate != nullptr) {
    m_pRate->setCaption(" ");
  }
  char line[256];
  std::snprintf(line, sizeof line, "剩牌: 55 %s 倍率 %d 第 %.3d 桌 第 %d 局 ", roomName(), roomRate(), m_wTableId + 1,
                matchGameNumber());
  setTableLine(line);
  if (m_pTableID != nullptr) {
    m_pTableID->setVisible(true);
  }
  if (m_pMatchHint != nullptr) {
    // The match's name and its rule text, as the room keeps them.
    SceneRoom* room = SceneRoom::singleton();
    m_pMatchHint->setCaption(room->m_sMatchName + " " + room->m_sMatchRule);
    m_pMatchHint->setVisible(true);
  }
}

// The round my table plays, as the match's table message gave it.
int ScenePlay::matchGameNumber() const { return SceneRoom::singleton()->m_btRound; }

// Rebuilds the whole line for each new count, since the count is part of its text. With 83 tiles
// left, table id 4 and rate 2, an ordinary room shows 83, its name, 005 and 2; a match room puts
// the rate before the table and adds the round.
void ScenePlay::showRemainCards(int count) {
  m_nRemainCards = count;
  char line[256];
  if (inMatchRoom()) {
    std::snprintf(line, sizeof line, "剩牌: %d张 %s 倍率 %d 第 %.3d 桌 第 %d 局 ", count, roomName(), roomRate(),
                  m_wTableId + 1, matchGameNumber());
  } else {
    std::snprintf(line, sizeof line, "剩牌: %d张 %s 第 %.3d 桌 倍率 %d ", count, roomName(), m_wTableId + 1,
                  roomRate());
  }
  setTableLine(line);
}

void ScenePlay::updateTime() {
  std::tm local = platform::Clock::current().localTime();
  char text[16];
  // Pads both parts to two digits, so five past nine reads 09:05.
  std::snprintf(text, sizeof text, "%.2d:%.2d", local.tm_hour, local.tm_min);
  if (m_pTime != nullptr) {
    m_pTime->setCaption(text);
  }
  // Stamped even without a clock label; otherwise refreshClockWhenDue() would find the time due
  // again in each frame.
  m_nClockTime = nowMs();
}

void ScenePlay::showCallBoard() {
  if (m_pCallBoard != nullptr) {
    m_pCallBoard->showModal();
  }
  GamePlayer* me = myself();
  if (me != nullptr) {
    me->showTimer(kCallBoardSeconds);
  }
  Packets::CSCallPoint request;
  NetManager::SendPacket(&request);
  setHidden(m_pCallBoard);
}

void ScenePlay::showPiao() {
  if (m_pPiao != nullptr) {
    m_pPiao->showModal();
  }
}

void ScenePlay::askHaidi() {
  // The box is made at the first question and reused afterwards. If it cannot be made, the
  // question is not asked and no answer is sent from here.
  if (m_pHaidiBox == nullptr) {
    m_pHaidiBox = WMsgBox::create();
    if (m_pHaidiBox == nullptr) {
      return;
    }
    // A pop-up is drawn by the control layer that lists it, and showing it
    // lists it there; as a child of the back window as well it would be
    // drawn twice.
    m_pHaidiBox->setTag(kHaidiBoxTag);
    controlLayer()->addControl(m_pHaidiBox);
  }
  // Returns no answer itself; the choice comes back through onHaidiResult().
  m_pHaidiBox->showMsg("是否要海底？", true, true, this, &ScenePlay::onHaidiResult);
}

void ScenePlay::onHaidiResult(VControl*) {
  // Only the OK result counts as yes. Any other result, or a missing box, is sent as 0, so a reply
  // goes out in each case.
  bool yes = m_pHaidiBox != nullptr && m_pHaidiBox->getModalResult() == WMsgBox::kResultOk;
  Packets::CSRetHaidi answer;
  answer.m_btTake = yes ? 1 : 0;
  NetManager::SendPacket(&answer);
  setHidden(m_pHaidiBox);
}

void ScenePlay::updateForAuditing() {
  // Either setting is enough to hide the button. It is not shown again here when both are off; its
  // visibility is then left as it was.
  if (m_pBtnMiniTiger != nullptr && (UIConfig::auditing || UIConfig::closeTheCasino)) {
    m_pBtnMiniTiger->setVisible(false);
  }
}

CardSprite* ScenePlay::lastDiscard() const { return table::marks().lastDiscard.get(); }

// Only a discard moves the last discard to the previous one (the seat does
// that itself); naming the last discard leaves the previous one alone.
void ScenePlay::setLastDiscard(CardSprite* sprite) { table::marks().lastDiscard = sprite; }

CardSprite* ScenePlay::previousDiscard() const { return table::marks().previousDiscard.get(); }

// The tile value and the discard's sprite are separate marks: setting one does not update the
// other, so a caller that changes the discard has to set both.
unsigned char ScenePlay::lastDiscardedTile() const { return table::marks().lastTile; }

void ScenePlay::setLastDiscardedTile(unsigned char tile) { table::marks().lastTile = tile; }

CardSprite* ScenePlay::draggedTile() const { return table::marks().dragCopy.get(); }

void ScenePlay::setDraggedTile(CardSprite* sprite) { table::marks().dragCopy = sprite; }

void ScenePlay::showTurnTimer(GamePlayer* player, int seconds) {
  if (player == nullptr || m_pTimer == nullptr) {
    return;
  }
  // The direction is set before the timer appears, so that it does not show up pointing at the
  // previous player.
  m_pTimer->setDir(player->getDir());
  m_pTimer->show(seconds);
}

void ScenePlay::enablePanelWhenSeated() {
  GamePlayer* me = myself();
  if (m_pCtrlPanel != nullptr) {
    // Here the seat index counts from 0, and a negative one means not seated.
    m_pCtrlPanel->setEnabled(me != nullptr && me->m_nSeatIndex >= 0);
  }
}

void ScenePlay::readHandselPoolLayout() {
  platform::Dictionary* layout = UIConfig::sharedDict();
  // Reads the "game" section whatever table is open, so the two-player and match tables take the
  // pool's layout from there too. Without the dictionary or the section the pool keeps its present
  // layout.
  platform::Dictionary* section = layout != nullptr ? layout->dictionary("game") : nullptr;
  if (m_pHandselPool != nullptr && section != nullptr) {
    m_pHandselPool->readFromPlist(section, "WHandselPool");
  }
}
