/*
 * Plays the deal of a hand as a timed sequence and shows which tiles my hand is waiting for.
 * showDeal arms a step counter and blocks the network queue; repeated calls to showDealStep then
 * hand out the tiles, rebuild the known hands as unknown ones, and end in finishDeal, which sorts
 * them and unblocks the queue. The step number, the time of the last step and the done flag carry
 * the deal from call to call. For the waits, showTingCardSprits checks a copy of my hand and
 * passes the result to refillTingPanel, which labels each tile through getMJCount and getHuFan.
 */
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "ClientCore/net/NetManager.h"
#include "ClientCore/players/PlayerManager.h"
#include "GAME/messages/HandMessages.h"
#include "GAME/rules/CardChecker.h"
#include "GAME/rules/CardSort.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/TableMarks.h"
#include "GAME/table/MJCardSprite.h"
#include "GAME/table/ScenePlay.h"
#include "GAME/tablewin/WPiao.h"
#include "GAME/widgets/WCPGBar.h"
#include "Platform/actions/CallFunc.h"
#include "Platform/actions/ColorActions.h"
#include "Platform/actions/PositionActions.h"
#include "Platform/actions/Sequence.h"
#include "Platform/core/Clock.h"
#include "Platform/core/Log.h"
#include "VKControls/lists/VLabelBMFont.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/windows/VWindow.h"

namespace {

// The wait must exceed this value, so a step runs 100 ms or more after the one before it.
constexpr int kDealStepMs = 99;
constexpr int kLastDealStepMs = 299;
// Has to stay above kDealStepMs, or the first step would wait like the others.
constexpr int kFirstStepBackdateMs = 100;
// Three rounds over four seats, giving each occupied seat 12 tiles before the last round of single
// tiles.
constexpr int kFourTileSteps = 12;
constexpr int kLastTileStep = 16;
constexpr int kFaceDownStep = 17;
constexpr int kDealSeats = 4;
constexpr int kTilesPerKind = 4;
constexpr float kDesignWidth = 960.0F;
constexpr float kTingTileX = 55.0F;
constexpr float kTingTileY = 5.0F;
constexpr float kTingCountAbove = 60.0F;
constexpr float kTingFanBelow = 10.0F;
// Room between a ting label and its tile.
constexpr float kTingLabelGap = 2.0F;
constexpr int kTingLabelDepth = 999;
constexpr float kTingSlotWidth = 65.0F;
constexpr float kTingPanelPadding = 57.0F;

std::int32_t nowMs() { return static_cast<std::int32_t>(platform::Clock::current().monotonicMs()); }

// Null for an empty seat, and also for a player that is not a GamePlayer, so callers test the
// result.
GamePlayer* seatPlayer(int seat) { return dynamic_cast<GamePlayer*>(PlayerManager::Singleton()->seat(seat)); }

GamePlayer* myself() { return dynamic_cast<GamePlayer*>(PlayerManager::Singleton()->Myself()); }

// Every player sitting at one of the table's seats.
std::vector<GamePlayer*> seatedPlayers(int seats) {
  std::vector<GamePlayer*> players;
  for (int seat = 0; seat < seats; ++seat) {
    if (GamePlayer* player = seatPlayer(seat)) {
      players.push_back(player);
    }
  }
  return players;
}

int countTile(const std::vector<platform::Ref<CardSprite>>& sprites, unsigned char tile) {
  return static_cast<int>(std::count_if(sprites.begin(), sprites.end(), [tile](const platform::Ref<CardSprite>& s) {
    return s && s->getCard() == tile;
  }));
}

}  // namespace

