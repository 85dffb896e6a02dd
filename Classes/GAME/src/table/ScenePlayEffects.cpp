/*
 * Runs the table around the deal: the start of a hand, the animations, the doubling hint, the
 * results and the clean-up after the settlement. startHand resets the players and marks, then
 * brings up the piao window or my call board after a delay. gameOver and gameOverERMJ book the
 * result in the shared player records, open the settlement and block the network queue;
 * onBalanceVisible clears the table when that window closes. Animations go through StartAnimotion,
 * which picks, places and plays them, and onAnimationEvent hides them at their end.
 */
#include <cstdio>
#include <initializer_list>
#include <string>

#include "AppFrame/config/UIConfig.h"
#include "AppFrame/dialogs/CommonLayout.h"
#include "AppFrame/dialogs/WMsgBox.h"
#include "ClientCore/app/SceneManager.h"
#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/PlayerManager.h"
#include "GAME/messages/ErmjGameResult.h"
#include "GAME/messages/GameResult.h"
#include "GAME/messages/HandMessages.h"
#include "GAME/messages/TwoPlayerMessages.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/TableMarks.h"
#include "GAME/seat/WMJPlayerFace.h"
#include "GAME/seat/WPlayerInfo.h"
#include "GAME/settlement/WBalance.h"
#include "GAME/table/MJCardSprite.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/tablewin/WPiao.h"
#include "GAME/widgets/HintSprite.h"
#include "GAME/widgets/VTimer.h"
#include "Lobby/room/SceneRoom.h"
#include "Platform/actions/CallFunc.h"
#include "Platform/actions/KeyframeAnimation.h"
#include "Platform/actions/Sequence.h"
#include "Platform/actions/VisibilityActions.h"
#include "Platform/audio/AudioEngine.h"
#include "Platform/core/Log.h"
#include "Platform/storage/Value.h"
#include "ShopRewards/bag/WBag.h"
#include "VKControls/base/MultFrameSprite.h"
#include "VKControls/base/VSpriteEngine.h"
#include "VKControls/lists/VLabelBMFont.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"
#include "VKControls/windows/VPopupWnd.h"

namespace {

constexpr float kPoolWinDetailDelay = 0.25F;
constexpr int kDrawnHandDepth = 2000;
constexpr int kHintDepth = 500;
constexpr int kMatchHoldFromMatchId = 100;
constexpr int kMatchGameOverHoldMs = 20000;
constexpr int kGameOverHoldMs = 25000;
constexpr int kPoolWinPictureOfTwo = 99;
constexpr const char* kBankerIcon = "zhuang.png";

GamePlayer* playerById(int id) { return dynamic_cast<GamePlayer*>(PlayerManager::Singleton()->getPlayer(id)); }

GamePlayer* myself() { return dynamic_cast<GamePlayer*>(PlayerManager::Singleton()->Myself()); }

// False for a null player, even when there is no player of my own to compare with.
bool isMe(const GamePlayer* player) { return player != nullptr && player == myself(); }

// Null controls are skipped, so a layout may lack some of them.
void showEach(std::initializer_list<VControl*> controls, bool shown) {
  for (VControl* control : controls) {
    if (control != nullptr) {
      control->setVisible(shown);
    }
  }
}

}  // namespace

// Records the banker's id, which getHuFan compares with mine, and marks the seat on the timer and
// the face. Without a banker the id becomes -1, and the timer and icons stay as they were.
void ScenePlay::markBanker(GamePlayer* banker) {
  if (banker == nullptr) {
    m_nBankerId = -1;
    return;
  }
  m_nBankerId = banker->m_User.m_nChrId;
  if (m_pTimer != nullptr) {
    m_pTimer->setBankerDir(banker->getDir());
  }
  if (WMJPlayerFace* face = seatFace(banker->m_nSeatIndex)) {
    face->addIcon(kBankerIcon);
  }
}

