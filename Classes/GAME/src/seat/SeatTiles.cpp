/*
 * Works out which tile bytes a seat shows, without touching sprites or keeping state. applyClaim
 * edits the caller's array of melds, meldTiles expands one of those melds for display, and
 * tilesFromGroups flattens a win breakdown into a row of tiles. In a chow, m_btFirst is the lowest
 * tile and m_btSecond the claimed one; applyClaim writes them that way and the expanding functions
 * rely on it.
 */
#include "GAME/seat/SeatTiles.h"

#include "GAME/messages/TableContext.h"

namespace seat {

namespace {

constexpr int kOpponentSeat = 1;
constexpr int kOppositeDirection = 2;

// With 3 as the lowest tile, claiming 3 gives 4 3 5, claiming 4 gives 3 4 5 and claiming 5 gives 3
// 5 4.
int chowTiles(const EATCARD& meld, unsigned char* out) {
  unsigned char low = meld.m_btFirst;
  unsigned char claimed = meld.m_btSecond;
  if (low == claimed) {
    // The lowest tile was claimed: it still goes in the middle.
    out[0] = static_cast<unsigned char>(low + 1);
    out[1] = low;
    out[2] = static_cast<unsigned char>(low + 2);
    return 3;
  }
  out[0] = low;
  out[1] = claimed;
  out[2] = (claimed == low + 2) ? static_cast<unsigned char>(low + 1) : static_cast<unsigned char>(low + 2);
  return 3;
}

int repeat(unsigned char tile, int times, unsigned char* out) {
  for (int i = 0; i < times; ++i) {
    out[i] = tile;
  }
  return times;
}

// The tiles of one win group in the order they are laid down.
int groupTiles(const EATCARD& group, bool last, unsigned char out[kTilesPerMeldSlot]) {
  unsigned char a = group.m_btFirst;
  unsigned char b = group.m_btSecond;
  switch (group.m_btKind) {
    case kEatChow:
      // Equal bytes mean the lowest tile is the marked one. It moves to the end only in the last
      // group: 5 and 5 give 6 7 5 there and 5 6 7 elsewhere. When the bytes differ, the marked
      // tile ends its group in any position.
      if (a == b) {
        auto a1 = static_cast<unsigned char>(a + 1);
        auto a2 = static_cast<unsigned char>(a + 2);
        out[0] = last ? a1 : a;
        out[1] = last ? a2 : a1;
        out[2] = last ? a : a2;
        return 3;
      }
      out[0] = a;
      out[1] = (b == a + 1) ? static_cast<unsigned char>(a + 2) : static_cast<unsigned char>(a + 1);
      out[2] = b;
      return 3;
    case kEatPung:
      return repeat(a, 3, out);
    case kEatExposedKong:
    case kEatConcealedKong:
      return repeat(a, 4, out);
    case kEatPair:
      return repeat(a, 2, out);
    case kEatSingle:
      return repeat(a, 1, out);
    default:
      return 0;
  }
}

// Returns a pointer into the caller's array, so writing through it changes the meld in place.
EATCARD* firstMeldOf(EATCARD* melds, int meldCount, unsigned char kind, unsigned char tile, bool anyTile) {
  for (int i = 0; i < meldCount; ++i) {
    if (melds[i].m_btKind == kind && (anyTile || melds[i].m_btFirst == tile)) {
      return &melds[i];
    }
  }
  return nullptr;
}

bool appendMeld(EATCARD* melds, int& meldCount, EATCARD meld) {
  if (meldCount < 0 || meldCount >= kMaxMelds) {
    return false;
  }
  melds[meldCount] = meld;
  ++meldCount;
  return true;
}

}  // namespace

bool isTile(unsigned char tile) { return tile >= 1 && tile <= kHighestTile; }

int seatDirection(int relativeSeat, unsigned char gameType) {
  if (gameType == table::kGameTwoPlayer && relativeSeat == kOpponentSeat) {
    return kOppositeDirection;
  }
  return relativeSeat;
}

int meldTiles(const EATCARD& meld, unsigned char out[kTilesPerMeldSlot]) {
  switch (meld.m_btKind) {
    case kEatChow:
      return chowTiles(meld, out);
    case kEatPung:
      return repeat(meld.m_btFirst, 3, out);
    case kEatExposedKong:
    case kEatConcealedKong:
      repeat(meld.m_btFirst, 3, out);
      // The fourth tile comes from m_btSecond, which may differ from the other three; 0 means
      // there is no fourth to show.
      if (meld.m_btSecond == 0) {
        return 3;
      }
      out[3] = meld.m_btSecond;
      return 4;
    default:
      return 0;
  }
}

int tilesFromGroups(const EATCARD* groups, int groupCount, unsigned char* out, int capacity) {
  int written = 0;
  for (int g = 0; g < groupCount; ++g) {
    unsigned char tiles[kTilesPerMeldSlot] = {};
    int n = groupTiles(groups[g], g == groupCount - 1, tiles);
    // Stops in the middle of a group when out is full: a pung with room for two writes two tiles.
    for (int i = 0; i < n && written < capacity; ++i) {
      out[written] = tiles[i];
      ++written;
    }
  }
  return written;
}

bool applyClaim(EATCARD* melds, int& meldCount, unsigned char kind, const unsigned char tiles[3]) {
  switch (kind) {
    case kClaimChow: {
      // tiles[1] is the claimed tile and may be the lower of the two: 5 and 4 are stored as low 4,
      // claimed 4.
      unsigned char low = tiles[0] < tiles[1] ? tiles[0] : tiles[1];
      return appendMeld(melds, meldCount, {kEatChow, low, tiles[1]});
    }
    case kClaimPung:
      return appendMeld(melds, meldCount, {kEatPung, tiles[0], tiles[0]});
    case kClaimKong: {
      // A pung of the same tile is upgraded where it stands. The count does not grow, so this
      // works even with four melds.
      EATCARD* pung = firstMeldOf(melds, meldCount, kEatPung, tiles[0], false);
      if (pung != nullptr) {
        *pung = {kEatExposedKong, tiles[0], tiles[0]};
        return true;
      }
      return appendMeld(melds, meldCount, {kEatExposedKong, tiles[0], tiles[0]});
    }
    case kClaimConcealedKong:
      return appendMeld(melds, meldCount, {kEatConcealedKong, tiles[0], tiles[2]});
    case kClaimRevealKong: {
      // The first concealed kong is taken whatever its tile; only its kind and fourth tile change.
      EATCARD* hidden = firstMeldOf(melds, meldCount, kEatConcealedKong, 0, true);
      if (hidden == nullptr) {
        return false;
      }
      hidden->m_btKind = kEatExposedKong;
      hidden->m_btSecond = tiles[2];
      return true;
    }
    default:
      return false;
  }
}

int firstHandSlot(int handCount, int meldCount) {
  int total = handCount + 3 * meldCount;
  // Five tiles dealt and no melds start at slot 8, leaving the hand flush right. Ten tiles and one
  // meld make 13 and start at slot 3. A kong counts as three here.
  if (total < kFullHand) {
    return kFullHand - total;
  }
  return 3 * meldCount;
}

}  // namespace seat
