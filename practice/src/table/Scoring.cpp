/*
 * Turns the facts of a finished win into points, along two separate paths. For four seats,
 * fourSeatWinWord packs the hand shapes and the way of winning into one flag word, and fourSeatFan
 * prices that word with or without the banker involved. For two players, twoPlayerItems builds a
 * sorted list of items and sumOfItems adds them up. Nothing is kept between calls, but the
 * two-player path needs facts.hand to point to the winner's hand.
 */
#include "Scoring.h"

#include <algorithm>

namespace practice {

namespace {

constexpr int kBankerUnit = 7;
constexpr int kUnit = 6;
constexpr int kBankerPlain = 2;
constexpr int kPlain = 1;

// Shape flags that each count once, and the seven-pairs variants that count more.
constexpr std::uint16_t kSingleShapes[] = {kHuAllPungs, kHuAll258, kHuOneSuit, kHuOnlyPairLeft, kHuSevenPairs};
constexpr int kQuadPairsCount = 2;
constexpr int kQuadsPairsCount = 3;

// Two-player fan items by value and code, as the client's fan table names them.
constexpr FanItem kSelfDrawn{1, 1};
constexpr FanItem kDeclaredTing{1, 3};
constexpr FanItem kExposedKong{1, 6};
constexpr FanItem kConcealedKong{2, 5};
constexpr FanItem kConcealedHand{2, 6};
constexpr FanItem kAllOwnTiles{4, 2};
constexpr FanItem kTwoExposedKongs{4, 4};
constexpr FanItem kAllPungs{6, 1};
constexpr FanItem kTwoConcealedKongs{6, 2};
constexpr FanItem kAllFromOthers{6, 3};
constexpr FanItem kLastTileDrawn{8, 1};
constexpr FanItem kLastTileDiscard{8, 2};
constexpr FanItem kKongDraw{8, 3};
constexpr FanItem kRobbedKong{8, 4};
constexpr FanItem kSevenPairs{24, 1};
constexpr FanItem kOneSuit{24, 2};
constexpr FanItem kAllHonours{64, 5};
constexpr FanItem kHeavenly{88, 6};
constexpr FanItem kEarthly{88, 7};

bool has(std::uint16_t word, std::uint16_t bits) { return (word & bits) == bits; }

int kongsOf(const SeatHand& hand, unsigned char kind) {
  return static_cast<int>(std::count_if(hand.melds.begin(), hand.melds.end(),
                                        [kind](const EATCARD& meld) { return meld.m_btKind == kind; }));
}

bool allHonours(const SeatHand& hand) {
  const auto honour = [](std::uint8_t tile) { return isHonour(GameType::TwoPlayer, tile); };
  // The first tile is enough for a meld: a pung or kong repeats it, and the table offers no chows
  // on honours.
  return std::all_of(hand.tiles.begin(), hand.tiles.end(), honour) &&
         std::all_of(hand.melds.begin(), hand.melds.end(), [&](const EATCARD& meld) { return honour(meld.m_btFirst); });
}

// One exposed and one concealed kong add 1 + 2 = 3, while two exposed ones add a single item of 4
// instead of 1 twice.
void addKongItems(const SeatHand& hand, std::vector<FanItem>& items) {
  const int exposed = kongsOf(hand, kEatExposedKong);
  const int concealed = kongsOf(hand, kEatConcealedKong);
  if (exposed == 1) {
    items.push_back(kExposedKong);
  } else if (exposed >= 2) {
    items.push_back(kTwoExposedKongs);
  }
  if (concealed == 1) {
    items.push_back(kConcealedKong);
  } else if (concealed >= 2) {
    items.push_back(kTwoConcealedKongs);
  }
}

void addHowItWasWon(const WinFacts& facts, std::vector<FanItem>& items) {
  const bool selfDrawn = facts.discarder < 0;
  const bool concealed = !facts.hand->hasClaimedMeld();
  // The cases exclude each other: a self-drawn win without claimed melds takes the item of 4
  // alone, not 4 plus 1 for the draw. A discard win with claimed melds gets nothing from this
  // step.
  if (selfDrawn && concealed) {
    items.push_back(kAllOwnTiles);
  } else if (selfDrawn) {
    items.push_back(kSelfDrawn);
  } else if (concealed) {
    items.push_back(kConcealedHand);
  }
  const bool allClaimed = !facts.hand->melds.empty() && kongsOf(*facts.hand, kEatConcealedKong) == 0;
  if (!selfDrawn && has(facts.shapes, kHuOnlyPairLeft) && allClaimed) {
    items.push_back(kAllFromOthers);
  }
  if (facts.lastTile) {
    items.push_back(selfDrawn ? kLastTileDrawn : kLastTileDiscard);
  }
  // onKong can also be set for a win on the discard that follows a kong; that case earns no item
  // here.
  if (facts.onKong && selfDrawn) {
    items.push_back(kKongDraw);
  }
  if (facts.robbedKong) {
    items.push_back(kRobbedKong);
  }
  if (facts.firstTile) {
    items.push_back(facts.winner == facts.banker ? kHeavenly : kEarthly);
  }
}

}  // namespace

std::uint16_t fourSeatWinWord(const WinFacts& facts) {
  std::uint16_t word = facts.shapes;
  if (facts.onKong) {
    word |= kWinOnKong;
  }
  if (facts.lastTile) {
    word |= kWinLastTile;
  }
  if (facts.robbedKong) {
    word |= kWinRobbedKong;
  }
  if (facts.firstTile) {
    word |= kWinFirstTile;
  }
  // fourSeatFan reads neither this flag nor the self-drawn one. The banker's part reaches it as a
  // separate argument, because it can differ from payer to payer.
  if (facts.winner == facts.banker) {
    word |= kWinBanker;
  }
  if (facts.discarder < 0) {
    word |= kWinSelfDrawn;
  }
  return word;
}

int fourSeatFan(std::uint16_t winWord, bool bankerInvolved) {
  // A plain win is worth 1 or 2 and returns before the extras are counted.
  if (has(winWord, kHuPlain)) {
    return bankerInvolved ? kBankerPlain : kPlain;
  }
  int count = 0;
  for (std::uint16_t shape : kSingleShapes) {
    count += has(winWord, shape) ? 1 : 0;
  }
  count += has(winWord, kHuSevenPairsQuad) ? kQuadPairsCount : 0;
  count += has(winWord, kHuSevenPairsQuads) ? kQuadsPairsCount : 0;
  count += has(winWord, kWinOnKong) ? 1 : 0;
  count += has(winWord, kWinLastTile) ? 1 : 0;
  count += has(winWord, kWinRobbedKong) ? 1 : 0;
  count += has(winWord, kWinFirstTile) ? 1 : 0;
  // All pungs in one suit won on a kong count 3, so the fan is 3 * 6 = 18, or 3 * 7 = 21 with the
  // banker involved.
  return (bankerInvolved ? kBankerUnit : kUnit) * count;
}

std::vector<FanItem> twoPlayerItems(const WinFacts& facts) {
  std::vector<FanItem> items;
  addHowItWasWon(facts, items);
  if (facts.hand->tingDeclared) {
    items.push_back(kDeclaredTing);
  }
  addKongItems(*facts.hand, items);
  if (has(facts.shapes, kHuAllPungs)) {
    items.push_back(kAllPungs);
  }
  // Each of the three variants brings the same single item, hence a test for any bit instead of
  // has(), which wants them all.
  if ((facts.shapes & (kHuSevenPairs | kHuSevenPairsQuad | kHuSevenPairsQuads)) != 0) {
    items.push_back(kSevenPairs);
  }
  if (has(facts.shapes, kHuOneSuit)) {
    items.push_back(kOneSuit);
  }
  if (allHonours(*facts.hand)) {
    items.push_back(kAllHonours);
  }
  // The settlement shows the items in ascending value, the highest last.
  std::stable_sort(items.begin(), items.end(), [](FanItem a, FanItem b) { return a.value < b.value; });
  return items;
}

int sumOfItems(const std::vector<FanItem>& items) {
  int sum = 0;
  for (FanItem item : items) {
    sum += item.value;
  }
  // A win on a discard with a claimed chow and no special shape or event collects no items; the
  // floor makes it pay 1.
  return std::max(sum, 1);
}

}  // namespace practice