// Brings the table to the state showDeal expects. The old sprites go first, then the players are
// reset, and after that the banker is set, since the opening step below depends on who it is.
void ScenePlay::startHand(int bankerId) {
  GamePlayer* me = myself();
  bool seated = me != nullptr && me->m_User.m_btSeat != 0;
  if (!seated && SceneManager::singleton()->scene() != this) {
    SceneManager::singleton()->changeScene(this);
  }
  setHidden(m_pBalance);
  WBag::singleton()->setVisible(false);
  // The engine ends its sprites here, so the list below just drops its references instead of going
  // through clearTingTiles.
  VSpriteEngine::singleton()->deadAll();
  m_vecTingCards.clear();
  for (int seat = 0; seat < getMaxTableSeat(); ++seat) {
    if (auto* player = dynamic_cast<GamePlayer*>(PlayerManager::Singleton()->seat(seat))) {
      player->gameStart();
    }
  }
  if (me != nullptr) {
    bool watching = me->m_nSeatIndex != 0;
    me->m_bCardsKnown = !watching;
    if (watching) {
      me->m_nCardCount = 0;
    }
  }
  setLastDiscard(nullptr);
  table::marks().previousDiscard = nullptr;
  GamePlayer* banker = playerById(bankerId);
  setCurrentPlayer(banker);
  markBanker(banker);
  setTableState(TABLE_STARTED);
  // A flag left over from the last deal would make showDealStep return at once.
  m_bDealDone = false;
  m_anPiao = {};
  StartAnimotion(kAniStart, {}, 0);
  // Must come before the test of m_bPiao below, so that a two-player table goes straight to the
  // call board.
  if (m_btGameType == table::kGameTwoPlayer) {
    m_bPiao = false;
  }
  if (m_bPiao) {
    runAfter(kOpenDelay, &ScenePlay::showPiao);
  } else if (banker != nullptr && isMe(banker)) {
    runAfter(kOpenDelay, &ScenePlay::showCallBoard);
  }
  // Stops the sounds of the last hand; the start sound is played after this, or it would be cut
  // off too.
  platform::AudioEngine::shared().stopAllEffects();
  NetManager::Singleton()->UnblockProcess(Packets::SCStartGame::kId);
  playEffect("start");
}

// Calls a member once after a delay. The wait is an action of this scene, so stopping the scene's
// actions would also cancel the call.
void ScenePlay::runAfter(float seconds, void (ScenePlay::*member)()) {
  runAction(platform::Sequence::create(
      {platform::DelayTime::create(seconds), platform::CallFunc::create(platform::Callback<void()>(this, member))}));
}

// Maps a kind to its animation and to the movement to play in it. Chow, pung, bu, kong and win
// share one animation and differ by movement, and bu and kong use other numbers on a two-player
// table. Null means nothing to play; the movement is then of no use to the caller.
platform::KeyframeAnimation* ScenePlay::animationOfKind(int kind, int* movement) const {
  bool four = m_btGameType == table::kGameFourSeat;
  bool two = m_btGameType == table::kGameTwoPlayer;
  switch (kind) {
    case kAniChow:
      *movement = 3;
      return m_pAniAct;
    case kAniPung:
      *movement = 0;
      return m_pAniAct;
    case kAniBu:
      *movement = four ? 2 : 4;
      return four || two ? m_pAniAct : nullptr;
    case kAniKong:
      *movement = four ? 4 : 6;
      return four || two ? m_pAniAct : nullptr;
    case kAniWin:
      *movement = 1;
      return m_pAniAct;
    case kAniDiscarderOfWin:
      *movement = 0;
      return m_pAniHu;
    case kAniStart:
      *movement = 0;
      return m_pAniDuiju;
    case kAniPoolWin:
      *movement = 0;
      return m_pAniTesupaixin;
    case kAniPassWin:
      *movement = 1;
      return m_pAniHu;
    default:
      return nullptr;
  }
}

// The index counts only for kAniDouble, where it is the movement itself and -1 means no animation.
// For the other kinds the movement comes from animationOfKind.
void ScenePlay::StartAnimotion(int kind, platform::Point at, int index) {
  if (kind == kAniWin || kind == kAniPassWin) {
    hideDoubleHint();
  }
  int movement = 0;
  platform::KeyframeAnimation* animation = nullptr;
  if (kind == kAniDouble) {
    if (index == -1) {
      return;
    }
    animation = m_pAniDouble;
    movement = index;
  } else {
    animation = animationOfKind(kind, &movement);
  }
  if (animation == nullptr) {
    return;
  }
  platform::Point place = m_animationPlaces[animation];
  // For these two kinds a non-zero point is the position itself; for the rest it is an offset from
  // the layout place. With a place of (480, 320) and a point of (0, -100), a pung plays at (480,
  // 220). A zero point leaves any kind at its place.
  bool placedAtPoint = kind == kAniStart || kind == kAniPoolWin;
  animation->setPosition(placedAtPoint && (at.x != 0 || at.y != 0) ? at
                                                                   : platform::Point{place.x + at.x, place.y + at.y});
  animation->setVisible(true);
  animation->play(movement);
  if (kind == kAniPoolWin) {
    showPoolWinDetails();
  }
}