// Prepares the deal but hands out nothing itself. The card counts go to zero and dealTilesOfStep
// builds them up again; the tile bytes are left alone here.
void ScenePlay::showDeal() {
  setLastDiscard(nullptr);
  table::marks().previousDiscard = nullptr;
  if (m_pCPGBar != nullptr) {
    m_pCPGBar->clearChoice();
  }
  setLastDiscardedTile(0);
  showOutcardHint(false);
  playEffect("deal");
  GamePlayer* me = myself();
  if (me != nullptr && me == currentPlayer()) {
    setHidden(m_pCallBoard);
  }
  setHidden(m_pPiao);
  for (GamePlayer* player : seatedPlayers(getMaxTableSeat())) {
    player->m_nCardCount = 0;
  }
  m_btDealStep = 1;
  // Backdated by 100 ms, which is already more than the 99 ms wait, so the first call of
  // showDealStep deals at once.
  m_nDealStepTime = nowMs() - kFirstStepBackdateMs;
  // A deal after a snapshot starts from a clean mark, so its steps run.
  m_bDealDone = false;
  // Keeps later packets from being processed while the tiles are still being dealt; finishDeal
  // lifts the block.
  NetManager::Singleton()->BlockProcess(kDealHoldMs);
}

// Meant to be called over and over; a call does at most one step and returns early while the wait
// is not over. Steps 1 to 16 deal tiles, 17 turns the known hands down, and 18 finishes after the
// longer wait. A step counter of 0 means that no deal is running.
void ScenePlay::showDealStep() {
  if (m_btDealStep == 0 || m_bDealDone) {
    return;
  }
  int waited = nowMs() - m_nDealStepTime;
  int step = m_btDealStep;
  if (step <= kLastTileStep) {
    if (waited <= kDealStepMs) {
      return;
    }
    dealTilesOfStep(step);
  } else if (step == kFaceDownStep) {
    if (waited <= kDealStepMs) {
      return;
    }
    turnDealtTilesDown();
  } else {
    if (waited <= kLastDealStepMs) {
      return;
    }
    finishDeal();
    // Returns before the increment below, which would turn the 0 set by finishDeal into 1 and
    // leave the counter looking armed.
    return;
  }
  m_nDealStepTime = nowMs();
  ++m_btDealStep;
}

void ScenePlay::dealTilesOfStep(int step) {
  // Steps go round the four seats: step 1 is seat 0, step 6 is seat 1, step 16 is seat 3. On a
  // table with fewer seats the surplus steps deal nothing but still take their time.
  int seat = (step - 1) % kDealSeats;
  GamePlayer* player = seat < getMaxTableSeat() ? seatPlayer(seat) : nullptr;
  if (player == nullptr) {
    return;
  }
  int tiles = 4;
  // In the last round the current player gets 2 tiles and the others 1, which makes 14 against 13.
  if (step > kFourTileSteps) {
    tiles = player == currentPlayer() ? 2 : 1;
  }
  // The cap keeps the count within the hand's byte array.
  player->m_nCardCount = std::min(player->m_nCardCount + tiles, GamePlayer::kHandBytes);
  player->makeCardSprites();
}

void ScenePlay::turnDealtTilesDown() {
  for (GamePlayer* player : seatedPlayers(getMaxTableSeat())) {
    if (player->m_bCardsKnown) {
      // The flag is lowered just while the sprites are built, so they are made as for an unknown
      // hand. It must be raised again, because finishDeal sorts and shows only hands marked as
      // known.
      player->m_bCardsKnown = false;
      player->makeCardSprites();
      player->m_bCardsKnown = true;
    }
  }
}

void ScenePlay::finishDeal() {
  for (GamePlayer* player : seatedPlayers(getMaxTableSeat())) {
    if (player->m_bCardsKnown) {
      // Sorting comes before the sprites are rebuilt, so that they appear in sorted order.
      sortCardB(player->m_btCards, player->m_nCardCount);
      player->makeCardSprites();
    }
  }
  m_btDealStep = 0;
  NetManager::Singleton()->UnblockProcess(Packets::SCDeal::kId);
  m_bDealDone = true;
  m_nRemainCards = m_btGameType == table::kGameTwoPlayer ? kWallTwoPlayer : kWallFourSeat;
}

