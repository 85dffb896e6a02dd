/*
 * Runs a hand of mahjong as a state machine whose phase moves from Waiting through Turn, Claims
 * and LastTile to Over. A turn ends in a win, a kong or a discard; a discard opens claims, and
 * once the last asked seat has answered, resolveClaims gives the tile to the winners or a melder,
 * or lets the next seat draw. The last discard, the pending kong and the answers are shared
 * members, so they must be set before claims are opened or resolved. Both endings fill the
 * settlement before the phase becomes Over.
 */
#include "MahjongTable.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "Scoring.h"

namespace practice {

MahjongTable::MahjongTable(GameType game, int banker, Wall wall)
    : game_(game), banker_(banker), wall_(std::move(wall)), hands_(seatCount(game)), answers_(seatCount(game)) {
  if (!validSeat(banker_)) {
    banker_ = 0;
  }
  current_ = banker_;
}

bool MahjongTable::validSeat(int seat) const { return seat >= 0 && seat < seats(); }

bool MahjongTable::refuse(const char* what, int seat) const {
  std::fprintf(stderr, "practice table: refused %s from seat %d\n", what, seat);
  return false;
}

int MahjongTable::nextSeat(int seat) const { return (seat + 1) % seats(); }

void MahjongTable::record(EventKind kind, int seat, std::uint8_t tile, EATCARD meld, bool replacement) {
  events_.push_back(TableEvent{kind, seat, tile, meld, replacement});
}

// Leaves the log empty, so an event is handed out once and a second call right after returns
// nothing.
std::vector<TableEvent> MahjongTable::takeEvents() { return std::exchange(events_, {}); }

bool MahjongTable::start() {
  if (phase_ != TablePhase::Waiting) {
    return refuse("a second deal", banker_);
  }
  // Four seats need 4 * 13 + 1 = 53 tiles. A shorter wall leaves the phase at Waiting with no tile
  // dealt.
  if (wall_.left() < seats() * kHandTiles + 1) {
    std::fprintf(stderr, "practice table: a wall of %d tiles is too short to deal\n", wall_.left());
    return false;
  }
  // Each seat gets its tiles in one run from the front of the wall; with banker 2 of four seats
  // the order is 2, 3, 0, 1.
  for (int i = 0; i < seats(); ++i) {
    const int seat = (banker_ + i) % seats();
    for (int n = 0; n < kHandTiles; ++n) {
      hands_[seat].add(wall_.drawFront());
    }
  }
  drawn_ = wall_.drawFront();
  hands_[banker_].add(drawn_);
  for (int seat = 0; seat < seats(); ++seat) {
    record(EventKind::Dealt, seat, 0);
  }
  phase_ = TablePhase::Turn;
  current_ = banker_;
  turnByDraw_ = true;
  drawnOnKong_ = false;
  return true;
}

void MahjongTable::beginTurn(int seat, bool replacement) {
  current_ = seat;
  phase_ = TablePhase::Turn;
  turnByDraw_ = true;
  drawnOnKong_ = replacement;
}

// Leads into the next turn: it ends the hand, asks about the last tile, or draws and opens the
// turn. A kong's replacement comes from the back of the wall, other draws from the front.
void MahjongTable::drawFor(int seat, bool replacement) {
  if (wall_.empty()) {
    finishDrawn();
    return;
  }
  // A replacement draw skips the offer, so a kong takes the last tile without being asked. No tile
  // has moved when the phase changes; answerLastTile does the draw.
  if (lastTileOffer_ && !replacement && wall_.left() == 1) {
    phase_ = TablePhase::LastTile;
    current_ = seat;
    lastTilePasses_ = 0;
    return;
  }
  drawn_ = replacement ? wall_.drawBack() : wall_.drawFront();
  hands_[seat].add(drawn_);
  record(EventKind::Drew, seat, drawn_, {}, replacement);
  beginTurn(seat, replacement);
}

bool MahjongTable::answerLastTile(int seat, bool take) {
  if (phase_ != TablePhase::LastTile || seat != current_) {
    return refuse("an answer to a last tile nobody offered", seat);
  }
  if (take) {
    drawn_ = wall_.drawFront();
    hands_[seat].add(drawn_);
    record(EventKind::Drew, seat, drawn_);
    beginTurn(seat, false);
    return true;
  }
  // The count covers one round: with four seats the first three passes move the question on and
  // the fourth ends the hand drawn.
  ++lastTilePasses_;
  if (lastTilePasses_ >= seats()) {
    finishDrawn();
    return true;
  }
  current_ = nextSeat(seat);
  return true;
}

TurnOptions MahjongTable::turnOptions() const {
  TurnOptions options;
  if (phase_ != TablePhase::Turn) {
    return options;
  }
  const SeatHand& hand = hands_[current_];
  // After a pung or chow the seat has drawn nothing, so this turn cannot be won. The 0 means no
  // extra tile, since the drawn one is already in the hand.
  if (turnByDraw_) {
    options.win = winShapes(game_, hand.tiles, hand.melds, 0) != 0;
  }
  options.drawn = turnByDraw_ ? drawn_ : 0;
  // After ting the hand is frozen: it wins or throws the drawn tile, and the early return leaves
  // kongs and ting discards empty.
  if (hand.tingDeclared) {
    options.mustDiscardDrawn = turnByDraw_;
    return options;
  }
  if (!wall_.empty()) {
    for (std::uint8_t tile : hand.tiles) {
      // Four copies in hand make a concealed kong; a tile matching the seat's own pung makes an
      // added one. hand.tiles holds equal tiles separately, so the find below keeps a tile from
      // being listed up to four times.
      const bool concealed = hand.count(tile) == kCopiesPerTile;
      const bool added = std::any_of(hand.melds.begin(), hand.melds.end(), [tile](const EATCARD& meld) {
        return meld.m_btKind == kEatPung && meld.m_btFirst == tile;
      });
      if ((concealed || added) && std::find(options.kongs.begin(), options.kongs.end(), tile) == options.kongs.end()) {
        options.kongs.push_back(tile);
      }
    }
  }
  if (game_ == GameType::TwoPlayer) {
    for (std::uint8_t tile : hand.tiles) {
      if (std::find(options.tingDiscards.begin(), options.tingDiscards.end(), tile) != options.tingDiscards.end()) {
        continue;
      }
      SeatHand rest = hand;
      rest.remove(tile);
      if (!readyWaits(game_, rest.tiles, rest.melds).empty()) {
        options.tingDiscards.push_back(tile);
      }
    }
  }
  return options;
}

bool MahjongTable::discard(int seat, std::uint8_t tile, bool declareTing) {
  if (phase_ != TablePhase::Turn || seat != current_) {
    return refuse("a discard out of turn", seat);
  }
  SeatHand& hand = hands_[seat];
  const TurnOptions options = turnOptions();
  if (options.mustDiscardDrawn && tile != drawn_) {
    return refuse("a discard other than the drawn tile after ting", seat);
  }
  if (declareTing &&
      std::find(options.tingDiscards.begin(), options.tingDiscards.end(), tile) == options.tingDiscards.end()) {
    return refuse("a ting that does not leave the hand ready", seat);
  }
  if (!hand.remove(tile)) {
    return refuse("a discard of a tile not held", seat);
  }
  hand.discards.push_back(tile);
  if (declareTing) {
    hand.tingDeclared = true;
    record(EventKind::DeclaredTing, seat, tile);
  }
  record(EventKind::Discarded, seat, tile);
  ++discardsMade_;
  lastDiscard_ = tile;
  lastDiscarder_ = seat;
  // Kept for the claims, because drawnOnKong_ describes the turn and is overwritten when the next
  // one begins.
  discardAfterKong_ = drawnOnKong_;
  // The last-discard fields must be set by now. With nobody to ask, this call also resolves the
  // claims and draws for the next seat, so on return the phase may already be Turn again, or even
  // Over.
  openClaims();
  return true;
}

// Plays the claim through on a copy: the held copies become one kong meld, and the tiles left must
// still have a winning tile.
bool MahjongTable::kongKeepsReady(const SeatHand& hand, std::uint8_t tile) const {
  SeatHand after = hand;
  after.remove(tile, after.count(tile));
  after.melds.push_back(EATCARD{kEatExposedKong, tile, tile});
  return !readyWaits(game_, after.tiles, after.melds).empty();
}

std::vector<std::uint8_t> MahjongTable::chowsFor(const SeatHand& hand, std::uint8_t tile) const {
  std::vector<std::uint8_t> lows;
  if (isHonour(game_, tile)) {
    return lows;
  }
  // Suit tiles count in tens, with the last digit as the point. For tile 13 the lows 1, 2 and 3
  // give chows starting at 11, 12 and 13; for 11 only the chow from 11 stays within points 1 to 9.
  const int point = tile % 10;
  for (int low = point - 2; low <= point; ++low) {
    if (low < 1 || low + 2 > 9) {
      continue;
    }
    const int base = tile - point + low;
    bool held = true;
    for (int t = base; t < base + 3; ++t) {
      // The discard fills its own place, so just the other two tiles must be in the hand.
      held = held && (t == tile || hand.count(static_cast<std::uint8_t>(t)) > 0);
    }
    if (held) {
      lows.push_back(static_cast<std::uint8_t>(base));
    }
  }
  return lows;
}

ClaimOptions MahjongTable::optionsFor(int seat, std::uint8_t tile) const {
  ClaimOptions options;
  const SeatHand& hand = hands_[seat];
  options.win = winShapes(game_, hand.tiles, hand.melds, tile) != 0;
  // A seat in ting cannot change its tiles, so winning is its only claim.
  if (hand.tingDeclared) {
    return options;
  }
  const int held = hand.count(tile);
  options.pung = held >= 2;
  options.kong = held == 3 && !wall_.empty();
  if (options.kong) {
    options.kongKeepsReady = kongKeepsReady(hand, tile);
  }
  // Only the next seat may chow: after a discard by seat 3 of four, that is seat 0.
  if (seat == nextSeat(lastDiscarder_)) {
    options.chowLows = chowsFor(hand, tile);
  }
  return options;
}

void MahjongTable::openClaims() {
  bool anyone = false;
  for (int seat = 0; seat < seats(); ++seat) {
    Answer& answer = answers_[seat];
    // Clears the previous round. Without this, resolveClaims would still see the old claim of a
    // seat that is not asked now; a fresh answer counts as Pass.
    answer = Answer{};
    if (seat == lastDiscarder_) {
      continue;
    }
    answer.options = optionsFor(seat, lastDiscard_);
    answer.pending = answer.options.any();
    anyone = anyone || answer.pending;
  }
  phase_ = TablePhase::Claims;
  if (!anyone) {
    resolveClaims();
  }
}

ClaimOptions MahjongTable::claimOptions(int seat) const {
  if (!awaitsClaim(seat)) {
    return {};
  }
  return answers_[seat].options;
}

bool MahjongTable::awaitsClaim(int seat) const {
  return phase_ == TablePhase::Claims && validSeat(seat) && answers_[seat].pending;
}

bool MahjongTable::claim(int seat, ClaimKind kind, std::uint8_t chowLow) {
  if (!awaitsClaim(seat)) {
    return refuse("a claim nobody asked for", seat);
  }
  Answer& answer = answers_[seat];
  const ClaimOptions& options = answer.options;
  // The options are those fixed when the claims opened. While a kong can be robbed only win is
  // set, so Win and Pass are the accepted answers.
  const bool allowed = kind == ClaimKind::Pass || (kind == ClaimKind::Win && options.win) ||
                       (kind == ClaimKind::Kong && options.kong) || (kind == ClaimKind::Pung && options.pung) ||
                       (kind == ClaimKind::Chow &&
                        std::find(options.chowLows.begin(), options.chowLows.end(), chowLow) != options.chowLows.end());
  if (!allowed) {
    return refuse("a claim the rules do not allow", seat);
  }
  answer.kind = kind;
  answer.chowLow = chowLow;
  answer.pending = false;
  // Even a win waits until the last asked seat has answered, as another seat may win on the same
  // tile.
  const bool waiting = std::any_of(answers_.begin(), answers_.end(), [](const Answer& a) { return a.pending; });
  if (!waiting) {
    resolveClaims();
  }
  return true;
}

// The claimed tile moves from the discarder's row into the meld, so it is counted in one place.
// fromHand is the number of equal tiles given up, 2 for a pung and 3 for a kong. A chow ignores it
// and removes the two other tiles: 11 and 13 when 12 was claimed from a chow starting at 11.
void MahjongTable::takeDiscard(int seat, const EATCARD& meld, int fromHand) {
  SeatHand& hand = hands_[seat];
  hands_[lastDiscarder_].discards.pop_back();
  if (meld.m_btKind == kEatChow) {
    for (int t = meld.m_btFirst; t < meld.m_btFirst + 3; ++t) {
      if (t != lastDiscard_) {
        hand.remove(static_cast<std::uint8_t>(t));
      }
    }
  } else {
    hand.remove(lastDiscard_, fromHand);
  }
  hand.melds.push_back(meld);
  // From here on a win no longer counts as heavenly or earthly.
  claimsMade_ = true;
  record(EventKind::Melded, seat, lastDiscard_, meld);
}

// Win over kong and pung over chow. Every seat that wins on the discard wins;
// a kong or pung can only be one seat's, and a chow only the next seat's.
void MahjongTable::resolveClaims() {
  std::vector<int> winners;
  int pungSeat = -1;
  int chowSeat = -1;
  const int from = robbing_ ? kongSeat_ : lastDiscarder_;
  // Starts after the discarder or kong maker and leaves that seat out, so winners are listed in
  // turn order.
  for (int i = 1; i < seats(); ++i) {
    const int seat = (from + i) % seats();
    const Answer& answer = answers_[seat];
    if (answer.kind == ClaimKind::Win) {
      winners.push_back(seat);
    } else if (answer.kind == ClaimKind::Kong || answer.kind == ClaimKind::Pung) {
      pungSeat = seat;
    } else if (answer.kind == ClaimKind::Chow) {
      chowSeat = seat;
    }
  }
  if (robbing_) {
    if (winners.empty()) {
      completeAddedKong();
    } else {
      finishWin(winners, kongSeat_, kongTile_, false, true);
    }
    return;
  }
  if (!winners.empty()) {
    finishWin(winners, lastDiscarder_, lastDiscard_, discardAfterKong_);
    return;
  }
  const std::uint8_t tile = lastDiscard_;
  if (pungSeat >= 0 && answers_[pungSeat].kind == ClaimKind::Kong) {
    takeDiscard(pungSeat, EATCARD{kEatExposedKong, tile, tile}, 3);
    drawFor(pungSeat, true);
    return;
  }
  if (pungSeat >= 0) {
    takeDiscard(pungSeat, EATCARD{kEatPung, tile, tile}, 2);
    turnAfterClaim(pungSeat);
    return;
  }
  if (chowSeat >= 0) {
    takeDiscard(chowSeat, EATCARD{kEatChow, answers_[chowSeat].chowLow, tile}, 0);
    turnAfterClaim(chowSeat);
    return;
  }
  drawFor(nextSeat(lastDiscarder_), false);
}

// A pung or chow gives its seat the turn without a draw: it discards next.
void MahjongTable::turnAfterClaim(int seat) {
  current_ = seat;
  phase_ = TablePhase::Turn;
  turnByDraw_ = false;
  drawnOnKong_ = false;
}

bool MahjongTable::kong(int seat, std::uint8_t tile) {
  if (phase_ != TablePhase::Turn || seat != current_) {
    return refuse("a kong out of turn", seat);
  }
  const TurnOptions options = turnOptions();
  if (std::find(options.kongs.begin(), options.kongs.end(), tile) == options.kongs.end()) {
    return refuse("a kong the hand cannot make", seat);
  }
  SeatHand& hand = hands_[seat];
  // Stored because the answers to a robbing arrive in later calls, and resolveClaims and
  // completeAddedKong then need the seat and tile.
  kongSeat_ = seat;
  kongTile_ = tile;
  if (hand.count(tile) == kCopiesPerTile) {
    hand.remove(tile, kCopiesPerTile);
    const EATCARD meld{kEatConcealedKong, tile, tile};
    hand.melds.push_back(meld);
    record(EventKind::Melded, seat, tile, meld);
    drawFor(seat, true);
    return true;
  }
  // Until the other seats answer, the tile lies in neither the hand nor the meld. If it is robbed,
  // the pung stays a pung and the tile goes to the winners.
  hand.remove(tile);
  if (!openRobbing(seat, tile)) {
    completeAddedKong();
  }
  return true;
}

// The tile added to a pung can still win for another seat.
bool MahjongTable::openRobbing(int seat, std::uint8_t tile) {
  bool anyone = false;
  for (int other = 0; other < seats(); ++other) {
    Answer& answer = answers_[other];
    answer = Answer{};
    if (other == seat) {
      continue;
    }
    answer.options.win = winShapes(game_, hands_[other].tiles, hands_[other].melds, tile) != 0;
    answer.pending = answer.options.win;
    anyone = anyone || answer.pending;
  }
  robbing_ = anyone;
  if (anyone) {
    phase_ = TablePhase::Claims;
  }
  return anyone;
}

void MahjongTable::completeAddedKong() {
  robbing_ = false;
  // Upgrades the existing pung in place, so the hand keeps its number of melds.
  for (EATCARD& pung : hands_[kongSeat_].melds) {
    if (pung.m_btKind == kEatPung && pung.m_btFirst == kongTile_) {
      pung.m_btKind = kEatExposedKong;
      record(EventKind::Melded, kongSeat_, kongTile_, pung);
      break;
    }
  }
  drawFor(kongSeat_, true);
}

bool MahjongTable::winSelfDrawn(int seat) {
  if (phase_ != TablePhase::Turn || seat != current_ || !turnOptions().win) {
    return refuse("a self-drawn win the hand does not make", seat);
  }
  finishWin({seat}, -1, drawn_, drawnOnKong_);
  return true;
}

void MahjongTable::finishWin(const std::vector<int>& winners, int discarder, std::uint8_t tile, bool onKong,
                             bool robbed) {
  settlement_ = Settlement{};
  settlement_.winners = winners;
  settlement_.discarder = discarder;
  settlement_.winTile = tile;
  settlement_.seats.resize(seats());
  const bool selfDrawn = discarder < 0;
  // For a robbed kong the discarder is the kong's seat, but the tile never lay in its row, so
  // nothing may be popped there.
  if (!selfDrawn && !robbed) {
    // The winning discard leaves the discarder's row for the winners' hands.
    hands_[discarder].discards.pop_back();
  }
  robbing_ = false;
  // Heavenly: the banker wins on the deal; earthly: a win on the hand's first discard.
  const bool firstTile = !claimsMade_ && (selfDrawn ? discardsMade_ == 0 : discardsMade_ == 1);
  for (int winner : winners) {
    SeatHand hand = hands_[winner];
    // Each winner on a discard or robbed kong receives its own copy of the tile, and the stored
    // hand is updated too. A self-drawn tile is already in the hand, so in both cases winShapes
    // below needs no extra tile.
    if (!selfDrawn) {
      hand.add(tile);
      hands_[winner] = hand;
    }
    WinFacts facts;
    facts.winner = winner;
    facts.discarder = discarder;
    facts.banker = banker_;
    facts.shapes = winShapes(game_, hand.tiles, hand.melds, 0);
    facts.onKong = onKong;
    facts.robbedKong = robbed;
    facts.lastTile = wall_.empty();
    facts.firstTile = firstTile;
    facts.hand = &hand;
    record(EventKind::Won, winner, tile);
    if (game_ == GameType::TwoPlayer) {
      scoreTwoPlayerWin(facts);
    } else {
      scoreFourSeatWin(facts);
    }
  }
  phase_ = TablePhase::Over;
}

// The other player pays the fan of the itemised win.
void MahjongTable::scoreTwoPlayerWin(const WinFacts& facts) {
  settlement_.items = twoPlayerItems(facts);
  settlement_.baseFan = sumOfItems(settlement_.items);
  settlement_.seats[facts.winner].fan = settlement_.baseFan;
  settlement_.seats[facts.winner].score += settlement_.baseFan;
  settlement_.seats[nextSeat(facts.winner)].score -= settlement_.baseFan;
}

// A self-drawn win is paid by every other seat, a discard by its discarder;
// each pays the fan counted with or without the banker on its side.
void MahjongTable::scoreFourSeatWin(const WinFacts& facts) {
  const int winner = facts.winner;
  const int discarder = facts.discarder;
  SeatResult& result = settlement_.seats[winner];
  result.winWord = fourSeatWinWord(facts);
  result.fan = fourSeatFan(result.winWord, winner == banker_ || discarder == banker_);
  for (int payer = 0; payer < seats(); ++payer) {
    if (payer == winner || (discarder >= 0 && payer != discarder)) {
      continue;
    }
    // With seat 0 as banker, seat 1 wins self-drawn on a single counted feature: seat 0 pays 7,
    // seats 2 and 3 pay 6 each, so the winner gains 19 while result.fan stays 6. Scores add up, so
    // a discarder facing two winners pays both.
    const int fan = fourSeatFan(result.winWord, winner == banker_ || payer == banker_);
    result.score += fan;
    settlement_.seats[payer].score -= fan;
  }
}

void MahjongTable::finishDrawn() {
  settlement_ = Settlement{};
  settlement_.drawn = true;
  settlement_.seats.resize(seats());
  // Seat -1 and tile 0 stand for none, as the event concerns the whole table.
  record(EventKind::WallEmpty, -1, 0);
  phase_ = TablePhase::Over;
}

std::vector<std::uint8_t> MahjongTable::turnBirds(int count) {
  std::vector<std::uint8_t> birds;
  if (phase_ != TablePhase::Over || settlement_.drawn) {
    return birds;
  }
  // The birds really leave the wall, so a second call turns the tiles after them.
  while (static_cast<int>(birds.size()) < count && !wall_.empty()) {
    birds.push_back(wall_.drawFront());
  }
  return birds;
}

TileCounts MahjongTable::unseenBy(int seat) const {
  TileCounts unseen{};
  for (std::uint8_t tile : fullTileSet(game_)) {
    ++unseen[tile];
  }
  // The guard keeps a value outside the array from being indexed and a count from dropping below
  // zero.
  const auto see = [&unseen](std::uint8_t tile) {
    if (tile < unseen.size() && unseen[tile] > 0) {
      --unseen[tile];
    }
  };
  for (std::uint8_t tile : hands_[seat].tiles) {
    see(tile);
  }
  for (int other = 0; other < seats(); ++other) {
    const SeatHand& hand = hands_[other];
    for (std::uint8_t tile : hand.discards) {
      see(tile);
    }
    for (const EATCARD& meld : hand.melds) {
      // Another seat's concealed kong lies face down.
      if (meld.m_btKind == kEatConcealedKong && other != seat) {
        continue;
      }
      const bool chow = meld.m_btKind == kEatChow;
      const int copies = meld.m_btKind == kEatPung ? 3 : kCopiesPerTile;
      for (int i = 0; i < (chow ? 3 : copies); ++i) {
        see(static_cast<std::uint8_t>(chow ? meld.m_btFirst + i : meld.m_btFirst));
      }
    }
  }
  return unseen;
}

}  // namespace practice
