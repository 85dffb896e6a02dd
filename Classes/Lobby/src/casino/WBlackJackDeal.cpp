// Blackjack's dealing: the first hand, hits, the dealer's cards and the
// reveal of the dealer's face-down card. Each card flies from the deck and
// lands as a placed card; the dispatch block holds the next message until
// the card that carries the last-card mark has landed.
#include <algorithm>

#include "ClientCore/net/NetManager.h"
#include "ClientCore/protocol/MiniGameMessages.h"
#include "Lobby/casino/CasinoParts.h"
#include "Lobby/casino/TigerPKCardSprite.h"
#include "Lobby/casino/WBlackJack.h"
#include "Platform/actions/CallFunc.h"
#include "Platform/actions/PositionActions.h"
#include "Platform/actions/Sequence.h"
#include "Platform/actions/TransformActions.h"
#include "Platform/core/Log.h"
#include "VKControls/lists/VLabelTTF.h"
#include "VKControls/widgets/VButton.h"
#include "VKControls/widgets/VImage.h"

using platform::Point;
using platform::Ref;

namespace {

// Packet ids that may be holding the dispatch block; releaseBlockOf compares them with the id the
// network manager reports.
constexpr std::uint16_t kFirstCardId = 324;
constexpr std::uint16_t kMyCardId = 326;
constexpr int kFlyingDepth = 100;
constexpr float kDeckTurn = -90;
// A flight takes 0.15 s and rests 0.5 s before it counts as landed, 0.65 s in total. The opening
// delays are 1 s apart, so each of the four cards lands before the next one leaves the deck.
constexpr float kFlySeconds = 0.15f;
constexpr float kRestSeconds = 0.5f;
constexpr float kSecondCardDelay = 1.0f;
constexpr float kDealerFirstDelay = 2.0f;
constexpr float kDealerSecondDelay = 3.0f;

// Lifts the block only if this very id holds it, so a landing card cannot release a block set for
// another message.
void releaseBlockOf(std::uint16_t id) {
  NetManager* net = NetManager::Singleton();
  if (net->getBlockPacketId() == id) {
    net->UnblockProcess(id);
  }
}

}  // namespace

// Cards of a hand share one height and spread to the right. With a start x of 100, index 2 gives
// 100 + 35 * 2 = 170.
Point WBlackJack::spotOf(int owner, std::size_t index) const {
  Point first = owner == kMyself ? m_ccpCardStartMyself : m_ccpCardStartJQ;
  return Point{first.x + kCardSpacing * static_cast<float>(index), first.y};
}

void WBlackJack::initFirstCard(const Packets::SCBlackJackFirstCard* message) {
  if (message == nullptr) {
    // The qualified call runs VControl's own setVisible and bypasses any override in the button
    // class; the same form is used for the other controls here.
    m_pBtnStart->VControl::setVisible(true);
    for (auto& chip : m_pBtnBet) {
      chip->VControl::setVisible(true);
    }
    betAgain();
    return;
  }
  using Packets::SCBlackJackFirstCard;
  m_bGameRunning = true;
  m_bGameOver = false;
  m_pBtnHit->VControl::setVisible(true);
  m_pBtnStand->VControl::setVisible(true);
  m_pPointBackMyself->VControl::setVisible(true);
  m_pPointBackJQ->VControl::setVisible(true);
  // Both totals read 0 until the cards land; dealCardCallBack then writes the points that
  // travelled with each card.
  m_pLbPointMyself->setIntCaption(0);
  m_pLbPointJQ->setIntCaption(0);
  const std::uint8_t* cards = message->m_abCards;
  // The dealer's total comes first in the message and the player's second.
  std::uint8_t dealerPoints = message->m_abValues[0];
  std::uint8_t myPoints = message->m_abValues[1];
  // The first card of each side carries 0 points and the second carries the total, so a total
  // appears when the pair is complete. The spots are given by index because nothing has landed yet
  // and the placed vectors cannot supply it. Only the fourth card is marked last; it lands at 3 +
  // 0.65 = 3.65 s.
  dealCard(0, kMyself, cards[SCBlackJackFirstCard::kMyFirst], 0, spotOf(kMyself, 0), false);
  dealCard(kSecondCardDelay, kMyself, cards[SCBlackJackFirstCard::kMySecond], myPoints, spotOf(kMyself, 1), false);
  dealCard(kDealerFirstDelay, kDealer, cards[SCBlackJackFirstCard::kDealerFirst], 0, spotOf(kDealer, 0), false);
  dealCard(kDealerSecondDelay, kDealer, cards[SCBlackJackFirstCard::kDealerSecond], dealerPoints, spotOf(kDealer, 1),
           true);
}