// Counts the copies of a tile that the table shows me, stopping once four are found. Concealed
// kongs are looked up first in the meld records and answer 4 directly; after that come the meld
// sprites, the hand sprites and the discards.
int ScenePlay::getMJCount(unsigned char tile) {
  std::vector<GamePlayer*> players = seatedPlayers(getMaxTableSeat());
  for (GamePlayer* player : players) {
    for (int meld = 0; meld < player->meldCount(); ++meld) {
      const EATCARD& shown = player->melds()[meld];
      if (shown.m_btKind == kEatConcealedKong && shown.m_btSecond == tile) {
        return kTilesPerKind;
      }
    }
  }
  int count = 0;
  for (GamePlayer* player : players) {
    count += countTile(player->m_vecCPGCards, tile);
    if (count > 3) {
      return count;
    }
  }
  for (GamePlayer* player : players) {
    count += countTile(player->m_vecCards, tile);
    if (count > 3) {
      return count;
    }
  }
  for (GamePlayer* player : players) {
    for (int index = 0; index < player->discardCount() && count <= 3; ++index) {
      count += player->discards()[index] == tile ? 1 : 0;
    }
  }
  return count;
}

unsigned short ScenePlay::getHuFan(unsigned short flags) {
  GamePlayer* me = myself();
  bool banker = me != nullptr && me->m_User.m_nChrId == m_nBankerId;
  if ((flags & kHuPlain) != 0) {
    return banker ? 2 : 1;
  }
  int unit = banker ? 7 : 6;
  int fan = 0;
  for (unsigned short flag : {kHuAllPungs, kHuAll258, kHuOneSuit, kHuOnlyPairLeft, kHuSevenPairs}) {
    fan += (flags & flag) != 0 ? unit : 0;
  }
  fan += (flags & kHuSevenPairsQuad) != 0 ? 2 * unit : 0;
  fan += (flags & kHuSevenPairsQuads) != 0 ? 3 * unit : 0;
  return static_cast<unsigned short>(fan);
}

void ScenePlay::playTingSound() { playEffect("star_1"); }

// With a negative pos the hand is checked as it stands and the button may slide in; with a valid
// pos it is checked as if that tile had been discarded, and the panel opens.
void ScenePlay::showTingCardSprits(bool show, int, int pos) {
  if (!show) {
    setHidden(m_pBtnTing);
    setHidden(m_pTingPanel);
    clearTingTiles();
    return;
  }
  GamePlayer* me = myself();
  if (me == nullptr) {
    return;
  }
  // A copy, so that taking out a tile leaves the real hand untouched. The lower bound of 0 keeps
  // the range valid if the count is negative.
  std::vector<unsigned char> hand(me->concealed(), me->concealed() + std::max(0, me->handCount()));
  if (pos >= 0 && pos < static_cast<int>(hand.size())) {
    hand.erase(hand.begin() + pos);
    sortCardB(hand.data(), static_cast<int>(hand.size()));
  }
  CardChecker checker;
  checker.setCards(hand.data(), static_cast<int>(hand.size()));
  checker.setEatCards(me->melds(), me->meldCount());
  if (checker.canTing() == 0) {
    setHidden(m_pBtnTing);
    setHidden(m_pTingPanel);
    return;
  }
  if (me->m_nSeatIndex < 0) {
    return;
  }
  bool mayShowButton = m_btGameType == table::kGameFourSeat || me->m_bDeclaredTing;
  // The visibility test keeps the slide and its sound from starting again on each call while the
  // button is already out.
  if (pos < 0 && m_pBtnTing != nullptr && !m_pBtnTing->isVisible() && mayShowButton) {
    slideTingButtonIn();
  } else if (pos >= 0 && m_pTingPanel != nullptr) {
    m_pTingPanel->setVisible(true);
  }
  std::vector<std::pair<unsigned char, unsigned short>> waits;
  // Limits the loop to the size of the checker's arrays.
  int count = std::min<int>(checker.m_nTingCount, CardChecker::kMaxWaits);
  for (int index = 0; index < count; ++index) {
    waits.emplace_back(checker.m_btTingCards[index], checker.m_wHuFlags[index]);
  }
  refillTingPanel(waits);
}

