/*
 * Plays seats automatically by reading the table's options and answering through its public
 * actions. Hands are compared by distance from ready first and useful draws second; the trials run
 * on copies, and the real hand changes only through the table. playOut drives turns, claims and
 * last-tile offers until the hand is over or its steps run out.
 */
#include "TableBot.h"

#include <algorithm>

namespace practice {

namespace {

// A worse distance wins nothing; among equals more useful draws are better.
bool better(int distance, int useful, int bestDistance, int bestUseful) {
  // Distance 1 with 8 useful draws beats distance 1 with 5, but loses to distance 0 with a single
  // one.
  return distance < bestDistance || (distance == bestDistance && useful > bestUseful);
}

// Must give up the same tiles as the table's takeDiscard, or the bot would judge a hand it will
// not get.
SeatHand afterMeld(const SeatHand& hand, std::uint8_t tile, const EATCARD& meld, int fromHand) {
  SeatHand after = hand;
  if (meld.m_btKind == kEatChow) {
    for (int t = meld.m_btFirst; t < meld.m_btFirst + 3; ++t) {
      if (t != tile) {
        after.remove(static_cast<std::uint8_t>(t));
      }
    }
  } else {
    after.remove(tile, fromHand);
  }
  after.melds.push_back(meld);
  return after;
}

}  // namespace

TableBot::Choice TableBot::evaluateDiscards(GameType game, const SeatHand& hand, const TileCounts& unseen) {
  Choice best;
  // Starts worse than a real hand can be, so the first tile tried is taken.
  best.distance = 1 << 20;
  best.useful = -1;
  std::uint8_t previous = 0;
  // Tiles are ascending, so equal tiles are tried once; honours and edge
  // tiles come up in the order that lets a tie drop the higher honour first.
  for (auto it = hand.tiles.rbegin(); it != hand.tiles.rend(); ++it) {
    const std::uint8_t tile = *it;
    if (tile == previous) {
      continue;
    }
    previous = tile;
    SeatHand rest = hand;
    rest.remove(tile);
    const int distance = handDistance(game, rest.tiles, rest.melds);
    const int useful = usefulDraws(game, rest.tiles, rest.melds, unseen);
    // The comparison is strict, so on a full tie the tile tried first stays, which is the one with
    // the higher value.
    if (better(distance, useful, best.distance, best.useful)) {
      best = Choice{tile, distance, useful};
    }
  }
  return best;
}

std::uint8_t TableBot::bestDiscard(GameType game, const SeatHand& hand, const TileCounts& unseen) {
  return evaluateDiscards(game, hand, unseen).tile;
}

void TableBot::playTurn(MahjongTable& table) {
  const int seat = table.current();
  const TurnOptions options = table.turnOptions();
  if (options.win) {
    table.winSelfDrawn(seat);
    return;
  }
  const SeatHand& hand = table.hand(seat);
  if (options.mustDiscardDrawn) {
    table.discard(seat, options.drawn);
    return;
  }
  const TileCounts unseen = table.unseenBy(seat);
  // The best result without a kong, which a kong then has to match.
  const Choice keep = evaluateDiscards(table.game(), hand, unseen);
  for (std::uint8_t tile : options.kongs) {
    SeatHand after = hand;
    after.remove(tile, after.count(tile));
    after.melds.push_back(EATCARD{kEatConcealedKong, tile, tile});
    // After the kong the hand waits for its replacement as a 13-tile hand.
    if (handDistance(table.game(), after.tiles, after.melds) <= keep.distance) {
      table.kong(seat, tile);
      return;
    }
  }
  // The table fills tingDiscards for two players only, so in a four-seat game the bot never
  // declares.
  const bool declare = keep.distance == 0 && std::find(options.tingDiscards.begin(), options.tingDiscards.end(),
                                                       keep.tile) != options.tingDiscards.end();
  table.discard(seat, keep.tile, declare);
}

void TableBot::answerClaim(MahjongTable& table, int seat) {
  const ClaimOptions options = table.claimOptions(seat);
  if (options.win) {
    table.claim(seat, ClaimKind::Win);
    return;
  }
  const GameType game = table.game();
  const SeatHand& hand = table.hand(seat);
  // For an added kong this is not the tile on offer, but the seats asked then can win and have
  // returned above.
  const std::uint8_t tile = table.lastDiscard();
  const TileCounts unseen = table.unseenBy(seat);
  const int now = handDistance(game, hand.tiles, hand.melds);
  const int nowUseful = usefulDraws(game, hand.tiles, hand.melds, unseen);
  if (options.kong) {
    const SeatHand after = afterMeld(hand, tile, EATCARD{kEatExposedKong, tile, tile}, 3);
    if (handDistance(game, after.tiles, after.melds) <= now) {
      table.claim(seat, ClaimKind::Kong);
      return;
    }
  }
  if (options.pung) {
    // A pung is followed by a discard, so the best hand after that discard is compared. At equal
    // distance the useful draws must not shrink: 12 against 12 is taken, 11 against 12 is not.
    const Choice after = evaluateDiscards(game, afterMeld(hand, tile, EATCARD{kEatPung, tile, tile}, 2), unseen);
    if (after.distance < now || (after.distance == now && after.useful >= nowUseful)) {
      table.claim(seat, ClaimKind::Pung);
      return;
    }
  }
  for (std::uint8_t low : options.chowLows) {
    const Choice after = evaluateDiscards(game, afterMeld(hand, tile, EATCARD{kEatChow, low, tile}, 0), unseen);
    // A chow opens the hand for a small gain, so it has to bring it closer.
    if (after.distance < now) {
      table.claim(seat, ClaimKind::Chow, low);
      return;
    }
  }
  // A pass has to be sent too, since the table stays in Claims until the asked seats have
  // answered.
  table.claim(seat, ClaimKind::Pass);
}

bool TableBot::playOut(MahjongTable& table, int steps) {
  for (int step = 0; step < steps; ++step) {
    if (table.phase() == TablePhase::Over) {
      return true;
    }
    if (table.phase() == TablePhase::Turn) {
      playTurn(table);
      continue;
    }
    if (table.phase() == TablePhase::LastTile) {
      table.answerLastTile(table.current(), true);
      continue;
    }
    // One answer per step: it can close the claims and change the phase, so the loop stops and the
    // phase is checked again.
    for (int seat = 0; seat < table.seats(); ++seat) {
      if (table.awaitsClaim(seat)) {
        answerClaim(table, seat);
        break;
      }
    }
  }
  // The last step may have ended the hand. A table that was never started has no seat to ask, uses
  // up its steps and gives false.
  return table.phase() == TablePhase::Over;
}

}  // namespace practice