void WBlackJack::onBtnHitClick(VControl*, Point) {
  Packets::CSBlackJackNaPai request;
  NetManager::SendPacket(&request);
}

void WBlackJack::onBtnStandClick(VControl*, Point) {
  playSound("BlackJack/stand");
  m_pBtnHit->VControl::setVisible(false);
  m_pBtnStand->VControl::setVisible(false);
  Packets::CSBlackJackJQNaPai request;
  NetManager::SendPacket(&request);
}

void WBlackJack::myselfNaPai(std::uint8_t card, std::uint8_t points, std::uint8_t) {
  // Two cards already placed give index 2, the third spot. A hit is a single flight, so it is its
  // own last card.
  dealCard(0, kMyself, card, points, spotOf(kMyself, m_myCards.size()), true);
}

void WBlackJack::JQNaPai(std::uint8_t card, std::uint8_t points, std::uint8_t reveal) {
  if (reveal != Packets::SCBlackJackJQNaPai::kHiddenCardTurned) {
    dealCard(0, kDealer, card, points, spotOf(kDealer, m_dealerCards.size()), true);
    return;
  }
  if (m_dealerCards.empty()) {
    // The dealer's hand was never placed (the window was closed during
    // the deal); there is no card to turn.
    platform::Log::write("WBlackJack: a reveal arrived while the dealer has no card; dropped");
    return;
  }
  // The front entry is the dealer's first card because its flight started and landed before the
  // second one's.
  VImage* first = m_dealerCards.front().get();
  platform::Sprite* face = TigerPKCardSprite::getFaceSpr(card);
  if (face != nullptr) {
    first->setSprite(platform::Sprite::createWithTexture(face->getTexture(), face->getTextureRect()));
  }
  // The image was placed at the scale of the card back, so it needs the face scale now that it
  // shows a face.
  first->setScale(kFaceScale);
  first->setPosition(m_ccpCardStartJQ);
  m_pLbPointJQ->setIntCaption(points);
}

void WBlackJack::dealCard(float delay, int owner, std::uint8_t card, std::uint8_t points, Point spot, bool last) {
  // Blocks further hits and stands while cards are in the air; the landing of the card marked last
  // enables both again.
  m_pBtnHit->setEnabled(false);
  m_pBtnStand->setEnabled(false);
  Ref<VImage> image(VImage::create());
  if (!image) {
    return;
  }
  image->loadImage(m_sCardBack.c_str());
  image->setScale(kDeckScale);
  image->setRotation(kDeckTurn);
  image->setPosition(m_ccpDeal);
  // A delayed card waits on the deck unseen until tmpCardVisible shows it at the start of its
  // flight.
  image->VControl::setVisible(false);
  m_pBack->addChild(image.get(), kFlyingDepth);
  platform::Size size = image->getContentSize();
  // Shifts the target by half of the size difference against the default back scale. With a scale
  // of 0.81 and a width of 100, the card lands 0.1 * 100 / 2 = 5 further along x.
  float shift = m_fCardBackScale - kDefaultCardBackScale;
  Point target{spot.x + shift * size.width / 2, spot.y + shift * size.height / 2};
  // Registered before the actions start, because the landing callback looks the card up by its
  // image.
  m_flyingCards.push_back(FlyingCard{image, owner, card, points, spot, last});
  using platform::CallFunc;
  using platform::DelayTime;
  // This sequence carries the movement and both callbacks. The two below turn and scale the card,
  // with the same delay and duration so that all three stay in step.
  image->runAction(platform::Sequence::create(
      {DelayTime::create(delay),
       CallFunc::create(platform::Callback<void(platform::Node*)>(this, &WBlackJack::tmpCardVisible)),
       platform::MoveTo::create(kFlySeconds, target), DelayTime::create(kRestSeconds),
       CallFunc::create(platform::Callback<void(platform::Node*)>(this, &WBlackJack::dealCardCallBack))}));
  image->runAction(platform::Sequence::create({DelayTime::create(delay), platform::RotateTo::create(kFlySeconds, 0)}));
  image->runAction(
      platform::Sequence::create({DelayTime::create(delay), platform::ScaleTo::create(kFlySeconds, m_fCardBackScale)}));
}