// Fills in the amount and the picture but keeps both hidden for a quarter of a second, so they
// appear when the animation is already under way.
void ScenePlay::showPoolWinDetails() {
  if (m_pLbMoneyNum != nullptr) {
    m_pLbMoneyNum->setCaption(std::to_string(m_nPoolWinAmount));
    m_pLbMoneyNum->setVisible(false);
    m_pLbMoneyNum->runAction(
        platform::Sequence::create({platform::DelayTime::create(kPoolWinDetailDelay), platform::Show::create()}));
  }
  if (m_pImgPaixin != nullptr) {
    // Kind 2 has a second picture: with m_bLastWinKind set it loads 99.png, otherwise 2.png. Other
    // kinds use their own number.
    int picture = m_nPoolWinKind == 2 && m_bLastWinKind ? kPoolWinPictureOfTwo : m_nPoolWinKind;
    char file[96];
    std::snprintf(file, sizeof file, "pic/iphone/game/MJAnimation/imgPaixin/%d.png", picture);
    m_pImgPaixin->loadImage(file);
    m_pImgPaixin->setVisible(false);
    m_pImgPaixin->runAction(
        platform::Sequence::create({platform::DelayTime::create(kPoolWinDetailDelay), platform::Show::create()}));
  }
}

void ScenePlay::onAnimationEvent(platform::KeyframeAnimation* animation, platform::KeyframeEventKind kind,
                                 const std::string&, const std::string&) {
  // The end of a loop counts as finished, so a looping movement is hidden after its first round.
  bool finished = kind == platform::KeyframeEventKind::Complete || kind == platform::KeyframeEventKind::LoopComplete;
  if (finished && animation != nullptr) {
    animation->setVisible(false);
  }
}

void ScenePlay::hideDoubleHint() { setHidden(m_pDoubleHint); }

// Shows one of two faces of the hint, depending on whether the notice asks me. If the asked player
// is not found, it is treated as a question to someone else and the losing side is shown.
void ScenePlay::showDoubleHint(const ERMJNOTICESLT& notice) {
  if (m_pDoubleHint == nullptr) {
    return;
  }
  GamePlayer* asked = playerById(notice.m_nSltChrId);
  if (asked != nullptr) {
    asked->setTotalFan(notice.m_nTatalTimes);
  }
  m_pDoubleHint->setVisible(true);
  bool mine = isMe(asked);
  // The win part is everything that asks me: its words, its figure and both
  // buttons. A hint about the other player shows only what I stand to lose,
  // so no button of an earlier question stays there to be pressed.
  showEach({m_pDoubleWin, m_pBtnHuInDoubleHint, m_pBtnDoubleInDoubleHint, m_pLbDoubleWinGold, m_pLbDoubleHint}, mine);
  showEach({m_pDoubleLost, m_pLbDoubleLostGold}, !mine);
  if (!mine) {
    if (m_pLbDoubleLostGold != nullptr) {
      m_pLbDoubleLostGold->setIntCaption(notice.m_nLostScore);
    }
    return;
  }
  int winShown = notice.m_nWinScore;
  // Each of these texts must keep exactly one %d, because they all go through the same snprintf
  // call with the fan total as its single argument.
  const char* format = "合计%d番";
  switch (notice.m_bCanDouble) {
    case ERMJNOTICESLT::kMayDouble:
      format = "合计%d番，你要加倍吗？";
      break;
    case ERMJNOTICESLT::kLimitReached:
      format = "合计%d番，加倍次数已达上限，无法再加倍";
      break;
    case ERMJNOTICESLT::kOpponentCannotWin:
      format = "合计%d番，对方死听，无法再次加倍";
      break;
    case ERMJNOTICESLT::kWinExceedsGold:
      format = "合计%d番，所赢手气超过自身手气，无法加倍";
      winShown = myself() != nullptr ? myself()->m_User.m_nGold : 0;
      break;
    case ERMJNOTICESLT::kOpponentClearedOut:
      format = "合计%d番，对手将被清光无法加倍";
      winShown = opponentGold();
      break;
    default:
      break;
  }
  if (m_pLbDoubleWinGold != nullptr) {
    m_pLbDoubleWinGold->setIntCaption(winShown);
  }
  if (m_pBtnDoubleInDoubleHint != nullptr) {
    // The button stays visible but can be pressed in just this one case; the text tells why in the
    // others.
    m_pBtnDoubleInDoubleHint->setEnabled(notice.m_bCanDouble == ERMJNOTICESLT::kMayDouble);
  }
  char text[160];
  std::snprintf(text, sizeof text, format, notice.m_nTatalTimes);
  if (m_pLbDoubleHint != nullptr) {
    m_pLbDoubleHint->setCaption(text);
  }
}

