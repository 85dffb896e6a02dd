#pragma once

#include <cstdint>
#include <functional>

#include "Platform/core/Geometry.h"
#include "Platform/render/Sprite.h"

class SlotHand;

// The five card reels of a slot-game window. Each reel is three card
// images that move down through the roll rectangle; a card that falls below
// the recycle line moves to the top and takes a new card, so a spin needs no
// new images. Reel i recycles 5i + 9 cards and stops with its final card in
// the middle row, so the reels stop from left to right.
class SlotReels {
 public:
  static constexpr int kReels = 5;
  static constexpr int kCardsPerReel = 3;
  // Cards every reel recycles before the stretch that grows by reel.
  static constexpr int kBaseCards = 10;
  static constexpr int kCardsPerReelStep = 5;
  // Points per second a reel loses for each card of its last stretch.
  static constexpr int kSlowDownStep = 180;

  struct Layout {
    platform::Point cardStart;  // bottom card of reel 0 at rest, window points
    int horzInterval = 0;
    int vertInterval = 0;
    int speed = 0;               // points per second
    platform::Point rollOrigin;  // window points
    platform::Size rollSize;
  };

  struct Card {
    platform::Point pos;
    std::uint8_t card = 0;
  };

  struct Reel {
    Card cards[kCardsPerReel];
    int bottom = 0;       // index of the lowest card
    int finalIndex = -1;  // the card showing this reel's final card; -1 none
    int counter = 0;      // cards recycled since the spin began
  };

  void setLayout(const Layout& layout) { m_layout = layout; }
  const Layout& layout() const { return m_layout; }
  Layout& layout() { return m_layout; }
  // False (logged once per spin) when the layout cannot stop a reel: no
  // vertical interval or speed, or the card start outside [roll y - vertical
  // interval, roll y).
  bool layoutCanStop() const;

  // Rebuilds the fifteen images: a filler, the hand's card i and a filler
  // on each reel, the reels at rest.
  void reset(SlotHand& hand);
  // Starts every reel; the first step measures from now.
  void start(unsigned nowMs);
  // Moves the running reels by the time since the last step; true when the
  // last reel stopped in this step.
  bool step(unsigned nowMs, SlotHand& hand);
  bool isRunning() const { return m_bRunning; }
  int firstRunningReel() const { return m_nFirstRunning; }
  const Reel& reel(int i) const { return m_reels[i]; }
  // The card resting in the middle row of each reel (its final card after
  // a spin).
  std::uint8_t middleCard(int i) const;

  // Draws each reel's cards with the face lookup at the scale, clipped to
  // the roll rectangle; origin is the window's world position.
  void draw(platform::Point origin, float scale, const std::function<platform::Sprite*(std::uint8_t)>& face) const;

 private:
  void stepReel(int i, int ms, SlotHand& hand, bool& lastStopped);
  void createCard(int card, int above, int newBottom, int reel, SlotHand& hand);
  int reelSpeed(int i) const;
  void stopAll(SlotHand& hand);

  Layout m_layout;
  Reel m_reels[kReels];
  bool m_bRunning = false;
  int m_nFirstRunning = kReels;
  unsigned m_nLastStep = 0;
};
