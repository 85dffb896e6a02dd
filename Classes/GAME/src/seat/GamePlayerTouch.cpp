/*
 * Turns touches and keys on my hand tiles into raised tiles, drags and at last one request to the
 * server. A touch runs through began, move and end, which share m_touchStart, m_bRaisedAgain,
 * m_bLifted and m_bDragged; began resets them, so it has to come first. The end handler either
 * cancels the touch or, on my turn, passes the tile on to be sent as a ting choice, a chow choice
 * or a discard. Keys take the same road: a confirming key sets the flags of a second tap and calls
 * the end handler.
 */
#include <algorithm>

#include "ClientCore/net/NetManager.h"
#include "GAME/messages/TableContext.h"
#include "GAME/messages/TableRequests.h"
#include "GAME/seat/GamePlayer.h"
#include "GAME/seat/SeatTableHooks.h"
#include "GAME/seat/TableMarks.h"
#include "GAME/table/MJCardSprite.h"
#include "GAME/widgets/TableEffectHooks.h"
#include "GAME/widgets/WCPGBar.h"
#include "Platform/scene/Node.h"

// Touches on my hand tiles. The control layer hands each callback a point
// relative to the tile's position at that moment; the handlers turn it back
// into the back window's coordinates, so that a tile that moves under the
// finger keeps following it.