void WBlackJack::tmpCardVisible(platform::Node* card) {
  if (card == nullptr) {
    return;
  }
  card->setVisible(true);
  playSound("BlackJack/FaPai");
}

WBlackJack::FlyingCard* WBlackJack::flyingCardOf(platform::Node* image) {
  for (FlyingCard& flying : m_flyingCards) {
    if (flying.image.get() == image) {
      return &flying;
    }
  }
  return nullptr;
}

void WBlackJack::dealCardCallBack(platform::Node* card) {
  // Keeps the window alive to the end of the callback, even if something called from here drops
  // the last other reference.
  Ref<VControl> keep(this);
  FlyingCard* flying = flyingCardOf(card);
  if (flying == nullptr) {
    return;
  }
  // A copy, so the values stay usable if m_flyingCards changes during the calls below.
  FlyingCard landed = *flying;
  landed.image->VControl::setVisible(false);
  if (landed.last) {
    m_pBtnHit->setEnabled(true);
    m_pBtnStand->setEnabled(true);
    if (VControl::AllowNavigate) {
      m_pBtnHit->setFocus();
    }
    releaseBlockOf(kFirstCardId);
  }
  VImage* placed = placeCard(landed);
  if (landed.owner == kMyself) {
    m_myCards.emplace_back(placed);
    m_pLbPointMyself->setIntCaption(landed.points);
    // Comes after the card has joined m_myCards, so a following hit counts it when choosing its
    // spot.
    releaseBlockOf(kMyCardId);
  } else {
    m_dealerCards.emplace_back(placed);
    m_pLbPointJQ->setIntCaption(landed.points);
  }
}

VImage* WBlackJack::faceImage(std::uint8_t card) {
  VImage* image = VImage::create();
  platform::Sprite* face = TigerPKCardSprite::getFaceSpr(card);
  if (face != nullptr) {
    // Each placed card draws its own sprite; the shared faces keep theirs.
    image->setSprite(platform::Sprite::createWithTexture(face->getTexture(), face->getTextureRect()));
  }
  return image;
}

VImage* WBlackJack::placeCard(const FlyingCard& flying) {
  // The low four bits of the card byte tell a face-down card from an open one; 0x12 & 15, for
  // example, leaves 2 to compare.
  bool faceDown = (flying.card & 15) == TigerPKCardSprite::kColourFaceDown;
  VImage* image = nullptr;
  if (faceDown) {
    image = VImage::create();
    image->loadImage(m_sCardBack.c_str());
    image->setScale(m_fCardBackScale);
    image->setPosition(m_ccpCardStartJQ);
  } else {
    image = faceImage(flying.card);
    image->setScale(kFaceScale);
    image->setPosition(flying.spot);
  }
  m_pBack->addChild(image);
  return image;
}

void WBlackJack::clearPlacedCards() {
  // Each image leaves its parent while the vector still holds a reference to it; the references go
  // afterwards in one step.
  for (auto* cards : {&m_myCards, &m_dealerCards}) {
    for (const Ref<VImage>& image : *cards) {
      image->removeFromParent();
    }
    cards->clear();
  }
}

void WBlackJack::clearFlyingCards() {
  for (const FlyingCard& flying : m_flyingCards) {
    // Stopping the actions first keeps the flight's callbacks from running for a card that has
    // been taken off the table.
    flying.image->stopAllActions();
    flying.image->removeFromParent();
  }
  m_flyingCards.clear();
}
