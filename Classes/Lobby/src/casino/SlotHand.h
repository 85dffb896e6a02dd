#pragma once

#include <cstdint>
#include <vector>

// The five cards a slot-game spin ends on, drawn at random as a poker hand
// of exactly the server's win type, and the residue deck the reels take
// their filler cards from, so that no filler repeats a final card.
//
// Cards are point * 16 + colour with points 0 (the ace) to 12 (the king)
// and colours 0 to 3. Random numbers come from the process-wide rand48.
class SlotHand {
 public:
  static constexpr int kCards = 5;
  static constexpr int kPoints = 13;
  static constexpr int kColours = 4;
  static constexpr int kDeckSize = kPoints * kColours;

  enum WinType : int {
    kNoWin = 0,
    kOnePair = 1,
    kTwoPairs = 2,
    kThreeOfAKind = 3,
    kStraight = 4,
    kFlush = 5,
    kFullHouse = 6,
    kFourOfAKind = 7,
    kStraightFlush = 8,
    kRoyalFlush = 9,
    kWinTypes = 10,
  };

  static bool isWinType(int type) { return type >= kNoWin && type < kWinTypes; }

  // Draws the five final cards for the type and refills the final-card
  // list. A type outside 0 to 9 draws a hand of no win.
  void createFinalCard(int winType);
  // Colours from the position on (all five one colour when oneColour): at
  // the last position the colour is drawn again while the four before it
  // share one colour.
  void setFinalCardColor(bool oneColour, int from);
  int getCardPointNonrepeate();
  int getCardColorNonrepeate();
  // Every deck card that is not a final card.
  void createResidueCards();
  void clearResidueCards() { m_residue.clear(); }
  // A filler card taken out of the residue deck, rebuilt first when empty.
  std::uint8_t getRandCard();
  // A final card not yet placed, taken out at random; kNoCard when none.
  std::uint8_t takeFinalCard();

  static constexpr std::uint8_t kNoCard = 255;

  const std::uint8_t* finalCards() const { return m_finalCards; }
  const std::vector<std::uint8_t>& finalCardList() const { return m_finalList; }
  const std::vector<std::uint8_t>& residueCards() const { return m_residue; }

 private:
  void fillPointPool();
  void fillColourPool();
  void drawPositions(int winType);
  void drawStraight(int first);
  void setPair(int from, int count, int point);
  // True when the points (sorted) form a straight, ten to ace included.
  bool pointsFormStraight();
  void sortPoints();
  void makeCards();
  static int randomBelow(int n);

  std::vector<int> m_pointPool;
  std::vector<int> m_colourPool;
  int m_points[kCards] = {};
  int m_colours[kCards] = {};
  std::uint8_t m_finalCards[kCards] = {};
  std::vector<std::uint8_t> m_finalList;
  std::vector<std::uint8_t> m_residue;
};