namespace {

// The drag copy left at a lifted tile's place.
constexpr platform::Color3B kDragCopyColor = {125, 125, 125};
constexpr int kDragCopyDepth = 110;

// A tile at (200, 50) touched at local (10, 20) gives (210, 70).
platform::Point inParent(VControl* sender, platform::Point local) { return local + sender->getPosition(); }

bool choosingTing() {
  WCPGBar* bar = table::claimBar();
  return bar != nullptr && bar->isTingChoosing();
}

// Which of my tiles answer touches: not those the claim bar greyed out.
MJCardSprite* touchableTile(VControl* sender) {
  auto* tile = dynamic_cast<MJCardSprite*>(sender);
  // A control of another class fails the cast and yields null too, so the handlers need only one
  // test.
  if (tile == nullptr || tile->isHighLight()) {
    return nullptr;
  }
  return tile;
}

int indexOf(const std::vector<platform::Ref<CardSprite>>& tiles, const CardSprite* tile) {
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    if (tiles[i].get() == tile) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Where a raised tile rests; a drag is measured from there.
float raisedPlaceY(MJCardSprite* tile) { return tile->getOrignPos().y + tile->getContentSize().height / 4; }

}  // namespace

// currentPlayer is weak: once that player is gone it reads as null and the turn is nobody's.
bool GamePlayer::isMyTurn() const { return isMyself() && table::marks().currentPlayer.get() == this; }

void GamePlayer::lowerAllTiles() {
  for (platform::Ref<CardSprite>& tile : m_vecCards) {
    if (tile) {
      tile->setChecked(false);
    }
  }
}

// Lowering comes first because the tile is normally in the hand itself; the other order would
// lower it again.
void GamePlayer::raiseOnly(CardSprite* tile) {
  lowerAllTiles();
  tile->setChecked(true);
}

void GamePlayer::removeDragCopy() {
  if (CardSprite* copy = table::marks().dragCopy.get()) {
    copy->removeFromParent();
    copy->dead();
  }
  table::marks().dragCopy = nullptr;
}

// The point must be in the back window's coordinates, as inParent gives them. Where tiles overlap,
// the one earlier in the hand wins.
CardSprite* GamePlayer::tileUnder(platform::Point at, CardSprite* except) const {
  for (const platform::Ref<CardSprite>& tile : m_vecCards) {
    if (!tile || tile.get() == except || tile->isHighLight()) {
      continue;
    }
    if (tile->rect().contains(at)) {
      return tile.get();
    }
  }
  return nullptr;
}

void GamePlayer::prepareHandTile(CardSprite* sprite) {
  sprite->setOwner(this);
  sprite->setOnTouches(this, &GamePlayer::onMyCardTouchBegan, &GamePlayer::onMyCardTouchMove,
                       &GamePlayer::onMyCardTouchEnd);
  // The range callback lets a raised tile answer touches below its own bottom edge, which the end
  // handler then reads as a cancelled tap.
  sprite->m_pfnInRange = VRangeCallback(this, &GamePlayer::onMyCardInRange);
  sprite->setCanTouch(true);
}

void GamePlayer::onMyCardTouchBegan(VControl* sender, platform::Point at) {
  MJCardSprite* tile = touchableTile(sender);
  if (tile == nullptr || !isMyself()) {
    return;
  }
  m_bDragged = false;
  m_touchStart = inParent(sender, at);
  // The first tap only raises a tile. Touching a tile that is already up sets m_bRaisedAgain, and
  // that lets finishTurnTouch send it on release.
  if (tile->isChecked()) {
    m_bRaisedAgain = true;
  } else {
    raiseOnly(tile);
    m_bRaisedAgain = false;
  }
  table::playTableEffect("lie");
  if (choosingTing()) {
    table::showTingCardSprits(true, 0, indexOf(m_vecCards, tile));
  }
  m_bLifted = false;
}

void GamePlayer::onMyCardTouchMove(VControl* sender, platform::Point at) {
  MJCardSprite* tile = touchableTile(sender);
  if (tile == nullptr || !isMyself() || !tile->isChecked()) {
    return;
  }
  platform::Point finger = inParent(sender, at);
  // Only the step since the last callback is added. With the tile at (200, 50), m_touchStart (210,
  // 70) and the finger now at (215, 80), the tile goes to (205, 60) and m_touchStart becomes (215,
  // 80), so a finger at rest adds nothing next time.
  platform::Point moved = tile->getPosition() + (finger - m_touchStart);
  float height = tile->getContentSize().height;
  // Measured from the tile's original place, not its raised one. Once set, m_bLifted stays set
  // until the next touch begins, so bringing the tile back down does not return to sliding along
  // the hand.
  if (moved.y - tile->getOrignPos().y >= kLiftShare * height) {
    m_bLifted = true;
  }
  if (!m_bLifted) {
    // Before the lift, a finger that slides onto a neighbour raises that one instead. The touched
    // tile is left out of the search because it would usually be found under the finger itself.
    if (CardSprite* other = tileUnder(finger, tile)) {
      raiseOnly(other);
      table::playTableEffect("lie");
      VControl::setLastSelectControl(other);
      m_touchStart = finger;
      if (choosingTing()) {
        table::showTingCardSprits(true, 0, indexOf(m_vecCards, other));
      }
      return;
    }
  }
  tile->setPosition(moved);
  m_touchStart = finger;
  // The mark doubles as the "already made" test, so one drag leaves one copy however many moves
  // follow.
  if (m_bLifted && !table::marks().dragCopy) {
    leaveDragCopy(tile);
  }
  // Any move that gets this far counts as a drag, however small.
  m_bDragged = true;
}

void GamePlayer::leaveDragCopy(MJCardSprite* tile) {
  MJCardSprite* copy = MJCardSprite::create(tile->getCard(), tile->getSeat(), tile->getIndex(), tile->getKind());
  if (copy == nullptr) {
    return;
  }
  copy->setColor(kDragCopyColor);
  copy->setCardZorder(kDragCopyDepth);
  copy->updateSprite();
  copy->setCanTouch(false);
  // The mark holds the copy only weakly; being a child of the back window is what keeps it alive.
  if (platform::Node* window = table::backWindow()) {
    window->addChild(copy);
  }
  table::marks().dragCopy = copy;
}

void GamePlayer::onMyCardTouchEnd(VControl* sender, platform::Point at) {
  MJCardSprite* tile = touchableTile(sender);
  if (tile == nullptr || !isMyself()) {
    return;
  }
  if (choosingTing()) {
    table::showTingCardSprits(false, 0, 0);
  }
  // Done ahead of the early returns below, so that no way of ending the touch leaves the copy on
  // the table.
  removeDragCopy();
  if (!tile->isChecked()) {
    raiseOnly(tile);
    return;
  }
  // With an original y of 20 and a height of 80 the raised place is y 40; if getMoveCardHeight()
  // gave 30, the tile would have to be let go at y 70 or higher.
  bool liftedEnough = tile->getPosition().y - raisedPlaceY(tile) >= MJCardSprite::getMoveCardHeight();
  // Two ways to cancel: a tap released below the tile's bottom edge, or a drag let go too low. On
  // my turn the tile stays raised for another try.
  if ((at.y < 0 && !m_bDragged) || (m_bDragged && !liftedEnough)) {
    tile->updateSprite();
    if (!isMyTurn() && m_bDragged) {
      lowerAllTiles();
    }
    table::showOutcardHint(false);
    return;
  }
  if (isMyTurn()) {
    finishTurnTouch(tile);
  } else if (m_bDragged) {
    lowerAllTiles();
  }
  table::showOutcardHint(false);
}

void GamePlayer::finishTurnTouch(MJCardSprite* tile) {
  // A first tap ends here: it raised the tile and sends nothing.
  if (!m_bDragged && !m_bRaisedAgain) {
    return;
  }
  WCPGBar* bar = table::claimBar();
  // While a win is on offer in the two-player game, a tile touch must not send a discard past it.
  if (table::gameType() == table::kGameTwoPlayer && bar != nullptr && bar->isHuChoosing()) {
    lowerAllTiles();
    return;
  }
  sendTileChoice(tile->getCard());
}

// A key on the raised tile is a second tap on it: the touch's own end
// decides what is sent, so a tile that cannot be chosen, a win on offer and
// the discard hint are treated as a tap treats them.
void GamePlayer::discardByKey(MJCardSprite* tile) {
  m_bDragged = false;
  m_bRaisedAgain = true;
  tile->updateSprite();
  platform::Size size = tile->getContentSize();
  // The tile's middle has a positive y, so the end handler does not take the key for a tap
  // released below the tile.
  onMyCardTouchEnd(tile, platform::Point{size.width / 2, size.height / 2});
}

// The claim bar's mode decides what the tile means: ting is tested first, then chow, and a plain
// discard is what remains.
void GamePlayer::sendTileChoice(unsigned char tile) {
  WCPGBar* bar = table::claimBar();
  if (bar != nullptr && bar->isTingChoosing()) {
    Packets::CSRetEat declare;
    declare.m_btTag = WCPGBar::kTag2Ting;
    NetManager::SendPacket(&declare);
    // The declaration carries just the tag; the chosen tile is handed to the bar.
    bar->setTingCard(tile);
    bar->setVisible(false);
    return;
  }
  if (bar != nullptr && bar->isChowChoosing()) {
    Packets::CSSelectCard select;
    select.m_btCard = tile;
    NetManager::SendPacket(&select);
    return;
  }
  Packets::CSOutCard discard;
  discard.m_btCard = tile;
  NetManager::SendPacket(&discard);
}

void GamePlayer::onMyCardInRange(VControl* sender, platform::Point at, bool* inRange) {
  if (inRange == nullptr) {
    return;
  }
  platform::Size size = sender->getContentSize();
  float bottom = 0;
  auto* tile = dynamic_cast<CardSprite*>(sender);
  // A raised tile of height 100 accepts y from -100 up to, but not including, 100; a lowered one
  // starts at 0.
  if (tile != nullptr && tile->isChecked()) {
    bottom = -size.height;
  }
  *inRange = at.x >= 0 && at.x < size.width && at.y >= bottom && at.y < size.height;
}

void GamePlayer::raiseLastTile() {
  if (isMyself() && !m_vecCards.empty() && m_vecCards.back()) {
    raiseOnly(m_vecCards.back().get());
  }
}

bool GamePlayer::hasRaisedTile() const {
  for (const auto& tile : m_vecCards) {
    if (tile && tile->isChecked()) {
      return true;
    }
  }
  return false;
}

GamePlayer::HandKey GamePlayer::navigateHand(int key) {
  if (!isMyself() || m_vecCards.empty()) {
    return HandKey::NotUsed;
  }
  const int count = static_cast<int>(m_vecCards.size());
  int raised = -1;
  for (int i = 0; i < count; ++i) {
    if (m_vecCards[static_cast<std::size_t>(i)] && m_vecCards[static_cast<std::size_t>(i)]->isChecked()) {
      raised = i;
      break;
    }
  }
  // With nothing raised, any key on my turn just raises the last tile; its own meaning applies
  // from the next press.
  if (raised < 0) {
    if (!isMyTurn()) {
      return HandKey::NotUsed;
    }
    raiseOnly(m_vecCards.back().get());
    return HandKey::Used;
  }
  if (key == VKEY_CENTER || key == VKEY_UP) {
    if (auto* tile = dynamic_cast<MJCardSprite*>(m_vecCards[static_cast<std::size_t>(raised)].get())) {
      discardByKey(tile);
    }
    return HandKey::Used;
  }
  if (key == VKEY_LEFT) {
    // Left of the first tile the whole hand is lowered and the caller is told, so it can move the
    // focus elsewhere.
    if (raised == 0) {
      lowerAllTiles();
      return HandKey::LeftOfHand;
    }
    raiseOnly(m_vecCards[static_cast<std::size_t>(raised - 1)].get());
    return HandKey::Used;
  }
  if (key == VKEY_RIGHT) {
    // Wraps around: from index 12 of 13 tiles it goes to index 0.
    raiseOnly(m_vecCards[static_cast<std::size_t>((raised + 1) % count)].get());
    return HandKey::Used;
  }
  return HandKey::NotUsed;
}