// The button starts centred and transparent, slides to 10 units left of its place, plays a sound
// and settles. The caller has checked that the button exists.
void ScenePlay::slideTingButtonIn() {
  m_pBtnTing->setVisible(true);
  playEffect("ting");
  float width = m_pBtnTing->getContentSize().width;
  m_pBtnTing->setPosition({(kDesignWidth - width) / 2, m_ptTingBtn.y});
  m_pBtnTing->setOpacity(0);
  m_pBtnTing->stopAllActions();
  m_pBtnTing->runAction(platform::FadeIn::create(0.2F));
  m_pBtnTing->runAction(platform::Sequence::create(
      {platform::MoveTo::create(0.3F, {m_ptTingBtn.x - 10, m_ptTingBtn.y}),
       platform::CallFunc::create(platform::Callback<void()>(this, &ScenePlay::playTingSound)),
       platform::MoveTo::create(0.2F, m_ptTingBtn)}));
}

void ScenePlay::clearTingTiles() {
  for (auto& sprite : m_vecTingCards) {
    if (sprite) {
      // A sprite without a parent is drawn by the sprite engine: it ends here.
      sprite->removeFromParent();
      sprite->dead();
    }
  }
  m_vecTingCards.clear();
  for (auto& label : m_tingLabels) {
    if (label) {
      label->removeFromParent();
    }
  }
  m_tingLabels.clear();
}

void ScenePlay::refillTingPanel(const std::vector<std::pair<unsigned char, unsigned short>>& waits) {
  // Done before the panel test, so old tiles go even when there is no panel to refill.
  clearTingTiles();
  if (m_pTingPanel == nullptr) {
    return;
  }
  float tileWidth = kTingSlotWidth;
  for (std::size_t index = 0; index < waits.size(); ++index) {
    auto [tile, flags] = waits[index];
    platform::Ref<MJCardSprite> sprite(MJCardSprite::create(tile, 0, 0, CARDSPRITETYPE_HAND));
    if (!sprite) {
      continue;
    }
    if (sprite->getContentSize().width > 0) {
      tileWidth = sprite->getContentSize().width;
    }
    float x = static_cast<float>(index) * tileWidth + kTingTileX;
    sprite->setPosition({x, kTingTileY});
    m_pTingPanel->addChild(sprite.get());
    m_vecTingCards.push_back(sprite);
    float tileTop = kTingTileY + sprite->getContentSize().height;
    float middle = x + tileWidth / 2;
    // The tiles of this panel are not in any player's lists, so they do not lower the number left.
    // With one copy in my hand and one discarded, the label reads 2.
    addTingLabel(std::to_string(kTilesPerKind - getMJCount(tile)), m_sTingCountFont, middle, tileTop, true);
    if (m_btGameType == table::kGameFourSeat) {
      addTingLabel(std::to_string(getHuFan(flags)), m_sTingFanFont, middle, tileTop, false);
    }
  }
  // Three waits give 3 * 65 + 57 = 252, so the panel starts at (960 - 252) / 2 = 354.
  float width = static_cast<float>(waits.size()) * kTingSlotWidth + kTingPanelPadding;
  m_pTingPanel->setContentSize({width, m_pTingPanel->getContentSize().height});
  m_pTingPanel->setPosition({(kDesignWidth - width) / 2, m_pTingPanel->getPositionY()});
}

// The count over its tile, the fan under it, each centred on the tile. A
// bitmap label is drawn from its lower left corner whatever its anchor, so
// its digits are measured; the layout's heights are kept while they clear
// the tile art, which may be taller than they allow for.
void ScenePlay::addTingLabel(const std::string& text, const std::string& font, float middle, float tileTop,
                             bool above) {
  platform::Ref<VLabelBMFont> label(VLabelBMFont::create(text.c_str(), font.c_str(), kTingLabelSize));
  if (!label) {
    return;
  }
  platform::Size size = label->getLabel()->getContentSize();
  // Example with a label 20 high and a tile 70 high, whose top is at 75: above, the larger of 55
  // and 77 is 77; below, the smaller of -15 and -17 is -17. In both cases the gap to the tile
  // wins.
  float bottom = above
                     ? std::max(kTingTileY + kTingCountAbove - size.height / 2, tileTop + kTingLabelGap)
                     : std::min(kTingTileY - kTingFanBelow - size.height / 2, kTingTileY - kTingLabelGap - size.height);
  label->setPosition({middle - size.width / 2, bottom});
  m_pTingPanel->addChild(label.get(), kTingLabelDepth);
  m_tingLabels.push_back(label);
}
