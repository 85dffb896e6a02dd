/*
 * Builds the tile sets, keeps a seat's concealed tiles sorted and asks CardChecker whether a hand
 * wins or which tiles it waits for. CardChecker's rule set is a static member, so both analysis
 * functions hold a RulesInForce while they work, load a fresh checker with tiles and melds, and
 * take the answer before the old rule set returns.
 */
#include "TableTiles.h"

#include <algorithm>

namespace practice {

namespace {
constexpr std::uint8_t kFirstHonour = 21;
constexpr std::uint8_t kLastHonour = 27;
constexpr int kFourSeats = 4;
constexpr int kTwoSeats = 2;
}  // namespace

int seatCount(GameType game) { return game == GameType::FourSeat ? kFourSeats : kTwoSeats; }

std::vector<std::uint8_t> fullTileSet(GameType game) {
  std::vector<std::uint8_t> tiles;
  for (int tile = 1; tile <= 29; ++tile) {
    // Four seats use 1-29 without 10 and 20: 27 kinds, four of each, make 108 tiles. Two players
    // use 1-9 and 21-27: 16 kinds make 64.
    const bool used =
        game == GameType::FourSeat ? tile % 10 != 0 : (tile <= 9 || (tile >= kFirstHonour && tile <= kLastHonour));
    for (int copy = 0; used && copy < kCopiesPerTile; ++copy) {
      tiles.push_back(static_cast<std::uint8_t>(tile));
    }
  }
  return tiles;
}

// The number alone does not decide: in the four-seat game 21-27 are ordinary suit tiles.
bool isHonour(GameType game, std::uint8_t tile) {
  return game == GameType::TwoPlayer && tile >= kFirstHonour && tile <= kLastHonour;
}

int SeatHand::count(std::uint8_t tile) const { return static_cast<int>(std::count(tiles.begin(), tiles.end(), tile)); }

void SeatHand::add(std::uint8_t tile) { tiles.insert(std::upper_bound(tiles.begin(), tiles.end(), tile), tile); }

bool SeatHand::remove(std::uint8_t tile, int n) {
  // Counting first makes the removal all or nothing and ensures that each find below hits a tile;
  // erasing end() would be undefined.
  if (count(tile) < n) {
    return false;
  }
  for (int i = 0; i < n; ++i) {
    tiles.erase(std::find(tiles.begin(), tiles.end(), tile));
  }
  return true;
}

// A kong also counts as three, though it has four tiles: ten concealed tiles and one kong give 13.
int SeatHand::size() const { return static_cast<int>(tiles.size() + 3 * melds.size()); }

bool SeatHand::hasClaimedMeld() const {
  return std::any_of(melds.begin(), melds.end(),
                     [](const EATCARD& meld) { return meld.m_btKind != kEatConcealedKong; });
}

namespace {

// Sets the analysis' rule set for one call and restores the previous one.
class RulesInForce {
 public:
  explicit RulesInForce(GameType game) : previous_(CardChecker::m_btGameType) {
    CardChecker::setGameType(static_cast<unsigned char>(game));
  }
  ~RulesInForce() { CardChecker::setGameType(previous_); }
  RulesInForce(const RulesInForce&) = delete;
  RulesInForce& operator=(const RulesInForce&) = delete;

 private:
  unsigned char previous_;
};

CardChecker checkerOver(const std::vector<std::uint8_t>& tiles, const std::vector<EATCARD>& melds) {
  CardChecker checker;
  checker.setCards(tiles.data(), static_cast<int>(tiles.size()));
  checker.setEatCards(melds.data(), static_cast<int>(melds.size()));
  return checker;
}

}  // namespace

std::uint16_t winShapes(GameType game, const std::vector<std::uint8_t>& tiles, const std::vector<EATCARD>& melds,
                        std::uint8_t tile) {
  const RulesInForce rules(game);
  CardChecker checker = checkerOver(tiles, melds);
  return checker.canHu(tile);
}

std::vector<std::uint8_t> readyWaits(GameType game, const std::vector<std::uint8_t>& tiles,
                                     const std::vector<EATCARD>& melds) {
  const RulesInForce rules(game);
  CardChecker checker = checkerOver(tiles, melds);
  // Fills m_btTingCards and m_nTingCount, so it must run before they are read.
  checker.canTing();
  return std::vector<std::uint8_t>(checker.m_btTingCards, checker.m_btTingCards + checker.m_nTingCount);
}

}  // namespace practice