// Takes the first seated player who is not me, so the answer is definite only with two at the
// table. Returns 0 if nobody else is seated.
int ScenePlay::opponentGold() const {
  for (int seat = 0; seat < getMaxTableSeat(); ++seat) {
    Player* player = PlayerManager::Singleton()->seat(seat);
    if (player != nullptr && player != PlayerManager::Singleton()->Myself()) {
      return player->m_User.m_nGold;
    }
  }
  return 0;
}

// The old hint is taken away on each call, also when a new one follows, so repeated calls never
// stack two hints.
void ScenePlay::showOutcardHint(bool show) {
  if (m_pOutcardHint) {
    m_pOutcardHint->removeFromParent();
    m_pOutcardHint->dead();
    m_pOutcardHint = nullptr;
  }
  if (!show || m_pBackWindow == nullptr) {
    return;
  }
  m_pOutcardHint = platform::Ref<HintSprite>(HintSprite::create());
  if (!m_pOutcardHint) {
    return;
  }
  platform::Dictionary* layout = UIConfig::sharedDict();
  // A missing layout is passed on as null instead of being dereferenced here.
  m_pOutcardHint->readFromPlist(layout != nullptr ? layout->dictionary(m_sSectionName) : nullptr, "outcardHint");
  m_pBackWindow->addChild(m_pOutcardHint.get(), kHintDepth);
}

// The section names the layout that holds the animation, which differs between the two result
// handlers. The sound plays even if there is no layout or window for the picture.
void ScenePlay::playDrawnHand(const char* section) {
  platform::Dictionary* layout = UIConfig::sharedDict();
  platform::Dictionary* dict = layout != nullptr ? layout->dictionary(section) : nullptr;
  MultFrameSprite* sprite = MultFrameSprite::create();
  if (sprite != nullptr && dict != nullptr && m_pBackWindow != nullptr) {
    sprite->readFromPlist(dict, "aniLiuju");
    m_pBackWindow->addChild(sprite, kDrawnHandDepth);
    sprite->play(0);
  }
  playEffect("liuju");
}

bool ScenePlay::matchShowsPoints() {
  const SceneRoom* room = SceneRoom::singleton();
  return room->isMatchRunning() && (room->m_btMatchFlag & SceneRoom::kMatchFlagPoints) != 0;
}

// Books a four-seat result. Gold and the level figures arrive as new totals and replace the old
// ones, while the win and loss counters go up by one. Records whose player is not found are
// skipped.
void ScenePlay::countResults(GAMERESULT& result) {
  int seats = getMaxTableSeat();
  for (int index = 0; index < seats && index < static_cast<int>(GAMERESULT::kSeats); ++index) {
    const GAMERESULT::Seat& record = result.m_aSeats[index];
    GamePlayer* player = playerById(record.m_nChrId);
    if (player == nullptr) {
      continue;
    }
    CLIENTUSER& user = player->m_User;
    user.m_anStats[record.m_nFan > 0 ? 3 : 4] += 1;
    user.m_anStats[1] = record.m_nExp;
    user.m_anStats[2] = record.m_nNextExp;
    user.m_anStats[0] = record.m_nLevel;
    // A match table that shows points counts the currency as match points.
    if (matchShowsPoints()) {
      player->m_nMatchScore = record.m_nGold;
    } else {
      user.m_nGold = record.m_nGold;
    }
    // A fan of 0 is neither won nor lost for the ear, so no sound is played.
    if (isMe(player) && record.m_nFan != 0) {
      playEffect(record.m_nFan > 0 ? "win" : "lost");
    }
  }
}

// A rate of 0 stands for a drawn hand: no seat is settled, and the players get a mark in the drawn
// counter instead. Results are booked before endOfHand refreshes the gold display, which would
// otherwise show the old amounts.
void ScenePlay::gameOver(GAMERESULT& result) {
  if (m_pHaidiBox != nullptr && m_pHaidiBox->isVisible()) {
    setHidden(m_pHaidiBox);
  }
  showTingCardSprits(false);
  // A hand won on my own draw ends my turn without a discard.
  showOutcardHint(false);
  if (result.m_nRate != 0) {
    countResults(result);
  } else {
    for (const auto& player : PlayerManager::Singleton()->players()) {
      player->m_User.m_anStats[5] += 1;
    }
    // Both arrays are indexed by the size of the first, so they must keep the same length.
    for (std::size_t seat = 0; seat < m_pImgShowPiao.size(); ++seat) {
      setHidden(m_pImgShowPiao[seat]);
      setHidden(m_pLbShowPiao[seat]);
    }
    playDrawnHand("game");
  }
  if (m_pBalance != nullptr) {
    m_pBalance->showBalance(result);
  }
  bool matchTable = SceneRoom::singleton()->m_wMatchID >= kMatchHoldFromMatchId;
  // Holds the queue while the settlement is on screen: 20 seconds from match id 100 upwards, 25
  // seconds below that.
  NetManager::Singleton()->BlockProcess(matchTable ? kMatchGameOverHoldMs : kGameOverHoldMs);
  endOfHand();
}

