#include "Lobby/casino/SlotReels.h"

#include <algorithm>
#include <cmath>

#include "Lobby/casino/SlotHand.h"
#include "Platform/core/Log.h"
#include "VKControls/base/VControl.h"

using platform::Point;

namespace {

constexpr int kMiddleRow = 1;

}  // namespace

bool SlotReels::layoutCanStop() const {
  const Layout& l = m_layout;
  if (l.vertInterval <= 0 || l.speed <= 0) {
    return false;
  }
  // The bottom card must rest at or above the recycle line and below the
  // roll's bottom edge, or it is recycled at once and the reel runs on.
  float line = std::trunc(l.rollOrigin.y - static_cast<float>(l.vertInterval));
  return l.cardStart.y >= line && l.cardStart.y < l.rollOrigin.y;
}

void SlotReels::reset(SlotHand& hand) {
  m_bRunning = false;
  m_nFirstRunning = kReels;
  for (int i = 0; i < kReels; ++i) {
    Reel& reel = m_reels[i];
    float x = m_layout.cardStart.x + static_cast<float>(i * m_layout.horzInterval);
    float y = m_layout.cardStart.y;
    float interval = static_cast<float>(m_layout.vertInterval);
    reel.cards[0] = Card{Point{x, y}, hand.getRandCard()};
    reel.cards[1] = Card{Point{x, y + interval}, hand.finalCards()[i]};
    reel.cards[2] = Card{Point{x, y + 2 * interval}, hand.getRandCard()};
    reel.bottom = 0;
    reel.finalIndex = -1;
    reel.counter = 0;
  }
}

void SlotReels::start(unsigned nowMs) {
  m_nLastStep = nowMs;
  m_nFirstRunning = 0;
  m_bRunning = true;
  for (Reel& reel : m_reels) {
    reel.counter = 0;
    reel.finalIndex = -1;
  }
}

int SlotReels::reelSpeed(int i) const {
  int speed = m_layout.speed;
  int remaining = kBaseCards + kCardsPerReelStep * i - m_reels[i].counter;
  int slowFrom = speed / kSlowDownStep;
  if (remaining >= slowFrom) {
    return speed;
  }
  return speed - kSlowDownStep * (slowFrom - remaining);
}

bool SlotReels::step(unsigned nowMs, SlotHand& hand) {
  if (!m_bRunning) {
    return false;
  }
  if (!layoutCanStop()) {
    platform::Log::write("SlotReels: the reel layout cannot stop a reel; the reels stop at once");
    stopAll(hand);
    return true;
  }
  int ms = static_cast<int>(nowMs - m_nLastStep);
  m_nLastStep = nowMs;
  bool lastStopped = false;
  for (int i = m_nFirstRunning; i < kReels && m_bRunning; ++i) {
    stepReel(i, ms, hand, lastStopped);
  }
  return lastStopped;
}

void SlotReels::stepReel(int i, int ms, SlotHand& hand, bool& lastStopped) {
  Reel& reel = m_reels[i];
  const Layout& l = m_layout;
  int speed = reelSpeed(i);
  int step = speed >= 1 ? static_cast<int>(static_cast<long long>(speed) * ms / 1000) : 0;
  float line = std::trunc(l.rollOrigin.y - static_cast<float>(l.vertInterval));
  float bottomY = reel.cards[reel.bottom].pos.y;
  // A long frame may not carry a card past the line and one interval more.
  step = std::min(step, static_cast<int>(bottomY - line + static_cast<float>(l.vertInterval)));
  step = std::max(step, 0);
  int stopDistance = static_cast<int>(bottomY - l.cardStart.y);
  bool stops = reel.counter == kBaseCards + kCardsPerReelStep * i - 1 && step >= stopDistance;
  float move = stops ? bottomY - l.cardStart.y : static_cast<float>(step);
  for (Card& card : reel.cards) {
    card.pos.y -= move;
  }
  if (stops) {
    if (reel.finalIndex >= 0) {
      reel.cards[reel.finalIndex].pos.y = l.cardStart.y + static_cast<float>(l.vertInterval);
    }
    m_nFirstRunning = i + 1;
    if (i == kReels - 1) {
      m_bRunning = false;
      lastStopped = true;
    }
    return;
  }
  for (int k = 0; k < kCardsPerReel; ++k) {
    if (reel.cards[k].pos.y < line) {
      // A goes above C, B above A, C above B; the card after it is then
      // the lowest.
      int above = (k + kCardsPerReel - 1) % kCardsPerReel;
      int newBottom = (k + 1) % kCardsPerReel;
      createCard(k, above, newBottom, i, hand);
    }
  }
}

// Moves card image `card` of reel `reel` one interval above the card
// `above`, makes `newBottom` the reel's lowest card, and gives the moved
// image its next card: the reel's final card on its turn, else a filler.
void SlotReels::createCard(int card, int above, int newBottom, int reel, SlotHand& hand) {
  Reel& state = m_reels[reel];
  Card& moved = state.cards[card];
  moved.pos = Point{state.cards[above].pos.x, state.cards[above].pos.y + static_cast<float>(m_layout.vertInterval)};
  state.bottom = newBottom;
  bool finalTurn = state.counter == kBaseCards + kCardsPerReelStep * reel - 3;
  if (finalTurn && !hand.finalCardList().empty()) {
    moved.card = hand.takeFinalCard();
    state.finalIndex = card;
  } else {
    moved.card = hand.getRandCard();
  }
  ++state.counter;
}

// A layout that cannot stop a reel still ends the spin: each reel shows
// its final card in the middle row at once.
void SlotReels::stopAll(SlotHand& hand) {
  for (int i = m_nFirstRunning; i < kReels; ++i) {
    Reel& reel = m_reels[i];
    float x = m_layout.cardStart.x + static_cast<float>(i * m_layout.horzInterval);
    float interval = static_cast<float>(m_layout.vertInterval);
    for (int k = 0; k < kCardsPerReel; ++k) {
      reel.cards[k].pos = Point{x, m_layout.cardStart.y + static_cast<float>(k) * interval};
    }
    reel.bottom = 0;
    reel.cards[kMiddleRow].card = hand.finalCardList().empty() ? hand.getRandCard() : hand.takeFinalCard();
    reel.finalIndex = kMiddleRow;
  }
  m_nFirstRunning = kReels;
  m_bRunning = false;
}

std::uint8_t SlotReels::middleCard(int i) const {
  const Reel& reel = m_reels[i];
  float middle = m_layout.cardStart.y + static_cast<float>(m_layout.vertInterval);
  for (const Card& card : reel.cards) {
    if (std::abs(card.pos.y - middle) < 0.5f) {
      return card.card;
    }
  }
  return SlotHand::kNoCard;
}

void SlotReels::draw(Point origin, float scale, const std::function<platform::Sprite*(std::uint8_t)>& face) const {
  Point clipOrigin{origin.x + m_layout.rollOrigin.x, origin.y + m_layout.rollOrigin.y};
  VControl::setViewPort(clipOrigin, m_layout.rollSize);
  for (const Reel& reel : m_reels) {
    for (const Card& card : reel.cards) {
      platform::Sprite* sprite = face(card.card);
      if (sprite == nullptr) {
        continue;
      }
      sprite->setPosition(card.pos);
      sprite->setScale(scale);
      sprite->visit();
    }
  }
  VControl::setViewPort({}, {});
}