void ScenePlay::endOfHand() {
  CommonLayout::singleton()->updateGoldShow();
  setTableState(TABLE_IDLE);
  setHidden(m_pPlayerInfo);
  if (m_bOrdListOpen) {
    slideOrderListOut();
  }
}

// Two-player counterpart of gameOver. The result names a winner and a loser with separate amounts
// instead of a record for each seat.
void ScenePlay::gameOverERMJ(ERMJGAMERESULT& result) {
  showTingCardSprits(false);
  hideDoubleHint();
  showOutcardHint(false);
  if (result.m_btResult == ERMJGAMERESULT::kDrawn) {
    for (const auto& player : PlayerManager::Singleton()->players()) {
      player->m_User.m_anStats[5] += 1;
    }
    playDrawnHand("gameERMJ");
  } else if (result.m_btResult == ERMJGAMERESULT::kWon) {
    settleTwoPlayer(playerById(result.m_nWinChrId), result.m_nWinScore, true);
    settleTwoPlayer(playerById(result.m_nLostChrId), result.m_nLostScore, false);
  }
  CommonLayout::singleton()->updateGoldShow();
  setTableState(TABLE_IDLE);
  setHidden(m_pPlayerInfo);
  if (m_pBalance != nullptr) {
    m_pBalance->showBalance(result);
  }
  // A result with nothing to show opens no window that could end a hold;
  // the settlement has already let the queue go on.
  if (result.m_btResult != ERMJGAMERESULT::kDrawn && result.m_btResult != ERMJGAMERESULT::kWon) {
    return;
  }
  // The same hold as the four-seat game, ended by the settlement's buttons.
  bool matchTable = SceneRoom::singleton()->m_wMatchID >= kMatchHoldFromMatchId;
  NetManager::Singleton()->BlockProcess(matchTable ? kMatchGameOverHoldMs : kGameOverHoldMs);
}

// The amount is a change here, not a new total as in countResults. It is passed as a positive
// number for both sides: a loss of 300 turns 1000 gold into 700.
void ScenePlay::settleTwoPlayer(GamePlayer* player, int amount, bool won) {
  if (player == nullptr) {
    return;
  }
  player->m_User.m_anStats[won ? 3 : 4] += 1;
  player->m_User.m_nGold += won ? amount : -amount;
  if (isMe(player)) {
    playEffect(won ? "win" : "lost");
  }
}

// Acts on closing only; the table keeps its tiles and icons while the settlement is open.
void ScenePlay::onBalanceVisible(VControl*, bool visible) {
  if (visible) {
    return;
  }
  VSpriteEngine::singleton()->deadAll();
  m_vecTingCards.clear();
  for (std::size_t seat = 0; seat < m_pImgShowPiao.size(); ++seat) {
    setHidden(m_pImgShowPiao[seat]);
    setHidden(m_pLbShowPiao[seat]);
  }
  for (WMJPlayerFace* face : m_pPlayerFace) {
    if (face != nullptr) {
      // Takes off the banker icon that markBanker added, so that the next hand can mark another
      // seat.
      face->clearIcon();
    }
  }
  platform::Log::write("结算面板关闭");
}

// An empty text hides the picture and label of that direction; any other text shows both. A
// direction outside the table is ignored, which protects the array access below.
void ScenePlay::showSeatPiao(int direction, const std::string& text) {
  if (direction < 0 || direction >= kMaxSeats) {
    return;
  }
  auto index = static_cast<std::size_t>(direction);
  bool shown = !text.empty();
  if (m_pImgShowPiao[index] != nullptr) {
    m_pImgShowPiao[index]->setVisible(shown);
  }
  if (m_pLbShowPiao[index] != nullptr) {
    m_pLbShowPiao[index]->setCaption(text);
    m_pLbShowPiao[index]->setVisible(shown);
  }
}
